#pragma once

// The yarn table as the editor's rows of text: what a row holds, and the table it makes.

#include <teliera/articolo.h>
#include <teliera/filato.h>

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace teliera::demo {

/// The columns of a row, in order.
enum class ColonnaFilato { Lettera, Nome, Colore, Titolo, Fornitore, Prezzo, Numero };

/// A yarn as the editor's texts: one per ColonnaFilato.
QStringList RigaDaFilato(const Filato& f);

/// The yarns of the rows: a row with only its letter (or nothing) is left out, the texts are
/// read as the note XML writes them (colour "#RRGGBB", count "2/48Nm", price "12.5" or "12,5").
/// Raises Errore naming the row (1-based) and the field that does not read, and for a table
/// VerificaFilati refuses.
std::vector<Filato> FilatiDaRighe(const std::vector<QStringList>& righe);

} // namespace teliera::demo

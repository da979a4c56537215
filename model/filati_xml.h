#pragma once

// The yarn table and the article in the note XML: attributes of their own elements, written
// after every element the note had before them, so that older readers pass over them.

#include <teliera/filato.h>
#include <teliera/nodux/nodo.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace teliera {

class Gruppo;

/// Appends the <Filati> and <Articolo> elements of `nota`, each only when it has one.
void AccodaDatiNota(std::string& out, const Gruppo& nota);

/// Whether `nota` has a yarn table or an article to write.
bool HaDatiNota(const Gruppo& nota);

/// Where an attribute, given its offset, stands in the text.
using DoveAttributo = std::function<nodux::Posizione(const nodux::Attributo&)>;

/// Reads one <Filato> element from its attributes, in any letter case, unknown ones passed
/// over. Raises ErroreConversione naming the attribute and its line and column for a value that
/// does not read, and Errore at the element's own place, `elemento`, for a missing letter.
Filato LeggiFilato(const std::vector<nodux::Attributo>& attributi, std::string_view nome,
                   nodux::Posizione elemento, const DoveAttributo& dove);

/// Adds `f` to `tabella`; raises Errore at `elemento` for a letter already there.
void AggiungiFilato(std::vector<Filato>& tabella, Filato f, std::string_view nome,
                    nodux::Posizione elemento);

/// Reads an <Articolo> element from its attributes Codice and Nome.
Articolo LeggiArticolo(const std::vector<nodux::Attributo>& attributi);

} // namespace teliera

#pragma once

#include <teliera/articolo.h>
#include <teliera/filato.h>
#include <teliera/tipi.h>

#include <QUndoCommand>

#include <functional>
#include <vector>

namespace teliera {

/// The yarns of a note as they stand: its table and its article.
struct FilatiNota {
    std::vector<Filato> Filati;
    teliera::Articolo Articolo;
    bool operator==(const FilatiNota&) const = default;
};

/// One undo step that gives the note `nota` other yarns: its own command, since the yarns are
/// the note's alone and no entry or group moves. Going back or forth redraws through `disegna`.
class ComandoFilati : public QUndoCommand {
public:
    ComandoFilati(GruppoPtr nota, FilatiNota dopo, const QString& azione,
                  std::function<void()> disegna);

    void redo() override;
    void undo() override;

private:
    void Metti(const FilatiNota& f);

    GruppoPtr nota_;
    FilatiNota prima_, dopo_;
    std::function<void()> disegna_;
};

} // namespace teliera

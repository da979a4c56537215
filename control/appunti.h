#pragma once

#include <teliera/message_box.h>
#include <teliera/tipi.h>

#include <QObject>

class QLineEdit;
class QMimeData;
#include <QString>

#include <vector>

namespace teliera {

class Operazioni;
class PctDraw;
struct Stato;

/// The clipboard of the diagram: the current thread, or the group whose panel is open, goes
/// out as a note XML document and as its NODUX; what comes in (ours, or a NODUX text from any
/// program) is pasted after the current row as new objects. Ctrl+C, Ctrl+X and Ctrl+V act with
/// the focus on the diagram; in the panels' text boxes they keep their text-editing meaning.
class Appunti : public QObject {
public:
    /// The MIME type of the note XML document on the clipboard.
    static constexpr const char* TipoNota = "application/x-teliera-nota+xml";

    Appunti(Stato& stato, PctDraw& canvas, Operazioni& operazioni, const MessageBox& messageBox);

    /// Copies the group whose panel is open, or else the current thread; false, the clipboard
    /// untouched, when there is neither.
    bool Copia();
    /// Copies as Copia does and takes the item out of the note, as one step.
    void Taglia();
    /// Pastes the clipboard after the group whose panel is open, or else after the current row
    /// in the group that row was drawn in (at the end of the note without one), as one step;
    /// the first thread pasted becomes current. A text that does not read as NODUX gives a
    /// message with its column and changes nothing.
    void Incolla();

    /// Lets Ctrl+C and Ctrl+X in `casella`, a box of the group panel, act on the open group
    /// when no text is selected there; with text selected they stay the box's.
    void OsservaCasella(QLineEdit& casella);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    // The clipboard read into a new root: null when it holds nothing to paste or does not read
    // (after the message).
    GruppoPtr Letti() const;
    // The same, unchecked: raises what the reading raises.
    GruppoPtr Leggi(const QMimeData& dati) const;
    void Messaggio(const QString& testo) const;

    Stato& s_;
    PctDraw& canvas_;
    Operazioni& op_;
    const MessageBox& messageBox_;
    std::vector<QLineEdit*> caselle_;
};

} // namespace teliera

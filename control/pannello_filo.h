#pragma once

#include "stilizzabile.h"

#include <teliera/message_box.h>
#include <teliera/tipi.h>

#include <QString>

#include <cstdint>
#include <memory>

class QAction;
class QLineEdit;
class QObject;
class QToolBar;
class QWidget;

namespace teliera {

class Operazioni;
class PctDraw;
struct Stato;
struct VoceFilo;

/// The thread edit panel PctEdit over the current thread's label: the text box TxtFilo, the
/// toolbar TbEdit, and the commands that save the typed entry, delete the thread and add an
/// empty one before or after it.
class PannelloFilo final : public Stilizzabile {
public:
    /// The panel as a hidden child of `canvas`; messages go through `messageBox`.
    PannelloFilo(Stato& stato, PctDraw& canvas, const MessageBox& messageBox,
                 Operazioni& operazioni);
    ~PannelloFilo();
    PannelloFilo(const PannelloFilo&) = delete;
    PannelloFilo& operator=(const PannelloFilo&) = delete;

    /// The panel's surface takes `sfondo`, as the diagram under it.
    void ApplicaSfondo(const QColor& sfondo) override;
    /// TxtFilo takes `font` and the size of "99W" in the canvas's font; the toolbar stays
    /// right of it and the panel holds both.
    void ApplicaFont(const QFont& font, int16_t altezzaRiga) override;
    /// TxtFilo, the toolbar right of it and the panel at the design's measures.
    void Disponi(const std::function<int(int)>& scala) override;

    /// The panel, a child of the canvas, so that it scrolls with the diagram.
    QWidget& PctEdit() const { return *pctEdit_; }
    /// The text box of the entry.
    QLineEdit& TxtFilo() const { return *txtFilo_; }
    /// Whether the panel is shown (its own flag, whether or not the control is).
    bool Aperto() const;

    /// Shows the panel on the current thread with its label selected, the adding buttons off
    /// for an unfilled thread; nothing when no thread is current. Shown again on the thread it
    /// already edits, it keeps what the user typed there.
    void MostraPannelloFilo();

    /// Hides the panel; the canvas takes the focus if the panel had it.
    void Nascondi();

    /// Adds a new empty thread right after the current one in the group its row was drawn in,
    /// or at the end of the note when none is current, and makes it current; redraws when
    /// `ridisegna`.
    void InserisciDopo(bool ridisegna);

    /// Adds a new empty thread right before the current one, in the group its row was drawn in,
    /// where it takes the current row; at the end of the note when none is current, made
    /// current there. Redraws when `ridisegna`.
    void InserisciPrima(bool ridisegna);

    /// Removes the current thread from the group its row was drawn in, which stays even when
    /// left empty; nothing when no thread is current. Redraws when `ridisegna`.
    void EliminaSelezionato(bool ridisegna);

    /// Reads TxtFilo as a thread entry and writes it into the current thread, then redraws.
    /// False, with the thread unchanged, for a refused text (after its message, the focus back
    /// in TxtFilo) or when no thread is current.
    bool SalvaFilo();

    /// The toolbar's click: runs the command of `Button`'s key, read in upper case.
    void TbEdit_ButtonClick(const QAction& Button);

    /// What Enter does in TxtFilo, as one step: saves the entry, then makes the next thread
    /// current or, at the last one, adds a new empty thread after it; nothing more when the
    /// entry is refused.
    void Conferma();

    /// TxtFilo's key down, called by the control's key preview: Up and Down are used up; Enter
    /// is used up and saves the entry, then moves to the next thread or, at the last one, adds a
    /// new empty thread after it. A key used up has `KeyCode` set to 0.
    void TxtFilo_KeyDown(int16_t& KeyCode, int16_t Shift);

private:
    const VoceFilo* VoceCorrente() const;
    void Inserisci(bool dopo, bool ridisegna);
    QAction* Pulsante(const QString& key) const;

    Stato& s_;
    PctDraw& canvas_;
    const MessageBox& messageBox_;
    Operazioni& op_;
    QWidget* pctEdit_;
    QLineEdit* txtFilo_;
    QToolBar* tbEdit_;
    // The thread whose label TxtFilo was last filled with.
    std::weak_ptr<Filo> filoMostrato_;
};

} // namespace teliera

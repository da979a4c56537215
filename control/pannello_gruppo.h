#pragma once

#include "stilizzabile.h"

#include <teliera/message_box.h>
#include <teliera/tipi.h>

#include <QObject>
#include <QString>

#include <cstdint>

class QAction;
class QLabel;
class QLineEdit;
class QToolBar;
class QWidget;

namespace teliera {

class LblRipetizione;
class Operazioni;
class PctDraw;
struct Stato;

/// The group panel PctGruppo, laid over a group's repeat label: the group's repeat count and
/// description for editing, saved into the group or the group dissolved.
class PannelloGruppo final : public QObject, public Stilizzabile {
public:
    PannelloGruppo(Stato& stato, PctDraw& canvas, const LblRipetizione& etichette,
                   Operazioni& operazioni, const MessageBox& messageBox);

    /// The panel, a hidden child of the canvas.
    QWidget& PctGruppo() const { return *pctGruppo_; }
    /// The text box of the repeat count.
    QLineEdit& TxtRipetizione() const { return *txtRipetizione_; }
    /// The text box of the description.
    QLineEdit& TxtDescrizione() const { return *txtDescrizione_; }
    /// Whether the panel is shown (its own flag, whether or not the control is).
    bool Aperto() const;

    /// The panel keeps its own background: nothing to do.
    void ApplicaSfondo(const QColor& sfondo) override;
    /// The panel's label and text boxes take `font`; the panel is two rows of `altezzaRiga` high,
    /// the label as wide as its caption and the repeat count's box from there to the toolbar.
    void ApplicaFont(const QFont& font, int16_t altezzaRiga) override;
    /// The panel and its parts at the design's measures.
    void Disponi(const std::function<int(int)>& scala) override;

    /// Opens the panel over the repeat label of the group with ID `idGruppo`; nothing when no
    /// label shows that group.
    void MostraPannelloGruppo(int32_t idGruppo);

    /// Writes the panel into its group and redraws; with `annulla` the group is dissolved
    /// instead, with `avanza` the thread after the group becomes current. False when the typed
    /// repeat count is refused, or when the group shown is no longer in the note, which closes
    /// the panel and changes nothing.
    bool SalvaGruppo(bool annulla, bool avanza);

    /// The toolbar's commands by key: "SAVE" and "DELETE".
    void TbGruppo_ButtonClick(const QString& key);

    /// What Enter does in the panel: saves the group and moves on to the thread after it; the
    /// panel closes when the save succeeded or its group is gone.
    void Conferma();

    /// Enter saves and advances; Up and Down are used up (the control steps between groups on
    /// them). `KeyCode` becomes 0 for a key used up.
    void TxtRipetizione_KeyDown(int16_t& KeyCode, int16_t Shift);
    /// As TxtRipetizione_KeyDown.
    void TxtDescrizione_KeyDown(int16_t& KeyCode, int16_t Shift);

    /// A left press on repeat label `Index`: the panel opens on that label's group. The
    /// labels lie over the canvas, so the canvas sees none of their mouse events.
    void LblRipetizione_Click(int Index);

    /// Shows the group `passo` places on in the order of the groups (-1 the one before, 1 the
    /// one after), wrapping at both ends; closes the panel when the note has no groups or the
    /// group shown is no longer in it.
    void PassoGruppo(int passo);

    /// After a redraw: the panel follows its group to the group's new place in the tables, and
    /// closes when the group is no longer in the note.
    void Verifica();

    /// Hides the panel.
    void Nascondi();

    /// The group the open panel shows; null when the panel is hidden or its group is gone.
    GruppoPtr GruppoAperto() const;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    // The group the panel shows, checked by position and ID; null when it is gone.
    GruppoPtr GruppoMostrato() const;
    // Hides the panel after a save that succeeded or whose group is gone; shows it otherwise.
    void DopoSalvataggio(bool riuscito);

    Stato& s_;
    PctDraw& canvas_;
    const LblRipetizione& etichette_;
    Operazioni& op_;
    const MessageBox& messageBox_;
    QWidget* pctGruppo_;
    QLabel* lblPreRipetizione_;
    QLineEdit* txtRipetizione_;
    QLineEdit* txtDescrizione_;
    QToolBar* tbGruppo_;
    // The tag: the group's position in TabellaGruppi, and the ID it had there.
    int32_t posizione_ = 0;
    int32_t idGruppo_ = 0;
    // A press that fell on a repeat label: its release is the label's too, not the canvas's.
    bool pressioneEtichetta_ = false;
};

} // namespace teliera

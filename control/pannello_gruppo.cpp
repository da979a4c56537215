/*
 * Puts an editor for a group's repeat count and description over the canvas, then writes the
 * result back, dissolves the group or steps to a neighbouring one. A press on a repeat label,
 * caught by the canvas's event filter, and a step from PassoGruppo both end in
 * MostraPannelloGruppo, which fills the boxes and records the group's table position and ID.
 * Saving and stepping accept that pair only while the table still holds the same ID at that
 * position, so Verifica has to run after a redraw to bring the position up to date. Repeat labels
 * and TabellaGruppi share one index, which counts from 1.
 */
#include "pannello_gruppo.h"

#include "barra_pannello.h"
#include "codici_tasti.h"
#include "identita.h"
#include "operazioni.h"
#include "protetto.h"
#include "registro.h"
#include "stato.h"

#include <teliera/errore.h>
#include <teliera/filo.h>
#include <teliera/gruppo.h>
#include <teliera/lbl_ripetizione.h>
#include <teliera/numeri.h>
#include <teliera/pct_draw.h>

#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QToolBar>
#include <QWidget>

#include <cmath>

namespace teliera {

namespace {

// Trims spaces only, at both ends: "  ab c " has its first other character at 2 and its last at 5,
// so 4 characters from 2 give "ab c". Tabs and inner spaces stay.
QString SenzaSpazi(const std::string& s) {
    const auto inizio = s.find_first_not_of(' ');
    // An empty or all-space text ends here, since substr throws when given npos as its start.
    if (inizio == std::string::npos)
        return {};
    return QString::fromStdString(s.substr(inizio, s.find_last_not_of(' ') - inizio + 1));
}

} // namespace

// The canvas is the parent of the panel and the panel the parent of its parts, so Qt deletes them
// all with the canvas. The panel is declared before its parts and so exists when they take it as
// parent.
PannelloGruppo::PannelloGruppo(Stato& stato, PctDraw& canvas, const LblRipetizione& etichette,
                               Operazioni& operazioni, const MessageBox& messageBox)
    : s_(stato), canvas_(canvas), etichette_(etichette), op_(operazioni), messageBox_(messageBox),
      pctGruppo_(new QWidget(&canvas)),
      lblPreRipetizione_(new QLabel(stato.PreRipetizione, pctGruppo_)),
      txtRipetizione_(new QLineEdit(pctGruppo_)), txtDescrizione_(new QLineEdit(pctGruppo_)),
      tbGruppo_(new QToolBar(pctGruppo_)) {
    pctGruppo_->setObjectName(QStringLiteral("PctGruppo"));
    // A child widget paints no background of its own by default; without this the diagram would
    // show through the gaps.
    pctGruppo_->setAutoFillBackground(true);
    lblPreRipetizione_->setObjectName(QStringLiteral("LblPreRipetizione"));
    txtRipetizione_->setObjectName(QStringLiteral("TxtRipetizione"));
    txtRipetizione_->setToolTip(QCoreApplication::translate("Teliera", "Ripetizione del gruppo"));
    txtDescrizione_->setObjectName(QStringLiteral("TxtDescrizione"));
    txtDescrizione_->setToolTip(QCoreApplication::translate("Teliera", "Descrizione del gruppo"));
    Monospazio(*txtRipetizione_, QFont::TypeWriter);
    Monospazio(*txtDescrizione_, QFont::TypeWriter);

    PreparaBarra(*tbGruppo_, QStringLiteral("TbGruppo"));
    // Both buttons in the design's 46 pixels, with no room for the style's paddings and
    // spacing: QToolBar would move the last one into an overflow menu.
    tbGruppo_->setStyleSheet(QStringLiteral("QToolBar { border: 0px; padding: 0px; spacing: 0px; }"
                                            "QToolButton { padding: 1px; margin: 0px; }"));
    const struct {
        const char* key;
        const char* tooltip;
    } bottoni[] = {{"SAVE", QT_TRANSLATE_NOOP("Teliera", "Salva le modifiche al gruppo di fili")},
                   {"DELETE", QT_TRANSLATE_NOOP("Teliera", "Annulla il raggruppamento di fili")}};
    for (const auto& b : bottoni) {
        // The click handler keeps its own copy of the key, as it runs long after this loop's
        // variables are gone.
        const QString key = QString::fromLatin1(b.key);
        QAction* azione = &AggiungiPulsante(*tbGruppo_, b.key, b.tooltip);
        QObject::connect(azione, &QAction::triggered, this, [this, key] {
            Protetto("TbGruppo_ButtonClick", [&] { TbGruppo_ButtonClick(key); });
        });
    }
    pctGruppo_->hide();
    // A press on the panel where nothing takes the focus (its label, the gaps) leaves it in
    // the text box last typed in: Qt would otherwise pass it up to the canvas.
    pctGruppo_->setFocusPolicy(Qt::ClickFocus);
    // This is only the starting choice: eventFilter points the proxy at whichever box last took
    // the focus.
    pctGruppo_->setFocusProxy(txtRipetizione_);
    // Nor does such a press reach the canvas under the panel, where it would fall on the repeat
    // label and open the panel again over the typing.
    pctGruppo_->setAttribute(Qt::WA_NoMousePropagation);
    txtRipetizione_->installEventFilter(this);
    txtDescrizione_->installEventFilter(this);
    canvas.installEventFilter(this);
}

void PannelloGruppo::ApplicaSfondo(const QColor& /*sfondo*/) {}

void PannelloGruppo::ApplicaFont(const QFont& font, int16_t altezzaRiga) {
    const int16_t h = altezzaRiga;
    // Two rows with one pixel between them: for h = 17 the panel is 35 high, the first row covers
    // 0 to 16 and the description 18 to 34.
    pctGruppo_->resize(pctGruppo_->width(), checked16(2 * int64_t(h) + 1));

    lblPreRipetizione_->setFont(font);
    txtRipetizione_->setFont(font);
    txtDescrizione_->setFont(font);

    // The label sizes itself to its caption.
    const QFontMetricsF fm(font);
    lblPreRipetizione_->resize(
        static_cast<int>(std::ceil(fm.horizontalAdvance(lblPreRipetizione_->text()))),
        round32(fm.height()));
    const int left = lblPreRipetizione_->width();
    // The box fills the space between label and toolbar, so the toolbar must already be in place
    // from Disponi: with it at 182 and a label 30 wide, the box gets 152.
    txtRipetizione_->setGeometry(left, txtRipetizione_->y(), tbGruppo_->x() - left, h);
    txtDescrizione_->setGeometry(txtDescrizione_->x(), h + 1, txtDescrizione_->width(), h);
    // Only a resting place; MostraPannelloGruppo moves the panel onto the label when it opens.
    pctGruppo_->move(pctGruppo_->x(), checked16(3 * int64_t(h)));
}

// Sets starting measures that ApplicaFont then fits to the font, so calling this later undoes that
// fitting until ApplicaFont runs again.
void PannelloGruppo::Disponi(const std::function<int(int)>& scala) {
    pctGruppo_->setGeometry(scala(48), scala(92), scala(230), scala(50));
    lblPreRipetizione_->setGeometry(0, 0, scala(6), scala(13));
    txtRipetizione_->setGeometry(scala(16), 0, scala(46), scala(24));
    txtDescrizione_->setGeometry(0, scala(24), scala(228), scala(24));
    tbGruppo_->setGeometry(scala(182), 0, scala(46), scala(22));
}

void PannelloGruppo::MostraPannelloGruppo(int32_t idGruppo) {
    int trovato = 0;
    for (int i = 1; i <= etichette_.UBound() && trovato == 0; ++i) {
        // Tags hold 32-bit IDs: read them back as 32-bit numbers.
        bool ok = false;
        const int32_t tag = etichette_.Item(i).Tag.toInt(&ok);
        // A tag that is not a number converts to 0, so without `ok` it would match a group with ID
        // 0.
        if (ok && tag == idGruppo)
            trovato = i;
    }
    // The label's index is about to be used in the group table, which may be shorter than the row
    // of labels.
    if (trovato == 0 || static_cast<std::size_t>(trovato) >= s_.TabellaGruppi.size())
        return;
    const GruppoPtr& g = s_.TabellaGruppi[static_cast<std::size_t>(trovato)];
    if (!g)
        return;
    op_.NascondiPannelloFilo();
    const Etichetta& L = etichette_.Item(trovato);
    pctGruppo_->move(L.Left - 1, L.Top - 1);
    // A count of 1 is shown as an empty box, and SalvaGruppo accepts an empty box in return.
    txtRipetizione_->setText(g->Ripetizione() > 1 ? QString::number(g->Ripetizione()) : QString());
    txtDescrizione_->setText(SenzaSpazi(g->Descrizione()));
    posizione_ = trovato;
    idGruppo_ = g->ID();
    pctGruppo_->show();
    pctGruppo_->raise();
    txtRipetizione_->setFocus();
    txtRipetizione_->selectAll();
}

// With position 3 and ID 12 recorded, the answer is null once slot 3 holds ID 15, even if group 12
// now stands in slot 4; Verifica repairs that. The starting position 0 also gives null. Whether
// the panel is visible plays no part here.
GruppoPtr PannelloGruppo::GruppoMostrato() const {
    if (posizione_ < 1 || static_cast<std::size_t>(posizione_) >= s_.TabellaGruppi.size())
        return nullptr;
    const GruppoPtr& g = s_.TabellaGruppi[static_cast<std::size_t>(posizione_)];
    return g && g->ID() == idGruppo_ ? g : nullptr;
}

GruppoPtr PannelloGruppo::GruppoAperto() const {
    return Aperto() ? GruppoMostrato() : nullptr;
}

bool PannelloGruppo::SalvaGruppo(bool annulla, bool avanza) {
    // Lives until the method returns, so the description, the count, a dissolution and a thread
    // added by `avanza` form one undo step.
    const AzioneAnnullabile passo(op_);
    bool risultato = false;
    // A new note rebuilds the tables: the panel's group must still stand where it was shown.
    const GruppoPtr g = GruppoMostrato();
    if (!g) {
        Nascondi();
        return false;
    }
    SaltaControllo([&] { g->SetDescrizione(txtDescrizione_->text().toStdString()); });
    // This value stands when an empty box yields no number, so clearing the box means a count of
    // 1.
    int16_t r = 1;
    if (annulla) {
        r = 0;
    } else {
        const QString testo = txtRipetizione_->text();
        // Becomes true only after toInt16 has returned, which tells a typed 0 from a text that
        // could not be read.
        bool convertito = false;
        SaltaControllo([&] {
            r = toInt16(testo.toStdString());
            convertito = true;
        });
        // "3" goes on with 3, "0" goes on and dissolves the group, and "abc" is refused before the
        // count is touched.
        if (!convertito && !testo.isEmpty()) {
            messageBox_(
                Messaggio{QCoreApplication::translate(
                              "Teliera", "Il valore della ripetizione non è un numero valido."),
                          QMessageBox::Critical, QString()});
            txtRipetizione_->setFocus();
            // The description is written all the same.
            op_.NominaPasso(QCoreApplication::translate("Teliera", "Modifica gruppo"));
            return false;
        }
    }
    // A count below 1, typed or by "DELETE", dissolves the group.
    op_.NominaPasso(r < 1 ? QCoreApplication::translate("Teliera", "Sciogli gruppo")
                          : QCoreApplication::translate("Teliera", "Modifica gruppo"));
    // Kept because the new count is written before the dissolution is tried and may have to be put
    // back.
    const int16_t prima = g->Ripetizione();
    g->SetRipetizione(r);
    if (r < 1)
        SaltaControllo([&] {
            const GruppoPtr padre = g->Padre();
            const int32_t pos = PosizioneInGruppo(g);
            // A dissolution that cannot be done whole leaves the group as it was.
            if (pos == 0 || !padre->Sciogli(static_cast<std::size_t>(pos)))
                g->SetRipetizione(prima);
        });
    // Set before the redraw and the advance, so the result does not depend on them. It is also
    // true when a dissolution was put back.
    risultato = true;
    // The advance below looks up its row in the thread table, so the redraw has to come first.
    SaltaControllo([&] { op_.Disegna(); });
    if (avanza)
        SaltaControllo([&] {
            // Down through the last items to the group's last thread; an empty group on the
            // way has none, and the save ends here.
            Elemento x = g;
            // For a group holding A and a subgroup of B and C, the walk goes into the subgroup and
            // stops at C.
            while (const GruppoPtr* sotto = std::get_if<GruppoPtr>(&x)) {
                if (!*sotto || (*sotto)->Dimensione() == 0)
                    return;
                x = (*sotto)->Elementi()[(*sotto)->Dimensione() - 1];
            }
            const FiloPtr* ultimo = std::get_if<FiloPtr>(&x);
            if (!ultimo || !*ultimo)
                return;
            // Rows count from 1 and threads are compared by identity, not by content. A thread
            // that is not shown leaves k at ConteggioFili + 1.
            int32_t k = 1;
            while (k <= s_.ConteggioFili &&
                   s_.TabellaFili[static_cast<std::size_t>(k)].Filo != *ultimo)
                ++k;
            if (k > s_.ConteggioFili)
                return;
            // The old row's marker goes before the selection moves: one marker on screen.
            op_.Seleziona(0);
            // The insertion below works from the current row, so the group's last thread is made
            // current first. With 9 rows, a group ending on row 4 leads to row 5 and its edit
            // panel; one ending on row 9 gets a new thread after it.
            s_.IndiceSelezionato = k;
            if (k < s_.ConteggioFili) {
                op_.Seleziona(k + 1);
                op_.MostraPannelloFilo();
            } else {
                op_.InserisciDopo(true);
            }
        });
    return risultato;
}

void PannelloGruppo::DopoSalvataggio(bool riuscito) {
    if (riuscito || !GruppoMostrato())
        Nascondi();
    else
        pctGruppo_->show();
}

void PannelloGruppo::TbGruppo_ButtonClick(const QString& key) {
    const QString k = key.toUpper();
    if (k == QLatin1String("SAVE")) {
        DopoSalvataggio(SalvaGruppo(false, false));
    } else if (k == QLatin1String("DELETE")) {
        // The result is not needed: no typed count is read here, so false can only mean that the
        // group is gone, and the panel closes in either case. The typed description is still
        // written before the group dissolves.
        SalvaGruppo(true, false);
        Nascondi();
    }
}

bool PannelloGruppo::Aperto() const {
    return !pctGruppo_->isHidden();
}

void PannelloGruppo::Conferma() {
    DopoSalvataggio(SalvaGruppo(false, true));
}

void PannelloGruppo::TxtRipetizione_KeyDown(int16_t& KeyCode, int16_t /*Shift*/) {
    if (KeyCode == tasti::Su || KeyCode == tasti::Giu) {
        KeyCode = 0;
    } else if (KeyCode == tasti::Invio) {
        KeyCode = 0;
        Conferma();
    }
}

void PannelloGruppo::TxtDescrizione_KeyDown(int16_t& KeyCode, int16_t Shift) {
    TxtRipetizione_KeyDown(KeyCode, Shift);
}

void PannelloGruppo::LblRipetizione_Click(int Index) {
    // The slot is tested for null as well as for range, because its ID is read next.
    if (Index >= 1 && static_cast<std::size_t>(Index) < s_.TabellaGruppi.size() &&
        s_.TabellaGruppi[static_cast<std::size_t>(Index)])
        MostraPannelloGruppo(s_.TabellaGruppi[static_cast<std::size_t>(Index)]->ID());
}

void PannelloGruppo::PassoGruppo(int passo) {
    // The size is made signed before the subtraction, so an empty table gives -1 instead of
    // wrapping to a huge number.
    const auto ultimo = static_cast<int32_t>(s_.TabellaGruppi.size()) - 1;
    if (ultimo < 1 || !GruppoMostrato()) {
        Nascondi();
        return;
    }
    // With 5 groups, 5 + 1 goes to 1 and 1 - 1 goes to 5. A longer step past an end also lands on
    // the opposite end: 4 + 3 gives 1. Nothing is saved on the way, and the boxes are refilled
    // from the new group.
    int32_t pos = posizione_ + passo;
    if (pos < 1)
        pos = ultimo;
    else if (pos > ultimo)
        pos = 1;
    const GruppoPtr& g = s_.TabellaGruppi[static_cast<std::size_t>(pos)];
    if (g)
        MostraPannelloGruppo(g->ID());
}

// Only the recorded position changes; the boxes are not refilled, so typing survives a redraw.
void PannelloGruppo::Verifica() {
    if (!Aperto())
        return;
    for (std::size_t i = 1; i < s_.TabellaGruppi.size(); ++i)
        if (s_.TabellaGruppi[i] && s_.TabellaGruppi[i]->ID() == idGruppo_) {
            posizione_ = static_cast<int32_t>(i);
            return;
        }
    Nascondi();
}

void PannelloGruppo::Nascondi() {
    // The focus stays in the control: the canvas takes it from a panel that goes.
    const bool aveva = pctGruppo_->isAncestorOf(QApplication::focusWidget());
    // The focus is looked up before this call because Qt moves it away from a widget being hidden.
    // The recorded position and ID remain, which is why GruppoAperto also tests Aperto.
    pctGruppo_->hide();
    if (aveva)
        canvas_.setFocus();
}

bool PannelloGruppo::eventFilter(QObject* oggetto, QEvent* evento) {
    if ((oggetto == txtRipetizione_ || oggetto == txtDescrizione_) &&
        evento->type() == QEvent::FocusIn) {
        pctGruppo_->setFocusProxy(static_cast<QWidget*>(oggetto));
        // The event is only observed; the box still has to handle its own focus change.
        return false;
    }
    if (oggetto == &canvas_) {
        const QEvent::Type tipo = evento->type();
        // The release is swallowed wherever the mouse is by then, so the canvas never gets a
        // release without its press.
        if (tipo == QEvent::MouseButtonRelease && pressioneEtichetta_) {
            pressioneEtichetta_ = false;
            return true;
        }
        if (tipo != QEvent::MouseButtonPress && tipo != QEvent::MouseButtonDblClick)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(evento);
        const int indice = etichette_.HitTest(mouse->position().toPoint());
        // Labels count from 1, so 0 means that the press missed them all and belongs to the
        // canvas.
        if (indice == 0)
            return false;
        pressioneEtichetta_ = true;
        // Only a single left press opens the panel. Other buttons and the second press of a double
        // click are swallowed without opening it again, which would refill the boxes.
        if (tipo == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton)
            Protetto("LblRipetizione_Click", [&] { LblRipetizione_Click(indice); });
        return true;
    }
    return false;
}

} // namespace teliera

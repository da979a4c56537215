#include "pannello_filo.h"

#include "barra_pannello.h"
#include "codici_tasti.h"
#include "operazioni.h"
#include "protetto.h"
#include "stato.h"
#include "voce.h"

#include <teliera/filo.h>
#include <teliera/gruppo.h>
#include <teliera/numeri.h>
#include <teliera/pct_draw.h>

#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>

namespace teliera {

namespace {

struct Pulsanti {
    const char* key;
    const char* tooltip;
};

constexpr Pulsanti PrimaDelSeparatore[] = {
    {"SAVE", QT_TRANSLATE_NOOP("Teliera", "Salva le modifiche al filo selezionato")},
    {"DELETE", QT_TRANSLATE_NOOP("Teliera", "Elimina il filo selezionato")},
};
constexpr Pulsanti DopoIlSeparatore[] = {
    {"ADD_BEFORE", QT_TRANSLATE_NOOP("Teliera", "Aggiungi un filo prima del filo selezionato")},
    {"ADD_AFTER", QT_TRANSLATE_NOOP("Teliera", "Aggiungi un filo dopo il filo selezionato")},
};

// The undo step's name for writing `v` over `f`: "Modifica filo: 2B → 4C".
QString NomeModifica(const Filo& f, const Voce& v) {
    const QString nuova = QString::fromStdString(v.Colore);
    const QString dopo = v.Numero > 0 ? QString::number(v.Numero) + nuova : nuova;
    const QString prima = QString::fromStdString(f.Etichetta());
    return prima.isEmpty()
               ? QCoreApplication::translate("Teliera", "Modifica filo: %1").arg(dopo)
               : QCoreApplication::translate("Teliera", "Modifica filo: %1 → %2").arg(prima, dopo);
}

} // namespace

PannelloFilo::PannelloFilo(Stato& stato, PctDraw& canvas, const MessageBox& messageBox,
                           Operazioni& operazioni)
    : s_(stato), canvas_(canvas), messageBox_(messageBox), op_(operazioni),
      pctEdit_(new QWidget(&canvas)), txtFilo_(new QLineEdit(pctEdit_)),
      tbEdit_(new QToolBar(pctEdit_)) {
    pctEdit_->setObjectName(QStringLiteral("PctEdit"));
    QPalette sfondo = pctEdit_->palette();
    sfondo.setColor(QPalette::Window, canvas.BackColor());
    pctEdit_->setPalette(sfondo);
    pctEdit_->setAutoFillBackground(true);
    // A press on the panel where nothing takes the focus (a disabled button, the gap between
    // the buttons) gives it to the text box: Qt would otherwise pass it up to the canvas.
    pctEdit_->setFocusPolicy(Qt::ClickFocus);
    // Nor does such a press reach the canvas under the panel, where it would select the row.
    pctEdit_->setAttribute(Qt::WA_NoMousePropagation);
    pctEdit_->hide();

    txtFilo_->setObjectName(QStringLiteral("TxtFilo"));
    Monospazio(*txtFilo_, QFont::AnyStyle);
    txtFilo_->setGeometry(0, 0, 57, 24);

    PreparaBarra(*tbEdit_, QStringLiteral("TbEdit"));
    // No frame around the buttons: the bar fits the panel's height of one text box.
    tbEdit_->layout()->setContentsMargins(0, 0, 0, 0);
    tbEdit_->layout()->setSpacing(0);
    auto aggiungi = [&](const Pulsanti& p) {
        QAction* a = &AggiungiPulsante(*tbEdit_, p.key, p.tooltip);
        QObject::connect(a, &QAction::triggered, tbEdit_, [this, a] {
            Protetto("TbEdit_ButtonClick", [&] { TbEdit_ButtonClick(*a); });
        });
    };
    for (const Pulsanti& p : PrimaDelSeparatore)
        aggiungi(p);
    tbEdit_->addSeparator();
    for (const Pulsanti& p : DopoIlSeparatore)
        aggiungi(p);
    tbEdit_->adjustSize();
    tbEdit_->move(txtFilo_->width(), 0);
    pctEdit_->setFocusProxy(txtFilo_);
    pctEdit_->resize(tbEdit_->width() + txtFilo_->width() + 2, 24);
}

PannelloFilo::~PannelloFilo() = default;

void PannelloFilo::ApplicaSfondo(const QColor& sfondo) {
    QPalette p = pctEdit_->palette();
    p.setColor(QPalette::Window, sfondo);
    pctEdit_->setPalette(p);
    pctEdit_->setAutoFillBackground(true);
}

void PannelloFilo::ApplicaFont(const QFont& font, int16_t /*altezzaRiga*/) {
    txtFilo_->setFont(font);
    txtFilo_->resize(round32(canvas_.TextWidth(QStringLiteral("99W"))),
                     round32(canvas_.TextHeight()));
    pctEdit_->resize(tbEdit_->width() + txtFilo_->width() + 2, pctEdit_->height());
    tbEdit_->move(txtFilo_->width(), tbEdit_->y());
}

void PannelloFilo::Disponi(const std::function<int(int)>& scala) {
    txtFilo_->setGeometry(0, 0, scala(57), scala(24));
    // The toolbar keeps the width its buttons need, right of the text box, and the panel
    // holds both.
    tbEdit_->move(txtFilo_->width(), 0);
    pctEdit_->setGeometry(scala(48), scala(4), tbEdit_->width() + txtFilo_->width() + 2, scala(24));
}

bool PannelloFilo::Aperto() const {
    return !pctEdit_->isHidden();
}

QAction* PannelloFilo::Pulsante(const QString& key) const {
    return tbEdit_->findChild<QAction*>(key, Qt::FindDirectChildrenOnly);
}

const VoceFilo* PannelloFilo::VoceCorrente() const {
    if (!s_.RigaValida(s_.IndiceSelezionato))
        return nullptr;
    const VoceFilo& e = s_.TabellaFili.at(static_cast<std::size_t>(s_.IndiceSelezionato));
    // The row's group, checked to still hold the thread where it was drawn.
    const Elemento qui = e.Padre ? e.Padre->Item(e.Posizione) : Elemento{};
    const FiloPtr* f = std::get_if<FiloPtr>(&qui);
    return f && *f && *f == e.Filo ? &e : nullptr;
}

void PannelloFilo::MostraPannelloFilo() {
    if (!s_.RigaValida(s_.IndiceSelezionato))
        return;
    const FiloPtr f = s_.TabellaFili.at(static_cast<std::size_t>(s_.IndiceSelezionato)).Filo;
    if (!f)
        return;
    const QString etichetta = QString::fromStdString(f->Etichetta());
    for (QAction* a : tbEdit_->actions())
        a->setEnabled(true);
    // An unfilled thread cannot get neighbours from the panel.
    if (etichetta.isEmpty()) {
        Pulsante(QStringLiteral("ADD_BEFORE"))->setEnabled(false);
        Pulsante(QStringLiteral("ADD_AFTER"))->setEnabled(false);
    }
    // A redraw or a reselection that keeps this thread current keeps the typing not yet saved.
    const bool tieni = Aperto() && filoMostrato_.lock() == f && txtFilo_->isModified();
    // One pixel left of and above the point where the row's label is printed.
    pctEdit_->move(Stato::BordoRaggruppa + Stato::Margine - 1,
                   s_.TopRiga(s_.IndiceSelezionato) - 1);
    pctEdit_->show();
    pctEdit_->raise();
    if (tieni) {
        // The typing stays, and so does the cursor in it; the focus comes back to it from
        // wherever the click that refreshed the panel put it.
        txtFilo_->setFocus();
        return;
    }
    filoMostrato_ = f;
    // Text, focus, then selection: Qt's focus-in would change a selection made before it.
    txtFilo_->setText(etichetta);
    txtFilo_->setFocus();
    txtFilo_->selectAll();
}

void PannelloFilo::Nascondi() {
    const bool aveva = pctEdit_->isAncestorOf(QApplication::focusWidget());
    pctEdit_->hide();
    if (aveva)
        canvas_.setFocus();
}

void PannelloFilo::Inserisci(bool dopo, bool ridisegna) {
    if (s_.RigaValida(s_.IndiceSelezionato)) {
        const VoceFilo* e = VoceCorrente();
        // The new thread stands beside the current one in the same group; it takes the next row
        // after it, or the current row before it.
        const RiferimentoOpzionale qui = e ? RiferimentoOpzionale(e->Posizione) : std::nullopt;
        op_.NominaPasso(dopo ? QCoreApplication::translate("Teliera", "Aggiungi filo dopo")
                             : QCoreApplication::translate("Teliera", "Aggiungi filo prima"));
        if (e &&
            e->Padre->AggiungiNuovoFilo(0, {}, {}, dopo ? std::nullopt : qui,
                                        dopo ? qui : std::nullopt) &&
            dopo)
            ++s_.IndiceSelezionato;
    } else {
        op_.NominaPasso(QCoreApplication::translate("Teliera", "Aggiungi filo"));
        // Appended to the root, it gets the row after every thread shown.
        if (s_.GruppoNota->AggiungiNuovoFilo(0, {}, {}))
            s_.IndiceSelezionato = s_.ConteggioFili + 1;
    }
    if (ridisegna)
        op_.Disegna();
}

void PannelloFilo::InserisciDopo(bool ridisegna) {
    Inserisci(true, ridisegna);
}

void PannelloFilo::InserisciPrima(bool ridisegna) {
    Inserisci(false, ridisegna);
}

void PannelloFilo::EliminaSelezionato(bool ridisegna) {
    if (!s_.RigaValida(s_.IndiceSelezionato))
        return;
    if (const VoceFilo* e = VoceCorrente()) {
        op_.NominaPasso(QCoreApplication::translate("Teliera", "Elimina filo: %1")
                            .arg(QString::fromStdString(e->Filo->Etichetta())));
        e->Padre->EliminaPosizione(e->Posizione);
    }
    if (s_.GruppoNota->Dimensione() == 0)
        s_.IndiceSelezionato = 0;
    if (ridisegna)
        op_.Disegna();
}

bool PannelloFilo::SalvaFilo() {
    // Without a current thread there is nothing to write into: row 0 holds no thread.
    if (!s_.RigaValida(s_.IndiceSelezionato))
        return false;
    const FiloPtr f = s_.TabellaFili.at(static_cast<std::size_t>(s_.IndiceSelezionato)).Filo;
    if (!f)
        return false;
    const auto voce = LeggiVoce(txtFilo_->text(), s_.Lettere);
    if (const QString* rifiuto = std::get_if<QString>(&voce)) {
        messageBox_(Messaggio{*rifiuto, QMessageBox::Critical, QString()});
        txtFilo_->setFocus();
        return false;
    }
    const Voce& v = std::get<Voce>(voce);
    if (v.Colore != f->Colore() || v.Numero != f->Numero())
        op_.NominaPasso(NomeModifica(*f, v));
    f->SetColore(v.Colore);
    f->SetNumero(v.Numero);
    // Saved: the redraw may refill the box with the entry's own label.
    txtFilo_->setModified(false);
    op_.Disegna();
    return true;
}

void PannelloFilo::TbEdit_ButtonClick(const QAction& Button) {
    const AzioneAnnullabile passo(op_);
    const QString key = Button.objectName().toUpper();
    if (key == QLatin1String("SAVE")) {
        if (SalvaFilo())
            Nascondi();
        else if (s_.RigaValida(s_.IndiceSelezionato))
            pctEdit_->show();
    } else if (key == QLatin1String("DELETE")) {
        if (s_.RigaValida(s_.IndiceSelezionato))
            EliminaSelezionato(true);
    } else if (key == QLatin1String("ADD_AFTER")) {
        InserisciDopo(true);
    } else if (key == QLatin1String("ADD_BEFORE")) {
        InserisciPrima(true);
    }
}

void PannelloFilo::TxtFilo_KeyDown(int16_t& KeyCode, int16_t /*Shift*/) {
    switch (KeyCode) {
    case tasti::Su:
    case tasti::Giu:
        // The control's own key handling moves the current thread.
        KeyCode = 0;
        break;
    case tasti::Invio:
        KeyCode = 0;
        Conferma();
        break;
    default:
        break;
    }
}

void PannelloFilo::Conferma() {
    // Saved and a thread added after it: one step.
    const AzioneAnnullabile passo(op_);
    if (!SalvaFilo())
        return;
    if (s_.IndiceSelezionato < s_.ConteggioFili)
        op_.Seleziona(s_.IndiceSelezionato + 1);
    else
        InserisciDopo(true);
}

} // namespace teliera

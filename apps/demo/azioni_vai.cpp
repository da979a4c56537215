/*
 * Moves the current row to one the user asks for and keeps a status bar label in step with it. Vai
 * only selects the row and never touches the label, which is rewritten on Teliera's signals from a
 * fresh view of the note.
 */
#include "azioni_vai.h"

#include "dialoghi.h"
#include "posizioni_fili.h"

#include <teliera/filo.h>
#include <teliera/gruppo.h>
#include <teliera/teliera.h>

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>

namespace teliera::demo {

AzioniVai::AzioniVai(QMainWindow& finestra, Teliera& teliera, Dialoghi& dialoghi)
    : finestra_(finestra), teliera_(teliera), dialoghi_(dialoghi), riga_(new QLabel(&finestra)) {
    riga_->setObjectName(QStringLiteral("RigaCorrente"));
    finestra.statusBar()->addPermanentWidget(riga_);
    connect(&teliera, &Teliera::IndiceSelezionatoChanged, this, [this] { AggiornaStato(); });
    // Only a full redraw changes the note's end numbers: a change of row looks them up.
    connect(&teliera, &Teliera::Update, this, [this] {
        // Must come before AggiornaStato, which would otherwise show end numbers looked up before
        // the redraw.
        righe_.Ridisegnata();
        AggiornaStato();
    });
    AggiornaStato();
}

void AzioniVai::Crea(QMenu* menu) {
    QAction* a = menu->addAction(tr("&Vai al filo..."));
    a->setObjectName(QStringLiteral("VaiAlFilo"));
    a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    connect(a, &QAction::triggered, this, [this] { Vai(); });
}

void AzioniVai::Vai() {
    // Going elsewhere would leave a panel's typing behind.
    if (!teliera_.ConfermaPannelli())
        return;
    const VistaTeliera vista = teliera_.Vista();
    const int32_t righe = vista.ConteggioFili();
    if (righe < 1)
        return;
    const GruppoVisto nota = vista.GruppoNota();
    const std::optional<Posizione> dove =
        dialoghi_.ChiediPosizione(&finestra_, righe, FiliDellaNota(*nota));
    if (!dove)
        return;
    if (!dove->Filo) {
        // Compared at full width before narrowing: 4294967297 is refused here, while cast first it
        // would wrap to row 1.
        if (dove->Numero >= 1 && dove->Numero <= quint64(righe))
            teliera_.SelezionaRiga(qint32(dove->Numero));
        return;
    }
    // The entry is matched by address, not by content, so equal entries stay distinct and the
    // first row holding this one wins. A null entry skips the loop and leaves the selection alone.
    const Filo* voce = VoceDelFilo(*nota, dove->Numero);
    const auto tabella = vista.TabellaFili();
    for (int32_t r = 1; voce && r <= righe; ++r)
        if (tabella[std::size_t(r)].Filo.get() == voce) {
            teliera_.SelezionaRiga(r);
            return;
        }
}

void AzioniVai::AggiornaStato() {
    const VistaTeliera vista = teliera_.Vista();
    const int32_t riga = vista.IndiceSelezionato();
    // Rows count from 1; an index outside the note empties the label.
    if (riga < 1 || riga > vista.ConteggioFili()) {
        riga_->clear();
        return;
    }
    const QLocale l;
    const QString testo =
        tr("Riga %1 di %2").arg(l.toString(riga), l.toString(vista.ConteggioFili()));
    const std::optional<CampoFili> fili = righe_.Di(vista, riga);
    if (!fili) {
        riga_->setText(tr("%1, nessun filo").arg(testo));
        return;
    }
    // One arg call fills all three places in a single pass, giving for example "Riga 3 di 120,
    // fili 41-80".
    riga_->setText(
        tr("%1, fili %2-%3")
            .arg(testo, l.toString(qulonglong(fili->Primo)), l.toString(qulonglong(fili->Ultimo))));
}

} // namespace teliera::demo

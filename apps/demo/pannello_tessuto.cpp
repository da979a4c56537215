/*
 * Weaves the control's note into a picture, shows it in a scroll area and exports it as PNG.
 * Changes of the note, weave, zoom or weft end in Aggiorna, which marks the picture stale and
 * weaves at once only if the panel can be seen; otherwise SetInVista, showEvent or Immagine does
 * it later through TessiOra. TessiOra is the one place that sets immagine_, and the label and the
 * export button follow from it. A null altraTrama_ means that the note is its own weft.
 */
#include "pannello_tessuto.h"

#include "dialoghi.h"
#include "lavoro_lungo.h"
#include "motivo_errore.h"

#include <teliera/disegno_tessuto.h>
#include <teliera/dispositivo_file.h>
#include <teliera/errore.h>
#include <teliera/gruppo.h>
#include <teliera/lettura_file.h>
#include <teliera/teliera.h>
#include <teliera/testo_errore.h>
#include <teliera/xml.h>

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace teliera::demo {

namespace {

// Compressing a picture's bytes costs about what reading a quarter as many bytes of a note
// does: a fabric of some 16 MB of pixels is written at once, a bigger one beside the window.
constexpr uint64_t ByteDiPixelPng = 4;

// Positions of the two entries of trama_, in the order the constructor adds them; the text of
// AltroFile gives way to the name of the weft once one is loaded.
enum { QuestaNota = 0, AltroFile = 1 };

// The threads a side shows: whole repeats, as many as a preview needs, within the dock's limit.
std::size_t Fili(const Gruppo& nota) {
    // A note that asks for more is cut to 600 threads here; a result of 0 makes TessiOra draw
    // nothing.
    return std::min(FiliAnteprima(nota.Totali().Totale), PannelloTessuto::FiliMassimi);
}

} // namespace

PannelloTessuto::PannelloTessuto(Teliera& teliera, Dialoghi& dialoghi,
                                 std::function<MappaColori()> colori, QWidget* parent)
    : QWidget(parent), teliera_(teliera), dialoghi_(dialoghi), colori_(std::move(colori)),
      armatura_(new QComboBox), trama_(new QComboBox), zoom_(new QSpinBox),
      esporta_(new QPushButton(tr("Esporta PNG..."))), vista_(new QLabel) {
    armatura_->setObjectName(QStringLiteral("Armatura"));
    for (std::string_view nome : Armatura::Nomi())
        armatura_->addItem(QString::fromUtf8(nome.data(), static_cast<qsizetype>(nome.size())));
    trama_->setObjectName(QStringLiteral("TramaTessuto"));
    trama_->addItems({tr("Questa nota"), tr("Altro file...")});
    zoom_->setObjectName(QStringLiteral("Zoom"));
    zoom_->setRange(1, 16);
    zoom_->setValue(ScalaOmbreggiata);
    zoom_->setSuffix(QStringLiteral(" px"));
    esporta_->setObjectName(QStringLiteral("EsportaPng"));
    vista_->setObjectName(QStringLiteral("Tessuto"));
    vista_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* scorre = new QScrollArea;
    scorre->setWidget(vista_);
    scorre->setWidgetResizable(true);

    auto* forma = new QFormLayout;
    forma->addRow(tr("Armatura"), armatura_);
    forma->addRow(tr("Trama"), trama_);
    forma->addRow(tr("Zoom"), zoom_);
    auto* colonna = new QVBoxLayout(this);
    colonna->addLayout(forma);
    colonna->addWidget(scorre, 1);
    colonna->addWidget(esporta_);

    // Connected after the boxes are filled, so that filling them weaves nothing. The weft box uses
    // activated, which Qt emits for the user's own choice, even of the entry already selected: the
    // file entry can thus ask for another file, while setCurrentIndex called from code opens no
    // dialog.
    connect(&teliera_, &Teliera::Update, this, &PannelloTessuto::Aggiorna);
    connect(armatura_, &QComboBox::currentIndexChanged, this, &PannelloTessuto::Aggiorna);
    connect(zoom_, &QSpinBox::valueChanged, this, &PannelloTessuto::Aggiorna);
    connect(trama_, &QComboBox::activated, this, &PannelloTessuto::ScegliTrama);
    connect(esporta_, &QPushButton::clicked, this, &PannelloTessuto::EsportaPng);
    // A widget under construction is not visible yet, so this leaves the first weave to showEvent,
    // SetInVista or Immagine.
    Aggiorna();
}

void PannelloTessuto::Aggiorna() {
    daTessere_ = true;
    if (inVista_ && isVisible())
        TessiOra();
}

void PannelloTessuto::SetInVista(bool inVista) {
    inVista_ = inVista;
    if (inVista_ && daTessere_ && isVisible())
        TessiOra();
}

const QImage& PannelloTessuto::Immagine() {
    if (daTessere_)
        TessiOra();
    return immagine_;
}

void PannelloTessuto::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    if (inVista_ && daTessere_)
        TessiOra();
}

void PannelloTessuto::TessiOra() {
    // Cleared before the work, so that a weave that fails is not tried again at every show, only
    // after the next Aggiorna.
    daTessere_ = false;
    immagine_ = QImage();
    QString perche = tr("La nota non ha fili da tessere.");
    try {
        const GruppoVisto ordito = teliera_.Vista().GruppoNota();
        const GruppoVisto trama = altraTrama_ ? altraTrama_ : ordito;
        const std::size_t fili = Fili(*ordito), trame = Fili(*trama);
        if (fili > 0 && trame > 0) {
            const Tessuto t(*ordito, *trama,
                            Armatura::DaNome(armatura_->currentText().toStdString()), fili, trame);
            immagine_ = DisegnaTessuto(t, colori_(), zoom_->value());
        }
    } catch (const Errore& e) {
        perche = TestoErrore(e);
    }
    // A QLabel holds either a text or a pixmap and setting one drops the other, so the previous
    // picture does not stay up after a failure.
    if (immagine_.isNull())
        vista_->setText(perche);
    else
        vista_->setPixmap(QPixmap::fromImage(immagine_));
    esporta_->setEnabled(!immagine_.isNull());
}

void PannelloTessuto::Tessi(const QString& armatura, GruppoPtr trama, const QString& nome) {
    // Without this the change of weave would call Aggiorna while the old weft is still in place,
    // and a visible panel would weave twice.
    const QSignalBlocker fermo(armatura_);
    armatura_->setCurrentText(armatura);
    altraTrama_ = std::move(trama);
    if (altraTrama_)
        trama_->setItemText(AltroFile, nome);
    trama_->setCurrentIndex(altraTrama_ ? AltroFile : QuestaNota);
    Aggiorna();
}

void PannelloTessuto::ScegliTrama(int indice) {
    if (indice == QuestaNota) {
        altraTrama_.reset();
        Aggiorna();
        return;
    }
    const QString percorso =
        dialoghi_.FileDaAprire(this, QString(), tr("Note XML (*.xml);;Tutti i file (*)"));
    GruppoPtr letta;
    if (!percorso.isEmpty()) {
        try {
            // Bounded as every other reading of the demo: a file that never ends stops at once.
            letta = LeggiNota(
                LeggiFile(QFile::encodeName(percorso).toStdString(), Gruppo::LimiteSviluppo));
        } catch (const Errore& e) {
            dialoghi_.Errore(this, tr("Il file %1 non si legge come trama: %2")
                                       .arg(percorso, MotivoErrore(e, percorso)));
        }
    }
    // After a cancelled dialog or a file that does not read, letta is null: a weft loaded earlier
    // stays in use and selected. Without one the box, which the click has already moved to
    // AltroFile, goes back to the note.
    if (letta) {
        altraTrama_ = letta;
        trama_->setItemText(AltroFile, QFileInfo(percorso).fileName());
    } else if (!altraTrama_) {
        trama_->setCurrentIndex(QuestaNota);
    }
    Aggiorna();
}

void PannelloTessuto::EsportaPng() {
    const QString percorso =
        dialoghi_.FileDaSalvare(this, QStringLiteral("tessuto.png"), tr("Immagini PNG (*.png)"));
    // Immagine weaves first when a change is pending, so the file gets the current choices.
    if (percorso.isEmpty() || Immagine().isNull())
        return;
    // Compressed beside the window, which keeps painting: a big fabric is tens of megapixels.
    // Cancelled before it is all compressed, nothing is written.
    const QImage immagine = immagine_;
    // The local QImage shares its pixels with immagine_ and keeps them alive should a new weave
    // replace that member during the export.
    try {
        // The size of the job is given in bytes of note: a picture of 64,000,000 bytes counts as
        // 16,000,000.
        EseguiConAvanzamento(this, tr("Esportazione di %1...").arg(percorso),
                             static_cast<uint64_t>(immagine.sizeInBytes()) / ByteDiPixelPng,
                             [&](const std::atomic_bool& annullato) {
                                 ScriviSalvoAnnullato(percorso, &annullato, [&](QIODevice& uscita) {
                                     ScriviPNG(uscita, immagine);
                                 });
                             });
    } catch (const Errore& e) {
        dialoghi_.Errore(
            this,
            tr("Il file %1 non si può scrivere: %2").arg(percorso, MotivoErrore(e, percorso)));
    }
}

} // namespace teliera::demo

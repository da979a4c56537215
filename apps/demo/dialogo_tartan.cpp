/*
 * Reads the typed threadcount afresh at each change of the text or of the pivot choice and shows
 * the outcome in the same pass: the NODUX and a swatch when it reads, the place and what was
 * expected there when it does not. Leggi alone writes letto_ and campione_, so the button, the
 * labels and the accessors agree once it returns. Importa only emits the note read last; it does
 * not close the dialog itself.
 */
#include "dialogo_tartan.h"

#include <teliera/armatura.h>
#include <teliera/disegno_tessuto.h>
#include <teliera/gruppo.h>
#include <teliera/tessuto.h>
#include <teliera/testo.h>
#include <teliera/testo_errore.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace teliera::demo {

namespace {

// The line and the column (in characters) of the `colonna`-th character of `testo`.
std::pair<int, std::size_t> RigaColonna(std::string_view testo, std::size_t colonna) {
    int riga = 1;
    std::size_t inRiga = 1;
    for (std::size_t i = 0, c = 1; i < testo.size() && c < colonna; ++c) {
        const std::size_t n = LeggiUTF8(testo, i).byte;
        if (testo[i] == '\n') {
            ++riga;
            inRiga = 1;
        } else {
            ++inRiga;
        }
        // A character reported as 0 bytes long still advances by one, or the index would stand
        // still.
        i += n ? n : 1;
    }
    return {riga, inRiga};
}

// The most threads the swatch shows either way, a thread a pixel.
constexpr std::size_t FiliCampione = 400;

QImage Tessi(const NotaTartan& nota) {
    // Warp and weft are capped separately, so the image stays within 400 pixels each way however
    // long the threadcount is.
    const auto fili = [](const Gruppo& g) {
        return std::min(FiliAnteprima(g.Totali().Totale), FiliCampione);
    };
    const Tessuto t(*nota.ordito, *nota.trama, Armatura::DaNome("saia2/2"), fili(*nota.ordito),
                    fili(*nota.trama));
    return DisegnaTessuto(t, nota.colori, 1);
}

} // namespace

DialogoTartan::DialogoTartan(QWidget* parent)
    : QDialog(parent), testo_(new QPlainTextEdit), pivot_(new QComboBox), nodux_(new QLabel),
      tessuto_(new QLabel), importa_(new QPushButton(tr("&Importa"))) {
    setObjectName(QStringLiteral("DialogoTartan"));
    setWindowTitle(tr("Importa threadcount"));
    testo_->setObjectName(QStringLiteral("Threadcount"));
    testo_->setPlaceholderText(QStringLiteral("B/24 W4 B24 R2 K24 G24 W/2"));
    pivot_->setObjectName(QStringLiteral("Pivot"));
    pivot_->addItems({tr("Conteggio intero"), tr("Meta' del perno")});
    nodux_->setObjectName(QStringLiteral("NoduxTartan"));
    nodux_->setWordWrap(true);
    nodux_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    tessuto_->setObjectName(QStringLiteral("TessutoTartan"));
    importa_->setObjectName(QStringLiteral("ImportaTartan"));

    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Close);
    pulsanti->addButton(importa_, QDialogButtonBox::AcceptRole);
    auto* forma = new QFormLayout;
    forma->addRow(tr("Threadcount"), testo_);
    forma->addRow(tr("Perni"), pivot_);
    forma->addRow(tr("NODUX"), nodux_);
    forma->addRow(tr("Saia 2/2"), tessuto_);
    auto* colonna = new QVBoxLayout(this);
    colonna->addLayout(forma);
    colonna->addWidget(pulsanti);

    // Connected only after the combo box is filled: its first item changes the current index and
    // would run Leggi early. The call at the end does the first read instead.
    connect(testo_, &QPlainTextEdit::textChanged, this, &DialogoTartan::Leggi);
    connect(pivot_, &QComboBox::currentIndexChanged, this, &DialogoTartan::Leggi);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(importa_, &QPushButton::clicked, this, [this] {
        if (letto_)
            emit Importato(*letto_);
    });
    Leggi();
}

void DialogoTartan::Leggi() {
    // Both results go first, so a text that fails to read leaves nothing of the previous one
    // behind.
    letto_.reset();
    campione_ = QImage();
    const std::string testo = testo_->toPlainText().toStdString();
    // Index 1 is the second item added in the constructor, so the order there matters; other
    // indexes read as intero.
    const PivotTartan pivot =
        pivot_->currentIndex() == 1 ? PivotTartan::mezzo : PivotTartan::intero;
    try {
        const Tartan t = LeggiTartan(testo, pivot);
        letto_ = NotaDaTartan(t);
        QString testoNodux =
            tr("Ordito: %1").arg(QString::fromStdString(letto_->ordito->ToNODUX()));
        // The weft gets a line only when the threadcount gives one of its own, while the swatch
        // uses letto_->trama in either case.
        if (t.trama)
            testoNodux += QLatin1Char('\n') +
                          tr("Trama: %1").arg(QString::fromStdString(letto_->trama->ToNODUX()));
        nodux_->setText(testoNodux);
        campione_ = Tessi(*letto_);
    } catch (const ErroreColonna& e) {
        // The error counts characters through the whole text, line ends included, so it is
        // converted on the same string that was parsed.
        const auto [riga, colonna] = RigaColonna(testo, e.Colonna());
        nodux_->setText(tr("Riga %1, colonna %2: si attende %3")
                            .arg(riga)
                            .arg(colonna)
                            .arg(TestoErrore(QString::fromStdString(e.Atteso()))));
    } catch (const Errore& e) {
        // The note may already be set when its NODUX or its swatch fails, so it is dropped to keep
        // Importa disabled.
        letto_.reset();
        nodux_->setText(TestoErrore(e));
    }
    importa_->setEnabled(letto_.has_value());
    if (campione_.isNull())
        tessuto_->clear();
    else
        tessuto_->setPixmap(QPixmap::fromImage(campione_));
}

} // namespace teliera::demo

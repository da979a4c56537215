/*
 * Builds a dialog that shows an image unscaled in a scroll area, above a Close button.
 */
#include "finestra_anteprima.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace teliera::demo {

FinestraAnteprima::FinestraAnteprima(const QImage& anteprima, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Anteprima di stampa"));
    auto* immagine = new QLabel;
    immagine->setObjectName(QStringLiteral("Anteprima"));
    immagine->setPixmap(QPixmap::fromImage(anteprima));

    auto* area = new QScrollArea;
    area->setWidget(immagine);
    area->setBackgroundRole(QPalette::Dark);

    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Close);
    // Close has the reject role, so its click arrives as `rejected`.
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(area);
    colonna->addWidget(pulsanti);
    // The height stops at 800: an image 1000 high gives min(1080, 800) = 800 and is scrolled.
    resize(anteprima.width() + 60, std::min(anteprima.height() + 80, 800));
}

} // namespace teliera::demo

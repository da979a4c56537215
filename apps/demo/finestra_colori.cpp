// The window's yarn colours at work: the swatches on the diagram and beside the totals, the
// fabric preview dock and the yarn calculation.

#include "dialogo_filati.h"
#include "finestra_demo.h"
#include "pannello_nota.h"
#include "pannello_tessuto.h"

#include <teliera/teliera.h>

#include <QAction>
#include <QColor>
#include <QDockWidget>
#include <QMenu>

namespace teliera::demo {

void FinestraDemo::ApplicaColori() {
    // Every letter that may be typed shows in its colour: the chosen one, else its standard one.
    MappaColori tutte = colori_;
    for (const QString& lettera : teliera_->Vista().Lettere())
        tutte.try_emplace(lettera.toStdString(), ColoreStandard(lettera.toStdString()));
    QVariantMap mappa;
    for (const auto& [lettera, c] : tutte)
        mappa.insert(QString::fromStdString(lettera), QColor(c.r, c.g, c.b));
    // The redraw signals Update, but the note itself is as it was.
    const bool modificata = isWindowModified();
    teliera_->SetColori(mappa);
    setWindowModified(modificata);
    pannello_->SetColori(colori_);
}

void FinestraDemo::CreaStrumentiColori(QMenu* strumenti) {
    tessuto_ = new PannelloTessuto(*teliera_, dialoghi_, [this] { return colori_; });
    auto* dock = new QDockWidget(tr("Tessuto"), this);
    dock->setObjectName(QStringLiteral("PannelloTessuto"));
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    dock->setWidget(tessuto_);
    addDockWidget(Qt::RightDockWidgetArea, dock);
    if (auto* nota = findChild<QDockWidget*>(QStringLiteral("PannelloNota")))
        tabifyDockWidget(nota, dock);

    QAction* calcolo = strumenti->addAction(tr("&Calcolo filati..."));
    calcolo->setObjectName(QStringLiteral("CalcoloFilati"));
    connect(calcolo, &QAction::triggered, this, [this] {
        if (!filati_)
            filati_ = new DialogoFilati(*teliera_, impostazioni_, this);
        filati_->show();
        filati_->raise();
        filati_->activateWindow();
    });
}

} // namespace teliera::demo

#include "barra_pannello.h"

#include <teliera/il_toolbar.h>

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QPixmap>
#include <QToolBar>
#include <QWidget>

namespace teliera {

namespace {

// Both panels draw from one set of toolbar images, painted once.
const IlToolbar& Immagini() {
    static const IlToolbar immagini;
    return immagini;
}

} // namespace

void PreparaBarra(QToolBar& barra, const QString& nome) {
    barra.setObjectName(nome);
    barra.setMovable(false);
    barra.setFloatable(false);
    // Small enough for every button to fit: QToolBar would hide the last ones in a menu.
    barra.setIconSize(QSize(Immagini().ImageWidth(), Immagini().ImageHeight()));
    barra.setContentsMargins(0, 0, 0, 0);
}

QAction& AggiungiPulsante(QToolBar& barra, const char* key, const char* tooltip) {
    const QString nome = QString::fromLatin1(key);
    QAction* a = barra.addAction(QIcon(QPixmap::fromImage(Immagini().ListImages(nome))), QString());
    a->setObjectName(nome);
    a->setToolTip(QCoreApplication::translate("Teliera", tooltip));
    if (QWidget* pulsante = barra.widgetForAction(a))
        pulsante->setFocusPolicy(Qt::NoFocus);
    return *a;
}

void Monospazio(QWidget& casella, QFont::StyleHint riserva) {
    QFont font = casella.font();
    font.setFamily(QStringLiteral("Courier New"));
    if (riserva != QFont::AnyStyle)
        font.setStyleHint(riserva);
    casella.setFont(font);
}

} // namespace teliera

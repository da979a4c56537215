#include "sotto_angolo.h"

#include <teliera/pct_draw.h>

#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace teliera {

SottoAngolo::SottoAngolo(QWidget& angolo, PctDraw& canvas)
    : QWidget(angolo.parentWidget()), angolo_(angolo), canvas_(canvas) {
    setObjectName(QStringLiteral("SottoAngolo"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    stackUnder(&angolo);
    Segui();
    angolo.installEventFilter(this);
    canvas.installEventFilter(this);
}

void SottoAngolo::Segui() {
    setGeometry(angolo_.geometry());
    setVisible(!angolo_.isHidden());
}

void SottoAngolo::Aggiorna() {
    if (inAttesa_)
        return;
    inAttesa_ = true;
    update();
}

bool SottoAngolo::eventFilter(QObject* oggetto, QEvent* evento) {
    const auto tipo = evento->type();
    if (oggetto == &angolo_) {
        if (tipo == QEvent::Move || tipo == QEvent::Resize || tipo == QEvent::Show ||
            tipo == QEvent::Hide)
            Segui();
    } else if (oggetto == &canvas_ && !copiando_) {
        // A paint of the canvas may be of a part that changed under this widget too.
        if (tipo == QEvent::Move || tipo == QEvent::Resize || tipo == QEvent::Paint ||
            tipo == QEvent::Show || tipo == QEvent::Hide)
            Aggiorna();
    }
    return false;
}

void SottoAngolo::paintEvent(QPaintEvent* evento) {
    inAttesa_ = false;
    QWidget* contenitore = parentWidget();
    if (!contenitore || !canvas_.isVisibleTo(contenitore))
        return;
    // This widget's origin on the canvas.
    const QPoint origine = canvas_.mapFrom(contenitore, pos());
    const QRect area = evento->rect().translated(origine) & canvas_.rect();
    if (area.isEmpty())
        return;
    QPainter painter(this);
    painter.translate(-origine);
    const auto figli = canvas_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const bool pannelli = std::any_of(figli.begin(), figli.end(), [&](const QWidget* figlio) {
        return !figlio->isHidden() && figlio->geometry().intersects(area);
    });
    if (!pannelli) {
        // What the canvas paints itself, the same way.
        canvas_.Dipingi(painter, area);
        return;
    }
    // A panel reaches here: the canvas and its panels as Qt composes them, through a picture,
    // since Qt renders a widget straight into another's paint at the window's origin.
    QImage copia(area.size() * devicePixelRatio(), QImage::Format_RGB32);
    copia.setDevicePixelRatio(devicePixelRatio());
    {
        QPainter p(&copia);
        copiando_ = true;
        canvas_.render(&p, QPoint(), QRegion(area), QWidget::DrawChildren);
        copiando_ = false;
    }
    painter.drawImage(area.topLeft(), copia);
}

} // namespace teliera

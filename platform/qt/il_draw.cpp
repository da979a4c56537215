#include <teliera/errore.h>
#include <teliera/il_draw.h>

#include <QPainter>
#include <QPainterPath>

namespace teliera {

namespace {

QImage Vuota(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

/// A red disc with a white cross: the entry has nothing to show.
QImage DisegnaErr(int w, int h) {
    QImage img = Vuota(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 0, 0));
    p.drawEllipse(QRectF(0.5, 0.5, w - 1, h - 1));
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4.5, 4.5), QPointF(w - 4.5, h - 4.5));
    p.drawLine(QPointF(w - 4.5, 4.5), QPointF(4.5, h - 4.5));
    return img;
}

/// A triangle pointing right, kept to rows 3 to 10 so that the margin erase of a row, which
/// stops one pixel short of the row's grid lines, wipes all of it even on short rows.
QImage DisegnaInd(int w, int h) {
    QImage img = Vuota(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 128));
    QPainterPath path;
    path.moveTo(3, 3);
    path.lineTo(3, 11);
    path.lineTo(11, 7);
    path.closeSubpath();
    p.drawPath(path);
    return img;
}

} // namespace

IlDraw::IlDraw() {
    immagini_.emplace(QStringLiteral("ERR"), DisegnaErr(ImageWidth(), ImageHeight()));
    immagini_.emplace(QStringLiteral("IND"), DisegnaInd(ImageWidth(), ImageHeight()));
}

const QImage& IlDraw::ListImages(const QString& key) const {
    auto it = immagini_.find(key);
    if (it == immagini_.end())
        throw Errore("IlDraw: nessuna immagine con chiave " + key.toStdString());
    return it->second;
}

} // namespace teliera

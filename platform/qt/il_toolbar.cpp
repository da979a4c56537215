/*
 * Paints the four 16-pixel toolbar pictures in code and hands them out by key. The constructor
 * draws each one once on a transparent square and stores it in immagini_, and ListImages then only
 * looks it up. Callers get a reference to the stored image, and an unknown key throws Errore.
 */
#include <teliera/errore.h>
#include <teliera/il_toolbar.h>

#include <QPainter>
#include <QPainterPath>

namespace teliera {

namespace {

constexpr int Lato = 16;

QImage Vuota() {
    QImage img(Lato, Lato, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so without this fill the parts left undrawn would
    // show garbage.
    img.fill(Qt::transparent);
    return img;
}

/// A blue disk with its label and shutter.
QImage DisegnaSave() {
    QImage img = Vuota();
    QPainter p(&img);
    p.setPen(QColor(20, 40, 110));
    p.setBrush(QColor(50, 90, 180));
    // The one-pixel outline adds a pixel to the given size, so the disk covers pixels 1 to 14 and
    // leaves a clear margin of one.
    p.drawRect(1, 1, 13, 13);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(4, 2, 8, 5);
    p.setBrush(QColor(200, 200, 210));
    p.drawRect(4, 10, 8, 4);
    p.setBrush(QColor(50, 90, 180));
    p.drawRect(9, 11, 2, 2);
    return img;
}

/// A red cross.
QImage DisegnaDelete() {
    QImage img = Vuota();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    return img;
}

/// A row with a green plus beside it and an arrow that points where the new row goes.
QImage DisegnaAggiungi(bool prima) {
    QImage img = Vuota();
    QPainter p(&img);
    p.setPen(QColor(90, 90, 90));
    p.setBrush(Qt::white);
    // The row leaves room for the arrow: at y 9 the arrow sits above it and points up from 7 to 2,
    // at y 2 it sits below and points down from 9 to 14.
    const int rigaY = prima ? 9 : 2;
    p.drawRect(1, rigaY, 9, 4);
    p.setPen(QPen(QColor(0, 140, 0), 2));
    p.drawLine(13, 2, 13, 8);
    p.drawLine(10, 5, 16, 5);
    // Switched on only now, so that the row and the plus keep sharp edges while the slanted sides
    // of the arrow are smoothed.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 128));
    QPainterPath freccia;
    if (prima) {
        freccia.moveTo(2, 7);
        freccia.lineTo(9, 7);
        freccia.lineTo(5.5, 2);
    } else {
        freccia.moveTo(2, 9);
        freccia.lineTo(9, 9);
        freccia.lineTo(5.5, 14);
    }
    freccia.closeSubpath();
    p.drawPath(freccia);
    return img;
}

} // namespace

IlToolbar::IlToolbar() {
    immagini_.emplace(QStringLiteral("SAVE"), DisegnaSave());
    immagini_.emplace(QStringLiteral("DELETE"), DisegnaDelete());
    immagini_.emplace(QStringLiteral("ADD_BEFORE"), DisegnaAggiungi(true));
    immagini_.emplace(QStringLiteral("ADD_AFTER"), DisegnaAggiungi(false));
}

const QImage& IlToolbar::ListImages(const QString& key) const {
    auto it = immagini_.find(key);
    if (it == immagini_.end())
        throw Errore("IlToolbar: nessuna immagine con chiave " + key.toStdString());
    return it->second;
}

} // namespace teliera

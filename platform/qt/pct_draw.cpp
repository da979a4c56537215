#include "riempi.h"

#include <teliera/lbl_ripetizione.h>
#include <teliera/pct_draw.h>
#include <teliera/shape_raggruppa.h>

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace teliera {

PctDraw::PctDraw(QWidget* parent) : QWidget(parent) {
    // The picture is painted whole from the display list: no background fill by Qt first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetFont(QWidget::font());
}

void PctDraw::Cls() {
    lista_.Clear();
    coloreSfondo_ = backColor_;
    currentX_ = 0;
    currentY_ = 0;
    update();
}

// Only for a canvas on screen: one not shown is painted whole when it shows.
void PctDraw::Sporca(const QRect& r) {
    // One repaint request per batch of drawing: a full redraw adds tens of thousands of
    // operations, and asking Qt for each would grow its dirty region step by step.
    if (sporco_.isNull())
        QMetaObject::invokeMethod(
            this,
            [this] {
                update(sporco_);
                sporco_ = QRect();
            },
            Qt::QueuedConnection);
    sporco_ |= r;
}

namespace {

// A line or a filled box from (x1, y1) to (x2, y2) in `colour`.
DrawOp Rettangolo(DrawOp::Kind kind, float x1, float y1, float x2, float y2, QRgb colour) {
    DrawOp op;
    op.kind = kind;
    op.colour = colour;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    return op;
}

} // namespace

void PctDraw::Line(float x1, float y1, float x2, float y2, const QColor& colour) {
    DrawOp op = Rettangolo(DrawOp::Kind::Line, x1, y1, x2, y2, colour.rgba());
    if (isVisible())
        Sporca(op.Bounds().toAlignedRect());
    lista_.Add(std::move(op));
}

void PctDraw::Box(float x1, float y1, float x2, float y2, const QColor& colour) {
    DrawOp op = Rettangolo(DrawOp::Kind::Box, x1, y1, x2, y2, colour.rgba());
    if (isVisible())
        Sporca(op.Bounds().toAlignedRect());
    lista_.AddBox(std::move(op));
}

void PctDraw::Boxes(std::span<const BoxOp> boxes) {
    if (isVisible())
        for (const BoxOp& b : boxes)
            Sporca(Rettangolo(DrawOp::Kind::Box, b.x1, b.y1, b.x2, b.y2, b.colour)
                       .Bounds()
                       .toAlignedRect());
    lista_.AddBoxes(boxes);
}

void PctDraw::Print(const QString& text, bool lineEnd) {
    // Qt's drawText drops line breaks; each one starts a new line as the original's Print does.
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') {
            ScriviRiga(text.mid(start, i - start));
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            currentX_ = 0;
            currentY_ += lineHeight_;
            start = i + 1;
        }
    }
    ScriviRiga(text.mid(start));
    if (lineEnd) {
        currentX_ = 0;
        currentY_ += lineHeight_;
    }
}

void PctDraw::ScriviRiga(const QString& riga) {
    if (riga.isEmpty())
        return;
    const float w = TextWidth(riga);
    DrawOp op;
    op.colour = foreColor_.rgba();
    op.x1 = static_cast<float>(currentX_);
    op.y1 = static_cast<float>(currentY_);
    op.x2 = static_cast<float>(currentX_ + w);
    op.y2 = static_cast<float>(currentY_ + lineHeight_);
    op.text = riga;
    if (isVisible())
        Sporca(op.Bounds().toAlignedRect());
    lista_.AddText(std::move(op), font_);
    currentX_ += w;
}

void PctDraw::PaintPicture(const QImage& image, float x, float y) {
    DrawOp op;
    op.x1 = x;
    op.y1 = y;
    lista_.AddImage(std::move(op), image);
    if (isVisible())
        Sporca(QRect(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)),
                     image.width() + 1, image.height() + 1));
}

float PctDraw::TextWidth(const QString& text) const {
    // Labels repeat throughout a note; measuring each distinct one once keeps redraws linear.
    auto it = larghezze_.constFind(text);
    if (it != larghezze_.constEnd())
        return *it;
    const float w = static_cast<float>(QFontMetricsF(font_).horizontalAdvance(text));
    if (larghezze_.size() < 4096)
        larghezze_.insert(text, w);
    return w;
}

void PctDraw::SetFont(const QFont& font) {
    font_ = font;
    const QFontMetricsF fm(font_);
    // The canvas measures in whole pixels, so a line end steps exactly one row.
    lineHeight_ = static_cast<float>(std::nearbyint(fm.height()));
    larghezze_.clear();
}

void PctDraw::Dipingi(QPainter& painter, const QRect& area) const {
    Riempi(painter, area, coloreSfondo_);
    lista_.Replay(painter, area);
    if (etichette_)
        etichette_->Dipingi(painter, area);
    if (riquadro_)
        riquadro_->Dipingi(painter, area);
}

void PctDraw::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    Dipingi(painter, event->rect());
}

} // namespace teliera

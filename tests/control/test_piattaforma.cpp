// The canvas, its display list and the repeat labels on their own.

#include <teliera/control.h>

#include <QFontMetricsF>
#include <QPainter>

#include <gtest/gtest.h>

#include <limits>

using namespace teliera;

namespace {

TEST(PctDraw, IlCursoreDelTesto) {
    PctDraw c;
    const float w = static_cast<float>(QFontMetricsF(c.Font()).horizontalAdvance("12A"));
    c.SetCurrentX(33);
    c.SetCurrentY(5);
    c.Print("12A", false);
    EXPECT_FLOAT_EQ(c.CurrentX(), 33 + w);
    EXPECT_EQ(c.CurrentY(), 5);
    c.Print("", true);
    EXPECT_EQ(c.CurrentX(), 0);
    EXPECT_EQ(c.CurrentY(), 5 + c.TextHeight());
    EXPECT_EQ(c.TextHeight(), std::nearbyint(QFontMetricsF(c.Font()).height()));
    ASSERT_EQ(c.Lista().Size(), 1u) << "an empty text draws nothing";
    const DrawOp op = c.Lista().Operations()[0];
    EXPECT_EQ(op.x1, 33);
    EXPECT_EQ(op.y1, 5);
    c.Cls();
    EXPECT_EQ(c.Lista().Size(), 0u);
    EXPECT_EQ(c.CurrentX(), 0);
    EXPECT_EQ(c.CurrentY(), 0);
}

// Qt's drawText would drop a line break; the canvas starts a new line as the original does.
TEST(PctDraw, AcapoNelTesto) {
    PctDraw c;
    c.SetCurrentX(50);
    c.Print("uno\r\ndue\ntre", true);
    const auto ops = c.Lista().Operations();
    ASSERT_EQ(ops.size(), 3u);
    const float h = c.TextHeight();
    EXPECT_EQ(ops[0].text, "uno");
    EXPECT_EQ(ops[0].x1, 50);
    EXPECT_EQ(ops[1].text, "due");
    EXPECT_EQ(ops[1].x1, 0);
    EXPECT_EQ(ops[1].y1, h);
    EXPECT_EQ(ops[2].y1, 2 * h);
    EXPECT_EQ(c.CurrentY(), 3 * h);
}

// A mark painted and erased on and on (the current-thread marker) does not pile up.
TEST(DisplayList, UnRiquadroOpacoTogliCioCheCopre) {
    PctDraw c;
    c.Line(0, 16, 800, 16, Qt::gray);
    const QImage segno = IlDraw().ListImages("IND");
    for (int k = 0; k < 1000; ++k) {
        c.PaintPicture(segno, 1, 17);
        c.Box(0, 17, 14, 31, Qt::white);
    }
    EXPECT_LE(c.Lista().Size(), 3u);
    EXPECT_EQ(c.Lista().Operations()[0].kind, DrawOp::Kind::Line) << "the grid line survives";
    // A transparent box hides nothing.
    c.PaintPicture(segno, 1, 17);
    c.Box(0, 17, 14, 31, QColor(255, 255, 255, 100));
    EXPECT_EQ(c.Lista().Operations().back().kind, DrawOp::Kind::Box);
    EXPECT_EQ(c.Lista().Operations()[c.Lista().Size() - 2].kind, DrawOp::Kind::Image);
}

// Replay paints exactly what meets the region, tall operations and later ones on top included.
TEST(DisplayList, ReplayDiUnaRegione) {
    PctDraw c;
    c.resize(100, 3000);
    c.Line(10, 0, 10, 3000, Qt::blue);   // tall: a grid column
    c.Box(0, 2000, 99, 2009, Qt::green); // far down
    c.Line(0, 2005, 99, 2005, Qt::red);  // over the box
    QImage img(100, 20, QImage::Format_RGB32);
    QPainter p(&img);
    p.translate(0, -1995);
    c.Dipingi(p, QRect(0, 1995, 100, 20));
    p.end();
    EXPECT_EQ(img.pixelColor(10, 2), QColor(Qt::blue));
    EXPECT_EQ(img.pixelColor(50, 2), QColor(Qt::white));
    EXPECT_EQ(img.pixelColor(50, 6), QColor(Qt::green));
    EXPECT_EQ(img.pixelColor(50, 10), QColor(Qt::red));
}

TEST(DisplayList, LineeDiritteComeLeDisegnaQt) {
    // Lines along an axis are filled as rectangles: the pixels must be those of Qt's own line,
    // both ends included, in either direction, cut by the area, and off whole pixels too.
    const struct {
        float x1, y1, x2, y2;
    } linee[] = {{10, 5, 10, 290},       {20, 290, 20, 3},      {3, 40, 90, 40},
                 {90, 60, 3, 60},        {30, -50, 30, 500},    {-20, 80, 500, 80},
                 {40.5f, 5, 40.5f, 200}, {5, 99.5f, 80, 99.5f}, {50, 7, 60, 250},
                 {70, 120, 70, 120}};
    const QRect area(0, 0, 100, 280);
    QImage attesa(100, 300, QImage::Format_RGB32), ottenuta(attesa.size(), attesa.format());
    attesa.fill(Qt::white);
    {
        QPainter p(&attesa);
        p.setClipRect(area);
        for (const auto& l : linee) {
            p.setPen(QPen(Qt::black, 0));
            p.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
        }
    }
    DisplayList lista;
    for (const auto& l : linee) {
        DrawOp op;
        op.kind = DrawOp::Kind::Line;
        op.colour = qRgb(0, 0, 0);
        op.x1 = l.x1;
        op.y1 = l.y1;
        op.x2 = l.x2;
        op.y2 = l.y2;
        lista.Add(op);
    }
    ottenuta.fill(Qt::white);
    {
        QPainter p(&ottenuta);
        lista.Replay(p, area);
    }
    EXPECT_EQ(ottenuta, attesa);
}

TEST(LblRipetizione, CaricaNascondiColpisci) {
    LblRipetizione l;
    EXPECT_EQ(l.UBound(), 0);
    EXPECT_EQ(l.ForeColor(), QColor(255, 0, 0));
    const int a = l.Load(), b = l.Load();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    l.SetCaption(a, "x3");
    const QFontMetricsF fm(l.Font());
    EXPECT_EQ(l.Item(a).Width, std::ceil(fm.horizontalAdvance("x3")));
    EXPECT_EQ(l.Item(a).Height, std::nearbyint(fm.height()));
    l.Move(a, 100, 40);
    l.SetCaption(b, "x12");
    l.Move(b, 105, 40);
    EXPECT_EQ(l.HitTest(QPoint(102, 41)), 0) << "loaded labels start hidden";
    l.SetVisible(a, true);
    l.SetVisible(b, true);
    EXPECT_EQ(l.HitTest(QPoint(102, 41)), 1);
    EXPECT_EQ(l.HitTest(QPoint(106, 41)), 2) << "the label drawn last is on top";
    EXPECT_EQ(l.HitTest(QPoint(99, 41)), 0);
    l.UnloadAll();
    EXPECT_EQ(l.UBound(), 0);
    EXPECT_EQ(l.Load(), 1);
}

// A redraw loads as many labels again as it unloaded: each comes back as a new one, whatever
// it held, and one unloaded is neither found, hit nor painted.
TEST(LblRipetizione, RicaricataComeNuova) {
    LblRipetizione l;
    const int a = l.Load();
    l.SetCaption(a, "x12");
    l.SetTag(a, "vecchio");
    l.Move(a, 5, 6);
    l.SetVisible(a, true);
    auto dipinta = [&] {
        QImage img(60, 40, QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        l.Dipingi(p, img.rect());
        p.end();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) != qRgb(255, 255, 255))
                    return true;
        return false;
    };
    ASSERT_TRUE(dipinta());
    l.UnloadAll();
    EXPECT_THROW(l.Item(1), std::out_of_range);
    EXPECT_EQ(l.HitTest(QPoint(6, 7)), 0);
    EXPECT_FALSE(dipinta());
    ASSERT_EQ(l.Load(), 1);
    const Etichetta& modello = l.Item(0);
    const Etichetta& e = l.Item(1);
    EXPECT_EQ(e.Caption, modello.Caption);
    EXPECT_TRUE(e.Tag.isEmpty());
    EXPECT_EQ(QRect(e.Left, e.Top, e.Width, e.Height),
              QRect(modello.Left, modello.Top, modello.Width, modello.Height));
    EXPECT_FALSE(e.Visible);
    EXPECT_THROW(l.Item(2), std::out_of_range);
}

// A numeric tag reads as QString::number writes it, longer or shorter than the one before.
TEST(LblRipetizione, TagNumerico) {
    LblRipetizione l;
    const int a = l.Load();
    for (const int32_t n : {0, 123456789, 7, -42, std::numeric_limits<int32_t>::max(),
                            std::numeric_limits<int32_t>::min(), 3}) {
        l.SetTag(a, n);
        EXPECT_EQ(l.Item(a).Tag, QString::number(n)) << n;
    }
}

TEST(IlDraw, ImmaginiNostre) {
    IlDraw il;
    for (const char* k : {"ERR", "IND"}) {
        EXPECT_EQ(il.ListImages(k).size(), QSize(14, 14)) << k;
        EXPECT_FALSE(il.ListImages(k).isNull()) << k;
    }
    EXPECT_THROW(il.ListImages("SAVE"), Errore);
    // The marker keeps inside rows 1 to 12 of its image, where every row erase reaches it.
    const QImage ind = il.ListImages("IND");
    for (int y : {0, 1, 2, 12, 13})
        for (int x = 0; x < 14; ++x)
            EXPECT_EQ(qAlpha(ind.pixel(x, y)), 0) << x << "," << y;
}

TEST(Colori, NumeroDelSistema) {
    EXPECT_EQ(ColoreDaNumero(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(ColoreDaNumero(0xFFA080), QColor(0x80, 0xA0, 0xFF));
    EXPECT_EQ(NumeroDaColore(QColor(0x80, 0xA0, 0xFF)), 0xFFA080u);
}

} // namespace

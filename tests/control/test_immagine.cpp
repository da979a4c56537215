// One small note drawn, saved as PNG and read back: the pixels the control shows.

#include "controllo_helpers.h"

#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

using namespace teliera;
using test::F;
using test::G;

namespace {

using Immagine = test::ControlloTest;

TEST_F(Immagine, PngDiUnaNotaPiccola) {
    auto g = G(3, {F(12, "A"), F(4, "B")});
    g->SetDescrizione("fondo");
    t.SetGruppo(G(1, {F(2, "C"), g}));

    // The control as it paints itself on screen, its viewport as large as the diagram.
    const QSize dim(v.LarghezzaDisegno(), v.AltezzaDisegno());
    const int T = t.findChild<QWidget*>("VScroll")->width();
    t.resize(dim + QSize(T, T));
    const QImage img = t.grab(QRect(QPoint(0, 0), dim)).toImage();
    QTemporaryDir dir;
    const QString file = dir.filePath("nota.png");
    ASSERT_TRUE(img.save(file));
    const QImage png(file);
    ASSERT_EQ(png.size(), dim);

    const QColor griglia(244, 244, 244);
    EXPECT_EQ(png.pixelColor(30, h() / 2), griglia) << "first grid column";
    EXPECT_EQ(png.pixelColor(dim.width() - 2, h()), griglia) << "a row line, right of all";
    EXPECT_EQ(png.pixelColor(dim.width() - 2, h() + 1), QColor(Qt::white));

    const DrawOp bracket = Parentesi().at(0);
    EXPECT_EQ(png.pixelColor(int(bracket.x1), int(bracket.y1) + h() / 2), QColor(Qt::black));

    const Etichetta& L = v.Etichette().Item(1);
    int rossi = 0;
    for (int y = L.Top; y < L.Top + L.Height; ++y)
        for (int x = L.Left; x < L.Left + L.Width; ++x) {
            const QColor c = png.pixelColor(x, y);
            rossi += c.red() > 200 && c.green() < 90 && c.blue() < 90;
        }
    EXPECT_GT(rossi, 3) << "the repeat label is red";
}

} // namespace

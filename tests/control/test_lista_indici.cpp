// The display list's indexes against a plain list: which operations an opaque box hides, and
// what a region's replay paints, on random mixes of small, long and tall operations.

#include <teliera/control.h>

#include <QPainter>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace teliera;

namespace {

// A 20 x 20 picture painted only in 6 x 4 pixels at (5, 12): its painted part lies well below
// its top, as the current-thread marker's does.
QImage Segno() {
    QImage img(20, 20, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int y = 12; y < 16; ++y)
        for (int x = 5; x < 11; ++x)
            img.setPixelColor(x, y, Qt::darkGreen);
    return img;
}

// A picture taller than a small box, painted only in a 3 x 3 corner near its foot.
QImage Alto() {
    QImage img(10, 200, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int y = 190; y < 193; ++y)
        for (int x = 2; x < 5; ++x)
            img.setPixelColor(x, y, Qt::magenta);
    return img;
}

// The list without indexes: an opaque box hides every earlier operation whose covered part it
// holds whole.
struct ListaSemplice {
    std::vector<DrawOp> ops;
    std::vector<QRectF> coperte;

    void Aggiungi(const DrawOp& op, const QRectF& coperta, bool opaco) {
        if (opaco)
            for (std::size_t i = ops.size(); i-- > 0;)
                if (op.Bounds().contains(coperte[i])) {
                    ops.erase(ops.begin() + static_cast<std::ptrdiff_t>(i));
                    coperte.erase(coperte.begin() + static_cast<std::ptrdiff_t>(i));
                }
        ops.push_back(op);
        coperte.push_back(coperta);
    }
};

bool Uguali(const DrawOp& a, const DrawOp& b) {
    return a.kind == b.kind && a.colour == b.colour && a.x1 == b.x1 && a.y1 == b.y1 &&
           a.x2 == b.x2 && a.y2 == b.y2 && a.text == b.text && a.resource == b.resource;
}

// The operation of the same corners and colour, of the kind Add takes it for (a line).
DrawOp ComeOp(const BoxOp& b) {
    DrawOp op;
    op.x1 = b.x1;
    op.y1 = b.y1;
    op.x2 = b.x2;
    op.y2 = b.y2;
    op.colour = b.colour;
    return op;
}

// How the random drawing reaches the list: boxes one by one or in runs through AddBoxes, and
// coordinates on whole pixels or on quarters of them.
struct Modo {
    bool aLotti = false;
    bool frazioni = false;
};

// The boxes of a run are handed over together when an operation of another kind comes, or the
// drawing ends.
class Riquadri {
public:
    Riquadri(DisplayList& lista, bool aLotti) : lista_(lista), aLotti_(aLotti) {}
    ~Riquadri() { Consegna(); }

    void Aggiungi(const DrawOp& op) {
        if (!aLotti_)
            lista_.AddBox(op);
        else
            attesa_.push_back(BoxOp{op.x1, op.y1, op.x2, op.y2, op.colour});
    }
    void Consegna() {
        lista_.AddBoxes(attesa_);
        attesa_.clear();
    }

private:
    DisplayList& lista_;
    bool aLotti_;
    std::vector<BoxOp> attesa_;
};

// Builds the same random drawing into the list and the plain one: mostly row-sized marks, with
// long lines, tall columns, pictures, boxes of every size and coordinates off the canvas.
void Disegna(unsigned seme, DisplayList& lista, ListaSemplice& semplice, Modo modo = {}) {
    std::mt19937 caso(seme);
    const auto tra = [&](int a, int b) {
        const auto intero = static_cast<float>(std::uniform_int_distribution<int>(a, b)(caso));
        return modo.frazioni ? intero + 0.25f * std::uniform_int_distribution<int>(0, 3)(caso)
                             : intero;
    };
    Riquadri riquadri(lista, modo.aLotti);
    const QImage segno = Segno(), alto = Alto();
    const QRgb colori[] = {qRgb(200, 0, 0), qRgb(0, 0, 200), qRgba(0, 200, 0, 90)};
    for (int k = 0; k < 3000; ++k) {
        DrawOp op;
        op.colour = colori[k % 3];
        op.x1 = tra(-30, 300);
        op.y1 = tra(-40, 2500);
        const int tipo = std::uniform_int_distribution<int>(0, 9)(caso);
        if (tipo <= 1 || tipo == 8) {
            const float h = tipo == 8 ? tra(60, 70) : tra(0, 40);
            op.x2 = op.x1 + tra(0, 40);
            op.y2 = op.y1 + h;
            const bool opaco = qAlpha(op.colour) == 255;
            riquadri.Aggiungi(op);
            op.kind = DrawOp::Kind::Box;
            semplice.Aggiungi(op, op.Bounds(), opaco);
        } else if (tipo <= 4) {
            op.kind = DrawOp::Kind::Line;
            op.x2 = tipo == 3 ? op.x1 + tra(-400, 400) : op.x1;
            op.y2 = tipo == 4 ? op.y1 + tra(-900, 900) : op.y1;
            riquadri.Consegna();
            lista.Add(op);
            semplice.Aggiungi(op, op.Bounds(), false);
        } else if (tipo <= 6) {
            const QImage& img = tipo == 5 ? segno : alto;
            riquadri.Consegna();
            lista.AddImage(op, img);
            const DrawOp messo = lista.Operations().back();
            const QRectF dipinta = tipo == 5 ? QRectF(5, 12, 6, 4) : QRectF(2, 190, 3, 3);
            semplice.Aggiungi(messo, dipinta.translated(op.x1, op.y1), false);
            if (k % 2 == 0) {
                // Erased by a small box over its painted part alone, as a marker is.
                DrawOp box;
                box.colour = qRgb(255, 255, 255);
                box.x1 = op.x1 + dipinta.left() - 1;
                box.y1 = op.y1 + dipinta.top() - 1;
                box.x2 = op.x1 + dipinta.right() + 1;
                box.y2 = op.y1 + dipinta.bottom() + 1;
                riquadri.Aggiungi(box);
                box.kind = DrawOp::Kind::Box;
                semplice.Aggiungi(box, box.Bounds(), true);
            }
        } else {
            // A box big enough to clear a stretch of rows now and then.
            op.x1 = tra(-30, 0);
            op.x2 = op.x1 + tra(200, 400);
            op.y2 = op.y1 + tra(100, 600);
            op.colour = qRgb(255, 255, 255);
            riquadri.Aggiungi(op);
            op.kind = DrawOp::Kind::Box;
            semplice.Aggiungi(op, op.Bounds(), true);
        }
    }
}

TEST(DisplayListIndici, UnRiquadroNascondeCioCheUnaListaSempliceNasconde) {
    for (unsigned seme : {1u, 2u, 3u, 4u, 5u}) {
        DisplayList lista;
        ListaSemplice semplice;
        Disegna(seme, lista, semplice);
        const std::vector<DrawOp> ops = lista.Operations();
        ASSERT_EQ(ops.size(), semplice.ops.size()) << "seed " << seme;
        for (std::size_t i = 0; i < ops.size(); ++i)
            ASSERT_TRUE(Uguali(ops[i], semplice.ops[i])) << "seed " << seme << ", operation " << i;
    }
}

// Boxes handed over in runs hide what the same boxes one by one hide, earlier boxes of their own
// run included; and coordinates between pixels, which start inside a strip's pixel row, change
// nothing of it.
TEST(DisplayListIndici, ALottiEFraIPixelComeUnaListaSemplice) {
    for (const Modo modo : {Modo{true, false}, Modo{false, true}, Modo{true, true}})
        for (unsigned seme : {11u, 12u, 13u}) {
            DisplayList lista;
            ListaSemplice semplice;
            Disegna(seme, lista, semplice, modo);
            const std::vector<DrawOp> ops = lista.Operations();
            const std::string dove = "seed " + std::to_string(seme) +
                                     (modo.aLotti ? ", runs" : "") +
                                     (modo.frazioni ? ", quarters" : "");
            ASSERT_EQ(ops.size(), semplice.ops.size()) << dove;
            for (std::size_t i = 0; i < ops.size(); ++i)
                ASSERT_TRUE(Uguali(ops[i], semplice.ops[i])) << dove << ", operation " << i;
        }
}

// A mark between pixels under a box between pixels, about a strip's edge (strips are 16 pixels):
// hidden exactly when the box holds it whole, one box at a time and in a run.
TEST(DisplayListIndici, UnSegnoFraIPixelSottoUnRiquadro) {
    const float cime[] = {30, 31.25f, 31.5f, 31.75f, 32, 47.75f, -0.5f};
    const float scarti[] = {-0.25f, 0, 0.25f, 0.5f, 0.75f, 1, 12.5f, 13, 13.25f};
    for (const float cima : cime)
        for (const float scarto : scarti)
            for (const bool aLotti : {false, true}) {
                DisplayList lista;
                const DrawOp segno = ComeOp(BoxOp{5, cima + scarto, 8, cima + scarto, 0});
                lista.Add(segno);
                const BoxOp box{0, cima, 20, cima + 13, qRgb(255, 255, 255)};
                const DrawOp comeOp = ComeOp(box);
                if (aLotti)
                    lista.AddBoxes(std::span(&box, 1));
                else
                    lista.AddBox(comeOp);
                const bool nascosto = comeOp.Bounds().contains(segno.Bounds());
                EXPECT_EQ(lista.Size(), nascosto ? 1u : 2u)
                    << "box at " << cima << ", mark " << scarto << " below"
                    << (aLotti ? ", in a run" : "");
            }
}

// A box inside the one added just before it, as a swatch's colour inside its outline: what it
// covers is hidden whatever came before, once. The boxes are told apart by their colour.
TEST(DisplayListIndici, UnRiquadroDentroLUltimo) {
    const QRgb uno = qRgb(200, 0, 0), velato = qRgba(200, 0, 0, 100), due = qRgb(0, 0, 200);
    const BoxOp fuori{0, 0, 20, 20, uno}, dentro{2, 2, 18, 18, due};
    const struct {
        const char* caso;
        std::string ordine; // s: a mark at (5, 5); 1, 2: the boxes
        BoxOp primo;
        BoxOp secondo;
        std::string restano;
    } casi[] = {
        {"the outer box hid the mark", "s12", fuori, dentro, "12"},
        {"the outer box is translucent", "s12", BoxOp{0, 0, 20, 20, velato}, dentro, "12"},
        {"the mark came after the outer box", "1s2", fuori, dentro, "12"},
        {"the same box twice", "12", fuori, BoxOp{0, 0, 20, 20, due}, "2"},
    };
    for (const auto& c : casi)
        for (const bool aLotti : {false, true}) {
            DisplayList lista;
            for (const char passo : c.ordine) {
                const BoxOp& b = passo == '1' ? c.primo : c.secondo;
                if (passo == 's')
                    lista.Add(ComeOp(BoxOp{5, 5, 5, 5, qRgb(0, 0, 0)}));
                else if (aLotti)
                    lista.AddBoxes(std::span(&b, 1));
                else
                    lista.AddBox(ComeOp(b));
            }
            std::string restano;
            for (const DrawOp& op : lista.Operations())
                restano += op.kind == DrawOp::Kind::Line ? 's' : op.colour == due ? '2' : '1';
            EXPECT_EQ(restano, c.restano) << c.caso << (aLotti ? ", in a run" : "");
        }
}

TEST(DisplayListIndici, UnaRegioneDipingeComeLIntero) {
    DisplayList lista;
    ListaSemplice semplice;
    Disegna(7, lista, semplice);
    QImage intero(360, 2600, QImage::Format_RGB32);
    intero.fill(Qt::white);
    {
        QPainter p(&intero);
        p.translate(40, 50);
        lista.Replay(p, QRect(-40, -50, 360, 2600));
    }
    // Regions that cut through rows, strips and bands, and one above the canvas.
    for (const QRect area :
         {QRect(0, 0, 300, 17), QRect(-40, -50, 100, 60), QRect(10, 250, 200, 13),
          QRect(0, 1000, 320, 600), QRect(100, 2400, 50, 150), QRect(0, 63, 300, 2)}) {
        QImage pezzo(intero.size(), intero.format());
        pezzo.fill(Qt::white);
        {
            QPainter p(&pezzo);
            p.translate(40, 50);
            lista.Replay(p, area);
        }
        const QRect dove = area.translated(40, 50);
        EXPECT_EQ(pezzo.copy(dove), intero.copy(dove)) << area.x() << "," << area.y();
    }
}

} // namespace

namespace {

// Far below what the strips reach for a short list, a small mark is still hidden by a box over
// it, and the marks near the top by theirs. (Past 2^24 pixels a float holds even values only:
// the marks are 4 pixels tall.)
TEST(DisplayListIndici, MoltoSottoLaTela) {
    DisplayList lista;
    const auto riquadro = [&](float y, float margine, QRgb colore) {
        DrawOp op;
        op.colour = colore;
        op.x1 = 10 - margine;
        op.x2 = 20 + margine;
        op.y1 = y - margine;
        op.y2 = y + 4 + margine;
        lista.AddBox(op);
    };
    const QRgb segno = qRgba(0, 0, 0, 128), bianco = qRgb(255, 255, 255);
    riquadro(3e7f, 0, segno);
    riquadro(100, 0, segno);
    riquadro(3e7f, 4, bianco);
    riquadro(100, 4, bianco);
    const std::vector<DrawOp> ops = lista.Operations();
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].colour, bianco);
    EXPECT_EQ(ops[1].colour, bianco);
}

} // namespace

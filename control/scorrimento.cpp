/*
 * Keeps a canvas, two scroll bars and a drag band in step inside one control. While a bar is
 * enabled its value decides the canvas position: code that scrolls sets the bar, and the change
 * signal runs the handler that moves the canvas. A resize lays out the edges, then
 * AggiornaScrollbar refits the view, the ranges and the canvas, in that order. Positions are
 * reckoned in the control's coordinates, and SpostaCanvas turns them into the view's. Row height
 * and drag state are shared through Stato, where TrascinaDa must be nonzero before mouse moves
 * extend the band.
 */
#include "scorrimento.h"

#include "protetto.h"
#include "registro.h"
#include "sotto_angolo.h"
#include "stato.h"

#include <teliera/ambiente.h>
#include <teliera/errore.h>
#include <teliera/numeri.h>
#include <teliera/pct_draw.h>
#include <teliera/scroll_bar.h>

#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace teliera {

namespace {

// A position or range computed in 64 bits, kept where Qt keeps it.
int Intero(int64_t v) {
    // Throws rather than letting the cast change the value; callers that run inside SaltaControllo
    // then lose just that step.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        throw ErroreOverflow("valore fuori dall'intervallo a 32 bit");
    return static_cast<int>(v);
}

} // namespace

Scorrimento::Scorrimento(Stato& stato, QWidget& controllo, PctDraw& canvas,
                         const Ambiente& ambiente)
    : s_(stato), controllo_(controllo), canvas_(canvas), ambiente_(ambiente),
      riquadro_(new QWidget(&controllo)), hScroll_(new ScrollBar(Qt::Horizontal, &controllo)),
      vScroll_(new ScrollBar(Qt::Vertical, &controllo)), cmdCorner_(new QPushButton(&controllo)),
      shape_(canvas) {
    // Below the bars and the frame in the stacking order, as the canvas was; it paints nothing
    // of its own, so where the canvas does not reach the control's surface shows.
    riquadro_->setObjectName(QStringLiteral("RiquadroTela"));
    riquadro_->lower();
    canvas.setParent(riquadro_);
    const int T = controllo.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &controllo);
    hScroll_->setObjectName(QStringLiteral("HScroll"));
    hScroll_->SetSteps(5, 15);
    hScroll_->resize(hScroll_->width(), T);
    vScroll_->setObjectName(QStringLiteral("VScroll"));
    vScroll_->SetSteps(1, 15);
    vScroll_->resize(T, vScroll_->height());
    cmdCorner_->setObjectName(QStringLiteral("CmdCorner"));
    cmdCorner_->setEnabled(false);
    cmdCorner_->setFocusPolicy(Qt::NoFocus);
    cmdCorner_->resize(T, T);
    for (QWidget* w : {static_cast<QWidget*>(hScroll_), static_cast<QWidget*>(vScroll_),
                       static_cast<QWidget*>(cmdCorner_)})
        w->raise();
    // The corner button is not square at its corners: there the diagram shows through.
    new SottoAngolo(*cmdCorner_, canvas);
    canvas.SetRiquadro(&shape_);
    // Qt reports every change of value, by the user or by code, as one signal: the change
    // handler and the scroll handler are one.
    QObject::connect(hScroll_, &QScrollBar::valueChanged, &controllo,
                     [this] { Protetto("HScroll_Scroll", [&] { HScroll_Scroll(); }); });
    QObject::connect(vScroll_, &QScrollBar::valueChanged, &controllo,
                     [this] { Protetto("VScroll_Scroll", [&] { VScroll_Scroll(); }); });
    SaltaControllo([&] { Ridimensiona(); });
}

QPoint Scorrimento::PosizioneCanvas() const {
    return riquadro_->pos() + canvas_.pos();
}

int Scorrimento::XCanvas() const {
    return riquadro_->x() + canvas_.x();
}

int Scorrimento::YCanvas() const {
    return riquadro_->y() + canvas_.y();
}

void Scorrimento::SpostaCanvas(int x, int y) {
    // The canvas is a child of the view, so the view's origin is taken off: with a frame of 2, x =
    // -30 becomes -32.
    canvas_.move(x - riquadro_->x(), y - riquadro_->y());
}

QWidget* Scorrimento::SottoLaCornice(QPoint p) const {
    // This area includes the frame; excluding the view's own rectangle below leaves just the strip
    // the frame covers.
    const bool nelRiquadro = p.x() >= 0 && p.y() >= 0 &&
                             p.x() < controllo_.width() - vScroll_->width() &&
                             p.y() < controllo_.height() - hScroll_->height();
    if (!nelRiquadro || riquadro_->geometry().contains(p) || canvas_.isHidden())
        return nullptr;
    const QPoint c = p - PosizioneCanvas();
    if (!canvas_.rect().contains(c))
        return nullptr;
    QWidget* figlio = canvas_.childAt(c);
    return figlio ? figlio : &canvas_;
}

void Scorrimento::DisponiRiquadro() {
    // The view keeps the canvas where it was in the control when the frame comes or goes.
    const int x = XCanvas();
    const int y = YCanvas();
    const int f = std::max(0, s_.SpessoreCornice);
    // The frame takes room at the left and top, the bars at the right and bottom. With width 300,
    // bar 16 and frame 2, the view starts at 2 and is 282 wide, ending at 284 where the bar
    // begins.
    riquadro_->setGeometry(f, f, std::max(0, controllo_.width() - vScroll_->width() - f),
                           std::max(0, controllo_.height() - hScroll_->height() - f));
    // Moving the view carried the canvas along, so the position read beforehand is put back.
    SpostaCanvas(x, y);
}

void Scorrimento::MostraRiga(int32_t indice) {
    const int64_t h = s_.AltezzaRigaSicura();
    ScrollBar& barra = VScroll();
    const int64_t v = int64_t(controllo_.height()) - YCanvas() - HScroll().height();
    // Pixels of the row below the view's bottom edge. With rows of 20, room for 90 and the canvas
    // at 0, row 6 gives 120 - 90 = 30, and 30 / 20 + 1 scrolls 2 rows.
    const int64_t d = h * indice - v;
    if (d > 0)
        barra.SetValue(static_cast<int>(std::min<int64_t>(d / h + barra.Value() + 1, barra.Max())));
    // YCanvas is read again because the step above may have scrolled. With rows of 20 and the
    // canvas at -100, row 3 gives 40 - 100 = -60, so the bar goes back 3 rows. Coming last, this
    // check favours the top of a row taller than the view.
    const int64_t d2 = (indice - 1) * h + YCanvas();
    if (d2 < 0)
        barra.SetValue(static_cast<int>(std::max<int64_t>(d2 / h + barra.Value(), barra.Min())));
}

void Scorrimento::Ridimensiona() {
    const int W = controllo_.width();
    const int H = controllo_.height();
    SaltaControllo([&] {
        hScroll_->setGeometry(0, H - hScroll_->height(), std::max(0, W - vScroll_->width()),
                              hScroll_->height());
    });
    SaltaControllo([&] { vScroll_->move(W - vScroll_->width(), 0); });
    SaltaControllo([&] {
        // The height is reckoned from the bar's own y, so the move to the top comes first.
        vScroll_->resize(vScroll_->width(), std::max(0, H - vScroll_->y() - hScroll_->height()));
    });
    SaltaControllo([&] { cmdCorner_->move(W - cmdCorner_->width(), H - cmdCorner_->height()); });
    AggiornaScrollbar();
}

void Scorrimento::AggiornaScrollbar() {
    const int64_t h = s_.AltezzaRigaSicura();
    const int64_t vw = int64_t(controllo_.width()) - vScroll_->width();
    const int64_t vh = int64_t(controllo_.height()) - hScroll_->height();
    SaltaControllo([&] { DisponiRiquadro(); });
    SaltaControllo([&] {
        // At least as wide as the screen, even for a narrow diagram; the height is left alone
        // here.
        canvas_.resize(std::max(s_.LarghezzaDisegno, ambiente_.DimensioniSchermo().width()),
                       canvas_.height());
    });
    SaltaControllo([&] { hScroll_->setEnabled(s_.LarghezzaDisegno > vw); });
    SaltaControllo([&] { vScroll_->setEnabled(s_.AltezzaDisegno > vh); });
    if (hScroll_->isEnabled())
        SaltaControllo([&] { hScroll_->SetMax(Intero(s_.LarghezzaDisegno - vw)); });
    if (vScroll_->isEnabled())
        SaltaControllo([&] {
            // Rounded up so that the last, partly hidden row can be reached: a diagram of 250 in a
            // room of 100 leaves 150, which at 20 a row makes 7 full steps and one more, 8.
            const int64_t resto = s_.AltezzaDisegno - vh;
            vScroll_->SetMax(Intero(resto / h + (resto % h != 0 ? 1 : 0)));
        });
    // A disabled bar no longer drives the canvas, so one left scrolled is brought back to 0 here.
    if (!hScroll_->isEnabled() && XCanvas() < 0)
        SaltaControllo([&] { SpostaCanvas(0, YCanvas()); });
    if (!vScroll_->isEnabled() && YCanvas() < 0)
        SaltaControllo([&] { SpostaCanvas(XCanvas(), 0); });
    // A bar enabled again may hold a value from before it was disabled: the canvas follows it,
    // so that bar and view agree.
    if (hScroll_->isEnabled())
        SaltaControllo([&] { HScroll_Scroll(); });
    if (vScroll_->isEnabled())
        SaltaControllo([&] { VScroll_Scroll(); });
}

void Scorrimento::HScroll_Scroll() {
    const int x = Intero(-int64_t(hScroll_->Value()));
    if (XCanvas() != x)
        SpostaCanvas(x, YCanvas());
}

void Scorrimento::VScroll_Scroll() {
    // Widened before the product, which could overflow 32 bits. Value 3 with rows of 20 puts the
    // canvas at -60.
    const int y = Intero(-int64_t(s_.AltezzaRigaSicura()) * vScroll_->Value());
    if (YCanvas() != y)
        SpostaCanvas(XCanvas(), y);
}

void Scorrimento::PctDraw_MouseMove(int button, int /*shift*/, float /*x*/, float y) {
    if (button != 1 || s_.TrascinaDa == 0)
        return;
    if (canvas_.cursor().shape() != Qt::SizeVerCursor)
        canvas_.setCursor(Qt::SizeVerCursor);
    // Measured in the control, since a scroll changes the canvas y even under a still mouse.
    const double yc = double(YCanvas()) + double(y);
    if (std::abs(double(s_.TrascinaUltimaY) - yc) < 3)
        return;
    // Updated only once the threshold is passed, so slow moves add up: from 100, a move to 102 is
    // ignored and one to 103 is handled.
    s_.TrascinaUltimaY = round32(yc);
    const int32_t riga = s_.RigaDiY(y);
    if (s_.RigaValida(riga) && riga != s_.TrascinaA)
        TracciaRiquadro(riga);
}

void Scorrimento::TracciaRiquadro(int32_t riga) {
    const int64_t h = s_.AltezzaRigaSicura();
    const int32_t B = shape_.BorderWidth();
    // Compared before TrascinaA is overwritten; it decides which edge may scroll.
    const bool su = riga < s_.TrascinaA;
    s_.TrascinaA = riga;
    const int64_t da = std::min(s_.TrascinaA, s_.TrascinaDa);
    const int64_t a = std::max(s_.TrascinaA, s_.TrascinaDa);
    SaltaControllo([&] {
        // Rows count from 1: rows 3 to 5 at 20 each give top 40 and height 100 - 40 = 60.
        const int64_t top = (da - 1) * h;
        shape_.Move(Stato::Margine - B, Intero(top), s_.LarghezzaEtichette + 4 * B,
                    Intero(a * h - top));
    });
    SaltaControllo([&] { shape_.SetVisible(true); });
    SaltaControllo([&] {
        const int64_t t = int64_t(shape_.Top()) + YCanvas();
        // Upwards, scrolling starts when less than one row is left above the band. With rows of
        // 20, t = 10 goes back 1 row and t = -30 goes back 2.
        if (t < h && su)
            vScroll_->SetValue(Intero(vScroll_->Value() + t / h - 1));
    });
    SaltaControllo([&] {
        // The band's bottom relative to the horizontal bar's top, negative while there is room.
        // With rows of 20, t = -5 scrolls 1 row down and t = 25 scrolls 2.
        const int64_t t = int64_t(shape_.Top()) + shape_.Height() + YCanvas() - hScroll_->y();
        if (t + h > 0 && !su)
            vScroll_->SetValue(Intero(vScroll_->Value() + t / h + 1));
    });
}

} // namespace teliera

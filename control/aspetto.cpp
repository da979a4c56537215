#include "aspetto.h"

#include "operazioni.h"
#include "riempi.h"
#include "stato.h"
#include "stilizzabile.h"

#include <teliera/ambiente.h>
#include <teliera/colori.h>
#include <teliera/errore.h>
#include <teliera/lbl_ripetizione.h>
#include <teliera/numeri.h>
#include <teliera/pct_draw.h>
#include <teliera/property_bag.h>
#include <teliera/teliera.h>

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLoggingCategory>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QRegion>

namespace teliera {

namespace {

Q_LOGGING_CATEGORY(lcAspetto, "teliera.aspetto")

[[noreturn]] void ValoreNonValido() {
    throw Errore("Valore della proprietà non valido");
}

std::optional<int16_t> ZeroOUno(const QVariant& v) {
    const auto n = InteroSalvato(v);
    if (!n || (*n != 0 && *n != 1))
        return std::nullopt;
    return static_cast<int16_t>(*n);
}

// The value of `chiave` in the bag, converted; the default, after one warning, when what is
// stored is not valid for it.
template <typename T, typename Converti>
T Leggi(const PropertyBag& bag, const char* chiave, const QVariant& predefinito,
        const T& valorePredefinito, Converti converti) {
    const QVariant letto = bag.ReadProperty(QLatin1String(chiave), predefinito);
    if (const std::optional<T> valore = converti(letto))
        return *valore;
    qCWarning(lcAspetto, "\"%s\": il valore salvato \"%s\" non è valido, si usa il predefinito",
              chiave, qPrintable(letto.toString()));
    return valorePredefinito;
}

} // namespace

Aspetto::Aspetto(Teliera& controllo, Stato& stato, PctDraw& canvas, LblRipetizione& etichette,
                 std::vector<Stilizzabile*> parti, const Ambiente& ambiente, Operazioni& operazioni)
    : QObject(nullptr), q_(controllo), s_(stato), canvas_(canvas), etichette_(etichette),
      parti_(std::move(parti)), ambiente_(ambiente), op_(operazioni),
      cornice_(new QFrame(&controllo)) {
    cornice_->setObjectName(QStringLiteral("Cornice"));
    // Only the border is painted; mouse and focus go to what lies under it.
    cornice_->setAttribute(Qt::WA_TransparentForMouseEvents);
    cornice_->setFocusPolicy(Qt::NoFocus);
    cornice_->setGeometry(controllo.rect());
    cornice_->raise();
    controllo.installEventFilter(this);
    ApplicaCornice();
    ApplicaColori();
}

bool Aspetto::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto != &q_)
        return false;
    if (evento->type() == QEvent::Resize) {
        cornice_->setGeometry(q_.rect());
        Ritaglia();
    } else if (evento->type() == QEvent::Paint) {
        // The control's own surface, where no part covers it. Painted here rather than through
        // the palette, which every part of the control would inherit.
        QPainter painter(&q_);
        Riempi(painter, static_cast<QPaintEvent*>(evento)->rect(), sfondo_);
    } else if (evento->type() == QEvent::ApplicationPaletteChange ||
               evento->type() == QEvent::PaletteChange) {
        // System colours follow the palette; the numbers stay.
        ApplicaColori();
    }
    return false;
}

int Aspetto::Scala(int pixel) const {
    return round32(pixel * ambiente_.PuntiPerPollice() / 96.0);
}

void Aspetto::ApplicaColori() {
    const QPalette sistema = QApplication::palette(&q_);
    const QColor sfondo = RisolviColore(backColor_, sistema);
    canvas_.SetBackColor(sfondo);
    canvas_.SetForeColor(RisolviColore(foreColor_, sistema));
    for (Stilizzabile* parte : parti_)
        parte->ApplicaSfondo(sfondo);
    sfondo_ = sfondo;
    q_.update();
}

void Aspetto::ApplicaCornice() {
    if (borderStyle_ == 0) {
        cornice_->setFrameStyle(QFrame::NoFrame);
        cornice_->hide();
    } else {
        if (appearance_ == 1) {
            // Sunken two pixels deep, as a three-dimensional control's edge.
            cornice_->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        } else {
            cornice_->setFrameStyle(QFrame::Box | QFrame::Plain);
            cornice_->setLineWidth(1);
        }
        cornice_->show();
    }
    Ritaglia();
    // The view of the canvas lies inside the frame.
    s_.SpessoreCornice = cornice_->isHidden() ? 0 : cornice_->frameWidth();
    op_.AggiornaScrollbar();
}

void Aspetto::Ritaglia() {
    // The frame is its edge alone: a widget over the view would keep Qt from moving the canvas
    // by copying pixels, and repaint all of it at each scroll step.
    cornice_->setMask(QRegion(cornice_->rect()) - QRegion(cornice_->contentsRect()));
}

void Aspetto::SetAppearance(int16_t New_Appearance) {
    if (New_Appearance != 0 && New_Appearance != 1)
        ValoreNonValido();
    appearance_ = New_Appearance;
    ApplicaCornice();
    ApplicaColori();
    emit q_.AppearanceChanged();
}

void Aspetto::SetBackColor(uint32_t New_BackColor) {
    if (!NumeroColoreValido(New_BackColor))
        ValoreNonValido();
    backColor_ = New_BackColor;
    ApplicaColori();
    // A new background erases what the canvas holds, even where nothing is redrawn after.
    canvas_.Cls();
    emit q_.BackColorChanged();
    op_.Disegna();
}

void Aspetto::SetBorderStyle(int16_t New_BorderStyle) {
    if (New_BorderStyle != 0 && New_BorderStyle != 1)
        ValoreNonValido();
    borderStyle_ = New_BorderStyle;
    ApplicaCornice();
    emit q_.BorderStyleChanged();
}

void Aspetto::SetForeColor(uint32_t New_ForeColor) {
    if (!NumeroColoreValido(New_ForeColor))
        ValoreNonValido();
    foreColor_ = New_ForeColor;
    ApplicaColori();
    emit q_.ForeColorChanged();
}

QFont Aspetto::Font() const {
    return canvas_.Font();
}

void Aspetto::SetFont(const QFont& New_Font) {
    canvas_.SetFont(New_Font);
    etichette_.SetFont(New_Font);
    // A font too small to measure would give rows no height, which drawing, the mouse and
    // scrolling divide by.
    const int16_t h = std::max<int16_t>(1, round16(canvas_.TextHeight()));
    s_.AltezzaRiga = h;
    for (Stilizzabile* parte : parti_)
        parte->ApplicaFont(New_Font, h);

    emit q_.FontChanged();
    op_.Disegna();
    if (!ambiente_.UserMode())
        op_.DisegnaGriglia();
}

void Aspetto::DisponiDisegno() {
    const auto scala = [this](int pixel) { return Scala(pixel); };
    for (Stilizzabile* parte : parti_)
        parte->Disponi(scala);
}

QFont Aspetto::FontAmbiente() {
    return QGuiApplication::font();
}

void Aspetto::WriteProperties(PropertyBag& PropBag) const {
    PropBag.WriteProperty(QStringLiteral("Appearance"), int(appearance_), 1);
    PropBag.WriteProperty(QStringLiteral("BackColor"), backColor_, 0xFFFFFFu);
    PropBag.WriteProperty(QStringLiteral("BorderStyle"), int(borderStyle_), 1);
    PropBag.WriteProperty(QStringLiteral("Font"), AttributiFont(Font()),
                          AttributiFont(FontAmbiente()));
    PropBag.WriteProperty(QStringLiteral("ForeColor"), foreColor_, 0u);
}

void Aspetto::ReadProperties(const PropertyBag& PropBag) {
    SetAppearance(Leggi<int16_t>(PropBag, "Appearance", 1, 1, ZeroOUno));
    SetBackColor(Leggi<uint32_t>(PropBag, "BackColor", 0xFFFFFFu, 0xFFFFFFu, NumeroColoreSalvato));
    SetBorderStyle(Leggi<int16_t>(PropBag, "BorderStyle", 1, 1, ZeroOUno));
    const QFont ambiente = FontAmbiente();
    SetFont(Leggi<QFont>(PropBag, "Font", AttributiFont(ambiente), ambiente,
                         [&](const QVariant& v) { return FontDaAttributi(v, ambiente); }));
    SetForeColor(Leggi<uint32_t>(PropBag, "ForeColor", 0u, 0u, NumeroColoreSalvato));
}

} // namespace teliera

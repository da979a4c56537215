#include "icone_differite.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <functional>
#include <memory>
#include <optional>

namespace teliera::demo {

namespace {

// An icon made by `crea` when it is first drawn or measured; its copies share the one made.
class IconaDifferita final : public QIconEngine {
public:
    explicit IconaDifferita(std::function<QIcon()> crea)
        : stato_(std::make_shared<Stato>(Stato{std::move(crea), std::nullopt})) {}

    // The icon has placed `r` already: its pixmap fills it, as Qt's image-based icons draw.
    // QIcon::paint would place it a second time, half a pixel off for an oblong image.
    void paint(QPainter* p, const QRect& r, QIcon::Mode modo, QIcon::State s) override {
        const qreal scala =
            p->device() ? p->device()->devicePixelRatio() : qApp->devicePixelRatio();
        p->drawPixmap(r, Icona().pixmap(r.size(), scala, modo, s));
    }
    QPixmap pixmap(const QSize& lato, QIcon::Mode modo, QIcon::State s) override {
        return Icona().pixmap(lato, modo, s);
    }
    QPixmap scaledPixmap(const QSize& lato, QIcon::Mode modo, QIcon::State s,
                         qreal scala) override {
        return Icona().pixmap(lato / scala, scala, modo, s);
    }
    QSize actualSize(const QSize& lato, QIcon::Mode modo, QIcon::State s) override {
        return Icona().actualSize(lato, modo, s);
    }
    QList<QSize> availableSizes(QIcon::Mode modo, QIcon::State s) override {
        return Icona().availableSizes(modo, s);
    }
    // Asked as a button is laid out: a style's own image is never empty, and is not read for it.
    bool isNull() override { return stato_->icona && stato_->icona->isNull(); }
    QIconEngine* clone() const override { return new IconaDifferita(*this); }

private:
    struct Stato {
        std::function<QIcon()> crea;
        std::optional<QIcon> icona;
    };

    IconaDifferita(const IconaDifferita&) = default;

    QIcon& Icona() {
        if (!stato_->icona)
            stato_->icona = stato_->crea();
        return *stato_->icona;
    }

    std::shared_ptr<Stato> stato_;
};

class StileIconeDifferite final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap immagine, const QStyleOption* opzione,
                       const QWidget* widget) const override {
        if (immagine != SP_ToolBarHorizontalExtensionButton &&
            immagine != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(immagine, opzione, widget);
        // The direction picks the image; the option and the widget may be gone when it is read.
        QStyleOption verso;
        verso.direction = opzione ? opzione->direction : QGuiApplication::layoutDirection();
        const QPointer<QStyle> base(baseStyle());
        return QIcon(new IconaDifferita([base, immagine, verso] {
            return base ? base->standardIcon(immagine, &verso, nullptr) : QIcon();
        }));
    }
};

} // namespace

void DifferisciIconeBarre() {
    if (dynamic_cast<StileIconeDifferite*>(QApplication::style()))
        return;
    if (QStyle* base = QStyleFactory::create(QApplication::style()->name()))
        QApplication::setStyle(new StileIconeDifferite(base));
}

} // namespace teliera::demo

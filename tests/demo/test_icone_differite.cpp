// The toolbars' overflow icons read when first drawn: the same pixels as the style's own, and
// no image plugin loaded by a window that has not drawn one.

#include "demo_helpers.h"
#include "icone_differite.h"

#include <QFile>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <memory>
#include <vector>

namespace {

using teliera::demo::DifferisciIconeBarre;

// Qt loads the image plugins as it reads the first image file.
bool PluginImmaginiCaricati() {
    QFile mappe(QStringLiteral("/proc/self/maps"));
    return mappe.open(QIODevice::ReadOnly) && mappe.readAll().contains("/imageformats/");
}

// The name of the style under the layer that defers the icons.
QString NomeDelloStile() {
    const auto* strato = dynamic_cast<const QProxyStyle*>(QApplication::style());
    return strato ? strato->baseStyle()->name() : QString();
}

// The icon as buttons draw it: its pixmap at one and at two device pixels a pixel, and painted
// centred in a larger square.
std::vector<QImage> Disegni(const QIcon& icona, int lato, QIcon::Mode modo) {
    QImage dipinta(lato + 9, lato + 9, QImage::Format_ARGB32_Premultiplied);
    dipinta.fill(Qt::transparent);
    QPainter p(&dipinta);
    icona.paint(&p, dipinta.rect(), Qt::AlignCenter, modo);
    p.end();
    return {icona.pixmap(QSize(lato, lato), 1.0, modo).toImage(),
            icona.pixmap(QSize(lato, lato), 2.0, modo).toImage(), dipinta};
}

TEST(IconeDifferite, DisegnanoComeLoStile) {
    DifferisciIconeBarre();
    QStyle* stile = QApplication::style();
    const std::unique_ptr<QStyle> proprio(QStyleFactory::create(NomeDelloStile()));
    ASSERT_TRUE(proprio);
    const struct {
        QStyle::StandardPixmap immagine;
        Qt::LayoutDirection verso;
    } casi[] = {
        {QStyle::SP_ToolBarHorizontalExtensionButton, Qt::LeftToRight},
        {QStyle::SP_ToolBarHorizontalExtensionButton, Qt::RightToLeft},
        {QStyle::SP_ToolBarVerticalExtensionButton, Qt::LeftToRight},
        // Not deferred: handed on as the style makes it.
        {QStyle::SP_TitleBarCloseButton, Qt::LeftToRight},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(::testing::Message() << c.immagine << " " << c.verso);
        QStyleOption opzione;
        opzione.direction = c.verso;
        const QIcon data = stile->standardIcon(c.immagine, &opzione);
        const QIcon attesa = proprio->standardIcon(c.immagine, &opzione);
        EXPECT_FALSE(data.isNull());
        EXPECT_EQ(data.availableSizes(), attesa.availableSizes());
        for (int lato : {16, 32})
            for (QIcon::Mode modo : {QIcon::Normal, QIcon::Disabled}) {
                EXPECT_EQ(data.actualSize(QSize(lato, lato), modo),
                          attesa.actualSize(QSize(lato, lato), modo));
                EXPECT_EQ(Disegni(data, lato, modo), Disegni(attesa, lato, modo));
            }
    }
    // Once per application: a second window adds no second layer over the style.
    DifferisciIconeBarre();
    EXPECT_EQ(QApplication::style(), stile);
}

TEST(IconeDifferite, UnaFinestraNonDisegnataNonCaricaIPluginDelleImmagini) {
    if (PluginImmaginiCaricati())
        GTEST_SKIP() << "an earlier test of this process read an image";
    QTemporaryDir dir;
    QSettings impostazioni(dir.filePath(QStringLiteral("impostazioni.ini")), QSettings::IniFormat);
    test::DialoghiProva dialoghi;
    teliera::demo::FinestraDemo w(impostazioni, dialoghi);
    ASSERT_TRUE(w.Apri(test::Esempio("ordito.xml")));
    EXPECT_FALSE(PluginImmaginiCaricati());
}

TEST(IconeDifferite, UnoStileSostituitoPrimaDelDisegnoNonLasciaNulla) {
    DifferisciIconeBarre();
    const QIcon icona =
        QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    // The style it came from goes before the icon is drawn: an empty picture, not a crash.
    QStyle* nuovo = QStyleFactory::create(NomeDelloStile());
    ASSERT_TRUE(nuovo);
    QApplication::setStyle(nuovo);
    EXPECT_TRUE(icona.pixmap(16).isNull());
    DifferisciIconeBarre();
}

} // namespace

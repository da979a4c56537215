// teliera disegna: the diagram as a PNG, and bad input handled as the other commands handle it.

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Esito {
    int stato;
    QString errore;
};

Esito Esegui(const QStringList& argomenti, const QByteArray& ingresso = {}) {
    QProcess p;
    p.start(TELIERA_EXE, argomenti);
    p.write(ingresso);
    p.closeWriteChannel();
    p.waitForFinished(30000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
}

TEST(ComandoDisegna, PngDellaNota) {
    QTemporaryDir dir;
    const QString png = dir.filePath("ordito.png");
    const Esito e = Esegui({"disegna", TELIERA_ESEMPI "/ordito.xml", "-o", png});
    ASSERT_EQ(e.stato, 0) << e.errore.toStdString();
    EXPECT_EQ(e.errore, "");
    const QImage img(png);
    ASSERT_FALSE(img.isNull());
    // Seven threads and the spare row.
    EXPECT_EQ(img.height() % 8, 0);
    EXPECT_GT(img.width(), 100);
    EXPECT_EQ(img.pixelColor(30, img.height() - 2), QColor(244, 244, 244));
}

TEST(ComandoDisegna, IngressoCattivo) {
    QTemporaryDir dir;
    const QString png = dir.filePath("no.png");
    const struct {
        QStringList argomenti;
        QByteArray ingresso;
        int stato;
    } casi[] = {
        {{"disegna", "-o", png}, "<Nota><Filo>", 1},
        {{"disegna", "-", "-o", png},
         "<Nota><Filo><NumeroFili>molti</NumeroFili></Filo></Nota>",
         1},
        {{"disegna", dir.filePath("manca.xml"), "-o", png}, "", 1},
        {{"disegna", "-"}, "<Nota/>", 2},
        {{"disegna", "-o"}, "<Nota/>", 2},
    };
    for (const auto& c : casi) {
        const Esito e = Esegui(c.argomenti, c.ingresso);
        EXPECT_EQ(e.stato, c.stato) << c.argomenti.join(' ').toStdString();
        EXPECT_TRUE(e.errore.startsWith("teliera: ")) << e.errore.toStdString();
        EXPECT_EQ(e.errore.count('\n'), 1) << e.errore.toStdString();
        EXPECT_FALSE(QFile::exists(png));
    }
}

} // namespace

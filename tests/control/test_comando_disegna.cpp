// teliera disegna: the diagram as a PNG, and bad input handled as the other commands handle it.

#include "esegui_comando.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Esito = test::EsitoComando;

Esito Esegui(const QStringList& argomenti, const QByteArray& ingresso = {}) {
    return test::EseguiComando(TELIERA_EXE, argomenti, ingresso);
}

TEST(ComandoDisegna, PngDellaNota) {
    QTemporaryDir dir;
    const QString png = dir.filePath("ordito.png");
    const Esito e = Esegui({"disegna", TELIERA_ESEMPI "/ordito.xml", "-o", png});
    ASSERT_EQ(e.stato, 0) << e.errore;
    EXPECT_EQ(e.errore, "");
    const QImage img(png);
    // A null image has height 0, and 0 % 8 is 0, so the height check below would pass on a file
    // that failed to load.
    ASSERT_FALSE(img.isNull());
    // Seven threads and the spare row.
    EXPECT_EQ(img.height() % 8, 0);
    EXPECT_GT(img.width(), 100);
    // Column 30 carries the first vertical grid line. Two pixels above the bottom edge it runs
    // through the spare row, so the grid must reach below the last thread.
    EXPECT_EQ(img.pixelColor(30, img.height() - 2), QColor(244, 244, 244));
}

TEST(ComandoDisegna, IngressoCattivo) {
    QTemporaryDir dir;
    const QString png = dir.filePath("no.png");
    // Status 1 goes with a note that cannot be read or parsed, status 2 with a command line that
    // lacks the output option or its value.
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
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(e.errore.rfind("teliera: ", 0), 0u) << e.errore;
        EXPECT_EQ(std::count(e.errore.begin(), e.errore.end(), '\n'), 1) << e.errore;
        EXPECT_FALSE(QFile::exists(png));
    }
}

} // namespace

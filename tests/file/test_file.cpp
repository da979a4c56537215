// The one writer and the bounded reader, below the commands that use them: the PNG encoder
// keeps every pixel, a file keeps its permissions when replaced, a failed write reaches the
// caller however deep in Qt it happened.

#include "senza_schermo.h"

#include <teliera/dispositivo_file.h>
#include <teliera/errore.h>
#include <teliera/lettura_file.h>
#include <teliera/scrittura_file.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace teliera {
namespace {

// Writes images and bytes through the library and checks what arrives, mostly by reading it back.
// The figure drawn here gives the PNG tests slanted lines on every third row and a
// half-transparent rectangle, so that swapped rows or lost colours show up. The file tests then
// cover writing in pieces, replacing a file, abandoning a write and reading under a size limit.
// Failures are expected as an Errore whose message starts with the path.
QImage Figura(int larghezza, int altezza, QImage::Format formato) {
    QImage img(larghezza, altezza, formato);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(QColor(10, 20, 30));
    for (int y = 0; y < altezza; y += 3)
        p.drawLine(0, y, larghezza - 1, (y * 7) % altezza);
    p.fillRect(QRect(1, 1, larghezza / 2, altezza / 2), QColor(200, 100, 50, 128));
    return img;
}

TEST(ScriviPNG, OgniPixelTornaUguale) {
    // Covers images with and without alpha, premultiplied alpha, grey and the smallest size.
    const struct {
        const char* caso;
        QImage immagine;
    } casi[] = {
        {"opaca", Figura(37, 50, QImage::Format_RGB32)},
        {"trasparente", Figura(20, 9, QImage::Format_ARGB32)},
        {"premoltiplicata", Figura(20, 9, QImage::Format_ARGB32_Premultiplied)},
        {"grigi", Figura(8, 8, QImage::Format_RGB32).convertToFormat(QImage::Format_Grayscale8)},
        {"un pixel", Figura(1, 1, QImage::Format_RGB32)},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        QByteArray byte;
        QBuffer buffer(&byte);
        buffer.open(QIODevice::WriteOnly);
        ScriviPNG(buffer, c.immagine);
        // Decoded by Qt's own PNG reader, so the encoder is checked against independent code.
        // Naming the format rules out a guess from the content.
        const QImage letta = QImage::fromData(byte, "PNG");
        ASSERT_FALSE(letta.isNull());
        ASSERT_EQ(letta.size(), c.immagine.size());
        // Compared apart from the pixels, as an opaque image saved with a needless alpha channel
        // would still have equal pixels.
        EXPECT_EQ(letta.hasAlphaChannel(), c.immagine.hasAlphaChannel());
        for (int y = 0; y < letta.height(); ++y)
            for (int x = 0; x < letta.width(); ++x)
                ASSERT_EQ(letta.pixel(x, y), c.immagine.pixel(x, y)) << x << ',' << y;
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // A null image has no pixels to encode and has to be refused with an exception.
    EXPECT_THROW(ScriviPNG(buffer, QImage()), Errore);
}

TEST(ScriviConDispositivo, IlGuastoDelDispositivoArrivaAlChiamante) {
    const QImage grande = Figura(400, 400, QImage::Format_RGB32);
    try {
        // On Linux, /dev/full opens normally and fails writes with "no space left", so the error
        // arises inside the device that the encoder writes to.
        ScriviConDispositivo("/dev/full", [&](QIODevice& d) { ScriviPNG(d, grande); });
        ADD_FAILURE() << "written to /dev/full";
    } catch (const Errore& e) {
        EXPECT_STREQ(e.what(), "/dev/full: No space left on device");
    }
}

// Small writes gather in memory and a large one goes straight out: whatever the mix, the bytes
// reach the file in the order they were given.
TEST(ScritturaFile, PezziPiccoliEGrandiInOrdine) {
    QTemporaryDir dir;
    const std::string file = dir.filePath("misto.bin").toStdString();
    const auto pezzo = [](std::size_t n, char c) { return std::string(n, c); };
    // 65536 and 65535 bytes lie on either side of 64 KiB, and small pieces stand before, between
    // and after the large ones. Each piece has its own letter, so a swap or a loss shows up in the
    // 331086 bytes expected.
    const std::string pezzi[] = {pezzo(10, 'a'),    pezzo(200000, 'b'), pezzo(3, 'c'),
                                 pezzo(65536, 'd'), pezzo(65535, 'e'),  pezzo(2, 'f')};
    std::string atteso;
    {
        // The inner scope destroys the writer before the file is read back.
        ScritturaFile scrittura(file);
        for (const std::string& p : pezzi) {
            scrittura.Scrivi(p);
            atteso += p;
        }
        scrittura.Conferma();
    }
    // The limit equals the exact size, so one byte too many in the file would also fail.
    EXPECT_EQ(LeggiFile(file, atteso.size()), atteso);
}

TEST(ScritturaFile, PermessiTenutiENessunResiduo) {
    QTemporaryDir dir;
    const std::string file = dir.filePath("nota.xml").toStdString();
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // file is replaced.
    std::ofstream(file) << "vecchio";
    ::chmod(file.c_str(), 0640);
    ScriviFile(file, "nuovo");
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The mask drops the file type bits from st_mode and keeps the permissions with the setuid,
    // setgid and sticky bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(LeggiFile(file, 100), "nuovo");

    // Left unconfirmed, the temporary goes and the file stays.
    {
        // Goes out of scope without Conferma, which is what leaves the old content in place.
        ScritturaFile lasciato(file);
        lasciato.Scrivi("a metà");
    }
    EXPECT_EQ(LeggiFile(file, 100), "nuovo");
    // Counts the folder's entries: one means that nota.xml is alone, with no temporary left by
    // either the confirmed or the abandoned write.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path().toStdString()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(LeggiFile, EntroIlLimite) {
    QTemporaryDir dir;
    const std::string file = dir.filePath("cinque").toStdString();
    std::ofstream(file) << "12345";
    EXPECT_EQ(LeggiFile(file, 5), "12345");
    // The limit is inclusive: five bytes pass at 5 and fail at 4. /dev/zero never ends and reports
    // no useful size, so the reader has to stop by counting the bytes it reads.
    for (const std::string& troppo : {file, std::string("/dev/zero")}) {
        try {
            LeggiFile(troppo, 4);
            ADD_FAILURE() << troppo;
        } catch (const Errore& e) {
            // rfind from position 0 matches only at the start, so the message may go on after this
            // text.
            EXPECT_EQ(std::string(e.what()).rfind(troppo + ": troppo grande per una nota", 0), 0u)
                << e.what();
        }
    }
}

} // namespace
} // namespace teliera

int main(int argc, char** argv) {
    // Called before the application object exists, as Qt picks its platform while that is being
    // built.
    test::PreparaSenzaSchermo();
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

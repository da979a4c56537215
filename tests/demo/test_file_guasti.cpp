// The demo's files when the disk or the file is not what it seems: a save or an export is whole or
// leaves the old file byte for byte; an input that never ends, or is too large, is refused; an
// action that fails, however it fails, leaves the note on screen.

#include "demo_helpers.h"
#include "dialogo_impostazioni.h"
#include "nota_helpers.h"

#include <teliera/wif.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace teliera;
using test::DemoTest;
using test::F;
using test::G;

namespace {

namespace fs = std::filesystem;

// What a folder holds: each name and its content (a link as "-> target"), in name order.
std::string Contenuto(const QString& cartella) {
    std::vector<std::string> righe;
    for (const fs::directory_entry& e : fs::directory_iterator(cartella.toStdString())) {
        const std::string nome = e.path().filename().string();
        if (e.is_symlink()) {
            righe.push_back(nome + " -> " + fs::read_symlink(e.path()).string());
        } else if (e.is_regular_file()) {
            std::ifstream f(e.path(), std::ios::binary);
            righe.push_back(nome + ": " + std::string(std::istreambuf_iterator<char>(f), {}));
        } else {
            righe.push_back(nome + (e.is_directory() ? " (cartella)" : " (altro)"));
        }
    }
    std::sort(righe.begin(), righe.end());
    std::string testo;
    for (const std::string& r : righe)
        testo += r + '\n';
    return testo;
}

// Files past `byte` bytes cannot grow, as on a full disk; SIGXFSZ is ignored, so the write
// fails with EFBIG instead of ending the process.
class DiscoPieno {
public:
    explicit DiscoPieno(rlim_t byte) {
        getrlimit(RLIMIT_FSIZE, &prima_);
        segnale_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = prima_;
        r.rlim_cur = byte;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~DiscoPieno() {
        setrlimit(RLIMIT_FSIZE, &prima_);
        std::signal(SIGXFSZ, segnale_);
    }

private:
    rlimit prima_{};
    void (*segnale_)(int) = nullptr;
};

class FileGuasti : public DemoTest {
protected:
    // A note of a few hundred bytes in every form.
    void Nota() {
        GruppoPtr nota = G(1, {});
        for (const char* c : {"A", "B", "C", "D", "E", "F", "G", "H"})
            nota->Aggiungi(G(3, {F(2, c), F(1, "Z")}));
        t().SetGruppo(nota);
    }
    QString Cartella() {
        const QString c = dir.filePath("prove");
        QDir(c).removeRecursively();
        QDir().mkpath(c);
        Scrivi("prove/vecchio", "vecchio");
        // The name a temporary used to take: somebody else's file, never touched.
        Scrivi("prove/vecchio.parziale", "di qualcun altro");
        return c;
    }
};

// Each output of the demo under each failure: one message naming the file and the cause, and the
// folder as it was; a link is written through, a FIFO as a stream.
TEST_F(FileGuasti, SalvataggiEdEsportazioniInteriONiente) {
    Nota();
    const struct {
        const char* nome;
        const char* azione; // asks for the file; none: SalvaSu
        const char* firma;
    } uscite[] = {
        {"salva", nullptr, "<?xml"},
        {"pdf", "EsportaPdf", "%PDF-"},
        {"wif", "EsportaWifOrdito", "[WIF]"},
    };
    const QString nodux = t().NODUX();
    for (const auto& u : uscite) {
        SCOPED_TRACE(u.nome);
        const auto scrivi = [&](const QString& percorso) {
            dialoghi.errori.clear();
            if (u.azione) {
                dialoghi.daSalvare = {percorso};
                Aziona(u.azione);
            } else {
                w.SalvaSu(percorso);
            }
        };
        const auto fallisce = [&](const QString& percorso, const char* motivo) {
            ASSERT_EQ(dialoghi.errori.size(), 1) << percorso.toStdString();
            EXPECT_TRUE(dialoghi.errori[0].contains(percorso)) << dialoghi.errori[0].toStdString();
            EXPECT_TRUE(dialoghi.errori[0].contains(motivo)) << dialoghi.errori[0].toStdString();
            EXPECT_EQ(t().NODUX(), nodux);
        };

        QString cartella = Cartella();
        const QString vecchio = cartella + "/vecchio";
        std::string prima = Contenuto(cartella);
        {
            const DiscoPieno pieno(100);
            scrivi(vecchio);
        }
        fallisce(vecchio, "File too large");
        EXPECT_EQ(Contenuto(cartella), prima);

        scrivi(cartella);
        fallisce(cartella, "Is a directory");
        EXPECT_EQ(Contenuto(cartella), prima);

        // A folder that takes no new file. The superuser writes anyway: then the window writes
        // as nobody for the while, for whom the folder is read-only.
        if (::geteuid() != 0) {
            QFile::setPermissions(cartella, QFile::ReadOwner | QFile::ExeOwner);
            scrivi(vecchio);
            QFile::setPermissions(cartella, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        } else {
            ASSERT_EQ(::seteuid(65534), 0);
            scrivi(vecchio);
            ASSERT_EQ(::seteuid(0), 0);
        }
        fallisce(vecchio, "Permission denied");
        EXPECT_EQ(Contenuto(cartella), prima);

        scrivi("/dev/full");
        fallisce("/dev/full", "No space left on device");

        fs::create_symlink("vecchio", (cartella + "/collegamento").toStdString());
        scrivi(cartella + "/collegamento");
        EXPECT_TRUE(dialoghi.errori.isEmpty()) << dialoghi.errori.join('\n').toStdString();
        EXPECT_TRUE(QFileInfo(cartella + "/collegamento").isSymLink());
        QFile nuovo(vecchio);
        ASSERT_TRUE(nuovo.open(QIODevice::ReadOnly));
        EXPECT_TRUE(nuovo.readAll().startsWith(u.firma));
        EXPECT_EQ(QDir(cartella).entryList(QDir::Files | QDir::System).size(), 3);
        EXPECT_TRUE(Contenuto(cartella).find("vecchio.parziale: di qualcun altro") !=
                    std::string::npos);

        cartella = Cartella();
        const std::string fifo = (cartella + "/fifo").toStdString();
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        std::string letto;
        std::thread lettore([&] {
            std::ifstream f(fifo, std::ios::binary);
            letto.assign(std::istreambuf_iterator<char>(f), {});
        });
        scrivi(QString::fromStdString(fifo));
        if (!dialoghi.errori.isEmpty()) // never opened: let the reader go
            std::ofstream{fifo};
        lettore.join();
        EXPECT_TRUE(dialoghi.errori.isEmpty()) << dialoghi.errori.join('\n').toStdString();
        EXPECT_EQ(letto.rfind(u.firma, 0), 0u);
        EXPECT_TRUE(fs::is_fifo(fifo));
    }
}

// Opening or importing a file that never ends, or one larger than any note, says so at once and
// keeps the note on screen.
TEST_F(FileGuasti, IngressiSenzaFineOTroppoGrandi) {
    ASSERT_TRUE(w.Apri(test::Esempio("ordito.xml")));
    const QString nodux = t().NODUX();
    const QString grande = dir.filePath("grande.xml");
    Scrivi("grande.xml", "");
    fs::resize_file(grande.toStdString(), Gruppo::LimiteSviluppo + 1); // sparse: no disk used
    for (const QString& p : {QStringLiteral("/dev/zero"), grande}) {
        for (const char* azione : {"Apri", "ImportaWifOrdito"}) {
            SCOPED_TRACE(p.toStdString() + " " + azione);
            dialoghi.errori.clear();
            if (std::string(azione) == "Apri") {
                EXPECT_FALSE(w.Apri(p));
            } else {
                dialoghi.daAprire = {p};
                Aziona(azione);
            }
            ASSERT_EQ(dialoghi.errori.size(), 1);
            EXPECT_TRUE(dialoghi.errori[0].contains(p)) << dialoghi.errori[0].toStdString();
            EXPECT_TRUE(dialoghi.errori[0].contains("troppo grande"))
                << dialoghi.errori[0].toStdString();
            EXPECT_EQ(t().NODUX(), nodux);
            EXPECT_EQ(w.Percorso(), test::Esempio("ordito.xml"));
        }
    }
}

// Dialogs whose file dialog fails as a host's code may: the action stops at the window's one
// boundary, which says so and names the note.
class DialoghiGuasti : public test::DialoghiProva {
public:
    bool memoria = false;
    QString FileDaAprire(QWidget*, const QString&, const QString&) override {
        if (memoria)
            throw std::bad_alloc();
        throw std::runtime_error("il disco non risponde");
    }
};

TEST(ConfineErrori, OgniAzioneTieneLaNota) {
    QTemporaryDir dir;
    QSettings impostazioni(dir.filePath("impostazioni.ini"), QSettings::IniFormat);
    DialoghiGuasti dialoghi;
    demo::FinestraDemo w(impostazioni, dialoghi);
    ASSERT_TRUE(w.Apri(test::Esempio("ordito.xml")));
    const QString nodux = w.Controllo().NODUX();
    const struct {
        const char* azione;
        bool memoria;
        const char* motivo;
    } casi[] = {
        {"Apri", false, "il disco non risponde"},
        {"ImportaWifTrama", true, "memoria esaurita"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.azione);
        dialoghi.errori.clear();
        dialoghi.memoria = c.memoria;
        w.findChild<QAction*>(c.azione)->trigger();
        ASSERT_EQ(dialoghi.errori.size(), 1);
        EXPECT_TRUE(dialoghi.errori[0].contains(c.motivo)) << dialoghi.errori[0].toStdString();
        EXPECT_TRUE(dialoghi.errori[0].contains(test::Esempio("ordito.xml")));
        EXPECT_EQ(w.Controllo().NODUX(), nodux);
        EXPECT_FALSE(w.isWindowModified());
    }
}

// Note to WIF to note in the demo with fresh settings keeps every letter: the standard colours
// the settings show come back as their letters, and so does a letter of another alphabet that
// the settings list.
TEST_F(FileGuasti, WifAndataERitornoTieneLeLettere) {
    GruppoPtr nota = G(1, {});
    for (char c = 'A'; c <= 'Z'; ++c) {
        nota->Aggiungi(F(2, std::string(1, c)));
        nota->Aggiungi(F(1, std::string(1, char(c + 'a' - 'A'))));
    }
    nota->Aggiungi(G(6, {F(4, "B"), F(2, "\xC3\xA8")}));
    // A colour kept for the letter of another alphabet, and one for a digit, which no note can
    // hold as a colour and an import must pass over.
    dialoghi.scelte = demo::Impostazioni{demo::LetterePredefinite()
                                             << QStringLiteral("\u00E8") << QStringLiteral("7"),
                                         {{"\xC3\xA8", {9, 8, 7}}, {"7", {1, 2, 3}}},
                                         {}};
    Aziona("Impostazioni");
    t().SetGruppo(nota);
    const QString nodux = t().NODUX();
    for (const char* lato : {"Ordito", "Trama"}) {
        SCOPED_TRACE(lato);
        const QString p = dir.filePath(QStringLiteral("nota_%1.wif").arg(lato));
        dialoghi.daSalvare = {p};
        Aziona((std::string("EsportaWif") + lato).c_str());
        dialoghi.risposta = demo::Dialoghi::Risposta::Scarta;
        dialoghi.daAprire = {p};
        Aziona((std::string("ImportaWif") + lato).c_str());
        EXPECT_EQ(t().NODUX(), nodux);
        EXPECT_TRUE(dialoghi.conferme.isEmpty()) << dialoghi.conferme.join('\n').toStdString();
    }
    EXPECT_TRUE(dialoghi.errori.isEmpty()) << dialoghi.errori.join('\n').toStdString();
}

} // namespace

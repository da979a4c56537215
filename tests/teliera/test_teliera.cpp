// Runs the built teliera tool as a user would: arguments, standard input, output files.

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <unistd.h>

#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Esito {
    int stato = -1;
    std::string uscita, errori;
};

std::string Leggi(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

class Teliera : public ::testing::Test {
protected:
    void SetUp() override {
        cartella_ = fs::temp_directory_path() / ("test_teliera_" + std::to_string(::getpid()));
        fs::create_directories(cartella_);
    }
    void TearDown() override { fs::remove_all(cartella_); }

    fs::path Scrivi(const std::string& nome, const std::string& testo) {
        const fs::path p = cartella_ / nome;
        std::ofstream(p, std::ios::binary) << testo;
        return p;
    }

    // A failure as the tool reports one: the status, nothing on standard output, one line on
    // standard error that begins with `errore`.
    static void FallisceCosi(const Esito& e, int stato, const std::string& errore) {
        EXPECT_EQ(e.stato, stato) << e.errori;
        EXPECT_EQ(e.uscita, "") << e.errori;
        EXPECT_EQ(e.errori.rfind(errore, 0), 0u) << e.errori << "wanted: " << errore;
        EXPECT_EQ(std::count(e.errori.begin(), e.errori.end(), '\n'), 1) << e.errori;
        EXPECT_TRUE(!e.errori.empty() && e.errori.back() == '\n') << e.errori;
    }

    // Runs teliera with `argomenti`, `ingresso` on standard input, standard output into a file
    // (or into `uscita` when given, such as /dev/full).
    Esito Esegui(std::vector<std::string> argomenti, const std::string& ingresso = "",
                 const std::string& uscita = "") {
        argomenti.insert(argomenti.begin(), TELIERA_ESEGUIBILE);
        return Lancia(TELIERA_ESEGUIBILE, std::move(argomenti), ingresso, uscita);
    }

    // The same on a disk that takes no file past `blocchi` blocks of 512 bytes: the shell sets
    // the limit and ignores SIGXFSZ, so a write past it fails with EFBIG as on a full disk.
    Esito EseguiSuDiscoPieno(int blocchi, std::vector<std::string> argomenti) {
        argomenti.insert(argomenti.begin(),
                         {"/bin/sh", "-c",
                          "trap '' XFSZ; ulimit -f " + std::to_string(blocchi) + "; exec \"$@\"",
                          "sh", TELIERA_ESEGUIBILE});
        return Lancia("/bin/sh", std::move(argomenti), "", "");
    }

    Esito Lancia(const std::string& programma, std::vector<std::string> argomenti,
                 const std::string& ingresso, const std::string& uscita) {
        const fs::path in = Scrivi("in", ingresso), out = cartella_ / "out",
                       err = cartella_ / "err";
        posix_spawn_file_actions_t azioni;
        posix_spawn_file_actions_init(&azioni);
        posix_spawn_file_actions_addopen(&azioni, 0, in.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&azioni, 1, uscita.empty() ? out.c_str() : uscita.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&azioni, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        std::vector<char*> argv;
        for (std::string& a : argomenti)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        Esito esito;
        if (posix_spawn(&pid, programma.c_str(), &azioni, nullptr, argv.data(), environ) != 0) {
            ADD_FAILURE() << "cannot start " << programma;
            return esito;
        }
        posix_spawn_file_actions_destroy(&azioni);
        int stato = 0;
        waitpid(pid, &stato, 0);
        esito.stato = WIFEXITED(stato) ? WEXITSTATUS(stato) : 128 + WTERMSIG(stato);
        esito.uscita = uscita.empty() ? Leggi(out) : "";
        esito.errori = Leggi(err);
        return esito;
    }

    fs::path cartella_;
};

const std::string Ordito = std::string(TELIERA_ESEMPI) + "/ordito.xml";
const std::string NoduxOrdito = "4A(2B2C)*3 (1D(2A1E)*2 )*2 4A\n";
const std::string SviluppoOrdito = "AAAABBCCBBCCBBCCDAAEAAEDAAEAAEAAAA\n";

TEST_F(Teliera, CommandsPrintTheTextForms) {
    const std::string xml = Leggi(Ordito);
    const struct {
        std::vector<std::string> argomenti;
        std::string ingresso, uscita;
    } casi[] = {
        {{"nodux", Ordito}, "", NoduxOrdito},
        {{"sviluppo", Ordito}, "", SviluppoOrdito},
        {{"xml", Ordito}, "", xml}, // the example is written as teliera writes
        {{"nodux"}, xml, NoduxOrdito},
        {{"sviluppo", "-"}, xml, SviluppoOrdito},
        {{"nodux", std::string(TELIERA_ESEMPI) + "/trama.xml"}, "", "6F(3G1H)*5 6F\n"},
        {{"nodux"}, "", "\n"},
        {{"xml"}, "", "\n"},
        {{"xml"},
         "<nota><filo><codicefilato>A&amp;</codicefilato></filo></nota>",
         "<?xml version=\"1.0\"?><Nota><Filo><CodiceFilato>A&amp;</CodiceFilato></Filo></Nota>\n"},
    };
    for (const auto& c : casi) {
        const Esito e = Esegui(c.argomenti, c.ingresso);
        EXPECT_EQ(e.stato, 0) << c.argomenti[0] << ' ' << e.errori;
        EXPECT_EQ(e.uscita, c.uscita) << c.argomenti[0];
        EXPECT_EQ(e.errori, "") << c.argomenti[0];
    }
}

TEST_F(Teliera, FailuresSayWhatAndWhereOnOneLine) {
    const std::string conta = Scrivi("conta.xml", "<Nota>\n<Filo><NumeroFili>molti</NumeroFili>"
                                                  "</Filo></Nota>")
                                  .string();
    const std::string enorme =
        "<Nota><Gruppo><Ripetizioni>32767</Ripetizioni><Gruppo><Ripetizioni>32767</Ripetizioni>"
        "<Filo><CodiceFilato>A</CodiceFilato></Filo></Gruppo></Gruppo></Nota>";
    const struct {
        std::vector<std::string> argomenti;
        std::string ingresso;
        int stato;
        std::string errore; // how the line begins
    } casi[] = {
        {{"nodux"},
         "<Nota><Filo></Nota>",
         1,
         "teliera: stdin: XML non valido alla riga 1, colonna 15: il tag di chiusura"},
        {{"xml", conta},
         "",
         1,
         "teliera: " + conta +
             ": Conversione non valida: \"molti\" non e' un numero in <NumeroFili> alla riga 2, "
             "colonna 7"},
        {{"sviluppo"}, enorme, 1, "teliera: stdin: Sviluppo troppo lungo"},
        {{"nodux"}, " \r\n\t\n", 1, "teliera: stdin: solo spazi e righe vuote, nessuna nota XML\n"},
        {{"nodux", "/nessuna/nota.xml"},
         "",
         1,
         "teliera: /nessuna/nota.xml: No such file or directory"},
        {{"nodux", "/nessuna/due\nrighe.xml"}, "", 1, "teliera: /nessuna/due righe.xml: No such"},
        {{"nodux", cartella_.string()},
         "",
         1,
         "teliera: " + cartella_.string() + ": Is a directory"},
        {{"colora"}, "", 2, "teliera: comando sconosciuto: colora (teliera --help per l'uso)"},
        {{}, "", 2, "teliera: manca il comando"},
        {{"nodux", "a.xml", "b.xml"}, "", 2, "teliera: nodux: troppi argomenti"},
    };
    for (const auto& c : casi) {
        FallisceCosi(Esegui(c.argomenti, c.ingresso), c.stato, c.errore);
    }
}

TEST_F(Teliera, HelpAndWriteFailure) {
    const Esito aiuto = Esegui({"--help"});
    EXPECT_EQ(aiuto.stato, 0);
    EXPECT_EQ(aiuto.uscita.rfind("Uso: teliera COMANDO [FILE]\n", 0), 0u);
    for (const char* comando :
         {"nodux [FILE]", "sviluppo [FILE]", "xml [FILE]", "leggi-nodux [FILE]", "totali [FILE]",
          "comprimi [FILE] [--xml]", "wif-nota FILE.wif", "nota-wif [FILE]",
          "tartan-nota TESTO|FILE", "nota-tartan [FILE]", "--help"})
        EXPECT_NE(aiuto.uscita.find(std::string("\n  ") + comando), std::string::npos) << comando;
    EXPECT_EQ(aiuto.errori, "");

    // A full disk must not pass for success.
    const Esito pieno = Esegui({"nodux", Ordito}, "", "/dev/full");
    EXPECT_EQ(pieno.stato, 1);
    EXPECT_EQ(pieno.errori, "teliera: scrittura sullo standard output: No space left on device\n");
    // Nor may the colour mapping come without the note it belongs to.
    const Esito mappa =
        Esegui({"wif-nota", std::string(TELIERA_ESEMPI) + "/ordito.wif"}, "", "/dev/full");
    EXPECT_EQ(mappa.stato, 1);
    EXPECT_EQ(mappa.errori, "teliera: scrittura sullo standard output: No space left on device\n");
}

// Large repeats nested: 32767 x 32767 threads of A, far too many to expand.
const std::string Enorme =
    "<Nota><Gruppo><Ripetizioni>32767</Ripetizioni><Gruppo><Ripetizioni>32767</Ripetizioni>"
    "<Filo><CodiceFilato>A</CodiceFilato></Filo></Gruppo></Gruppo></Nota>";

const std::string Xml2A1B = "<?xml version=\"1.0\"?><Nota><Filo><CodiceFilato>A</CodiceFilato>"
                            "<NumeroFili>2</NumeroFili></Filo><Filo><CodiceFilato>B</CodiceFilato>"
                            "</Filo></Nota>\n";

TEST_F(Teliera, NoduxTotalsAndCompression) {
    const struct {
        std::vector<std::string> argomenti;
        std::string ingresso, uscita;
    } casi[] = {
        {{"leggi-nodux"}, "2A 1B\n", Xml2A1B},
        // A byte order mark, CR LF, inner line ends and tabs are no colours.
        {{"leggi-nodux"},
         "\xEF\xBB\xBF"
         "2A\r\n\t1B\r\n",
         Xml2A1B},
        {{"leggi-nodux", "-"}, "", "\n"},
        {{"totali", Ordito}, "", "A\t16\nB\t6\nC\t6\nD\t2\nE\t4\nTotale\t34\n"},
        {{"totali"}, Enorme, "A\t1073676289\nTotale\t1073676289\n"},
        {{"totali"}, "", "Totale\t0\n"},
        {{"comprimi"}, "AABC BCBC\nBCDD\r\nDDD\n", "2A(1B1C)*4 5D\n"},
        {{"comprimi", "--xml"},
         "\xEF\xBB\xBF"
         "AA\tB\n",
         Xml2A1B},
        {{"comprimi"}, "\n", "\n"},
    };
    for (const auto& c : casi) {
        const Esito e = Esegui(c.argomenti, c.ingresso);
        EXPECT_EQ(e.stato, 0) << c.argomenti[0] << ' ' << e.errori;
        EXPECT_EQ(e.uscita, c.uscita) << c.argomenti[0] << ' ' << c.ingresso;
        EXPECT_EQ(e.errori, "") << c.argomenti[0];
    }

    // The notation read back is the note it was written from, and so is its expansion compressed.
    const Esito xml = Esegui({"leggi-nodux"}, NoduxOrdito);
    EXPECT_EQ(Esegui({"nodux"}, xml.uscita).uscita, NoduxOrdito);
    const Esito compressa = Esegui({"comprimi", "--xml"}, SviluppoOrdito);
    EXPECT_EQ(Esegui({"sviluppo"}, compressa.uscita).uscita, SviluppoOrdito);
}

// Runs each case and checks that it fails with `stato`, prints nothing and writes one error line
// that begins as `errore` does.
struct CasoErrore {
    std::vector<std::string> argomenti;
    std::string ingresso;
    int stato;
    std::string errore;
};

TEST_F(Teliera, NoduxAndExpansionErrorsNameLineAndColumn) {
    const std::string file = Scrivi("nodux.txt", "2A\r\n(1B 3").string();
    const CasoErrore casi[] = {
        {{"leggi-nodux"},
         "(1A\n",
         1,
         "teliera: stdin: NODUX non valido alla riga 1, colonna 4: si attende ')'\n"},
        {{"leggi-nodux", file},
         "",
         1,
         "teliera: " + file + ": NODUX non valido alla riga 2, colonna 6: si attende un colore\n"},
        {{"leggi-nodux"},
         "2A\n3\tB",
         1,
         "teliera: stdin: NODUX non valido alla riga 2, colonna 2: si attende un colore\n"},
        {{"leggi-nodux"},
         "\xEF\xBB\xBF"
         "2A 99999B",
         1,
         "teliera: stdin: NODUX non valido alla riga 1, colonna 4: si attende un numero tra -32768 "
         "e 32767\n"},
        {{"leggi-nodux"},
         "\xC3\xA8\xC3\xA8"
         "2A\xFF",
         1,
         "teliera: stdin: NODUX non valido alla riga 1, colonna 5: si attende un carattere UTF-8 "
         "valido\n"},
        {{"comprimi"},
         "AA\r\n B(C",
         1,
         "teliera: stdin: sviluppo non valido alla riga 2, colonna 3: si attende un colore\n"},
        {{"comprimi"},
         "\xC3\xA8\n\t\xC3\xA8"
         "9",
         1,
         "teliera: stdin: sviluppo non valido alla riga 2, colonna 3: si attende un colore\n"},
        {{"totali"},
         "<Nota><Filo></Nota>",
         1,
         "teliera: stdin: XML non valido alla riga 1, colonna 15"},
        {{"comprimi", "-q"}, "", 2, "teliera: comprimi: opzione sconosciuta: -q\n"},
        {{"leggi-nodux", "--xml"}, "", 2, "teliera: leggi-nodux: opzione sconosciuta: --xml\n"},
        {{"leggi-nodux", "a", "b"}, "", 2, "teliera: leggi-nodux: troppi argomenti"},
    };
    for (const auto& c : casi) {
        FallisceCosi(Esegui(c.argomenti, c.ingresso), c.stato, c.errore);
    }
}

const std::string OrditoWif = std::string(TELIERA_ESEMPI) + "/ordito.wif";
// The warp of ordito.wif: blue, with red and white stripes; white is the standard colour of U.
const std::string SviluppoWif = "AABUBUAABUAA\n";

TEST_F(Teliera, WifToNoteAndBack) {
    // The example has CR LF line ends and a 0..999 range; this one LF, other cases, blanks.
    const std::string trama =
        Scrivi("trama.wif", "[wif]\nversion = 1.1\n[Contents]\ncolor palette=true\ncolor "
                            "table=true\nweft=true\n[color palette]\nentries=2\nrange=0,255\n"
                            "[color table]\n1=10,20,30\n2=40,50,60\n[weft]\nthreads=3\n"
                            "color=2\n[weft colors]\n2=1\n")
            .string();
    const struct {
        std::vector<std::string> argomenti;
        std::string sviluppo, mappa;
    } casi[] = {
        {{"wif-nota", OrditoWif}, SviluppoWif, "# A=0,0,255\n# B=255,0,0\n# U=255,255,255\n"},
        {{"wif-nota", OrditoWif, "--lettere", "R=255,0,0,w=255,255,255"},
         "AARwRwAARwAA\n",
         "# A=0,0,255\n# R=255,0,0\n# w=255,255,255\n"},
        // Any one character is a letter, as it is in a note.
        {{"wif-nota", OrditoWif, "--lettere", "\xC3\xA8=255,0,0"},
         "AA\xC3\xA8U\xC3\xA8UAA\xC3\xA8UAA\n",
         "# A=0,0,255\n# U=255,255,255\n# \xC3\xA8=255,0,0\n"},
        {{"wif-nota", trama, "--trama"}, "ABA\n", "# A=40,50,60\n# B=10,20,30\n"},
    };
    for (const auto& c : casi) {
        const Esito e = Esegui(c.argomenti);
        EXPECT_EQ(e.stato, 0) << e.errori;
        EXPECT_EQ(e.errori, c.mappa);
        EXPECT_EQ(Esegui({"sviluppo"}, e.uscita).uscita, c.sviluppo);
    }

    // Written as a weft with one colour given, the note reads back with that colour.
    const std::string nota = Esegui({"wif-nota", OrditoWif}).uscita;
    const fs::path wif = cartella_ / "nota.wif";
    const Esito scritto =
        Esegui({"nota-wif", "--trama", "--colori", "B=1,2,3", "-o", wif.string()}, nota);
    EXPECT_EQ(scritto.stato, 0) << scritto.errori;
    EXPECT_EQ(scritto.uscita + scritto.errori, "");
    EXPECT_FALSE(fs::exists(wif.string() + ".parziale"));
    const Esito letto = Esegui({"wif-nota", wif.string(), "--trama"});
    EXPECT_EQ(letto.stato, 0) << letto.errori;
    EXPECT_EQ(Esegui({"sviluppo"}, letto.uscita).uscita, SviluppoWif);
    EXPECT_NE(letto.errori.find("# B=1,2,3\n"), std::string::npos) << letto.errori;

    const Esito standard = Esegui({"nota-wif", "-o", "-"}, nota);
    EXPECT_EQ(standard.stato, 0);
    EXPECT_EQ(standard.uscita.rfind("[WIF]\r\nVersion=1.1\r\n", 0), 0u) << standard.uscita;
    EXPECT_NE(standard.uscita.find("\r\n[WARP]\r\nThreads=12\r\n"), std::string::npos);
}

// Note to WIF to note keeps every letter: a colour written as a letter's standard colour comes
// back as that letter, with --lettere for the others.
TEST_F(Teliera, WifRoundTripKeepsTheLetters) {
    std::string tutte;
    for (char c = 'A'; c <= 'Z'; ++c)
        tutte += std::string("1") + c + "1" + char(c + 'a' - 'A');
    const struct {
        std::string nodux;
        std::vector<std::string> colori, lettere;
    } casi[] = {
        {"4A4C2E", {}, {}},
        {tutte, {}, {}},
        {"(2Q1\xC3\xA8)*3 1z", {"--colori", "\xC3\xA8=1,2,3"}, {"--lettere", "\xC3\xA8=1,2,3"}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nodux);
        const Esito xml = Esegui({"leggi-nodux"}, c.nodux);
        ASSERT_EQ(xml.stato, 0) << xml.errori;
        for (const char* lato : {"", "--trama"}) {
            std::vector<std::string> scrivi = {"nota-wif", "-o", "-"};
            std::vector<std::string> leggi = {"wif-nota", Scrivi("n.wif", "").string()};
            if (*lato) {
                scrivi.push_back(lato);
                leggi.push_back(lato);
            }
            scrivi.insert(scrivi.end(), c.colori.begin(), c.colori.end());
            leggi.insert(leggi.end(), c.lettere.begin(), c.lettere.end());
            const Esito wif = Esegui(scrivi, xml.uscita);
            ASSERT_EQ(wif.stato, 0) << wif.errori;
            Scrivi("n.wif", wif.uscita);
            const Esito letta = Esegui(leggi);
            ASSERT_EQ(letta.stato, 0) << letta.errori;
            EXPECT_EQ(Esegui({"nodux"}, letta.uscita).uscita, c.nodux + "\n");
        }
    }
}

TEST_F(Teliera, WifErrorsLeaveNoFile) {
    const std::string oltre = Scrivi("oltre.wif", "[WIF]\r\nVersion=1.1\r\n[COLOR TABLE]\r\n"
                                                  "1=0,0,0\r\n[WARP]\r\nThreads=2\r\nColor=1\r\n"
                                                  "[WARP COLORS]\r\n3=1\r\n")
                                  .string();
    const fs::path vecchio = Scrivi("vecchio.wif", "vecchio");
    const std::string nota = Leggi(Ordito);
    const CasoErrore casi[] = {
        {{"wif-nota", OrditoWif, "--trama"},
         "",
         1,
         "teliera: " + OrditoWif + ": WIF [WEFT]: manca la sezione\n"},
        {{"wif-nota", oltre}, "", 1, "teliera: " + oltre + ": WIF [WARP COLORS] riga 9: "},
        {{"wif-nota", "-"}, "", 1, "teliera: stdin: WIF ["},
        {{"wif-nota", "/nessun/file.wif"},
         "",
         1,
         "teliera: /nessun/file.wif: No such file or directory\n"},
        {{"nota-wif", "-o", vecchio.string()}, "<Nota><Filo>", 1, "teliera: stdin: XML non valido"},
        {{"nota-wif", "-o", vecchio.string()}, Enorme, 1, "teliera: stdin: "},
        {{"nota-wif", "-o", "/nessuna/cartella/nota.wif"},
         nota,
         1,
         "teliera: /nessuna/cartella/nota.wif: No such file or directory\n"},
        {{"wif-nota"}, "", 2, "teliera: wif-nota: manca FILE.wif\n"},
        {{"wif-nota", OrditoWif, "--lettere"},
         "",
         2,
         "teliera: wif-nota: manca il valore di --lettere\n"},
        {{"wif-nota", OrditoWif, "--lettere", "A=1,2"},
         "",
         2,
         "teliera: wif-nota: --lettere: ogni colore vuole tre numeri"},
        {{"wif-nota", OrditoWif, "--lettere", "AB=1,2,3"},
         "",
         2,
         "teliera: wif-nota: --lettere: \"AB\" non e' una lettera"},
        {{"wif-nota", OrditoWif, "--lettere", "1=1,2,3"},
         "",
         2,
         "teliera: wif-nota: --lettere: \"1\" non e' una lettera"},
        {{"wif-nota", OrditoWif, "--lettere", "\x01=1,2,3"},
         "",
         2,
         "teliera: wif-nota: --lettere: \"\x01\" non e' una lettera"},
        {{"nota-wif", "-o", "x.wif", "--colori", "A=1,2,256"},
         nota,
         2,
         "teliera: nota-wif: --colori: \"256\" non e' un numero da 0 a 255"},
        {{"nota-wif", "-o", "x.wif", "--colori", "A=1,2,3,A=4,5,6"},
         nota,
         2,
         "teliera: nota-wif: --colori: \"A\" ripetuta"},
        {{"nota-wif", "-o", "x.wif", "--colori", "A1,2,3"},
         nota,
         2,
         "teliera: nota-wif: --colori: manca '='"},
        {{"nota-wif"}, nota, 2, "teliera: nota-wif: manca -o OUT.wif\n"},
        {{"nota-wif", "--lettere", "A=1,2,3", "-o", "x.wif"},
         nota,
         2,
         "teliera: nota-wif: opzione sconosciuta: --lettere\n"},
    };
    for (const auto& c : casi) {
        FallisceCosi(Esegui(c.argomenti, c.ingresso), c.stato, c.errore);
    }
    // A failed write keeps the file that was there and leaves nothing beside it.
    EXPECT_EQ(Leggi(vecchio), "vecchio");
    EXPECT_FALSE(fs::exists(vecchio.string() + ".parziale"));
    EXPECT_FALSE(fs::exists(cartella_ / "x.wif"));
}

// What is left in a folder: each name and its content (a link as "-> target").
std::string Contenuto(const fs::path& cartella) {
    std::vector<std::string> righe;
    for (const fs::directory_entry& e : fs::directory_iterator(cartella)) {
        const std::string nome = e.path().filename().string();
        if (e.is_symlink())
            righe.push_back(nome + " -> " + fs::read_symlink(e.path()).string());
        else if (e.is_regular_file())
            righe.push_back(nome + ": " + Leggi(e.path()));
        else
            righe.push_back(nome + " (" + (e.is_directory() ? "cartella" : "altro") + ")");
    }
    std::sort(righe.begin(), righe.end());
    std::string testo;
    for (const std::string& r : righe)
        testo += r + '\n';
    return testo;
}

// Every output of the tool under every way a write can fail or go somewhere unusual: a failure
// ends in one line and leaves the folder as it was, byte for byte; a link is written through,
// a FIFO and a device as streams, "-" on standard output.
TEST_F(Teliera, OutputsAreWholeOrNotAtAll) {
    // A few kilobytes in every form, so that a small size limit cuts each of them.
    std::string xml = "<Nota><Gruppo><Ripetizioni>300</Ripetizioni><Filo><CodiceFilato>A"
                      "</CodiceFilato></Filo><Filo><CodiceFilato>B</CodiceFilato></Filo>"
                      "</Gruppo></Nota>";
    const std::string nota = Scrivi("nota.xml", xml).string();
    const fs::path prove = cartella_ / "prove";
    const struct {
        const char* nome;
        std::vector<std::string> prima, dopo; // the arguments around the output path
        std::string firma;                    // how the written file begins
    } uscite[] = {
#ifdef TELIERA_QT
        {"stampa", {"stampa", nota, "-o"}, {}, "%PDF-"},
        {"anteprima", {"stampa", nota, "-o", "/dev/null", "--anteprima"}, {}, "\x89PNG"},
        {"disegna", {"disegna", nota, "-o"}, {}, "\x89PNG"},
        {"tessuto", {"tessuto", nota, "-o"}, {}, "\x89PNG"},
#endif
        {"nota-wif", {"nota-wif", nota, "-o"}, {}, "[WIF]"},
    };
    const auto argomenti = [](const auto& u, const std::string& percorso) {
        std::vector<std::string> a = u.prima;
        a.push_back(percorso);
        a.insert(a.end(), u.dopo.begin(), u.dopo.end());
        return a;
    };
    for (const auto& u : uscite) {
        SCOPED_TRACE(u.nome);
        const auto prepara = [&] {
            fs::remove_all(prove);
            fs::create_directories(prove);
            std::ofstream(prove / "vecchio", std::ios::binary) << "vecchio";
            // The name a temporary used to take: nobody else's file may be touched.
            std::ofstream(prove / "vecchio.parziale", std::ios::binary) << "di qualcun altro";
            return Contenuto(prove);
        };
        const fs::path vecchio = prove / "vecchio";

        // A disk that fills up after 1 KiB.
        std::string prima = prepara();
        Esito e = EseguiSuDiscoPieno(2, argomenti(u, vecchio.string()));
        FallisceCosi(e, 1, "teliera: " + vecchio.string() + ": File too large\n");
        EXPECT_EQ(Contenuto(prove), prima);

        // A folder as the target.
        prima = prepara();
        FallisceCosi(Esegui(argomenti(u, prove.string())), 1,
                     "teliera: " + prove.string() + ": Is a directory\n");
        EXPECT_EQ(Contenuto(prove), prima);

        // A folder that takes no new file. The superuser writes anyway: then the tool runs as
        // nobody, for whom the folder is read-only.
        prima = prepara();
        if (::geteuid() != 0) {
            fs::permissions(prove, fs::perms::owner_read | fs::perms::owner_exec);
            e = Esegui(argomenti(u, vecchio.string()));
            fs::permissions(prove, fs::perms::owner_all);
        } else {
            std::vector<std::string> a = argomenti(u, vecchio.string());
            a.insert(a.begin(), {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups",
                                 TELIERA_ESEGUIBILE});
            e = Lancia("/usr/bin/setpriv", a, "", "");
        }
        FallisceCosi(e, 1, "teliera: " + vecchio.string() + ": Permission denied\n");
        EXPECT_EQ(Contenuto(prove), prima);

        // A device: written to directly, never replaced.
        FallisceCosi(Esegui(argomenti(u, "/dev/full")), 1,
                     "teliera: /dev/full: No space left on device\n");
        EXPECT_TRUE(fs::is_character_file("/dev/full"));

        // A symbolic link: its target is replaced whole, the link and the rest stay.
        prepara();
        fs::create_symlink("vecchio", prove / "collegamento");
        e = Esegui(argomenti(u, (prove / "collegamento").string()));
        EXPECT_EQ(e.stato, 0) << e.errori;
        EXPECT_TRUE(fs::is_symlink(prove / "collegamento"));
        EXPECT_EQ(Leggi(vecchio).rfind(u.firma, 0), 0u);
        EXPECT_EQ(Leggi(prove / "vecchio.parziale"), "di qualcun altro");
        EXPECT_EQ(std::distance(fs::directory_iterator(prove), fs::directory_iterator()), 3);

        // A FIFO: the reader gets the whole file as a stream.
        prepara();
        const fs::path fifo = prove / "fifo";
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        std::string letto;
        std::thread lettore([&] { letto = Leggi(fifo); });
        e = Esegui(argomenti(u, fifo.string()));
        if (e.stato != 0) // the tool never opened it: let the reader go
            std::ofstream{fifo};
        lettore.join();
        EXPECT_EQ(e.stato, 0) << e.errori;
        EXPECT_EQ(letto.rfind(u.firma, 0), 0u);
        EXPECT_TRUE(fs::is_fifo(fifo));

        // "-": standard output.
        e = Esegui(argomenti(u, "-"));
        EXPECT_EQ(e.stato, 0) << e.errori;
        EXPECT_EQ(e.uscita.rfind(u.firma, 0), 0u);
    }
}

// The commands that draw run in a program installed with the tool, found from the tool's own
// file: through a link to the tool they still run, reading standard input and writing standard
// output; a copy of the tool that has none beside it says which program is missing.
TEST_F(Teliera, DrawingCommandsFindTheirProgramFromTheToolsOwnFile) {
#ifndef TELIERA_QT
    GTEST_SKIP() << "a build without Qt has no commands that draw";
#endif
    const fs::path altrove = cartella_ / "altrove" / "bin";
    fs::create_directories(altrove);
    fs::create_symlink(TELIERA_ESEGUIBILE, altrove / "collegamento");
    const std::string collegamento = (altrove / "collegamento").string();
    const Esito disegno =
        Lancia(collegamento, {collegamento, "disegna", "-o", "-"}, Leggi(Ordito), "");
    EXPECT_EQ(disegno.stato, 0) << disegno.errori;
    EXPECT_EQ(disegno.uscita.rfind("\x89PNG", 0), 0u);
    EXPECT_EQ(disegno.errori, "");

    const std::string copia = (altrove / "teliera").string();
    fs::copy_file(TELIERA_ESEGUIBILE, copia);
    for (const char* comando : {"stampa", "disegna", "tessuto"})
        FallisceCosi(
            Lancia(copia, {copia, comando, Ordito, "-o", (cartella_ / "x").string()}, "", ""), 1,
            std::string("teliera: ") + comando + ": manca " + (cartella_ / "altrove").string() +
                "/");
    EXPECT_FALSE(fs::exists(cartella_ / "x"));
}

// An input that never ends, or is larger than any note, is refused at once with its name,
// whichever command reads it.
TEST_F(Teliera, EndlessAndOversizedInputsAreRefused) {
    const fs::path grande = cartella_ / "grande.xml";
    std::ofstream{grande};
    // Past the largest expansion a note may have; sparse, so it takes no disk.
    fs::resize_file(grande, 256ull * 1024 * 1024 + 1);
    const std::string wif = OrditoWif;
    const std::vector<std::vector<std::string>> comandi = {
        {"nodux"},
        {"sviluppo"},
        {"xml"},
        {"totali"},
        {"leggi-nodux"},
        {"comprimi"},
        {"wif-nota"},
        {"nota-wif", "-o", "-"},
#ifdef TELIERA_QT
        {"stampa", "-o", (cartella_ / "x.pdf").string()},
        {"disegna", "-o", (cartella_ / "x.png").string()},
#endif
    };
    for (const std::string& ingresso : {std::string("/dev/zero"), grande.string()})
        for (std::vector<std::string> a : comandi) {
            a.insert(a.begin() + 1, ingresso);
            FallisceCosi(Esegui(a), 1, "teliera: " + ingresso + ": troppo grande per una nota");
        }
    // Standard input the same way.
    FallisceCosi(
        Lancia("/bin/sh", {"sh", "-c", "exec \"$0\" nodux </dev/zero", TELIERA_ESEGUIBILE}, "", ""),
        1, "teliera: stdin: troppo grande per una nota");
#ifdef TELIERA_QT
    // A logo read the same way.
    FallisceCosi(
        Esegui({"stampa", Ordito, "-o", (cartella_ / "x.pdf").string(), "--logo", "/dev/zero"}), 1,
        "teliera: /dev/zero: troppo grande per una nota");
    EXPECT_FALSE(fs::exists(cartella_ / "x.pdf"));
    EXPECT_FALSE(fs::exists(cartella_ / "x.png"));
#endif
}

// A command that runs out of memory still ends in one line, which names the input and the
// command.
TEST_F(Teliera, OutOfMemoryNamesInputAndCommand) {
    // 196 million threads: within the largest expansion, beyond 150 MB of address space.
    const std::string nota =
        Scrivi("grande.xml", "<Nota><Gruppo><Ripetizioni>14000</Ripetizioni><Gruppo><Ripetizioni>"
                             "14000</Ripetizioni><Filo><CodiceFilato>A</CodiceFilato></Filo>"
                             "</Gruppo></Gruppo></Nota>")
            .string();
    const auto conLimite = [&](const std::vector<std::string>& argomenti) {
        std::vector<std::string> a = {"sh", "-c", "ulimit -v 150000; exec \"$@\"", "sh",
                                      TELIERA_ESEGUIBILE};
        a.insert(a.end(), argomenti.begin(), argomenti.end());
        return Lancia("/bin/sh", a, "", "");
    };
    // A sanitizer build cannot even start in so little address space.
    if (conLimite({"--help"}).stato != 0)
        GTEST_SKIP() << "the tool does not start within 150 MB of address space";
    FallisceCosi(conLimite({"sviluppo", nota}), 1,
                 "teliera: " + nota + ": sviluppo: memoria esaurita\n");
}

// Characters that no XML file can hold are no colours, in NODUX nor in an expansion.
TEST_F(Teliera, ControlCharactersAreNoColours) {
    const CasoErrore casi[] = {
        {{"leggi-nodux"},
         std::string("2A 1\x01", 6),
         1,
         "teliera: stdin: NODUX non valido alla riga 1, colonna 5: si attende un colore\n"},
        {{"leggi-nodux"},
         std::string("2A\0", 3),
         1,
         "teliera: stdin: NODUX non valido alla riga 1, colonna 3: si attende"},
        {{"leggi-nodux"},
         "1A 2\xEF\xBF\xBE",
         1,
         "teliera: stdin: NODUX non valido alla riga 1, colonna 5: si attende un colore\n"},
        {{"comprimi"},
         "AB\x1B",
         1,
         "teliera: stdin: sviluppo non valido alla riga 1, colonna 3: si attende un colore\n"},
        // The XML refuses a control character raw as it refuses it by reference, in every
        // encoding.
        {{"nodux"},
         "<Nota><Filo><CodiceFilato>\x01</CodiceFilato></Filo></Nota>",
         1,
         "teliera: stdin: XML non valido alla riga 1, colonna 27: carattere di controllo "
         "\"U+0001\", che un file XML non puo' contenere\n"},
        {{"nodux"},
         "<Nota><Filo><CodiceFilato>&#1;</CodiceFilato></Filo></Nota>",
         1,
         "teliera: stdin: XML non valido alla riga 1, colonna 27: riferimento a un carattere"},
        {{"nodux"},
         "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<Nota><Filo><CodiceFilato>\x1F"
         "</CodiceFilato></Filo></Nota>",
         1,
         "teliera: stdin: XML non valido alla riga 2, colonna 27: carattere di controllo "
         "\"U+001F\""},
    };
    for (const auto& c : casi)
        FallisceCosi(Esegui(c.argomenti, c.ingresso), c.stato, c.errore);
}

// A threadcount given as text or as a file, read into a note and written back.
TEST_F(Teliera, TartanThreadcountsBothWays) {
    const std::string sett = Scrivi("sett.txt", "\xEF\xBB\xBF"
                                                "K/2 R24\nK24 Y/2 . LG8, DB8\n")
                                 .string();
    const struct {
        std::vector<std::string> argomenti;
        std::string sviluppo, lettere;
    } casi[] = {
        {{"tartan-nota", "B/24 W4 B24 R2 K24 G24 W/2"},
         std::string(24, 'B') + "WWWW" + std::string(24, 'B') + "RR" + std::string(24, 'K') +
             std::string(24, 'G') + "WW" + std::string(24, 'G') + std::string(24, 'K') + "RR" +
             std::string(24, 'B') + "WWWW\n",
         "# B=B\n# W=W\n# R=R\n# K=K\n# G=G\n"},
        {{"tartan-nota", sett},
         "KK" + std::string(24, 'R') + std::string(24, 'K') + "YY" + std::string(24, 'K') +
             std::string(24, 'R') + "\n",
         "# K=K\n# R=R\n# Y=Y\n# LG=A\n# DB=B\n"},
        {{"tartan-nota", sett, "--pivot", "mezzo", "--trama", "--lettere", "lg=H,DB=\xC3\xA8"},
         "HHHHHHHH\xC3\xA8\xC3\xA8\xC3\xA8\xC3\xA8\xC3\xA8\xC3\xA8\xC3\xA8\xC3\xA8\n",
         "# K=K\n# R=R\n# Y=Y\n# LG=H\n# DB=\xC3\xA8\n"},
        {{"tartan-nota", "-", "--pivot", "mezzo"}, "KKKKRRKKKKRR\n", "# K=K\n# R=R\n"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.argomenti[1]);
        const Esito e = Esegui(c.argomenti, "K/2 R2 K/2\n");
        ASSERT_EQ(e.stato, 0) << e.errori;
        EXPECT_EQ(e.errori, c.lettere);
        EXPECT_EQ(Esegui({"sviluppo"}, e.uscita).uscita, c.sviluppo);
    }

    // The two halves are groups of the note; the way back gives the threadcount again.
    const Esito nota = Esegui({"tartan-nota", "B/24 W4 B24 R2 K24 G24 W/2"});
    EXPECT_NE(nota.uscita.find("<Descrizione>andata</Descrizione>"), std::string::npos);
    EXPECT_NE(nota.uscita.find("<Descrizione>ritorno</Descrizione>"), std::string::npos);
    const Esito scritto = Esegui({"nota-tartan"}, nota.uscita);
    EXPECT_EQ(scritto.stato, 0) << scritto.errori;
    EXPECT_EQ(scritto.uscita, "B/24 W4 B24 R2 K24 G24 W/2\n");
    EXPECT_EQ(Esegui({"nota-tartan", Ordito}).uscita,
              "A4 B2 C2 B2 C2 B2 C2 D1 A2 E1 A2 E1 D1 A2 E1 A2 E1 A4\n");
}

TEST_F(Teliera, TartanErrorsNameLineAndColumn) {
    const std::string sett = Scrivi("sett.txt", "K/2 R24\nK24 Y/0\n").string();
    const CasoErrore casi[] = {
        {{"tartan-nota", "B24 W0"},
         "",
         1,
         "teliera: threadcount non valido alla riga 1, colonna 6: si attende un numero da 1 in "
         "su\n"},
        {{"tartan-nota", sett},
         "",
         1,
         "teliera: " + sett +
             ": threadcount non valido alla riga 2, colonna 7: si attende un "
             "numero da 1 in su\n"},
        {{"tartan-nota", "sett.text"},
         "",
         1,
         "teliera: threadcount non valido alla riga 1, colonna 4: si attende un numero: un codice "
         "ha al massimo tre lettere (e "
         "nessun file ha questo nome)\n"},
        {{"tartan-nota", "LG2 DG2", "--lettere", "LG=H,DG=H"},
         "",
         1,
         "teliera: tartan: la lettera H e' gia' del codice LG, non puo' andare a DG\n"},
        {{"tartan-nota"}, "", 2, "teliera: tartan-nota: manca il threadcount"},
        {{"tartan-nota", "K2", "--pivot", "terzo"}, "", 2, "teliera: tartan-nota: --pivot: "},
        {{"tartan-nota", "K2", "--lettere", "LG"}, "", 2, "teliera: tartan-nota: --lettere: "},
        {{"tartan-nota", "K2", "R2"}, "", 2, "teliera: tartan-nota: troppi argomenti"},
        {{"nota-tartan"}, "<Nota/>", 1, "teliera: stdin: tartan: la nota non ha fili\n"},
        {{"nota-tartan"},
         "<Nota><Filo><CodiceFilato>a</CodiceFilato><NumeroFili>2</NumeroFili></Filo></Nota>",
         1,
         "teliera: stdin: tartan: la lettera a non e' un codice"},
    };
    for (const auto& c : casi)
        FallisceCosi(Esegui(c.argomenti, c.ingresso), c.stato, c.errore);
}

// nota-wif keeps the note's groups for wif-nota, and says so; a file edited elsewhere is
// compressed again, and the message says why.
TEST_F(Teliera, WifKeepsTheNoteWhole) {
    const Esito wif = Esegui({"nota-wif", Ordito, "-o", "-"});
    ASSERT_EQ(wif.stato, 0) << wif.errori;
    EXPECT_NE(wif.uscita.find("\r\nTELIERA=true\r\n"), std::string::npos);
    EXPECT_NE(
        wif.uscita.find("\r\n[TELIERA]\r\nVersione=1\r\nOrdito=4A(2B2C)*3 (1D(2A1E)*2 )*2 4A\r\n"),
        std::string::npos);
    const std::string file = Scrivi("nota.wif", wif.uscita).string();
    const Esito letta = Esegui({"wif-nota", file});
    ASSERT_EQ(letta.stato, 0) << letta.errori;
    EXPECT_EQ(Esegui({"nodux"}, letta.uscita).uscita, "4A(2B2C)*3 (1D(2A1E)*2 )*2 4A\n");
    EXPECT_NE(letta.errori.find("# nota con i gruppi dalla sezione [TELIERA]\n"), std::string::npos)
        << letta.errori;

    // Thread 1 recoloured by another program: the section no longer fits from thread 2 on.
    std::string modificato = wif.uscita;
    modificato.replace(modificato.find("[WARP COLORS]\r\n"), 15, "[WARP COLORS]\r\n1=2\r\n");
    const Esito altra = Esegui({"wif-nota", Scrivi("altro.wif", modificato).string()});
    ASSERT_EQ(altra.stato, 0) << altra.errori;
    EXPECT_NE(altra.errori.find("# sezione [TELIERA] non usata (la nota della sezione non segue "
                                "l'ordine dei colori al filo 2): ordine dei colori compresso "
                                "con Comprimi\n"),
              std::string::npos)
        << altra.errori;

    // A ';' colour cannot go into the section: the file is written without it, and says so.
    const std::string puntoVirgola = "<Nota><Filo><CodiceFilato>;</CodiceFilato><NumeroFili>2"
                                     "</NumeroFili></Filo><Filo><CodiceFilato>A</CodiceFilato>"
                                     "</Filo></Nota>";
    const fs::path senza = cartella_ / "senza.wif";
    const Esito scritto = Esegui({"nota-wif", "-o", senza.string()}, puntoVirgola);
    ASSERT_EQ(scritto.stato, 0) << scritto.errori;
    EXPECT_EQ(scritto.errori, "# sezione [TELIERA] non scritta (la NODUX della nota contiene ';', "
                              "che un file WIF legge come inizio di un commento): il file tiene "
                              "solo l'ordine dei colori\n");
    EXPECT_EQ(Leggi(senza).find("TELIERA"), std::string::npos);
    EXPECT_EQ(Esegui({"nota-wif", "-o", "-"}, puntoVirgola).errori, scritto.errori);
}

// valida lists what the reading passes over, as FILE:LINE:COLUMN, and says so by its status; a
// document that does not read fails as for every command.
TEST_F(Teliera, ValidaNamesWhatTheReadingSkips) {
    const fs::path errata =
        Scrivi("errata.xml", "<Nota>\n <Filo><Colore>A</Colore></Filo>\n"
                             " <Filo n=\"2\"><CodiceFilato>B</CodiceFilato></Filo>\n</Nota>\n");
    const Esito e = Esegui({"valida", errata.string()});
    EXPECT_EQ(e.stato, 1) << e.errori;
    EXPECT_EQ(e.uscita, errata.string() + ":2:8: <Colore> saltato\n" + errata.string() +
                            ":3:8: l'attributo n di <Filo> saltato\n");
    EXPECT_EQ(e.errori, "");
    const Esito daIngresso = Esegui({"valida"}, "<Nota><Colore/></Nota>");
    EXPECT_EQ(daIngresso.stato, 1);
    EXPECT_EQ(daIngresso.uscita, "stdin:1:7: <Colore> saltato\n");

    const Esito pulita = Esegui({"valida", Ordito});
    EXPECT_EQ(pulita.stato, 0) << pulita.errori;
    EXPECT_EQ(pulita.uscita, "");
    FallisceCosi(Esegui({"valida"}, "<Nota><Filo>"), 1, "teliera: stdin: XML non valido alla riga");
    FallisceCosi(Esegui({"valida", Ordito, Ordito}), 2, "teliera: valida: troppi argomenti");
}

} // namespace

namespace {

// A note of one entry of `numero` threads of `colore`, in XML.
std::string UnaVoce(const std::string& colore, const std::string& numero) {
    return "<Nota><Filo><CodiceFilato>" + colore + "</CodiceFilato><NumeroFili>" + numero +
           "</NumeroFili></Filo></Nota>";
}

} // namespace

// A form written reads back to the same note, or the command refuses it naming the entry.
TEST_F(Teliera, FormsThatWouldReadBackAsAnotherNoteAreRefused) {
    const std::string gruppoZero =
        "<Nota><Gruppo><Ripetizioni>1</Ripetizioni><Filo><CodiceFilato>A</CodiceFilato></Filo>"
        "</Gruppo><Gruppo><Ripetizioni>0</Ripetizioni><Filo><CodiceFilato>B</CodiceFilato>"
        "<NumeroFili>2</NumeroFili></Filo></Gruppo></Nota>";
    const CasoErrore casi[] = {
        {{"xml"}, UnaVoce("A", "0"), 1, "teliera: stdin: la voce 1 (0 di \"A\"): l'XML non"},
        {{"xml"}, UnaVoce("B", "-32768"), 1, "teliera: stdin: la voce 1 (-32768 di \"B\")"},
        {{"leggi-nodux"},
         "2C -5A 0B",
         1,
         "teliera: stdin: NODUX non valido alla riga 1, colonna 4: si attende un numero di fili "
         "da 1 in su"},
        {{"nodux"},
         gruppoZero,
         1,
         "teliera: stdin: il gruppo che comincia alla voce 2 e' ripetuto 0 volte"},
        {{"nodux"},
         UnaVoce("AB", "3"),
         1,
         "teliera: stdin: la voce 1 (3 di \"AB\"): il colore ha piu' di un carattere"},
        {{"nodux", "a.xml", "--colori"}, "", 2, "teliera: nodux: opzione sconosciuta: --colori\n"},
        {{"sviluppo", "-x"}, "", 2, "teliera: sviluppo: opzione sconosciuta: -x\n"},
    };
    for (const auto& c : casi)
        FallisceCosi(Esegui(c.argomenti, c.ingresso), c.stato, c.errore);

    // What the forms can hold goes through: repeats below 1 in the XML, counts below 1 in NODUX.
    Esito e = Esegui({"sviluppo"}, gruppoZero);
    EXPECT_EQ(e.uscita, "A\n");
    e = Esegui({"xml"}, gruppoZero);
    EXPECT_EQ(e.stato, 0) << e.errori;
    EXPECT_EQ(Esegui({"sviluppo"}, e.uscita).uscita, "A\n");
    e = Esegui({"nodux"}, UnaVoce("A", "0"));
    EXPECT_EQ(e.uscita, "0A\n");

    // A note of a comment alone keeps it.
    e = Esegui({"xml"}, "<Nota><Commento>solo un commento</Commento></Nota>");
    EXPECT_EQ(e.stato, 0) << e.errori;
    EXPECT_EQ(e.uscita,
              "<?xml version=\"1.0\"?><Nota><Commento>solo un commento</Commento></Nota>\n");
}

TEST_F(Teliera, ACommandsHelpIsItsUsage) {
    for (const char* comando : {"nodux", "comprimi", "filati"}) {
        SCOPED_TRACE(comando);
        const Esito e = Esegui({comando, "--help"});
        EXPECT_EQ(e.stato, 0) << e.errori;
        EXPECT_EQ(e.uscita.rfind("Uso: teliera " + std::string(comando) + " ", 0), 0u) << e.uscita;
        EXPECT_EQ(e.errori, "");
    }
}

// The file-size limit is a failed write like a full disk, and what a writer killed on the way
// left beside the target goes with the next write, unless a living writer still holds it.
TEST_F(Teliera, SizeLimitAndKilledWritersLeaveNoTemporaries) {
    std::string xml = "<Nota><Gruppo><Ripetizioni>300</Ripetizioni><Filo><CodiceFilato>A"
                      "</CodiceFilato></Filo><Filo><CodiceFilato>B</CodiceFilato></Filo>"
                      "</Gruppo></Nota>";
    const std::string nota = Scrivi("nota.xml", xml).string();
    const fs::path prove = cartella_ / "prove", vecchio = prove / "vecchio.wif";
    fs::create_directories(prove);
    std::ofstream(vecchio, std::ios::binary) << "vecchio";

    // No trap for the signal this time: the tool itself must take it as an error.
    const Esito limite = Lancia("/bin/sh",
                                {"/bin/sh", "-c", "ulimit -f 2; exec \"$@\"", "sh",
                                 TELIERA_ESEGUIBILE, "nota-wif", nota, "-o", vecchio.string()},
                                "", "");
    FallisceCosi(limite, 1, "teliera: " + vecchio.string() + ": File too large\n");
    EXPECT_EQ(Leggi(vecchio), "vecchio");
    EXPECT_EQ(std::distance(fs::directory_iterator(prove), fs::directory_iterator()), 1);

    // Left by killed writers, held by a living one, and names the writer never makes.
    for (const char* nome : {".vecchio.wif.AbC123", ".vecchio.wif.zz9999", ".vecchio.wif.tenuto",
                             ".vecchio.wif.parziale", ".vecchio.wif.ab-123", "vecchio.wif.AbC123"})
        std::ofstream(prove / nome, std::ios::binary) << "resto";
    const int tenuto = ::open((prove / ".vecchio.wif.tenuto").c_str(), O_RDONLY);
    ASSERT_GE(tenuto, 0);
    ASSERT_EQ(::flock(tenuto, LOCK_EX), 0);
    const Esito e = Esegui({"nota-wif", nota, "-o", vecchio.string()});
    ::close(tenuto);
    EXPECT_EQ(e.stato, 0) << e.errori;
    EXPECT_EQ(Leggi(vecchio).rfind("[WIF]", 0), 0u);
    std::vector<std::string> restano;
    for (const fs::directory_entry& f : fs::directory_iterator(prove))
        restano.push_back(f.path().filename().string());
    std::sort(restano.begin(), restano.end());
    EXPECT_EQ(restano, (std::vector<std::string>{".vecchio.wif.ab-123", ".vecchio.wif.parziale",
                                                 ".vecchio.wif.tenuto", "vecchio.wif",
                                                 "vecchio.wif.AbC123"}));
}

#ifdef TELIERA_QT
namespace {

// A note of `righe` entries of one thread, A and B in turn.
std::string NotaDiRighe(int righe) {
    std::string xml = "<Nota>";
    for (int i = 0; i < righe; ++i)
        xml += i % 2 ? "<Filo><CodiceFilato>B</CodiceFilato></Filo>"
                     : "<Filo><CodiceFilato>A</CodiceFilato></Filo>";
    return xml + "</Nota>";
}

} // namespace

// A printout whose preview is out of size replaces neither file, and says the size as a whole
// number of pixels.
TEST_F(Teliera, PrintoutAndPreviewLandTogether) {
    const std::string nota = Scrivi("lunga.xml", NotaDiRighe(14000)).string();
    const fs::path pdf = Scrivi("vecchio.pdf", "vecchio"), png = Scrivi("vecchio.png", "vecchio");
    const Esito e = Esegui({"stampa", nota, "-o", pdf.string(), "--anteprima", png.string()});
    FallisceCosi(e, 1,
                 "teliera: Anteprima fuori misura: altezza di 211816 pixel (al massimo "
                 "200000)\n");
    EXPECT_EQ(Leggi(pdf), "vecchio");
    EXPECT_EQ(Leggi(png), "vecchio");
    EXPECT_EQ(std::distance(fs::directory_iterator(cartella_), fs::directory_iterator()), 6)
        << "no temporary left: the note, the two files, in, out, err";
}

// A diagram taller than a PNG may be is refused before it is drawn, saying the limit.
TEST_F(Teliera, ADiagramTooTallIsRefusedFirst) {
    const std::string nota = Scrivi("alta.xml", NotaDiRighe(80000)).string();
    const fs::path png = cartella_ / "alta.png";
    FallisceCosi(Esegui({"disegna", nota, "-o", png.string()}), 1,
                 "teliera: il disegno di 80000 righe, alto 1120000 pixel, e' troppo grande (al "
                 "massimo 1000000 pixel di altezza");
    EXPECT_FALSE(fs::exists(png));
}
#endif

// A value refused says what is wrong with it, quoted short.
TEST_F(Teliera, OptionValuesSayWhatIsWrong) {
    const std::string lunghissimo(400, '9');
    const struct {
        std::vector<std::string> opzioni;
        std::string errore;
    } casi[] = {
        {{"--lunghezza", "1e308"},
         "teliera: filati: --lunghezza: \"1e308\" non si legge: si scrive con le cifre, senza "
         "esponente"},
        {{"--lunghezza", lunghissimo},
         "teliera: filati: --lunghezza: \"" + std::string(40, '9') +
             "...\" e' troppo grande: al massimo 1000000000000000\n"},
        {{"--lunghezza", "1", "--fili", lunghissimo},
         "teliera: filati: --fili: \"" + std::string(40, '9') + "...\" non e' un numero intero"},
        {{"--lunghezza", "1", "--sfrido", "cinque"},
         "teliera: filati: --sfrido: \"cinque\" non e' un numero (0 o piu'"},
    };
    for (const auto& c : casi) {
        std::vector<std::string> argomenti{"filati", Ordito};
        argomenti.insert(argomenti.end(), c.opzioni.begin(), c.opzioni.end());
        FallisceCosi(Esegui(argomenti), 2, c.errore);
    }
    const Esito e = Esegui({"filati", Ordito, "--lunghezza", "1000000000000000"});
    EXPECT_EQ(e.stato, 0) << e.errori;
}

// What follows an option that takes a value is that value, even "-h" or nothing at all; -h and
// --help ask for the usage only where an option stands.
TEST_F(Teliera, AValueSlotTakesWhatFollowsIt) {
    const std::string wif = std::string(TELIERA_ESEMPI) + "/ordito.wif";
    const struct {
        std::vector<std::string> argomenti;
        std::string errore;
    } rifiutati[] = {
        {{"filati", Ordito, "--lunghezza", "10", "--prezzo", ""},
         "teliera: filati: --prezzo: \"\" e' vuoto: l'opzione vuole un valore\n"},
        {{"filati", Ordito, "--lunghezza", "10", "--titolo", "  "},
         "teliera: filati: --titolo: \"  \" e' vuoto"},
        {{"filati", Ordito, "--lunghezza", " "}, "teliera: filati: --lunghezza: \" \" e' vuoto"},
        {{"orditura", Ordito, "--cantra", "4", "--articolo", ""},
         "teliera: orditura: --articolo: \"\" e' vuoto"},
        {{"nota-wif", Ordito, "-o", ""}, "teliera: nota-wif: -o: \"\" e' vuoto"},
        {{"wif-nota", wif, "--lettere", ""}, "teliera: wif-nota: --lettere: \"\" e' vuoto"},
        {{"tartan-nota", "B24 W4", "--pivot", ""}, "teliera: tartan-nota: --pivot: \"\" e' vuoto"},
        {{"orditura", Ordito, "--lunghezza", "-h"},
         "teliera: orditura: --lunghezza: \"-h\" non e' un numero"},
        {{"orditura", Ordito, "--cantra", "--help"},
         "teliera: orditura: --cantra: \"--help\" non e' un numero intero"},
        {{"tartan-nota", "B24 W4", "--pivot", "-h"},
         "teliera: tartan-nota: --pivot: \"-h\" non e' intero o mezzo"},
#ifdef TELIERA_QT
        {{"tessuto", Ordito, "--trama", "-h", "-o", (cartella_ / "t.png").string()},
         "teliera: -h: No such file or directory\n"},
#endif
    };
    for (const auto& c : rifiutati) {
        SCOPED_TRACE(c.argomenti[0]);
        FallisceCosi(Esegui(c.argomenti), c.argomenti[0] == "tessuto" ? 1 : 2, c.errore);
    }

    const std::vector<std::string> aiuti[] = {
        {"orditura", Ordito, "--cantra", "4", "-h"},
        {"filati", "--help", "--lunghezza", "-h"},
        {"comprimi", "--xml", "-h"},
        {"valida", Ordito, "--help"},
        {"nota-tartan", "-h"},
    };
    for (const auto& argomenti : aiuti) {
        SCOPED_TRACE(argomenti[0]);
        const Esito e = Esegui(argomenti);
        EXPECT_EQ(e.stato, 0) << e.errori;
        EXPECT_EQ(e.uscita.rfind("Uso: teliera " + argomenti[0] + " ", 0), 0u) << e.uscita;
        EXPECT_EQ(e.errori, "");
    }
}

namespace {

// Ten threads of A and five of B, the yarns in the note: A 2/48Nm at 12 a kilogram, B 50tex
// with no price.
const std::string NotaConFilati =
    "<Nota><Filo><CodiceFilato>A</CodiceFilato><NumeroFili>10</NumeroFili></Filo><Filo>"
    "<CodiceFilato>B</CodiceFilato><NumeroFili>5</NumeroFili></Filo><Filati><Filato "
    "Lettera=\"A\" Nome=\"Cotone blu\" Colore=\"#1F2A5C\" Titolo=\"2/48Nm\" Prezzo=\"12\"/>"
    "<Filato Lettera=\"B\" Titolo=\"50tex\"/></Filati><Articolo Codice=\"ART-7\"/></Nota>";

} // namespace

TEST_F(Teliera, YarnFiguresTakeTheNotesCountsUnlessTheOptionsGiveThem) {
    // By hand, 100 m a thread: A 1000 m x 2 x 1000/48 tex = 41.7 g, cost 41.67/1000 x 12 = 0.50;
    // B 500 m x 50 tex = 25.0 g, with --titolo B=25tex 12.5 g; --prezzo A=10 costs 0.42.
    struct Caso {
        std::vector<std::string> opzioni;
        std::string uscita;
    };
    const std::string Conversione =
        "Grammi = metri x tex / 1000; tex = 1000/Nm = 590.5/Ne = dtex/10 = den/9, per i capi "
        "(2/48Nm: 2 x 1000/48)\nCosto = grammi / 1000 x prezzo al kg\n";
    const Caso casi[] = {
        {{},
         "Titoli dalla nota: A=2/48Nm, B=50tex\nPrezzi al kg dalla nota: A=12.00\n" + Conversione +
             "Colore  Fili   Metri  Grammi  Costo\n"
             "A         10  1000.0    41.7   0.50\n"
             "B          5   500.0    25.0      -\n"
             "Totale    15  1500.0    66.7      -\n"},
        {{"--titolo", "B=25tex", "--prezzo", "A=10"},
         "Titoli dalla nota: A=2/48Nm\n" + Conversione +
             "Colore  Fili   Metri  Grammi  Costo\n"
             "A         10  1000.0    41.7   0.42\n"
             "B          5   500.0    12.5      -\n"
             "Totale    15  1500.0    54.2      -\n"},
        {{"--csv"},
         "colore,fili,metri,grammi,costo\nA,10,1000.0,41.7,0.50\nB,5,500.0,25.0,\n"
         "Totale,15,1500.0,66.7,\n"},
    };
    for (const Caso& c : casi) {
        std::vector<std::string> argomenti{"filati", "--lunghezza", "100"};
        argomenti.insert(argomenti.end(), c.opzioni.begin(), c.opzioni.end());
        const Esito e = Esegui(argomenti, NotaConFilati);
        EXPECT_EQ(e.stato, 0) << e.errori;
        EXPECT_EQ(e.uscita, c.uscita);
        EXPECT_EQ(e.errori, "");
    }
    // teliera xml keeps the table as it reads it.
    const Esito xml = Esegui({"xml"}, NotaConFilati);
    EXPECT_EQ(xml.uscita, "<?xml version=\"1.0\"?>" + NotaConFilati + "\n");
}

TEST_F(Teliera, ABadYarnTableIsRefusedWithItsPlace) {
    const Esito e =
        Esegui({"filati", "--lunghezza", "100"},
               "<Nota><Filo><CodiceFilato>A</CodiceFilato></Filo>\n<Filati><Filato Lettera=\"A\" "
               "Titolo=\"48 metri\"/></Filati></Nota>");
    FallisceCosi(e, 1, "teliera: stdin: ");
    EXPECT_NE(e.errori.find("in Titolo di <Filato> alla riga 2, colonna 29"), std::string::npos)
        << e.errori;
}

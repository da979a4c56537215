// Runs the built teliera tool as a user would: arguments, standard input, output files.

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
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

    // Runs teliera with `argomenti`, `ingresso` on standard input, standard output into a file
    // (or into `uscita` when given, such as /dev/full).
    Esito Esegui(std::vector<std::string> argomenti, const std::string& ingresso = "",
                 const std::string& uscita = "") {
        const fs::path in = Scrivi("in", ingresso), out = cartella_ / "out",
                       err = cartella_ / "err";
        posix_spawn_file_actions_t azioni;
        posix_spawn_file_actions_init(&azioni);
        posix_spawn_file_actions_addopen(&azioni, 0, in.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&azioni, 1, uscita.empty() ? out.c_str() : uscita.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&azioni, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        argomenti.insert(argomenti.begin(), TELIERA_ESEGUIBILE);
        std::vector<char*> argv;
        for (std::string& a : argomenti)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        Esito esito;
        if (posix_spawn(&pid, TELIERA_ESEGUIBILE, &azioni, nullptr, argv.data(), environ) != 0) {
            ADD_FAILURE() << "cannot start " << TELIERA_ESEGUIBILE;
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
        const Esito e = Esegui(c.argomenti, c.ingresso);
        EXPECT_EQ(e.stato, c.stato) << e.errori;
        EXPECT_EQ(e.uscita, "") << e.errori;
        EXPECT_EQ(e.errori.rfind(c.errore, 0), 0u) << e.errori << "wanted: " << c.errore;
        EXPECT_EQ(std::count(e.errori.begin(), e.errori.end(), '\n'), 1) << e.errori;
        EXPECT_EQ(e.errori.back(), '\n');
    }
}

TEST_F(Teliera, HelpAndWriteFailure) {
    const Esito aiuto = Esegui({"--help"});
    EXPECT_EQ(aiuto.stato, 0);
    EXPECT_EQ(aiuto.uscita.rfind("Uso: teliera COMANDO [FILE]\n", 0), 0u);
    for (const char* comando : {"nodux [FILE]", "sviluppo [FILE]", "xml [FILE]", "--help"})
        EXPECT_NE(aiuto.uscita.find(std::string("\n  ") + comando), std::string::npos) << comando;
    EXPECT_EQ(aiuto.errori, "");

    // A full disk must not pass for success.
    const Esito pieno = Esegui({"nodux", Ordito}, "", "/dev/full");
    EXPECT_EQ(pieno.stato, 1);
    EXPECT_EQ(pieno.errori, "teliera: scrittura sullo standard output: No space left on device\n");
}

} // namespace

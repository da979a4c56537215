// teliera: reads a note and prints its text forms. The subcommands live in the table of
// comandi.cpp; this file only dispatches and turns failures into messages and exit statuses.

#include "comando.h"
#include "ingresso.h"

#include <teliera/errore.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
#include <string>
#include <vector>

using namespace teliera;
using namespace teliera::app;

namespace {

void StampaUso(std::FILE* dove) {
    std::string uso =
        "Uso: teliera COMANDO [FILE]\n\n"
        "Legge una nota da FILE, o dallo standard input se FILE manca o e' \"-\",\n"
        "e ne scrive una forma sullo standard output. FILE e' una nota XML, salvo dove\n"
        "il comando dice altro.\n\nComandi:\n";
    for (const Comando& c : Comandi()) {
        std::string voce = "  " + std::string(c.nome) + " " + std::string(c.argomenti);
        // A long usage takes its own line, the help below it in the column of the others.
        voce += voce.size() < 20 ? std::string(20 - voce.size(), ' ') : "\n" + std::string(20, ' ');
        uso += voce + std::string(c.aiuto) + "\n";
    }
    uso += "  --help            questo aiuto\n";
    std::fputs(uso.c_str(), dove);
}

// One line on standard error; a line break inside the message (a file name may hold one)
// would make two.
int Fallisci(const std::string& messaggio, int stato) {
    std::string riga = "teliera: " + messaggio;
    for (char& c : riga)
        if (c == '\n' || c == '\r')
            c = ' ';
    riga += '\n';
    std::fputs(riga.c_str(), stderr);
    return stato;
}

// The usage of one command, for its --help.
void StampaUsoComando(const Comando& c) {
    const std::string uso = "Uso: teliera " + std::string(c.nome) + " " + std::string(c.argomenti) +
                            "\n  " + std::string(c.aiuto) + "\n";
    std::fputs(uso.c_str(), stdout);
}

const Comando* Trova(std::string_view nome) {
    for (const Comando& c : Comandi())
        if (c.nome == nome)
            return &c;
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    // Past the file-size limit a write then fails with EFBIG, reported as any failed write,
    // instead of the signal ending the tool with no word and a temporary left behind.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string_view> argomenti(argv + 1, argv + argc);
    if (argomenti.empty())
        return Fallisci("manca il comando (teliera --help per l'uso)", 2);
    if (argomenti[0] == "--help" || argomenti[0] == "-h") {
        StampaUso(stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    const Comando* comando = Trova(argomenti[0]);
    if (!comando)
        return Fallisci(
            "comando sconosciuto: " + std::string(argomenti[0]) + " (teliera --help per l'uso)", 2);

    std::string uscita;
    try {
        comando->esegui(Argomenti(argomenti).subspan(1), uscita);
    } catch (const AiutoChiesto&) {
        // Asked where an option stands, read in order as the command reads its options.
        StampaUsoComando(*comando);
        return std::fflush(stdout) == 0 ? 0 : 1;
    } catch (const ErroreUso& e) {
        return Fallisci(std::string(comando->nome) + ": " + e.what(), 2);
    } catch (const Errore& e) {
        // Its text names the file already.
        return Fallisci(e.what(), 1);
    } catch (const std::exception& e) {
        // The one place where any other failure of a command stops, running out of memory
        // included: it names the input read last and the command.
        const std::string motivo =
            dynamic_cast<const std::bad_alloc*>(&e) ? "memoria esaurita" : e.what();
        const std::string& ingresso = IngressoLetto();
        return Fallisci((ingresso.empty() ? "" : ingresso + ": ") + std::string(comando->nome) +
                            ": " + motivo,
                        1);
    }
    // A full disk or a closed pipe must not pass for success.
    if (std::fwrite(uscita.data(), 1, uscita.size(), stdout) != uscita.size() ||
        std::fflush(stdout) != 0)
        return Fallisci(std::string("scrittura sullo standard output: ") + std::strerror(errno), 1);
    std::fputs(Avvisi().c_str(), stderr);
    return Esito();
}

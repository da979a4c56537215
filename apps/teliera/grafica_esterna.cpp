// The commands that draw or print, as teliera runs them without linking Qt: it becomes the
// drawing program installed with it, teliera-grafica, which is the same tool with Qt and runs
// the command as teliera would. The text commands so never load Qt nor pay for starting it.

#include "comandi_disegno.h"
#include "comandi_orditura.h"
#include "comandi_stampa.h"
#include "comandi_tessuto.h"

#include <teliera/errore.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace teliera::app {

namespace {

// The tool's own file, symbolic links resolved, so that a link to it in another folder still
// finds the program installed with the real one.
std::filesystem::path Eseguibile() {
    std::error_code errore;
    std::filesystem::path percorso = std::filesystem::read_symlink("/proc/self/exe", errore);
    if (errore)
        throw Errore("impossibile trovare il programma in esecuzione (/proc/self/exe): " +
                     errore.message());
    return percorso;
}

// The drawing program: at the path the install layout gives it from the tool's own folder (the
// build tree lays it out the same), never one looked up in PATH or in the environment, so that
// nobody but the installer chooses what runs.
std::string Programma() {
    return (Eseguibile().parent_path() / TELIERA_GRAFICA_RELATIVO).lexically_normal().string();
}

// Replaces this process with the drawing program running `comando` with `argomenti`: it
// inherits standard input, output and error untouched, nothing having been read or written
// yet, and ends with its own status and messages. Returns only by raising Errore, naming the
// program, when it cannot be started.
[[noreturn]] void AvviaGrafica(std::string_view comando, Argomenti argomenti) {
    const std::string programma = Programma();
    std::vector<std::string> parole{programma, std::string(comando)};
    parole.insert(parole.end(), argomenti.begin(), argomenti.end());
    std::vector<char*> argv;
    for (std::string& p : parole)
        argv.push_back(p.data());
    argv.push_back(nullptr);
    ::execv(programma.c_str(), argv.data());
    const int motivo = errno;
    if (motivo == ENOENT)
        throw Errore(std::string(comando) + ": manca " + programma +
                     ", il programma che disegna e stampa");
    throw Errore(std::string(comando) + ": impossibile avviare " + programma + ": " +
                 std::strerror(motivo));
}

} // namespace

void EseguiStampa(Argomenti argomenti, std::string&) {
    AvviaGrafica("stampa", argomenti);
}

void EseguiDisegna(Argomenti argomenti, std::string&) {
    AvviaGrafica("disegna", argomenti);
}

void EseguiTessuto(Argomenti argomenti, std::string&) {
    AvviaGrafica("tessuto", argomenti);
}

} // namespace teliera::app

namespace teliera::app {

void StampaOrdituraPdf(Argomenti argomenti, const OpzioniOrditura&, std::string&) {
    AvviaGrafica("orditura", argomenti);
}

} // namespace teliera::app

// Peak memory of `teliera sviluppo` on a note whose expansion is 196 million threads, against
// the size of what it prints (the expansion and its newline). Prints the median of 3 runs.

#include <teliera/model.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

using namespace teliera;

namespace {

// Peak resident memory of one run, in bytes; -1 when the run failed.
long long PiccoMemoria(const std::string& nota) {
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_addopen(&azioni, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::string programma = TELIERA_EXE, comando = "sviluppo";
    std::string file = nota;
    char* argv[] = {programma.data(), comando.data(), file.data(), nullptr};
    pid_t pid = 0;
    const int errore = posix_spawn(&pid, programma.c_str(), &azioni, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&azioni);
    if (errore != 0)
        return -1;
    int stato = 0;
    rusage uso{};
    if (wait4(pid, &stato, 0, &uso) != pid || !WIFEXITED(stato) || WEXITSTATUS(stato) != 0)
        return -1;
    return static_cast<long long>(uso.ru_maxrss) * 1024;
}

} // namespace

int main() {
    // (1A 1B 1C 1D) repeated 7,000 times, itself repeated 7,000 times: 196,000,000 threads.
    auto interno = Gruppo::Nuovo();
    for (const char* c : {"A", "B", "C", "D"}) {
        auto f = Filo::Nuovo();
        f->SetColore(c);
        interno->AggiungiFilo(f);
    }
    interno->SetRipetizione(7000);
    auto medio = Gruppo::Nuovo();
    medio->SetRipetizione(7000);
    medio->AggiungiGruppo(interno);
    auto nota = Gruppo::Nuovo();
    nota->AggiungiGruppo(medio);
    const double uscita = static_cast<double>(nota->LunghezzaSviluppo() + 1);

    char percorso[] = "/tmp/bench_sviluppo_XXXXXX";
    const int fd = mkstemp(percorso);
    if (fd < 0)
        return 1;
    close(fd);
    std::ofstream(percorso) << nota->ToXML();
    std::vector<double> rapporti;
    for (int i = 0; i < 3; ++i) {
        const long long picco = PiccoMemoria(percorso);
        if (picco < 0) {
            std::fprintf(stderr, "teliera sviluppo failed\n");
            std::remove(percorso);
            return 1;
        }
        rapporti.push_back(static_cast<double>(picco) / uscita);
    }
    std::remove(percorso);
    std::sort(rapporti.begin(), rapporti.end());
    std::printf("teliera sviluppo of %.0f threads: peak memory vs output, median of 3: %.3f "
                "(goal <= 1.1)\n",
                uscita - 1, rapporti[1]);
}

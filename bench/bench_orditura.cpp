// The warping plan at scale, through the teliera command: `orditura` of 10^6 ends of a
// 2,400-thread repeat on a creel of 1,000 (1,000 sections) against `filati` of the same note and
// ends, 10^7 ends against 10^6, and the peak memory of the larger plan; then the same with a
// repeat of 2,401 threads, where no two of the first 2,401 sections start at the same place of
// the repeat, so that every one of them is built and compressed. Each figure is the median
// of several runs of a child process, taken in turn; its peak the resident set that the system
// reports for it.
//
//   bench_orditura [TELIERA] [RUNS]
//
// TELIERA defaults to the command built beside this program, RUNS to 7.

#include "processo_misurato.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <string>
#include <vector>

namespace {

using teliera::bench::Esegui;
using teliera::bench::Esito;
using teliera::bench::Mediana;

// A note of random runs of six colours, 1 to 8 threads each, `ripetizione` threads in all.
std::string Nota(int ripetizione) {
    std::mt19937 rng(2400);
    std::string xml = "<Nota>";
    for (int fili = 0; fili < ripetizione;) {
        const int n = std::min(std::uniform_int_distribution<int>(1, 8)(rng), ripetizione - fili);
        const char colore = static_cast<char>('A' + std::uniform_int_distribution<int>(0, 5)(rng));
        xml += "<Filo><CodiceFilato>" + std::string(1, colore) + "</CodiceFilato><NumeroFili>" +
               std::to_string(n) + "</NumeroFili></Filo>";
        fili += n;
    }
    return xml + "</Nota>\n";
}

} // namespace

int main(int argc, char** argv) {
    std::string teliera = std::string(argv[0]);
    teliera = teliera.substr(0, teliera.rfind('/') + 1) + "../apps/teliera/teliera";
    if (argc > 1)
        teliera = argv[1];
    const int giri = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;

    char cartella[] = "/tmp/bench_orditura_XXXXXX";
    if (!mkdtemp(cartella))
        return 1;
    for (const int ripetizione : {2400, 2401}) {
        const std::string file = std::string(cartella) + "/nota.xml";
        if (FILE* f = std::fopen(file.c_str(), "w")) {
            std::fputs(Nota(ripetizione).c_str(), f);
            std::fclose(f);
        }
        const auto orditura = [&](const char* fili) {
            return Esegui(teliera, {"orditura", file, "--fili", fili, "--cantra", "1000"});
        };
        std::vector<double> controFilati, controFilatiCpu, scala, scalaCpu, picchi;
        for (int g = 0; g < giri; ++g) {
            const Esito filati =
                Esegui(teliera, {"filati", file, "--lunghezza", "1000", "--fili", "1000000"});
            const Esito milione = orditura("1000000");
            const Esito dieci = orditura("10000000");
            controFilati.push_back(milione.secondi / filati.secondi);
            controFilatiCpu.push_back(milione.cpu / std::max(filati.cpu, 1e-3));
            scala.push_back(dieci.secondi / milione.secondi);
            scalaCpu.push_back(dieci.cpu / std::max(milione.cpu, 1e-3));
            picchi.push_back(dieci.picco);
        }
        std::printf("repeat of %d threads:\n", ripetizione);
        std::printf(
            "  orditura 10^6 ends / filati, median of %d: wall %.2f, cpu %.2f (at most 5)\n", giri,
            Mediana(controFilati), Mediana(controFilatiCpu));
        std::printf("  orditura 10^7 / 10^6 ends, median of %d: wall %.2f, cpu %.2f (at most 12)\n",
                    giri, Mediana(scala), Mediana(scalaCpu));
        std::printf("  orditura 10^7 ends, median peak: %.1f MiB (under 64)\n",
                    Mediana(picchi) / (1024.0 * 1024.0));
        std::remove(file.c_str());
    }
    rmdir(cartella);
    return 0;
}

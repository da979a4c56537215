// Compression and NODUX reading at scale, through the teliera command: the time of `comprimi`
// on 8 M random threads against 1 M, its peak memory per thread, the same for texts that are
// one long repeat (ABAB..., AABBBCAABBBC...) and their time against random threads of the same
// length, and the peak memory of `leggi-nodux` against the size of its text. Each figure is the
// median of several runs of a child process, its peak the resident set that the system reports for
// it.
//
//   bench_comprimi_scala [TELIERA] [--grande]
//
// TELIERA defaults to the command built beside this program; --grande also compresses 100 M
// random threads once (it needs a few GB and a minute).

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

// Median time and peak of `volte` runs.
Esito Misura(const std::string& teliera, const char* comando, const std::string& file, int volte) {
    std::vector<double> secondi, cpu, picchi;
    for (int i = 0; i < volte; ++i) {
        const Esito e = Esegui(teliera, {comando, file});
        secondi.push_back(e.secondi);
        cpu.push_back(e.cpu);
        picchi.push_back(e.picco);
    }
    return {Mediana(secondi), Mediana(cpu), Mediana(picchi)};
}

std::string Scrivi(const std::string& nome, const std::string& testo) {
    const std::string percorso = "/tmp/bench_comprimi_scala_" + std::to_string(getpid()) + nome;
    std::FILE* f = std::fopen(percorso.c_str(), "wb");
    if (!f || std::fwrite(testo.data(), 1, testo.size(), f) != testo.size() || std::fclose(f)) {
        std::fprintf(stderr, "cannot write %s\n", percorso.c_str());
        std::exit(1);
    }
    return percorso;
}

std::string Casuale(std::size_t fili, std::mt19937& rng) {
    std::string s(fili, 'A');
    for (char& c : s)
        c = static_cast<char>('A' + rng() % 4);
    return s;
}

// `motivo` over and over, `fili` threads.
std::string Periodico(std::size_t fili, const std::string& motivo) {
    std::string s;
    s.reserve(fili);
    while (s.size() + motivo.size() <= fili)
        s += motivo;
    return s + motivo.substr(0, fili - s.size());
}

// NODUX of random entries and nested groups, about `byte` long.
std::string NoduxCasuale(std::size_t byte, std::mt19937& rng) {
    std::string out;
    auto tra = [&](int da, int a) { return da + static_cast<int>(rng() % (a - da + 1)); };
    auto voci = [&](auto& stesso, int livello) -> void {
        for (int n = tra(1, 8); n > 0; --n) {
            if (livello < 3 && tra(0, 3) == 0) {
                out += '(';
                stesso(stesso, livello + 1);
                out += ")*" + std::to_string(tra(2, 6)) + ' ';
            } else {
                out += std::to_string(tra(1, 12));
                out += static_cast<char>('A' + tra(0, 5));
            }
        }
    };
    while (out.size() < byte)
        voci(voci, 0);
    return out + '\n';
}

} // namespace

int main(int argc, char** argv) {
    std::string teliera = std::string(argv[0]);
    teliera = teliera.substr(0, teliera.find_last_of('/') + 1) + "../apps/teliera/teliera";
    bool grande = false;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--grande")
            grande = true;
        else
            teliera = argv[i];

    std::mt19937 rng(20261223);
    const std::string uno = Scrivi("_1m", Casuale(1'000'000, rng));
    const std::string otto = Scrivi("_8m", Casuale(8'000'000, rng));
    const std::string testoNodux = NoduxCasuale(2'000'000, rng);
    const std::string nodux = Scrivi("_2mb.nodux", testoNodux);

    const Esito e1 = Misura(teliera, "comprimi", uno, 7);
    const Esito e8 = Misura(teliera, "comprimi", otto, 7);
    const Esito en = Misura(teliera, "leggi-nodux", nodux, 5);
    std::printf(
        "comprimi, random four colours, medians of 7 runs:\n"
        "  wall: 1 M threads %.3f s, 8 M threads %.3f s: ratio 8 M / 1 M %.2fx (goal <= 10x)\n"
        "  cpu:  1 M threads %.3f s, 8 M threads %.3f s: ratio 8 M / 1 M %.2fx\n"
        "  peak at 8 M: %.1f MiB, %.1f bytes a thread (goal <= 24)\n",
        e1.secondi, e8.secondi, e8.secondi / e1.secondi, e1.cpu, e8.cpu, e8.cpu / e1.cpu,
        e8.picco / 1048576.0, e8.picco / 8e6);
    std::printf("leggi-nodux of %.2f MB of NODUX, median of 5 runs: %.3f s, peak %.1f MiB, "
                "%.1fx the text (goal <= 20x)\n",
                testoNodux.size() / 1e6, en.secondi, en.picco / 1048576.0,
                en.picco / static_cast<double>(testoNodux.size()));
    for (const char* motivo : {"AB", "AABBBC"}) {
        const std::string p1 = Scrivi("_p1m", Periodico(1'000'000, motivo));
        const std::string p8 = Scrivi("_p8m", Periodico(8'000'000, motivo));
        const Esito q1 = Misura(teliera, "comprimi", p1, 5);
        const Esito q8 = Misura(teliera, "comprimi", p8, 5);
        std::printf("comprimi of %s... repeated, medians of 5 runs:\n"
                    "  cpu: 1 M threads %.3f s, 8 M threads %.3f s: ratio 8 M / 1 M %.2fx (goal "
                    "<= 10x); 8 M against random 8 M %.2fx\n"
                    "  peak at 8 M: %.1f MiB, %.1f bytes a thread\n",
                    motivo, q1.cpu, q8.cpu, q8.cpu / q1.cpu, q8.cpu / e8.cpu, q8.picco / 1048576.0,
                    q8.picco / 8e6);
        std::remove(p1.c_str());
        std::remove(p8.c_str());
    }
    std::remove(uno.c_str());
    std::remove(otto.c_str());
    std::remove(nodux.c_str());

    if (grande) {
        const std::string cento = Scrivi("_100m", Casuale(100'000'000, rng));
        const Esito e = Esegui(teliera, {"comprimi", cento});
        std::printf("comprimi of 100 M random threads: %.1f s, peak %.2f GB, %.1f bytes a thread "
                    "(goal <= 2.5 GB)\n",
                    e.secondi, e.picco / 1e9, e.picco / 1e8);
        std::remove(cento.c_str());
    }
    return 0;
}

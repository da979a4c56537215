// The cost of the note reader split in two, each against pugixml parsing the same 10 MB: the
// pull reader alone (every event, no tree) and the whole reading into the tree. The three are
// taken in turn in each round, on a warm heap, so a machine busy with other work slows them
// alike; the medians of the per-round ratios are the figures to compare.
//
//     bench_lettore [ROUNDS]

#include <teliera/model.h>
#include <teliera/nodux/lettore.h>

#include "heap_caldo.h"
#include "nota_lettura.h"

#include <pugixml.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace teliera;

namespace {

std::string Testo10MB() {
    return bench::NotaDiMB(10)->ToXML();
}

using Orologio = std::chrono::steady_clock;

double Secondi(Orologio::time_point da, Orologio::time_point a) {
    return std::chrono::duration<double>(a - da).count();
}

// Every event of the reader, with what a reader of the note would look at.
std::size_t TuttiGliEventi(const std::string& testo) {
    nodux::LettoreXML r(testo);
    std::size_t somma = 0;
    for (auto e = r.Prossimo(); e != nodux::LettoreXML::Evento::Fine; e = r.Prossimo())
        somma += e == nodux::LettoreXML::Evento::Testo ? r.Testo().size() : r.Nome().size();
    return somma;
}

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const int giri = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    bench::HeapCaldo();
    const std::string testo = Testo10MB();

    std::vector<double> pugi, lettore, nota, rLettore, rNota;
    std::size_t controllo = 0;
    for (int giro = -1; giro < giri; ++giro) { // the first round only warms up
        auto doc = std::make_unique<pugi::xml_document>();
        const auto t0 = Orologio::now();
        doc->load_buffer(testo.data(), testo.size(), bench::OpzioniPugixml, pugi::encoding_utf8);
        const auto t1 = Orologio::now();
        controllo += doc->first_child() ? 1 : 0;
        doc.reset();
        const auto t1b = Orologio::now();
        controllo += TuttiGliEventi(testo);
        const auto t2 = Orologio::now();
        GruppoPtr letta = LeggiNota(testo);
        const auto t3 = Orologio::now();
        controllo += static_cast<std::size_t>(letta->Conteggio());
        letta.reset();
        if (giro < 0)
            continue;
        pugi.push_back(Secondi(t0, t1));
        lettore.push_back(Secondi(t1b, t2));
        nota.push_back(Secondi(t2, t3));
        rLettore.push_back(lettore.back() / pugi.back());
        rNota.push_back(nota.back() / pugi.back());
    }
    std::printf("%.1f MB, medians of %d rounds (check %zu)\n", testo.size() / 1e6, giri, controllo);
    std::printf("pugixml parse (its DOM freed apart)           %7.2f ms\n", Mediana(pugi) * 1e3);
    std::printf("LettoreXML, every event                       %7.2f ms  %.2fx pugixml\n",
                Mediana(lettore) * 1e3, Mediana(rLettore));
    std::printf("LeggiNota, into the tree (tree freed apart)   %7.2f ms  %.2fx pugixml\n",
                Mediana(nota) * 1e3, Mediana(rNota));
    return 0;
}

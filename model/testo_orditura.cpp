// The warping plan in words, one text for the command, the floor sheet and the demo alike.

#include <teliera/testo.h>
#include <teliera/testo_orditura.h>

#include <charconv>

namespace teliera {

namespace {

using std::to_string;

std::string Fili(uint64_t n) {
    return to_string(n) + (n == 1 ? " filo" : " fili");
}

// How the ends fall into sections (feminine) or beams (masculine): all alike but the last, or
// two sizes a unit apart.
std::string Ripartizione(const PianoOrditura& p) {
    const auto& s = p.Sezioni;
    const uint64_t n = p.FiliSezione;
    const bool f = !p.Diretta;
    std::string testo = Fili(n);
    if (f && p.FiliRipetizione <= p.Cantra && n % p.FiliRipetizione == 0)
        testo += " (" + to_string(n / p.FiliRipetizione) +
                 (n == p.FiliRipetizione ? " ripetizione)" : " ripetizioni)");
    if (s.size() == 1 || s.back().Fili == n)
        return testo + (s.size() == 1 ? "" : f ? " ciascuna" : " ciascuno");
    uint64_t grandi = 0;
    for (const SezioneOrditura& x : s)
        grandi += x.Fili == n;
    const std::string primi = grandi == 1
                                  ? (f ? " nella prima" : " nel primo")
                                  : (f ? " nelle prime " : " nei primi ") + to_string(grandi);
    if (grandi == s.size() - 1)
        return testo + primi + (f ? ", l'ultima " : ", l'ultimo ") + Fili(s.back().Fili);
    return testo + primi + ", " + Fili(s.back().Fili) + (f ? " nelle altre " : " negli altri ") +
           to_string(s.size() - grandi);
}

} // namespace

std::string CsvOrditura(const PianoOrditura& p) {
    std::string csv = "sezione,primo,ultimo,fili,larghezza_cm,colore,rocche\n";
    for (const SezioneOrditura& s : p.Sezioni) {
        const std::string prima = to_string(s.Numero) + ',' + to_string(s.Primo) + ',' +
                                  to_string(s.Ultimo) + ',' + to_string(s.Fili) + ',' +
                                  (s.Larghezza ? UnDecimaleOrditura(*s.Larghezza) : "") + ',';
        for (std::size_t k = 0; k < p.Colori.size(); ++k)
            if (const uint64_t r = p.CantraDi(s).Rocche[k]; r > 0)
                csv += prima + CampoCSV(p.Colori[k]) + ',' + to_string(r) + '\n';
    }
    return csv;
}

std::string UnDecimaleOrditura(double v) {
    char testo[400];
    const auto [fine, errore] =
        std::to_chars(testo, testo + sizeof testo, v, std::chars_format::fixed, 1);
    return errore == std::errc() ? std::string(testo, fine) : std::string();
}

std::vector<std::pair<std::string, std::string>> IngressiOrditura(const PianoOrditura& p) {
    const std::string nonData = "non data";
    std::vector<std::pair<std::string, std::string>> r{
        {"Orditura", p.Diretta ? "diretta, su subbi" : "a sezioni"},
        {"Fili dell'ordito",
         to_string(p.Fili) + " (ripetizione di " + Fili(p.FiliRipetizione) + ")"},
        {"Cantra", to_string(p.Cantra) + " rocche"},
        {"Lunghezza", p.Lunghezza ? UnDecimaleOrditura(*p.Lunghezza) + " m" : nonData},
        {"Sfrido", UnDecimaleOrditura(p.Sfrido * 100) + "%"},
        {"Riduzione", p.Riduzione ? UnDecimaleOrditura(*p.Riduzione) + " fili/cm" : nonData},
        {p.Diretta ? "Subbi" : "Sezioni", to_string(p.Sezioni.size())},
        {p.Diretta ? "Fili per subbio" : "Fili per sezione", Ripartizione(p)},
    };
    // The first section is one of the widest; on beams each holds the whole warp's width.
    if (const auto& larghezza = p.Sezioni.front().Larghezza)
        r.push_back({p.Diretta ? "Larghezza dell'ordito" : "Larghezza della sezione",
                     UnDecimaleOrditura(*larghezza) + " cm"});
    r.push_back({"Cantre da preparare", to_string(p.Cantre.size())});
    if (p.Lunghezza)
        r.push_back({"Metri per rocca",
                     p.Diretta ? "lunghezza x subbi con la stessa cantra x (1 + sfrido)"
                               : "lunghezza x sezioni con la stessa cantra x (1 + sfrido)"});
    return r;
}

std::string NomeSezione(const PianoOrditura& p, const SezioneOrditura& s) {
    return (p.Diretta ? "Subbio " : "Sezione ") + to_string(s.Numero);
}

std::string RoccheSezione(const PianoOrditura& p, const SezioneOrditura& s) {
    std::string testo;
    for (std::size_t k = 0; k < p.Colori.size(); ++k)
        if (const uint64_t r = p.CantraDi(s).Rocche[k]; r > 0)
            testo += (testo.empty() ? "" : ", ") + p.Colori[k] + ' ' + to_string(r);
    return testo;
}

std::vector<std::string> DescriviSezione(const PianoOrditura& p, const SezioneOrditura& s) {
    std::string testa = NomeSezione(p, s) + ": fili " + to_string(s.Primo) + "-" +
                        to_string(s.Ultimo) + " (" + to_string(s.Fili) + ")";
    if (s.Larghezza)
        testa += ", " + UnDecimaleOrditura(*s.Larghezza) + " cm";
    std::vector<std::string> righe{testa, "  Ordine: " + p.CantraDi(s).Ordine};
    if (s.Cantra != s.Numero) {
        righe.push_back("  Cantra: stessa cantra " +
                        std::string(p.Diretta ? "del subbio " : "della sezione ") +
                        to_string(s.Cantra));
        return righe;
    }
    std::string cantra = "  Cantra: " + RoccheSezione(p, s);
    if (const uint64_t n = p.CantraDi(s).Sezioni; n > 1)
        cantra += "; per " + to_string(n) + (p.Diretta ? " subbi" : " sezioni");
    else
        cantra += p.Diretta ? "; per questo subbio" : "; per questa sezione";
    if (const auto metri = p.MetriRocca(s))
        cantra += "; " + UnDecimaleOrditura(*metri) + " m per rocca";
    righe.push_back(cantra);
    return righe;
}

} // namespace teliera

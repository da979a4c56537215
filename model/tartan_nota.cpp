// A threadcount made note: the letters of its codes, their usual colours, and the groups of a
// symmetric sett.

#include <teliera/gruppo.h>
#include <teliera/tartan.h>
#include <teliera/testo.h>

#include <algorithm>
#include <set>

namespace teliera {

namespace {

// The letters given to longer codes, in this order.
constexpr std::string_view LETTERE = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

struct CodiceNoto {
    std::string_view scritto;
    ColoreRGB colore;
};

// The codes that most published threadcounts share.
constexpr CodiceNoto NOTI[] = {
    {"K", {0, 0, 0}},        {"W", {255, 255, 255}},  {"R", {200, 16, 46}},   {"B", {0, 56, 168}},
    {"G", {0, 105, 62}},     {"Y", {255, 205, 0}},    {"LG", {120, 190, 90}}, {"DG", {0, 66, 37}},
    {"LB", {110, 165, 220}}, {"DB", {0, 32, 91}},     {"N", {0, 0, 80}},      {"Br", {110, 60, 25}},
    {"T", {110, 60, 25}},    {"P", {100, 30, 120}},   {"O", {240, 120, 0}},   {"A", {0, 140, 205}},
    {"C", {165, 0, 40}},     {"Gr", {128, 128, 128}},
};

std::string Maiuscole(std::string_view s) {
    std::string m(s);
    for (char& c : m)
        c = MaiuscolaASCII(c);
    return m;
}

const CodiceNoto* Noto(std::string_view codice) {
    for (const CodiceNoto& n : NOTI)
        if (UgualiSenzaMaiuscole(n.scritto, codice))
            return &n;
    return nullptr;
}

bool Codice(std::string_view s) {
    return !s.empty() && s.size() <= 3 && std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

// The codes of the threadcount in order of first use, warp before weft.
std::vector<std::string> Codici(const Tartan& t) {
    std::vector<std::string> codici;
    const auto aggiungi = [&](const SettTartan& s) {
        for (const StrisciaTartan& st : s.strisce)
            if (std::find(codici.begin(), codici.end(), st.codice) == codici.end())
                codici.push_back(st.codice);
    };
    aggiungi(t.ordito);
    if (t.trama)
        aggiungi(*t.trama);
    return codici;
}

std::map<std::string, std::string> Scelte(const std::map<std::string, std::string>& date) {
    std::map<std::string, std::string> scelte;
    for (const auto& [codice, lettera] : date) {
        if (!Codice(codice))
            throw Errore("tartan: " + codice + " non e' un codice di colore (da 1 a 3 lettere)");
        if (!UnColore(lettera))
            throw Errore("tartan: " + lettera + " non e' una lettera di colore");
        scelte[Maiuscole(codice)] = lettera;
    }
    return scelte;
}

LettereTartan Assegna(const std::vector<std::string>& codici,
                      const std::map<std::string, std::string>& scelte) {
    std::map<std::string, std::string> assegnate; // code to letter
    std::map<std::string, std::string> di;        // letter to code
    const auto prendi = [&](const std::string& codice, const std::string& lettera) {
        const auto [it, nuova] = di.try_emplace(lettera, codice);
        if (!nuova)
            throw Errore("tartan: la lettera " + lettera + " e' gia' del codice " +
                         CodiceTartanScritto(it->second) + ", non puo' andare a " +
                         CodiceTartanScritto(codice));
        assegnate[codice] = lettera;
    };
    for (const std::string& c : codici)
        if (const auto s = scelte.find(c); s != scelte.end())
            prendi(c, s->second);
    for (const std::string& c : codici)
        if (!assegnate.count(c) && c.size() == 1)
            prendi(c, c);
    std::size_t prossima = 0;
    for (const std::string& c : codici) {
        if (assegnate.count(c))
            continue;
        while (prossima < LETTERE.size() && di.count(std::string(1, LETTERE[prossima])))
            ++prossima;
        if (prossima == LETTERE.size())
            throw Errore("tartan: piu' codici di quante lettere restano");
        prendi(c, std::string(1, LETTERE[prossima]));
    }
    LettereTartan lettere;
    for (const std::string& c : codici)
        lettere.emplace_back(c, assegnate[c]);
    return lettere;
}

std::string LetteraDi(const LettereTartan& lettere, const std::string& codice) {
    for (const auto& [c, l] : lettere)
        if (c == codice)
            return l;
    return {};
}

GruppoPtr Parte(const std::vector<StrisciaTartan>& strisce, std::size_t da, std::size_t a,
                bool avanti, const LettereTartan& lettere, const char* descrizione) {
    auto g = Gruppo::Nuovo();
    g->SetDescrizione(descrizione);
    for (std::size_t k = da; k < a; ++k) {
        const StrisciaTartan& s = strisce[avanti ? k : a - 1 - (k - da)];
        g->AggiungiNuovoFilo(s.fili, LetteraDi(lettere, s.codice));
    }
    return g;
}

GruppoPtr Nota(const SettTartan& sett, const LettereTartan& lettere) {
    auto nota = Gruppo::Nuovo();
    const auto& s = sett.strisce;
    if (!sett.simmetrico) {
        for (const StrisciaTartan& st : s)
            nota->AggiungiNuovoFilo(st.fili, LetteraDi(lettere, st.codice));
        return nota;
    }
    nota->AggiungiGruppo(Parte(s, 0, s.size(), true, lettere, "andata"));
    // Backward the inner stripes only: each pivot stands once in a repeat.
    if (s.size() > 2)
        nota->AggiungiGruppo(Parte(s, 1, s.size() - 1, false, lettere, "ritorno"));
    return nota;
}

} // namespace

std::optional<ColoreRGB> ColoreTartan(std::string_view codice) {
    if (const CodiceNoto* n = Noto(codice))
        return n->colore;
    return std::nullopt;
}

std::string CodiceTartanScritto(std::string_view codice) {
    const CodiceNoto* n = Noto(codice);
    return n ? std::string(n->scritto) : Maiuscole(codice);
}

NotaTartan NotaDaTartan(const Tartan& tartan, const std::map<std::string, std::string>& scelte) {
    NotaTartan nt;
    nt.lettere = Assegna(Codici(tartan), Scelte(scelte));
    for (const auto& [codice, lettera] : nt.lettere)
        if (const auto c = ColoreTartan(codice))
            nt.colori[lettera] = *c;
    nt.ordito = Nota(tartan.ordito, nt.lettere);
    nt.trama = Nota(tartan.trama ? *tartan.trama : tartan.ordito, nt.lettere);
    return nt;
}

} // namespace teliera

// Reading the warp or weft colour order of a WIF 1.1 text.

#include "ini.h"
#include "wif_teliera.h"

#include <teliera/comprimi.h>
#include <teliera/filati_nota.h>
#include <teliera/gruppo.h>
#include <teliera/lettura_nodux.h>
#include <teliera/numeri.h>
#include <teliera/testo.h>
#include <teliera/wif.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace teliera {

namespace {

// Turns the text of a WIF file into a note for its warp or its weft. One pass reads the thread
// section, the optional per-thread colours, the palette range and the colour table, and yields one
// palette entry per thread plus the colour of each entry used. A second pass gives each of those
// entries a letter, preferring letters that already stand for its colour, and spells the threads
// out as a string, which is then compressed. Faults in the text are thrown as ErroreWIF with
// section and line, while faults in the letters are plain Errore.
constexpr std::string_view PALETTE = "COLOR PALETTE";
constexpr std::string_view TABELLA = "COLOR TABLE";

// The letters given to palette entries without a letter of their own, in this order.
constexpr std::string_view LETTERE = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

std::string Citato(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// A whole number of the file: digits only (blanks around are gone already).
int64_t Intero(std::string_view testo, std::string_view sezione, int riga, std::string_view cosa) {
    int64_t v = 0;
    const char* fine = testo.data() + testo.size();
    const auto [p, ec] = std::from_chars(testo.data(), fine, v);
    // from_chars accepts a leading minus, so it is refused by hand, and callers can count on a
    // result of 0 or more. Comparing p with fine refuses trailing characters such as "12x", and ec
    // catches a number past 64 bits. The empty test must stay first, as front() needs a character.
    if (testo.empty() || testo.front() == '-' || ec != std::errc() || p != fine)
        throw ErroreWIF(std::string(sezione), riga,
                        std::string(cosa) + " " + Citato(testo) + " non e' un numero");
    return v;
}

// The one line of `chiave` in a section, or null; a key given twice is refused, since which of
// the two is meant cannot be told.
const VoceIni* Unica(const SezioneIni& s, std::string_view sezione, std::string_view chiave) {
    const auto trovate = s.Trova(chiave);
    // The error stands on the second occurrence and mentions the line of the first.
    if (trovate.size() > 1)
        throw ErroreWIF(std::string(sezione), trovate[1]->riga,
                        std::string(chiave) + " ripetuto (gia' alla riga " +
                            std::to_string(trovate[0]->riga) + ")");
    return trovate.empty() ? nullptr : trovate[0];
}

// Run on a section before its values are used, so that a line lacking '=' is reported as such and
// not as a bad or empty value.
void RichiediUguale(const SezioneIni& s, std::string_view sezione) {
    for (const VoceIni& v : s.voci)
        if (!v.uguale)
            throw ErroreWIF(std::string(sezione), v.riga, "riga senza '=': " + Citato(v.chiave));
}

// The values of a "a,b,c" list, each a whole number.
std::vector<int64_t> Lista(std::string_view testo, std::size_t quanti, std::string_view sezione,
                           int riga, std::string_view cosa) {
    std::vector<int64_t> valori;
    std::size_t pos = 0;
    while (true) {
        const std::size_t virgola = testo.find(',', pos);
        // With no comma left, virgola is npos and the length is huge, which substr cuts to the end
        // of the text. An empty part, as in "0,,255" or after a final comma, is passed on and
        // refused by Intero.
        std::string_view parte = testo.substr(pos, virgola - pos);
        while (!parte.empty() && (parte.front() == ' ' || parte.front() == '\t'))
            parte.remove_prefix(1);
        while (!parte.empty() && (parte.back() == ' ' || parte.back() == '\t'))
            parte.remove_suffix(1);
        valori.push_back(Intero(parte, sezione, riga, cosa));
        if (virgola == std::string_view::npos)
            break;
        pos = virgola + 1;
    }
    // Counted only after each part has been parsed, so a part that is not a number is reported
    // before a wrong count. Callers may then index up to quanti - 1.
    if (valori.size() != quanti)
        throw ErroreWIF(std::string(sezione), riga,
                        std::string(cosa) + " " + Citato(testo) + " non ha " +
                            std::to_string(quanti) + " valori separati da virgole");
    return valori;
}

// The defaults hold when the palette section or its Range is absent. Without Entries, voci stays
// empty and table indices have no upper bound.
struct Tavolozza {
    int64_t minimo = 0;
    int64_t massimo = 255;
    std::optional<int64_t> voci; // Entries, when given
};

Tavolozza LeggiTavolozza(const TestoIni& ini) {
    Tavolozza t;
    const SezioneIni* s = ini.Sezione(PALETTE);
    if (!s)
        return t;
    // Lines of keys not read here are skipped, with or without a value.
    if (const VoceIni* v = Unica(*s, PALETTE, "Entries"))
        t.voci = Intero(v->valore, PALETTE, v->riga, "Entries");
    if (const VoceIni* v = Unica(*s, PALETTE, "Range")) {
        const auto r = Lista(v->valore, 2, PALETTE, v->riga, "Range");
        if (r[0] >= r[1])
            throw ErroreWIF(std::string(PALETTE), v->riga,
                            "Range " + Citato(v->valore) + " non va da un minimo a un massimo");
        t.minimo = r[0];
        t.massimo = r[1];
    }
    return t;
}

// The line is kept only so that a repeated entry can point back to the first one.
struct VoceTabella {
    ColoreRGB colore;
    int riga;
};

std::unordered_map<int64_t, VoceTabella> LeggiTabella(const TestoIni& ini, const Tavolozza& t) {
    std::unordered_map<int64_t, VoceTabella> tabella;
    const SezioneIni* s = ini.Sezione(TABELLA);
    if (!s)
        return tabella;
    RichiediUguale(*s, TABELLA);
    for (const VoceIni& v : s->voci) {
        // Entries are compared as numbers, so "1" and "01" are the same entry and the second is
        // refused below.
        const int64_t i = Intero(v.chiave, TABELLA, v.riga, "la voce");
        if (i < 1)
            throw ErroreWIF(std::string(TABELLA), v.riga, "la voce 0 non esiste");
        if (t.voci && i > *t.voci)
            throw ErroreWIF(std::string(TABELLA), v.riga,
                            "la voce " + std::to_string(i) + " supera Entries (" +
                                std::to_string(*t.voci) + ") di [COLOR PALETTE]");
        const auto rgb = Lista(v.valore, 3, TABELLA, v.riga, "il colore");
        uint8_t scalato[3];
        for (int k = 0; k < 3; ++k) {
            if (rgb[k] < t.minimo || rgb[k] > t.massimo)
                throw ErroreWIF(std::string(TABELLA), v.riga,
                                "il colore " + Citato(v.valore) + " esce da Range " +
                                    std::to_string(t.minimo) + ".." + std::to_string(t.massimo));
            // Maps minimo to 0 and massimo to 255. With Range 0,999 the value 500 gives 500 * 255
            // / 999 = 127.6, stored as 128. The range check above keeps x within 0..255, so the
            // cast to a byte loses nothing, and multiplying as double avoids integer overflow with
            // a huge Range.
            const double x = double(rgb[k] - t.minimo) * 255.0 / double(t.massimo - t.minimo);
            scalato[k] = static_cast<uint8_t>(roundHalfEven(x));
        }
        const auto [it, nuova] =
            tabella.try_emplace(i, VoceTabella{{scalato[0], scalato[1], scalato[2]}, v.riga});
        if (!nuova)
            throw ErroreWIF(std::string(TABELLA), v.riga,
                            "la voce " + std::to_string(i) + " e' gia' alla riga " +
                                std::to_string(it->second.riga));
    }
    return tabella;
}

// A palette entry named by a thread line or by Color=.
int32_t VoceTavolozza(std::string_view testo, std::string_view sezione, int riga) {
    const int64_t i = Intero(testo, sezione, riga, "la voce di tavolozza");
    // The lower bound matters beyond the message: LeggiOrdineWIF uses 0 to mark a thread without a
    // colour, so 0 must never come out of here. The upper bound makes the narrowing below exact.
    if (i < 1 || i > INT32_MAX)
        throw ErroreWIF(std::string(sezione), riga,
                        "la voce di tavolozza " + std::to_string(i) + " non esiste");
    return static_cast<int32_t>(i);
}

// The note of the [TELIERA] section, with each letter the colour of its palette entry, when its
// expansion stands for the file's colour order one letter for one entry. Raises Errore saying
// why not, the NODUX expanded only once its length can match.
NotaWIF NotaTeliera(const DatiTeliera& dati, const OrdineWIF& ordine) {
    if (!dati.nodux)
        throw Errore("la sezione non ha la nota di questo lato");
    GruppoPtr nota;
    try {
        nota = LeggiNODUX(*dati.nodux);
    } catch (const ErroreColonna& e) {
        throw Errore(std::string("il NODUX della sezione non si legge: ") + e.what());
    }
    // A character takes one to four bytes: outside that the threads cannot be as many.
    const uint64_t byte = nota->LunghezzaSviluppo();
    const uint64_t fili = ordine.voci.size();
    const auto altriFili = [&] {
        return Errore("la nota della sezione non ha i " + std::to_string(fili) + " fili del file");
    };
    if (byte > 4 * uint64_t(LimiteFiliTeliera) || byte > 4 * fili || byte < fili)
        throw altriFili();
    const std::string sviluppo = nota->Sviluppo();
    std::unordered_map<std::string_view, int32_t> voceDi;
    std::unordered_map<int32_t, std::string_view> letteraDi;
    std::size_t k = 0;
    for (std::size_t i = 0; i < sviluppo.size(); ++k) {
        const std::size_t n = std::max<std::size_t>(LeggiUTF8(sviluppo, i).byte, 1);
        const std::string_view lettera(sviluppo.data() + i, n);
        i += n;
        if (k >= fili)
            throw altriFili();
        const int32_t voce = ordine.voci[k];
        const auto v = voceDi.try_emplace(lettera, voce).first;
        const auto l = letteraDi.try_emplace(voce, lettera).first;
        if (v->second != voce || l->second != lettera)
            throw Errore("la nota della sezione non segue l'ordine dei colori al filo " +
                         std::to_string(k + 1));
    }
    if (k != fili)
        throw altriFili();
    NotaWIF letta{std::move(nota), {}, FormaWIF::teliera, {}};
    for (const auto& [lettera, voce] : voceDi)
        letta.mappa[std::string(lettera)] = ordine.tavolozza.at(voce);
    return letta;
}

} // namespace

// A riga of 0 means that no line can be named and leaves that part out: "WIF [WARP]: ..." against
// "WIF [WARP] riga 3: ...". The base class is initialised first, so sezione is read for the
// message before it is moved into the member.
ErroreWIF::ErroreWIF(std::string sezione, int riga, const std::string& cosa)
    : Errore("WIF [" + sezione + "]" + (riga > 0 ? " riga " + std::to_string(riga) : "") + ": " +
             cosa),
      sezione_(std::move(sezione)), riga_(riga) {}

namespace {

TestoIni LeggiIni(std::string_view testo) {
    try {
        return TestoIni(testo);
    } catch (const ErroreIni& e) {
        std::string_view nome = std::string_view(e.linea).substr(1);
        while (!nome.empty() && (nome.front() == ' ' || nome.front() == '\t'))
            nome.remove_prefix(1);
        throw ErroreWIF(std::string(nome), e.riga, "manca ']' nell'intestazione");
    }
}

// The sections and lines of one side of the draft that its colour order is read from.
struct SezioniLato {
    std::string nomeFili, nomeColori;
    const VoceIni* threads = nullptr;
    const VoceIni* color = nullptr;     // the default colour, when given
    const SezioneIni* colori = nullptr; // the colour of each thread, when given
};

// The line of thread t in the colours section; looked for only to word an error.
int RigaDelFilo(const SezioniLato& s, int64_t t) {
    for (const VoceIni& v : s.colori->voci)
        if (Intero(v.chiave, s.nomeColori, v.riga, "il filo") == t)
            return v.riga;
    return 0;
}

// The number of threads of the side, within the limit.
int64_t NumeroFili(const SezioniLato& s) {
    const int64_t n = Intero(s.threads->valore, s.nomeFili, s.threads->riga, "Threads");
    // A few bytes in the file ask for a buffer per thread: no draft comes near this many.
    if (n > static_cast<int64_t>(LimiteFiliWIF))
        throw ErroreWIF(s.nomeFili, s.threads->riga,
                        "Threads " + std::to_string(n) + " supera il limite di " +
                            std::to_string(LimiteFiliWIF) + " fili");
    return n;
}

// The palette entries that the colours section gives its threads, into `voci`, one a thread.
void ColoriPropri(const SezioniLato& s, std::vector<int32_t>& voci) {
    RichiediUguale(*s.colori, s.nomeColori);
    const auto n = static_cast<int64_t>(voci.size());
    for (const VoceIni& v : s.colori->voci) {
        const int64_t t = Intero(v.chiave, s.nomeColori, v.riga, "il filo");
        if (t < 1 || t > n)
            throw ErroreWIF(s.nomeColori, v.riga,
                            "il filo " + std::to_string(t) + " esce da 1.." + std::to_string(n) +
                                " (Threads di [" + s.nomeFili + "])");
        const auto k = static_cast<std::size_t>(t - 1);
        if (voci[k] != 0)
            throw ErroreWIF(s.nomeColori, v.riga,
                            "il filo " + std::to_string(t) + " ha gia' un colore alla riga " +
                                std::to_string(RigaDelFilo(s, t)));
        voci[k] = VoceTavolozza(v.valore, s.nomeColori, v.riga);
    }
}

// The default entry for the threads without a colour of their own, and the colour of every
// entry used from the palette. Each entry is looked up at the first thread that uses it, so
// that an error names the line that asked for it.
void ColoriDallaTavolozza(const TestoIni& ini, const SezioniLato& s, int32_t predefinita,
                          OrdineWIF& ordine) {
    const Tavolozza tavolozza = LeggiTavolozza(ini);
    const auto tabella = LeggiTabella(ini, tavolozza);
    int32_t ultima = 0;
    for (std::size_t k = 0; k < ordine.voci.size(); ++k) {
        int32_t& i = ordine.voci[k];
        const bool propria = i != 0;
        if (!propria) {
            if (!s.color)
                throw ErroreWIF(s.nomeFili, s.threads->riga,
                                "il filo " + std::to_string(k + 1) + " non ha colore in [" +
                                    s.nomeColori + "] e manca Color");
            i = predefinita;
        }
        if (i == ultima || ordine.tavolozza.count(i))
            continue;
        ultima = i;
        const auto it = tabella.find(i);
        if (it == tabella.end())
            throw ErroreWIF(propria ? s.nomeColori : s.nomeFili,
                            propria ? RigaDelFilo(s, int64_t(k) + 1) : s.color->riga,
                            "la voce di tavolozza " + std::to_string(i) + " non e' in [" +
                                std::string(TABELLA) + "]");
        ordine.tavolozza.emplace(i, it->second.colore);
    }
}

OrdineWIF LeggiOrdine(const TestoIni& ini, OrditoTramaEnum lato) {
    SezioniLato s;
    s.nomeFili = lato == OrditoTramaEnum::trama ? "WEFT" : "WARP";
    s.nomeColori = s.nomeFili + " COLORS";

    const SezioneIni* fili = ini.Sezione(s.nomeFili);
    if (!fili)
        throw ErroreWIF(s.nomeFili, 0, "manca la sezione");
    s.threads = Unica(*fili, s.nomeFili, "Threads");
    if (!s.threads)
        throw ErroreWIF(s.nomeFili, fili->riga, "manca Threads");
    const int64_t n = NumeroFili(s);
    s.color = Unica(*fili, s.nomeFili, "Color");
    const int32_t predefinita =
        s.color ? VoceTavolozza(s.color->valore, s.nomeFili, s.color->riga) : 0;

    // voci[k] stays 0 for a thread without a line of its own until the default fills it in.
    OrdineWIF ordine;
    ordine.voci.assign(static_cast<std::size_t>(n), 0);
    s.colori = ini.Sezione(s.nomeColori);
    if (s.colori)
        ColoriPropri(s, ordine.voci);
    ColoriDallaTavolozza(ini, s, predefinita, ordine);
    return ordine;
}

} // namespace

OrdineWIF LeggiOrdineWIF(std::string_view testo, OrditoTramaEnum lato) {
    return LeggiOrdine(LeggiIni(testo), lato);
}

// Entries with the same colour share a letter if the caller or the standard set has one for it;
// otherwise each gets a new letter of its own.
LettereWIF AssegnaLettere(const OrdineWIF& ordine, const MappaColori& lettere, bool standard) {
    for (const auto& [lettera, colore] : lettere) {
        if (!UnColore(lettera))
            throw Errore("WIF: " + Citato(lettera) + " non e' una lettera di colore");
    }
    // The letters of the standard colours that the caller left free, in letter order.
    std::vector<std::pair<char, ColoreRGB>> tavolozzaStandard;
    if (standard)
        for (const char l : LETTERE)
            if (!lettere.count(std::string(1, l)))
                tavolozzaStandard.emplace_back(l, ColoreStandard(std::string_view(&l, 1)));

    // Each palette entry used, in order of first use, with the colour it has.
    std::vector<int32_t> usate;
    {
        std::unordered_set<int32_t> viste;
        for (const int32_t voce : ordine.voci)
            if (viste.insert(voce).second)
                usate.push_back(voce);
    }
    const auto colore = [&](int32_t voce) {
        const auto trovato = ordine.tavolozza.find(voce);
        // Cannot happen with an order from LeggiOrdineWIF, which stores a colour for each entry it
        // uses; it guards orders built elsewhere.
        if (trovato == ordine.tavolozza.end())
            throw Errore("WIF: la voce di tavolozza " + std::to_string(voce) + " non ha colore");
        return trovato->second;
    };

    // First the letters whose colour an entry has, the caller's before the standard ones; only
    // then new letters for the other entries, so that no new letter takes one of those.
    std::unordered_map<int32_t, std::string> assegnate;
    std::set<std::string> prese;
    for (const int32_t voce : usate) {
        const ColoreRGB c = colore(voce);
        // If several of the caller's letters have this colour, the first in the map's own order
        // wins.
        const auto data = std::find_if(lettere.begin(), lettere.end(),
                                       [&](const auto& voce) { return voce.second == c; });
        if (data != lettere.end()) {
            assegnate[voce] = data->first;
            continue;
        }
        for (const auto& [l, cs] : tavolozzaStandard)
            if (cs == c) {
                assegnate[voce] = std::string(1, l);
                // Only standard letters need recording here, as the caller's are already excluded
                // through lettere.
                prese.insert(assegnate[voce]);
                break;
            }
    }
    std::size_t prossima = 0;
    // Say the caller sets A to 255,0,0 and standard is on, with entry 1 at 230,25,75 and entry 2
    // at 60,180,75. Entry 2 took B in the first pass. Entry 1 has the usual colour of A, which is
    // not free, so this pass skips A and B and gives it C.
    for (const int32_t voce : usate) {
        if (assegnate.count(voce))
            continue;
        while (prossima < LETTERE.size() && (lettere.count(std::string(1, LETTERE[prossima])) ||
                                             prese.count(std::string(1, LETTERE[prossima]))))
            ++prossima;
        if (prossima == LETTERE.size())
            throw Errore("WIF: piu' colori di quante lettere restano (" +
                         std::to_string(LETTERE.size()) + " in tutto)");
        // Stepping past the letter just given keeps it from being given twice, so prossima never
        // has to go back.
        assegnate[voce] = std::string(1, LETTERE[prossima++]);
    }

    LettereWIF risultato;
    for (const int32_t voce : usate)
        risultato.mappa[assegnate[voce]] = colore(voce);
    risultato.sviluppo.reserve(ordine.voci.size());
    int32_t ultima = 0;
    // Points into assegnate, which gains no entries in this loop, and saves a lookup per thread
    // along a run. The null test makes the first thread look its letter up whatever its entry
    // number.
    const std::string* letteraUltima = nullptr;
    for (const int32_t voce : ordine.voci) {
        if (voce != ultima || !letteraUltima) {
            letteraUltima = &assegnate[voce];
            ultima = voce;
        }
        risultato.sviluppo += *letteraUltima;
    }
    return risultato;
}

namespace {

// The yarn table of a note read from a WIF file: the one its private section kept, each colour
// as the palette now has it, or else the palette itself.
void FilatiDelFile(NotaWIF& letta, std::vector<Filato> filati, Articolo articolo) {
    if (filati.empty()) {
        for (const auto& [lettera, colore] : letta.mappa) {
            Filato& f = filati.emplace_back();
            f.Lettera = lettera;
            f.Colore = RGBDaColore(colore);
        }
    } else {
        for (Filato& f : filati)
            if (const auto c = letta.mappa.find(f.Lettera); f.Colore && c != letta.mappa.end())
                f.Colore = RGBDaColore(c->second);
    }
    letta.nota->SetFilati(std::move(filati));
    letta.nota->SetArticolo(std::move(articolo));
}

} // namespace

NotaWIF LeggiWIF(std::string_view testo, OrditoTramaEnum lato, const MappaColori& lettere,
                 bool standard) {
    const TestoIni ini = LeggiIni(testo);
    const OrdineWIF ordine = LeggiOrdine(ini, lato);
    LettereWIF l = AssegnaLettere(ordine, lettere, standard);
    NotaWIF letta;
    if (const SezioneIni* s = ini.Sezione(SezioneTeliera)) {
        try {
            DatiTeliera dati = LeggiSezioneTeliera(*s, lato);
            letta = NotaTeliera(dati, ordine);
            FilatiDelFile(letta, std::move(dati.filati), std::move(dati.articolo));
            return letta;
        } catch (const Errore& e) {
            letta.forma = FormaWIF::scartata;
            letta.motivo = e.what();
        }
    }
    letta.nota = Comprimi(l.sviluppo);
    letta.mappa = std::move(l.mappa);
    FilatiDelFile(letta, {}, {});
    return letta;
}

} // namespace teliera

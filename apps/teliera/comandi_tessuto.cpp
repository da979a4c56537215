#include "comandi_tessuto.h"

#include "ingresso.h"
#include "mappa_colori.h"
#include "senza_schermo.h"
#include "uscita_file.h"
#include "valori_opzioni.h"

#include <teliera/disegno_tessuto.h>
#include <teliera/dispositivo_file.h>
#include <teliera/filati_nota.h>
#include <teliera/gruppo.h>

#include <QImage>

#include <optional>
#include <vector>

namespace teliera::app {

namespace {

constexpr int ScalaPredefinita = 4;

struct Opzioni {
    std::vector<std::string_view> file;
    std::optional<std::string_view> trama;
    std::string_view armatura = "tela";
    MappaColori colori;
    std::optional<int> scala;
    std::optional<std::size_t> fili;
    std::optional<std::size_t> trame;
    std::optional<std::string> uscita;
};

Opzioni LeggiOpzioni(Argomenti argomenti) {
    Opzioni o;
    for (ScorriOpzioni opzioni(argomenti); !opzioni.Finiti();) {
        const std::string_view a = opzioni.Prossimo();
        if (a == "--trama")
            o.trama = opzioni.Valore();
        else if (a == "--armatura")
            o.armatura = opzioni.Valore();
        else if (a == "--colori")
            o.colori = LeggiMappa(a, opzioni.Valore());
        else if (a == "--scala")
            o.scala = static_cast<int>(LeggiIntero(a, opzioni.Valore(), 1, ScalaMassimaTessuto));
        else if (a == "--fili")
            o.fili = LeggiIntero(a, opzioni.Valore(), 1, Tessuto::LimiteFili);
        else if (a == "--trame")
            o.trame = LeggiIntero(a, opzioni.Valore(), 1, Tessuto::LimiteFili);
        else if (a == "-o")
            o.uscita = std::string(opzioni.Valore());
        else if (a.size() > 1 && a[0] == '-')
            throw ErroreUso("opzione sconosciuta: " + std::string(a));
        else
            o.file.push_back(a);
    }
    if (o.file.empty())
        throw ErroreUso("manca ORDITO");
    if (o.file.size() > 1)
        throw ErroreUso("troppi argomenti: un solo ORDITO alla volta");
    // Standard input can be read only once. An absent weft compares unequal to "-", so a warp from
    // standard input alone passes and serves as weft too.
    if (o.file[0] == "-" && o.trama == "-")
        throw ErroreUso("ORDITO e TRAMA non possono venire entrambi dallo standard input");
    if (!o.uscita)
        throw ErroreUso("manca -o OUT.png");
    return o;
}

// The threads a side shows: those asked for, else whole repeats of its note. A note without
// threads is an error of its file.
std::size_t Fili(const Gruppo& nota, std::optional<std::size_t> chiesti, std::string_view file,
                 const char* lato) {
    // The throw for an empty note sits inside the try on purpose: the catch below puts the file
    // name before it, as it does for errors from the calls.
    try {
        const uint64_t ripetizione = nota.Totali().Totale;
        if (ripetizione == 0)
            throw Errore(std::string("la nota ") + lato + " non ha fili");
        // The argument of value_or is computed even when a count was asked for, and then dropped.
        // The zero check above therefore covers both cases.
        return chiesti.value_or(FiliAnteprima(ripetizione));
    } catch (const Errore& e) {
        throw Errore(NomeIngresso(file) + ": " + e.what());
    }
}

// The scale when none is asked: the default, or the largest that keeps the picture within the
// limit, said on standard error.
int Scala(const Tessuto& tessuto) {
    const int scala = ScalaCheEntra(tessuto.Fili(), tessuto.Trame(), ScalaPredefinita);
    if (scala < ScalaPredefinita)
        Avvisi() += "teliera: tessuto: scala di " + std::to_string(scala) + " pixel per filo: a " +
                    std::to_string(ScalaPredefinita) + " il tessuto di " +
                    std::to_string(tessuto.Fili()) + " x " + std::to_string(tessuto.Trame()) +
                    " fili passerebbe il limite di " + std::to_string(LimitePixelTessuto) +
                    " pixel\n";
    return scala;
}

} // namespace

void EseguiTessuto(Argomenti argomenti, std::string& testo) {
    const Opzioni o = LeggiOpzioni(argomenti);
    std::optional<Armatura> armatura;
    try {
        armatura = Armatura::DaNome(o.armatura);
    } catch (const Errore& e) {
        throw ErroreUso(std::string("--armatura: ") + e.what());
    }
    const GruppoPtr ordito = LeggiNotaDa(o.file);
    // The weft is the value of --trama, a file whatever its name, not an argument to parse.
    const GruppoPtr trama = o.trama ? LeggiNotaDaTesto(*o.trama, LeggiTesto(*o.trama)) : ordito;
    const std::size_t fili = Fili(*ordito, o.fili, o.file[0], "dell'ordito");
    const std::size_t trame = Fili(*trama, o.trame, o.trama.value_or(o.file[0]), "della trama");
    const Tessuto tessuto(*ordito, *trama, std::move(*armatura), fili, trame);

    // Not value_or: the default is worked out, and its warning given, only when none is asked.
    const int scala = o.scala ? *o.scala : Scala(tessuto);
    const auto applicazione = ApplicazioneSenzaSchermo(false);
    // The notes' own colours where --colori gives none, the warp's before the weft's.
    MappaColori colori = ColoriConOpzioni(*ordito, o.colori);
    for (const auto& [lettera, colore] : ColoriDellaNota(*trama))
        colori.emplace(lettera, colore);
    const QImage immagine = DisegnaTessuto(tessuto, colori, scala);
    ScriviUscita(*o.uscita, testo, [&](QIODevice& d) { ScriviPNG(d, immagine); });
}

} // namespace teliera::app

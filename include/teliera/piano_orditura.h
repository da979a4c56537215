#pragma once

#include <teliera/model_export.h>

#include <teliera/tipi.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace teliera {

/// What a warp is laid out from on the warping machine.
struct TELIERA_MODEL_EXPORT DatiOrditura {
    /// Ends across the whole warp: the note's expansion repeated from its first thread, the last
    /// repeat cut where they end; none for one repeat of the note. 1 or more.
    std::optional<uint64_t> Fili;
    /// Bobbins the creel holds, 1 or more.
    uint64_t Cantra = 0;
    /// Length of the warp in metres, a positive finite number; none when not known (then no
    /// metres per bobbin).
    std::optional<double> Lunghezza;
    /// Share of yarn added for waste: 0.05 for 5%; 0 or more.
    double Sfrido = 0;
    /// Ends per centimetre; at most one of Riduzione and Altezza.
    std::optional<double> Riduzione;
    /// Width of the warp on the beam in centimetres: the ends per centimetre are Fili / Altezza.
    std::optional<double> Altezza;
    /// Direct warping onto warper's beams instead of sections on the drum.
    bool Diretta = false;
    /// The warper's beams of direct warping; none for ceil(Fili / Cantra).
    std::optional<uint64_t> Subbi;
};

/// One section on the drum, or one beam of direct warping.
struct TELIERA_MODEL_EXPORT SezioneOrditura {
    /// Its number, from 1.
    uint64_t Numero = 0;
    /// Its first end, from 1, counted across the whole warp.
    uint64_t Primo = 0;
    /// Its last end, from 1, counted across the whole warp.
    uint64_t Ultimo = 0;
    /// Its ends: Ultimo - Primo + 1.
    uint64_t Fili = 0;
    /// Its width in centimetres: on the drum Fili / ends per cm; a beam is as wide as the warp.
    /// None when the ends per centimetre are not known.
    std::optional<double> Larghezza;
    /// Its creel: the index of PianoOrditura::Cantre.
    std::size_t Disposizione = 0;
    /// The number of the first section with the same creel (the same colour order): its own
    /// number when it is the first.
    uint64_t Cantra = 0;
};

/// One arrangement of the creel, shared by every section that warps the same colour order.
struct TELIERA_MODEL_EXPORT CantraOrditura {
    /// The colour order as NODUX, compressed.
    std::string Ordine;
    /// Bobbins of each colour of PianoOrditura::Colori, in that order (0 for a colour it lacks).
    std::vector<uint64_t> Rocche;
    /// The number of the first section with it.
    uint64_t Prima = 0;
    /// The sections with it.
    uint64_t Sezioni = 0;
};

/// How a note goes onto the warping machine: sections or beams, each with its creel.
struct TELIERA_MODEL_EXPORT PianoOrditura {
    /// Direct warping: Sezioni are the beams.
    bool Diretta = false;
    /// Threads of one repeat of the note.
    uint64_t FiliRipetizione = 0;
    /// Ends of the warp.
    uint64_t Fili = 0;
    /// Bobbins the creel holds.
    uint64_t Cantra = 0;
    /// The length in metres it was figured for; none when not known.
    std::optional<double> Lunghezza;
    /// The share of waste it was figured for: 0.05 for 5%.
    double Sfrido = 0;
    /// Ends per centimetre, given or figured from the width; none when neither was given.
    std::optional<double> Riduzione;
    /// The ends of every full section (sectional warping) or of the widest beam.
    uint64_t FiliSezione = 0;
    /// The note's colours, in order of first appearance in its expansion.
    std::vector<std::string> Colori;
    /// Every section or beam, in order.
    std::vector<SezioneOrditura> Sezioni;
    /// The creels the technician sets up, in the order of their first sections.
    std::vector<CantraOrditura> Cantre;

    /// The creel of `s`.
    const CantraOrditura& CantraDi(const SezioneOrditura& s) const {
        return Cantre[s.Disposizione];
    }
    /// Metres on each bobbin of the creel of `s`: Lunghezza × the sections with that creel ×
    /// (1 + Sfrido); none without a length.
    std::optional<double> MetriRocca(const SezioneOrditura& s) const;
};

/// One run of a colour in a section's colour order, as the warper follows it.
struct TELIERA_MODEL_EXPORT CorsaOrditura {
    /// Its first end, from 1, counted within the section.
    uint64_t Primo = 0;
    /// Its last end, from 1, counted within the section.
    uint64_t Ultimo = 0;
    /// The colour letter of its ends.
    std::string Colore;
};

/// The plan of warping `nota` as `dati` say. Sectional warping puts whole repeats in every
/// section when a repeat fits the creel; otherwise, and on beams, the ends are shared as equally
/// as the count allows. Raises Errore naming the value for a creel, ends or beams below 1, a
/// length, width, ends per cm or waste that is not a fitting finite number, both a width and ends
/// per cm, beams without direct warping, a beam needing more bobbins than the creel holds, a
/// note without threads, a colour of more than one character, a section longer than an
/// expansion may be, more than 10^6 sections, sections of different stretches that add up to
/// more threads than an expansion may have; ErroreOverflow when a repeat passes 64 bits.
TELIERA_MODEL_EXPORT PianoOrditura CalcolaPianoOrditura(const Gruppo& nota,
                                                        const DatiOrditura& dati);

/// The runs of one colour along section `s` of `piano`, made for `nota`.
TELIERA_MODEL_EXPORT std::vector<CorsaOrditura>
CorseSezione(const Gruppo& nota, const PianoOrditura& piano, const SezioneOrditura& s);

} // namespace teliera

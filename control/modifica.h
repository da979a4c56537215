#pragma once

#include <teliera/tipi.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace teliera {

/// The values of a thread entry that an edit may change, its back link included.
struct ValoriFilo {
    int16_t Numero = 1;
    std::string Colore;
    std::string Descrizione;
    GruppoPtr Padre;

    friend bool operator==(const ValoriFilo&, const ValoriFilo&) = default;
};

/// The values of a group that an edit may change, its back link included, its items apart.
struct ValoriGruppo {
    int16_t Ripetizione = 1;
    std::string Descrizione;
    std::string Commento;
    std::string Disposizione;
    GruppoPtr Padre;

    friend bool operator==(const ValoriGruppo&, const ValoriGruppo&) = default;
};

/// A note as it stood before an edit: its groups and thread entries (every one reachable from its
/// root, or those the edit touched), with their values and each group's list of items, held so
/// that nothing of it goes away meanwhile.
struct Istantanea {
    struct FotoGruppo {
        GruppoPtr Gruppo;
        ValoriGruppo Valori;
        std::vector<Elemento> Elementi;
    };
    struct FotoFilo {
        FiloPtr Filo;
        ValoriFilo Valori;
    };

    GruppoPtr Radice;
    // In the order of the walk; a thread entry that stands in two places is there twice.
    std::vector<FotoGruppo> Gruppi;
    std::vector<FotoFilo> Fili;
};

/// Takes the picture of the note under `radice`; a group reached twice is taken once.
Istantanea Fotografa(const GruppoPtr& radice);

/// Adds to `foto` the thread entry `filo` as it stands now.
void Fotografa(Istantanea& foto, const Filo& filo);

/// Adds to `foto` the group `gruppo` as it stands now: its values and its list of items.
void Fotografa(Istantanea& foto, const Gruppo& gruppo);

/// What one edit changed in a note: the root, and for each object the note held before, the
/// values that differ and the stretch of a group's list that was replaced, before and after.
/// Objects the edit made are held, not described: nothing but this edit reaches them meanwhile.
class Modifica {
public:
    /// The changes from `prima` to the note as it stands now under `radiceDopo`.
    Modifica(const Istantanea& prima, GruppoPtr radiceDopo);

    /// Whether the edit changed nothing.
    bool Vuota() const;

    /// Puts the objects back as they were before the edit (`indietro`) or after it, the very
    /// objects in their places, and gives the root of that note. Valid only while the note
    /// stands as the edit left it (or as it found it, for the way forward).
    GruppoPtr Applica(bool indietro) const;

private:
    struct Elenco {
        GruppoPtr Gruppo;
        std::size_t Da;
        std::vector<Elemento> Prima, Dopo;
    };
    template <typename P, typename V> struct Valori {
        P Oggetto;
        V Prima, Dopo;
    };

    GruppoPtr radicePrima_;
    GruppoPtr radiceDopo_;
    std::vector<Elenco> elenchi_;
    std::vector<Valori<GruppoPtr, ValoriGruppo>> gruppi_;
    std::vector<Valori<FiloPtr, ValoriFilo>> fili_;
};

} // namespace teliera

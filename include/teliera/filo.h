#pragma once

#include <teliera/model_export.h>

#include <teliera/nodux/xml_parser.h>
#include <teliera/registro_modifiche.h>
#include <teliera/tipi.h>

#include <cstdint>
#include <memory>
#include <string>

namespace teliera {

/// One thread entry of a note: Numero threads of the yarn named by the colour letter Colore.
///
/// Objects live in shared_ptr only; make them with Filo::Nuovo(). The back link to the group
/// that last took the entry in does not own that group.
class TELIERA_MODEL_EXPORT Filo : public std::enable_shared_from_this<Filo>,
                                  public nodux::XMLParser {
    struct Chiave {};

public:
    /// For Nuovo() alone, whose key no one else can make.
    explicit Filo(Chiave);
    Filo(const Filo&) = delete;
    Filo& operator=(const Filo&) = delete;

    /// A new entry: a fresh ID, Numero 1, empty Colore and Descrizione, no parent.
    static FiloPtr Nuovo();

    /// Identity of the object, from the millisecond tick count; distinct within a process.
    int32_t ID() const { return id_; }

    /// Number of threads in this entry.
    int16_t Numero() const { return numero_; }
    /// Sets the number of threads, as given (0 and negative counts included).
    void SetNumero(int16_t v) {
        detail::PrimaDi(*this);
        numero_ = v;
    }

    /// Colour letter (yarn code), as stored.
    const std::string& Colore() const { return colore_; }
    /// Sets the colour letter, stored as given.
    void SetColore(std::string v) {
        detail::PrimaDi(*this);
        colore_ = std::move(v);
    }

    /// Free description of the entry.
    const std::string& Descrizione() const;
    /// Sets the free description.
    void SetDescrizione(std::string v);

    /// The group that last took this entry in (the system's Gruppo property), or null.
    GruppoPtr Padre() const { return padre_.lock(); }
    /// Sets the back link to `g` (null for none), without owning it; the group's items are not
    /// touched.
    void SetPadre(const GruppoPtr& g) {
        detail::PrimaDi(*this);
        padre_ = g;
    }

    /// The label shown for the entry: "12A" for 12 threads of A, the colour alone when Numero
    /// is 0 or negative.
    std::string Etichetta() const;

    /// Colore written Numero times in a row; empty when Numero is 0 or less.
    std::string Sviluppo() const;

    /// The entry in NODUX notation: count and colour ("-3A"); empty for a blank colour.
    std::string ToNODUX() const;

    /// Appends ToNODUX() to out, without a temporary text.
    void ScriviNODUX(std::string& out) const;

    /// Appends Sviluppo() to out.
    void ScriviSviluppo(std::string& out) const;

    /// Length in bytes of Sviluppo(), without building it.
    uint64_t LunghezzaSviluppo() const;

    /// The entry as a `<Filo>` element of the note XML; empty for a blank colour.
    std::string ToXML() const;

    /// Appends ToXML() to out.
    void ScriviXML(std::string& out) const;

    /// Reads a `<Filo>` element: CodiceFilato, NumeroFili and Descrizione in any letter case and
    /// order, the later one winning; other children skipped. Raises ErroreConversione when
    /// NumeroFili is not a number within -32768..32767.
    void Parse(const nodux::Nodo& nodo) override;

private:
    friend class Gruppo; // a group sets the back link of the entries it takes in
    int32_t id_;
    int16_t numero_ = 1;
    std::string colore_;
    // Few entries have a description: kept apart, so that an entry costs a note little.
    std::unique_ptr<std::string> descrizione_;
    std::weak_ptr<Gruppo> padre_;
};

} // namespace teliera

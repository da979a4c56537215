#pragma once

#include <teliera/model_export.h>

#include <teliera/articolo.h>
#include <teliera/collezione.h>
#include <teliera/nodux/xml_parser.h>
#include <teliera/registro_modifiche.h>
#include <teliera/tipi.h>
#include <teliera/totali.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace teliera {

struct Filato;

/// An ordered group of items (thread entries and nested groups) repeated Ripetizione times. The
/// root of a note is a Gruppo without a parent; it also carries the note's Commento and
/// Disposizione.
///
/// Items stand at 1-based positions, each under the key "ID" + its ID, so one object stands at
/// most once in one group. A group owns its items; an item's back link does not own its group.
class TELIERA_MODEL_EXPORT Gruppo : public std::enable_shared_from_this<Gruppo>,
                                    public nodux::XMLParser {
    struct Chiave {};

public:
    /// Made by Nuovo only: a group lives in a shared_ptr.
    explicit Gruppo(Chiave);
    Gruppo(const Gruppo&) = delete;
    Gruppo& operator=(const Gruppo&) = delete;
    /// Frees the items; a chain of nested groups of any depth is freed without recursion.
    ~Gruppo() override;

    /// A new group: a fresh ID, empty texts, Ripetizione 1, no items, no parent.
    static GruppoPtr Nuovo();

    /// Deepest nesting of Gruppo and Nota elements that Parse reads; a deeper document is
    /// refused, as the recursive reading and every later walk of the tree would exhaust the
    /// stack.
    static constexpr int LimiteAnnidamento = 1000;

    /// Longest expansion that Sviluppo() builds, in bytes; a longer one raises Errore.
    static constexpr uint64_t LimiteSviluppo = 256ull * 1024 * 1024;

    /// Identity of the object; distinct from every other Filo and Gruppo of the process.
    int32_t ID() const { return id_; }

    /// Description of the group.
    const std::string& Descrizione() const { return descrizione_; }
    /// Sets the description, stored as given.
    void SetDescrizione(std::string v) {
        detail::PrimaDi(*this);
        descrizione_ = std::move(v);
    }

    /// The note's comment; meaningful on the root.
    const std::string& Commento() const { return commento_; }
    /// Sets the note's comment, stored as given.
    void SetCommento(std::string v) {
        detail::PrimaDi(*this);
        commento_ = std::move(v);
    }

    /// The note's arrangement text; meaningful on the root.
    const std::string& Disposizione() const { return disposizione_; }
    /// Sets the note's arrangement text, stored as given.
    void SetDisposizione(std::string v) {
        detail::PrimaDi(*this);
        disposizione_ = std::move(v);
    }

    /// The note's yarn table, one yarn per colour letter; meaningful on the root, empty when the
    /// note has none.
    const std::vector<Filato>& Filati() const;
    /// Replaces the yarn table; raises Errore, changing nothing, for a table that
    /// VerificaFilati refuses.
    void SetFilati(std::vector<Filato> v);

    /// The article the note is the warp of; meaningful on the root, empty when not given.
    const teliera::Articolo& Articolo() const;
    /// Sets the article, stored as given; an empty one means none.
    void SetArticolo(teliera::Articolo v);

    /// How many times the group's content repeats.
    int16_t Ripetizione() const { return ripetizione_; }
    /// Sets how many times the content repeats, as given (0 and negative repeats included).
    void SetRipetizione(int16_t v) {
        detail::PrimaDi(*this);
        ripetizione_ = v;
    }

    /// The enclosing group (the system's Gruppo property); null on the root.
    GruppoPtr Padre() const { return padre_.lock(); }
    /// Sets the back link to `g` (null for none), without owning it; the group's items are not
    /// touched.
    void SetPadre(const GruppoPtr& g) {
        detail::PrimaDi(*this);
        padre_ = g;
    }

    /// Adds a Filo or a Gruppo at the end, before the item that `before` designates, or after the
    /// one that `after` designates (a 1-based position or a key). Returns false, changing
    /// nothing, for the empty value, both references given, a reference to no item, an object
    /// already in this group, or a group that would contain itself.
    bool Aggiungi(const Elemento& item, const RiferimentoOpzionale& before = std::nullopt,
                  const RiferimentoOpzionale& after = std::nullopt);

    /// Adds a new Filo made from the arguments (note the default Numero 0) as Aggiungi does.
    bool AggiungiNuovoFilo(int16_t numero = 0, std::string colore = {},
                           std::string descrizione = {},
                           const RiferimentoOpzionale& before = std::nullopt,
                           const RiferimentoOpzionale& after = std::nullopt);

    /// Aggiungi for a Filo.
    bool AggiungiFilo(const FiloPtr& item, const RiferimentoOpzionale& before = std::nullopt,
                      const RiferimentoOpzionale& after = std::nullopt);

    /// Aggiungi for a Gruppo.
    bool AggiungiGruppo(const GruppoPtr& item, const RiferimentoOpzionale& before = std::nullopt,
                        const RiferimentoOpzionale& after = std::nullopt);

    /// Number of direct items; raises ErroreOverflow past 32767.
    int16_t Conteggio() const;

    /// Number of direct items, unlimited.
    std::size_t Dimensione() const { return elementi_.size(); }

    /// The collection of the direct items, read-only.
    const Collezione& Elementi() const { return elementi_; }

    /// The direct item at 1-based position `index`; the empty value outside 1..Conteggio.
    Elemento Item(int index) const;

    /// Removes the direct item whose key is "ID" + id; nothing when there is none. The removed
    /// item's back link stays as it was.
    void EliminaID(int32_t id);

    /// Removes the direct item at 1-based `posizione`; nothing outside 1..Conteggio.
    void EliminaPosizione(int posizione);

    /// Moves the direct items at 1-based positions da..a, in one move, into `nuovo`, an empty
    /// group, and puts `nuovo` at position da in their place; their back links name `nuovo`.
    /// False, changing nothing, for a range outside 1..Dimensione, da > a, or a `nuovo` that is
    /// null, not empty, or this group or one standing anywhere inside it.
    bool Raccogli(std::size_t da, std::size_t a, const GruppoPtr& nuovo);

    /// Puts the items of the sub-group at 1-based `posizione` in its place, in their order, in
    /// one move; their back links name this group. The sub-group keeps its own list. False,
    /// changing nothing, when no group stands there, one of its items already stands here, or
    /// one of them holds this group.
    bool Sciogli(std::size_t posizione);

    /// Replaces the direct items at 0-based [da, a) by `items`, in one move, leaving every back
    /// link as it is: the way back to a list this group held before. False, changing nothing,
    /// for a range outside 0..Dimensione or when a key of `items` is taken or repeats.
    bool Sostituisci(std::size_t da, std::size_t a, const std::vector<Elemento>& items);
    /// The thread entries of the whole tree in note order, the objects themselves, repeats not
    /// expanded.
    std::vector<FiloPtr> Sequenza() const;

    /// The expansion: one colour per thread, every repeat carried out. Raises Errore when it
    /// would be longer than LimiteSviluppo.
    std::string Sviluppo() const;

    /// Appends Sviluppo() to out, raising Errore first, with out unchanged, as Sviluppo does.
    void ScriviSviluppo(std::string& out) const;

    /// Length in bytes of Sviluppo(), without building it; saturates at UINT64_MAX.
    uint64_t LunghezzaSviluppo() const;

    /// Threads per colour in the expansion, repeats multiplied, in order of first appearance,
    /// and their sum; counted without building the expansion. Entries with an empty colour or
    /// a count of 0 or less add nothing. Raises ErroreOverflow past 64 bits.
    TotaliFili Totali() const;

    /// The note in NODUX notation, such as "2A(1B1C)*4 5D".
    std::string ToNODUX() const;

    /// Appends ToNODUX() to out.
    void ScriviNODUX(std::string& out) const;

    /// The note XML: the whole document for the root, a `<Gruppo>` element for a nested group;
    /// empty for a group without items.
    std::string ToXML() const;

    /// Appends ToXML() to out.
    void ScriviXML(std::string& out) const;

    /// Writes ToXML() to `scrivi` in pieces of about `pezzo` bytes, so that a large note is
    /// never held whole as text; an exception from `scrivi` stops the writing.
    void ScriviXML(const std::function<void(std::string_view)>& scrivi,
                   std::size_t pezzo = 1 << 16) const;

    /// Reads the children of `nodo` into this group, in any letter case and order: the value
    /// elements set the texts and Ripetizione (the later one winning), each Filo and Gruppo
    /// element is read into a new item appended at the end, a Nota or NOTAXML element is read
    /// into this same group, anything else is skipped with its content. Raises
    /// ErroreConversione when Ripetizioni or a NumeroFili is not a number within
    /// -32768..32767, Errore for a nesting deeper than LimiteAnnidamento; the items read until
    /// then stay.
    void Parse(const nodux::Nodo& nodo) override;

    /// Whether `g` is this group or stands somewhere inside it.
    bool Contiene(const Gruppo* g) const;

    /// The direct items, in order (the system's NewEnum).
    std::vector<Elemento>::const_iterator begin() const { return elementi_.Elementi().begin(); }
    /// Past the last direct item.
    std::vector<Elemento>::const_iterator end() const { return elementi_.Elementi().end(); }

private:
    bool Prendi(Elemento item, const RiferimentoOpzionale& before,
                const RiferimentoOpzionale& after);
    // With `scrivi`, `out` goes to it whenever it holds `pezzo` bytes or more.
    void ScriviXML(std::string& out, bool radice, std::size_t pezzo,
                   const std::function<void(std::string_view)>* scrivi) const;
    // `radice`: whether `nodo` holds the note's own elements, where the yarn table may stand.
    void Leggi(const nodux::Nodo& nodo, int livello, bool radice);

    int32_t id_;
    int16_t ripetizione_ = 1;
    std::string descrizione_;
    std::string commento_;
    std::string disposizione_;
    // What only a root carries, kept apart so that a group within a note stays small.
    struct DatiNota;
    std::unique_ptr<DatiNota> nota_;
    std::weak_ptr<Gruppo> padre_;
    // Whether a group has ever taken this one in: one never taken stands inside no other, so
    // the cycle checks need no walk for it.
    bool preso_ = false;
    Collezione elementi_;
};

} // namespace teliera

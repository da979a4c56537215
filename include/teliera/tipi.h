#pragma once

#include <teliera/model_export.h>

#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace teliera {

class Filo;
class Gruppo;

/// How a thread entry is held: shared, as every Filo lives in a shared_ptr.
using FiloPtr = std::shared_ptr<Filo>;
/// How a group is held: shared, as every Gruppo lives in a shared_ptr.
using GruppoPtr = std::shared_ptr<Gruppo>;

/// An item of a group: a thread entry, a nested group, or the empty value (std::monostate).
using Elemento = std::variant<std::monostate, FiloPtr, GruppoPtr>;

/// Designates an item of a group for Before / After: a 1-based position or a key such as "ID517".
using Riferimento = std::variant<int, std::string>;

/// A Before or After argument; std::nullopt stands for a missing argument.
using RiferimentoOpzionale = std::optional<Riferimento>;

/// The key under which an item with this ID stands in a group: "ID" and the decimal ID.
TELIERA_MODEL_EXPORT std::string ChiaveID(int32_t id);

/// The ID of an item (a Filo or a Gruppo); 0 for the empty value.
TELIERA_MODEL_EXPORT int32_t IDElemento(const Elemento& e);

/// The object an item holds (its Filo or its Gruppo), for telling identities apart; null for the
/// empty value.
inline const void* OggettoElemento(const Elemento& e) {
    if (const FiloPtr* f = std::get_if<FiloPtr>(&e))
        return f->get();
    if (const GruppoPtr* g = std::get_if<GruppoPtr>(&e))
        return g->get();
    return nullptr;
}

/// Whether e holds no object.
inline bool Vuoto(const Elemento& e) {
    return std::holds_alternative<std::monostate>(e);
}

} // namespace teliera

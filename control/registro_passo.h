#pragma once

#include "modifica.h"

#include <teliera/registro_modifiche.h>

#include <optional>
#include <unordered_set>

namespace teliera {

/// What one undo step's action touches, as it touches it: each group and thread entry made
/// before the step, taken as it stood the first time it is about to change, wherever it lies.
/// Objects the step makes are left out, as Modifica holds them without describing them; the
/// lists that take them in are taken. Listens on this thread from its making.
class RegistroPasso final : public RegistroModifiche {
public:
    /// For the note under `radice`.
    explicit RegistroPasso(GruppoPtr radice);

    /// Stops listening and gives what was touched, as it stood before.
    Istantanea Concludi();

    void PrimaDi(const Filo& filo) override;
    void PrimaDi(const Gruppo& gruppo) override;

private:
    Istantanea foto_;
    std::unordered_set<const void*> visti_;
    std::optional<AscoltaModifiche> ascolta_;
};

} // namespace teliera

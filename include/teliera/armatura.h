#pragma once

#include <teliera/model_export.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace teliera {

/// A weave: over one repeat of Fili warp threads by Trame picks, whether each crossing lifts the
/// warp (the warp shows) or leaves it down (the weft shows). Warp threads count from the left,
/// picks from the first woven, and the repeat tiles the whole fabric.
class TELIERA_MODEL_EXPORT Armatura {
public:
    /// The weave of `nome`: "tela" (plain, 1/1), "saia2/2", "saia2/1", "saia3/1" (twills of n
    /// warp up and m down, moving one thread to the right each pick), "panama2/2" (basket, the
    /// plain weave on pairs of threads) or "raso5" (warp-faced satin of 5, step 2). Raises
    /// Errore naming the weaves known for any other name.
    static Armatura DaNome(std::string_view nome);

    /// The names DaNome knows, in the order menus offer them.
    static std::span<const std::string_view> Nomi();

    /// The name the weave was made from.
    const std::string& Nome() const { return nome_; }

    /// Warp threads across one repeat.
    int Fili() const { return fili_; }

    /// Picks along one repeat.
    int Trame() const { return trame_; }

    /// Whether the warp thread `filo` is lifted over the pick `trama`: the warp shows there.
    bool Alza(uint64_t filo, uint64_t trama) const {
        return alzate_[static_cast<std::size_t>(trama % static_cast<uint64_t>(trame_)) *
                           static_cast<std::size_t>(fili_) +
                       static_cast<std::size_t>(filo % static_cast<uint64_t>(fili_))] != 0;
    }

    /// The lifts of pick `trama` of the repeat (0 ≤ trama < Trame()), one per warp thread of the
    /// repeat: 1 where the warp shows.
    std::span<const uint8_t> Riga(int trama) const {
        return std::span<const uint8_t>(alzate_).subspan(static_cast<std::size_t>(trama) *
                                                             static_cast<std::size_t>(fili_),
                                                         static_cast<std::size_t>(fili_));
    }

private:
    Armatura(std::string nome, int fili, int trame);

    std::string nome_;
    int fili_;
    int trame_;
    std::vector<uint8_t> alzate_;
};

} // namespace teliera

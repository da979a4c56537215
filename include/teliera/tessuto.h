#pragma once

#include <teliera/model_export.h>

#include <teliera/armatura.h>
#include <teliera/tipi.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace teliera {

/// A stretch of woven fabric: warp threads side by side in the warp note's expansion order,
/// crossed by picks in the weft note's order, each note repeated as often as the stretch needs
/// (the last repeat cut). A crossing shows the warp's colour where the weave lifts the warp and
/// the weft's colour elsewhere. Nothing of Qt: a host draws it in the colours it gives the
/// letters.
class TELIERA_MODEL_EXPORT Tessuto {
public:
    /// The most threads, either way, that a stretch holds.
    static constexpr std::size_t LimiteFili = 1000000;

    /// `fili` threads of `ordito` across, `trame` picks of `trama` along, woven as `armatura`.
    /// Raises Errore when a note has no thread to repeat, or either count is 0 or past
    /// LimiteFili.
    Tessuto(const Gruppo& ordito, const Gruppo& trama, Armatura armatura, std::size_t fili,
            std::size_t trame);

    /// Every colour of the stretch, the warp's in order of first appearance, then the weft's
    /// that the warp lacks; the indices below point into it.
    const std::vector<std::string>& Colori() const { return colori_; }

    /// The colour (index into Colori) of each warp thread, from the left.
    std::span<const uint32_t> Ordito() const { return ordito_; }

    /// The colour (index into Colori) of each pick, from the first.
    std::span<const uint32_t> Trama() const { return trama_; }

    /// The weave.
    const Armatura& Intreccio() const { return armatura_; }

    /// Warp threads across.
    std::size_t Fili() const { return ordito_.size(); }

    /// Picks along.
    std::size_t Trame() const { return trama_.size(); }

    /// The colour (index into Colori) shown where warp thread `filo` crosses pick `trama`.
    uint32_t Colore(std::size_t filo, std::size_t trama) const {
        return armatura_.Alza(filo, trama) ? ordito_[filo] : trama_[trama];
    }

private:
    Armatura armatura_;
    std::vector<std::string> colori_;
    std::vector<uint32_t> ordito_;
    std::vector<uint32_t> trama_;
};

/// The threads a preview shows of a note whose expansion has `ripetizione` threads when none
/// are asked for: whole repeats, as few as make 400 threads or more; 0 for an empty note, and
/// never more than Tessuto::LimiteFili.
TELIERA_MODEL_EXPORT std::size_t FiliAnteprima(uint64_t ripetizione);

} // namespace teliera

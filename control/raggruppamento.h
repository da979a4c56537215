#pragma once

#include <teliera/message_box.h>
#include <teliera/tipi.h>

#include <cstdint>
#include <vector>

namespace teliera {

class Operazioni;
class ShapeRaggruppa;
struct Stato;

/// Makes a group of a dragged range of rows: checks that the range cuts through no group and is
/// not already one, then moves its items into a new group with repeat 1 in one move.
class Raggruppamento {
public:
    Raggruppamento(Stato& stato, ShapeRaggruppa& riquadro, Operazioni& operazioni,
                   const MessageBox& messageBox);

    /// Groups the rows from `rigaDa` to `rigaA`, in either order; refuses a range that cuts
    /// through a group and tells when it already is one. Ends with the new group's panel open.
    void Raggruppa(int32_t rigaDa, int32_t rigaA);

private:
    // The thread of `riga`, then its ancestors nearest first up to GruppoNota.
    std::vector<Elemento> Catena(int32_t riga) const;

    Stato& s_;
    ShapeRaggruppa& riquadro_;
    Operazioni& op_;
    const MessageBox& messageBox_;
};

} // namespace teliera

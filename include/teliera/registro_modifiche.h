#pragma once

// Who is told of each change to a note's objects: an undo step keeps what its action touches
// instead of a picture of the whole note.

#include <teliera/model_export.h>

#include <cstdint>

namespace teliera {

class Filo;
class Gruppo;

/// Told of each thread entry and group just before one of its values, its back link or its
/// list of items changes, on the thread that changes it; told again at every later change.
class TELIERA_MODEL_EXPORT RegistroModifiche {
public:
    virtual ~RegistroModifiche() = default;
    /// `filo` is about to change.
    virtual void PrimaDi(const Filo& filo) = 0;
    /// `gruppo` is about to change.
    virtual void PrimaDi(const Gruppo& gruppo) = 0;
};

/// While it lives, `registro` is told of every change made on this thread to any note, beside
/// the other registries listening (an undo step of one control may run into a step of another).
class TELIERA_MODEL_EXPORT AscoltaModifiche {
public:
    /// Starts telling `registro`, which must outlive the listener, on this thread; it is told
    /// before the registries already listening.
    explicit AscoltaModifiche(RegistroModifiche& registro);
    ~AscoltaModifiche();
    AscoltaModifiche(const AscoltaModifiche&) = delete;
    AscoltaModifiche& operator=(const AscoltaModifiche&) = delete;

    /// Whether the object of identity `id` was made since the listening began.
    bool FattoDopo(int32_t id) const;

    /// Tells every registry listening on this thread that `oggetto` is about to change.
    template <typename T> static void Avvisa(const T& oggetto) {
        for (AscoltaModifiche* a = primo_; a; a = a->prossimo_)
            a->registro_.PrimaDi(oggetto);
    }

private:
    static constinit thread_local AscoltaModifiche* primo_;
    RegistroModifiche& registro_;
    AscoltaModifiche* prossimo_ = nullptr;
    AscoltaModifiche* precedente_ = nullptr;
    int32_t confine_;
};

namespace detail {

/// What each change to a thread entry or a group calls first.
template <typename T> void PrimaDi(const T& oggetto) {
    AscoltaModifiche::Avvisa(oggetto);
}

} // namespace detail

} // namespace teliera

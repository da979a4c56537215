#pragma once

// The notes whose drawings and printouts are pinned: the examples, the shapes the drawing and
// printing tests build by hand, and random notes from a fixed seed.

#include <teliera/tipi.h>

#include <string>
#include <vector>

namespace test {

struct NotaDelCorpus {
    std::string nome;
    teliera::GruppoPtr nota;
    /// A group of the note deep enough to have groups above it, to print as the base; null for
    /// a note without one.
    teliera::GruppoPtr base;
};

/// The whole corpus, made anew on each call (the notes are the same every time).
std::vector<NotaDelCorpus> Corpus();

/// The example notes alone.
std::vector<NotaDelCorpus> Esempi();

} // namespace test

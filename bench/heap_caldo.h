#pragma once

// A warm heap, as a long-running host reading or building note after note has it: the
// allocator keeps the memory it was given instead of handing large blocks and the top of the
// heap back to the system, which would clear the pages again for the next note. The setting
// holds for the rest of the process, so a benchmark measured both ways runs this one last.

#include <malloc.h>

namespace bench {

inline void HeapCaldo() {
    static const bool fatto = [] {
        mallopt(M_MMAP_THRESHOLD, 1 << 30);
        mallopt(M_TRIM_THRESHOLD, 1 << 30);
        return true;
    }();
    (void)fatto;
}

} // namespace bench

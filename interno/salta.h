#pragma once

// Shared by the libraries only, never installed: no host has a use for it.

namespace teliera {

/// Runs one step of a procedure whose errors are skipped: a failure of the step is swallowed and
/// reported as false, so the caller's next step still runs.
template <typename Passo> bool Salta(Passo&& passo) noexcept {
    try {
        passo();
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace teliera

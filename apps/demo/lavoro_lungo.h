#pragma once

#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>

class QIODevice;
class QWidget;

namespace teliera::demo {

/// The size of a work that EseguiConAvanzamento does at once.
inline constexpr std::uint64_t ByteSubito = 4 << 20;

/// Runs `lavoro` on a thread of its own, so that the window keeps painting while a big note is
/// read or written; user input waits meanwhile. Past half a second a progress dialog over
/// `finestra` says `testo`, with a button to cancel: the work sees its flag set and may stop
/// early; either way its result is to be dropped. Returns false when the user cancelled; a
/// failure of the work is raised again here, once it has ended. A work on fewer than
/// ByteSubito bytes (`byte`) is done at once on this thread: it ends before a dialog would show.
bool EseguiConAvanzamento(QWidget* finestra, const QString& testo, std::uint64_t byte,
                          const std::function<void(const std::atomic_bool& annullato)>& lavoro);

/// Writes at `percorso`, whole or not at all as the one writer does, what `scrivi` puts into the
/// device it is handed; with `annullato` set by the time `scrivi` has ended, the file is left as
/// it was and it gives false. Raises Errore naming the file on a failure.
bool ScriviSalvoAnnullato(const QString& percorso, const std::atomic_bool* annullato,
                          const std::function<void(QIODevice& uscita)>& scrivi);

} // namespace teliera::demo

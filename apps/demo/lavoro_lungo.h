#pragma once

#include <QString>

#include <atomic>
#include <functional>

class QWidget;

namespace teliera::demo {

/// Runs `lavoro` on a thread of its own, so that the window keeps painting while a big note is
/// read or written; user input waits meanwhile. Past half a second a progress dialog over
/// `finestra` says `testo`, with a button to cancel: the work sees its flag set and may stop
/// early; either way its result is to be dropped. Returns false when the user cancelled; a
/// failure of the work is raised again here, once it has ended.
bool EseguiConAvanzamento(QWidget* finestra, const QString& testo,
                          const std::function<void(const std::atomic_bool& annullato)>& lavoro);

} // namespace teliera::demo

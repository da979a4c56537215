#pragma once

// Where the commands that draw or print put their file: the path of -o, or standard output.

#include <QIODevice>

#include <functional>
#include <string>

namespace teliera::app {

/// Writes what `scrivi` puts into the device it is handed to `percorso`, whole or not at all
/// (a FIFO or a device as a stream), or for "-" into `uscita`, which main writes on standard
/// output. Raises Errore naming the file on any failure.
void ScriviUscita(const std::string& percorso, std::string& uscita,
                  const std::function<void(QIODevice& dispositivo)>& scrivi);

} // namespace teliera::app

#pragma once

// Where the commands that draw or print put their file: the path of -o, or standard output.

#include <QIODevice>

#include <functional>
#include <string>
#include <vector>

namespace teliera::app {

/// Writes what `scrivi` puts into the device it is handed to `percorso`, whole or not at all
/// (a FIFO or a device as a stream), or for "-" into `uscita`, which main writes on standard
/// output. Raises Errore naming the file on any failure.
void ScriviUscita(const std::string& percorso, std::string& uscita,
                  const std::function<void(QIODevice& dispositivo)>& scrivi);

/// One output of a command: where it goes and what writes it.
struct Uscita {
    std::string percorso;
    std::function<void(QIODevice& dispositivo)> scrivi;
};

/// ScriviUscita for several outputs that land together: each is written whole first, and only
/// once all are written does any replace its file or reach `uscita`, so a failure of one leaves
/// every old file as it was. A FIFO or a device still takes its bytes as they come.
void ScriviUsciteInsieme(const std::vector<Uscita>& uscite, std::string& uscita);

} // namespace teliera::app

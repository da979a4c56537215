/*
 * Lets `scrivi` write through ScriviConDispositivo, or for "-" into memory, appended to `uscita`
 * only once `scrivi` returns: if it throws, `uscita` is unchanged.
 */
#include "uscita_file.h"

#include <teliera/dispositivo_file.h>
#include <teliera/errore.h>

#include <QBuffer>

namespace teliera::app {

void ScriviUscita(const std::string& percorso, std::string& uscita,
                  const std::function<void(QIODevice& dispositivo)>& scrivi) {
    if (percorso != "-") {
        ScriviConDispositivo(percorso, scrivi);
        return;
    }
    QByteArray byte;
    QBuffer memoria(&byte);
    memoria.open(QIODevice::WriteOnly);
    scrivi(memoria);
    uscita.append(byte.constData(), std::size_t(byte.size()));
}

} // namespace teliera::app

/*
 * Runs a writer callback on a file's device or, for "-", on a memory buffer whose bytes are
 * appended to the caller's string. For several outputs it runs each writer first, then confirms
 * the files in order, then extends the string.
 */
#include "uscita_file.h"

#include <teliera/dispositivo_file.h>
#include <teliera/errore.h>

#include <QBuffer>

#include <memory>

namespace teliera::app {

namespace {

std::string InMemoria(const std::function<void(QIODevice& dispositivo)>& scrivi) {
    QByteArray byte;
    QBuffer memoria(&byte);
    memoria.open(QIODevice::WriteOnly);
    scrivi(memoria);
    return byte.toStdString();
}

// An output written to its temporary, waiting for the others.
struct InAttesa {
    // Declared before the device built on it, so it is destroyed after it; both stay at a fixed
    // address when the vector grows.
    std::unique_ptr<ScritturaFile> file;
    std::unique_ptr<DispositivoFile> dispositivo;
};

} // namespace

void ScriviUscita(const std::string& percorso, std::string& uscita,
                  const std::function<void(QIODevice& dispositivo)>& scrivi) {
    if (percorso != "-") {
        ScriviConDispositivo(percorso, scrivi);
        return;
    }
    uscita += InMemoria(scrivi);
}

void ScriviUsciteInsieme(const std::vector<Uscita>& uscite, std::string& uscita) {
    std::vector<InAttesa> scritte;
    std::string standard;
    for (const Uscita& u : uscite) {
        if (u.percorso == "-") {
            standard += InMemoria(u.scrivi);
            continue;
        }
        InAttesa& a = scritte.emplace_back();
        a.file = std::make_unique<ScritturaFile>(u.percorso);
        a.dispositivo = std::make_unique<DispositivoFile>(*a.file);
        try {
            u.scrivi(*a.dispositivo);
        } catch (const Errore&) {
            // A writer that gave up because the device refused a write: the device says why.
            a.dispositivo->ControllaScritture();
            throw;
        }
        // A writer may also return normally after a refused write.
        a.dispositivo->ControllaScritture();
    }
    for (InAttesa& a : scritte)
        a.dispositivo->Conferma();
    // Appended last, so an exception above leaves `uscita` unchanged.
    uscita += standard;
}

} // namespace teliera::app

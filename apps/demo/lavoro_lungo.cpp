#include "lavoro_lungo.h"

#include <teliera/dispositivo_file.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QProgressDialog>
#include <QTimer>

#include <exception>
#include <memory>
#include <thread>

namespace teliera::demo {

namespace {

// What a quick open or save never shows.
constexpr int AttesaMs = 500;

} // namespace

bool EseguiConAvanzamento(QWidget* finestra, const QString& testo, std::uint64_t byte,
                          const std::function<void(const std::atomic_bool& annullato)>& lavoro) {
    std::atomic_bool annullato{false}, finito{false};
    if (byte < ByteSubito) {
        lavoro(annullato);
        return true;
    }
    std::exception_ptr errore;
    QEventLoop ciclo;
    std::thread lavoratore([&] {
        try {
            lavoro(annullato);
        } catch (...) {
            errore = std::current_exception();
        }
        finito = true;
        QMetaObject::invokeMethod(
            &ciclo, [&ciclo] { ciclo.exit(0); }, Qt::QueuedConnection);
    });
    // Until the dialog shows, the window paints but takes no input: nothing edits the note that
    // is being read or written.
    QTimer attesa;
    attesa.setSingleShot(true);
    QObject::connect(&attesa, &QTimer::timeout, &ciclo, [&ciclo] { ciclo.exit(1); });
    attesa.start(AttesaMs);
    std::unique_ptr<QProgressDialog> dialogo;
    if (!finito && ciclo.exec(QEventLoop::ExcludeUserInputEvents) == 1 && !finito) {
        dialogo = std::make_unique<QProgressDialog>(
            testo, QCoreApplication::translate("teliera::demo::LavoroLungo", "Annulla"), 0, 0,
            finestra);
        dialogo->setWindowModality(Qt::WindowModal);
        dialogo->setMinimumDuration(0);
        QObject::connect(dialogo.get(), &QProgressDialog::canceled, &ciclo,
                         [&annullato] { annullato = true; });
        dialogo->show();
        ciclo.exec();
    }
    lavoratore.join();
    if (errore)
        std::rethrow_exception(errore);
    return !annullato;
}

bool ScriviSalvoAnnullato(const QString& percorso, const std::atomic_bool* annullato,
                          const std::function<void(QIODevice& uscita)>& scrivi) {
    // Leaves the writing before the file is put in place, which then stays as it was.
    struct Annullato {};
    try {
        ScriviConDispositivo(QFile::encodeName(percorso).toStdString(), [&](QIODevice& uscita) {
            scrivi(uscita);
            if (annullato && *annullato)
                throw Annullato{};
        });
    } catch (const Annullato&) {
        return false;
    }
    return true;
}

} // namespace teliera::demo

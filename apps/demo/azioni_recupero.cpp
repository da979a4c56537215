#include "azioni_recupero.h"

#include "azioni_file.h"
#include "dialoghi.h"

#include <teliera/forme_fedeli.h>
#include <teliera/gruppo.h>
#include <teliera/teliera.h>

#include <QEvent>
#include <QFileInfo>
#include <QMainWindow>
#include <QUndoStack>

namespace teliera::demo {

namespace {

// The copy is written as a save writes the file, so that a note of a comment alone comes back.
QByteArray XMLDaRecuperare(Teliera& teliera) {
    QByteArray xml;
    ScriviXMLFedele(*teliera.GruppoNota(), [&](std::string_view pezzo) {
        xml.append(pezzo.data(), static_cast<qsizetype>(pezzo.size()));
    });
    return xml + '\n';
}

} // namespace

AzioniRecupero::AzioniRecupero(QMainWindow& finestra, Teliera& teliera, Dialoghi& dialoghi,
                               AzioniFile& file, const QString& cartella)
    : finestra_(finestra), dialoghi_(dialoghi), file_(file),
      recupero_(cartella, Recupero::Nota{[this] { return finestra_.isWindowModified(); },
                                         [&teliera] { return XMLDaRecuperare(teliera); },
                                         [this] { return file_.Percorso(); }}) {
    connect(&teliera, &Teliera::Update, this, [this] { recupero_.Cambiata(); });
    connect(teliera.PilaAnnulla(), &QUndoStack::indexChanged, this, [this] {
        // The mark follows the step: the copy is written after it.
        QMetaObject::invokeMethod(
            this, [this] { recupero_.Passo(); }, Qt::QueuedConnection);
    });
    // Saved, new, opened or given up: the mark goes, and the copy with it.
    finestra.installEventFilter(this);
}

bool AzioniRecupero::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == &finestra_ && evento->type() == QEvent::ModifiedChange)
        recupero_.Cambiata();
    return false;
}

bool AzioniRecupero::Offri() {
    std::vector<FileRecupero> copie = recupero_.Orfani();
    while (!copie.empty()) {
        const std::optional<SceltaRecupero> scelta = dialoghi_.ScegliRecupero(&finestra_, copie);
        if (!scelta || scelta->Indice >= copie.size())
            return false;
        const FileRecupero f = copie[scelta->Indice];
        switch (scelta->Scelta) {
        case SceltaRecupero::Azione::Elimina:
            recupero_.Elimina(f);
            copie.erase(copie.begin() + std::ptrdiff_t(scelta->Indice));
            break;
        case SceltaRecupero::Azione::ApriOriginale:
            return !f.Originale.isEmpty() && file_.Apri(f.Originale);
        case SceltaRecupero::Azione::Ripristina:
            if (!file_.Ripristina(f.Copia, f.Originale))
                return false;
            // This window's own copy takes its place.
            recupero_.Scrivi();
            recupero_.Elimina(f);
            return true;
        }
    }
    return false;
}

} // namespace teliera::demo

#include "azioni_impostazioni.h"

#include "colori_nota.h"
#include "dialoghi.h"
#include "protezione.h"

#include <teliera/errore.h>
#include <teliera/property_bag.h>
#include <teliera/teliera.h>

#include <QMainWindow>
#include <QSettings>

namespace teliera::demo {

namespace {

// The control's saved properties, under a group of their own as a host keeps each control's.
const QString GruppoControllo = QStringLiteral("Teliera");

// The settings opened at the control's group, closed again however the work ends.
class NelGruppo {
public:
    NelGruppo(QSettings& s, const QString& gruppo) : s_(s) { s_.beginGroup(gruppo); }
    ~NelGruppo() { s_.endGroup(); }
    NelGruppo(const NelGruppo&) = delete;
    NelGruppo& operator=(const NelGruppo&) = delete;

private:
    QSettings& s_;
};

} // namespace

void AzioniImpostazioni::Apri() {
    const AspettoControllo attuale{teliera_.Font(), teliera_.BackColor(), teliera_.ForeColor(),
                                   teliera_.BorderStyle(), teliera_.Appearance()};
    const std::optional<Impostazioni> scelte = dialoghi_.ChiediImpostazioni(
        &finestra_, {teliera_.Vista().Lettere(), colori_.Colori(), attuale});
    if (!scelte)
        return;
    colori_.SetLettere(scelte->Lettere);
    colori_.SetColori(scelte->Colori);
    colori_.Applica();
    const AspettoControllo& a = scelte->Aspetto;
    // The redraws a new look makes signal Update, but the note itself is as it was.
    const bool modificata = finestra_.isWindowModified();
    try {
        // The fore colour first: it shows only from a redraw, which the others make.
        teliera_.SetForeColor(a.ForeColor);
        teliera_.SetFont(a.Font);
        teliera_.SetBackColor(a.BackColor);
        teliera_.SetBorderStyle(a.BorderStyle);
        teliera_.SetAppearance(a.Appearance);
    } catch (const Errore& e) {
        dialoghi_.Errore(&finestra_,
                         tr("L'aspetto scelto non si può dare alla nota: %1").arg(Testo(e)));
    }
    finestra_.setWindowModified(modificata);
    SalvaAspetto();
}

void AzioniImpostazioni::CaricaAspetto() {
    try {
        const NelGruppo gruppo(impostazioni_, GruppoControllo);
        teliera_.ReadProperties(SettingsPropertyBag(impostazioni_));
    } catch (const Errore& e) {
        dialoghi_.Errore(&finestra_, tr("L'aspetto salvato non si può leggere da %1: %2")
                                         .arg(impostazioni_.fileName(), Testo(e)));
    }
}

void AzioniImpostazioni::SalvaAspetto() {
    QString errore;
    try {
        const NelGruppo gruppo(impostazioni_, GruppoControllo);
        SettingsPropertyBag bag(impostazioni_);
        teliera_.WriteProperties(bag);
    } catch (const Errore& e) {
        errore = Testo(e);
    }
    // Written now, so that a file that takes nothing is told of while the user is here.
    if (errore.isEmpty()) {
        impostazioni_.sync();
        if (impostazioni_.status() != QSettings::NoError)
            errore = tr("il file non si può scrivere");
    }
    if (!errore.isEmpty())
        dialoghi_.Errore(
            &finestra_,
            tr("L'aspetto non si può salvare in %1: %2").arg(impostazioni_.fileName(), errore));
}

} // namespace teliera::demo

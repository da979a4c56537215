#pragma once

// The window's settings: the dialog of the colour letters, their colours and the control's
// look, and the look kept between runs.

#include <QCoreApplication>

class QMainWindow;
class QSettings;

namespace teliera {
class Teliera;
}

namespace teliera::demo {

class ColoriNota;
class Dialoghi;

/// The settings of the window `finestra`.
class AzioniImpostazioni {
    Q_DECLARE_TR_FUNCTIONS(teliera::demo::FinestraDemo)

public:
    /// Every reference must outlive it.
    AzioniImpostazioni(QMainWindow& finestra, Teliera& teliera, Dialoghi& dialoghi,
                       QSettings& impostazioni, ColoriNota& colori)
        : finestra_(finestra), teliera_(teliera), dialoghi_(dialoghi), impostazioni_(impostazioni),
          colori_(colori) {}

    /// Asks for the settings and applies and keeps those chosen.
    void Apri();
    /// Gives the control the look kept in the settings; one that does not read is reported.
    void CaricaAspetto();
    /// Keeps the control's look in the settings, written at once; a failure is reported.
    void SalvaAspetto();

private:
    QMainWindow& finestra_;
    Teliera& teliera_;
    Dialoghi& dialoghi_;
    QSettings& impostazioni_;
    ColoriNota& colori_;
};

} // namespace teliera::demo

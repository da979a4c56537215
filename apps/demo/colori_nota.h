#pragma once

// The yarn colours at work in the window: the letters and their colours kept between runs, the
// swatches on the diagram and beside the totals, the fabric preview dock, the yarn
// calculation and the warping plan.

#include <teliera/wif.h>

#include <QCoreApplication>
#include <QStringList>

class QMainWindow;
class QMenu;
class QSettings;

namespace teliera {
class Teliera;
}

namespace teliera::demo {

class DialogoFilati;
class DialogoFilatiNota;
class DialogoOrditura;
class Dialoghi;
class PannelloNota;

/// The colour letters and their colours of the window `finestra`, as its settings keep them.
class ColoriNota {
    Q_DECLARE_TR_FUNCTIONS(teliera::demo::FinestraDemo)

public:
    /// Gives the control the letters kept in `impostazioni` and reads the colours kept there.
    /// Every reference must outlive it.
    ColoriNota(QMainWindow& finestra, Teliera& teliera, PannelloNota& pannello, Dialoghi& dialoghi,
               QSettings& impostazioni);

    /// The colours chosen for letters; a letter without one takes its standard colour.
    const MappaColori& Colori() const { return colori_; }
    /// Keeps `colori` as the chosen colours; Applica shows them.
    void SetColori(const MappaColori& colori);
    /// Gives the control the letters `lettere` and keeps them.
    void SetLettere(const QStringList& lettere);
    /// Shows every letter that may be typed in its colour, on the diagram and the panel.
    void Applica();
    /// Adds the fabric dock beside the note's, the yarn calculation, the note's own yarns and
    /// the warping plan to `strumenti`.
    void CreaStrumenti(QMenu* strumenti);

private:
    // The colours the fabric and the warping plan show.
    MappaColori InUso() const;

    QMainWindow& finestra_;
    Teliera& teliera_;
    PannelloNota& pannello_;
    Dialoghi& dialoghi_;
    QSettings& impostazioni_;
    MappaColori colori_;
    DialogoFilati* filati_ = nullptr;
    DialogoFilatiNota* filatiNota_ = nullptr;
    DialogoOrditura* orditura_ = nullptr;
};

} // namespace teliera::demo

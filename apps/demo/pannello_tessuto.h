#pragma once

#include <teliera/tipi.h>
#include <teliera/wif.h>

#include <QImage>
#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace teliera {
class Teliera;
}

namespace teliera::demo {

class Dialoghi;

/// The fabric preview: the note on the control as the warp, woven with this note or another
/// file as the weft, in the letters' colours, brought up to date at every Update. The weave,
/// the weft and the zoom are chosen here, and the picture is exported as PNG.
class PannelloTessuto : public QWidget {
    Q_OBJECT

public:
    /// The most threads shown either way: enough to judge a fabric, and a picture that stays
    /// quick to make at every Update.
    static constexpr std::size_t FiliMassimi = 600;

    /// A preview of `teliera`'s note that asks for files through `dialoghi` and takes the
    /// letters' colours from `colori`; all three must outlive it.
    PannelloTessuto(Teliera& teliera, Dialoghi& dialoghi, std::function<MappaColori()> colori,
                    QWidget* parent = nullptr);

    /// Weaves and draws again: at once when the panel is in view, else when it comes into view
    /// (a tab behind the side panel costs nothing at every edit of a big note).
    void Aggiorna();

    /// Weaves in `armatura` (one of Armatura::Nomi) with `trama` as the weft, called `nome` in
    /// the list of wefts; with no `trama`, the note itself.
    void Tessi(const QString& armatura, GruppoPtr trama, const QString& nome);

    /// Whether the panel is in view: its dock tells, since a tab behind another one stays
    /// shown, only out of sight. It is, until told otherwise.
    void SetInVista(bool inVista);

    /// The picture shown, woven first when it is not yet up to date; null when the note has no
    /// thread to weave.
    const QImage& Immagine();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void TessiOra();
    void ScegliTrama(int indice);
    void EsportaPng();

    Teliera& teliera_;
    Dialoghi& dialoghi_;
    std::function<MappaColori()> colori_;
    QComboBox* armatura_;
    QComboBox* trama_;
    QSpinBox* zoom_;
    QPushButton* esporta_;
    QLabel* vista_;
    GruppoPtr altraTrama_;
    QImage immagine_;
    bool daTessere_ = true;
    bool inVista_ = true;
};

} // namespace teliera::demo

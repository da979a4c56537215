#pragma once

#include <teliera/totali.h>
#include <teliera/wif.h>

#include <QWidget>

#include <cstdint>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;

namespace teliera {
class Gruppo;
class Teliera;
} // namespace teliera

namespace teliera::demo {

/// The side panel: what the note on the control amounts to, brought up to date at every Update
/// (its NODUX notation, its expansion and length, its threads per colour with a swatch of each
/// colour and their total, in the order chosen), and the note's comment and arrangement, which
/// the user edits here, each an undoable step of the control. The NODUX box takes a notation
/// too: Enter puts it in place of the note, as one step that keeps the note's comment and
/// arrangement.
class PannelloNota : public QWidget {
    Q_OBJECT

public:
    /// Longest expansion shown whole; a longer one shows this many bytes of its beginning, and
    /// its length.
    static constexpr uint64_t SviluppoMostrato = 100000;

    /// A panel that follows `teliera`, which must outlive it.
    explicit PannelloNota(Teliera& teliera, QWidget* parent = nullptr);

    /// Reads the note from the control again.
    void Aggiorna();

    /// Puts the notation typed in the NODUX box in place of the note. False, with the column
    /// where it stops reading selected in the box and the note unchanged, for one that does not
    /// read.
    bool ApplicaNODUX();

    /// The colours of the letters, for the swatches beside their totals.
    void SetColori(const MappaColori& colori);

signals:
    /// The user changed the note's comment or arrangement.
    void NotaModificata();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void AggiornaColori();
    QString SviluppoAccorciato(const Gruppo& nota) const;

    Teliera& teliera_;
    QPlainTextEdit* nodux_;
    QLabel* lunghezza_;
    QPlainTextEdit* sviluppo_;
    QTableWidget* colori_;
    QComboBox* ordine_;
    QLabel* totale_;
    MappaColori coloriLettere_;
    TotaliFili totali_;
    QString erroreTotali_;
    QPlainTextEdit* commento_;
    std::optional<QString> commentoMostrato_;
    QLineEdit* disposizione_;
    bool riempio_ = false;
};

} // namespace teliera::demo

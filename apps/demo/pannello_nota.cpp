#include "pannello_nota.h"

#include "colori_lettere.h"
#include "inizio_sviluppo.h"

#include <teliera/errore.h>
#include <teliera/errore_colonna.h>
#include <teliera/filati_nota.h>
#include <teliera/gruppo.h>
#include <teliera/lettura_nodux.h>
#include <teliera/nota_digitata.h>
#include <teliera/teliera.h>
#include <teliera/testo.h>
#include <teliera/testo_errore.h>
#include <teliera/totali.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextCursor>
#include <QUndoCommand>
#include <QUndoStack>

#include <algorithm>

namespace teliera::demo {

namespace {

// The box has no parent yet: the form layout gives it one. Wrapping anywhere lets a long run
// without blanks fit the width.
QPlainTextEdit* SolaLettura(const QString& nome, int righe) {
    auto* t = new QPlainTextEdit;
    t->setObjectName(nome);
    t->setReadOnly(true);
    t->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    t->setWordWrapMode(QTextOption::WrapAnywhere);
    t->setFixedHeight(t->fontMetrics().lineSpacing() * righe + 12);
    return t;
}

// The colour as a small square with a thin outline, so that a white yarn shows.
QIcon Campione(const QColor& colore, int lato) {
    QPixmap p(lato, lato);
    p.fill(QColor(128, 128, 128));
    // The grey left uncovered, one pixel on each side, is the outline. The painter is a temporary,
    // so it has finished before the icon is made from p.
    QPainter(&p).fillRect(1, 1, lato - 2, lato - 2, colore);
    return QIcon(p);
}

void Imposta(QPlainTextEdit* t, const QString& testo) {
    // Left alone when equal, so that the user's cursor and scrolling stay where they are.
    if (t->toPlainText() != testo)
        t->setPlainText(testo);
}

// The note's comment or arrangement as typed in the panel, one undo step per field: what is
// typed on in the same field joins the step.
class CampoNota final : public QUndoCommand {
public:
    // The values are also the command ids: distinct, so that the two fields do not merge together,
    // and not -1, which would stop merging.
    enum Campo { Commento = 1, Disposizione = 2 };

    CampoNota(PannelloNota& pannello, Teliera& teliera, Campo campo, QString prima, QString dopo)
        : QUndoCommand(
              campo == Commento
                  ? QCoreApplication::translate("teliera::demo::PannelloNota", "Modifica commento")
                  : QCoreApplication::translate("teliera::demo::PannelloNota",
                                                "Modifica disposizione")),
          pannello_(pannello), teliera_(teliera), campo_(campo), prima_(std::move(prima)),
          dopo_(std::move(dopo)) {}

    int id() const override { return campo_; }
    // The stack offers only a command with the same id, so the cast holds. prima_ stays: empty to
    // a, then a to ab, becomes empty to ab, and one undo clears both letters.
    bool mergeWith(const QUndoCommand* altro) override {
        dopo_ = static_cast<const CampoNota*>(altro)->dopo_;
        return true;
    }
    void undo() override { Scrivi(prima_); }
    void redo() override { Scrivi(dopo_); }

private:
    void Scrivi(const QString& testo) {
        if (campo_ == Commento)
            teliera_.SetCommento(testo);
        else
            teliera_.SetDisposizione(testo);
        // Typed already on the first redo: the field, equal, keeps its cursor.
        pannello_.Aggiorna();
    }

    PannelloNota& pannello_;
    Teliera& teliera_;
    Campo campo_;
    QString prima_;
    QString dopo_;
};

// Index in `testo` of the code point at 1-based `colonna`; the end past the last.
int Posizione(const QString& testo, std::size_t colonna) {
    int i = 0;
    // A surrogate pair is two units but one code point: with a, a pair and b, column 3 gives index
    // 3, not 2.
    for (std::size_t c = 1; c < colonna && i < testo.size(); ++c)
        i += testo[i].isHighSurrogate() && i + 1 < testo.size() ? 2 : 1;
    return i;
}

} // namespace

PannelloNota::PannelloNota(Teliera& teliera, QWidget* parent)
    : QWidget(parent), teliera_(teliera), nodux_(SolaLettura(QStringLiteral("NODUX"), 3)),
      lunghezza_(new QLabel), sviluppo_(SolaLettura(QStringLiteral("Sviluppo"), 4)),
      colori_(new QTableWidget(0, 2)), ordine_(new QComboBox), totale_(new QLabel),
      commento_(new QPlainTextEdit), disposizione_(new QLineEdit) {
    lunghezza_->setObjectName(QStringLiteral("Lunghezza"));
    colori_->setObjectName(QStringLiteral("FiliPerColore"));
    // One repeat of the note, not the warp: the yarn calculation counts that.
    colori_->setHorizontalHeaderLabels({tr("Colore"), tr("Fili in una ripetizione")});
    colori_->verticalHeader()->hide();
    colori_->verticalHeader()->setDefaultSectionSize(colori_->fontMetrics().height() + 6);
    colori_->horizontalHeader()->setStretchLastSection(true);
    colori_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    colori_->setSelectionMode(QAbstractItemView::NoSelection);
    ordine_->setObjectName(QStringLiteral("OrdineFili"));
    ordine_->addItems(
        {tr("In ordine di apparizione"), tr("Per lettera"), tr("Per numero di fili")});
    totale_->setObjectName(QStringLiteral("TotaleFili"));
    commento_->setObjectName(QStringLiteral("Commento"));
    commento_->setFixedHeight(commento_->fontMetrics().lineSpacing() * 3 + 12);
    disposizione_->setObjectName(QStringLiteral("Disposizione"));

    auto* forma = new QFormLayout(this);
    forma->setRowWrapPolicy(QFormLayout::WrapAllRows);
    forma->addRow(QStringLiteral("NODUX"), nodux_);
    forma->addRow(tr("Sviluppo"), sviluppo_);
    forma->addRow(lunghezza_);
    forma->addRow(tr("Fili per colore"), ordine_);
    forma->addRow(colori_);
    forma->addRow(totale_);
    forma->addRow(tr("Commento"), commento_);
    forma->addRow(tr("Disposizione"), disposizione_);

    connect(&teliera_, &Teliera::Update, this, &PannelloNota::Aggiorna);
    connect(ordine_, &QComboBox::currentIndexChanged, this, &PannelloNota::AggiornaColori);
    connect(commento_, &QPlainTextEdit::textChanged, this, [this] {
        if (riempio_)
            return;
        commentoMostrato_.reset();
        teliera_.PilaAnnulla()->push(new CampoNota(*this, teliera_, CampoNota::Commento,
                                                   teliera_.Commento(), commento_->toPlainText()));
        emit NotaModificata();
    });
    connect(disposizione_, &QLineEdit::textEdited, this, [this](const QString& testo) {
        teliera_.PilaAnnulla()->push(new CampoNota(*this, teliera_, CampoNota::Disposizione,
                                                   teliera_.Disposizione(), testo));
        emit NotaModificata();
    });
    // The notation is typed here too: Enter applies it, Shift+Enter breaks the line.
    nodux_->setReadOnly(false);
    nodux_->setToolTip(tr("Invio applica la notazione alla nota"));
    nodux_->installEventFilter(this);
    Aggiorna();
}

void PannelloNota::Aggiorna() {
    riempio_ = true;
    Imposta(nodux_, teliera_.NODUX());
    const GruppoVisto nota = teliera_.Vista().GruppoNota();
    // The totals walk the whole note: once per update, kept for the choice of order.
    try {
        totali_ = nota->Totali();
        erroreTotali_.clear();
    } catch (const Errore& e) {
        totali_ = {};
        erroreTotali_ = TestoErrore(e);
    }
    Imposta(sviluppo_, nota->LunghezzaSviluppo() <= SviluppoMostrato ? teliera_.Sviluppo()
                                                                     : SviluppoAccorciato(*nota));
    // Compared with the comment last shown, not with the box: a long comment is laid out again
    // only when the note's own changed, and the box's plain text differs from it anyway for a
    // comment with "\r" or non-breaking spaces. Typed in the box, it is compared with the box.
    if (const QString commento = teliera_.Commento(); commento != commentoMostrato_) {
        Imposta(commento_, commento);
        commentoMostrato_ = commento;
    }
    if (disposizione_->text() != teliera_.Disposizione())
        disposizione_->setText(teliera_.Disposizione());
    riempio_ = false;
    AggiornaColori();
}

QString PannelloNota::SviluppoAccorciato(const Gruppo& nota) const {
    // Its length in characters, which the box alone would not tell: a colour of two characters
    // is one thread of two.
    uint64_t caratteri = 0;
    for (const TotaleColore& c : totali_.Colori)
        caratteri += c.Fili * ContaCaratteri(c.Colore);
    const QString inizio = QString::fromStdString(InizioSviluppo(nota, SviluppoMostrato));
    return erroreTotali_.isEmpty()
               ? tr("%1… (lo sviluppo continua: %L2 caratteri in tutto)").arg(inizio).arg(caratteri)
               : tr("%1… (lo sviluppo continua)").arg(inizio);
}

bool PannelloNota::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == nodux_ && evento->type() == QEvent::KeyPress) {
        const auto* tasto = static_cast<QKeyEvent*>(evento);
        if ((tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter) &&
            !(tasto->modifiers() & Qt::ShiftModifier)) {
            // The key is consumed even when the notation does not read, so the text stays as typed
            // with the error selected.
            ApplicaNODUX();
            return true;
        }
    }
    return QWidget::eventFilter(oggetto, evento);
}

bool PannelloNota::ApplicaNODUX() {
    QString testo = nodux_->toPlainText();
    // One blank for each, so that the column of an error is the one in the box.
    for (QChar& c : testo)
        if (c == u'\n' || c == u'\r' || c == u'\t')
            c = u' ';
    GruppoPtr nuova;
    try {
        nuova = LeggiNotaDigitata(testo.toStdString());
        if (const std::optional<QString> rifiuto =
                ApplicaLettere(*nuova, teliera_.Vista().Lettere())) {
            nodux_->setToolTip(*rifiuto);
            return false;
        }
    } catch (const ErroreColonna& e) {
        QTextCursor cursore(nodux_->document());
        cursore.setPosition(Posizione(testo, e.Colonna()));
        cursore.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        nodux_->setTextCursor(cursore);
        nodux_->setToolTip(tr("Alla colonna %1 si attende %2.")
                               .arg(e.Colonna())
                               .arg(QString::fromStdString(e.Atteso())));
        return false;
    } catch (const Errore& e) {
        nodux_->setToolTip(TestoErrore(e));
        return false;
    }
    nodux_->setToolTip(tr("Invio applica la notazione alla nota"));
    // The same notation is the same note: nothing to do.
    if (QString::fromStdString(nuova->ToNODUX()) == teliera_.NODUX())
        return true;
    nuova->SetCommento(teliera_.Commento().toStdString());
    nuova->SetDisposizione(teliera_.Disposizione().toStdString());
    nuova->SetFilati(teliera_.Vista().GruppoNota()->Filati());
    nuova->SetArticolo(teliera_.Vista().GruppoNota()->Articolo());
    teliera_.SostituisciNota(nuova, tr("Modifica NODUX"));
    emit NotaModificata();
    return true;
}

void PannelloNota::SetColori(const MappaColori& colori) {
    coloriLettere_ = colori;
    AggiornaColori();
}

void PannelloNota::AggiornaColori() {
    colori_->setRowCount(0);
    totale_->clear();
    if (!erroreTotali_.isEmpty()) {
        lunghezza_->setText(tr("Lunghezza dello sviluppo: %1").arg(erroreTotali_));
        return;
    }
    TotaliFili fili = totali_;
    auto& c = fili.Colori;
    if (ordine_->currentIndex() == 1)
        std::stable_sort(c.begin(), c.end(),
                         [](const auto& a, const auto& b) { return a.Colore < b.Colore; });
    else if (ordine_->currentIndex() == 2)
        std::stable_sort(c.begin(), c.end(),
                         [](const auto& a, const auto& b) { return a.Fili > b.Fili; });
    colori_->setRowCount(static_cast<int>(fili.Colori.size()));
    const int lato = colori_->fontMetrics().height() - 2;
    // The note's own yarns first: their colours and names.
    const Gruppo& nota = *teliera_.Vista().GruppoNota();
    const MappaColori colori = ColoriDellaNota(nota, coloriLettere_);
    for (int r = 0; r < colori_->rowCount(); ++r) {
        const TotaleColore& c = fili.Colori[static_cast<std::size_t>(r)];
        QString lettera = QString::fromStdString(c.Colore);
        if (const Filato* f = CercaFilato(nota.Filati(), c.Colore); f && !f->Nome.empty())
            lettera = tr("%1 – %2").arg(lettera, QString::fromStdString(f->Nome));
        auto* voce = new QTableWidgetItem(lettera);
        voce->setIcon(Campione(ColoreLettera(colori, c.Colore), lato));
        colori_->setItem(r, 0, voce);
        auto* n = new QTableWidgetItem(QString::number(c.Fili));
        n->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        colori_->setItem(r, 1, n);
    }
    lunghezza_->setText(tr("Lunghezza dello sviluppo: %1 fili").arg(fili.Totale));
    totale_->setText(tr("Totale: %1 fili").arg(fili.Totale));
}

} // namespace teliera::demo

/*
 * Turns a form of warping inputs into a plan, shows it as a table and sends it to the clipboard, a
 * printer or a PDF. Each edit is stored in the settings and runs Calcola, as does each Update of
 * the control. Calcola is the one place that sets piano_, and it empties it first, so the table,
 * Csv, Stampa and EsportaPdf all work from the same plan or find none. Input errors are shown in
 * the label under the table, while printing and writing errors go through dialoghi_.
 */
#include "dialogo_orditura.h"

#include "cifre_locali.h"
#include "dialoghi.h"
#include "stampa_nota.h"

#include <teliera/dispositivo_file.h>
#include <teliera/errore.h>
#include <teliera/gruppo.h>
#include <teliera/print.h>
#include <teliera/teliera.h>
#include <teliera/testo_errore.h>
#include <teliera/testo_orditura.h>

#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace teliera::demo {

namespace {

const QString ChiaveDiretta = QStringLiteral("Orditura/Diretta");
// Read here but not written: the text under this key is the name printed with the plan.
const QString ChiaveArticolo = QStringLiteral("Stampa/Articolo");

// Free functions have no tr(), so the dialog's own context is named in full to find the same
// translations.
QString Tradotto(const char* testo) {
    return QCoreApplication::translate("teliera::demo::DialogoOrditura", testo);
}

Errore Sbagliato(const char* campo, const QString& testo, const char* atteso) {
    // The three texts go in with one call of arg, which replaces them in a single pass: a "%3"
    // typed by the user is shown as it is. The typed text is cut to 40 characters to keep the
    // message short.
    return Errore(
        QCoreApplication::translate("teliera::demo::DialogoOrditura", "%1: \"%2\" non e' %3")
            .arg(Tradotto(campo), testo.left(40), Tradotto(atteso))
            .toStdString());
}

// A whole number from 1 up; none for an empty field.
std::optional<uint64_t> LeggiIntero(const QLineEdit* campo, const char* nome) {
    const QString testo = campo->text().trimmed();
    if (testo.isEmpty())
        return std::nullopt;
    bool ok = false;
    // toULongLong clears ok for signs of a negative number, for fractions and for values past 64
    // bits; 0 does parse, so it is refused apart.
    const uint64_t v = testo.toULongLong(&ok);
    if (!ok || v == 0)
        throw Sbagliato(
            nome, testo,
            QT_TRANSLATE_NOOP("teliera::demo::DialogoOrditura", "un numero intero da 1 in su"));
    return v;
}

// A number with '.' or ',' before its fraction; none for an empty field.
std::optional<double> LeggiDecimale(const QLineEdit* campo, const char* nome) {
    QString testo = campo->text().trimmed();
    if (testo.isEmpty())
        return std::nullopt;
    bool ok = false;
    // The replacement works on a copy, so that the message below quotes what was typed. "2,5"
    // reads as 2.5, while "1.234,5" becomes "1.234.5" and is refused: separators of thousands are
    // not accepted.
    const double v = QString(testo).replace(',', '.').toDouble(&ok);
    if (!ok || !std::isfinite(v) || v < 0)
        throw Sbagliato(nome, testo,
                        QT_TRANSLATE_NOOP("teliera::demo::DialogoOrditura", "un numero, 0 o piu'"));
    return v;
}

} // namespace

DialogoOrditura::DialogoOrditura(Teliera& teliera, QSettings& impostazioni, Dialoghi& dialoghi,
                                 std::function<MappaColori()> colori, QWidget* parent)
    : QDialog(parent), teliera_(teliera), impostazioni_(impostazioni), dialoghi_(dialoghi),
      colori_(std::move(colori)), cantra_(new QLineEdit), fili_(new QLineEdit),
      lunghezza_(new QLineEdit), sfrido_(new QLineEdit), riduzione_(new QLineEdit),
      altezza_(new QLineEdit), subbi_(new QLineEdit),
      diretta_(new QCheckBox(tr("Diretta, su subbi"))), tabella_(new QTableWidget(0, 7)),
      errore_(new QLabel) {
    setWindowTitle(tr("Piano di orditura"));
    setObjectName(QStringLiteral("DialogoOrditura"));
    tabella_->setObjectName(QStringLiteral("TabellaOrditura"));
    tabella_->setHorizontalHeaderLabels({tr("Sezione"), tr("Primo"), tr("Ultimo"), tr("Fili"),
                                         tr("Larghezza"), tr("Cantra"), tr("Ordine")});
    tabella_->verticalHeader()->hide();
    tabella_->horizontalHeader()->setStretchLastSection(true);
    tabella_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabella_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabella_->setWordWrap(false);
    errore_->setObjectName(QStringLiteral("ErroreOrditura"));
    errore_->setWordWrap(true);

    auto* colonna = new QVBoxLayout(this);
    // The form comes first because it loads the stored inputs that Calcola reads at the end of the
    // constructor.
    colonna->addLayout(Modulo());
    colonna->addWidget(tabella_, 1);
    colonna->addWidget(errore_);
    colonna->addWidget(Pulsanti());
    // The plan depends on the note as well as on the inputs, so a change of the note has to
    // refigure it too.
    connect(&teliera_, &Teliera::Update, this, &DialogoOrditura::Calcola);
    resize(760, 520);
    Calcola();
}

// Builds the form from a table with, for each field, its name, its placeholder and the value used
// when the settings hold none. The name is at once the label, the object name and the end of the
// settings key, so changing one would orphan the value already stored: "Cantra" is kept under
// "Orditura/Cantra".
QFormLayout* DialogoOrditura::Modulo() {
    const struct {
        QLineEdit* campo;
        const char* nome;
        const char* vuoto;
        const char* predefinito;
    } campi[] = {
        {cantra_, QT_TR_NOOP("Cantra"), QT_TR_NOOP("rocche"), "600"},
        {fili_, QT_TR_NOOP("Fili"), QT_TR_NOOP("una ripetizione della nota"), ""},
        {lunghezza_, QT_TR_NOOP("Lunghezza"), QT_TR_NOOP("metri"), ""},
        {sfrido_, QT_TR_NOOP("Sfrido"), QT_TR_NOOP("per cento"), "0"},
        {riduzione_, QT_TR_NOOP("Riduzione"), QT_TR_NOOP("fili per cm"), ""},
        {altezza_, QT_TR_NOOP("Altezza"), QT_TR_NOOP("cm sul subbio"), ""},
        {subbi_, QT_TR_NOOP("Subbi"), QT_TR_NOOP("quanti ne servono"), ""},
    };
    auto* forma = new QFormLayout;
    for (const auto& c : campi) {
        // The Italian name names the field for tests and scripts whatever the language shown.
        const QString chiave = QStringLiteral("Orditura/") + QString::fromUtf8(c.nome);
        c.campo->setObjectName(QString::fromUtf8(c.nome));
        c.campo->setPlaceholderText(tr(c.vuoto));
        c.campo->setText(impostazioni_.value(chiave, QString::fromUtf8(c.predefinito)).toString());
        forma->addRow(tr(c.nome), c.campo);
        // textEdited fires for the user's typing and not for setText, so loading a field does not
        // write it back. The text is stored as typed, even when it does not read, and comes back
        // the same way.
        connect(c.campo, &QLineEdit::textEdited, this, [this, campo = c.campo, chiave] {
            impostazioni_.setValue(chiave, campo->text());
            Calcola();
        });
    }
    diretta_->setObjectName(QStringLiteral("Diretta"));
    // Set before the signal is connected, so that loading the stored state neither saves it again
    // nor starts a calculation.
    diretta_->setChecked(impostazioni_.value(ChiaveDiretta, false).toBool());
    forma->addRow(QString(), diretta_);
    connect(diretta_, &QCheckBox::toggled, this, [this](bool si) {
        impostazioni_.setValue(ChiaveDiretta, si);
        Calcola();
    });
    return forma;
}

QDialogButtonBox* DialogoOrditura::Pulsanti() {
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Close);
    const struct {
        const char* testo;
        const char* nome;
        // A null action stands for the copy, which is done in the click handler below.
        void (DialogoOrditura::*azione)();
    } azioni[] = {
        {QT_TR_NOOP("Copia CSV"), "CopiaOrditura", nullptr},
        {QT_TR_NOOP("Stampa..."), "StampaOrditura", &DialogoOrditura::Stampa},
        {QT_TR_NOOP("PDF..."), "PdfOrditura", &DialogoOrditura::EsportaPdf},
    };
    for (const auto& a : azioni) {
        QPushButton* b = pulsanti->addButton(tr(a.testo), QDialogButtonBox::ActionRole);
        b->setObjectName(QString::fromUtf8(a.nome));
        // The action is copied into the handler, as the array is gone by the time a button is
        // clicked.
        connect(b, &QPushButton::clicked, this, [this, azione = a.azione] {
            if (azione)
                (this->*azione)();
            else
                QGuiApplication::clipboard()->setText(Csv());
        });
    }
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    return pulsanti;
}

void DialogoOrditura::Calcola() {
    // Rows, message and plan are cleared before anything is read: whatever throws below, no result
    // of earlier inputs remains to be copied or printed.
    tabella_->setRowCount(0);
    errore_->clear();
    piano_.reset();
    try {
        DatiOrditura d;
        // The names given to the readers are those marked for translation in Modulo, which lets
        // Sbagliato show them in the interface's language.
        const std::optional<uint64_t> cantra = LeggiIntero(cantra_, "Cantra");
        if (!cantra)
            throw Errore(tr("Cantra: quante rocche tiene?").toStdString());
        d.Cantra = *cantra;
        d.Fili = LeggiIntero(fili_, "Fili");
        d.Lunghezza = LeggiDecimale(lunghezza_, "Lunghezza");
        // Typed per cent, passed on as a fraction: 5 becomes 0.05, and an empty field counts as 0.
        // Other optional fields left empty reach the calculation as no value.
        d.Sfrido = LeggiDecimale(sfrido_, "Sfrido").value_or(0) / 100;
        d.Riduzione = LeggiDecimale(riduzione_, "Riduzione");
        d.Altezza = LeggiDecimale(altezza_, "Altezza");
        d.Diretta = diretta_->isChecked();
        // Beams mean nothing to sectional warping: the field is kept, not used.
        if (d.Diretta)
            d.Subbi = LeggiIntero(subbi_, "Subbi");
        piano_ = CalcolaPianoOrditura(*teliera_.Vista().GruppoNota(), d);
    } catch (const Errore& e) {
        errore_->setText(TestoErrore(e));
        return;
    }
    for (const SezioneOrditura& s : piano_->Sezioni) {
        const int r = tabella_->rowCount();
        tabella_->insertRow(r);
        // The creel is written out only in the section that introduces it. A section 3 whose
        // Cantra is 1 shows "come 1" and points back to that row.
        const QString cantra = s.Cantra == s.Numero
                                   ? QString::fromStdString(RoccheSezione(*piano_, s))
                                   : tr("come %1").arg(s.Cantra);
        const QString testi[] = {QString::number(s.Numero),
                                 Intero(s.Primo),
                                 Intero(s.Ultimo),
                                 Intero(s.Fili),
                                 s.Larghezza ? Decimale(*s.Larghezza) + QStringLiteral(" cm")
                                             : QString(),
                                 cantra,
                                 QString::fromStdString(piano_->CantraDi(s).Ordine)};
        for (int k = 0; k < 7; ++k) {
            auto* voce = new QTableWidgetItem(testi[k]);
            // The first five columns hold figures and are aligned right; creel and order are text.
            if (k < 5)
                voce->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            tabella_->setItem(r, k, voce);
        }
    }
    // Measuring every row of a long plan would cost more than the plan: the first rows size it.
    if (tabella_->rowCount() <= 200)
        tabella_->resizeColumnsToContents();
}

QString DialogoOrditura::Csv() const {
    return piano_ ? QString::fromStdString(CsvOrditura(*piano_)) : QString();
}

namespace {

// Shared by printer and PDF, so both give the same pages: the heading, then the plan, with an
// empty image where a picture could go.
void StampaPiano(Surface& s, const Teliera& teliera, const QString& articolo,
                 const PianoOrditura& piano, const MappaColori& colori) {
    s.SetFont(FontStampa(teliera.Vista().Font()));
    const std::string nome = articolo.toStdString();
    StampaIntestazione(s, 0, nome, QImage());
    StampaPianoOrditura(s, 0, nome, QImage(), *teliera.Vista().GruppoNota(), piano, colori);
}

} // namespace

// Does nothing without a plan. Cancelling the printer's setup returns before a surface is opened
// on it.
void DialogoOrditura::Stampa() {
    if (!piano_)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(tr("Piano di orditura"));
    if (!dialoghi_.ImpostaStampante(this, printer))
        return;
    try {
        PrinterSurface s(printer);
        StampaPiano(s, teliera_, impostazioni_.value(ChiaveArticolo).toString(), *piano_,
                    colori_());
        // Finished inside the try, so that an Errore raised on closing the print is reported like
        // one raised while drawing.
        s.Fine();
    } catch (const Errore& e) {
        dialoghi_.Errore(this,
                         tr("Il piano di orditura non si può stampare: %1").arg(TestoErrore(e)));
    }
}

void DialogoOrditura::EsportaPdf() {
    if (!piano_)
        return;
    const QString percorso =
        dialoghi_.FileDaSalvare(this, QStringLiteral("orditura.pdf"), tr("Documenti PDF (*.pdf)"));
    // An empty path means that no file was chosen.
    if (percorso.isEmpty())
        return;
    try {
        // The surface lives within the callback and is finished there, while the device it writes
        // to is still at hand.
        ScriviConDispositivo(QFile::encodeName(percorso).toStdString(), [&](QIODevice& uscita) {
            PrinterSurface s(uscita);
            StampaPiano(s, teliera_, impostazioni_.value(ChiaveArticolo).toString(), *piano_,
                        colori_());
            s.Fine();
        });
    } catch (const Errore& e) {
        dialoghi_.Errore(this, tr("Il PDF non si può scrivere: %1").arg(TestoErrore(e)));
    }
}

} // namespace teliera::demo

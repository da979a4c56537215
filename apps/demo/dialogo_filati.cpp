/*
 * Works out the yarn a warp needs from four text inputs and lists it by colour with a total. Each
 * keystroke in a field is stored in the settings and starts a new calculation, as does the
 * control's Update signal. The inputs are parsed by one function for both the dialog and
 * DatiFilati, which reads the same stored keys without any window. A bad input travels as an
 * Errore: the dialog shows its text, while DatiFilati answers with nothing.
 */
#include "dialogo_filati.h"

#include "cifre_locali.h"

#include <teliera/errore.h>
#include <teliera/fabbisogno.h>
#include <teliera/filati_nota.h>
#include <teliera/gruppo.h>
#include <teliera/teliera.h>
#include <teliera/testo_errore.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <set>

namespace teliera::demo {

namespace {

// The dialog writes these keys and DatiFilati reads them, so a change of name must reach both and
// loses the values already stored.
const QString ChiaveLunghezza = QStringLiteral("Filati/Lunghezza");
const QString ChiaveFili = QStringLiteral("Filati/Fili");
const QString ChiaveSfrido = QStringLiteral("Filati/Sfrido");
const QString ChiaveTitoli = QStringLiteral("Filati/Titoli");

// Looks the name up in the dialog's translation context, so an error names the field with the
// label the form shows.
QString NomeCampo(const char* nome) {
    return QCoreApplication::translate("teliera::demo::DialogoFilati", nome);
}

// A number of the inputs: 0 or more, with a decimal point or comma (QString::toDouble reads no
// locale). `cosa` is the input's name as the form shows it.
double Numero(const QString& testo, const char* cosa) {
    bool ok = false;
    // "2,5" and "2.5" both read as 2.5. A thousands separator is not understood: "1.234,5" turns
    // into "1.234.5" and is refused.
    const double v = testo.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || !std::isfinite(v) || v < 0)
        throw Errore(QCoreApplication::translate("teliera::demo::DialogoFilati",
                                                 "%1: \"%2\" non e' un numero")
                         .arg(NomeCampo(cosa), testo)
                         .toStdString());
    return v;
}

// The warp of the four inputs as typed; an empty count of threads is one repeat of the note, an
// empty waste none. Raises Errore naming the input that does not read.
DatiFabbisogno Dati(const QString& lunghezza, const QString& fili, const QString& sfrido,
                    const QString& titoli) {
    DatiFabbisogno dati;
    dati.Lunghezza = Numero(lunghezza, "Lunghezza");
    if (!fili.trimmed().isEmpty()) {
        bool ok = false;
        // Whole numbers only: "10,5" and "-1" do not read, and 0 is refused separately. A blank
        // field leaves Fili unset, which is different from zero.
        dati.Fili = fili.trimmed().toULongLong(&ok);
        if (!ok || *dati.Fili == 0)
            throw Errore(
                QCoreApplication::translate("teliera::demo::DialogoFilati",
                                            "%1: \"%2\" non e' un numero intero da 1 in su")
                    .arg(NomeCampo("Fili"), fili)
                    .toStdString());
    }
    // Typed as a percentage and kept as a fraction: "5" becomes 0.05.
    dati.Sfrido = sfrido.trimmed().isEmpty() ? 0 : Numero(sfrido, "Sfrido") / 100;
    dati.Titoli = LeggiTitoli(titoli.trimmed().toStdString());
    return dati;
}

} // namespace

// The length decides whether there is a calculation at all: without a stored one the result is
// empty. The 100 the dialog proposes does not count until its field is edited, as only editing
// stores a value. Stored text that no longer parses also gives nothing instead of an exception.
std::optional<DatiFabbisogno> DatiFilati(const QSettings& impostazioni) {
    const QString lunghezza = impostazioni.value(ChiaveLunghezza).toString();
    if (lunghezza.trimmed().isEmpty())
        return std::nullopt;
    try {
        return Dati(lunghezza, impostazioni.value(ChiaveFili).toString(),
                    impostazioni.value(ChiaveSfrido).toString(),
                    impostazioni.value(ChiaveTitoli).toString());
    } catch (const Errore&) {
        return std::nullopt;
    }
}

DialogoFilati::DialogoFilati(Teliera& teliera, QSettings& impostazioni, QWidget* parent)
    : QDialog(parent), teliera_(teliera), impostazioni_(impostazioni), lunghezza_(new QLineEdit),
      fili_(new QLineEdit), sfrido_(new QLineEdit), titoli_(new QLineEdit),
      tabella_(new QTableWidget(0, 4)), spiegazione_(new QLabel), errore_(new QLabel) {
    setWindowTitle(tr("Calcolo filati"));
    setObjectName(QStringLiteral("DialogoFilati"));
    // One row per input: the field, its settings key, label, placeholder and the text used when
    // nothing is stored. QT_TR_NOOP only marks the strings for translation; tr looks them up in
    // the loop.
    const struct {
        QLineEdit* campo;
        const QString& chiave;
        const char* nome;
        const char* vuoto;
        const char* predefinito;
    } campi[] = {
        {lunghezza_, ChiaveLunghezza, QT_TR_NOOP("Lunghezza"), QT_TR_NOOP("metri"), "100"},
        {fili_, ChiaveFili, QT_TR_NOOP("Fili"), QT_TR_NOOP("una ripetizione della nota"), ""},
        {sfrido_, ChiaveSfrido, QT_TR_NOOP("Sfrido"), QT_TR_NOOP("per cento"), "0"},
        {titoli_, ChiaveTitoli, QT_TR_NOOP("Titoli"), QT_TR_NOOP("A=30Nm, B=2/48Nm, C=30Ne,..."),
         ""},
    };
    auto* forma = new QFormLayout;
    for (const auto& c : campi) {
        // The Italian name names the field for tests and scripts whatever the language shown.
        c.campo->setObjectName(QString::fromUtf8(c.nome));
        c.campo->setPlaceholderText(tr(c.vuoto));
        c.campo->setText(
            impostazioni_.value(c.chiave, QString::fromUtf8(c.predefinito)).toString());
        forma->addRow(tr(c.nome), c.campo);
        // textEdited fires for the user's typing and not for setText, so filling the form stores
        // nothing and calculates nothing. The lambda outlives the local table: it copies the field
        // pointer, and its key reference binds to the constant at the top, not to the row.
        connect(c.campo, &QLineEdit::textEdited, this, [this, campo = c.campo, &chiave = c.chiave] {
            impostazioni_.setValue(chiave, campo->text());
            Calcola();
        });
    }
    tabella_->setObjectName(QStringLiteral("TabellaFilati"));
    tabella_->setHorizontalHeaderLabels({tr("Colore"), tr("Fili"), tr("Metri"), tr("Peso")});
    spiegazione_->setObjectName(QStringLiteral("SpiegazioneFilati"));
    spiegazione_->setWordWrap(true);
    tabella_->verticalHeader()->hide();
    tabella_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabella_->setSelectionBehavior(QAbstractItemView::SelectRows);
    errore_->setObjectName(QStringLiteral("ErroreFilati"));
    errore_->setWordWrap(true);

    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Close);
    // The action role leaves the dialog open after copying; the Close button has the reject role
    // and so arrives through `rejected`.
    QPushButton* copia = pulsanti->addButton(tr("Copia"), QDialogButtonBox::ActionRole);
    copia->setObjectName(QStringLiteral("CopiaFilati"));
    connect(copia, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(Testo()); });
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* colonna = new QVBoxLayout(this);
    colonna->addLayout(forma);
    colonna->addWidget(spiegazione_);
    colonna->addWidget(tabella_, 1);
    colonna->addWidget(errore_);
    colonna->addWidget(pulsanti);
    // Keeps the figures in step with the note while the dialog stays open.
    connect(&teliera_, &Teliera::Update, this, &DialogoFilati::Calcola);
    resize(460, 360);
    // Comes last, as it needs the table and labels set up and the fields filled.
    Calcola();
}

// Everything shown is cleared first, so an input that does not read leaves an empty table and the
// error, never old figures beside a new message.
void DialogoFilati::Calcola() {
    tabella_->setRowCount(0);
    errore_->clear();
    spiegazione_->clear();
    try {
        const DatiFabbisogno dati =
            Dati(lunghezza_->text(), fili_->text(), sfrido_->text(), titoli_->text());
        // Counts typed here win; the note's own fill the letters left out.
        const FabbisognoFilati f =
            Fabbisogno(*teliera_.Vista().GruppoNota(),
                       FabbisognoDellaNota(*teliera_.Vista().GruppoNota(), dati));
        // Appends one row, for a colour or for the total. Without a weight the last cell is an
        // empty text, not a missing item, because Testo reads every cell.
        const auto riga = [&](const QString& colore, uint64_t fili, double metri,
                              const std::optional<double>& grammi) {
            const int r = tabella_->rowCount();
            tabella_->insertRow(r);
            const QString testi[] = {colore, Intero(fili), Decimale(metri),
                                     grammi ? Peso(*grammi) : QString()};
            for (int k = 0; k < 4; ++k) {
                auto* voce = new QTableWidgetItem(testi[k]);
                if (k > 0)
                    voce->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                tabella_->setItem(r, k, voce);
            }
        };
        for (const FabbisognoColore& c : f.Colori)
            riga(QString::fromStdString(c.Colore), c.Fili, c.Metri, c.Grammi);
        riga(tr("Totale"), f.Fili, f.Metri, f.Grammi);
        // Given the inputs as typed, not those completed from the note, so the warning is about
        // letters the user entered.
        AvvisaColoriAssenti(dati);
        // Unlike the side panel's table of one repeat, this one counts the whole warp.
        spiegazione_->setText(
            tr("Tutto l'ordito: %1 fili, %2 m ciascuno")
                .arg(Intero(f.Fili), Decimale(f.Fili ? f.Metri / static_cast<double>(f.Fili)
                                                     : dati.Lunghezza * (1 + dati.Sfrido))));
    } catch (const Errore& e) {
        errore_->setText(TestoErrore(e));
    }
}

// Compares the typed letters with the colours in the note's totals. If the note has A and B and
// the counts name A and C, only C is reported. It shares the error label, which Calcola has
// already cleared.
void DialogoFilati::AvvisaColoriAssenti(const DatiFabbisogno& dati) {
    std::set<std::string> colori;
    for (const TotaleColore& c : teliera_.Vista().GruppoNota()->Totali().Colori)
        colori.insert(c.Colore);
    QStringList assenti;
    for (const auto& [colore, titolo] : dati.Titoli)
        if (!colori.contains(colore))
            assenti << QString::fromStdString(colore);
    // Taken, as the command takes it, but likely a slip of the keyboard: said, not refused.
    if (!assenti.isEmpty())
        errore_->setText(tr("La nota non ha il colore %1: il suo titolo non conta")
                             .arg(assenti.join(QStringLiteral(", "))));
}

// Reads the cells on screen, so the copy matches the table, total included, in tab-separated
// lines. After a failed calculation only the heading line remains.
QString DialogoFilati::Testo() const {
    QStringList righe{tr("Colore\tFili\tMetri\tPeso")};
    for (int r = 0; r < tabella_->rowCount(); ++r) {
        QStringList campi;
        for (int k = 0; k < tabella_->columnCount(); ++k)
            campi << tabella_->item(r, k)->text();
        righe << campi.join('\t');
    }
    return righe.join('\n') + '\n';
}

} // namespace teliera::demo

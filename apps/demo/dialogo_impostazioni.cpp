/*
 * Edits copies of the letters, their colours and the control's appearance, and hands them back as
 * one value. The letters live in their text field, the colours and the appearance in members; the
 * handlers change these and then redraw what shows them. A change of the letters text goes through
 * Controlla, which sets the OK button and rebuilds the swatches. The colour and font choosers are
 * functions passed in, so a caller can answer without Qt's modal dialogs. The settings passed in
 * stay as they were; Valore gives the result.
 */
#include "dialogo_impostazioni.h"

#include "colori_lettere.h"

#include <teliera/colori.h>

#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

namespace teliera::demo {

namespace {

constexpr int CampioniPerRiga = 9;

QIcon Campione(const QColor& colore) {
    QPixmap p(16, 16);
    p.fill(colore);
    // With a one-pixel pen a rectangle of width 15 covers pixels 0 to 15, so the frame lies on the
    // edge of the 16-pixel square. The painter is a temporary and has finished before the icon is
    // made from the pixmap.
    QPainter(&p).drawRect(0, 0, 15, 15);
    return QIcon(p);
}

std::optional<QColor> ScegliConQt(QWidget* parent, const QString& titolo, const QColor& attuale) {
    const QColor c = QColorDialog::getColor(attuale, parent, titolo);
    // An invalid colour is how getColor reports a cancel.
    if (!c.isValid())
        return std::nullopt;
    return c;
}

std::optional<QFont> FontConQt(QWidget* parent, const QFont& attuale) {
    bool ok = false;
    const QFont f = QFontDialog::getFont(
        &ok, attuale, parent,
        QCoreApplication::translate("teliera::demo::DialogoImpostazioni", "Carattere"));
    // getFont returns a usable font even on cancel, so only `ok` tells the two cases apart.
    if (!ok)
        return std::nullopt;
    return f;
}

QString DescriviFont(const QFont& f) {
    // A font may be sized in pixels alone, without a size in points.
    QString testo = f.pointSizeF() > 0
                        ? QStringLiteral("%1, %2 pt").arg(f.family()).arg(f.pointSizeF())
                        : QStringLiteral("%1, %2 px").arg(f.family()).arg(f.pixelSize());
    if (f.bold())
        testo += QCoreApplication::translate("teliera::demo::DialogoImpostazioni", ", grassetto");
    if (f.italic())
        testo += QCoreApplication::translate("teliera::demo::DialogoImpostazioni", ", corsivo");
    return testo;
}

} // namespace

// Serves both the button that restores the letters and ColoriNota when the settings hold none.
QStringList LetterePredefinite() {
    QStringList lettere;
    for (char c = 'A'; c <= 'Z'; ++c)
        lettere << QString(QChar(c));
    return lettere;
}

QStringList LettereDaTesto(const QString& testo) {
    QStringList lettere;
    // By code point, so that a letter outside the basic plane stays one letter.
    for (const char32_t c : testo.toUcs4()) {
        // Blanks are dropped, and so is a letter already present in either case; the first
        // spelling and the typed order stay. "Ba bC" gives B, a, C.
        const QString lettera = QString::fromUcs4(&c, 1);
        if (!lettera.trimmed().isEmpty() && !lettere.contains(lettera, Qt::CaseInsensitive))
            lettere << lettera;
    }
    return lettere;
}

// An empty `scegli` or `scegliFont` stands for Qt's own dialog. The widgets made here have no
// parent until the form layout, which belongs to the dialog, takes them over.
DialogoImpostazioni::DialogoImpostazioni(const Impostazioni& attuali, QWidget* parent,
                                         ScegliColore scegli, ScegliFont scegliFont)
    : QDialog(parent), lettere_(new QLineEdit(attuali.Lettere.join(QString()))),
      campioni_(new QGridLayout),
      pulsanti_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel)),
      colori_(attuali.Colori), scegli_(scegli ? std::move(scegli) : ScegliConQt),
      scegliFont_(scegliFont ? std::move(scegliFont) : FontConQt), aspetto_(attuali.Aspetto),
      font_(new QToolButton), bordo_(new QComboBox), rilievo_(new QComboBox) {
    setWindowTitle(tr("Impostazioni"));
    lettere_->setObjectName(QStringLiteral("Lettere"));
    lettere_->setToolTip(tr("Ogni carattere è una lettera di colore"));

    auto* predefinite = new QPushButton(tr("Da A a Z"));
    // setText emits textChanged, which runs Controlla, so the swatches follow without a call here.
    connect(predefinite, &QPushButton::clicked, this,
            [this] { lettere_->setText(LetterePredefinite().join(QString())); });
    auto* riga = new QHBoxLayout;
    riga->addWidget(lettere_);
    riga->addWidget(predefinite);

    auto* coloriPredefiniti = new QPushButton(tr("Colori predefiniti"));
    coloriPredefiniti->setObjectName(QStringLiteral("ColoriPredefiniti"));
    connect(coloriPredefiniti, &QPushButton::clicked, this, [this] {
        // With no chosen colour left, each swatch falls back to its letter's standard colour.
        colori_.clear();
        MostraColori();
    });
    auto* colori = new QVBoxLayout;
    colori->addLayout(campioni_);
    colori->addWidget(coloriPredefiniti, 0, Qt::AlignLeft);

    font_->setObjectName(QStringLiteral("Font"));
    connect(font_, &QToolButton::clicked, this, [this] {
        if (const std::optional<QFont> scelto = scegliFont_(this, aspetto_.Font)) {
            aspetto_.Font = *scelto;
            MostraAspetto();
        }
    });
    sfondo_ = CampioneAspetto(QStringLiteral("BackColor"), tr("Colore di sfondo"),
                              &AspettoControllo::BackColor);
    testo_ = CampioneAspetto(QStringLiteral("ForeColor"), tr("Colore del testo"),
                             &AspettoControllo::ForeColor);
    auto* coloriAspetto = new QHBoxLayout;
    coloriAspetto->addWidget(sfondo_);
    coloriAspetto->addWidget(testo_);
    coloriAspetto->addStretch();
    bordo_->setObjectName(QStringLiteral("BorderStyle"));
    // An entry's position is the number stored in the appearance, here and in the next list: 0 for
    // none or flat, 1 for a line or three-dimensional. Reordering the entries would change what is
    // saved.
    bordo_->addItems({tr("Nessuno"), tr("Linea singola")});
    rilievo_->setObjectName(QStringLiteral("Appearance"));
    rilievo_->addItems({tr("Piatto"), QStringLiteral("3D")});
    // Connected only after addItems: filling an empty combo box moves its index to 0, and the
    // handler would overwrite the value passed in by the caller.
    connect(bordo_, &QComboBox::currentIndexChanged, this,
            [this](int i) { aspetto_.BorderStyle = static_cast<qint16>(i); });
    connect(rilievo_, &QComboBox::currentIndexChanged, this,
            [this](int i) { aspetto_.Appearance = static_cast<qint16>(i); });
    auto* aspettoPredefinito = new QPushButton(tr("Aspetto predefinito"));
    aspettoPredefinito->setObjectName(QStringLiteral("AspettoPredefinito"));
    connect(aspettoPredefinito, &QPushButton::clicked, this, [this] {
        aspetto_ = AspettoControllo{};
        MostraAspetto();
    });
    // Needs both swatch buttons made and both lists filled, so it cannot move further up.
    MostraAspetto();

    connect(pulsanti_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(lettere_, &QLineEdit::textChanged, this, &DialogoImpostazioni::Controlla);

    auto* forma = new QFormLayout(this);
    forma->addRow(tr("Lettere dei colori:"), riga);
    forma->addRow(tr("Colori nei file WIF:"), colori);
    forma->addRow(tr("Carattere:"), font_);
    forma->addRow(tr("Colori:"), coloriAspetto);
    forma->addRow(tr("Bordo:"), bordo_);
    forma->addRow(tr("Aspetto:"), rilievo_);
    forma->addRow(QString(), aspettoPredefinito);
    forma->addRow(pulsanti_);
    // The initial text was set before textChanged was connected, so the first swatches and the
    // state of OK need this call.
    Controlla();
}

Impostazioni DialogoImpostazioni::Valore() const {
    Impostazioni v{LettereDaTesto(lettere_->text()), {}, aspetto_};
    // colori_ keeps the colours of letters deleted from the text, so that typing a letter again
    // brings its colour back; they are filtered out only here. With the letters "AB" and colours
    // chosen for A and C, the result holds just A's.
    for (const QString& lettera : v.Lettere) {
        const auto it = colori_.find(lettera.toStdString());
        if (it != colori_.end())
            v.Colori.insert(*it);
    }
    return v;
}

// Runs at each change of the letters text. A text of blanks alone disables OK too, because
// LettereDaTesto drops them.
void DialogoImpostazioni::Controlla() {
    // With no letter at all no thread entry could be typed.
    pulsanti_->button(QDialogButtonBox::Ok)->setEnabled(!Valore().Lettere.isEmpty());
    MostraColori();
}

void DialogoImpostazioni::MostraColori() {
    while (QLayoutItem* voce = campioni_->takeAt(0)) {
        // A layout item does not own its widget, so both are deleted, the widget first because it
        // is reached through the item.
        delete voce->widget();
        delete voce;
    }
    const QStringList lettere = LettereDaTesto(lettere_->text());
    for (int i = 0; i < lettere.size(); ++i) {
        const QString lettera = lettere[i];
        auto* campione = new QToolButton;
        campione->setObjectName(QStringLiteral("Colore") + lettera);
        campione->setText(lettera);
        campione->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        Colora(campione, lettera);
        // Only this swatch changes: the button is not remade while its click runs.
        connect(campione, &QToolButton::clicked, this, [this, campione, lettera] {
            // The chooser opens on the colour the swatch shows now, be it a chosen or a standard
            // one.
            const std::optional<QColor> scelto =
                scegli_(this, tr("Colore della lettera %1").arg(lettera),
                        ColoreLettera(colori_, lettera.toStdString()));
            if (!scelto)
                return;
            // Adds the letter on its first choice and replaces its colour afterwards. It has to
            // come before Colora, which reads the map.
            colori_[lettera.toStdString()] = RGB(*scelto);
            Colora(campione, lettera);
        });
        // Fills the grid row by row: index 8 ends the first row, and index 10 lands in row 1,
        // column 1.
        campioni_->addWidget(campione, i / CampioniPerRiga, i % CampioniPerRiga);
    }
}

// Takes the colour from colori_, so the map must be up to date before the call. For a letter A set
// to pure red the tip reads "A: 255, 0, 0".
void DialogoImpostazioni::Colora(QToolButton* campione, const QString& lettera) const {
    const QColor colore = ColoreLettera(colori_, lettera.toStdString());
    campione->setIcon(Campione(colore));
    campione->setToolTip(QStringLiteral("%1: %2, %3, %4")
                             .arg(lettera)
                             .arg(colore.red())
                             .arg(colore.green())
                             .arg(colore.blue()));
}

// `membro` selects which colour of the appearance the button edits, so one body serves background
// and text. The button comes back without an icon; MostraAspetto draws it.
QToolButton* DialogoImpostazioni::CampioneAspetto(const QString& nome, const QString& titolo,
                                                  quint32 AspettoControllo::*membro) {
    auto* campione = new QToolButton;
    campione->setObjectName(nome);
    campione->setText(titolo);
    campione->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(campione, &QToolButton::clicked, this, [this, titolo, membro] {
        const quint32 numero = aspetto_.*membro;
        // A number with the system flag holds no red, green and blue to start from, so the chooser
        // opens on the window colour instead. The flagged number is kept unless a colour is
        // chosen.
        const QColor attuale =
            numero & ColoreDiSistema ? palette().color(QPalette::Window) : ColoreDaNumero(numero);
        if (const std::optional<QColor> scelto = scegli_(this, titolo, attuale)) {
            aspetto_.*membro = NumeroDaColore(*scelto);
            MostraAspetto();
        }
    });
    return campione;
}

// Redraws every appearance widget from aspetto_, so a handler only has to change that member and
// call this.
void DialogoImpostazioni::MostraAspetto() {
    font_->setText(DescriviFont(aspetto_.Font));
    // Shown in its face, at the dialog's size, so that a large font does not stretch the dialog.
    QFont mostrato = aspetto_.Font;
    mostrato.setPointSizeF(font().pointSizeF());
    font_->setFont(mostrato);
    for (const auto& [campione, numero] :
         {std::pair{sfondo_, aspetto_.BackColor}, std::pair{testo_, aspetto_.ForeColor}}) {
        // A system colour, which a host may have saved, is the palette's: no swatch shows it.
        if (numero & ColoreDiSistema) {
            campione->setIcon(Campione(Qt::transparent));
            // With the flag masked out, the tip shows just the number of the system colour.
            campione->setToolTip(tr("Colore di sistema %1").arg(numero & ~ColoreDiSistema));
        } else {
            const QColor c = ColoreDaNumero(numero);
            campione->setIcon(Campione(c));
            campione->setToolTip(
                QStringLiteral("%1, %2, %3").arg(c.red()).arg(c.green()).arg(c.blue()));
        }
    }
    // A changed index runs the handler connected in the constructor, which writes back the value
    // just read, so aspetto_ stays the same.
    bordo_->setCurrentIndex(aspetto_.BorderStyle);
    rilievo_->setCurrentIndex(aspetto_.Appearance);
}

} // namespace teliera::demo

#include "dialogo_impostazioni.h"

#include "colori_lettere.h"

#include <QColorDialog>
#include <QDialogButtonBox>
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
    QPainter(&p).drawRect(0, 0, 15, 15);
    return QIcon(p);
}

std::optional<QColor> ScegliConQt(QWidget* parent, const QString& lettera, const QColor& attuale) {
    const QColor c = QColorDialog::getColor(attuale, parent,
                                            QStringLiteral("Colore della lettera %1").arg(lettera));
    if (!c.isValid())
        return std::nullopt;
    return c;
}

} // namespace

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
        const QString lettera = QString::fromUcs4(&c, 1);
        if (!lettera.trimmed().isEmpty() && !lettere.contains(lettera, Qt::CaseInsensitive))
            lettere << lettera;
    }
    return lettere;
}

DialogoImpostazioni::DialogoImpostazioni(const Impostazioni& attuali, QWidget* parent,
                                         ScegliColore scegli)
    : QDialog(parent), lettere_(new QLineEdit(attuali.Lettere.join(QString()))),
      campioni_(new QGridLayout),
      pulsanti_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel)),
      colori_(attuali.Colori), scegli_(scegli ? std::move(scegli) : ScegliConQt) {
    setWindowTitle(QStringLiteral("Impostazioni"));
    lettere_->setObjectName(QStringLiteral("Lettere"));
    lettere_->setToolTip(QStringLiteral("Ogni carattere è una lettera di colore"));

    auto* predefinite = new QPushButton(QStringLiteral("Da A a Z"));
    connect(predefinite, &QPushButton::clicked, this,
            [this] { lettere_->setText(LetterePredefinite().join(QString())); });
    auto* riga = new QHBoxLayout;
    riga->addWidget(lettere_);
    riga->addWidget(predefinite);

    auto* coloriPredefiniti = new QPushButton(QStringLiteral("Colori predefiniti"));
    coloriPredefiniti->setObjectName(QStringLiteral("ColoriPredefiniti"));
    connect(coloriPredefiniti, &QPushButton::clicked, this, [this] {
        colori_.clear();
        MostraColori();
    });
    auto* colori = new QVBoxLayout;
    colori->addLayout(campioni_);
    colori->addWidget(coloriPredefiniti, 0, Qt::AlignLeft);

    connect(pulsanti_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(lettere_, &QLineEdit::textChanged, this, &DialogoImpostazioni::Controlla);

    auto* forma = new QFormLayout(this);
    forma->addRow(QStringLiteral("Lettere dei colori:"), riga);
    forma->addRow(QStringLiteral("Colori nei file WIF:"), colori);
    forma->addRow(pulsanti_);
    Controlla();
}

Impostazioni DialogoImpostazioni::Valore() const {
    Impostazioni v{LettereDaTesto(lettere_->text()), {}};
    for (const QString& lettera : v.Lettere) {
        const auto it = colori_.find(lettera.toStdString());
        if (it != colori_.end())
            v.Colori.insert(*it);
    }
    return v;
}

void DialogoImpostazioni::Controlla() {
    // With no letter at all no thread entry could be typed.
    pulsanti_->button(QDialogButtonBox::Ok)->setEnabled(!Valore().Lettere.isEmpty());
    MostraColori();
}

void DialogoImpostazioni::MostraColori() {
    while (QLayoutItem* voce = campioni_->takeAt(0)) {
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
            const std::optional<QColor> scelto =
                scegli_(this, lettera, ColoreLettera(colori_, lettera));
            if (!scelto)
                return;
            colori_[lettera.toStdString()] = RGB(*scelto);
            Colora(campione, lettera);
        });
        campioni_->addWidget(campione, i / CampioniPerRiga, i % CampioniPerRiga);
    }
}

void DialogoImpostazioni::Colora(QToolButton* campione, const QString& lettera) const {
    const QColor colore = ColoreLettera(colori_, lettera);
    campione->setIcon(Campione(colore));
    campione->setToolTip(QStringLiteral("%1: %2, %3, %4")
                             .arg(lettera)
                             .arg(colore.red())
                             .arg(colore.green())
                             .arg(colore.blue()));
}

} // namespace teliera::demo

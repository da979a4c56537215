/*
 * Turns typed text into a note and checks the thread letters of a note against a list of allowed
 * ones. LeggiNotaDigitata lets the text through two size checks, on the text itself and on the XML
 * it would become, before building any object. ApplicaLettere first collects every replacement and
 * every refusal, and writes only when nothing was refused, so a rejected note keeps its colours as
 * they were.
 */
#include "voce.h"

#include <teliera/cammino.h>
#include <teliera/errore.h>
#include <teliera/filo.h>
#include <teliera/gruppo.h>
#include <teliera/lettura_nodux.h>
#include <teliera/nota_digitata.h>

#include <QCoreApplication>

#include <utility>
#include <vector>

namespace teliera {

namespace {

// Stops the measuring pass as soon as the XML has grown past what a note file may hold.
struct OltreIlLimite {};

Errore TroppoGrande() {
    return Errore(QCoreApplication::translate(
                      "Teliera", "La nota è troppo grande: in XML supererebbe %1 MiB, e non si "
                                 "potrebbe più aprire.")
                      .arg(Gruppo::LimiteSviluppo / (1024 * 1024))
                      .toStdString());
}

} // namespace

// A size exactly at the limit passes.
void ControllaMisuraNota(uint64_t byte) {
    if (byte > Gruppo::LimiteSviluppo)
        throw TroppoGrande();
}

GruppoPtr LeggiNotaDigitata(std::string_view testo) {
    ControllaMisuraNota(testo.size());
    // The streaming writer reads the whole text first and keeps little: a bad text stops at its
    // column, a huge note at its size, before a single object is made.
    uint64_t misura = 0;
    try {
        // The pieces are counted and not stored. Throwing from the callback is what breaks off the
        // writer midway; the private type keeps this case apart from errors in the text, which
        // pass through to the caller unchanged.
        ScriviXMLDaNODUX(testo, [&](std::string_view pezzo) {
            misura += pezzo.size();
            if (misura > Gruppo::LimiteSviluppo)
                throw OltreIlLimite{};
        });
    } catch (const OltreIlLimite&) {
        throw TroppoGrande();
    }
    return LeggiNODUX(testo);
}

// Returns nothing on success, or the message to show when some colour is refused.
std::optional<QString> ApplicaLettere(Gruppo& nota, const QStringList& lettere) {
    std::vector<Filo*> fili;
    Cammino<> c(nota);
    for (auto passo = c.Avanza(); passo != PassoCammino::Fine; passo = c.Avanza())
        if (passo == PassoCammino::Filo)
            fili.push_back(c.FiloAttuale().get());
    std::vector<std::pair<Filo*, std::string>> maiuscole;
    QStringList rifiutati;
    for (Filo* f : fili) {
        const QString colore = QString::fromStdString(f->Colore());
        // A thread without a colour is accepted and left as it is.
        if (colore.isEmpty())
            continue;
        // Counted in code points, so a letter that takes two UTF-16 units is still one, while "AB"
        // counts as two and is refused.
        const QList<uint> punti = colore.toUcs4();
        const std::optional<char32_t> ammessa =
            punti.size() == 1 ? LetteraAmmessa(punti.front(), lettere) : std::nullopt;
        if (!ammessa) {
            if (!rifiutati.contains(colore))
                rifiutati << colore;
            continue;
        }
        const char32_t c = *ammessa;
        maiuscole.emplace_back(f, QString::fromUcs4(&c, 1).toStdString());
    }
    if (!rifiutati.isEmpty()) {
        // Distinct refusals are listed up to ten: with twelve, the first ten appear, followed by
        // an ellipsis.
        constexpr qsizetype Mostrati = 10;
        QString elenco = QStringList(rifiutati.mid(0, Mostrati)).join(QStringLiteral(", "));
        if (rifiutati.size() > Mostrati)
            elenco += QStringLiteral(", …");
        return QCoreApplication::translate("Teliera", "Colori non ammessi: %1.").arg(elenco) +
               QStringLiteral(" ") + InserireLettera(lettere);
    }
    for (auto& [f, colore] : maiuscole)
        f->SetColore(std::move(colore));
    return std::nullopt;
}

} // namespace teliera

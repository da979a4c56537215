/*
 * Runs an action and turns a standard exception from it into a message that names the action and
 * the note.
 */
#include "protezione.h"

#include "dialoghi.h"

#include <new>

namespace teliera::demo {

Protezione::Protezione(QWidget& finestra, Dialoghi& dialoghi, std::function<QString()> nota)
    : finestra_(finestra), dialoghi_(dialoghi), nota_(std::move(nota)) {}

void Protezione::operator()(const QString& azione, const std::function<void()>& fai) const {
    QString motivo;
    try {
        fai();
        return;
    } catch (const std::bad_alloc&) {
        // Caught ahead of std::exception, its base, whose handler would otherwise take it.
        motivo = tr("memoria esaurita");
    } catch (const std::exception& e) {
        motivo = Testo(e);
    }
    QString nome = azione;
    // A menu text such as "&Apri..." is named "Apri" in the message.
    nome.remove(QLatin1Char('&')).remove(QStringLiteral("..."));
    dialoghi_.Errore(
        &finestra_,
        tr("L'azione \"%1\" non è riuscita sulla nota %2: %3").arg(nome, nota_(), motivo));
}

} // namespace teliera::demo

/*
 * Takes a message whose values are already filled in, finds the template it was made from and
 * gives it back in the user's language with the same quoted parts. Forme compiles the table
 * Modelli into patterns on first use; TestoErrore matches the text against them, keeps the most
 * specific one, translates that template and puts the captured parts in place of its %n. Each
 * captured part goes through TestoErrore again, which is how a message quoted inside another gets
 * translated. Matching rests on exact wording, so a message reworded where it is raised must be
 * reworded in the table too, or it is shown untranslated.
 */
#include <teliera/testo_errore.h>

#include <QCoreApplication>
#include <QRegularExpression>

#include <utility>
#include <vector>

namespace teliera {

namespace {

// The messages of the model, the parser and the printout that reach a user, as they are
// written, %1... where they quote what changes. A quoted part that is itself a message of the
// table (what a NODUX column expects, what is wrong in an XML text) is translated in turn.
constexpr const char* Modelli[] = {
    QT_TRANSLATE_NOOP("Errore", "Conversione non valida: %1"),
    QT_TRANSLATE_NOOP("Errore", "Overflow: %1"),
    QT_TRANSLATE_NOOP("Errore", "XML non valido alla riga %1, colonna %2: %3"),
    QT_TRANSLATE_NOOP("Errore", "carattere nullo"),
    QT_TRANSLATE_NOOP("Errore", "carattere UTF-16 non valido: un surrogato senza il suo compagno"),
    QT_TRANSLATE_NOOP("Errore", "carattere di controllo %1, che un file XML non puo' contenere"),
    QT_TRANSLATE_NOOP("Errore",
                      "codifica %1 non letta: si leggono UTF-8, UTF-16, ISO-8859-1 e windows-1252"),
    QT_TRANSLATE_NOOP("Errore", "il testo e' UTF-16 ma la dichiarazione dice %1"),
    QT_TRANSLATE_NOOP("Errore", "la dichiarazione dice %1 ma il testo non e' UTF-16"),
    QT_TRANSLATE_NOOP("Errore", "byte che non forma un carattere UTF-8 valido"),
    QT_TRANSLATE_NOOP("Errore", "riferimento a un carattere non valido: %1"),
    QT_TRANSLATE_NOOP("Errore", "'&' che non apre un riferimento (si scrive &amp;)"),
    QT_TRANSLATE_NOOP("Errore", "marcatore non riconosciuto"),
    QT_TRANSLATE_NOOP("Errore", "il testo finisce con elementi ancora aperti"),
    QT_TRANSLATE_NOOP("Errore", "nessun elemento radice"),
    QT_TRANSLATE_NOOP("Errore", "nessun elemento radice: il testo ha solo spazi"),
    QT_TRANSLATE_NOOP("Errore", "testo fuori dall'elemento radice"),
    QT_TRANSLATE_NOOP("Errore", "un secondo elemento radice %1"),
    QT_TRANSLATE_NOOP("Errore", "tag di apertura non valido"),
    QT_TRANSLATE_NOOP("Errore", "attributo non valido"),
    QT_TRANSLATE_NOOP("Errore", "il tag di chiusura non corrisponde a quello aperto"),
    QT_TRANSLATE_NOOP("Errore", "tag di chiusura non valido"),
    QT_TRANSLATE_NOOP("Errore", "commento non valido"),
    QT_TRANSLATE_NOOP("Errore", "sezione CDATA non valida"),
    QT_TRANSLATE_NOOP("Errore", "%1 non e' un numero in %2 alla riga %3, colonna %4"),
    QT_TRANSLATE_NOOP("Errore", "%1 esce da -32768..32767 in %2 alla riga %3, colonna %4"),
    QT_TRANSLATE_NOOP("Errore", "Nota annidata oltre %1 livelli: %2 alla riga %3, colonna %4"),
    QT_TRANSLATE_NOOP("Errore", "colonna %1: si attende %2"),
    QT_TRANSLATE_NOOP("Errore", "un numero, un colore o '('"),
    QT_TRANSLATE_NOOP("Errore", "un numero"),
    QT_TRANSLATE_NOOP("Errore", "un colore"),
    QT_TRANSLATE_NOOP("Errore", "una cifra"),
    QT_TRANSLATE_NOOP("Errore", "un carattere UTF-8 valido"),
    QT_TRANSLATE_NOOP("Errore", "un numero tra -32768 e 32767"),
    QT_TRANSLATE_NOOP("Errore", "al massimo %1 gruppi annidati"),
    QT_TRANSLATE_NOOP("Errore", "%1 non e' un numero"),
    QT_TRANSLATE_NOOP("Errore", "%1 esce da -32768..32767"),
    QT_TRANSLATE_NOOP("Errore", "%1 non sta in un intero"),
    QT_TRANSLATE_NOOP("Errore", "%1 esce dai 32 bit"),
    QT_TRANSLATE_NOOP("Errore", "Sviluppo troppo lungo: %1 caratteri, il limite e' %2"),
    QT_TRANSLATE_NOOP("Errore", "Sviluppo troppo lungo da comprimere: %1 fili"),
    QT_TRANSLATE_NOOP("Errore", "titolo %1: %2 (si attende per esempio 30Nm, 2/48Nm, 30Ne, "
                                "50tex, 167dtex o 150den)"),
    QT_TRANSLATE_NOOP("Errore", "manca il numero"),
    QT_TRANSLATE_NOOP("Errore", "manca il titolo"),
    QT_TRANSLATE_NOOP("Errore", "manca l'unita' dopo il numero"),
    QT_TRANSLATE_NOOP("Errore", "l'unita' %1 non e' Nm, Ne, tex, dtex o den"),
    QT_TRANSLATE_NOOP("Errore", "il numero deve essere maggiore di 0"),
    QT_TRANSLATE_NOOP("Errore", "il numero e' fuori misura"),
    QT_TRANSLATE_NOOP("Errore", "il numero va scritto in cifre, senza esponente"),
    QT_TRANSLATE_NOOP("Errore", "prima di '/' vanno i capi, un numero intero"),
    QT_TRANSLATE_NOOP("Errore", "i capi sono fuori misura"),
    QT_TRANSLATE_NOOP("Errore", "i capi devono essere almeno 1"),
    QT_TRANSLATE_NOOP("Errore", "%1 non e' colore=valore (si attende %2)"),
    QT_TRANSLATE_NOOP("Errore", "%1 ripetuto"),
    QT_TRANSLATE_NOOP("Errore", "prezzo di %1 %2: si attende un numero, 0 o piu', per chilogrammo"),
    QT_TRANSLATE_NOOP("Errore", "l'accorciamento deve essere da 0 a meno di 100%"),
    QT_TRANSLATE_NOOP("Errore", "il prezzo di %1 deve essere 0 o piu'"),
    QT_TRANSLATE_NOOP("Errore",
                      "la lunghezza dell'ordito deve essere un numero di metri, 0 o piu'"),
    QT_TRANSLATE_NOOP("Errore", "lo sfrido deve essere 0 o piu'"),
    QT_TRANSLATE_NOOP("Errore", "la nota non ha fili da ripetere"),
    QT_TRANSLATE_NOOP("Errore", "la nota dell'ordito non ha fili"),
    QT_TRANSLATE_NOOP("Errore", "la nota della trama non ha fili"),
    QT_TRANSLATE_NOOP("Errore", "fili dell'ordito: %1, si va da 1 a %2"),
    QT_TRANSLATE_NOOP("Errore", "trame: %1, si va da 1 a %2"),
    QT_TRANSLATE_NOOP("Errore", "armatura sconosciuta: %1 (si conoscono %2)"),
    // A WIF file's fault: the section, the line when there is one, then what.
    QT_TRANSLATE_NOOP("Errore", "WIF [%1] riga %2: %3"),
    QT_TRANSLATE_NOOP("Errore", "WIF [%1]: %2"),
    QT_TRANSLATE_NOOP("Errore", "manca la sezione"),
    QT_TRANSLATE_NOOP("Errore", "manca Threads"),
    QT_TRANSLATE_NOOP("Errore", "riga senza '=': %1"),
    QT_TRANSLATE_NOOP("Errore", "%1 ripetuto (gia' alla riga %2)"),
    QT_TRANSLATE_NOOP("Errore", "il colore %1 non ha %2 valori separati da virgole"),
    QT_TRANSLATE_NOOP("Errore", "il colore %1 non e' un numero"),
    QT_TRANSLATE_NOOP("Errore", "il colore %1 esce da Range %2..%3"),
    QT_TRANSLATE_NOOP("Errore", "%1 non ha %2 valori separati da virgole"),
    QT_TRANSLATE_NOOP("Errore", "Range %1 non va da un minimo a un massimo"),
    QT_TRANSLATE_NOOP("Errore", "la voce di tavolozza %1 non esiste"),
    QT_TRANSLATE_NOOP("Errore", "la voce di tavolozza %1 non e' in [%2]"),
    QT_TRANSLATE_NOOP("Errore", "la voce %1 non esiste"),
    QT_TRANSLATE_NOOP("Errore", "la voce %1 supera Entries (%2) di [COLOR PALETTE]"),
    QT_TRANSLATE_NOOP("Errore", "la voce %1 e' gia' alla riga %2"),
    QT_TRANSLATE_NOOP("Errore", "Threads %1 supera il limite di %2 fili"),
    QT_TRANSLATE_NOOP("Errore", "il filo %1 esce da 1..%2 (Threads di [%3])"),
    QT_TRANSLATE_NOOP("Errore", "il filo %1 ha gia' un colore alla riga %2"),
    QT_TRANSLATE_NOOP("Errore", "il filo %1 non ha colore in [%2] e manca Color"),
    QT_TRANSLATE_NOOP("Errore", "WIF: %1 non e' una lettera di colore"),
    QT_TRANSLATE_NOOP("Errore", "WIF: la voce di tavolozza %1 non ha colore"),
    QT_TRANSLATE_NOOP("Errore", "WIF: piu' colori di quante lettere restano (%1 in tutto)"),
    QT_TRANSLATE_NOOP("Errore", "manca ']' nell'intestazione"),
    QT_TRANSLATE_NOOP(
        "Errore",
        "la NODUX della nota contiene ';', che un file WIF legge come inizio di un commento"),
    QT_TRANSLATE_NOOP("Errore", "la nota non ha fili da ordire"),
    QT_TRANSLATE_NOOP(
        "Errore", "il colore %1 non e' di un carattere: l'ordine dei fili non si puo' scrivere"),
    QT_TRANSLATE_NOOP(
        "Errore", "una ripetizione della nota ha %1 fili, piu' di quanti se ne possano ordinare"),
    QT_TRANSLATE_NOOP("Errore", "la cantra deve tenere almeno 1 rocca (dato: %1)"),
    QT_TRANSLATE_NOOP("Errore", "i fili dell'ordito devono essere almeno 1 (dato: %1)"),
    QT_TRANSLATE_NOOP(
        "Errore",
        "la lunghezza dell'ordito deve essere un numero di metri maggiore di 0 (dato: %1)"),
    QT_TRANSLATE_NOOP("Errore", "lo sfrido deve essere 0 o piu' (dato: %1)"),
    QT_TRANSLATE_NOOP("Errore", "si da' la riduzione o l'altezza dell'ordito, non tutte e due"),
    QT_TRANSLATE_NOOP("Errore",
                      "la riduzione deve essere un numero di fili per cm maggiore di 0 (dato: %1)"),
    QT_TRANSLATE_NOOP("Errore",
                      "l'altezza dell'ordito deve essere un numero di cm maggiore di 0 (dato: %1)"),
    QT_TRANSLATE_NOOP("Errore", "i subbi valgono solo per l'orditura diretta"),
    QT_TRANSLATE_NOOP("Errore", "i subbi devono essere almeno 1 (dato: %1)"),
    QT_TRANSLATE_NOOP("Errore", "%1 subbi: al piu' se ne pianificano %2"),
    QT_TRANSLATE_NOOP("Errore", "%1 sezioni: al piu' se ne pianificano %2"),
    QT_TRANSLATE_NOOP("Errore", "%1 subbi per %2 fili: ogni subbio vuole almeno un filo"),
    QT_TRANSLATE_NOOP(
        "Errore", "ogni subbio vuole %1 rocche, la cantra ne tiene %2: servono almeno %3 subbi"),
    QT_TRANSLATE_NOOP("Errore", "una sezione di %1 fili e' piu' lunga di quanto si possa scrivere"),
    QT_TRANSLATE_NOOP("Errore", "le sezioni diverse del piano hanno piu' di %1 fili da scrivere"),
    QT_TRANSLATE_NOOP("Errore", "il piano di orditura non e' di questa nota"),
    QT_TRANSLATE_NOOP("Errore", "la voce %1 (%2 di %3): l'XML non scrive un colore di soli spazi, "
                                "e quei fili andrebbero persi"),
    QT_TRANSLATE_NOOP("Errore", "la voce %1 (%2 di %3): la NODUX non scrive un colore di soli "
                                "spazi, e quei fili andrebbero persi"),
    QT_TRANSLATE_NOOP("Errore", "la voce %1 (%2 di %3): l'XML non scrive un numero di fili sotto 1 "
                                "e la rileggerebbe come 1 filo"),
    QT_TRANSLATE_NOOP(
        "Errore",
        "la voce %1 (%2 di %3): il colore ha un carattere che nessun file XML puo' contenere"),
    QT_TRANSLATE_NOOP("Errore", "la voce %1 (%2 di %3): il colore ha piu' di un carattere, e la "
                                "NODUX lo rileggerebbe come piu' voci"),
    QT_TRANSLATE_NOOP(
        "Errore",
        "la voce %1 (%2 di %3): il colore e' un carattere che la NODUX non scrive come colore"),
    QT_TRANSLATE_NOOP("Errore", "il gruppo che comincia alla voce %1 non ha voci che l'XML scriva, "
                                "e si rileggerebbe vuoto"),
    QT_TRANSLATE_NOOP("Errore",
                      "la nota e' ripetuta %1 volte, e l'XML non scrive la ripetizione della nota"),
    QT_TRANSLATE_NOOP(
        "Errore", "la nota e' ripetuta %1 volte, e la NODUX non scrive la ripetizione della nota"),
    QT_TRANSLATE_NOOP("Errore",
                      "il gruppo che comincia alla voce %1 e' ripetuto %2 volte: la NODUX lo "
                      "scrive senza ripetizione, e i suoi fili conterebbero una volta"),
    QT_TRANSLATE_NOOP("Errore", "%1 non e' una lettera in %2 di <%3> alla riga %4, colonna %5"),
    QT_TRANSLATE_NOOP("Errore",
                      "%1 non e' un colore #RRGGBB in %2 di <%3> alla riga %4, colonna %5"),
    QT_TRANSLATE_NOOP("Errore",
                      "%1 non e' un titolo come 2/48Nm in %2 di <%3> alla riga %4, colonna %5"),
    QT_TRANSLATE_NOOP(
        "Errore",
        "%1 non e' un prezzo, 0 o piu', come 12.5 in %2 di <%3> alla riga %4, colonna %5"),
    QT_TRANSLATE_NOOP("Errore", "<%1> senza Lettera alla riga %2, colonna %3"),
    QT_TRANSLATE_NOOP("Errore", "<%1> %2 ripete una lettera alla riga %3, colonna %4"),
    QT_TRANSLATE_NOOP("Errore", "un filato della nota non ha la lettera"),
    QT_TRANSLATE_NOOP("Errore", "il filato %1 compare due volte"),
    QT_TRANSLATE_NOOP("Errore", "il prezzo del filato %1 deve essere un numero, 0 o piu'"),
    QT_TRANSLATE_NOOP("Errore", "il colore del filato %1 non e' #RRGGBB"),
    QT_TRANSLATE_NOOP("Errore", "una striscia: la trama segue un solo '.'"),
    QT_TRANSLATE_NOOP("Errore", "una striscia dell'ordito prima di '.'"),
    QT_TRANSLATE_NOOP("Errore", "una striscia"),
    QT_TRANSLATE_NOOP("Errore", "una striscia della trama dopo '.'"),
    QT_TRANSLATE_NOOP("Errore", "un codice di colore (una lettera), '/', '.' o un separatore"),
    QT_TRANSLATE_NOOP("Errore", "un numero: un codice ha al massimo tre lettere"),
    QT_TRANSLATE_NOOP("Errore", "un numero o '/'"),
    QT_TRANSLATE_NOOP("Errore", "un numero fino a 32767"),
    QT_TRANSLATE_NOOP("Errore", "un numero da 1 in su"),
    QT_TRANSLATE_NOOP("Errore", "una sola '/' per striscia"),
    QT_TRANSLATE_NOOP("Errore", "una striscia senza '/': solo la prima e l'ultima sono perni"),
    QT_TRANSLATE_NOOP("Errore", "una striscia senza '/': un sett simmetrico ha due perni"),
    QT_TRANSLATE_NOOP("Errore", "'/' sull'ultima striscia, perno come la prima"),
    QT_TRANSLATE_NOOP("Errore", "'/' sulla prima striscia, perno come l'ultima"),
    QT_TRANSLATE_NOOP("Errore", "un numero fino a 16383 per un perno a mezzo"),
    QT_TRANSLATE_NOOP("Errore", "tartan: %1 non e' un codice di colore (da 1 a 3 lettere)"),
    QT_TRANSLATE_NOOP("Errore", "tartan: %1 non e' una lettera di colore"),
    QT_TRANSLATE_NOOP("Errore",
                      "tartan: la lettera %1 e' gia' del codice %2, non puo' andare a %3"),
    QT_TRANSLATE_NOOP("Errore", "tartan: piu' codici di quante lettere restano"),
    QT_TRANSLATE_NOOP("Errore", "tartan: la lettera %1 non e' un codice: un threadcount ha le "
                                "lettere A..Z, senza minuscole"),
    QT_TRANSLATE_NOOP("Errore", "tartan: la nota non ha fili"),
    QT_TRANSLATE_NOOP("Errore", "la sezione non ha la nota di questo lato"),
    QT_TRANSLATE_NOOP("Errore", "il NODUX della sezione non si legge: %1"),
    QT_TRANSLATE_NOOP("Errore", "la nota della sezione non ha i %1 fili del file"),
    QT_TRANSLATE_NOOP("Errore", "la nota della sezione non segue l'ordine dei colori al filo %1"),
    QT_TRANSLATE_NOOP("Errore", "Versione mancante non nota"),
    QT_TRANSLATE_NOOP("Errore", "Versione %1 non nota"),
    QT_TRANSLATE_NOOP("Errore", "%1 ripetuto alla riga %2"),
    QT_TRANSLATE_NOOP("Errore", "Valore della proprietà non valido"),
    QT_TRANSLATE_NOOP("Errore", "SetColori: colore non valido per %1"),
    QT_TRANSLATE_NOOP("Errore", "Impossibile scrivere il PDF %1"),
    QT_TRANSLATE_NOOP("Errore", "Impossibile disegnare sulla superficie di stampa"),
    QT_TRANSLATE_NOOP("Errore", "La stampante non ha potuto iniziare una nuova pagina"),
    QT_TRANSLATE_NOOP("Errore", "La stampa non è riuscita: %1"),
    QT_TRANSLATE_NOOP("Errore", "Stampa: nessun gruppo da stampare"),
    QT_TRANSLATE_NOOP("Errore", "Stampa: l'intestazione e una riga non stanno in una pagina"),
    QT_TRANSLATE_NOOP("Errore", "Griglia di stampa troppo fitta: passo %1"),
};

// An entry of Modelli made ready for matching. The two counts rank the entries that fit the same
// text, and are in UTF-16 units, as QString counts. For "WIF [%1] riga %2: %3" inizio is 5, the
// length of "WIF [", and fisso is 14: the 20 units of the template less 2 for each of its three
// placeholders.
struct Modello {
    // Points at the literal in Modelli, which lives as long as the program. It keeps its %n
    // because it is also the key the translation is looked up by.
    const char* testo;
    QRegularExpression forma; // the message with each %n taken as any text
    qsizetype inizio;         // how many of its characters come before its first %n
    qsizetype fisso;          // how many of its characters are not %n
};

// Each message as a pattern, built once: its text literal, %n any text, the whole message.
const std::vector<Modello>& Forme() {
    // The initialiser of a function-local static runs once, on the first call, and C++ makes other
    // threads wait for it. The vector does not change afterwards, so TestoErrore can hold a
    // pointer to an element while it calls itself.
    static const std::vector<Modello> forme = [] {
        std::vector<Modello> out;
        // A single digit from 1 to 9, so a placeholder is exactly two characters long; the sum
        // that gives fisso and the scan in TestoErrore both count on that. A '%' before anything
        // else is plain text, like the one that ends "da 0 a meno di 100%".
        const QRegularExpression segnaposto(QStringLiteral("%[1-9]"));
        for (const char* testo : Modelli) {
            // Some literals hold accented letters, as in "proprietà", so they are decoded as
            // UTF-8; decoded otherwise, their patterns would not fit the same words in a message.
            const QString t = QString::fromUtf8(testo);
            QString forma;
            // Where the literal text not yet copied begins. In "colonna %1: si attende %2" the
            // first placeholder is at 8, so "colonna " is copied and da becomes 10; the second is
            // at 23, so ": si attende " is copied and da becomes 25, the end.
            qsizetype da = 0;
            for (auto it = segnaposto.globalMatch(t); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                // Escaping is needed because the templates hold characters with a meaning in a
                // pattern: unescaped, the brackets of "WIF [%1]" would be a character class. A
                // quoted part must have at least one character, and the lazy groups give the
                // earlier ones as little as they can: in "WIF [A] riga 3: x: y" the second
                // captures "3" and the third "x: y".
                forma += QRegularExpression::escape(t.mid(da, m.capturedStart() - da)) +
                         QStringLiteral("(.+?)");
                da = m.capturedEnd();
            }
            // The text after the last placeholder, or the whole template when it has none, since
            // da is then still 0.
            forma += QRegularExpression::escape(t.mid(da));
            // Without a placeholder indexOf gives -1 and the whole length serves as inizio. Such a
            // template then beats those that quote something: a group takes at least one
            // character, so a quoting template that fits the same text fixes a shorter beginning.
            const qsizetype primo = t.indexOf(segnaposto);
            // The pattern is anchored at both ends. Otherwise "un colore" would fit any longer
            // text holding those words, and the rest of that text would be lost from the result.
            out.push_back({testo, QRegularExpression(QRegularExpression::anchoredPattern(forma)),
                           primo < 0 ? t.size() : primo, t.size() - 2 * t.count(segnaposto)});
        }
        return out;
    }();
    return forme;
}

} // namespace

// Returns the message in the user's language, or unchanged when no template fits. "colonna 7: si
// attende un numero" fits "colonna %1: si attende %2"; the "7" fits nothing and stays, while "un
// numero" is an entry of its own and is translated before it is put in.
QString TestoErrore(const QString& messaggio) {
    // Of the messages that the text fits, the one that fixes most of its beginning, then most
    // of it: "WIF [%1] riga %2: %3" before "%1 non e' un numero" for a WIF file's fault, and
    // within it "il colore %1 non e' un numero" before "%1 non e' un numero".
    const Modello* scelto = nullptr;
    // The captures are read after the loop, so the match is kept beside scelto. The two must
    // change together, or the numbers would pick captures of another template.
    QRegularExpressionMatch trovato;
    // The whole table is tried, with no stop at the first fit, since a later entry may be more
    // specific than one that already fits.
    for (const Modello& m : Forme()) {
        QRegularExpressionMatch corrisponde = m.forma.match(messaggio);
        // The pairs compare inizio first and fisso only when inizio is equal. "la voce di
        // tavolozza 9 non esiste" fits both "la voce %1 non esiste", with inizio 8, and "la voce
        // di tavolozza %1 non esiste", with 21, and the second wins. On a full tie the strict
        // comparison keeps the entry that comes first in the table.
        if (corrisponde.hasMatch() &&
            (!scelto || std::pair(m.inizio, m.fisso) > std::pair(scelto->inizio, scelto->fisso))) {
            scelto = &m;
            trovato = std::move(corrisponde);
        }
    }
    if (scelto) {
        // The translation is asked for with the template, not with the filled-in message, because
        // the catalogue is keyed by the marked texts. The context must also stay the "Errore" used
        // in Modelli, or the lookup finds nothing and gives the source text back.
        const Modello& m = *scelto;
        // Put together in one pass, so that a quoted part holding "%2" stays as it is; without a
        // catalogue that gives back the message's own characters.
        const QString tradotto = QCoreApplication::translate("Errore", m.testo);
        QString out;
        // The scan runs over the translation, so a language may put %2 before %1. Groups are
        // numbered by their place in the source template, which agrees with the %n only because
        // the entries of Modelli number theirs 1, 2, 3 from left to right; a new entry must do the
        // same.
        for (qsizetype i = 0; i < tradotto.size(); ++i) {
            const QChar c = tradotto[i];
            // The value of the next character as a digit, or -1 when it is no digit. The size test
            // comes first because the last character has no next one to read.
            const int k = i + 1 < tradotto.size() ? tradotto[i + 1].digitValue() : -1;
            // Only a number that the pattern captured is replaced. A lone '%', "%0" or, with two
            // captures, "%3" is copied as it stands. For a template without placeholders
            // lastCapturedIndex() is 0, so nothing is replaced.
            if (c == u'%' && k >= 1 && k <= trovato.lastCapturedIndex()) {
                // The recursion ends because each template with a placeholder also has fixed
                // characters, so a captured part is shorter than the message it came from. An
                // entry made of "%1" alone would break this and call itself without end.
                out += TestoErrore(trovato.captured(k));
                // Steps over the digit, since the loop itself moves past the '%' only. Without
                // this, "riga %2" with "4" captured would come out as "riga 42".
                ++i;
            } else {
                out += c;
            }
        }
        return out;
    }
    // Reached by quoted names and numbers, by messages that are not in the table and by an empty
    // text, which no entry fits since each has fixed characters.
    return messaggio;
}

// what() is decoded as UTF-8 to agree with how Forme reads the templates; a message such as "La
// stampa non è riuscita: %1" would otherwise miss its entry. An exception whose text is not in the
// table gives that text as it is.
QString TestoErrore(const std::exception& e) {
    return TestoErrore(QString::fromUtf8(e.what()));
}

} // namespace teliera

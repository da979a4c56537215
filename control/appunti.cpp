#include "appunti.h"

#include "identita.h"
#include "operazioni.h"
#include "protetto.h"
#include "stato.h"

#include <teliera/errore.h>
#include <teliera/errore_colonna.h>
#include <teliera/filo.h>
#include <teliera/gruppo.h>
#include <teliera/lettura_nodux.h>
#include <teliera/nota_digitata.h>
#include <teliera/pct_draw.h>
#include <teliera/xml.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>

#include <algorithm>
#include <string_view>

namespace teliera {

namespace {

GruppoPtr LeggiTesto(const QByteArray& testo, bool nodux) {
    const std::string_view vista(testo.constData(), static_cast<std::size_t>(testo.size()));
    return nodux ? LeggiNODUX(vista) : LeggiNota(vista);
}

// Runs `f` on the pointer `e` holds, a thread entry's or a group's; nothing for the empty value.
template <typename F> void SuOggetto(const Elemento& e, F&& f) {
    std::visit(
        [&](const auto& p) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(p)>, std::monostate>)
                f(p);
        },
        e);
}

// The first thread entry of `e` in note order; null for a group without one.
FiloPtr PrimoFilo(const Elemento& e) {
    if (const FiloPtr* f = std::get_if<FiloPtr>(&e))
        return *f;
    const GruppoPtr* g = std::get_if<GruppoPtr>(&e);
    if (!g || !*g)
        return nullptr;
    const std::vector<FiloPtr> fili = (*g)->Sequenza();
    return fili.empty() ? nullptr : fili.front();
}

} // namespace

Appunti::Appunti(Stato& stato, PctDraw& canvas, Operazioni& operazioni,
                 const MessageBox& messageBox)
    : s_(stato), canvas_(canvas), op_(operazioni), messageBox_(messageBox) {
    canvas.installEventFilter(this);
}

bool Appunti::Copia() {
    Elemento item;
    if (GruppoPtr g = op_.GruppoAperto())
        item = std::move(g);
    else if (s_.RigaValida(s_.IndiceSelezionato))
        if (FiloPtr f = s_.TabellaFili[static_cast<std::size_t>(s_.IndiceSelezionato)].Filo)
            item = std::move(f);
    if (Vuoto(item))
        return false;
    // The item as the one content of a note: a nested group writes itself as a <Gruppo>.
    std::string xml = "<?xml version=\"1.0\"?><Nota>";
    SuOggetto(item, [&](const auto& p) { p->ScriviXML(xml); });
    xml += "</Nota>";
    // The NODUX of what the document reads back as, so that both forms paste the same.
    const std::string nodux = LeggiNota(xml)->ToNODUX();
    auto* dati = new QMimeData;
    dati->setData(QString::fromLatin1(TipoNota), QByteArray::fromStdString(xml));
    dati->setText(QString::fromStdString(nodux));
    QGuiApplication::clipboard()->setMimeData(dati);
    return true;
}

void Appunti::Taglia() {
    const GruppoPtr g = op_.GruppoAperto();
    if (!Copia())
        return;
    const AzioneAnnullabile passo(op_, g ? QCoreApplication::translate("Teliera", "Taglia gruppo")
                                         : QCoreApplication::translate("Teliera", "Taglia filo"));
    if (!g) {
        op_.EliminaSelezionato(true);
        return;
    }
    if (const GruppoPtr padre = g->Padre())
        if (const int32_t pos = Posizione(*padre, g)) {
            padre->EliminaPosizione(pos);
            op_.NascondiPannelloGruppo();
            op_.Disegna();
        }
}

GruppoPtr Appunti::Leggi(const QMimeData& dati) const {
    const QString tipo = QString::fromLatin1(TipoNota);
    if (dati.hasFormat(tipo)) {
        const QByteArray xml = dati.data(tipo);
        // No bigger than a note file that opens again.
        ControllaMisuraNota(static_cast<uint64_t>(xml.size()));
        return LeggiTesto(xml, false);
    }
    if (!dati.hasText())
        return nullptr;
    // Line breaks and tabs count as the blanks they look like, one column each.
    QString testo = dati.text();
    for (QChar& c : testo)
        if (c == u'\n' || c == u'\r' || c == u'\t')
            c = u' ';
    const QByteArray utf8 = testo.toUtf8();
    return LeggiNotaDigitata(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

void Appunti::Messaggio(const QString& testo) const {
    messageBox_(teliera::Messaggio{testo, QMessageBox::Critical, QString()});
}

GruppoPtr Appunti::Letti() const {
    const QMimeData* dati = QGuiApplication::clipboard()->mimeData();
    if (!dati)
        return nullptr;
    try {
        GruppoPtr letti = Leggi(*dati);
        if (letti)
            if (const std::optional<QString> rifiuto = ApplicaLettere(*letti, s_.Lettere)) {
                Messaggio(*rifiuto);
                return nullptr;
            }
        return letti;
    } catch (const ErroreColonna& e) {
        Messaggio(QCoreApplication::translate(
                      "Teliera", "Il testo degli appunti non è una notazione NODUX valida: "
                                 "alla colonna %1 si attende %2.")
                      .arg(e.Colonna())
                      .arg(QString::fromStdString(e.Atteso())));
    } catch (const Errore& e) {
        Messaggio(QCoreApplication::translate("Teliera",
                                              "Gli appunti non contengono una nota leggibile.") +
                  QStringLiteral("\n") + QString::fromStdString(e.what()));
    }
    return nullptr;
}

void Appunti::Incolla() {
    const GruppoPtr letti = Letti();
    if (!letti || letti->Dimensione() == 0)
        return;
    // After the open group, or after the current row where it was drawn, or at the end.
    GruppoPtr dove = s_.GruppoNota;
    int32_t dopo = static_cast<int32_t>(dove->Dimensione());
    if (const GruppoPtr g = op_.GruppoAperto()) {
        const GruppoPtr padre = g->Padre();
        if (const int32_t pos = padre ? Posizione(*padre, g) : 0) {
            dove = padre;
            dopo = pos;
        }
    } else if (s_.RigaValida(s_.IndiceSelezionato)) {
        const VoceFilo& e = s_.TabellaFili[static_cast<std::size_t>(s_.IndiceSelezionato)];
        const Elemento qui = e.Padre ? e.Padre->Item(e.Posizione) : Elemento{};
        if (e.Filo && Stesso(qui, e.Filo)) {
            dove = e.Padre;
            dopo = e.Posizione;
        }
    }
    const std::vector<Elemento> items(letti->begin(), letti->end());
    const AzioneAnnullabile passo(op_, QCoreApplication::translate("Teliera", "Incolla"));
    // Objects just read: new IDs, none of them in the note, so they go in as they are.
    if (!dove->Sostituisci(static_cast<std::size_t>(dopo), static_cast<std::size_t>(dopo), items))
        return;
    for (const Elemento& e : items)
        SuOggetto(e, [&](const auto& p) { p->SetPadre(dove); });
    op_.NascondiPannelloGruppo();
    op_.Disegna();
    for (const Elemento& e : items)
        if (const FiloPtr primo = PrimoFilo(e)) {
            if (const int32_t riga = RigaDelFilo(s_, primo.get()))
                op_.Seleziona(riga);
            break;
        }
}

void Appunti::OsservaCasella(QLineEdit& casella) {
    caselle_.push_back(&casella);
    casella.installEventFilter(this);
}

bool Appunti::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress && evento->type() != QEvent::ShortcutOverride)
        return false;
    const auto casella = std::find(caselle_.begin(), caselle_.end(), oggetto);
    if (oggetto != &canvas_ && casella == caselle_.end())
        return false;
    auto* tasto = static_cast<QKeyEvent*>(evento);
    const bool copia = tasto->matches(QKeySequence::Copy);
    const bool taglia = tasto->matches(QKeySequence::Cut);
    const bool incolla = tasto->matches(QKeySequence::Paste) && oggetto == &canvas_;
    if (!copia && !taglia && !incolla)
        return false;
    // In a group panel's box the keys are the group's only while no text is selected there.
    if (casella != caselle_.end() && ((*casella)->hasSelectedText() || !op_.GruppoAperto()))
        return false;
    if (evento->type() == QEvent::ShortcutOverride) {
        // The diagram's own meaning wins over a host's shortcut on the same keys.
        evento->accept();
        return casella != caselle_.end();
    }
    // Shift+Delete, the platform's Cut, is the key table's Delete, which also copies.
    if (tasto->key() == Qt::Key_Delete)
        return false;
    if (copia)
        Protetto("Copia", [&] { Copia(); });
    else if (taglia)
        Protetto("Taglia", [&] { Taglia(); });
    else
        Protetto("Incolla", [&] { Incolla(); });
    return true;
}

} // namespace teliera

// The drawing of the control, the printout and the command's pictures, pinned for a corpus of
// notes: each case's full account is reduced to a digest and compared with the one checked in.
// On a difference the account is written under the build tree, to be read against the code.
// TELIERA_IMPRONTE_RIFAI=1 writes the checked-in files anew from the code as it is.

#include "corpus.h"
#include "registratori.h"
#include "resoconto.h"

#include "esegui_comando.h"

#include <teliera/control.h>
#include <teliera/errore.h>
#include <teliera/filati_nota.h>
#include <teliera/gruppo.h>
#include <teliera/intestazione.h>
#include <teliera/stampa.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using test::NotaDelCorpus;
using Resoconti = std::map<std::string, std::string>;

// Five letters of the corpus in colour, one of them on a label too long for a letter.
QVariantMap ColoriOspite() {
    // The corpus also uses codes not listed here, such as F and the empty one, so threads without
    // a host colour are drawn as well.
    return {{"A", QColor(200, 30, 30)},
            {"B", QColor(30, 160, 60)},
            {"C", QColor(20, 40, 220)},
            {"D", QColor(250, 250, 250)},
            {"E", QColor(120, 90, 10)}};
}

struct Controllo {
    // Must stay declared before `t`: members are initialised in this order, and `t` is built from
    // this pointer.
    std::shared_ptr<teliera::Ambiente> ambiente = std::make_shared<teliera::Ambiente>();
    teliera::Teliera t{nullptr, ambiente};

    Controllo(const teliera::GruppoPtr& nota, bool colori) {
        // A fixed screen size, set before the note goes in, keeps the account from resting on the
        // display of the machine that runs the test.
        ambiente->SetDimensioniSchermo(QSize(800, 600));
        if (colori)
            t.SetColori(ColoriOspite());
        t.SetGruppo(nota);
    }
};

std::string Superficie(const std::function<void(std::string&)>& stampa) {
    std::string out;
    // A refusal is an outcome to pin like any other. The callers assign their account as the last
    // step, so when one throws an Errore the text is the error line alone, without the operations
    // drawn before it. Other exceptions pass through and fail the test.
    try {
        stampa(out);
    } catch (const teliera::Errore& e) {
        out += std::string("errore ") + e.what() + "\n";
    }
    return out;
}

// A template because `immagini` belongs to the recording wrapper, not to the surface class that
// ResocontoSuperficie takes.
template <typename S> std::string Conto(const S& s) {
    std::string out = test::ResocontoSuperficie(s);
    for (const std::string& i : s.immagini)
        out += "immagine " + i + "\n";
    return out;
}

// One control serves all the prints of a note, each on a new surface. Keys read like
// "tre-fili/nero/pagine"; every note gives three for each colour setting, and a fourth if it has a
// base.
void Stampe(const NotaDelCorpus& n, bool colori, Resoconti& out) {
    const Controllo c(n.nota, colori);
    const std::string chiave = n.nome + (colori ? "/colori" : "/nero");
    out[chiave + "/riquadro"] = Superficie([&](std::string& r) {
        test::RiquadroRegistrato s(1000, 100);
        c.t.Stampa(s, "Articolo", QImage());
        r = Conto(s);
    });
    for (const bool riepilogo : {false, true})
        out[chiave + (riepilogo ? "/pagine-riepilogo" : "/pagine")] =
            Superficie([&](std::string& r) {
                test::StampanteRegistrata s(1000, 300);
                // Header, printout and summary share one surface, so each starts from the state
                // the one before it left.
                c.t.StampaIntestazione(s, 0, "Articolo", QImage());
                c.t.Stampa(s, "Articolo", QImage());
                if (riepilogo)
                    c.t.StampaRiepilogo(s, "Articolo", QImage());
                r = Conto(s);
            });
    // "annidati-stesso-filo" prints its inner group here; "tre-fili" has no nested group and gets
    // no such key.
    if (n.base)
        out[chiave + "/base"] = Superficie([&](std::string& r) {
            test::StampanteRegistrata s(1000, 300);
            c.t.Stampa(s, "Articolo", QImage(), n.base);
            r = Conto(s);
        });
}

// The notes the command is run on: the examples and a few random ones.
std::vector<NotaDelCorpus> NoteDelComando() {
    // Each note costs four runs of the program, 28 for these seven. A name that the corpus lacks
    // adds nothing here; Confronta then reports its checked-in keys as no longer made.
    std::vector<NotaDelCorpus> out = test::Esempi();
    const std::vector<NotaDelCorpus> tutte = test::Corpus();
    for (const char* nome :
         {"annidati-stesso-filo", "icona-errore", "casuale-3", "casuale-41", "casuale-97"})
        for (const NotaDelCorpus& n : tutte)
            if (n.nome == nome)
                out.push_back(n);
    return out;
}

QByteArray Leggi(const QString& percorso) {
    QFile f(percorso);
    // A missing picture enters the account as 7 bytes, distinct from an empty file's 0.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(manca)");
}

// The note must not be null. The ASSERT below leaves this function only, so the test goes on with
// the next note.
void Comando(const NotaDelCorpus& n, const QTemporaryDir& dir, Resoconti& out) {
    const QString xml = dir.filePath(QString::fromStdString(n.nome) + ".xml");
    QFile f(xml);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString(n.nota->ToXML()));
    // Closed before the program starts, so that it reads the whole note and not what the buffer
    // has let through.
    f.close();
    const QString png = dir.filePath("disegno.png");
    for (const QString& colori : {QString(), QStringLiteral("A=200,30,30,C=20,40,220")}) {
        QStringList argomenti{"disegna", xml, "-o", png};
        if (!colori.isEmpty())
            argomenti << "--colori" << colori;
        const auto e = test::EseguiComando(TELIERA_EXE, argomenti);
        // Status and error text stand beside the picture, so a failed run has an account too;
        // standard output is left out.
        out[n.nome + (colori.isEmpty() ? "/disegna" : "/disegna-colori")] =
            std::to_string(e.stato) + " " + e.errore + test::ResocontoByte(Leggi(png));
        // Both loops reuse one picture path. Without the removal, a run that wrote nothing would
        // be credited with the picture of the run before.
        QFile::remove(png);
    }
    for (const bool riepilogo : {false, true}) {
        // Only the preview is read back; the bytes of the PDF stay out of the account.
        QStringList argomenti{"stampa", xml, "-o", dir.filePath("n.pdf"), "--anteprima", png};
        if (riepilogo)
            argomenti << "--riepilogo";
        const auto e = test::EseguiComando(TELIERA_EXE, argomenti);
        out[n.nome + (riepilogo ? "/anteprima-riepilogo" : "/anteprima")] =
            std::to_string(e.stato) + " " + e.errore + test::ResocontoByte(Leggi(png));
        QFile::remove(png);
    }
    // What the command hands the printer, recorded.
    out[n.nome + "/stampa"] = Superficie([&](std::string& r) {
        test::StampanteRegistrata s(718, 1000);
        s.SetFont(QFont(QStringLiteral("DejaVu Sans"), 10));
        teliera::StampaIntestazione(s, 0, "Articolo", QImage());
        teliera::OpzioniStampa opzioni;
        opzioni.Colori = teliera::ColoriDellaNota(*n.nota);
        teliera::Stampa(s, "Articolo", QImage(), n.nota, opzioni);
        r = Conto(s);
    });
}

// A slash would name a subfolder that nobody has made: "tre-fili/nero/pagine" becomes
// "tre-fili_nero_pagine".
std::string Nome(std::string chiave) {
    for (char& c : chiave)
        if (c == '/')
            c = '_';
    return chiave;
}

// Compares each case with the checked-in digests of `famiglia`, or writes them anew.
void Confronta(const std::string& famiglia, const Resoconti& resoconti) {
    const QString file =
        QStringLiteral(TELIERA_IMPRONTE "/") + QString::fromStdString(famiglia) + ".txt";
    // Nothing is compared in this mode. The map hands out its keys sorted, so the same cases keep
    // the same lines.
    if (qEnvironmentVariableIntValue("TELIERA_IMPRONTE_RIFAI") == 1) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const auto& [chiave, testo] : resoconti)
            f.write(QByteArray::fromStdString(chiave + " " + test::Impronta(testo) + "\n"));
        return;
    }
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    std::map<std::string, std::string> attese;
    // The first space parts key from digest, so a key must not hold one. The digest runs to the
    // end of the line, which must be a bare newline. The empty piece after the last newline has no
    // space and is skipped.
    for (const QByteArray& riga : f.readAll().split('\n'))
        if (const qsizetype spazio = riga.indexOf(' '); spazio > 0)
            attese[riga.left(spazio).toStdString()] = riga.mid(spazio + 1).toStdString();
    const QString cartella =
        QStringLiteral(TELIERA_DIFFERENZE "/") + QString::fromStdString(famiglia);
    QDir().mkpath(cartella);
    for (const auto& [chiave, testo] : resoconti) {
        const auto it = attese.find(chiave);
        if (it == attese.end()) {
            // Failures here do not stop the loop, so one run reports every case that differs.
            ADD_FAILURE() << chiave << ": no digest checked in";
            continue;
        }
        if (it->second == test::Impronta(testo))
            continue;
        const QString uscita = cartella + "/" + QString::fromStdString(Nome(chiave)) + ".txt";
        QFile d(uscita);
        if (d.open(QIODevice::WriteOnly | QIODevice::Truncate))
            d.write(QByteArray::fromStdString(testo));
        ADD_FAILURE() << chiave << " moved; its account is in " << uscita.toStdString();
    }
    // The other direction: a case dropped from the corpus would otherwise pass unseen. For this
    // reason each test needs a family of its own.
    for (const auto& [chiave, impronta] : attese)
        EXPECT_TRUE(resoconti.count(chiave)) << chiave << ": checked in, no longer made";
}

TEST(Impronte, DisegnoDelControllo) {
    Resoconti resoconti;
    for (const bool colori : {false, true})
        for (const NotaDelCorpus& n : test::Corpus()) {
            // A new control for each of the 160 notes in both colour settings, 320 accounts in
            // all, so no drawing inherits state from another.
            const Controllo c(n.nota, colori);
            resoconti[n.nome + (colori ? "/colori" : "/nero")] =
                test::ResocontoControllo(c.t.Vista(), n.nota);
        }
    Confronta("controllo", resoconti);
}

TEST(Impronte, Stampa) {
    Resoconti resoconti;
    for (const bool colori : {false, true})
        for (const NotaDelCorpus& n : test::Corpus())
            Stampe(n, colori, resoconti);
    Confronta("stampa", resoconti);
}

TEST(Impronte, Comando) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Resoconti resoconti;
    // Five accounts a note, 35 in all; the files made on the way go when `dir` is destroyed.
    for (const NotaDelCorpus& n : NoteDelComando())
        Comando(n, dir, resoconti);
    Confronta("comando", resoconti);
}

} // namespace

#pragma once

// The demo's window on settings of its own, with dialogs that answer as the test says and
// remember what they were asked and shown.

#include "dialoghi.h"
#include "finestra_demo.h"

#include <teliera/gruppo.h>
#include <teliera/teliera.h>
#include <teliera/xml.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <string>

namespace test {

inline QString Esempio(const char* nome) {
    return QStringLiteral(TELIERA_ESEMPI "/") + QString::fromUtf8(nome);
}

/// The note of the file at `percorso`, read with the model alone.
inline teliera::GruppoPtr NotaDelFile(const QString& percorso) {
    QFile f(percorso);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << percorso.toStdString();
    const QByteArray b = f.readAll();
    return teliera::LeggiNota(std::string_view(b.constData(), std::size_t(b.size())));
}

/// Sends a mouse event to the widget of `radice` under `p` (in `radice`'s coordinates), or to
/// `bersaglio` when given, as the window system would; moves keep going to the pressed widget.
inline void Mouse(QWidget& radice, QWidget* bersaglio, QEvent::Type tipo, QPoint p,
                  Qt::MouseButton b, Qt::MouseButtons premuti, Qt::KeyboardModifiers tasti) {
    QWidget* w = bersaglio ? bersaglio : radice.childAt(p);
    if (!w)
        w = &radice;
    const QPointF locale = w->mapFrom(&radice, QPointF(p));
    QMouseEvent e(tipo, locale, w->mapToGlobal(locale), b, premuti, tasti);
    QApplication::sendEvent(w, &e);
}

class DialoghiProva : public teliera::demo::Dialoghi {
public:
    std::deque<QString> daAprire;  ///< answers to the open dialog, in turn; empty: cancel
    std::deque<QString> daSalvare; ///< answers to the save dialog, in turn; empty: cancel
    Risposta risposta = Risposta::Annulla;
    std::optional<teliera::demo::Articolo> articolo = teliera::demo::Articolo{"Articolo 7", {}};
    QString stampaSu; ///< the PDF the "printer" writes to; empty: the print dialog is cancelled
    std::optional<teliera::demo::Impostazioni> scelte;
    teliera::demo::Impostazioni offerte; ///< what the settings dialog was last filled with
    bool conferma = true;                ///< the answer to every yes-or-no question
    RispostaInUso inUso = RispostaInUso::ApriComunque; ///< for a file another window holds
    RispostaCambiato cambiato = RispostaCambiato::SalvaComunque; ///< for a file changed on disk
    QStringList avvisi; ///< the files said held elsewhere or changed on disk, in turn
    std::optional<teliera::demo::Posizione> posizione; ///< where "Vai al filo" goes; none: cancel
    std::pair<qint32, quint64> limitiPosizione;        ///< the rows and threads it was told
    std::optional<QString> nodux;                      ///< the notation typed in; none: cancelled
    /// The notation typed when the dialog comes back after a refusal; none: cancelled.
    std::optional<QString> noduxCorretto;
    /// The text and the column the dialog came back with after the last refusal.
    std::pair<QString, std::size_t> riaperto;

    teliera::demo::Articolo proposto; ///< what the article dialog was last filled with
    QStringList errori;
    std::vector<teliera::Messaggio> messaggi; ///< the control's messages
    QStringList domande;
    QStringList conferme;  ///< the yes-or-no questions asked
    QString noduxProposto; ///< what the NODUX dialog was last filled with
    QStringList filtri;    ///< the filters of the file dialogs, in turn
    QString salvaProposto; ///< the file the save dialog last proposed
    std::vector<QImage> anteprime;
    std::vector<int> pagineAnteprima; ///< the pages of each page-by-page preview
    /// The answers to the recovery dialog, in turn; empty: left for later.
    std::deque<teliera::demo::SceltaRecupero> recuperi;
    std::vector<std::vector<teliera::demo::FileRecupero>> offerti; ///< what it was shown

    QString FileDaAprire(QWidget*, const QString&, const QString& filtro) override {
        filtri << filtro;
        return Prendi(daAprire);
    }
    QString FileDaSalvare(QWidget*, const QString& p, const QString& filtro) override {
        filtri << filtro;
        salvaProposto = p;
        return Prendi(daSalvare);
    }
    void Errore(QWidget*, const QString& testo) override { errori << testo; }
    void MessaggioControllo(QWidget*, const teliera::Messaggio& m) override {
        messaggi.push_back(m);
    }
    Risposta SalvareModifiche(QWidget*, const QString& nome) override {
        domande << nome;
        return risposta;
    }
    bool Conferma(QWidget*, const QString& testo) override {
        conferme << testo;
        return conferma;
    }
    RispostaInUso FileInUso(QWidget*, const QString& p, const QString&) override {
        avvisi << "in uso: " + p;
        return inUso;
    }
    RispostaCambiato FileCambiato(QWidget*, const QString& p, bool salvando) override {
        avvisi << (salvando ? "cambiato, salvando: " : "cambiato: ") + p;
        return cambiato;
    }
    std::optional<QString> ChiediNODUX(QWidget*, const QString& proposto,
                                       std::size_t colonna) override {
        if (colonna == 0) {
            noduxProposto = proposto;
            return nodux;
        }
        riaperto = {proposto, colonna};
        return noduxCorretto;
    }
    std::optional<teliera::demo::Posizione> ChiediPosizione(QWidget*, qint32 righe,
                                                            quint64 fili) override {
        limitiPosizione = {righe, fili};
        return posizione;
    }
    std::optional<teliera::demo::Articolo>
    ChiediArticolo(QWidget*, const teliera::demo::Articolo& p) override {
        proposto = p;
        return articolo;
    }
    bool ImpostaStampante(QWidget*, QPrinter& printer) override {
        if (stampaSu.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(stampaSu);
        return true;
    }
    std::optional<teliera::demo::Impostazioni>
    ChiediImpostazioni(QWidget*, const teliera::demo::Impostazioni& attuali) override {
        offerte = attuali;
        return scelte;
    }
    std::optional<teliera::demo::SceltaRecupero>
    ScegliRecupero(QWidget*, const std::vector<teliera::demo::FileRecupero>& copie) override {
        offerti.push_back(copie);
        if (recuperi.empty())
            return std::nullopt;
        const teliera::demo::SceltaRecupero s = recuperi.front();
        recuperi.pop_front();
        return s;
    }
    void MostraAnteprima(QWidget*, const QImage& a) override { anteprime.push_back(a); }
    /// Lays the pages out in Qt's preview widget, as the preview dialog does, and counts them.
    void AnteprimaPagine(QWidget*, QPrinter& printer,
                         const std::function<void(QPrinter&)>& stampa) override {
        QPrintPreviewWidget anteprima(&printer);
        QObject::connect(&anteprima, &QPrintPreviewWidget::paintRequested,
                         [&](QPrinter* p) { stampa(*p); });
        anteprima.updatePreview();
        pagineAnteprima.push_back(anteprima.pageCount());
    }

private:
    static QString Prendi(std::deque<QString>& d) {
        if (d.empty())
            return {};
        QString s = d.front();
        d.pop_front();
        return s;
    }
};

class DemoTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QSettings impostazioni{dir.filePath("impostazioni.ini"), QSettings::IniFormat};
    DialoghiProva dialoghi;
    teliera::demo::FinestraDemo w{impostazioni, dialoghi};

    teliera::Teliera& t() { return w.Controllo(); }

    /// Triggers the window's action `nome`, as its menu entry or shortcut does.
    void Aziona(const char* nome) {
        QAction* a = w.findChild<QAction*>(QString::fromUtf8(nome));
        ASSERT_NE(a, nullptr) << nome;
        a->trigger();
    }

    /// A copy of the example `nome` in the test's folder.
    QString Copia(const char* nome, const QString& come) {
        const QString p = dir.filePath(come);
        QFile::remove(p);
        EXPECT_TRUE(QFile::copy(Esempio(nome), p));
        QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner);
        return p;
    }

    QString Scrivi(const QString& come, const QByteArray& testo) {
        const QString p = dir.filePath(come);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testo);
        return p;
    }
};

} // namespace test

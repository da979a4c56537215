#pragma once

// The dialogs of a run with nobody at the screen (a snapshot taken by a script): a modal box
// would wait for ever, so messages go to standard error and every question is declined.

#include "dialoghi.h"

namespace teliera::demo {

/// Reports on standard error and answers no to everything; the previews and printers it is
/// asked for are not shown.
class DialoghiSenzaUtente final : public Dialoghi {
public:
    QString FileDaAprire(QWidget*, const QString&, const QString&) override { return {}; }
    QString FileDaSalvare(QWidget*, const QString&, const QString&) override { return {}; }
    void Errore(QWidget* parent, const QString& testo) override;
    void MessaggioControllo(QWidget* parent, const Messaggio& messaggio) override;
    Risposta SalvareModifiche(QWidget*, const QString&) override { return Risposta::Annulla; }
    bool Conferma(QWidget*, const QString&) override { return false; }
    RispostaInUso FileInUso(QWidget*, const QString&, const QString&) override {
        return RispostaInUso::SolaLettura;
    }
    RispostaCambiato FileCambiato(QWidget*, const QString&, bool) override {
        return RispostaCambiato::Annulla;
    }
    std::optional<QString> ChiediNODUX(QWidget*, const QString&, std::size_t) override {
        return std::nullopt;
    }
    std::optional<Posizione> ChiediPosizione(QWidget*, qint32, quint64) override {
        return std::nullopt;
    }
    std::optional<Articolo> ChiediArticolo(QWidget*, const Articolo&) override {
        return std::nullopt;
    }
    bool ImpostaStampante(QWidget*, QPrinter&) override { return false; }
    std::optional<Impostazioni> ChiediImpostazioni(QWidget*, const Impostazioni&) override {
        return std::nullopt;
    }
    std::optional<SceltaRecupero> ScegliRecupero(QWidget*,
                                                 const std::vector<FileRecupero>&) override {
        return std::nullopt;
    }
    void MostraAnteprima(QWidget*, const QImage&) override {}
    void AnteprimaPagine(QWidget*, QPrinter&, const std::function<void(QPrinter&)>&) override {}
};

} // namespace teliera::demo

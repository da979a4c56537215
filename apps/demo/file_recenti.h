#pragma once

#include <QString>
#include <QStringList>

class QSettings;

namespace teliera::demo {

/// The notes opened or saved last, newest first, kept in the demo's settings.
class FileRecenti {
public:
    /// How many files the list keeps.
    static constexpr int Massimo = 8;

    /// The list kept in `impostazioni`, which must outlive it.
    explicit FileRecenti(QSettings& impostazioni) : impostazioni_(impostazioni) {}

    /// The files, newest first, as absolute paths.
    QStringList Elenco() const;
    /// Puts `percorso` at the top, once, and drops the oldest past Massimo.
    void Aggiungi(const QString& percorso);
    /// Takes `percorso` off the list.
    void Rimuovi(const QString& percorso);

private:
    void Scrivi(const QStringList& elenco);

    QSettings& impostazioni_;
};

} // namespace teliera::demo

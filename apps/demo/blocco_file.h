#pragma once

// One writer per note file: a lock beside the file while a window holds it, and the file's
// state on disk as it was read or written, so that another program's change is noticed before
// it is overwritten.

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileSystemWatcher>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace teliera::demo {

class Dialoghi;

/// The note file a window holds: its lock and its state on disk.
class BloccoFile : public QObject {
    Q_DECLARE_TR_FUNCTIONS(teliera::demo::FinestraDemo)

public:
    /// Questions go through `dialoghi` over `finestra`; `ricarica` reads the file again when
    /// the user asks for it after a change on disk. Both must outlive it.
    BloccoFile(QWidget& finestra, Dialoghi& dialoghi, std::function<void()> ricarica);
    ~BloccoFile() override;

    /// Whether `percorso` may be opened: a file another window holds is said so, and the user
    /// chooses to open it read-only or anyway. False when the user gives up.
    bool PuoAprire(const QString& percorso);
    /// The file PuoAprire allowed was not opened after all (it did not read): the file on
    /// screen keeps its lock and mode.
    void NonAperto();
    /// `percorso` was read as `byte`: it is the window's file now, watched.
    void Letto(const QString& percorso, const QByteArray& byte);
    /// Whether `percorso` may be written now: a file changed on disk since it was read, or held
    /// by another window, is said so first. False when the user does not save over it.
    bool PuoScrivere(const QString& percorso);
    /// `percorso` was written as `byte`: it is the window's file now, watched.
    void Scritto(const QString& percorso, const QByteArray& byte);
    /// The window holds no file any more.
    void Lascia();

    /// Whether the file was opened read-only, as the user chose for a file held elsewhere.
    bool SolaLettura() const { return solaLettura_; }

    /// The lock of `percorso`: beside it, or in the state folder where its folder takes none.
    static QString PercorsoBlocco(const QString& percorso, bool accanto);

private:
    struct Stato {
        qint64 Dimensione = -1;
        QDateTime Ora;
        QByteArray Impronta;
    };
    static Stato Leggi(const QString& percorso, const QByteArray* byte);
    // Whether the file on disk is no longer the one read or written.
    bool Cambiato() const;
    // Takes the lock of `percorso`, or with `tieni` false only sees that it could; false when
    // another window holds it (told in `chi`).
    bool Prendi(const QString& percorso, QString& chi, bool tieni);
    void Sorveglia(const QString& percorso, const QByteArray& byte);
    void CambiatoSulDisco();

    QWidget& finestra_;
    Dialoghi& dialoghi_;
    std::function<void()> ricarica_;
    QString percorso_;
    std::unique_ptr<QLockFile> blocco_;
    QFileSystemWatcher sorvegliante_;
    Stato stato_;
    bool solaLettura_ = false;
    bool chiedendo_ = false;
    // The lock and mode of the file on screen while another is being opened.
    struct Precedente {
        std::unique_ptr<QLockFile> blocco;
        bool solaLettura = false;
    } precedente_;
};

} // namespace teliera::demo

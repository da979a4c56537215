#pragma once

#include <teliera/qtplatform_export.h>

#include <QMessageBox>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace teliera {

/// One modal message with an OK button, as the control shows it to the user.
struct TELIERA_QTPLATFORM_EXPORT Messaggio {
    /// The text shown, letter for letter.
    QString Prompt;
    /// The icon: Critical, Warning (the exclamation mark) or Information.
    QMessageBox::Icon Icona = QMessageBox::NoIcon;
    /// The title; empty when none is given.
    QString Title;

    /// Same text, icon and title.
    friend bool operator==(const Messaggio&, const Messaggio&) = default;
};

/// The one seam every message of the control goes through: it shows the message and returns
/// once the user has closed it.
using MessageBox = std::function<void(const Messaggio& messaggio)>;

/// For the life of a modal box: afterwards, its window active again and the focus back on the
/// widget that had it, where the window's shortcuts (undo, redo) work at once; without it the
/// window may stay inactive, with no focus, until the user clicks into it.
class TELIERA_QTPLATFORM_EXPORT FuocoRipreso {
public:
    FuocoRipreso();
    ~FuocoRipreso();
    FuocoRipreso(const FuocoRipreso&) = delete;
    FuocoRipreso& operator=(const FuocoRipreso&) = delete;

private:
    QPointer<QWidget> fuoco_;
};

/// Qt's modal message box over `parent` (or over the application when null), with an OK button.
TELIERA_QTPLATFORM_EXPORT MessageBox MessageBoxQt(QWidget* parent);

/// A seam that shows nothing and keeps every message it is given, oldest first. Copies share
/// one record, so the seam can be installed and the record read where the test stands.
class TELIERA_QTPLATFORM_EXPORT RegistroMessaggi {
public:
    RegistroMessaggi();

    /// The seam to install; each message is recorded, then the hook set with SetAlMostrare runs.
    MessageBox Seam() const;

    /// Every message recorded so far.
    const std::vector<Messaggio>& Messaggi() const { return stato_->messaggi; }

    /// Forgets the messages recorded.
    void Svuota() { stato_->messaggi.clear(); }

    /// Runs `hook` while each message stands "shown", to look at the control in that moment.
    void SetAlMostrare(std::function<void(const Messaggio&)> hook) {
        stato_->alMostrare = std::move(hook);
    }

private:
    struct Registro {
        std::vector<Messaggio> messaggi;
        std::function<void(const Messaggio&)> alMostrare;
    };
    std::shared_ptr<Registro> stato_;
};

} // namespace teliera

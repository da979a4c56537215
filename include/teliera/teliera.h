#pragma once

#include <teliera/message_box.h>
#include <teliera/tipi.h>
#include <teliera/vista_teliera.h>

#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace teliera {

class Ambiente;
class Surface;
class TelieraPrivata;

/// The note editor control: it holds one note, the root group GruppoNota, shares it with the
/// host, and shows it as a diagram of rows, brackets, repeat labels and descriptions on a grid.
/// Every change of the note ends in one full redraw, which emits Update.
///
/// The members below are reachable by name through Qt's meta-object system as well.
class Teliera : public QWidget {
    Q_OBJECT
    // Hidden from property browsers, as the note is no design-time setting.
    Q_PROPERTY(QString XML READ XML WRITE SetXML DESIGNABLE false)
    Q_PROPERTY(QString NODUX READ NODUX)
    Q_PROPERTY(qint32 ID READ ID)
    Q_PROPERTY(QString Commento READ Commento WRITE SetCommento)
    Q_PROPERTY(QString Disposizione READ Disposizione WRITE SetDisposizione)
    Q_PROPERTY(bool UserMode READ UserMode WRITE SetUserMode)

public:
    /// A control with an empty note, in `ambiente` (the real screen, user mode, when null).
    explicit Teliera(QWidget* parent = nullptr, std::shared_ptr<Ambiente> ambiente = nullptr);
    ~Teliera() override;

    /// Starts an empty note: SetGruppo with a new empty group.
    Q_INVOKABLE void Clear();

    /// Shows `vNewValue` (a new empty group when null), shared with the host, not copied: the
    /// thread panel closes, the first thread becomes current and the note is redrawn.
    Q_INVOKABLE void SetGruppo(teliera::GruppoPtr vNewValue);

    /// The note's expansion, one colour per thread; empty when it cannot be made.
    Q_INVOKABLE QString Sviluppo() const;

    /// Sets the colour letters that entries may use; the control keeps its own copy.
    Q_INVOKABLE void SetLettere(const QStringList& vNewValue);

    /// The note as an XML document; empty when it cannot be written.
    QString XML() const;

    /// Reads the XML document `vNewValue` into a new note and shows it as SetGruppo does; an
    /// empty text gives an empty note. A document that cannot be read raises Errore and leaves
    /// the previous note, its selection and its drawing as they were.
    void SetXML(const QString& vNewValue);

    /// The note in NODUX notation; empty when it cannot be written.
    QString NODUX() const;

    /// The root group's ID; 0 when it cannot be read.
    qint32 ID() const;

    /// The note's comment (the root's Commento); empty when it cannot be read.
    QString Commento() const;
    /// Sets the note's comment; no redraw, no Update.
    void SetCommento(const QString& vNewValue);

    /// The note's arrangement (the root's Disposizione); empty when it cannot be read.
    QString Disposizione() const;
    /// Sets the note's arrangement; no redraw, no Update.
    void SetDisposizione(const QString& vNewValue);

    /// Whether the control runs in a host (true) or sits in a design environment (false),
    /// where it draws nothing.
    bool UserMode() const;
    /// Sets the ambient user mode.
    void SetUserMode(bool userMode);

    /// Sends every message of the control through `seam`; null goes back to Qt's modal box.
    void SetMessageBox(MessageBox seam);

    /// The environment the control reads the screen size and user mode from.
    Ambiente& AmbienteControllo() const;

    /// Prints the note, or the group `GruppoBase` of it, on `Dest` from its current text position:
    /// the rows on squared paper with brackets, repeat labels and descriptions, across pages
    /// under StampaIntestazione on a printer, growing a picture box to hold it all. Raises Errore
    /// when the printout cannot be made (see teliera::Stampa).
    void Stampa(Surface& Dest, const QString& Articolo, const QImage& Logo,
                GruppoPtr GruppoBase = nullptr) const;

    /// Prints the article-sheet header for `Articolo` on `Dest` from x, with `Logo` at the right
    /// margin (nothing for a null image); on a printer the page number too.
    void StampaIntestazione(Surface& Dest, float x, const QString& Articolo,
                            const QImage& Logo) const;

    /// A read-only look at the state, the tables, the canvas and the repeat labels.
    VistaTeliera Vista() const { return VistaTeliera(d_.get()); }

    /// Room for a few rows and the label column.
    QSize sizeHint() const override;

signals:
    /// Emitted once at the end of every full redraw.
    void Update();

private:
    friend class TelieraPrivata;
    std::unique_ptr<TelieraPrivata> d_;
};

} // namespace teliera

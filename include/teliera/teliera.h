#pragma once

#include <teliera/control_export.h>

#include <teliera/fabbisogno.h>
#include <teliera/filato.h>
#include <teliera/message_box.h>
#include <teliera/tipi.h>
#include <teliera/vista_teliera.h>
#include <teliera/widget_con_rifiuti.h>

#include <QFont>
#include <QImage>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>

#include <memory>
#include <vector>

class QUndoStack;

namespace teliera {

class Ambiente;
class PropertyBag;
class Surface;
class TelieraPrivata;

/// The note editor control: it holds one note, the root group GruppoNota, shares it with the
/// host, and shows it as a diagram of rows, brackets, repeat labels and descriptions on a grid.
/// Every change of the note ends in one full redraw, which emits Update.
///
/// The members below are reachable by name through Qt's meta-object system as well. There a
/// refused value raises nothing, since an exception must not cross Qt's own code: a property
/// written by name (QObject::setProperty, a form loaded by QUiLoader) keeps its value, the
/// write returns false, and the control emits Errore naming the property and the value, and
/// logs it under teliera.control.
/// Called directly, the setters raise Errore as documented below.
class TELIERA_CONTROL_EXPORT Teliera : public WidgetConRifiuti {
    Q_OBJECT
    // Hidden from property browsers, as the note is no design-time setting.
    Q_PROPERTY(QString XML READ XML WRITE ScriviXML NOTIFY Update DESIGNABLE false)
    Q_PROPERTY(QString NODUX READ NODUX NOTIFY Update)
    Q_PROPERTY(qint32 ID READ ID NOTIFY Update)
    Q_PROPERTY(bool PannelliInSospeso READ PannelliInSospeso NOTIFY PannelliInSospesoChanged)
    Q_PROPERTY(QString Commento READ Commento WRITE SetCommento NOTIFY CommentoChanged)
    Q_PROPERTY(
        QString Disposizione READ Disposizione WRITE SetDisposizione NOTIFY DisposizioneChanged)
    // Ambient: the environment sets it, so form designers neither show nor save it.
    Q_PROPERTY(
        bool UserMode READ UserMode WRITE SetUserMode NOTIFY UserModeChanged DESIGNABLE false)
    // The appearance, saved with the host's form through WriteProperties. The two small
    // numbers travel as int, the integer type that form designers and their files know.
    Q_PROPERTY(int Appearance READ Appearance WRITE ScriviAppearance NOTIFY AppearanceChanged)
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE ScriviBackColor NOTIFY BackColorChanged)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE ScriviBorderStyle NOTIFY BorderStyleChanged)
    Q_PROPERTY(QFont Font READ Font WRITE SetFont NOTIFY FontChanged)
    Q_PROPERTY(quint32 ForeColor READ ForeColor WRITE ScriviForeColor NOTIFY ForeColorChanged)

public:
    /// A control with an empty note, in `ambiente` (the real screen, user mode, when null).
    explicit Teliera(QWidget* parent = nullptr, std::shared_ptr<Ambiente> ambiente = nullptr);
    ~Teliera() override;

    /// Whether the thread or group panel holds text typed and not yet saved (Enter, or the
    /// panel's Save): a host that writes, prints or closes the note sees only what is saved.
    bool PannelliInSospeso() const;
    /// Saves the text an open panel holds as the panel's own save does, with its checks and
    /// messages, as one step; the thread panel stays on its thread, the group panel closes.
    /// True when no unsaved text is left; false when the entry was refused (after its message).
    Q_INVOKABLE bool ConfermaPannelli();

    /// Makes row `riga` (1-based, as Vista().IndiceSelezionato()) current and scrolls it into
    /// view, as a click in its margin does; a row the diagram does not have raises Errore.
    Q_INVOKABLE void SelezionaRiga(qint32 riga);

    /// Starts an empty note: SetGruppo with a new empty group.
    Q_INVOKABLE void Clear();

    /// Shows `vNewValue` (a new empty group when null), shared with the host, not copied: the
    /// thread panel closes, the first thread becomes current, the note is redrawn and the undo
    /// stack is emptied.
    Q_INVOKABLE void SetGruppo(teliera::GruppoPtr vNewValue);

    /// The note shown, shared with the host, for a host that changes it: what it changes shows
    /// from the next redraw, and is no undo step (see PilaAnnulla). To only read it,
    /// Vista().GruppoNota().
    Q_INVOKABLE teliera::GruppoPtr GruppoNota() const;

    /// Shows `nota` (a new empty group when null) in place of the note as one undoable step
    /// named `azione`, for a host that replaces the note as an edit (a compression, an import).
    Q_INVOKABLE void SostituisciNota(teliera::GruppoPtr nota, const QString& azione);

    /// The undo stack: one step for each edit made through the control (an entry saved, a
    /// thread added or deleted, a group made, saved or dissolved, a cut or a paste), named for
    /// the user; undo and redo put the very objects back, with the current row and the scroll
    /// position, in one redraw. SetGruppo, SetXML and Clear empty it. The steps know the note
    /// only as the control changed it: a host that changes the shared tree itself must either
    /// empty the stack (clear()) or push its own QUndoCommand that undoes its change, before
    /// the user can undo again. Owned by the control.
    QUndoStack* PilaAnnulla() const;
    /// Undoes the last step; nothing when there is none or while an edit is under way.
    Q_INVOKABLE void Annulla();
    /// Redoes the step last undone; nothing when there is none or while an edit is under way.
    Q_INVOKABLE void Ripeti();

    /// Copies the group whose panel is open, or else the current thread, to the clipboard, as a
    /// note XML document (MIME type application/x-teliera-nota+xml) and as NODUX text. False
    /// when there is nothing to copy. Ctrl+C on the diagram.
    Q_INVOKABLE bool Copia();
    /// Copies as Copia does, then takes the item out of the note as one step. Ctrl+X.
    Q_INVOKABLE void Taglia();
    /// Pastes the clipboard (a note document, or a NODUX text from any program) as new objects
    /// after the group whose panel is open, or else after the current row in the group it was
    /// drawn in, as one step. A text that does not read gives a message naming its column and
    /// changes nothing. Ctrl+V.
    Q_INVOKABLE void Incolla();

    /// With the group panel open: adds an empty thread just before that group, in the group
    /// that holds it, current and with the thread panel open, as one step.
    Q_INVOKABLE void AggiungiPrimaDelGruppo();
    /// As AggiungiPrimaDelGruppo, just after the group.
    Q_INVOKABLE void AggiungiDopoIlGruppo();

    /// The note's expansion, one colour per thread; empty when it cannot be made.
    Q_INVOKABLE QString Sviluppo() const;

    /// Sets the colour letters that entries may use; the control keeps its own copy.
    Q_INVOKABLE void SetLettere(const QStringList& vNewValue);

    /// Sets the yarn colour of each letter (a colour number 0x00BBGGRR, as BackColor takes, or a
    /// QColor) and redraws: each row of a letter with a colour shows a swatch of it in the
    /// margin. An empty map shows none. A letter that the note's yarn table gives a colour shows
    /// the note's colour instead. The same colours again change nothing. A value that is no
    /// colour changes nothing and gives false, with Errore naming the letter; it raises nothing,
    /// as it is reached by name as well.
    Q_INVOKABLE bool SetColori(const QVariantMap& colori);

    /// Gives the note the yarn table `filati` and the article `articolo` as one undoable step
    /// named `azione`, and redraws: the table's colours win over SetColori's on the swatches and
    /// the printout. The same yarns again change nothing; a table that VerificaFilati refuses
    /// raises Errore and changes nothing.
    void SetFilatiNota(const std::vector<Filato>& filati, const teliera::Articolo& articolo,
                       const QString& azione);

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
    /// Sets the note's comment; no redraw, no Update; CommentoChanged when it changed.
    void SetCommento(const QString& vNewValue);

    /// The note's arrangement (the root's Disposizione); empty when it cannot be read.
    QString Disposizione() const;
    /// Sets the note's arrangement; no redraw, no Update; DisposizioneChanged when it changed.
    void SetDisposizione(const QString& vNewValue);

    /// Whether the control runs in a host (true) or sits in a design environment (false),
    /// where it draws nothing.
    bool UserMode() const;
    /// Sets the ambient user mode; UserModeChanged when it changed.
    void SetUserMode(bool userMode);

    /// The border's look: 0 flat, 1 three-dimensional (sunken).
    qint16 Appearance() const;
    /// Sets the border's look; a value other than 0 and 1 raises Errore and changes nothing.
    void SetAppearance(qint16 New_Appearance);

    /// The background colour as the system's colour number: 0x00BBGGRR (red in the low byte),
    /// or, with the high bit set, a system colour that the palette resolves.
    quint32 BackColor() const;
    /// Sets the background of the diagram, of the thread panel and of the control, and redraws
    /// the note. A number that names no colour raises Errore and changes nothing.
    void SetBackColor(quint32 New_BackColor);

    /// The border: 0 none, 1 a single line.
    qint16 BorderStyle() const;
    /// Sets the border; a value other than 0 and 1 raises Errore and changes nothing.
    void SetBorderStyle(qint16 New_BorderStyle);

    /// A copy of the diagram's font: a change goes through SetFont.
    QFont Font() const;
    /// Sets the font of the diagram, the repeat labels and both panels: the row height and the
    /// panels' sizes follow it, and the note is redrawn.
    void SetFont(const QFont& New_Font);

    /// The colour of the diagram's labels and brackets, as a colour number like BackColor.
    quint32 ForeColor() const;
    /// Sets the colour of labels and brackets; it shows from the next redraw. A number that
    /// names no colour raises Errore and changes nothing.
    void SetForeColor(quint32 New_ForeColor);

    /// Loads the appearance saved in `PropBag`. A stored value not valid for its property is
    /// logged and replaced by the property's default; an error of the bag itself is raised.
    void ReadProperties(const PropertyBag& PropBag);
    /// Saves the appearance into `PropBag`; a value equal to its default is not stored.
    void WriteProperties(PropertyBag& PropBag) const;

    /// Sends every message of the control through `seam`; null goes back to Qt's modal box.
    void SetMessageBox(MessageBox seam);

    /// The environment the control reads the screen size and user mode from.
    Ambiente& AmbienteControllo() const;

    /// Prints the note, or the group `GruppoBase` of it, on `Dest` from its current text position:
    /// the rows on squared paper with brackets, repeat labels and descriptions, across pages
    /// under StampaIntestazione on a printer, growing a picture box to hold it all; with colours
    /// set (SetColori, the note's yarn table winning) each row begins with its swatch. Raises
    /// Errore when the printout cannot be made (see teliera::Stampa).
    void Stampa(Surface& Dest, const QString& Articolo, const QImage& Logo,
                GruppoPtr GruppoBase = nullptr) const;

    /// Prints after a printout, from the text position Stampa left, the summary of the note: its
    /// Commento and Disposizione, the threads per colour with the swatches of SetColori, and the
    /// yarn table of `Filati` when given, the note's own counts and prices filling the letters it
    /// leaves out (see teliera::StampaRiepilogo), its figures in `Locale`
    /// when given (OpzioniStampa::Locale).
    void StampaRiepilogo(Surface& Dest, const QString& Articolo, const QImage& Logo,
                         const std::optional<DatiFabbisogno>& Filati = std::nullopt,
                         const std::optional<QLocale>& Locale = std::nullopt) const;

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
    /// The current row became `riga` (0: none).
    void IndiceSelezionatoChanged(qint32 riga);
    /// PannelliInSospeso changed to `presente`.
    void PannelliInSospesoChanged(bool presente);
    /// The Appearance changed and must be saved with the form.
    void AppearanceChanged();
    /// The BackColor changed and must be saved with the form.
    void BackColorChanged();
    /// The BorderStyle changed and must be saved with the form.
    void BorderStyleChanged();
    /// The Font changed and must be saved with the form.
    void FontChanged();
    /// The ForeColor changed and must be saved with the form.
    void ForeColorChanged();
    /// The note's comment changed (SetCommento).
    void CommentoChanged();
    /// The note's arrangement changed (SetDisposizione).
    void DisposizioneChanged();
    /// The ambient user mode changed (SetUserMode).
    void UserModeChanged();
    /// A value written through the meta-object system (a property by name, a form, SetColori)
    /// was refused and nothing changed: `messaggio` names the property and the value, and why.
    void Errore(const QString& messaggio);

private:
    // The writers that the meta-object system calls: a refused value is reported, not raised.
    void ScriviXML(const QString& valore);
    void ScriviAppearance(int valore);
    void ScriviBackColor(quint32 valore);
    void ScriviBorderStyle(int valore);
    void ScriviForeColor(quint32 valore);

    friend class TelieraPrivata;
    std::unique_ptr<TelieraPrivata> d_;
};

} // namespace teliera

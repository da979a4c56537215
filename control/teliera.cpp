/*
 * Ties the parts of one control together and gives the host its public face. The private object
 * builds the panels, drawing, selection, undo and clipboard around one shared Stato, and the
 * public methods forward to those parts or work on that state. A whole new note enters through
 * SetGruppo, which resets the selection, redraws and empties the undo stack; Clear and SetXML go
 * through it too. Undoable edits run under an AzioneAnnullabile or as a command pushed on the
 * stack. The getters that read the note's text swallow errors, while a refused row number reaches
 * the host as an exception.
 */
#include "campioni.h"
#include "comando_filati.h"
#include "teliera_p.h"

#include "accanto_gruppo.h"
#include "registro.h"
#include "rifiuto.h"

#include <teliera/errore.h>
#include <teliera/filato.h>
#include <teliera/gruppo.h>
#include <teliera/numeri.h>
#include <teliera/property_bag.h>
#include <teliera/scroll_bar.h>
#include <teliera/teliera.h>
#include <teliera/xml.h>

#include <QCoreApplication>
#include <QLineEdit>

#include <algorithm>

namespace teliera {

namespace {

/// A getter whose errors are suppressed: the empty value when the step fails.
template <typename T, typename F> T Silenzioso(F&& f) noexcept {
    try {
        return f();
    } catch (...) {
        // A caller cannot tell a failure from a truly empty value: text comes back as an empty
        // QString, and ID as 0. Since the function is noexcept, building T{} must not throw
        // either, or the program ends.
        return T{};
    }
}

} // namespace

// Members are built in the order the class declares them, whatever the order written here. The
// parts refer to one another, so moving a declaration can hand a constructor something not yet
// built. A null amb gets an Ambiente of its own.
TelieraPrivata::TelieraPrivata(Teliera& owner, std::shared_ptr<Ambiente> amb)
    : q(owner), ambiente(amb ? std::move(amb) : std::make_shared<Ambiente>()),
      canvas(new PctDraw(&owner)), messageBox(MessageBoxQt(&owner)),
      pannelloFilo(stato, *canvas, messageBox, *this),
      scorrimento(stato, owner, *canvas, *ambiente),
      selezione(stato, *canvas, immagini, scorrimento.ShapeRaggruppa(), *this),
      disegno(stato, *canvas, etichette, immagini, *ambiente, *this),
      eventi(new Eventi(owner, *canvas, selezione, scorrimento)),
      raggruppamento(stato, scorrimento.ShapeRaggruppa(), *this, messageBox),
      pannelloGruppo(stato, *canvas, etichette, *this, messageBox),
      aspetto(owner, stato, *canvas, etichette, {&pannelloFilo, &pannelloGruppo}, *ambiente, *this),
      tastiera(owner, stato, *canvas, CaselleConTasti(), *this), annullamento(stato, *this, &owner),
      appunti(stato, *canvas, *this, messageBox),
      sospeso(pannelloFilo, pannelloGruppo,
              [this](bool presente) { emit q.PannelliInSospesoChanged(presente); }) {
    appunti.OsservaCasella(pannelloGruppo.TxtRipetizione());
    appunti.OsservaCasella(pannelloGruppo.TxtDescrizione());
    canvas->setObjectName(QStringLiteral("PctDraw"));
    // A click (or Tab) on the diagram brings the keys into the control, and a host that gives
    // the control the focus gives it to the diagram.
    canvas->setFocusPolicy(Qt::StrongFocus);
    owner.setFocusProxy(canvas);
    canvas->SetEtichette(&etichette);
    etichette.SetFont(canvas->Font());
    // A font that cannot measure "|" still gives rows one pixel high, never zero.
    stato.AltezzaRiga = std::max(1, round32(canvas->TextHeight()));
    // From here on the root is never null: SetGruppo also replaces a null note with a new group.
    // Code such as SetCommento and SetFilatiNota dereferences it without a check.
    stato.GruppoNota = Gruppo::Nuovo();
    aspetto.DisponiDisegno();
}

void TelieraPrivata::Disegna() {
    disegno.Disegna(stato.GruppoNota);
    // The group panel keeps to its group, wherever the redraw put it, or closes.
    pannelloGruppo.Verifica();
}

void TelieraPrivata::Raggruppa(int32_t rigaDa, int32_t rigaA) {
    // The step lives until the method returns, so it spans the grouping below. Its label puts the
    // rows in ascending order: a drag from row 7 up to row 3 reads "Raggruppa righe 3–7", while
    // the grouping itself gets 7 and 3 as they came.
    const AzioneAnnullabile passo(*this,
                                  QCoreApplication::translate("Teliera", "Raggruppa righe %1–%2")
                                      .arg(std::min(rigaDa, rigaA))
                                      .arg(std::max(rigaDa, rigaA)));
    raggruppamento.Raggruppa(rigaDa, rigaA);
}

// Called while tastiera is being initialised. The addresses of the text boxes are taken at once,
// so both panels must be built before it; the handlers look the panels up through this only when a
// key arrives.
std::vector<CasellaConTasti> TelieraPrivata::CaselleConTasti() {
    // Both boxes of the group panel share one handler, which the log names.
    return {{&pannelloFilo.TxtFilo(), "TxtFilo_KeyDown",
             [this](int16_t& k, int16_t s) { pannelloFilo.TxtFilo_KeyDown(k, s); }},
            {&pannelloGruppo.TxtRipetizione(), "TxtRipetizione_KeyDown",
             [this](int16_t& k, int16_t s) { pannelloGruppo.TxtRipetizione_KeyDown(k, s); }},
            {&pannelloGruppo.TxtDescrizione(), "TxtRipetizione_KeyDown",
             [this](int16_t& k, int16_t s) { pannelloGruppo.TxtDescrizione_KeyDown(k, s); }}};
}

PosizioneBarre TelieraPrivata::Barre() const {
    return {scorrimento.HScroll().Value(), scorrimento.VScroll().Value()};
}

void TelieraPrivata::RiportaBarre(const PosizioneBarre& posizione) {
    // A bar without a range has no value to go back to.
    SaltaControllo([&] { scorrimento.HScroll().SetValue(posizione.Orizzontale); });
    // A step of its own, so that a horizontal bar that refuses its value does not keep the
    // vertical one from going back.
    SaltaControllo([&] { scorrimento.VScroll().SetValue(posizione.Verticale); });
}

void TelieraPrivata::MostraPannelloFilo() {
    // One panel at a time: the thread panel opens only on a current thread.
    if (stato.RigaValida(stato.IndiceSelezionato))
        pannelloGruppo.Nascondi();
    // Called even without a valid current row; in that case the group panel has been left as it
    // was.
    pannelloFilo.MostraPannelloFilo();
}

void TelieraPrivata::RigaCambiata() {
    if (stato.IndiceSelezionato == rigaAvvisata_)
        return;
    // Stored before the signal goes out, so a slot that leads back here with the same row finds
    // nothing to announce. Selecting row 4 twice in a row signals once.
    rigaAvvisata_ = stato.IndiceSelezionato;
    emit q.IndiceSelezionatoChanged(rigaAvvisata_);
}

void TelieraPrivata::SegnalaUpdate() {
    // The pending state and the current row are brought up to date first, so a host that reacts to
    // Update finds both already settled.
    sospeso.Ricontrolla();
    RigaCambiata();
    emit q.Update();
}

Teliera::Teliera(QWidget* parent, std::shared_ptr<Ambiente> ambiente)
    : WidgetConRifiuti(parent), d_(std::make_unique<TelieraPrivata>(*this, std::move(ambiente))) {}

// Defined here because unique_ptr needs the complete TelieraPrivata to delete it.
Teliera::~Teliera() = default;

void Teliera::Clear() {
    SetGruppo(Gruppo::Nuovo());
}

void Teliera::SetGruppo(GruppoPtr vNewValue) {
    d_->stato.GruppoNota = vNewValue ? std::move(vNewValue) : Gruppo::Nuovo();
    // The thread panel closes while its old row is still the current one. The group panel needs no
    // call here, since Disegna checks it.
    d_->pannelloFilo.Nascondi();
    // The first row becomes current, or 0 for an empty note: size 0 gives 0, size 40 gives 1. The
    // minimum is taken before the cast, so a large size cannot overflow it.
    d_->stato.IndiceSelezionato =
        static_cast<int32_t>(std::min<std::size_t>(1, d_->stato.GruppoNota->Dimensione()));
    d_->Disegna();
    // A new note: the steps of the old one no longer apply.
    d_->annullamento.Svuota();
}

void Teliera::SelezionaRiga(qint32 riga) {
    if (!d_->stato.RigaValida(riga))
        throw teliera::Errore(QCoreApplication::translate("Teliera",
                                                          "La riga %1 non c'è: le righe vanno "
                                                          "da 1 a %2.")
                                  .arg(riga)
                                  .arg(d_->stato.ConteggioFili)
                                  .toStdString());
    d_->Seleziona(riga);
}

bool Teliera::PannelliInSospeso() const {
    return d_->sospeso.Presente();
}

bool Teliera::ConfermaPannelli() {
    // An open thread panel with unmodified text is not saved; control then passes to the group
    // panel's test.
    if (d_->pannelloFilo.Aperto() && d_->pannelloFilo.TxtFilo().isModified()) {
        // The undo step closes at the end of this branch, before the pending state is checked
        // again.
        const AzioneAnnullabile passo(*d_);
        d_->pannelloFilo.SalvaFilo();
    } else if (d_->pannelloGruppo.Aperto() && d_->sospeso.Presente()) {
        // The panel's Save button: it closes on a save that succeeded.
        d_->pannelloGruppo.TbGruppo_ButtonClick(QStringLiteral("SAVE"));
    }
    d_->sospeso.Ricontrolla();
    // True also when there was nothing to save; false when something is still pending after the
    // attempt.
    return !d_->sospeso.Presente();
}

GruppoPtr Teliera::GruppoNota() const {
    return d_->stato.GruppoNota;
}

// Unlike SetGruppo, this goes through the undo part and carries a name for the action.
void Teliera::SostituisciNota(GruppoPtr nota, const QString& azione) {
    d_->annullamento.SostituisciNota(std::move(nota), azione);
}

QUndoStack* Teliera::PilaAnnulla() const {
    return &d_->annullamento.Pila();
}

void Teliera::Annulla() {
    d_->annullamento.Annulla();
}

void Teliera::Ripeti() {
    d_->annullamento.Ripeti();
}

bool Teliera::Copia() {
    return d_->appunti.Copia();
}

void Teliera::Taglia() {
    d_->appunti.Taglia();
}

void Teliera::Incolla() {
    d_->appunti.Incolla();
}

void Teliera::AggiungiPrimaDelGruppo() {
    AggiungiAccantoAlGruppo(d_->stato, *d_, false);
}

void Teliera::AggiungiDopoIlGruppo() {
    AggiungiAccantoAlGruppo(d_->stato, *d_, true);
}

QString Teliera::Sviluppo() const {
    return Silenzioso<QString>(
        [&] { return QString::fromStdString(d_->stato.GruppoNota->Sviluppo()); });
}

void Teliera::SetLettere(const QStringList& vNewValue) {
    // Only stored: nothing is redrawn, and the threads already in the note are not compared with
    // the new letters.
    d_->stato.Lettere = vNewValue;
}

bool Teliera::SetColori(const QVariantMap& colori) {
    std::map<std::string, QColor> letti;
    try {
        // Read into a local map, so a value that cannot be read leaves the current colours in
        // place.
        letti = LeggiColori(colori);
    } catch (const std::exception& e) {
        SegnalaRifiuto(*this, "SetColori", TestoValore(colori), e.what());
        return false;
    }
    // Equal colours skip the redraw but still count as accepted.
    if (letti != d_->stato.Colori) {
        d_->stato.Colori = std::move(letti);
        d_->Disegna();
    }
    return true;
}

void Teliera::SetFilatiNota(const std::vector<Filato>& filati, const teliera::Articolo& articolo,
                            const QString& azione) {
    // Checked before the comparison and the push, so an error thrown here leaves both the note and
    // the undo stack untouched.
    VerificaFilati(filati);
    const GruppoPtr& nota = d_->stato.GruppoNota;
    FilatiNota dopo{filati, articolo};
    // Setting the same yarns and article again adds no empty undo step.
    if (dopo == FilatiNota{nota->Filati(), nota->Articolo()})
        return;
    TelieraPrivata* d = d_.get();
    // QUndoStack::push takes ownership of the command and calls its redo at once, so no separate
    // call applies the change. It also discards any steps waiting to be redone.
    d_->annullamento.Pila().push(
        new ComandoFilati(nota, std::move(dopo), azione, [d] { d->Disegna(); }));
}

QString Teliera::XML() const {
    return Silenzioso<QString>(
        [&] { return QString::fromStdString(d_->stato.GruppoNota->ToXML()); });
}

void Teliera::SetXML(const QString& vNewValue) {
    // Read first: a failure reaches the host before anything of the control changes.
    const QByteArray testo = vNewValue.toUtf8();
    // The view borrows the bytes of testo, which must outlive the call. The encoding named here
    // has to match the toUtf8 above.
    SetGruppo(LeggiNota(std::string_view(testo.constData(), std::size_t(testo.size())),
                        nodux::Codifica::UTF8));
}

QString Teliera::NODUX() const {
    return Silenzioso<QString>(
        [&] { return QString::fromStdString(d_->stato.GruppoNota->ToNODUX()); });
}

qint32 Teliera::ID() const {
    return Silenzioso<qint32>([&] { return d_->stato.GruppoNota->ID(); });
}

QString Teliera::Commento() const {
    return Silenzioso<QString>(
        [&] { return QString::fromStdString(d_->stato.GruppoNota->Commento()); });
}

void Teliera::SetCommento(const QString& vNewValue) {
    if (vNewValue == Commento())
        return;
    // The signal goes out only if the note took the text. No undo step is opened here.
    if (SaltaControllo([&] { d_->stato.GruppoNota->SetCommento(vNewValue.toStdString()); }))
        emit CommentoChanged();
}

QString Teliera::Disposizione() const {
    return Silenzioso<QString>(
        [&] { return QString::fromStdString(d_->stato.GruppoNota->Disposizione()); });
}

void Teliera::SetDisposizione(const QString& vNewValue) {
    if (vNewValue == Disposizione())
        return;
    if (SaltaControllo([&] { d_->stato.GruppoNota->SetDisposizione(vNewValue.toStdString()); }))
        emit DisposizioneChanged();
}

void Teliera::SetMessageBox(MessageBox seam) {
    // An empty seam brings back the Qt message box.
    d_->messageBox = seam ? std::move(seam) : MessageBoxQt(this);
}

bool Teliera::UserMode() const {
    return d_->ambiente->UserMode();
}

void Teliera::SetUserMode(bool userMode) {
    if (userMode == UserMode())
        return;
    d_->ambiente->SetUserMode(userMode);
    emit UserModeChanged();
}

Ambiente& Teliera::AmbienteControllo() const {
    return *d_->ambiente;
}

QSize Teliera::sizeHint() const {
    const int h = d_->stato.AltezzaRiga;
    // With rows 16 pixels high, this gives 30 + 320 = 350 by 192 pixels.
    return QSize(Stato::Margine + 20 * h, 12 * h);
}

// The appearance face of the control.

qint16 Teliera::Appearance() const {
    // The members from here on pass straight through to aspetto; unlike SetUserMode, they compare
    // no values and emit no signal themselves.
    return d_->aspetto.Appearance();
}
void Teliera::SetAppearance(qint16 New_Appearance) {
    d_->aspetto.SetAppearance(New_Appearance);
}
quint32 Teliera::BackColor() const {
    return d_->aspetto.BackColor();
}
void Teliera::SetBackColor(quint32 New_BackColor) {
    d_->aspetto.SetBackColor(New_BackColor);
}
qint16 Teliera::BorderStyle() const {
    return d_->aspetto.BorderStyle();
}
void Teliera::SetBorderStyle(qint16 New_BorderStyle) {
    d_->aspetto.SetBorderStyle(New_BorderStyle);
}
QFont Teliera::Font() const {
    return d_->aspetto.Font();
}
void Teliera::SetFont(const QFont& New_Font) {
    d_->aspetto.SetFont(New_Font);
}
quint32 Teliera::ForeColor() const {
    return d_->aspetto.ForeColor();
}
void Teliera::SetForeColor(quint32 New_ForeColor) {
    d_->aspetto.SetForeColor(New_ForeColor);
}
void Teliera::ReadProperties(const PropertyBag& PropBag) {
    // What the bag holds is up to aspetto; the note itself travels through XML and SetXML.
    d_->aspetto.ReadProperties(PropBag);
}
void Teliera::WriteProperties(PropertyBag& PropBag) const {
    d_->aspetto.WriteProperties(PropBag);
}

} // namespace teliera

/*
 * Gives read access to the control's current condition without keeping anything of its own. Each
 * call goes through d_ to whichever part holds the answer: stato for the note, the selection and
 * the measures, canvas for the font and the drawing, scorrimento and the panels for positions. Two
 * calls can therefore differ if the control changed in between.
 */
#include "stato.h"

#include "teliera_p.h"

#include <teliera/vista_teliera.h>

namespace teliera {

GruppoVisto VistaTeliera::GruppoNota() const {
    return d_->stato.GruppoNota;
}
int32_t VistaTeliera::IndiceSelezionato() const {
    return d_->stato.IndiceSelezionato;
}
int32_t VistaTeliera::ConteggioFili() const {
    return d_->stato.ConteggioFili;
}
int32_t VistaTeliera::AltezzaRiga() const {
    return d_->stato.AltezzaRiga;
}
int32_t VistaTeliera::LarghezzaEtichette() const {
    return d_->stato.LarghezzaEtichette;
}
int32_t VistaTeliera::LarghezzaDisegno() const {
    return d_->stato.LarghezzaDisegno;
}
int32_t VistaTeliera::AltezzaDisegno() const {
    return d_->stato.AltezzaDisegno;
}
// Returns a reference, not a snapshot: a caller that needs the letters as they are now must copy
// them.
const QStringList& VistaTeliera::Lettere() const {
    return d_->stato.Lettere;
}
int32_t VistaTeliera::TrascinaDa() const {
    return d_->stato.TrascinaDa;
}
int32_t VistaTeliera::TrascinaA() const {
    return d_->stato.TrascinaA;
}
int32_t VistaTeliera::TrascinaUltimaY() const {
    return d_->stato.TrascinaUltimaY;
}
// Wrapped so that the entries are presented as VistaVoceFilo instead of the VoceFilo that the
// table holds.
VistaTabella<VoceFilo, VistaVoceFilo> VistaTeliera::TabellaFili() const {
    return VistaTabella<VoceFilo, VistaVoceFilo>(d_->stato.TabellaFili);
}
VistaTabella<GruppoPtr, GruppoVisto> VistaTeliera::TabellaGruppi() const {
    return VistaTabella<GruppoPtr, GruppoVisto>(d_->stato.TabellaGruppi);
}
float VistaTeliera::FineEtichette() const {
    return d_->stato.FineEtichette;
}
float VistaTeliera::FineRipetizioni() const {
    return d_->stato.FineRipetizioni;
}
const std::vector<DescrizioneGruppo>& VistaTeliera::DescrizioniGruppi() const {
    return d_->stato.DescrizioniGruppi;
}
const QFont& VistaTeliera::Font() const {
    return d_->canvas->Font();
}
// The display list comes from the canvas, not from the part named disegno; copy it to compare the
// drawing before and after a change.
const DisplayList& VistaTeliera::Disegno() const {
    return d_->canvas->Lista();
}
const LblRipetizione& VistaTeliera::Etichette() const {
    return d_->etichette;
}
QSize VistaTeliera::DimensioniCanvas() const {
    return d_->canvas->size();
}
QPoint VistaTeliera::PosizioneCanvas() const {
    return d_->scorrimento.PosizioneCanvas();
}
bool VistaTeliera::PannelloFiloVisibile() const {
    return d_->pannelloFilo.Aperto();
}
// Says nothing about whether the panel is open; ask PannelloFiloVisibile for that.
QPoint VistaTeliera::PosizionePannelloFilo() const {
    return d_->pannelloFilo.PctEdit().pos();
}
bool VistaTeliera::PannelloGruppoVisibile() const {
    return d_->pannelloGruppo.Aperto();
}
QPoint VistaTeliera::PosizionePannelloGruppo() const {
    return d_->pannelloGruppo.PctGruppo().pos();
}
const ShapeRaggruppa& VistaTeliera::Riquadro() const {
    return d_->scorrimento.ShapeRaggruppa();
}
// A widget with no cursor of its own reports its parent's.
Qt::CursorShape VistaTeliera::Puntatore() const {
    return d_->canvas->cursor().shape();
}
// Constness stops at the canvas pointer, so this const method can still call a non-const one on
// the canvas.
void VistaTeliera::Dipingi(QPainter& painter, const QRect& area) const {
    d_->canvas->Dipingi(painter, area);
}

} // namespace teliera

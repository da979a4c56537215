/*
 * Keeps a list of the drawing calls it receives instead of drawing them, so that a test can read
 * back what was laid out. Text measures are plain arithmetic on point size and character count,
 * which makes them predictable without real font metrics. Each operation passes through Registra,
 * which adds the font, page and line width of that moment. Kinds listed in guasti_ throw instead,
 * to try out how callers cope with a failing surface.
 */
#include <teliera/errore.h>
#include <teliera/recording_surface.h>
#include <teliera/testo.h>

namespace teliera {

RecordingSurface::RecordingSurface(float larghezza, float altezza, Unit unit,
                                   float larghezzaPerPunto, float altezzaPerPunto)
    : larghezza_(larghezza), altezza_(altezza), unit_(unit), larghezzaPerPunto_(larghezzaPerPunto),
      altezzaPerPunto_(altezzaPerPunto), font_(QStringLiteral("DejaVu Sans"), 10) {}

void RecordingSurface::Verifica(Tipo tipo) const {
    if (guasti_.count(tipo))
        throw Errore("Operazione rifiutata dalla superficie di prova");
}

void RecordingSurface::Registra(Operazione op) {
    // Checked first, so a refused operation leaves no trace in the list.
    Verifica(op.tipo);
    // Copied now because later calls may change the font, the page or the width.
    op.fontName = font_.family();
    op.fontSize = font_.pointSizeF();
    op.fontBold = font_.bold();
    op.pagina = pagina_;
    op.spessore = DrawWidth();
    operazioni_.push_back(std::move(op));
}

void RecordingSurface::SetFont(const QFont& f) {
    // A refused change leaves the old font in place. Accepted ones are not listed, but show in the
    // operations that follow.
    Verifica(Tipo::Font);
    font_ = f;
}

float RecordingSurface::AltezzaRiga() const {
    Verifica(Tipo::Misura);
    return altezzaPerPunto_ * static_cast<float>(font_.pointSizeF());
}

float RecordingSurface::LarghezzaRiga(std::string_view riga) const {
    Verifica(Tipo::Misura);
    // Characters count, not bytes: at 0.5 per point and 10 points, "perché" is 6 characters wide,
    // so 30, though it takes 7 bytes.
    return larghezzaPerPunto_ * static_cast<float>(font_.pointSizeF()) *
           static_cast<float>(ContaCaratteri(riga));
}

void RecordingSurface::DisegnaTesto(std::string_view riga, float x, float y) {
    Operazione op{Tipo::Testo};
    op.x1 = x;
    op.y1 = y;
    op.testo = std::string(riga);
    Registra(std::move(op));
}

void RecordingSurface::Line(float x1, float y1, float x2, float y2, Colore colore) {
    Registra({Tipo::Linea, x1, y1, x2, y2, colore});
}

void RecordingSurface::DisegnaImmagine(const QImage&, float x, float y, float larghezza,
                                       float altezza) {
    // For an image the second pair holds width and height, not a corner, in the himetric units
    // PaintPicture passes. The picture itself is not kept.
    Registra({Tipo::Immagine, x, y, larghezza, altezza});
}

// Returns copies, in the order they were drawn.
std::vector<RecordingSurface::Operazione> RecordingSurface::Operazioni(Tipo tipo) const {
    std::vector<Operazione> scelte;
    for (const Operazione& op : operazioni_)
        if (op.tipo == tipo)
            scelte.push_back(op);
    return scelte;
}

std::vector<std::string> RecordingSurface::Testi() const {
    std::vector<std::string> testi;
    for (const Operazione& op : operazioni_)
        if (op.tipo == Tipo::Testo)
            testi.push_back(op.testo);
    return testi;
}

void RecordingPrinter::NewPage() {
    // Recorded before the count goes up, so the operation bears the number of the page being left.
    Registra({Tipo::NuovaPagina});
    ++pagina_;
    SetCurrentX(0);
    SetCurrentY(0);
}

RecordingPictureBox::RecordingPictureBox(float larghezza, float altezza, Unit unit,
                                         Unit contenitore)
    : RecordingSurface(larghezza, altezza, unit), contenitore_(contenitore), altezzaBox_(altezza) {}

void RecordingPictureBox::SetHeight(float altezza) {
    // The list keeps the height as given, in the container's unit, while altezzaBox_ takes it in
    // the surface's: 25.4 mm become 1440 if that is twips. If the operation is refused, the box
    // keeps its height.
    Registra({Tipo::Altezza, altezza});
    altezzaBox_ = ScaleY(altezza, contenitore_, ScaleMode());
}

} // namespace teliera

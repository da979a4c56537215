/*
 * Writes a finished drawing as plain text, item by item, so that a digest can be taken of it. For
 * the control, a walk of the note first gives its objects numbers; the canvas operations, labels,
 * tables and measures follow, with pointers and tags turned into those numbers. A recording
 * surface needs no such walk, as its operations hold plain values alone. Canvas and surface
 * coordinates pass through one formatter, so a change in the last bit shows. Changing a word, a
 * space or the order of fields here moves the digest of every account that holds it.
 */
#include "resoconto.h"

#include <teliera/filo.h>
#include <teliera/gruppo.h>
#include <teliera/vista_teliera.h>

#include <QCryptographicHash>
#include <QImage>

#include <charconv>
#include <map>
#include <set>
#include <unordered_map>

namespace test {

namespace {

using teliera::Gruppo;

// The shortest text that reads back as `x`.
std::string N(double x) {
    // The shortest form of a double takes at most 24 characters, as in -2.2250738585072014e-308,
    // so 32 hold it and the error code needs no test. to_chars writes no final null, hence the end
    // taken from r.ptr. A float is widened first: 0.1f comes out as 0.10000000149011612.
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, x);
    return std::string(buf, r.ptr);
}

// Each object of the note numbered in the order a walk first meets it, and each ID too.
struct Nomi {
    std::unordered_map<const void*, int> oggetti;
    std::map<int64_t, int> id;

    explicit Nomi(const teliera::GruppoPtr& nota) {
        if (nota)
            Visita(*nota);
    }

    void Visita(const Gruppo& g) {
        // A group met again keeps its first number and is not entered twice, which also ends the
        // walk of a group that holds itself. In a note of a thread, a group of one thread and a
        // thread, the note is 1 and the rest 2, 3, 4 and 5.
        if (!oggetti.emplace(&g, int(oggetti.size()) + 1).second)
            return;
        id.emplace(g.ID(), oggetti.at(&g));
        for (const teliera::Elemento& e : g) {
            if (const auto* f = std::get_if<teliera::FiloPtr>(&e)) {
                if (oggetti.emplace(f->get(), int(oggetti.size()) + 1).second)
                    id.emplace((*f)->ID(), oggetti.at(f->get()));
            } else if (const auto* s = std::get_if<teliera::GruppoPtr>(&e)) {
                Visita(**s);
            }
        }
    }

    // A dash stands for null, a question mark for an object the walk did not meet.
    std::string Di(const void* p) const {
        if (!p)
            return "-";
        const auto it = oggetti.find(p);
        return it == oggetti.end() ? "?" : std::to_string(it->second);
    }

    std::string DiTag(const QString& tag) const {
        // The look-up runs even when the tag is no number, with 0 as the ID, so `ok` must be
        // tested too: otherwise such a tag could pass for an object whose ID is 0.
        bool ok = false;
        const auto it = id.find(tag.toLongLong(&ok));
        return ok && it != id.end() ? "#" + std::to_string(it->second) : "'" + tag.toStdString();
    }
};

// The pixels are hashed as stored, without conversion, so the same picture in another format gives
// another line.
std::string ByteImmagine(const QImage& img) {
    const QByteArray byte(reinterpret_cast<const char*>(img.constBits()),
                          static_cast<qsizetype>(img.sizeInBytes()));
    return std::to_string(img.width()) + "x" + std::to_string(img.height()) + "/" +
           std::to_string(int(img.format())) + "/" +
           QCryptographicHash::hash(byte, QCryptographicHash::Sha256).toHex().toStdString();
}

void Operazioni(const teliera::VistaTeliera& vista, std::string& out) {
    const teliera::DisplayList& lista = vista.Disegno();
    for (const teliera::DrawOp& op : lista.Operations()) {
        out += "op " + std::to_string(int(op.kind)) + " " + std::to_string(op.resource) + " " +
               std::to_string(op.colour) + " " + N(op.x1) + " " + N(op.y1) + " " + N(op.x2) + " " +
               N(op.y2) + " '" + op.text.toStdString() + "'";
        // The fields above would not show a change of font or of pixels, so both are fetched from
        // the list.
        if (op.kind == teliera::DrawOp::Kind::Text)
            out += " " + lista.Font(op).toString().toStdString();
        else if (op.kind == teliera::DrawOp::Kind::Image)
            out += " " + ByteImmagine(lista.Image(op));
        out += "\n";
    }
}

} // namespace

std::string ResocontoControllo(const teliera::VistaTeliera& vista, const teliera::GruppoPtr& nota) {
    const Nomi nomi(nota);
    std::string out;
    Operazioni(vista, out);
    const teliera::LblRipetizione& etichette = vista.Etichette();
    // Labels count from 1, UBound included.
    for (int i = 1; i <= etichette.UBound(); ++i) {
        const teliera::Etichetta& e = etichette.Item(i);
        out += "etichetta '" + e.Caption.toStdString() + "' " + std::to_string(e.Left) + " " +
               std::to_string(e.Top) + " " + std::to_string(e.Width) + " " +
               std::to_string(e.Height) + " " + nomi.DiTag(e.Tag) + " " +
               std::to_string(e.Visible) + "\n";
    }
    for (const teliera::VistaVoceFilo& v : vista.TabellaFili())
        out += "riga " + nomi.Di(v.Filo.get()) + " " + std::to_string(v.Posizione) + " " +
               nomi.Di(v.Padre.get()) + "\n";
    for (const teliera::GruppoVisto& g : vista.TabellaGruppi())
        out += "gruppo " + nomi.Di(g.get()) + "\n";
    for (const teliera::DescrizioneGruppo& d : vista.DescrizioniGruppi())
        out += "descrizione " + std::to_string(d.Top) + " '" + d.Testo + "'\n";
    out += "misure " + N(vista.FineEtichette()) + " " + N(vista.FineRipetizioni()) + " " +
           std::to_string(vista.LarghezzaDisegno()) + " " + std::to_string(vista.AltezzaDisegno()) +
           " " + std::to_string(vista.LarghezzaEtichette()) + " " +
           std::to_string(vista.ConteggioFili()) + " " + std::to_string(vista.IndiceSelezionato()) +
           " " + std::to_string(vista.DimensioniCanvas().width()) + "x" +
           std::to_string(vista.DimensioniCanvas().height()) + "\n";
    return out;
}

std::string ResocontoSuperficie(const teliera::RecordingSurface& s) {
    std::string out;
    for (const auto& op : s.Operazioni())
        out += std::to_string(int(op.tipo)) + " " + N(op.x1) + " " + N(op.y1) + " " + N(op.x2) +
               " " + N(op.y2) + " " + std::to_string(op.colore) + " '" + op.testo + "' " +
               op.fontName.toStdString() + " " + N(op.fontSize) + " " +
               std::to_string(op.fontBold) + " " + std::to_string(op.pagina) + " " +
               N(op.spessore) + "\n";
    // The cursor's last place goes in too, so a change that only moves it still shows.
    out += "superficie " + N(s.ScaleWidth()) + " " + N(s.ScaleHeight()) + " " + N(s.CurrentX()) +
           " " + N(s.CurrentY()) + "\n";
    return out;
}

std::string ResocontoByte(const QByteArray& byte) {
    return "byte " + std::to_string(byte.size()) + " " +
           QCryptographicHash::hash(byte, QCryptographicHash::Sha256).toHex().toStdString() + "\n";
}

std::string Impronta(const std::string& resoconto) {
    return QCryptographicHash::hash(QByteArray::fromStdString(resoconto),
                                    QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

} // namespace test

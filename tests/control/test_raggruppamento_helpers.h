#pragma once

// A control with the message recorder installed, and real mouse and key events on its canvas
// and its group panel: drags over the labels, presses on repeat labels, keys in the boxes.

#include "controllo_helpers.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QToolBar>

#include <string>

namespace test {

/// The items of `g` by colour, nested groups in brackets with their repeat when above 1:
/// "A(BC)3D".
inline std::string Struttura(const teliera::Gruppo& g) {
    std::string out;
    for (const teliera::Elemento& e : g) {
        if (auto* f = std::get_if<teliera::FiloPtr>(&e)) {
            out += (*f)->Colore();
        } else if (auto* sotto = std::get_if<teliera::GruppoPtr>(&e)) {
            out.push_back('(');
            out.append(Struttura(**sotto));
            out.push_back(')');
            if ((*sotto)->Ripetizione() > 1)
                out.append(std::to_string((*sotto)->Ripetizione()));
        }
    }
    return out;
}

class RaggruppamentoTest : public ControlloTest {
protected:
    RaggruppamentoTest() { t.SetMessageBox(registro.Seam()); }

    teliera::RegistroMessaggi registro;
    teliera::PctDraw* canvas = t.findChild<teliera::PctDraw*>(QStringLiteral("PctDraw"));
    QWidget* pannello = t.findChild<QWidget*>(QStringLiteral("PctGruppo"));
    QLineEdit* txtRipetizione = t.findChild<QLineEdit*>(QStringLiteral("TxtRipetizione"));
    QLineEdit* txtDescrizione = t.findChild<QLineEdit*>(QStringLiteral("TxtDescrizione"));

    /// A point in the label column, halfway down row `riga`.
    QPointF PuntoRiga(int riga) const {
        return QPointF(30 + v.LarghezzaEtichette() / 2.0, (riga - 0.5) * h());
    }

    void Mouse(QEvent::Type tipo, QPointF p, Qt::MouseButton bottone, Qt::MouseButtons tenuti) {
        QMouseEvent e(tipo, p, canvas->mapToGlobal(p), bottone, tenuti, Qt::NoModifier);
        QApplication::sendEvent(canvas, &e);
    }

    /// Presses on the label of row `da`, moves over every row to `a` and releases there; for
    /// one row, the mouse goes out to a neighbour and back.
    void Trascina(int da, int a) {
        Mouse(QEvent::MouseButtonPress, PuntoRiga(da), Qt::LeftButton, Qt::LeftButton);
        std::vector<int> righe;
        if (da == a)
            righe = {da < v.ConteggioFili() ? da + 1 : da - 1, da};
        for (int r = da; r != a;)
            righe.push_back(r += a > da ? 1 : -1);
        for (int r : righe)
            Mouse(QEvent::MouseMove, PuntoRiga(r), Qt::NoButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, PuntoRiga(a), Qt::LeftButton, Qt::NoButton);
    }

    /// A left click in the middle of repeat label `i`.
    void Clic(int i) {
        const teliera::Etichetta& L = v.Etichette().Item(i);
        const QPointF p(L.Left + L.Width / 2.0, L.Top + L.Height / 2.0);
        Mouse(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    }

    /// The repeat label of the group `g`.
    int LabelDi(const teliera::GruppoPtr& g) const {
        for (int i = 1; i <= v.Etichette().UBound(); ++i)
            if (v.Etichette().Item(i).Tag == QString::number(g->ID()))
                return i;
        ADD_FAILURE() << "no label";
        return 0;
    }

    /// Presses the toolbar button with `key`.
    void Bottone(const char* key) {
        auto* tb = t.findChild<QToolBar*>(QStringLiteral("TbGruppo"));
        auto* azione = tb->findChild<QAction*>(QString::fromLatin1(key));
        ASSERT_NE(azione, nullptr) << key;
        azione->trigger();
    }

    /// Replaces the repeat box's text and presses Enter in it.
    void Invio(const QString& ripetizione, QLineEdit* dove = nullptr) {
        txtRipetizione->setText(ripetizione);
        QTest::keyClick(dove ? dove : txtRipetizione, Qt::Key_Return);
    }

    std::string Nota() const { return Struttura(*v.GruppoNota()); }

    /// The rows whose current-thread marker stands on the canvas: painted in the margin and
    /// not filled over since.
    std::vector<int> Marcatori() const {
        std::vector<int> righe;
        const auto& ops = v.Disegno().Operations();
        for (std::size_t i = 0; i < ops.size(); ++i) {
            if (ops[i].kind != teliera::DrawOp::Kind::Image || ops[i].x1 != 1)
                continue;
            const QPointF centro(ops[i].x1 + 7, ops[i].y1 + 7);
            bool coperto = false;
            for (std::size_t j = i + 1; j < ops.size() && !coperto; ++j)
                coperto =
                    ops[j].kind == teliera::DrawOp::Kind::Box && ops[j].Bounds().contains(centro);
            if (!coperto)
                righe.push_back(static_cast<int>(centro.y()) / h() + 1);
        }
        return righe;
    }
};

} // namespace test

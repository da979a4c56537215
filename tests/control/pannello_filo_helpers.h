#pragma once

// A control with the letters A, B, C and a message recorder, driven as the user does: clicks on
// the canvas, keys typed into TxtFilo, clicks on TbEdit's buttons.

#include "controllo_helpers.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>

#include <string>

namespace test {

/// The note's structure in one line: labels in order, "_" for an unfilled entry, a group as
/// "(...)xN".
inline std::string Forma(const teliera::Gruppo& g) {
    std::string out;
    for (const teliera::Elemento& e : g) {
        if (!out.empty())
            out += ' ';
        if (auto* f = std::get_if<teliera::FiloPtr>(&e)) {
            const std::string l = (*f)->Etichetta();
            out += l.empty() ? "_" : l;
        } else if (auto* s = std::get_if<teliera::GruppoPtr>(&e)) {
            out += "(" + Forma(**s) + ")x" + std::to_string((*s)->Ripetizione());
        }
    }
    return out;
}

/// Types `testo` into `w` one character (code point) at a time, as key presses carrying it;
/// QTest's own typing knows ASCII only.
inline void Digita(QWidget& w, const QString& testo) {
    for (const uint c : testo.toUcs4()) {
        const QString carattere = QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
        QKeyEvent premuto(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, carattere);
        QApplication::sendEvent(&w, &premuto);
        QKeyEvent lasciato(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, carattere);
        QApplication::sendEvent(&w, &lasciato);
    }
}

class PannelloTest : public ControlloTest {
protected:
    PannelloTest() {
        t.SetMessageBox(messaggi.Seam());
        t.SetLettere({"A", "B", "C"});
    }

    teliera::RegistroMessaggi messaggi;

    teliera::PctDraw& Canvas() const { return *t.findChild<teliera::PctDraw*>("PctDraw"); }
    QWidget& PctEdit() const { return *t.findChild<QWidget*>("PctEdit"); }
    QLineEdit& Txt() const { return *t.findChild<QLineEdit*>("TxtFilo"); }
    QToolBar& Tb() const { return *t.findChild<QToolBar*>("TbEdit"); }
    QAction& Azione(const char* key) const {
        return *Tb().findChild<QAction*>(key, Qt::FindDirectChildrenOnly);
    }

    std::string Forma() const { return test::Forma(*v.GruppoNota()); }

    /// The y of the middle of row `riga`.
    int Centro(int riga) const { return (riga - 1) * h() + h() / 2; }

    /// A left click in the margin of row `riga`: it becomes current at once.
    void ClicMargine(int riga) {
        QTest::mouseClick(&Canvas(), Qt::LeftButton, {}, QPoint(10, Centro(riga)));
    }

    /// A right click on the label of row `riga`: it becomes current and the panel opens on it.
    void Apri(int riga) {
        QTest::mouseClick(&Canvas(), Qt::RightButton, {}, QPoint(34, Centro(riga)));
    }

    /// A click on TbEdit's button `key`.
    void Premi(const char* key) {
        QTest::mouseClick(Tb().widgetForAction(&Azione(key)), Qt::LeftButton);
    }

    /// Types `testo` into TxtFilo over what is selected there.
    void Scrivi(const QString& testo) { Digita(Txt(), testo); }

    /// Replaces the whole text of TxtFilo by typing, then presses Enter.
    void Invio(const QString& testo) {
        Txt().selectAll();
        if (testo.isEmpty())
            QTest::keyClick(&Txt(), Qt::Key_Backspace);
        else
            Scrivi(testo);
        QTest::keyClick(&Txt(), Qt::Key_Return);
    }
};

} // namespace test

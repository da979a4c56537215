#pragma once

// A control on an 800 x 600 screen, with the figures a test needs to derive its expectations:
// the measured row height and text widths, and the canvas operations by kind.

#include "nota_helpers.h"

#include <teliera/control.h>

#include <QFontMetricsF>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace test {

class ControlloTest : public ::testing::Test {
protected:
    ControlloTest() { ambiente->SetDimensioniSchermo(QSize(800, 600)); }

    std::shared_ptr<teliera::Ambiente> ambiente = std::make_shared<teliera::Ambiente>();
    teliera::Teliera t{nullptr, ambiente};
    teliera::VistaTeliera v = t.Vista();
    QSignalSpy update{&t, &teliera::Teliera::Update};

    int h() const { return v.AltezzaRiga(); }

    /// Width of `s` in the canvas's font, as the canvas measures it.
    float tw(const QString& s) const {
        return static_cast<float>(QFontMetricsF(v.Font()).horizontalAdvance(s));
    }

    /// nearest(v): rounded half to even.
    static int nearest(double x) { return static_cast<int>(teliera::roundHalfEven(x)); }

    std::vector<teliera::DrawOp> Ops(teliera::DrawOp::Kind kind) const {
        std::vector<teliera::DrawOp> out;
        for (const auto& op : v.Disegno().Operations())
            if (op.kind == kind)
                out.push_back(op);
        return out;
    }

    /// Text operations, as (x, y, text).
    std::vector<teliera::DrawOp> Testi() const { return Ops(teliera::DrawOp::Kind::Text); }

    /// The lines drawn in the foreground colour: the brackets.
    std::vector<teliera::DrawOp> Parentesi() const {
        std::vector<teliera::DrawOp> out;
        for (const auto& op : Ops(teliera::DrawOp::Kind::Line))
            if (op.colour == QColor(Qt::black).rgba())
                out.push_back(op);
        return out;
    }

    /// The text operation that prints `s`; fails the test when there is not exactly one.
    teliera::DrawOp Testo(const QString& s) const {
        std::vector<teliera::DrawOp> trovati;
        for (const auto& op : Testi())
            if (op.text == s)
                trovati.push_back(op);
        EXPECT_EQ(trovati.size(), 1u) << s.toStdString();
        return trovati.empty() ? teliera::DrawOp{} : trovati.front();
    }

    int Stampati(const QString& s) const {
        const auto testi = Testi();
        return static_cast<int>(std::count_if(testi.begin(), testi.end(),
                                              [&](const auto& op) { return op.text == s; }));
    }
};

} // namespace test

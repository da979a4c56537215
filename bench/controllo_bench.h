#pragma once

// The control as the benchmarks measure it: an 800 x 600 control on a 1920 x 1080 screen.

#include <teliera/ambiente.h>
#include <teliera/teliera.h>

#include <QSize>

#include <memory>

inline std::unique_ptr<teliera::Teliera> ControlloBench() {
    auto ambiente = std::make_shared<teliera::Ambiente>();
    ambiente->SetDimensioniSchermo(QSize(1920, 1080));
    auto t = std::make_unique<teliera::Teliera>(nullptr, ambiente);
    t->resize(800, 600);
    return t;
}

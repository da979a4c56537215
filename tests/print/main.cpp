// Fonts and images need a QGuiApplication. No display is needed, also when CTest lists the
// tests at build time.

#include "senza_schermo.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    test::PreparaSenzaSchermo();
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

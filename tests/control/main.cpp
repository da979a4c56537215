// The widget tests need one QApplication for the whole run, on no display.

#include "senza_schermo.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    test::PreparaSenzaSchermo();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

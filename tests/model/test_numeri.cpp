/*
 * Checks the number rules: halves round to the even neighbour, results that do not fit the target
 * type throw ErroreOverflow, and text that is not a number throws ErroreConversione. Both derive
 * from Errore, which Salta turns into a false result.
 */
#include "salta.h"

#include <teliera/errore.h>
#include <teliera/numeri.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace teliera;

TEST(Numeri, RoundHalfEven) {
    const struct {
        double v;
        int64_t atteso;
    } casi[] = {{0.5, 0},
                {1.5, 2},
                {2.5, 2},
                {-0.5, 0},
                {-1.5, -2},
                {-2.5, -2},
                {0.49, 0},
                {0.51, 1},
                {29.6, 30},
                {15.5, 16},
                {14.4, 14},
                {-7.0, -7},
                {1e15, 1000000000000000}};
    for (const auto& c : casi)
        EXPECT_EQ(roundHalfEven(c.v), c.atteso) << c.v;
    // NaN has no integer value and is reported as an overflow too.
    EXPECT_THROW(roundHalfEven(std::nan("")), ErroreOverflow);
    EXPECT_THROW(roundHalfEven(1e300), ErroreOverflow);
}

TEST(Numeri, Checked16AndRounded) {
    EXPECT_EQ(checked16(32767), 32767);
    EXPECT_EQ(checked16(-32768), -32768);
    EXPECT_THROW(checked16(32768), ErroreOverflow);
    EXPECT_THROW(checked16(-32769), ErroreOverflow);
    EXPECT_EQ(round16(32767.5 - 1.0), 32766);
    EXPECT_THROW(round16(32767.5), ErroreOverflow); // rounds to the even 32768
    // The limit applies after rounding: the half goes to the even -32768, which still fits.
    EXPECT_EQ(round16(-32768.5), -32768);
    EXPECT_EQ(round32(2147483647.0), 2147483647);
    EXPECT_THROW(round32(2147483648.0), ErroreOverflow);
}

// Fractions in text follow the same rounding: 2.5 gives 2 and 3.5 gives 4, but 2.50001 is past the
// half and gives 3.
TEST(Numeri, OrdinaryConversion) {
    const struct {
        const char* testo;
        int atteso;
    } buoni[] = {{"0", 0},           {"12", 12},           {"  12  ", 12},
                 {"+7", 7},          {"-3", -3},           {"007", 7},
                 {"2.5", 2},         {"3.5", 4},           {"2.50001", 3},
                 {"2.4999", 2},      {"-2.5", -2},         {".5", 0},
                 {"1.", 1},          {"32767", 32767},     {"-32768", -32768},
                 {"32767.4", 32767}, {"-32768.5", -32768}, {"0000000000012", 12}};
    for (const auto& c : buoni)
        EXPECT_EQ(toInt16(c.testo), c.atteso) << '"' << c.testo << '"';

    // Spaces around a number are accepted, but a tab, a decimal comma, an exponent, a hex prefix
    // and digits of other scripts are not.
    const char* non_numeri[] = {"",    "   ", "-",   "+",    ".",     "1A",  "A1", "1 2",
                                "1,5", "--1", "1e3", "0x10", "1.2.3", "\t5", "五"};
    for (const char* t : non_numeri)
        EXPECT_THROW(toInt16(t), ErroreConversione) << '"' << t << '"';

    // These are well-formed numbers, so the error is the overflow one; 32767.5 fails only because
    // it rounds to 32768.
    const char* fuori[] = {"32768", "-32769", "32767.5", "99999999999999999999", "1000000"};
    for (const char* t : fuori)
        EXPECT_THROW(toInt16(t), ErroreOverflow) << '"' << t << '"';
}

TEST(Numeri, ErrorsAreOneHierarchyAndSkipSwallows) {
    bool preso = false;
    try {
        toInt16("parola");
    } catch (const Errore& e) {
        // The message must quote the text that could not be read.
        preso = std::string(e.what()).find("parola") != std::string::npos;
    }
    EXPECT_TRUE(preso);

    int passi = 0;
    // Salta returns false when the action throws and true when it finishes. What ran before the
    // throw stays done, so the count reaches 2.
    EXPECT_FALSE(Salta([&] {
        ++passi;
        throw ErroreOverflow("x");
    }));
    EXPECT_TRUE(Salta([&] { ++passi; }));
    EXPECT_EQ(passi, 2);
}

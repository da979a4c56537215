// The text module every layer reads notes' texts with.

#include <teliera/testo.h>

#include <gtest/gtest.h>

namespace {

using namespace teliera;

TEST(Testo, UnColoreTakesOneCharacterThatANoteCanHold) {
    // The length is counted in characters, not bytes, so a four-byte one passes. Digits, blanks
    // and the signs of the notation fail, as do broken sequences: a lone lead byte, an overlong
    // NUL, a surrogate.
    const struct {
        const char* testo;
        bool colore;
    } casi[] = {
        {"A", true},
        {"é", true},
        {"\xE2\x82\xAC", true},
        {"\xF0\x9F\xA7\xB5", true},
        {"\x7F", true},
        {"", false},
        {"AB", false},
        {"1", false},
        {" ", false},
        {"(", false},
        {"*", false},
        {"-", false},
        {"\t", false},
        {"\x01", false},
        {"\xEF\xBF\xBE", false},
        {"\xC3", false},
        {"\xC0\x80", false},
        {"\xED\xA0\x80", false},
    };
    for (const auto& c : casi)
        EXPECT_EQ(UnColore(c.testo), c.colore) << '"' << c.testo << '"';
}

TEST(Testo, ColumnsAndCutsKeepCharactersWhole) {
    const std::string s = "aé€🧵b"; // 1, 2, 3, 4 and 1 bytes
    EXPECT_EQ(ContaCaratteri(s), 5u);
    // For each byte, where its character begins: bytes 6 to 9 belong to the four-byte one and all
    // give 6.
    const std::size_t inizi[] = {0, 1, 1, 3, 3, 3, 6, 6, 6, 6, 10};
    for (std::size_t i = 0; i < s.size(); ++i)
        EXPECT_EQ(InizioCarattere(s, i), inizi[i]) << i;
    std::string scritto;
    // Decoding and encoding again must restore the text, each step moving on by the bytes just
    // read.
    for (std::size_t i = 0; i < s.size(); i += LeggiUTF8(s, i).byte) {
        ScriviUTF8(scritto, LeggiUTF8(s, i).valore);
        EXPECT_EQ(ByteUTF8(LeggiUTF8(s, i).valore), LeggiUTF8(s, i).byte);
    }
    EXPECT_EQ(scritto, s);
}

} // namespace

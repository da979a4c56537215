// The pull reader looks at names, texts and the bytes of the text in blocks: each must read
// alike wherever it stands, with plenty of text after it or at the very end, and across the
// edge of a block.

#include <teliera/nodux/documento.h>
#include <teliera/nodux/lettore.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace teliera::nodux;
using Evento = LettoreXML::Evento;

namespace {

// Put after a document, so that its tags do not stand at the end of the text.
const std::string Seguito(40, ' ');

// How many bytes a name has before the byte looked at: either side of the edges of blocks of
// eight, sixteen and thirty-two.
constexpr std::size_t Prima[] = {0, 6, 7, 8, 14, 15, 16, 30, 31, 32};

bool DelNome(const std::string& c) {
    const auto b = static_cast<unsigned char>(c[0]);
    return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == '_' ||
           b == ':' || b == '-' || b == '.' || b >= 0x80;
}

// The events of `xml`, with their names and the texts inside the root, up to the end or the
// fault.
std::string Eventi(const std::string& xml) {
    std::string out;
    try {
        LettoreXML r(xml);
        for (Evento e = r.Prossimo(); e != Evento::Fine; e = r.Prossimo()) {
            if (e == Evento::Apertura)
                out += "<" + std::string(r.Nome()) + ">";
            else if (e == Evento::Chiusura)
                out += "</" + std::string(r.Nome()) + ">";
            else if (r.Profondita() > 0)
                out += "[" + std::string(r.Testo()) + "]";
        }
    } catch (const ErroreXML& e) {
        out += std::string("!") + e.what();
    }
    return out;
}

std::string Errore(std::size_t colonna, const char* cosa) {
    return "!XML non valido alla riga 1, colonna " + std::to_string(colonna) + ": " + cosa;
}

} // namespace

TEST(Lettore, NameEndsAtTheFirstByteThatCannotStandInOne) {
    std::vector<std::string> caratteri;
    for (int b = 1; b < 0x80; ++b)
        caratteri.emplace_back(1, static_cast<char>(b));
    for (const char* c : {"é", "€", "😀"})
        caratteri.emplace_back(c);
    for (const std::string& dopo : {std::string(), Seguito})
        for (const std::size_t prima : Prima)
            for (const std::string& c : caratteri) {
                const std::string inizio = "a" + std::string(prima, 'b');
                const std::string xml = "<" + inizio + c + "z/>" + dopo;
                const std::string letto = Eventi(xml);
                if (DelNome(c))
                    EXPECT_EQ(letto, "<" + inizio + c + "z></" + inizio + c + "z>") << xml;
                else // the name stops before it; what follows may well be a fault
                    EXPECT_TRUE(letto.starts_with("<" + inizio + ">") || letto[0] == '!')
                        << xml << " -> " << letto;
            }
}

TEST(Lettore, EndTagMatchesItsStartTagByteForByte) {
    for (const std::size_t n : {1, 2, 7, 8, 9, 15, 16, 17, 31, 32, 33}) {
        std::string nome;
        for (std::size_t i = 0; i < n; ++i)
            nome += static_cast<char>('a' + i % 26);
        std::string altroUltimo = nome, altroPrimo = nome;
        altroUltimo.back() = 'Z';
        altroPrimo.front() = 'Z';
        const std::string apre = "<" + nome + ">";
        const std::size_t chiusura = n + 5; // where the name of the end tag begins
        const std::string nonCorrisponde =
            apre + Errore(chiusura, "il tag di chiusura non corrisponde a quello aperto");
        const struct {
            std::string chiude;
            std::string atteso;
        } casi[] = {
            {"</" + nome + ">", apre + "</" + nome + ">"},
            {"</" + nome + " \t >", apre + "</" + nome + ">"},
            {"</" + altroUltimo + ">", nonCorrisponde},
            {"</" + altroPrimo + ">", nonCorrisponde},
            {"</" + nome + "x>", nonCorrisponde},
            {"</" + nome.substr(0, n - 1) + ">", nonCorrisponde},
            {"</" + nome + "/>", apre + Errore(chiusura + n, "tag di chiusura non valido")},
        };
        for (const std::string& dopo : {std::string(), Seguito})
            for (const auto& c : casi) {
                const std::string xml = apre + c.chiude + dopo;
                EXPECT_EQ(Eventi(xml), c.atteso) << xml;
            }
        // An end tag cut short by the end of the text.
        const std::string tronco = apre + "</" + nome;
        EXPECT_EQ(Eventi(tronco), apre + Errore(tronco.size() + 1, "tag di chiusura non valido"));
        EXPECT_EQ(Eventi(tronco.substr(0, tronco.size() - 1)), nonCorrisponde);
    }
}

TEST(Lettore, TextEndsAtItsTagWithItsReferencesResolved) {
    for (std::size_t n = 0; n <= 40; ++n) {
        const std::string x(n, 'x');
        const struct {
            std::string testo, letto;
        } casi[] = {
            {x, x},
            {x + "&amp;", x + "&"},
            {"&lt;" + x, "<" + x},
            {x + "&#x41;" + x + "é", x + "A" + x + "é"},
        };
        for (const std::string& dopo : {std::string(), Seguito}) {
            for (const auto& c : casi) {
                const std::string xml = "<a>" + c.testo + "</a>" + dopo;
                const std::string atteso = c.letto.empty() ? "<a></a>" : "<a>[" + c.letto + "]</a>";
                EXPECT_EQ(Eventi(xml), atteso) << xml;
            }
            const std::string xml = "<a>" + x + "& </a>" + dopo;
            EXPECT_EQ(Eventi(xml),
                      "<a>" + Errore(n + 4, "'&' che non apre un riferimento (si scrive &amp;)"))
                << xml;
        }
    }
}

TEST(Lettore, EveryByteOfTheTextIsChecked) {
    const struct {
        std::string byte;
        const char* cosa; // nullptr: a character read as it is
    } casi[] = {
        {std::string(1, '\0'), "carattere nullo"},
        {"\xFF", "byte che non forma un carattere UTF-8 valido"},
        {"\xC3", "byte che non forma un carattere UTF-8 valido"}, // its second byte missing
        {"\xA9", "byte che non forma un carattere UTF-8 valido"}, // a second byte alone
        {"\x01", "carattere di controllo \"U+0001\", che un file XML non puo' contenere"},
        {"\x1F", "carattere di controllo \"U+001F\", che un file XML non puo' contenere"},
        {"é", nullptr},
        {"😀", nullptr},
        // A control that a document may hold, and the bytes at either end of printable ASCII.
        {"\t", nullptr},
        {" ", nullptr},
        {"\x7F", nullptr},
    };
    for (const std::size_t dopo : {0, 5, 20, 70})
        for (std::size_t prima = 0; prima <= 140; ++prima)
            for (const auto& c : casi) {
                const std::string testo = std::string(prima, 'x') + c.byte + std::string(dopo, 'y');
                const std::string xml = "<a>" + testo + "</a>";
                EXPECT_EQ(Eventi(xml),
                          c.cosa ? Errore(prima + 4, c.cosa) : "<a>[" + testo + "]</a>")
                    << prima << " + " << dopo;
            }
}

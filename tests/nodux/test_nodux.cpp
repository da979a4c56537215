/*
 * Checks the DOM that CaricaXML builds from a text, and the ErroreXML it throws when the text is
 * malformed. Accepted documents are walked through childNodes, Successivo and nodeTypedValue, and
 * compared by node names, text and position. Rejected ones run from tables of cases, each pairing
 * an input with the line, column and words expected in the error. The remaining tests cover moving
 * a document while a node is held, very deep nesting, and which fault is reported when a text has
 * two.
 */
#include <teliera/nodux/documento.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace teliera::nodux;

namespace {

// Lists direct children only, in document order; grandchildren don't appear, so nested elements
// need a call of their own.
std::vector<std::string> Nomi(const Nodo& n) {
    std::vector<std::string> nomi;
    for (const Nodo& figlio : n.childNodes())
        nomi.emplace_back(figlio.nodeName());
    return nomi;
}

// Dereferences begin() unchecked, so the document must have at least one child. This is the root
// element only when nothing precedes it: blanks before the root make the first child a "#text"
// node.
Nodo Radice(const Documento& d) {
    return *d.childNodes().begin();
}

} // namespace

// An empty text is not an error: it yields a document that tests false but can still be queried. A
// text of blanks alone throws instead, as the tables of faults below show.
TEST(Nodux, EmptyTextGivesNone) {
    const Documento d = CaricaXML("");
    EXPECT_FALSE(d);
    EXPECT_FALSE(d.hasChildNodes());
    EXPECT_TRUE(Nomi(d).empty());
    EXPECT_EQ(d.nodeName(), "");
    EXPECT_EQ(d.nodeTypedValue(), "");
}

TEST(Nodux, DocumentChildrenNamesAndKinds) {
    const Documento d =
        CaricaXML("<?xml version=\"1.0\"?>\n<!-- c --><Nota><Filo/>testo<![CDATA[<x>]]>"
                  "<?pi dati?><!--nota--><b/></Nota>\n");
    ASSERT_TRUE(d);
    EXPECT_EQ(d.nodeName(), "#document");
    // The declaration, comments and processing instructions are not part of the DOM; the
    // blanks around the root are.
    EXPECT_EQ(Nomi(d), (std::vector<std::string>{"#text", "Nota", "#text"}));
    // The newline after the declaration is the first child here, so the root element is one
    // sibling further on.
    const Nodo nota = Radice(d).Successivo();
    EXPECT_EQ(nota.nodeName(), "Nota");
    // The CDATA section stays a node of its own instead of merging with the text just before it.
    EXPECT_EQ(Nomi(nota), (std::vector<std::string>{"Filo", "#text", "#cdata-section", "b"}));
    EXPECT_FALSE(nota.childNodes().begin()->hasChildNodes());
    EXPECT_TRUE(nota.hasChildNodes());
}

// The value of an element joins the text of all its descendants in document order, so 1, 2, 3 and
// 4 at different depths give "1234" and the comment between them adds nothing. Carriage returns
// are kept, without the line-end normalization that the XML standard describes.
TEST(Nodux, TextContentComesBackAsWritten) {
    const struct {
        const char* xml;
        const char* testo;
    } casi[] = {
        {"<a>  </a>", "  "},
        {"<a>\t\n </a>", "\t\n "},
        {"<a> x  y </a>", " x  y "},
        {"<a>r1\r\nr2\rr3</a>", "r1\r\nr2\rr3"},
        {"<a>&amp;&lt;&gt;&quot;&apos;&#65;&#x42;</a>", "&<>\"'AB"},
        {"<a><![CDATA[<&>]]></a>", "<&>"},
        {"<a>1<b>2<c>3</c></b><!--no-->4</a>", "1234"},
        {"<a></a>", ""},
        {"<a/>", ""},
        {"<a>é€😀</a>", "é€😀"},
    };
    for (const auto& c : casi) {
        const Documento d = CaricaXML(c.xml);
        EXPECT_EQ(Radice(d).nodeTypedValue(), c.testo) << c.xml;
        EXPECT_EQ(d.nodeTypedValue(), c.testo) << c.xml;
    }
}

TEST(Nodux, MalformedTextSaysWhereAndWhat) {
    const struct {
        std::string xml;
        std::size_t riga, colonna;
        const char* cosa;
    } casi[] = {
        {"<Nota>", 1, 7, "il testo finisce con elementi ancora aperti"},
        {"<Nota><Filo>\n", 2, 1, "il testo finisce con elementi ancora aperti"},
        {"<Nota></Gruppo>", 1, 9, "il tag di chiusura non corrisponde"},
        {"<Nota>\n  <Filo>\n</Nota>", 3, 3, "il tag di chiusura non corrisponde"},
        {"<Nota>é€</Notb>", 1, 11, "il tag di chiusura non corrisponde"},
        {"<Nota a=1/>", 1, 9, "attributo non valido"},
        {"<Nota><</Nota>", 1, 8, "marcatore non riconosciuto"},
        {"<Nota><!-- x </Nota>", 1, 20, "commento non valido"},
        {"<Nota/><Nota/>", 1, 8, "un secondo elemento radice <Nota>"},
        {"<Nota/>\nx", 1, 8, "testo fuori dall'elemento radice"},
        {"x<Nota/>", 1, 1, "testo fuori dall'elemento radice"},
        {"solo testo", 1, 1, "testo fuori dall'elemento radice"},
        {"  \n ", 2, 2, "nessun elemento radice"},
        {"<?xml version=\"1.0\"?>", 1, 22, "nessun elemento radice"},
        {std::string("<Nota>\n\0</Nota>", 15), 2, 1, "carattere nullo"},
    };
    for (const auto& c : casi) {
        try {
            CaricaXML(c.xml);
            ADD_FAILURE() << "accepted: " << c.xml;
        } catch (const ErroreXML& e) {
            const std::string atteso = "XML non valido alla riga " + std::to_string(c.riga) +
                                       ", colonna " + std::to_string(c.colonna) + ": " + c.cosa;
            // Only the start of the message is compared, so the table can leave out the end of a
            // long description.
            EXPECT_EQ(std::string(e.what()).substr(0, atteso.size()), atteso) << c.xml;
            EXPECT_EQ(e.Dove().riga, c.riga) << c.xml;
            EXPECT_EQ(e.Dove().colonna, c.colonna) << c.xml;
        }
    }
}

TEST(Nodux, NodesKnowWhereTheyStand) {
    const Documento d = CaricaXML("<Nota>\n  <Filo>x</Filo><é/><Gruppo/>\n</Nota>");
    std::vector<std::pair<std::size_t, std::size_t>> dove;
    for (const Nodo& n : Radice(d).childNodes())
        dove.emplace_back(n.Dove().riga, n.Dove().colonna);
    // The blanks inside the root count as nodes, the first starting right after "<Nota>" at column
    // 7. The "é" takes one column, which puts "<Gruppo/>" at 21 rather than 22.
    EXPECT_EQ(dove, (std::vector<std::pair<std::size_t, std::size_t>>{
                        {1, 7}, {2, 3}, {2, 17}, {2, 21}, {2, 30}}));
    EXPECT_EQ(Nodo().Dove().riga, 0u);
}

TEST(Nodux, DocumentMovesWithItsNodes) {
    Documento d = CaricaXML("<Nota><Filo>A</Filo></Nota>");
    const Nodo nota = Radice(d);
    Documento altro = std::move(d);
    EXPECT_FALSE(d); // NOLINT: a moved-from document is none
    EXPECT_EQ(altro.nodeName(), "#document");
    // The node was obtained before the move and must still read its text through the new owner, so
    // moving a document must not invalidate nodes already handed out.
    EXPECT_EQ(nota.nodeTypedValue(), "A");
    d = std::move(altro);
    EXPECT_EQ(Radice(d).nodeName(), "Nota");
}

// Parsing, collecting the text and destroying the document all meet 200000 levels here; one nested
// call per level in any of them could exhaust the stack.
TEST(Nodux, DeepNestingIsParsedWithoutRecursion) {
    constexpr int livelli = 200000;
    std::string xml;
    for (int i = 0; i < livelli; ++i)
        xml += "<x>";
    xml += "fondo";
    for (int i = 0; i < livelli; ++i)
        xml += "</x>";
    const Documento d = CaricaXML(xml);
    EXPECT_EQ(d.nodeTypedValue(), "fondo");
}

TEST(Nodux, OnlyTheFiveEntitiesAndRealCharactersAreReferenced) {
    const struct {
        std::string xml;
        std::size_t riga, colonna;
        const char* cosa;
    } casi[] = {
        {"<a>x & y</a>", 1, 6, "'&' che non apre un riferimento"},
        {"<a>fine&</a>", 1, 8, "'&' che non apre un riferimento"},
        {"<a>&amp</a>", 1, 4, "'&' che non apre un riferimento"},
        {"<a>\n &x;</a>", 2, 2, "entita' sconosciuta &x;"},
        {"<a>&AMP;</a>", 1, 4, "entita' sconosciuta &AMP;"},
        {"<!DOCTYPE a [<!ENTITY x \"y\">]><a>&x;</a>", 1, 34, "entita' sconosciuta &x;"},
        {"<a>&#xZZ;</a>", 1, 4, "riferimento a un carattere non valido: &#xZZ;"},
        {"<a>&#;</a>", 1, 4, "riferimento a un carattere non valido"},
        {"<a>&#65</a>", 1, 4, "riferimento a un carattere non valido"},
        {"<a>&#0;</a>", 1, 4, "riferimento a un carattere non valido"},
        {"<a>&#xD800;</a>", 1, 4, "riferimento a un carattere non valido"},
        {"<a>&#x110000;</a>", 1, 4, "riferimento a un carattere non valido"},
        {"<a>é&#99999999999;</a>", 1, 5, "riferimento a un carattere non valido"},
        {"<a b=\"&c;\"/>", 1, 7, "entita' sconosciuta &c;"},
        {"<a b='<'/>", 1, 7, "attributo non valido"},
    };
    // The position is that of the '&' itself: in "<a>x & y</a>" it is column 6. An entity declared
    // in the DOCTYPE is still unknown when referenced.
    for (const auto& c : casi) {
        try {
            CaricaXML(c.xml);
            ADD_FAILURE() << "accepted: " << c.xml;
        } catch (const ErroreXML& e) {
            EXPECT_EQ(e.Dove().riga, c.riga) << c.xml;
            EXPECT_EQ(e.Dove().colonna, c.colonna) << c.xml;
            EXPECT_NE(std::string(e.what()).find(c.cosa), std::string::npos) << e.what();
        }
    }
    // What stays valid: a DOCTYPE passed over, references in attributes, the largest character.
    const Documento d = CaricaXML("<!DOCTYPE a [<!ENTITY x \"]>\">]><a b='&lt;&#x41;'>&#x10FFFF;"
                                  "&#1114111;</a>");
    // The "]>" inside the quoted entity value must not end the DOCTYPE early. 0x10FFFF equals
    // 1114111, so the hexadecimal and decimal references give the same character twice.
    EXPECT_EQ(d.nodeTypedValue(), "\U0010FFFF\U0010FFFF");
}

TEST(Nodux, ShapeFaultsComeAfterMarkupFaults) {
    const struct {
        const char* xml;
        const char* messaggio;
    } casi[] = {
        // The second root stands first in the text, but the element left open is the fault.
        {"<a/><b>",
         "XML non valido alla riga 1, colonna 8: il testo finisce con elementi ancora aperti"},
        {" \n\t ",
         "XML non valido alla riga 2, colonna 3: nessun elemento radice: il testo ha solo spazi"},
    };
    for (const auto& c : casi) {
        try {
            CaricaXML(c.xml);
            ADD_FAILURE() << "accepted: " << c.xml;
        } catch (const ErroreXML& e) {
            // The whole message is compared, position included. For "<a/><b>" that is column 8,
            // the end of the text, whereas the second root begins at column 5.
            EXPECT_EQ(std::string(e.what()), c.messaggio);
        }
    }
}

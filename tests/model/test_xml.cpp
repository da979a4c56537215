/*
 * Checks the XML form of notes in both directions. A note is built as a tree or read from text,
 * then compared either as the XML it writes or as a one-line portrait that also shows fields the
 * writer leaves out. Reading has two paths, LeggiNota straight from the text and Parse over a DOM,
 * and they must agree on content and on encodings. Further tests cover bad counts, the nesting
 * limit, writing in pieces, and which error wins when a text has several.
 */
#include "nota_helpers.h"
#include "note_casuali.h"

#include <teliera/errore.h>
#include <teliera/gruppo.h>
#include <teliera/xml.h>

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sstream>
#include <string_view>
#include <vector>

using namespace teliera;
using test::F;
using test::G;

namespace {

// The writer declares no encoding, which in XML means UTF-8.
const char* const Intestazione = "<?xml version=\"1.0\"?>";

// Every field that the XML can carry, in one line: a group as {*repeat d=description
// c=comment s=arrangement: items}, an entry as count'colour'[description].
std::string Ritratto(const Gruppo& g) {
    std::ostringstream s;
    s << '{';
    // Parts at their default are left out, so an empty note is "{:}" and a group repeated once
    // starts without a star.
    if (g.Ripetizione() != 1)
        s << '*' << g.Ripetizione();
    if (!g.Descrizione().empty())
        s << " d=" << g.Descrizione();
    if (!g.Commento().empty())
        s << " c=" << g.Commento();
    if (!g.Disposizione().empty())
        s << " s=" << g.Disposizione();
    s << ':';
    // Nested groups are written by the same function, so the braces follow the tree and a lost or
    // extra level shows up in the text.
    for (const Elemento& e : g) {
        s << ' ';
        if (const auto* f = std::get_if<FiloPtr>(&e)) {
            s << (*f)->Numero() << '\'' << (*f)->Colore() << '\'';
            if (!(*f)->Descrizione().empty())
                s << '[' << (*f)->Descrizione() << ']';
        } else {
            s << Ritratto(*std::get<GruppoPtr>(e));
        }
    }
    s << '}';
    return s.str();
}

// The note 2A(1B1C)*4 5D as XML. NumeroFili is missing from B and C because a count of 1 is not
// written, while a group's Ripetizioni is.
const std::string Esempio =
    std::string(Intestazione) +
    "<Nota><Filo><CodiceFilato>A</CodiceFilato><NumeroFili>2</NumeroFili></Filo><Gruppo>"
    "<Ripetizioni>4</Ripetizioni><Filo><CodiceFilato>B</CodiceFilato></Filo><Filo>"
    "<CodiceFilato>C</CodiceFilato></Filo></Gruppo><Filo><CodiceFilato>D</CodiceFilato>"
    "<NumeroFili>5</NumeroFili></Filo></Nota>";

// The same note as Esempio, built as a tree.
GruppoPtr NotaEsempio() {
    return G(1, {F(2, "A"), G(4, {F(1, "B"), F(1, "C")}), F(5, "D")});
}

// Lowers the whole text, colours included, which is why the case that uses it expects 'a' to 'd'.
// Bytes outside A to Z stay as they are.
std::string Minuscolo(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Nota holding `livelli` nested Gruppo elements, the innermost holding one entry.
std::string GruppiAnnidati(int livelli) {
    // Nota itself counts as a level, so the document is livelli + 1 deep.
    std::string xml = "<Nota>";
    for (int i = 0; i < livelli; ++i)
        xml += "<Gruppo>";
    xml += "<Filo><CodiceFilato>A</CodiceFilato></Filo>";
    for (int i = 0; i < livelli; ++i)
        xml += "</Gruppo>";
    return xml + "</Nota>";
}

} // namespace

TEST(XML, Writer) {
    auto conTesti = [] {
        auto nota = G(1, {G(1, {F(1, "A")})});
        nota->SetCommento("a & b < c > d");
        nota->SetDisposizione(" ");
        nota->SetRipetizione(3); // the root's own repeat and description are not written
        nota->SetDescrizione("no");
        // Items are numbered from 1.
        auto g = std::get<GruppoPtr>(nota->Item(1));
        g->SetDescrizione("<riga>");
        g->SetCommento("no");
        std::get<FiloPtr>(g->Item(1))->SetDescrizione("no");
        return nota;
    };
    // An empty root gives no text at all, not even the declaration, whereas a root whose entries
    // all have blank colours gives an empty Nota. Counts of 0, -3 and 1 are written alike, without
    // NumeroFili, and so come back as 1. Blanks around a colour are kept: " D " is not blank. A
    // group is dropped when it has no items, but stays when its items are merely blank.
    const struct {
        const char* nome;
        GruppoPtr nota;
        std::string xml;
    } casi[] = {
        {"empty root", Gruppo::Nuovo(), ""},
        {"blank colours only", G(1, {F(2, ""), F(1, "  ")}),
         std::string(Intestazione) + "<Nota></Nota>"},
        {"example", NotaEsempio(), Esempio},
        {"texts, repeat 1, escapes", conTesti(),
         std::string(Intestazione) +
             "<Nota><Commento>a &amp; b &lt; c &gt; d</Commento><Disposizione> </Disposizione>"
             "<Gruppo><Ripetizioni>1</Ripetizioni><Descrizione>&lt;riga&gt;</Descrizione>"
             "<Filo><CodiceFilato>A</CodiceFilato></Filo></Gruppo></Nota>"},
        {"counts", G(1, {F(0, "A"), F(-3, "B"), F(1, "C"), F(2, " D "), F(32767, "&")}),
         std::string(Intestazione) +
             "<Nota><Filo><CodiceFilato>A</CodiceFilato></Filo><Filo><CodiceFilato>B"
             "</CodiceFilato></Filo><Filo><CodiceFilato>C</CodiceFilato></Filo><Filo>"
             "<CodiceFilato> D </CodiceFilato><NumeroFili>2</NumeroFili></Filo><Filo>"
             "<CodiceFilato>&amp;</CodiceFilato><NumeroFili>32767</NumeroFili></Filo></Nota>"},
        {"empty group left out, blank-only group kept",
         G(1, {G(5, {}), G(-2, {F(3, " ")}), F(1, "A")}),
         std::string(Intestazione) +
             "<Nota><Gruppo><Ripetizioni>-2</Ripetizioni></Gruppo><Filo><CodiceFilato>A"
             "</CodiceFilato></Filo></Nota>"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(c.nota->ToXML(), c.xml) << c.nome;

    // A nested group and an entry write their own elements.
    const auto nota = NotaEsempio();
    // Neither a group inside a note nor a single entry writes the XML declaration, so their text
    // can stand inside a larger document.
    EXPECT_EQ(std::get<GruppoPtr>(nota->Item(2))->ToXML(),
              "<Gruppo><Ripetizioni>4</Ripetizioni><Filo><CodiceFilato>B</CodiceFilato></Filo>"
              "<Filo><CodiceFilato>C</CodiceFilato></Filo></Gruppo>");
    EXPECT_EQ(F(3, "A")->ToXML(),
              "<Filo><CodiceFilato>A</CodiceFilato><NumeroFili>3</NumeroFili></Filo>");
    // An entry with a blank colour writes nothing, whatever its count.
    EXPECT_EQ(F(3, " ")->ToXML(), "");
}

TEST(XML, Reader) {
    // Each text with the portrait of the note it gives. A Nota inside a group adds its content to
    // that group, so its Ripetizioni of 3 replaces the 2 read before. A count may be broken by a
    // comment: 1 and 2 around one make 12. Fractions go to the nearest whole number and halves to
    // the even one, 2.5 to 2 and 3.5 to 4. An entry without NumeroFili counts 1, and a root with
    // an unknown name gives an empty note.
    const struct {
        const char* nome;
        std::string xml;
        std::string ritratto;
    } casi[] = {
        {"example", Esempio, "{: 2'A' {*4: 1'B' 1'C'} 5'D'}"},
        {"lower case", Minuscolo(Esempio), "{: 2'a' {*4: 1'b' 1'c'} 5'd'}"},
        {"NOTAXML root", "<NotaXml><Filo><CodiceFilato>A</CodiceFilato></Filo></NotaXml>",
         "{: 1'A'}"},
        {"Nota inside a group merges",
         "<Nota><Gruppo><Ripetizioni>2</Ripetizioni><Filo><CodiceFilato>A</CodiceFilato>"
         "</Filo><nota><Filo><CodiceFilato>B</CodiceFilato></Filo><Ripetizioni>3</Ripetizioni>"
         "</nota></Gruppo><NOTAXML><Commento>c</Commento></NOTAXML></Nota>",
         "{ c=c: {*3: 1'A' 1'B'}}"},
        {"any order, the later value wins",
         "<Nota><Gruppo><Filo><NumeroFili>3</NumeroFili><CodiceFilato>A</CodiceFilato>"
         "<CodiceFilato>B</CodiceFilato></Filo><Ripetizioni>2</Ripetizioni><Ripetizioni>5"
         "</Ripetizioni></Gruppo><Commento>a</Commento><Commento>b</Commento></Nota>",
         "{ c=b: {*5: 3'B'}}"},
        {"Descrizione inside Filo",
         "<Nota><Filo><CodiceFilato>A</CodiceFilato><Descrizione>d</Descrizione></Filo></Nota>",
         "{: 1'A'[d]}"},
        {"unknown elements skipped with their content",
         "<Nota><Extra><Filo><CodiceFilato>Z</CodiceFilato></Filo></Extra><Filo><CodiceFilato>"
         "A</CodiceFilato><Colore>Q</Colore><Gruppo/></Filo>testo</Nota>",
         "{: 1'A'}"},
        {"unknown root element",
         "<Documento><Filo><CodiceFilato>A</CodiceFilato></Filo></Documento>", "{:}"},
        {"entries without colour or children",
         "<Nota><Filo><NumeroFili>0</NumeroFili></Filo><Filo/><Filo></Filo></Nota>",
         "{: 0'' 1'' 1''}"},
        {"root values and nested texts",
         "<Nota><Ripetizioni>3</Ripetizioni><Descrizione>r</Descrizione><Disposizione>p"
         "</Disposizione><Gruppo><Commento>gc</Commento><Disposizione>gd</Disposizione><Filo>"
         "<CodiceFilato>A</CodiceFilato></Filo></Gruppo></Nota>",
         "{*3 d=r s=p: { c=gc s=gd: 1'A'}}"},
        {"indented, blanks inside texts kept",
         "<Nota>\n  <Commento>  </Commento>\n  <Filo>\n    <CodiceFilato> A\tB </CodiceFilato>\n"
         "  </Filo>\n</Nota>\n",
         "{ c=  : 1' A\tB '}"},
        {"comments, instructions, CDATA, escapes, attributes",
         "<?xml version=\"1.0\"?><!--x--><Nota v=\"2\"><?pi x?><Filo t='1'><CodiceFilato>"
         "<![CDATA[<&>]]>&amp;&#x41;</CodiceFilato><!--y--><NumeroFili>1<!--z-->2</NumeroFili>"
         "</Filo></Nota>",
         "{: 12'<&>&A'}"},
        {"names of a known length with other letters skipped",
         "<Nota><Fila><CodiceFilato>Z</CodiceFilato></Fila><Filo><CodiceFilatO>A</CodiceFilatO>"
         "<NumeroFilo>3</NumeroFilo><Descrizion_>x</Descrizion_></Filo><Commentx>c</Commentx>"
         "<Disposizionf>d</Disposizionf><Notb><Filo><CodiceFilato>Y</CodiceFilato></Filo></Notb>"
         "</Nota>",
         "{: 1'A'}"},
        {"references on both sides of a comment",
         "<Nota><Commento>&amp;x<!--c-->&lt;y</Commento><Filo><CodiceFilato>&#x41;<![CDATA[b]]>"
         "&amp;</CodiceFilato></Filo></Nota>",
         "{ c=&x<y: 1'Ab&'}"},
        {"the ordinary number conversion",
         "<Nota><Filo><CodiceFilato>A</CodiceFilato><NumeroFili> 2.5 </NumeroFili></Filo><Filo>"
         "<CodiceFilato>B</CodiceFilato><NumeroFili>3.5</NumeroFili></Filo><Filo><CodiceFilato>"
         "C</CodiceFilato><NumeroFili>-32768</NumeroFili></Filo><Gruppo><Ripetizioni>32767"
         "</Ripetizioni></Gruppo></Nota>",
         "{: 2'A' 4'B' -32768'C' {*32767:}}"},
        {"empty root element", "<Nota/>", "{:}"},
        {"empty text", "", "{:}"},
    };
    for (const auto& c : casi) {
        // Caught for each case, so that a text that fails to read is reported by name and the
        // remaining ones still run.
        try {
            EXPECT_EQ(Ritratto(*LeggiNota(c.xml)), c.ritratto) << c.nome;
            // The reading straight from the text and the one over the DOM agree.
            auto g = Gruppo::Nuovo();
            // A fresh group, so that nothing from the first reading can hide a difference.
            g->Parse(nodux::CaricaXML(c.xml));
            EXPECT_EQ(Ritratto(*g), c.ritratto) << c.nome << " over the DOM";
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.nome << ": " << e.what();
        }
    }
}

TEST(XML, ReaderOnAnElementReadsAsOnTheDocument) {
    const nodux::Documento d = nodux::CaricaXML(Esempio);
    // Although Esempio opens with the XML declaration, the first child is the Nota element: the
    // declaration makes no node.
    const nodux::Nodo nota = *d.childNodes().begin();
    ASSERT_EQ(nota.nodeName(), "Nota");
    auto g = Gruppo::Nuovo();
    g->Parse(nota);
    EXPECT_EQ(Ritratto(*g), Ritratto(*LeggiNota(Esempio)));
    g->Parse(nodux::Nodo()); // none does nothing
    // The three items read before are still there: A, the group and D.
    EXPECT_EQ(g->Conteggio(), 3);
}

TEST(XML, BadCountEndsTheWholeReading) {
    // The message quotes the value, cut after 40 characters, and the element's name as the text
    // spells it, lower case included. The position is where the element's tag opens: in the first
    // text 42 characters come before <NumeroFili>, hence column 43. An empty element is an error
    // too, and does not fall back on 1.
    const struct {
        std::string xml;
        std::string messaggio;
    } casi[] = {
        {"<Nota><Filo><CodiceFilato>A</CodiceFilato><NumeroFili>tre</NumeroFili></Filo></Nota>",
         "Conversione non valida: \"tre\" non e' un numero in <NumeroFili> alla riga 1, colonna "
         "43"},
        {"<Nota><Filo><numerofili>40000</numerofili></Filo></Nota>",
         "Conversione non valida: \"40000\" esce da -32768..32767 in <numerofili> alla riga 1, "
         "colonna 13"},
        {"<Nota><Filo><NumeroFili>-32769</NumeroFili></Filo></Nota>", "\"-32769\" esce da"},
        {"<Nota><Filo><NumeroFili/></Filo></Nota>", "\"\" non e' un numero"},
        {"<Nota>\n<Filo><CodiceFilato>A</CodiceFilato></Filo>\n<Gruppo>\n  <Ripetizioni>2x"
         "</Ripetizioni></Gruppo></Nota>",
         "\"2x\" non e' un numero in <Ripetizioni> alla riga 4, colonna 3"},
        {"<Nota><Ripetizioni>" + std::string(100, '9') + "</Ripetizioni></Nota>",
         "\"" + std::string(40, '9') + "...\" esce da"},
    };
    for (const auto& c : casi) {
        // Starts as a known note, so that the check after the catch can tell whether it was
        // touched.
        GruppoPtr nota = NotaEsempio();
        try {
            // The exception leaves before the assignment takes place, so the variable goes on
            // holding the example.
            nota = LeggiNota(c.xml);
            ADD_FAILURE() << "read: " << c.xml;
        } catch (const ErroreConversione& e) {
            EXPECT_NE(std::string(e.what()).find(c.messaggio), std::string::npos)
                << e.what() << "\nwanted: " << c.messaggio;
        }
        EXPECT_EQ(nota->ToXML(), Esempio); // the caller's note stays
    }
    // Broken markup has an exception type of its own, apart from a value that does not convert.
    EXPECT_THROW(LeggiNota("<Nota><Filo></Nota>"), nodux::ErroreXML);
}

TEST(XML, NestingBeyondTheLimitIsRefused) {
    const int limite = Gruppo::LimiteAnnidamento; // Nota is level 1, its groups 2 and on
    // limite - 1 groups plus the Nota around them reach exactly the limit, and are still read.
    GruppoPtr nota = LeggiNota(GruppiAnnidati(limite - 1));
    int profondita = 0;
    // Goes down as long as the sole item is a group, and stops at the innermost one, whose item is
    // the entry.
    for (GruppoPtr g = nota; g->Conteggio() == 1 && std::holds_alternative<GruppoPtr>(g->Item(1));
         g = std::get<GruppoPtr>(g->Item(1)))
        ++profondita;
    EXPECT_EQ(profondita, limite - 1);
    EXPECT_EQ(nota->Sviluppo(), "A");

    // One level too many, and then a depth that would strain any reader calling itself once per
    // level. Both have to end in the same ordinary error.
    for (const std::string& xml : {GruppiAnnidati(limite), GruppiAnnidati(200000)}) {
        try {
            LeggiNota(xml);
            // 17 is the length of an opening and a closing Gruppo tag together; the few other
            // characters make the figure approximate.
            ADD_FAILURE() << "read a nesting of " << xml.size() / 17 << " groups";
        } catch (const Errore& e) {
            // Searching backwards from position 0 can match nowhere else, so this asks whether the
            // message begins with the text. The column is left open, as the pieces after it depend
            // on the depth.
            EXPECT_EQ(std::string(e.what()).rfind("Nota annidata oltre 1000 livelli: <Gruppo> alla "
                                                  "riga 1, colonna ",
                                                  0),
                      0u)
                << e.what();
        }
    }
    // A Nota within a Nota merges and adds no group to the tree, yet its depth in the text counts
    // against the limit just the same.
    std::string note;
    for (int i = 0; i < 200000; ++i)
        note += "<Nota>";
    note += "<Filo/>";
    for (int i = 0; i < 200000; ++i)
        note += "</Nota>";
    EXPECT_THROW(LeggiNota(note), Errore);
}

TEST(XML, WrittenNoteKeepsWhatTheFormatCarries) {
    // The blank entry and the empty group disappear, and the counts 0 and -1 come back as 1.
    auto nota = G(1, {F(2, "A"), F(1, " "), G(3, {}), G(2, {F(0, "B"), F(-1, "C")})});
    nota->SetCommento("c & <d>");
    nota->SetDisposizione("p");
    // The root's repeat and description are lost, while its comment and arrangement stay. For the
    // group below it is the other way round with the texts: its description stays and its comment
    // is lost, as is the entry's description.
    nota->SetRipetizione(4);
    nota->SetDescrizione("persa");
    // The blank entry and the empty group still count as items 2 and 3 of the tree, though neither
    // will be written.
    auto g = std::get<GruppoPtr>(nota->Item(4));
    g->SetDescrizione("riga");
    g->SetCommento("persa");
    std::get<FiloPtr>(g->Item(1))->SetDescrizione("persa");
    // The group keeps its repeat of 2 and its description, and has no comment.
    EXPECT_EQ(Ritratto(*LeggiNota(nota->ToXML())), "{ c=c & <d> s=p: 2'A' {*2 d=riga: 1'B' 1'C'}}");
}

TEST(XML, RoundTripOfRandomTrees) {
    // A fixed seed, so that a failing tree comes back on the next run.
    std::mt19937 caso(20261222);
    // Pieces that test the escaping and the treatment of blanks: empty and blank texts, markup
    // signs, a CR LF that a parser would turn into a bare line feed, and the end mark of a CDATA
    // section, which XML forbids as plain text.
    const std::string lettere[] = {"A", "B", "Zz", " ", "", " C ", "&", "<>", "é", "\r\n", "]]>"};
    auto testo = [&] {
        std::string t;
        // Up to three pieces are joined, so a text can be empty or mix blanks with markup signs.
        for (int n = std::uniform_int_distribution<>(0, 3)(caso); n > 0; --n)
            t += lettere[std::uniform_int_distribution<std::size_t>(0,
                                                                    std::size(lettere) - 1)(caso)];
        return t;
    };
    auto numero = [&] {
        // The range takes in zero and negative numbers, which entries write without a count but
        // groups write as they are.
        return static_cast<int16_t>(std::uniform_int_distribution<>(-3, 40)(caso));
    };
    // A std::function because the lambda calls itself, which one declared with auto could not do
    // by name.
    std::function<GruppoPtr(int)> albero = [&](int livello) {
        auto g = Gruppo::Nuovo();
        g->SetRipetizione(numero());
        g->SetDescrizione(testo());
        g->SetCommento(testo());
        g->SetDisposizione(testo());
        for (int n = std::uniform_int_distribution<>(0, 6)(caso); n > 0; --n) {
            // Below level 4 no further groups are added, so that the trees stay finite and small;
            // above it about one item in four is a group.
            if (livello < 4 && std::uniform_int_distribution<>(0, 3)(caso) == 0) {
                g->AggiungiGruppo(albero(livello + 1));
            } else {
                auto f = Filo::Nuovo();
                f->SetNumero(numero());
                f->SetColore(testo());
                f->SetDescrizione(testo());
                g->AggiungiFilo(f);
            }
        }
        // A group whose written document holds no entry reads back without items and is then
        // left out; one entry that is always written keeps every group in the document.
        auto scritto = Filo::Nuovo();
        scritto->SetNumero(numero());
        // The added letter keeps the colour from being blank, whatever testo() returned, so this
        // entry is certain to be written.
        scritto->SetColore(testo() + "A");
        // Positions run from 1, and one past the last means adding at the end, which takes the
        // overload without a position.
        const int dove = std::uniform_int_distribution<>(1, g->Conteggio() + 1)(caso);
        if (dove > g->Conteggio())
            g->AggiungiFilo(scritto);
        else
            g->AggiungiFilo(scritto, dove);
        return g;
    };
    for (int i = 0; i < 500; ++i) {
        const std::string xml = albero(0)->ToXML();
        // The documents are compared and not the trees, because the first writing already drops
        // what the format does not carry, such as an entry's description or a count of 0. What is
        // left after that has to survive unchanged.
        ASSERT_EQ(LeggiNota(xml)->ToXML(), xml);
    }
}

// The XML written in pieces is the document written whole, for the note and for a nested
// group, whatever the size of the pieces; a piece is cut only once it is that long, an empty
// group writes nothing at all, and a failing writer stops the writing.
TEST(XML, WrittenInPiecesIsTheWholeDocument) {
    std::mt19937 caso(20261223);
    test::FormaCasuale forma;
    forma.profondita = 4;
    // The colours that need escaping become several characters in the document, which gives the
    // cuts something to fall around.
    forma.colori = {"A", "&", "<", "é", "\r"};
    forma.gruppiVuoti = true;
    // The empty group comes first and has to produce no piece at all. The random notes follow from
    // index 1, which the failing writer further down relies on.
    std::vector<GruppoPtr> gruppi = {Gruppo::Nuovo()};
    for (int i = 0; i < 40; ++i)
        gruppi.push_back(test::NotaCasuale(caso, forma));
    // Put inside another group so that it writes itself as a Gruppo element and not as a note; the
    // assertion confirms this before the loop uses it.
    const GruppoPtr dentro = G(3, {F(2, "A"), F(1, "B")});
    const GruppoPtr fuori = G(1, {dentro});
    ASSERT_EQ(dentro->ToXML().rfind("<Gruppo>", 0), 0u);
    gruppi.push_back(dentro);

    for (const GruppoPtr& g : gruppi)
        for (const std::size_t pezzo :
             {std::size_t(0), std::size_t(1), std::size_t(40), std::size_t(1) << 16}) {
            std::vector<std::string> pezzi;
            // The view is copied into a string at once, so the check does not depend on the bytes
            // lasting beyond the call.
            g->ScriviXML([&](std::string_view p) { pezzi.emplace_back(p); }, pezzo);
            std::string scritto;
            for (std::size_t i = 0; i < pezzi.size(); ++i) {
                // A writer is never handed an empty piece, even with a requested size of 0.
                EXPECT_FALSE(pezzi[i].empty());
                // The last piece holds whatever remains and may be shorter than the requested
                // size.
                if (i + 1 < pezzi.size()) {
                    EXPECT_GE(pezzi[i].size(), pezzo);
                }
                scritto += pezzi[i];
            }
            ASSERT_EQ(scritto, g->ToXML()) << "pieces of " << pezzo;
        }

    // A type of its own, so that the expectation is met by the exception thrown in the callback
    // and not by one from the library. The exception has to come out of ScriviXML unchanged.
    struct Basta {};
    int chiamate = 0;
    EXPECT_THROW(gruppi[1]->ScriviXML(
                     [&](std::string_view) {
                         if (++chiamate == 2)
                             throw Basta{};
                     },
                     1),
                 Basta);
    // The writing calls the callback no more after it has thrown, not even to hand over what it
    // still holds.
    EXPECT_EQ(chiamate, 2);
}

namespace {

// Writes the code units byte by byte, high byte first when grande is set, so the result does not
// depend on the byte order of the machine running the test. A character outside the basic plane is
// already two units in the input and passes through as such.
std::string UTF16(std::u16string_view testo, bool grande, bool bom) {
    std::string out;
    // The mark is U+FEFF in the chosen order, and tells a reader which of the two it is.
    if (bom)
        out += grande ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t c : testo) {
        const char alto = static_cast<char>(c >> 8), basso = static_cast<char>(c & 0xFF);
        out += grande ? alto : basso;
        out += grande ? basso : alto;
    }
    return out;
}

} // namespace

TEST(XML, EncodingsReadToTheSameNote) {
    // The texts mix characters of one, two, three and four bytes in UTF-8, so a wrong decoding
    // shows in at least one of them.
    const std::string ritratto = "{ c=caffè “più” €: 2'É' {*3 d=Köln 😀: 1'ñ'}}";
    const std::string corpo = "<Nota><Commento>%c</Commento><Filo><CodiceFilato>%e</CodiceFilato>"
                              "<NumeroFili>2</NumeroFili></Filo><Gruppo><Ripetizioni>3"
                              "</Ripetizioni><Descrizione>%d</Descrizione><Filo><CodiceFilato>%n"
                              "</CodiceFilato></Filo></Gruppo></Nota>";
    // The body with its four texts in one encoding's bytes.
    auto nota = [&](const std::string& dichiarazione, const std::string& c, const std::string& e,
                    const std::string& d, const std::string& n) {
        // The markup is plain ASCII, the same bytes in UTF-8, ISO-8859-1 and windows-1252; what
        // differs is the declaration and the four texts.
        std::string xml = dichiarazione + corpo;
        // Each marker occurs once and is two characters long, the 2 in the replacement. The texts
        // hold no percent sign, so one already put in cannot be taken for a marker.
        for (const auto& [segno, testo] : {std::pair{"%c", c}, {"%e", e}, {"%d", d}, {"%n", n}})
            xml.replace(xml.find(segno), 2, testo);
        return xml;
    };
    const std::string utf8 = nota("", "caffè “più” €", "É", "Köln 😀", "ñ");
    // Written out again as a 16-bit literal, in which the emoji becomes a surrogate pair.
    const std::u16string utf16 =
        u"<?xml version=\"1.0\" encoding=\"UTF-16\"?><Nota><Commento>caffè “più” €</Commento>"
        u"<Filo><CodiceFilato>É</CodiceFilato><NumeroFili>2</NumeroFili></Filo><Gruppo>"
        u"<Ripetizioni>3</Ripetizioni><Descrizione>Köln 😀</Descrizione><Filo><CodiceFilato>ñ"
        u"</CodiceFilato></Filo></Gruppo></Nota>";
    // The same note in each case. In windows-1252 the bytes 93, 94 and 80 are the curly quotes and
    // the euro, while the emoji needs a reference in both single-byte encodings. The last two
    // texts carry no byte order mark, so the order has to be found from the bytes of the
    // declaration itself.
    const struct {
        const char* nome;
        std::string xml;
    } casi[] = {
        {"UTF-8", utf8},
        {"UTF-8 with a byte order mark and its declaration",
         "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>" + utf8},
        // ISO-8859-1 has neither the curly quotes nor the euro: written as references.
        {"ISO-8859-1",
         nota("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>",
              "caff\xE8 &#x201C;pi\xF9&#x201D; &#8364;", "\xC9", "K\xF6ln &#x1F600;", "\xF1")},
        {"windows-1252", nota("<?xml version='1.0' encoding='windows-1252' standalone='yes'?>",
                              "caff\xE8 \x93pi\xF9\x94 \x80", "\xC9", "K\xF6ln &#x1F600;", "\xF1")},
        {"UTF-16 LE", UTF16(utf16, false, true)},
        {"UTF-16 BE", UTF16(utf16, true, true)},
        {"UTF-16 LE by its declaration", UTF16(utf16, false, false)},
        {"UTF-16 BE by its declaration", UTF16(utf16, true, false)},
    };
    for (const auto& c : casi) {
        try {
            const GruppoPtr letta = LeggiNota(c.xml);
            EXPECT_EQ(Ritratto(*letta), ritratto) << c.nome;
            // The reading over the DOM has to recognise the encodings as well, so the same bytes
            // go through it.
            auto g = Gruppo::Nuovo();
            g->Parse(nodux::CaricaXML(c.xml));
            EXPECT_EQ(Ritratto(*g), ritratto) << c.nome << " over the DOM";
            // Written again, the note is UTF-8 and declares no encoding.
            EXPECT_EQ(letta->ToXML(), LeggiNota(utf8)->ToXML()) << c.nome;
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.nome << ": " << e.what();
        }
    }
    // A text already decoded (as the control's XML property receives it) is UTF-8 whatever
    // its declaration says.
    EXPECT_EQ(Ritratto(*LeggiNota(nota("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>",
                                       "caffè “più” €", "É", "Köln 😀", "ñ"),
                                  nodux::Codifica::UTF8)),
              ritratto);
}

TEST(XML, BytesThatDoNotDecodeAreRefused) {
    const struct {
        std::string xml;
        std::size_t riga, colonna;
        std::string cosa;
    } casi[] = {
        {"<?xml version=\"1.0\" encoding=\"KOI8-R\"?><Nota/>", 1, 31,
         "codifica \"KOI8-R\" non letta"},
        {"<?xml version=\"1.0\" encoding=\"UTF-16\"?><Nota/>", 1, 31,
         "la dichiarazione dice \"UTF-16\" ma il testo non e' UTF-16"},
        {UTF16(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><Nota/>", false, true), 1, 31,
         "il testo e' UTF-16 ma la dichiarazione dice \"UTF-8\""},
        {"<Nota><Commento>caff\xE8</Commento></Nota>", 1, 21, "UTF-8"},
        {"<Nota>\n\xC3\xA8\xED\xA0\x80</Nota>", 2, 2, "UTF-8"}, // a surrogate
        {std::string("\xFF\xFE<\0N\0o", 7), 1, 3, "testo UTF-16 troncato"},
        {UTF16(u"<Nota>\xD800</Nota>", true, true), 1, 7, "surrogato"},
    };
    for (const auto& c : casi) {
        // The position is part of what is checked, which a plain expectation on the exception's
        // type would not reach.
        try {
            LeggiNota(c.xml);
            ADD_FAILURE() << "read: " << c.xml;
        } catch (const nodux::ErroreXML& e) {
            EXPECT_NE(std::string(e.what()).find(c.cosa), std::string::npos) << e.what();
            EXPECT_EQ(e.Dove().riga, c.riga) << e.what();
            EXPECT_EQ(e.Dove().colonna, c.colonna) << e.what();
        }
    }
}

TEST(XML, AFaultOfTheMarkupWinsOverABadCount) {
    // The count fails first in the text, yet the reading over a DOM would meet the element left
    // open before any count: so does the reading without one.
    const std::string xml = "<Nota><Filo><NumeroFili>tre</NumeroFili></Filo><Gruppo>";
    EXPECT_THROW(LeggiNota(xml), nodux::ErroreXML);
    // These groups alone already pass the nesting limit, which would be a plain refusal; the
    // second root left open after them is a fault of the markup and takes precedence.
    EXPECT_THROW(LeggiNota(GruppiAnnidati(Gruppo::LimiteAnnidamento) + "<Nota>"), nodux::ErroreXML);
    // Here the first root is complete and the fault is a second root element after it, so the
    // reader has to look beyond the end of the note before it reports the bad count.
    EXPECT_THROW(LeggiNota("<Nota><Filo><NumeroFili>tre</NumeroFili></Filo></Nota><Nota/>"),
                 nodux::ErroreXML);
}

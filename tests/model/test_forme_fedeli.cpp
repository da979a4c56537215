// A note's XML and NODUX read back to the same note, or the note is refused naming what would
// change.

#include "note_casuali.h"

#include <teliera/errore.h>
#include <teliera/forme_fedeli.h>
#include <teliera/lettura_nodux.h>
#include <teliera/xml.h>

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

using namespace teliera;

namespace {

std::string XMLFedele(const Gruppo& nota) {
    std::string out;
    ScriviXMLFedele(nota, [&](std::string_view p) { out += p; });
    return out;
}

// The message of the refusal, or none.
template <typename Verifica> std::optional<std::string> Rifiuto(Verifica verifica) {
    try {
        verifica();
        return std::nullopt;
    } catch (const Errore& e) {
        return std::string(e.what());
    }
}

GruppoPtr Nota(std::initializer_list<std::pair<int16_t, std::string>> voci) {
    auto g = Gruppo::Nuovo();
    for (const auto& [n, colore] : voci)
        g->AggiungiNuovoFilo(n, colore);
    return g;
}

} // namespace

// Each tree, and how each form refuses it (empty: it keeps the note).
TEST(FormeFedeli, RefusalsNameTheEntry) {
    auto ripetuta = Nota({{1, "A"}});
    ripetuta->SetRipetizione(2);
    auto gruppoZero = Nota({{1, "A"}});
    auto dentro = Gruppo::Nuovo();
    dentro->AggiungiNuovoFilo(2, "B");
    dentro->SetRipetizione(0);
    gruppoZero->AggiungiGruppo(dentro);
    auto gruppoVuotoZero = Nota({{1, "A"}});
    auto soloZero = Gruppo::Nuovo();
    soloZero->AggiungiNuovoFilo(0, "B");
    soloZero->SetRipetizione(-5);
    gruppoVuotoZero->AggiungiGruppo(soloZero);

    const struct {
        const char* nome;
        GruppoPtr nota;
        const char* xml;   // how the XML's refusal begins
        const char* nodux; // how the NODUX's
    } casi[] = {
        {"counts of 1 and more", Nota({{3, "A"}, {1, "B"}}), "", ""},
        {"count 0", Nota({{2, "A"}, {0, "B"}}),
         "la voce 2 (0 di \"B\"): l'XML non scrive un numero di fili sotto 1", ""},
        {"count -32768", Nota({{-32768, "B"}}), "la voce 1 (-32768 di \"B\")", ""},
        {"colour of two characters", Nota({{3, "AB"}}), "",
         "la voce 1 (3 di \"AB\"): il colore ha piu' di un carattere"},
        {"control character", Nota({{1, "A"}, {2, "\x01"}}),
         "la voce 2 (2 di \"U+0001\"): il colore ha un carattere che nessun file XML",
         "la voce 2 (2 di \"U+0001\"): il colore e' un carattere che la NODUX non scrive"},
        {"digit as colour", Nota({{2, "7"}}), "", "la voce 1 (2 di \"7\"): il colore e' un"},
        {"blank colour that adds threads", Nota({{4, " "}}),
         "la voce 1 (4 di \" \"): l'XML non scrive un colore di soli spazi",
         "la voce 1 (4 di \" \"): la NODUX non scrive un colore di soli spazi"},
        {"blank or empty colour that adds nothing", Nota({{0, " "}, {3, ""}}), "", ""},
        {"note repeated twice", ripetuta, "la nota e' ripetuta 2 volte",
         "la nota e' ripetuta 2 volte"},
        {"group repeated 0 times", gruppoZero, "",
         "il gruppo che comincia alla voce 2 e' ripetuto 0 volte"},
        {"group repeated -5 times that adds nothing anyway", gruppoVuotoZero,
         "la voce 2 (0 di \"B\")", ""},
        {"group whose items the XML leaves out", LeggiNODUX("1A()*3 "),
         "il gruppo che comincia alla voce 2 non ha voci che l'XML scriva", ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto xml = Rifiuto([&] { VerificaXMLFedele(*c.nota); });
        const auto nodux = Rifiuto([&] { VerificaNODUXFedele(*c.nota); });
        if (*c.xml == '\0')
            EXPECT_FALSE(xml) << *xml;
        else
            EXPECT_EQ(xml.value_or("").rfind(c.xml, 0), 0u) << xml.value_or("(accepted)");
        if (*c.nodux == '\0')
            EXPECT_FALSE(nodux) << *nodux;
        else
            EXPECT_EQ(nodux.value_or("").rfind(c.nodux, 0), 0u) << nodux.value_or("(accepted)");
    }
}

// Whatever a form accepts reads back to the same expansion and NODUX, over random notes with
// counts and repeats below 1, empty groups and colours NODUX cannot name.
TEST(FormeFedeli, WhatIsAcceptedReadsBackTheSame) {
    std::mt19937 rng(33);
    test::FormaCasuale forma;
    forma.vociMassime = 12;
    forma.colori = {"A", "B", "é", "AB", " ", "", "&"};
    forma.numeroMinimo = -2;
    forma.numeroMassimo = 3;
    forma.ripetizioneMinima = -1;
    forma.ripetizioneMassima = 3;
    forma.gruppiVuoti = true;
    int xml = 0, nodux = 0;
    for (int i = 0; i < 2000; ++i) {
        const GruppoPtr nota = test::NotaCasuale(rng, forma);
        const std::string sviluppo = nota->Sviluppo(), testo = nota->ToNODUX();
        SCOPED_TRACE(testo);
        if (!Rifiuto([&] { VerificaXMLFedele(*nota); })) {
            ++xml;
            const GruppoPtr letta = LeggiNota(XMLFedele(*nota));
            ASSERT_EQ(letta->Sviluppo(), sviluppo);
            ASSERT_EQ(letta->ToNODUX(), testo);
        }
        if (!Rifiuto([&] { VerificaNODUXFedele(*nota); })) {
            ++nodux;
            const GruppoPtr letta = LeggiNODUX(testo);
            ASSERT_EQ(letta->Sviluppo(), sviluppo);
            ASSERT_EQ(letta->ToNODUX(), testo);
        }
    }
    // Both checks let many notes through, so the property is not met by refusing all.
    EXPECT_GT(xml, 100);
    EXPECT_GT(nodux, 100);
}

TEST(FormeFedeli, ANoteOfTextsAloneKeepsThem) {
    auto nota = Gruppo::Nuovo();
    nota->SetCommento("solo un commento & <altro>");
    EXPECT_EQ(nota->ToXML(), ""); // as ever
    const std::string xml = XMLFedele(*nota);
    EXPECT_EQ(xml, "<?xml version=\"1.0\"?><Nota><Commento>solo un commento &amp; &lt;altro&gt;"
                   "</Commento></Nota>");
    EXPECT_EQ(LeggiNota(xml)->Commento(), nota->Commento());

    nota->SetCommento("");
    nota->SetDisposizione("a punta");
    EXPECT_EQ(LeggiNota(XMLFedele(*nota))->Disposizione(), "a punta");
    nota->SetDisposizione("");
    EXPECT_EQ(XMLFedele(*nota), "");

    // With items, what ScriviXML writes.
    const auto piena = Nota({{2, "A"}});
    piena->SetCommento("c");
    EXPECT_EQ(XMLFedele(*piena), piena->ToXML());
}

// Straight from the text, an entry of fewer than 1 thread stops the XML at its column, before
// anything is written; repeats below 1 are kept, as the XML writes them.
TEST(FormeFedeli, NoduxToXmlRefusesCountsBelowOne) {
    const struct {
        const char* testo;
        std::size_t colonna; // 0: written
    } casi[] = {{"-5A 0B 2C", 1},      {"2C 0B", 4},    {"1A(2B -3C)*2 ", 7},
                {"(1A)*1 (2B)*0 ", 0}, {"(1A)*-5 ", 0}, {"", 0}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        std::string out;
        try {
            ScriviXMLFedeleDaNODUX(c.testo, [&](std::string_view p) { out += p; });
            EXPECT_EQ(c.colonna, 0u);
            const GruppoPtr nota = LeggiNODUX(c.testo);
            EXPECT_EQ(out, nota->ToXML());
            EXPECT_EQ(LeggiNota(out)->Sviluppo(), nota->Sviluppo());
        } catch (const ErroreColonna& e) {
            EXPECT_EQ(e.Colonna(), c.colonna);
            EXPECT_EQ(out, "");
        }
    }
}

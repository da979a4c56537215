#include <teliera/errore.h>
#include <teliera/filo.h>
#include <teliera/gruppo.h>
#include <teliera/recording_surface.h>
#include <teliera/stampa.h>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

using namespace teliera;
using Tipo = RecordingSurface::Tipo;

// On the recording surface's 10-point font a row is 20 high and a code point 10 wide, so a
// label such as 1A and a repeat label such as x3 are both 20 wide.

namespace {

struct Linea {
    float x1, y1, x2, y2;
    friend bool operator==(const Linea&, const Linea&) = default;
};

std::ostream& operator<<(std::ostream& o, const Linea& l) {
    return o << "(" << l.x1 << "," << l.y1 << ")-(" << l.x2 << "," << l.y2 << ")";
}

std::vector<Linea> Linee(const RecordingSurface& s, Colore colore) {
    std::vector<Linea> linee;
    for (const auto& op : s.Operazioni(Tipo::Linea))
        if (op.colore == colore)
            linee.push_back({op.x1, op.y1, op.x2, op.y2});
    return linee;
}

std::vector<Linea> Orizzontali(const RecordingSurface& s, Colore colore, int pagina = 1) {
    std::vector<Linea> linee;
    for (const auto& op : s.Operazioni(Tipo::Linea))
        if (op.colore == colore && op.pagina == pagina && op.y1 == op.y2 && op.x1 == 0 &&
            op.x2 == s.ScaleWidth())
            linee.push_back({op.x1, op.y1, op.x2, op.y2});
    return linee;
}

RecordingSurface::Operazione TestoDetto(const RecordingSurface& s, const std::string& testo) {
    for (const auto& op : s.Operazioni(Tipo::Testo))
        if (op.testo == testo)
            return op;
    ADD_FAILURE() << "no text " << testo;
    return {Tipo::Testo};
}

GruppoPtr Gruppo_(int16_t ripetizione, std::string descrizione,
                  std::initializer_list<Elemento> elementi) {
    auto g = Gruppo::Nuovo();
    g->SetRipetizione(ripetizione);
    g->SetDescrizione(std::move(descrizione));
    for (const Elemento& e : elementi)
        g->Aggiungi(e);
    return g;
}

Elemento F(int16_t numero, const char* colore) {
    auto f = Filo::Nuovo();
    f->SetNumero(numero);
    f->SetColore(colore);
    return f;
}

void Inizia(Surface& s, float x, float y) {
    s.SetCurrentX(x);
    s.SetCurrentY(y);
}

// The root 1A, (2B 3C)x3, 4D.
GruppoPtr Esempio(const std::string& descrizione = "tre") {
    return Gruppo_(1, "", {F(1, "A"), Gruppo_(3, descrizione, {F(2, "B"), F(3, "C")}), F(4, "D")});
}

} // namespace

TEST(Stampa, ParentesiEtichetteEDescrizioneDellEsempio) {
    RecordingPictureBox s(1000, 1000);
    Inizia(s, 10, 50);
    Stampa(s, "ART", QImage(), Esempio());

    EXPECT_EQ(s.Testi(), (std::vector<std::string>{"1A", "2B", "3C", "x3", "tre", "4D"}));
    for (auto [testo, x, y] : {std::tuple{"1A", 10, 50},
                               {"2B", 10, 70},
                               {"3C", 10, 90},
                               {"x3", 33, 90},
                               {"tre", 73, 90},
                               {"4D", 10, 110}}) {
        const auto op = TestoDetto(s, testo);
        EXPECT_EQ(op.x1, x) << testo;
        EXPECT_EQ(op.y1, y) << testo;
    }
    // L = 30: the stroke at L + 2 over rows 2 and 3, top tick on row 2, bottom tick under row 3.
    EXPECT_EQ(Linee(s, 0),
              (std::vector<Linea>{
                  {31, 70, 32, 70}, {32, 90, 32, 70}, {31, 110, 32, 110}, {32, 110, 32, 90}}));
    EXPECT_EQ(s.CurrentX(), 10);
    EXPECT_EQ(s.CurrentY(), 130);
}

TEST(Stampa, GruppiAnnidatiCheFinisconoInsieme) {
    // 1A, (2B (3C)x3)x2: the outer bracket clears the inner repeat label.
    RecordingPictureBox s(1000, 1000);
    Inizia(s, 10, 50);
    Stampa(
        s, "", QImage(),
        Gruppo_(1, "",
                {F(1, "A"), Gruppo_(2, "fuori", {F(2, "B"), Gruppo_(3, "dentro", {F(3, "C")})})}));

    EXPECT_EQ(s.Testi(), (std::vector<std::string>{"1A", "2B", "3C", "x3", "x2", "fuori"}));
    EXPECT_EQ(TestoDetto(s, "x3").x1, 33);
    EXPECT_EQ(TestoDetto(s, "x2").x1, 56); // B = 53, right of 30 + 3 + 20
    EXPECT_EQ(TestoDetto(s, "x2").y1, 90);
    EXPECT_EQ(TestoDetto(s, "fuori").x1, 96); // R = 30 + 23 + 23
}

TEST(Stampa, GruppoAnnidatoCheNonEUltimoHaLaDescrizione) {
    RecordingPictureBox s(1000, 1000);
    Inizia(s, 0, 0);
    Stampa(s, "", QImage(),
           Gruppo_(1, "", {Gruppo_(2, "fuori", {Gruppo_(3, "dentro", {F(1, "A")}), F(2, "B")})}));
    EXPECT_EQ(s.Testi(), (std::vector<std::string>{"1A", "x3", "dentro", "2B", "x2", "fuori"}));
    EXPECT_EQ(TestoDetto(s, "dentro").y1, 0);
    EXPECT_EQ(TestoDetto(s, "fuori").y1, 20);
}

TEST(Stampa, UnaSolaDescrizionePerRigaConGruppoBaseNonRadice) {
    // Both the inner group (its parent is GruppoBase) and GruppoBase itself (not the last item
    // of the root) qualify on the row of 2B: only the outer one is printed.
    auto base = Gruppo_(4, "base", {F(1, "A"), Gruppo_(2, "interno", {F(2, "B")})});
    auto radice = Gruppo_(1, "", {base, F(5, "Z")});
    RecordingPictureBox s(1000, 1000);
    Inizia(s, 0, 0);
    Stampa(s, "", QImage(), base);
    EXPECT_EQ(s.Testi(), (std::vector<std::string>{"1A", "2B", "x2", "x4", "base"}));
    EXPECT_EQ(TestoDetto(s, "x4").y1, 20);
}

TEST(Stampa, DescrizioneAScapoInUnaCopiaEtichetteSullaLoroRiga) {
    auto nota = Esempio("aa bb cc");
    RecordingPictureBox s(140, 1000); // from x = 73 "aa bb" (50) fits, "aa bb cc" (80) does not
    Inizia(s, 10, 50);
    Stampa(s, "", QImage(), nota);
    EXPECT_EQ(s.Testi(), (std::vector<std::string>{"1A", "2B", "3C", "x3", "aa bb", "cc", "4D"}));
    EXPECT_EQ(TestoDetto(s, "x3").y1, 90);
    EXPECT_EQ(TestoDetto(s, "cc").x1, 73);
    EXPECT_EQ(TestoDetto(s, "cc").y1, 110);
    EXPECT_EQ(TestoDetto(s, "4D").y1, 110);
    EXPECT_EQ(std::get<GruppoPtr>(nota->Item(2))->Descrizione(), "aa bb cc");
}

TEST(Stampa, SaltoPaginaSottoUnaNuovaIntestazione) {
    RecordingPrinter s(1000, 120);
    Inizia(s, 10, 50);
    Stampa(s, "ART", QImage(), Gruppo_(1, "", {F(1, "A"), F(2, "B"), F(3, "C"), F(4, "D")}));

    ASSERT_EQ(s.Operazioni(Tipo::NuovaPagina).size(), 1u);
    EXPECT_EQ(s.Testi(), (std::vector<std::string>{"1A", "2B", "3C", "Scheda articolo ", "ART",
                                                   "Pag. 2", "4D"}));
    EXPECT_EQ(TestoDetto(s, "Scheda articolo ").x1, 10);
    const auto d = TestoDetto(s, "4D");
    EXPECT_EQ(d.pagina, 2);
    EXPECT_EQ(d.y1, 56); // under the 36-high band and one 10-point line
    // First page: the grid up to the bottom; the new page's covers the row left plus one.
    const auto y = [](const std::vector<Linea>& v) {
        std::vector<float> r;
        for (const Linea& l : v)
            r.push_back(l.y1);
        return r;
    };
    EXPECT_EQ(y(Orizzontali(s, 0x606060, 1)), (std::vector<float>{50, 70, 90, 110}));
    EXPECT_EQ(y(Orizzontali(s, 0x606060, 2)), (std::vector<float>{56, 76, 96}));
}

TEST(Stampa, IntestazioneEUnaRigaPiuAlteDellaPaginaSonoUnErrore) {
    RecordingPrinter s(1000, 60);
    Inizia(s, 0, 0);
    EXPECT_THROW(
        Stampa(s, "", QImage(), Gruppo_(1, "", {F(1, "A"), F(2, "B"), F(3, "C"), F(4, "D")})),
        Errore);
    EXPECT_EQ(s.Operazioni(Tipo::NuovaPagina).size(), 1u);
}

TEST(Stampa, NotaVuota) {
    RecordingPrinter s(1000, 1000);
    Inizia(s, 10, 50);
    Stampa(s, "", QImage(), Gruppo::Nuovo());
    EXPECT_TRUE(s.Testi().empty());
    EXPECT_EQ(Orizzontali(s, 0x606060).size(), 2u); // 50 and 70
    EXPECT_EQ(s.CurrentX(), 10);
    EXPECT_EQ(s.CurrentY(), 50);
}

TEST(Stampa, LaPictureBoxCresceENonSiRestringe) {
    {
        RecordingPictureBox s(1000, 100, Unit::Pixel, Unit::Twip);
        Inizia(s, 0, 50);
        Stampa(s, "", QImage(), Esempio());
        EXPECT_EQ(s.Height(), (50 + 20 * 5) * 15); // in the container's twips
        EXPECT_TRUE(s.Operazioni(Tipo::NuovaPagina).empty());
        EXPECT_EQ(Orizzontali(s, 0xF4F4F4).size(), 6u);
    }
    {
        RecordingPictureBox s(1000, 400);
        Inizia(s, 0, 50);
        Stampa(s, "", QImage(), Esempio());
        EXPECT_TRUE(s.Operazioni(Tipo::Altezza).empty());
        EXPECT_EQ(s.Height(), 400);
    }
}

TEST(Stampa, UnaPictureBoxCheNonPuoCrescereEUnErrore) {
    RecordingPictureBox s(1000, 100);
    Inizia(s, 0, 50); // the list needs 150
    s.Fallisci(Tipo::Altezza);
    EXPECT_THROW(Stampa(s, "", QImage(), Esempio()), Errore);
    EXPECT_THROW(Stampa(s, "", QImage(), nullptr), Errore);
}

TEST(Stampa, AltezzaDelTestoNullaStampaLeRigheSenzaGriglia) {
    RecordingPrinter s(1000, 1000, Unit::Pixel, 1, 0);
    Inizia(s, 0, 0);
    Stampa(s, "", QImage(), Esempio());
    EXPECT_EQ(s.Testi().size(), 6u);
    EXPECT_TRUE(Linee(s, 0x606060).empty());
}

TEST(Stampa, CollegamentiSbagliatiNonBloccanoLaStampa) {
    // A thread whose back link names an empty group it is not in, and back links in a loop.
    auto radice = Gruppo_(1, "", {F(1, "A")});
    auto vuoto = Gruppo::Nuovo();
    vuoto->SetPadre(radice);
    std::get<FiloPtr>(radice->Item(1))->SetPadre(vuoto);
    RecordingPictureBox s(1000, 1000);
    Stampa(s, "", QImage(), radice);
    EXPECT_EQ(s.Testi(), std::vector<std::string>{"1A"});

    auto a = Gruppo_(2, "", {F(1, "A")});
    auto r = Gruppo_(1, "", {a});
    auto b = Gruppo::Nuovo();
    a->SetPadre(b);
    b->SetPadre(a);
    RecordingPictureBox t(1000, 1000);
    Stampa(t, "", QImage(), r);
    EXPECT_EQ(t.Testi().front(), "1A");
}

TEST(DisegnaGrigliaStampa, Casi) {
    struct Caso {
        float y1, y2, passo;
        std::size_t orizzontali, verticali;
    } casi[] = {
        {0, 40, 20, 3, 51}, {10, 10, 20, 1, 51}, {0, 40, 0, 0, 0},
        {0, 40, -5, 0, 0},  {50, 0, 20, 0, 0}, // upwards would draw over the host's own drawing
    };
    for (const Caso& c : casi) {
        RecordingSurface s(1000, 1000);
        DisegnaGrigliaStampa(s, c.y1, c.y2, c.passo);
        std::size_t o = 0, v = 0;
        for (const auto& l : s.Operazioni(Tipo::Linea))
            (l.x1 != l.x2 ? o : v)++;
        EXPECT_EQ(o, c.orizzontali) << c.y1 << " " << c.y2 << " " << c.passo;
        EXPECT_EQ(v, c.verticali) << c.y1 << " " << c.y2 << " " << c.passo;
    }
}

TEST(DisegnaGrigliaStampa, ColorePerTipoDiSuperficie) {
    RecordingSurface altra;
    RecordingPrinter stampante;
    RecordingPictureBox box(1000, 1000);
    for (auto [s, colore] : {std::pair<RecordingSurface*, Colore>{&altra, 0},
                             {&stampante, 0x606060},
                             {&box, 0xF4F4F4}}) {
        DisegnaGrigliaStampa(*s, 0, 20, 20);
        for (const auto& l : s->Operazioni(Tipo::Linea))
            EXPECT_EQ(l.colore, colore);
    }
}

TEST(DisegnaGrigliaStampa, LontanoInBassoLeRigheFiniscono) {
    // At 1e8 single precision steps by 8: y + 2 == y, yet counted lines end.
    RecordingSurface s(100, 1000);
    DisegnaGrigliaStampa(s, 1e8f, 1e8f + 40, 2);
    std::size_t o = 0;
    for (const auto& l : s.Operazioni(Tipo::Linea))
        o += l.y1 == l.y2;
    EXPECT_GE(o, 21u);
    EXPECT_LE(o, 23u);
}

TEST(SpezzaTesto, Casi) {
    struct Caso {
        const char* testo;
        float x, larghezza;
        const char* atteso;
    } casi[] = {
        {"aa bb cc", 0, 50, "aa bb\r\ncc"},
        {"aaaaaa bb", 0, 50, "\r\naaaaaa\r\nbb"}, // the first word alone does not fit
        {"aa  bb", 0, 1000, "aa  bb"},            // two blanks give an empty word
        {" aa bb ", 0, 1000, "aa bb"},
        {"aa bb cc", 0, -1, "aa bb\r\ncc"}, // -1: the surface's width, 50
        {"aa bb", 60, -1, "\r\naa\r\nbb"},  // beyond the edge: a line for each word
        {"", 60, -1, ""},
    };
    for (const Caso& c : casi) {
        RecordingSurface s(50, 1000);
        std::string testo = c.testo;
        SpezzaTesto(s, testo, c.x, c.larghezza);
        EXPECT_EQ(testo, c.atteso) << c.testo;
    }
}

TEST(Stampa, SuCartaSpaziInPixelDelloSchermoEParentesiMarcate) {
    // In twips a pixel of the screen is 15: the bracket stands 30 right of the labels, its
    // ticks are 15 long and the repeat label 15 right of it.
    RecordingPrinter s(11000, 16000, Unit::Twip);
    Stampa(s, "", QImage(), Esempio());
    EXPECT_EQ(TestoDetto(s, "x3").x1, 20 + 30 + 15);
    EXPECT_EQ(TestoDetto(s, "tre").x1, 20 + 45 + 20 + 20); // R + h
    std::vector<Linea> parentesi;
    for (const auto& op : s.Operazioni(Tipo::Linea)) {
        if (op.colore == 0) {
            parentesi.push_back({op.x1, op.y1, op.x2, op.y2});
            EXPECT_GT(op.spessore, 1);
        } else {
            EXPECT_EQ(op.spessore, 1); // the grid stays a hairline
        }
    }
    // The stroke is one line over both rows.
    EXPECT_EQ(parentesi,
              (std::vector<Linea>{{35, 20, 50, 20}, {35, 60, 50, 60}, {50, 60, 50, 20}}));
}

TEST(Stampa, SuCartaUnTrattoPerPaginaEGrigliaACelleIntere) {
    RecordingPrinter s(1010, 120);
    Inizia(s, 10, 50);
    Stampa(s, "", QImage(),
           Gruppo_(1, "", {F(1, "A"), Gruppo_(2, "", {F(2, "B"), F(3, "C"), F(4, "D")})}));
    std::vector<std::pair<int, Linea>> tratti;
    for (const auto& op : s.Operazioni(Tipo::Linea)) {
        if (op.colore == 0 && op.x1 == op.x2)
            tratti.push_back({op.pagina, {op.x1, op.y1, op.x2, op.y2}});
        // Squares of 20 end at x = 1000 and, on the first page, at y = 110.
        if (op.colore == 0x606060) {
            EXPECT_LE(std::max(op.x1, op.x2), 1000);
            EXPECT_LE(std::max(op.y1, op.y2), op.pagina == 1 ? 110 : 96);
        }
    }
    EXPECT_EQ(tratti,
              (std::vector<std::pair<int, Linea>>{{1, {32, 110, 32, 70}}, {2, {32, 76, 32, 56}}}));
}

namespace {

// A chain of `livelli` groups, each holding a thread and then the next group; `tutti` keeps
// every level so that the chain can be taken apart one level at a time.
GruppoPtr Catena(int livelli, std::vector<GruppoPtr>& tutti) {
    auto radice = Gruppo::Nuovo();
    tutti.push_back(radice);
    for (int k = 0; k < livelli; ++k) {
        auto g = Gruppo::Nuovo();
        g->SetRipetizione(2);
        g->AggiungiNuovoFilo(1, "A");
        tutti.back()->AggiungiGruppo(g);
        tutti.push_back(g);
    }
    return radice;
}

void Smonta(std::vector<GruppoPtr>& tutti) {
    for (const GruppoPtr& g : tutti)
        while (g->Dimensione() > 0)
            g->EliminaPosizione(static_cast<int>(g->Dimensione()));
}

} // namespace

TEST(Stampa, AlberiOstiliFinisconoSenzaCadere) {
    struct Caso {
        const char* nome;
        std::function<GruppoPtr(std::vector<GruppoPtr>&)> costruisci;
        std::size_t righe;
    } casi[] = {
        {"100.000 livelli", [](auto& tutti) { return Catena(100000, tutti); }, 100000},
        {"due gruppi che si tengono",
         [](auto& tutti) {
             // E, empty, inside the first item A: gathering A into E makes each hold the other,
             // unless the model refuses it.
             auto e = Gruppo::Nuovo();
             auto a = Gruppo_(3, "", {F(1, "A"), e});
             auto r = Gruppo_(1, "", {a});
             r->Raccogli(1, 1, e);
             tutti = {r, a, e};
             return r;
         },
         1},
        {"collegamento perduto",
         [](auto& tutti) {
             auto g = Gruppo_(3, "", {F(2, "B"), F(3, "C")});
             auto r = Gruppo_(1, "", {F(1, "A"), g});
             g->SetPadre(nullptr);
             tutti = {r, g};
             return r;
         },
         3},
    };
    for (Caso& c : casi) {
        std::vector<GruppoPtr> tutti;
        const GruppoPtr nota = c.costruisci(tutti);
        RecordingPrinter s(1000, 100000);
        try {
            Stampa(s, "", QImage(), nota);
            std::size_t righe = 0;
            for (const auto& op : s.Operazioni(Tipo::Testo))
                righe += op.x1 == 0 && op.testo != "Scheda articolo ";
            EXPECT_EQ(righe, c.righe) << c.nome;
        } catch (const Errore&) {
        }
        Smonta(tutti);
    }
}

TEST(Stampa, UnGruppoSenzaCollegamentoHaLaSuaParentesi) {
    // The bracket follows where the group stands, not its back link.
    auto g = Gruppo_(3, "tre", {F(2, "B"), F(3, "C")});
    auto r = Gruppo_(1, "", {F(1, "A"), g, F(4, "D")});
    g->SetPadre(nullptr);
    RecordingPictureBox s(1000, 1000);
    Inizia(s, 10, 50);
    Stampa(s, "", QImage(), r);
    EXPECT_EQ(s.Testi(), (std::vector<std::string>{"1A", "2B", "3C", "x3", "tre", "4D"}));
}

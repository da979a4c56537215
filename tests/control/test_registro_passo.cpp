// What an undo step keeps is what its action touched, as the model tells it: random edits of
// every kind the model offers, on old and new objects and across groups, undone and redone to
// the very objects, values and back links.

#include "firma_nota.h"
#include "registro_passo.h"

#include <teliera/filo.h>
#include <teliera/gruppo.h>
#include <teliera/lettura_nodux.h>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace teliera;

namespace {

using test::Firma;

void Raccogli(const Gruppo& g, std::vector<GruppoPtr>& gruppi, std::vector<FiloPtr>& fili) {
    for (const Elemento& e : g) {
        if (const auto* f = std::get_if<FiloPtr>(&e))
            fili.push_back(*f);
        else if (const auto* s = std::get_if<GruppoPtr>(&e)) {
            gruppi.push_back(*s);
            Raccogli(**s, gruppi, fili);
        }
    }
}

// One random edit of the note under `radice`, through the model's own operations.
void Modifica1(const GruppoPtr& radice, std::mt19937& caso) {
    std::vector<GruppoPtr> gruppi{radice};
    std::vector<FiloPtr> fili;
    Raccogli(*radice, gruppi, fili);
    const auto scegli = [&](auto& v) {
        return v[std::uniform_int_distribution<std::size_t>(0, v.size() - 1)(caso)];
    };
    const auto numero = [&](int a, int b) {
        return std::uniform_int_distribution<int>(a, b)(caso);
    };
    const GruppoPtr g = scegli(gruppi);
    const int n = static_cast<int>(g->Dimensione());
    switch (numero(0, 10)) {
    case 0:
        if (!fili.empty())
            scegli(fili)->SetNumero(static_cast<int16_t>(numero(-3, 40)));
        break;
    case 1:
        if (!fili.empty())
            scegli(fili)->SetColore(std::string(1, char('A' + numero(0, 4))));
        break;
    case 2:
        if (!fili.empty())
            scegli(fili)->SetDescrizione("d" + std::to_string(numero(0, 9)));
        break;
    case 3:
        g->AggiungiNuovoFilo(static_cast<int16_t>(numero(1, 9)), "N", {}, std::nullopt,
                             n > 0 ? std::optional<Riferimento>(numero(1, n)) : std::nullopt);
        break;
    case 4:
        if (n > 0)
            g->EliminaPosizione(numero(1, n));
        break;
    case 5:
        if (n > 1) {
            const int da = numero(1, n - 1);
            g->Raccogli(static_cast<std::size_t>(da), static_cast<std::size_t>(numero(da, n)),
                        Gruppo::Nuovo());
        }
        break;
    case 6:
        if (n > 0)
            g->Sciogli(static_cast<std::size_t>(numero(1, n)));
        break;
    case 7:
        g->SetRipetizione(static_cast<int16_t>(numero(0, 5)));
        g->SetDescrizione("r" + std::to_string(numero(0, 9)));
        break;
    case 8: {
        // An item moves to another group of the note, as a cut and paste does.
        const GruppoPtr verso = scegli(gruppi);
        if (n == 0 || verso->Contiene(g.get()))
            break;
        const int i = numero(1, n);
        const Elemento e = g->Item(i);
        if (const auto* s = std::get_if<GruppoPtr>(&e); s && (*s)->Contiene(verso.get()))
            break;
        g->EliminaPosizione(i);
        verso->Aggiungi(e);
        break;
    }
    case 9:
        if (n > 0)
            g->Sostituisci(0, 1, {});
        break;
    default: {
        // A new object, changed again within the same step.
        auto f = Filo::Nuovo();
        g->AggiungiFilo(f);
        f->SetNumero(7);
        f->SetColore("Z");
        break;
    }
    }
}

TEST(RegistroPasso, UndoTornaAgliOggettiDiPrimaERedoADopo) {
    for (unsigned seme = 1; seme <= 300; ++seme) {
        std::mt19937 caso(seme);
        const GruppoPtr radice = LeggiNODUX("4A(2B2C)*3 (1D(2A1E)*2 )*2 4A");
        // Some steps first, so that the step edits objects older and younger than others.
        for (int k = 0; k < 3; ++k)
            Modifica1(radice, caso);
        const std::string prima = Firma(radice);
        RegistroPasso registro(radice);
        const int passi = std::uniform_int_distribution<int>(1, 6)(caso);
        for (int k = 0; k < passi; ++k)
            Modifica1(radice, caso);
        const std::string dopo = Firma(radice);
        const Modifica modifica(registro.Concludi(), radice);
        EXPECT_EQ(modifica.Vuota(), prima == dopo) << "seed " << seme;
        ASSERT_EQ(Firma(modifica.Applica(true)), prima) << "seed " << seme;
        ASSERT_EQ(Firma(modifica.Applica(false)), dopo) << "seed " << seme;
    }
}

// Only what the action touches is kept, and a change after the listening ends is not heard.
TEST(RegistroPasso, TieneSoloCioCheSiTocca) {
    const GruppoPtr radice = LeggiNODUX("1A 2B (3C)*2 4D");
    const FiloPtr b = std::get<FiloPtr>(radice->Item(2));
    RegistroPasso registro(radice);
    b->SetNumero(5);
    b->SetNumero(6);
    const Istantanea foto = registro.Concludi();
    std::get<FiloPtr>(radice->Item(1))->SetNumero(9);
    ASSERT_EQ(foto.Fili.size(), 1u);
    EXPECT_EQ(foto.Fili[0].Filo, b);
    EXPECT_EQ(foto.Fili[0].Valori.Numero, 2) << "the value before the first change";
    EXPECT_TRUE(foto.Gruppi.empty());
}

} // namespace

#include <teliera/info_nota.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

using namespace teliera;

namespace {

// Hosts store these values as 32-bit numbers: a member moved or renumbered breaks their files.
static_assert(std::is_same_v<std::underlying_type_t<TipoNotaEnum>, int32_t>);
static_assert(std::is_same_v<std::underlying_type_t<OrditoTramaEnum>, int32_t>);
static_assert(static_cast<int32_t>(TipoNotaEnum::Semplice) == 0 &&
              static_cast<int32_t>(TipoNotaEnum::Diritto) == 1 &&
              static_cast<int32_t>(TipoNotaEnum::Rovescio) == 2 &&
              static_cast<int32_t>(TipoNotaEnum::Legatura) == 3);
static_assert(static_cast<int32_t>(OrditoTramaEnum::Ordito) == 0 &&
              static_cast<int32_t>(OrditoTramaEnum::trama) == 1);

TEST(InfoNota, StartsAtZeroTheFirstMemberAndEmptyText) {
    const InfoNota info;
    EXPECT_EQ(info.OrditoTrama(), OrditoTramaEnum::Ordito);
    EXPECT_EQ(info.TipoNota(), TipoNotaEnum::Semplice);
    EXPECT_EQ(info.NumeroFili(), 0);
    EXPECT_EQ(info.Subbio(), 0);
    EXPECT_EQ(info.Accorciamento(), 0);
    for (const std::string* testo : {&info.CodiceFilato(), &info.XML(), &info.NotaEsplosa(),
                                     &info.Annotazione(), &info.Commento()})
        EXPECT_EQ(*testo, "");
}

// Every field is written and then every field is read: a setter that writes the wrong member,
// or two fields that share one, shows as a value out of place.
TEST(InfoNota, EachFieldKeepsItsOwnValueToTheLimitsOfItsType) {
    constexpr int16_t minimo = std::numeric_limits<int16_t>::min();
    constexpr int16_t massimo = std::numeric_limits<int16_t>::max();
    InfoNota info;
    info.SetOrditoTrama(OrditoTramaEnum::trama);
    info.SetTipoNota(TipoNotaEnum::Legatura);
    info.SetNumeroFili(massimo);
    info.SetCodiceFilato("2/48Nm lana");
    info.SetSubbio(minimo);
    info.SetAccorciamento(-1);
    info.SetXML("<nota>non letta</nota");
    info.SetNotaEsplosa("12A 4B 12A");
    info.SetAnnotazione(std::string("a\0b", 3));
    info.SetCommento("perché è così");

    EXPECT_EQ(info.OrditoTrama(), OrditoTramaEnum::trama);
    EXPECT_EQ(info.TipoNota(), TipoNotaEnum::Legatura);
    EXPECT_EQ(info.NumeroFili(), massimo);
    EXPECT_EQ(info.CodiceFilato(), "2/48Nm lana");
    EXPECT_EQ(info.Subbio(), minimo);
    EXPECT_EQ(info.Accorciamento(), -1);
    // Held as given: a text that is no note is neither checked nor normalised.
    EXPECT_EQ(info.XML(), "<nota>non letta</nota");
    EXPECT_EQ(info.NotaEsplosa(), "12A 4B 12A");
    EXPECT_EQ(info.Annotazione(), std::string("a\0b", 3));
    EXPECT_EQ(info.Commento(), "perché è così");
}

TEST(InfoNota, IsAPlainValueThatACopyDoesNotShare) {
    InfoNota originale;
    originale.SetCodiceFilato("A1");
    originale.SetNumeroFili(40);
    InfoNota copia = originale;
    copia.SetCodiceFilato("B2");
    copia.SetNumeroFili(41);
    EXPECT_EQ(originale.CodiceFilato(), "A1");
    EXPECT_EQ(originale.NumeroFili(), 40);
    originale = copia;
    EXPECT_EQ(originale.CodiceFilato(), "B2");
    EXPECT_EQ(originale.NumeroFili(), 41);
}

} // namespace

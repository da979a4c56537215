// The weaves the fabric preview knows, each made from its rule over one repeat.

#include <teliera/armatura.h>
#include <teliera/errore.h>

#include <array>

namespace teliera {

namespace {

constexpr std::array<std::string_view, 6> NomiArmature = {"tela",    "saia2/2",   "saia2/1",
                                                          "saia3/1", "panama2/2", "raso5"};

} // namespace

Armatura::Armatura(std::string nome, int fili, int trame)
    : nome_(std::move(nome)), fili_(fili), trame_(trame),
      alzate_(static_cast<std::size_t>(fili) * static_cast<std::size_t>(trame), 0) {}

std::span<const std::string_view> Armatura::Nomi() {
    return NomiArmature;
}

Armatura Armatura::DaNome(std::string_view nome) {
    // A twill of `su` warp up and `giu` down: each pick the float starts one thread further right.
    const auto saia = [&](int su, int giu) {
        const int p = su + giu;
        Armatura a(std::string(nome), p, p);
        for (int t = 0; t < p; ++t)
            for (int f = 0; f < p; ++f)
                a.alzate_[static_cast<std::size_t>(t * p + f)] = ((f - t + p) % p) < su;
        return a;
    };
    if (nome == "tela") {
        Armatura a(std::string(nome), 2, 2);
        for (int t = 0; t < 2; ++t)
            for (int f = 0; f < 2; ++f)
                a.alzate_[static_cast<std::size_t>(t * 2 + f)] = (f + t) % 2 == 0;
        return a;
    }
    if (nome == "saia2/2")
        return saia(2, 2);
    if (nome == "saia2/1")
        return saia(2, 1);
    if (nome == "saia3/1")
        return saia(3, 1);
    if (nome == "panama2/2") {
        Armatura a(std::string(nome), 4, 4);
        for (int t = 0; t < 4; ++t)
            for (int f = 0; f < 4; ++f)
                a.alzate_[static_cast<std::size_t>(t * 4 + f)] = (f / 2 + t / 2) % 2 == 0;
        return a;
    }
    if (nome == "raso5") {
        // Warp-faced: on each pick one warp thread goes under, two threads on from the last.
        Armatura a(std::string(nome), 5, 5);
        for (int t = 0; t < 5; ++t)
            for (int f = 0; f < 5; ++f)
                a.alzate_[static_cast<std::size_t>(t * 5 + f)] = f != (2 * t) % 5;
        return a;
    }
    std::string noti;
    for (std::string_view n : NomiArmature)
        noti += (noti.empty() ? "" : ", ") + std::string(n);
    throw Errore("armatura sconosciuta: \"" + std::string(nome) + "\" (si conoscono " + noti + ")");
}

} // namespace teliera

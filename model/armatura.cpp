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
    // A square repeat of `p` threads and picks, each crossing raised where `alza(filo, trama)`.
    const auto regola = [&](int p, auto alza) {
        Armatura a(std::string(nome), p, p);
        for (int t = 0; t < p; ++t)
            for (int f = 0; f < p; ++f)
                a.alzate_[static_cast<std::size_t>(t * p + f)] = alza(f, t);
        return a;
    };
    // A twill of `su` warp up and `giu` down: each pick the float starts one thread further right.
    const auto saia = [&](int su, int giu) {
        const int p = su + giu;
        return regola(p, [=](int f, int t) { return ((f - t + p) % p) < su; });
    };
    if (nome == "tela")
        return regola(2, [](int f, int t) { return (f + t) % 2 == 0; });
    if (nome == "saia2/2")
        return saia(2, 2);
    if (nome == "saia2/1")
        return saia(2, 1);
    if (nome == "saia3/1")
        return saia(3, 1);
    if (nome == "panama2/2")
        return regola(4, [](int f, int t) { return (f / 2 + t / 2) % 2 == 0; });
    // Warp-faced: on each pick one warp thread goes under, two threads on from the last.
    if (nome == "raso5")
        return regola(5, [](int f, int t) { return f != (2 * t) % 5; });
    std::string noti;
    for (std::string_view n : NomiArmature)
        noti += (noti.empty() ? "" : ", ") + std::string(n);
    throw Errore("armatura sconosciuta: \"" + std::string(nome) + "\" (si conoscono " + noti + ")");
}

} // namespace teliera

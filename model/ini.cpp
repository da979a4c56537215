/*
 * Parses an INI text in one pass inside the constructor, then answers lookups from the result.
 * Sections sit in a vector in order of first header, and a map from upper-cased name to index
 * finds them. Names, keys and values are views cut from the caller's text, while the map holds its
 * own copies.
 */
#include "ini.h"

#include <teliera/errore.h>
#include <teliera/testo.h>

namespace teliera {

namespace {

std::string_view Pulito(std::string_view s) {
    std::size_t i = 0, fine = s.size();
    while (i < fine && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    while (fine > i && (s[fine - 1] == ' ' || s[fine - 1] == '\t'))
        --fine;
    return s.substr(i, fine - i);
}

std::string ChiaveSezione(std::string_view nome) {
    std::string k(nome);
    for (char& c : k)
        c = MaiuscolaASCII(c);
    return k;
}

} // namespace

// The pointers lead into voci, so they hold only while this section stays in place and unchanged.
std::vector<const VoceIni*> SezioneIni::Trova(std::string_view chiave) const {
    std::vector<const VoceIni*> trovate;
    for (const VoceIni& v : voci)
        if (UgualiSenzaMaiuscole(v.chiave, chiave))
            trovate.push_back(&v);
    return trovate;
}

TestoIni::TestoIni(std::string_view testo) {
    if (testo.substr(0, 3) == "\xEF\xBB\xBF")
        testo.remove_prefix(3);
    SezioneIni* corrente = nullptr;
    int riga = 0;
    std::size_t pos = 0;
    while (pos < testo.size()) {
        std::size_t fine = testo.find_first_of("\r\n", pos);
        if (fine == std::string_view::npos)
            fine = testo.size();
        std::string_view linea = testo.substr(pos, fine - pos);
        pos = fine + 1;
        // In "a\r\nb" pos goes from 2 on to 3; otherwise the LF would count as a blank line and
        // shift later numbers.
        if (fine + 1 < testo.size() && testo[fine] == '\r' && testo[fine + 1] == '\n')
            ++pos;
        ++riga;

        // A ';' starts a comment wherever it stands: none of the values read here holds one.
        linea = Pulito(linea.substr(0, linea.find(';')));
        if (linea.empty())
            continue;
        if (linea.front() == '[') {
            const std::size_t chiusa = linea.find(']');
            if (chiusa == std::string_view::npos)
                throw ErroreIni(riga, std::string(linea), "manca ']' nell'intestazione");
            const std::string_view nome = Pulito(linea.substr(1, chiusa - 1));
            // The size is read before the push, so a new name maps to the slot it is about to
            // fill.
            auto [it, nuova] = indice_.try_emplace(ChiaveSezione(nome), sezioni_.size());
            if (nuova)
                sezioni_.push_back(SezioneIni{nome, riga, {}});
            // Set again at each header, since push_back may move the sections.
            corrente = &sezioni_[it->second];
            continue;
        }
        if (!corrente)
            continue;
        VoceIni v;
        v.riga = riga;
        // The first '=' splits: "a=b=c" gives key "a" and value "b=c".
        const std::size_t uguale = linea.find('=');
        if (uguale == std::string_view::npos) {
            v.chiave = linea;
        } else {
            v.uguale = true;
            v.chiave = Pulito(linea.substr(0, uguale));
            v.valore = Pulito(linea.substr(uguale + 1));
        }
        corrente->voci.push_back(v);
    }
}

const SezioneIni* TestoIni::Sezione(std::string_view nome) const {
    const auto it = indice_.find(ChiaveSezione(nome));
    return it == indice_.end() ? nullptr : &sezioni_[it->second];
}

} // namespace teliera

#pragma once

// A reading position in a UTF-8 text that counts its columns in code points, for the readers
// whose errors name the column where the text stops reading.

#include <teliera/errore_colonna.h>
#include <teliera/testo.h>

#include <string>
#include <string_view>

namespace teliera {

class CursoreTesto {
public:
    explicit CursoreTesto(std::string_view testo) : testo_(testo) {}

    bool Fine() const { return pos_ >= testo_.size(); }

    // The code point at the position; malformed UTF-8 stops the reading here.
    char32_t Corrente() {
        if (letto_ != pos_) {
            cp_ = LeggiUTF8(testo_, pos_);
            letto_ = pos_;
        }
        if (cp_.byte == 0)
            Errore("un carattere UTF-8 valido");
        return cp_.valore;
    }

    // The bytes of the code point at the position.
    std::string_view CarattereCorrente() {
        Corrente();
        return testo_.substr(pos_, cp_.byte);
    }

    void Avanza() {
        Corrente();
        pos_ += cp_.byte;
        ++colonna_;
    }

    [[noreturn]] void Errore(const std::string& atteso) const {
        throw ErroreColonna(colonna_, atteso);
    }

protected:
    std::string_view testo_;
    std::size_t pos_ = 0;
    std::size_t colonna_ = 1;

private:
    std::size_t letto_ = std::string_view::npos; // where cp_ was decoded
    CodePoint cp_;
};

} // namespace teliera

/*
 * Reads a file, or an open descriptor, whole into a string and raises Errore with the name and the
 * system's reason when that fails. LeggiFile opens and closes the descriptor; LeggiDescrittore
 * does the reading and leaves the descriptor open for its caller. Both refuse input longer than
 * the given limit.
 */
#include <teliera/errore.h>
#include <teliera/lettura_file.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace teliera {

namespace {

[[noreturn]] void Rifiuta(const std::string& nome, int motivo) {
    throw Errore(nome + ": " + std::strerror(motivo));
}

[[noreturn]] void TroppoGrande(const std::string& nome, std::uint64_t limite) {
    throw Errore(nome + ": troppo grande per una nota (piu' di " + std::to_string(limite) +
                 " byte, o un file che non finisce)");
}

} // namespace

std::string LeggiDescrittore(int fd, const std::string& nome, std::uint64_t limite) {
    struct stat st;
    if (::fstat(fd, &st) != 0)
        Rifiuta(nome, errno);
    if (S_ISDIR(st.st_mode))
        Rifiuta(nome, EISDIR);
    std::string testo;
    // Only a regular file's size is used in advance, to refuse early and reserve once; other
    // inputs are bounded by the loop below.
    if (S_ISREG(st.st_mode)) {
        if (std::uint64_t(st.st_size) > limite)
            TroppoGrande(nome, limite);
        testo.reserve(std::size_t(st.st_size));
    }
    char blocco[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, blocco, sizeof blocco);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            Rifiuta(nome, errno);
        if (n == 0)
            return testo;
        // Tested before appending, so `testo` never outgrows the limit, even if the file grows
        // after fstat; exactly `limite` bytes still pass.
        if (testo.size() + std::uint64_t(n) > limite)
            TroppoGrande(nome, limite);
        testo.append(blocco, std::size_t(n));
    }
}

std::string LeggiFile(const std::string& percorso, std::uint64_t limite) {
    const int fd = ::open(percorso.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        Rifiuta(percorso, errno);
    try {
        std::string testo = LeggiDescrittore(fd, percorso, limite);
        ::close(fd);
        return testo;
    } catch (...) {
        ::close(fd);
        throw;
    }
}

} // namespace teliera

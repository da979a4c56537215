#include "temporanei.h"

#include <teliera/errore.h>
#include <teliera/scrittura_file.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>

namespace teliera {

namespace {

constexpr std::size_t Blocco = 1 << 16;

std::string Cartella(const std::string& percorso) {
    const std::size_t barra = percorso.rfind('/');
    if (barra == std::string::npos)
        return ".";
    return barra == 0 ? "/" : percorso.substr(0, barra);
}

std::string Nome(const std::string& percorso) {
    const std::size_t barra = percorso.rfind('/');
    return barra == std::string::npos ? percorso : percorso.substr(barra + 1);
}

// The file a chain of symbolic links ends at; the path itself when it is no link. A link to a
// name not yet taken gives that name, where the file is then made.
std::string SeguiLink(const std::string& percorso, int& motivo) {
    std::string p = percorso;
    // As many links as the system itself follows before it gives up with ELOOP.
    for (int salti = 0; salti < 40; ++salti) {
        struct stat st;
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return p;
        std::vector<char> bersaglio(std::size_t(st.st_size > 0 ? st.st_size : PATH_MAX) + 1);
        const ssize_t n = ::readlink(p.c_str(), bersaglio.data(), bersaglio.size());
        if (n < 0) {
            motivo = errno;
            return {};
        }
        const std::string dove(bersaglio.data(), std::size_t(n));
        p = dove.starts_with('/') ? dove : Cartella(p) + "/" + dove;
    }
    motivo = ELOOP;
    return {};
}

// The permissions a new file gets: those the process's umask leaves of rw-rw-rw-.
mode_t PermessiNuovi() {
    const mode_t maschera = ::umask(0);
    ::umask(maschera);
    return 0666 & ~maschera;
}

} // namespace

ScritturaFile::ScritturaFile(std::string percorso) : percorso_(std::move(percorso)) {
    if (percorso_.empty())
        throw Errore("manca il nome del file da scrivere");
    int motivo = 0;
    destinazione_ = SeguiLink(percorso_, motivo);
    if (motivo)
        Fallisci(motivo);
    struct stat st;
    const bool esiste = ::stat(destinazione_.c_str(), &st) == 0;
    if (!esiste && errno != ENOENT)
        Fallisci(errno);
    if (esiste && S_ISDIR(st.st_mode))
        Fallisci(EISDIR);
    if (esiste && !S_ISREG(st.st_mode)) {
        // A FIFO or a device takes the bytes as they come; there is nothing to replace.
        fd_ = ::open(destinazione_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (fd_ < 0)
            Fallisci(errno);
        return;
    }
    // What a writer killed on the way left, a file as large as it had got, goes first.
    TogliTemporaneiAbbandonati(Cartella(destinazione_), Nome(destinazione_));
    std::string modello = Cartella(destinazione_) + "/" + ModelloTemporaneo(Nome(destinazione_));
    fd_ = ::mkostemp(modello.data(), O_CLOEXEC);
    if (fd_ < 0)
        Fallisci(errno);
    temporaneo_ = std::move(modello);
    // Held till the process ends or lets the file go: the mark of a temporary still written.
    if (::flock(fd_, LOCK_EX) != 0)
        Fallisci(errno);
    // mkstemp makes it private; the file keeps the permissions it had, a new one the usual.
    if (::fchmod(fd_, esiste ? st.st_mode & 07777 : PermessiNuovi()) != 0)
        Fallisci(errno);
    memoria_.reserve(Blocco);
}

ScritturaFile::~ScritturaFile() {
    Abbandona();
}

void ScritturaFile::Abbandona() noexcept {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!temporaneo_.empty())
        ::unlink(temporaneo_.c_str());
    temporaneo_.clear();
    memoria_.clear();
}

void ScritturaFile::Fallisci(int motivo) {
    Abbandona();
    throw Errore(percorso_ + ": " + std::strerror(motivo));
}

void ScritturaFile::ScriviTutto(std::string_view byte) {
    std::size_t fatti = 0;
    while (fatti < byte.size()) {
        const ssize_t n = ::write(fd_, byte.data() + fatti, byte.size() - fatti);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            Fallisci(n < 0 ? errno : EIO);
        fatti += std::size_t(n);
    }
}

void ScritturaFile::Svuota() {
    ScriviTutto(memoria_);
    memoria_.clear();
}

void ScritturaFile::Scrivi(std::string_view byte) {
    if (fd_ < 0)
        throw Errore(percorso_ + ": il file non e' aperto in scrittura");
    if (memoria_.size() + byte.size() > Blocco) {
        Svuota();
        // A block or more goes to the file as it is, not through a copy in memory.
        if (byte.size() >= Blocco) {
            ScriviTutto(byte);
            return;
        }
    }
    memoria_.append(byte);
}

void ScritturaFile::Conferma() {
    if (fd_ < 0)
        throw Errore(percorso_ + ": il file non e' aperto in scrittura");
    Svuota();
    // On the disk before it takes the old file's place; a stream has nothing to keep.
    if (!temporaneo_.empty() && ::fsync(fd_) != 0 && errno != EINVAL)
        Fallisci(errno);
    const int chiuso = ::close(fd_);
    fd_ = -1;
    if (chiuso != 0 && errno != EINTR)
        Fallisci(errno);
    if (temporaneo_.empty())
        return;
    // rename(2) replaces the old file in one step: it is never lost half way.
    if (::rename(temporaneo_.c_str(), destinazione_.c_str()) != 0)
        Fallisci(errno);
    temporaneo_.clear();
}

void ScriviFile(const std::string& percorso, std::string_view byte) {
    ScritturaFile file(percorso);
    file.Scrivi(byte);
    file.Conferma();
}

} // namespace teliera

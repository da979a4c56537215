#include "temporanei.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string_view>

namespace teliera {

namespace {

constexpr std::string_view Segnaposto = "XXXXXX";

// Whether `voce` is "." + nome + "." and six of the characters mkostemp puts in.
bool Temporaneo(std::string_view voce, const std::string& nome) {
    const std::size_t inizio = nome.size() + 2;
    if (voce.size() != inizio + Segnaposto.size() || voce[0] != '.' ||
        voce.substr(1, nome.size()) != nome || voce[inizio - 1] != '.')
        return false;
    for (const char c : voce.substr(inizio))
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

void TogliSeAbbandonato(int cartella, const char* voce) {
    const int fd = ::openat(cartella, voce, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat st;
    // Unlinked under the lock, so a writer that takes it next finds no file to lose.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlinkat(cartella, voce, 0);
    ::close(fd);
}

} // namespace

std::string ModelloTemporaneo(const std::string& nome) {
    return "." + nome + "." + std::string(Segnaposto);
}

void TogliTemporaneiAbbandonati(const std::string& cartella, const std::string& nome) {
    DIR* d = ::opendir(cartella.c_str());
    if (!d)
        return;
    while (const dirent* e = ::readdir(d))
        if (Temporaneo(e->d_name, nome))
            TogliSeAbbandonato(::dirfd(d), e->d_name);
    ::closedir(d);
}

} // namespace teliera

#pragma once

// One run of a command as a child process, its output thrown away, measured as the system
// accounts for it: the benchmarks that time the teliera command as a whole share it.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <vector>

namespace teliera::bench {

struct Esito {
    double secondi;
    double cpu;   // user and system seconds: steadier than the wall on a shared machine
    double picco; // bytes
};

/// Runs `programma` with `argomenti`; a run that fails ends the benchmark.
inline Esito Esegui(const std::string& programma, std::vector<std::string> argomenti) {
    argomenti.insert(argomenti.begin(), programma);
    std::vector<char*> argv;
    for (std::string& a : argomenti)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto inizio = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int nulla = open("/dev/null", O_WRONLY);
        dup2(nulla, 1);
        execv(programma.c_str(), argv.data());
        _exit(127);
    }
    int stato = 0;
    rusage uso{};
    wait4(pid, &stato, 0, &uso);
    const double secondi =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    if (!WIFEXITED(stato) || WEXITSTATUS(stato) != 0) {
        std::fprintf(stderr, "%s %s failed\n", programma.c_str(),
                     argomenti.size() > 1 ? argomenti[1].c_str() : "");
        std::exit(1);
    }
    auto tempo = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return {secondi, tempo(uso.ru_utime) + tempo(uso.ru_stime),
            static_cast<double>(uso.ru_maxrss) * 1024.0};
}

inline double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace teliera::bench

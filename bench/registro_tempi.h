#pragma once

// The console reporter of Google Benchmark that also keeps each run's time by its name, so that
// a benchmark's main can print the ratio between two of them measured in the same run.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class RegistroTempi : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            tempi[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    /// The time of each run, by the name Google Benchmark gives it ("BM_X/2000/repeats:7_min").
    std::map<std::string, double> tempi;
};

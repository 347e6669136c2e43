// A console reporter that also prints how much slower one benchmark is than its baseline, in colour
// only on a terminal.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace bench_support {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Each pair names a measured benchmark and the baseline it is compared with. `stream` is where
    // the report goes (give it to SetOutputStream too when it is not standard output): escapes that
    // colour a terminal are noise in a file or a pipe.
    explicit RatioReporter(std::vector<std::pair<std::string, std::string>> pairs, std::FILE* stream = stdout)
        : ConsoleReporter(isatty(fileno(stream)) ? OO_ColorTabular : OO_Tabular), pairs_(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            times_[run.benchmark_name()] = run.GetAdjustedRealTime();
            units_[run.benchmark_name()] = benchmark::GetTimeUnitString(run.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        for (const auto& [measured, baseline] : pairs_) {
            if (times_.count(measured) && times_.count(baseline) && times_[baseline] > 0) {
                GetOutputStream() << "ratio " << measured << " / " << baseline << ": "
                                  << times_[measured] / times_[baseline] << " (" << std::showpos
                                  << times_[measured] - times_[baseline] << std::noshowpos << " " << units_[measured]
                                  << " per call)\n";
            }
        }
        ConsoleReporter::Finalize();
    }

private:
    std::vector<std::pair<std::string, std::string>> pairs_;
    std::map<std::string, double> times_;
    std::map<std::string, std::string> units_;
};

}  // namespace bench_support

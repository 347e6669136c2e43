// The console reporter of bench_pvf: the time ratios, a ratio of one counter, and colour only on a terminal.
#pragma once

#include <unistd.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/support/ratio_reporter.h"

namespace bench_pvf {

// A counter of one benchmark divided by the same counter of another.
struct CounterRatio {
    std::string measured;
    std::string baseline;
    std::string counter;
};

class PvfReporter : public bench_support::RatioReporter {
public:
    PvfReporter(std::vector<std::pair<std::string, std::string>> timePairs, CounterRatio counterRatio)
        : RatioReporter(std::move(timePairs)), counterRatio_(std::move(counterRatio)) {
        // Escapes would litter a file or a pipe that the output is sent to.
        output_options_ = isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            auto found = run.counters.find(counterRatio_.counter);
            if (found != run.counters.end()) counters_[run.benchmark_name()] = found->second.value;
        }
        RatioReporter::ReportRuns(runs);
    }

    void Finalize() override {
        const auto& [measured, baseline, counter] = counterRatio_;
        if (counters_.count(measured) && counters_.count(baseline) && counters_[baseline] > 0) {
            GetOutputStream() << "ratio " << measured << " / " << baseline << " (" << counter
                              << "): " << counters_[measured] / counters_[baseline] << "\n";
        }
        RatioReporter::Finalize();
    }

private:
    CounterRatio counterRatio_;
    std::map<std::string, double> counters_;
};

}  // namespace bench_pvf

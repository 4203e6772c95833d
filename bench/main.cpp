// usage: orvant-bench [NAME...]
// Prints one "name value unit" line for each figure whose name begins with a NAME, or for all of them.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/EngineFigures.h"

namespace {

/// Prints the median of a figure's repetitions, and each of its counters as a figure of its own.
class LineReporter final : public benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name != "median") continue;
            const std::string& name = run.run_name.function_name;
            fmt::print("{} {:.3f} {}\n", name, run.GetAdjustedRealTime(), benchmark::GetTimeUnitString(run.time_unit));
            for (const auto& [unit, counter] : run.counters) fmt::print("{0}_{1} {2} {1}\n", name, unit, counter.value);
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    bench::RegisterEngineFigures();

    LineReporter reporter;
    const std::string filter = argc > 1 ? fmt::format("^({})", fmt::join(argv + 1, argv + argc, "|")) : "all";
    return benchmark::RunSpecifiedBenchmarks(&reporter, filter) > 0 ? 0 : 1;
}

// usage: orvant-bench [NAME...]
// Prints one "name value unit" line for each figure whose name begins with a NAME, or for all of them.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/EngineFigures.h"
#include "bench/ModuleFigures.h"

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
    const std::span names(argv + 1, argv + argc);
    const auto wanted = [&](std::string_view figure) {
        return names.empty() || std::ranges::any_of(names, [&](const char* name) { return figure.starts_with(name); });
    };

    std::size_t printed = 0;
    if (wanted("update") || wanted("spawn") || wanted("sprites") || wanted("agents")) {
        bench::RegisterEngineFigures();
        LineReporter reporter;
        printed += benchmark::RunSpecifiedBenchmarks(
            &reporter, names.empty() ? "all" : fmt::format("^({})", fmt::join(names, "|")));
    }
    printed += bench::PrintModuleFigures(wanted);
    return printed > 0 ? 0 : 1;
}

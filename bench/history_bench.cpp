// Speed and memory of a person's history: one person with 50 or 100 analysed tests (a value
// row of every report for each) among 200 other persons with 1,000 tests. Measured: reading
// one report's history (what the History view reads when a report is opened), reading every
// report's, and writing the history pages of every report (the pages the PDF is made of).
// Peak memory is the process's maximum resident set (ru_maxrss) after each run; run one
// size at a time to compare it:
//   history_bench --benchmark_filter=/100
// The rendering of the pages to PDF is measured through the admin tool (see the notes of the
// work): time halvoret-admin history 1 out.pdf

#include "HistoryBenchData.h"
#include "history/History.h"
#include "history/HistoryPages.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <sys/resource.h>

namespace {

double PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_OneReportHistory(benchmark::State& state) {
    const history_bench::HistoryRegister data(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const hv::HistoryLoad load = hv::LoadHistory(1, 1);
        if (load.status != hv::HistoryLoad::Status::Loaded || load.history.reports.size() != 1)
            state.SkipWithError("the history could not be read");
    }
    state.counters["peak_rss_MB"] = PeakRssMb();
}
BENCHMARK(BM_OneReportHistory)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_WholeHistory(benchmark::State& state) {
    const history_bench::HistoryRegister data(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const hv::HistoryLoad load = hv::LoadHistory(1);
        if (load.status != hv::HistoryLoad::Status::Loaded || load.history.reports.empty())
            state.SkipWithError("the history could not be read");
    }
    state.counters["peak_rss_MB"] = PeakRssMb();
}
BENCHMARK(BM_WholeHistory)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_HistoryPages(benchmark::State& state) {
    const history_bench::HistoryRegister data(static_cast<int>(state.range(0)));
    const hv::HistoryLoad load = hv::LoadHistory(1);
    int run = 0;
    for (auto _ : state) {
        const std::filesystem::path folder = "pages-" + std::to_string(++run);
        std::filesystem::create_directory(folder);
        const hv::HistoryDocument document = hv::WriteHistoryPages(load.history, folder);
        if (!document.outcome)
            state.SkipWithError("the pages could not be written");
    }
    state.counters["peak_rss_MB"] = PeakRssMb();
}
BENCHMARK(BM_HistoryPages)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

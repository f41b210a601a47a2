// Speed and memory of a person's history: one person with 50 or 100 analysed tests (a value
// row of every report for each) among 200 other persons with 1,000 tests. Measured: reading
// one report's history (what the History view reads when a report is opened), reading every
// report's, and writing the history pages of every report (the pages the PDF is made of).
// Peak memory is the process's maximum resident set (ru_maxrss) after each run; run one
// size at a time to compare it:
//   history_bench --benchmark_filter=/100
// The rendering of the pages to PDF is measured through the admin tool (see the notes of the
// work): time halvoret-admin history 1 out.pdf

#include "BenchRegister.h"
#include "PersonsBenchData.h"
#include "history/History.h"
#include "history/HistoryPages.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <sys/resource.h>

namespace {

constexpr int kOtherPersons = 200;
constexpr int kOtherTests = 1000;

double PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Person 1 gets the given tests, besides the five of the 1,000 that fall to it.
void FillRegister(int tests) {
    hv::CAdoDb db;
    persons_bench::Check(db.Open());
    bench::Run(db, "BEGIN");
    bench::FillAnalysedTests(db, kOtherPersons + 1, kOtherTests);
    bench::Run(db,
               "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 1) "
               "INSERT INTO MeasData (ExamerID, MeasDate, MeasValue) "
               "SELECT 1, 45000 + i * 7.3, '12-200-7-' FROM n",
               {tests});
    for (int number : hv::ValueReportNumbers()) {
        // The value rows of person 1's new tests only: the others have theirs.
        std::string sql = bench::ValueColumnsSelect(number, db.Engine());
        sql += " WHERE m.MeasID NOT IN (SELECT MeasID FROM " + hv::ValueTableName(number) + ")";
        bench::Run(db, sql);
    }
    bench::Run(db, "COMMIT");
}

// The register while a benchmark runs; a message stops the program.
class HistoryRegister {
public:
    explicit HistoryRegister(int tests) : m_sink("history_bench") {
        hv::SetMessageSink(&m_sink);
        FillRegister(tests);
    }
    ~HistoryRegister() { hv::SetMessageSink(nullptr); }
    HistoryRegister(const HistoryRegister&) = delete;
    HistoryRegister& operator=(const HistoryRegister&) = delete;

private:
    persons_bench::Installation m_install;
    bench::FailingSink m_sink;
};

void BM_OneReportHistory(benchmark::State& state) {
    const HistoryRegister data(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const hv::HistoryLoad load = hv::LoadHistory(1, 1);
        if (load.status != hv::HistoryLoad::Status::Loaded || load.history.reports.size() != 1)
            state.SkipWithError("the history could not be read");
    }
    state.counters["peak_rss_MB"] = PeakRssMb();
}
BENCHMARK(BM_OneReportHistory)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_WholeHistory(benchmark::State& state) {
    const HistoryRegister data(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const hv::HistoryLoad load = hv::LoadHistory(1);
        if (load.status != hv::HistoryLoad::Status::Loaded || load.history.reports.empty())
            state.SkipWithError("the history could not be read");
    }
    state.counters["peak_rss_MB"] = PeakRssMb();
}
BENCHMARK(BM_WholeHistory)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_HistoryPages(benchmark::State& state) {
    const HistoryRegister data(static_cast<int>(state.range(0)));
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

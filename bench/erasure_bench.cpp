// Speed of erasing one person with 100 analysed tests from a file register that also holds
// 1,000 analysed tests of 200 other persons: the tests, every value and summary row under
// them, the person and the trail's entry in one transaction, the overwriting of the freed
// space, the emptying of the write-ahead log, and the removal of the person's pages.
//
// Each repetition makes a new person and analyses the 100 tests (the Reports folder then
// holds the last one's pages) outside the measured time, then times one erasure. The
// register is built in a folder below the working directory (HALVORET_BENCH_DIR chooses
// another) and removed at the end. Run from a Release or RelWithDebInfo build:
//   erasure_bench

#include "BenchRegister.h"
#include "analysis/AnalysisRun.h"
#include "data/AdoDb.h"
#include "data/DeliveredDatabase.h"
#include "data/MessageSink.h"
#include "persons/Erasure.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

constexpr int kOtherPersons = 200;
constexpr int kTestsPerPerson = 5;
constexpr int kErasedTests = 100;

using bench::FailingSink;
using bench::Run;

// The other persons, their tests and a value row of every report for each test.
void FillOthers() {
    hv::CAdoDb db;
    if (!db.Open())
        throw std::runtime_error("cannot open the benchmark database");
    Run(db, "BEGIN");
    bench::FillAnalysedTests(db, kOtherPersons, kOtherPersons * kTestsPerPerson);
    Run(db, "COMMIT");
}

class Installation {
public:
    Installation() {
        const char* base = std::getenv("HALVORET_BENCH_DIR");
        m_dir = fs::absolute(base ? fs::path(base) : fs::path("erasure-bench-data"));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "DataBase");
        fs::create_directories(m_dir / "Reports");
        std::string error;
        if (!hv::CreateDeliveredDatabase((m_dir / hv::CAdoDb::kDatabasePath).string(), error))
            throw std::runtime_error(error);
        fs::current_path(m_dir);
        FillOthers();
    }
    ~Installation() {
        std::error_code ec;
        fs::current_path(m_dir.parent_path(), ec);
        fs::remove_all(m_dir, ec);
    }
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

    // A new person with kErasedTests tests, every one analysed.
    static std::int32_t AnalysedPerson() {
        hv::CAdoDb db;
        if (!db.Open() || !db.AddRow("Examer", {{"GroupID", 1},
                                                {"Name", "Erased Person"},
                                                {"Sex", 1},
                                                {"Birthday", 25000.0},
                                                {"Height", "172"},
                                                {"Weight", "66"},
                                                {"Result", "Standard body weight"}}))
            throw std::runtime_error("cannot add the person");
        const std::int32_t person = db.LastInsertKey();
        for (int test = 0; test < kErasedTests; ++test) {
            if (!db.AddRow(
                    "MeasData",
                    {{"ExamerID", person}, {"MeasDate", 45000.0 + test}, {"MeasValue", "1-2-3-"}}))
                throw std::runtime_error("cannot add a test");
            hv::CAnalysisRun run(db.LastInsertKey());
            if (run.Prepare() != hv::PrepareResult::Ready || !run.Run())
                throw std::runtime_error("the analysis failed");
        }
        return person;
    }

private:
    fs::path m_dir;
};

void BM_ErasePerson(benchmark::State& state) {
    static FailingSink sink("erasure_bench");
    hv::SetMessageSink(&sink);
    static Installation install;
    for (auto _ : state) {
        state.PauseTiming();
        const std::int32_t person = Installation::AnalysedPerson();
        state.ResumeTiming();
        hv::CAdoDb db;
        if (!db.Open())
            throw std::runtime_error("cannot open the benchmark database");
        const hv::ErasureResult result = hv::ErasePersons(db, {person});
        if (!result.erased || result.persons.front().measIds.size() != kErasedTests ||
            result.pagesRemoved == 0)
            throw std::runtime_error("the erasure failed: " + result.message);
    }
}

BENCHMARK(BM_ErasePerson)
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();

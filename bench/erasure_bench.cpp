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

#include "analysis/AnalysisRun.h"
#include "data/AdoDb.h"
#include "data/DeliveredDatabase.h"
#include "data/MessageSink.h"
#include "data/Schema.h"
#include "persons/Erasure.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

constexpr int kOtherPersons = 200;
constexpr int kTestsPerPerson = 5;
constexpr int kErasedTests = 100;

// Messages would only slow the measurement down; a failure stops the program instead.
class FailingSink final : public hv::MessageSink {
public:
    void ShowMessage(const std::string& text) override {
        std::cerr << "erasure_bench: " << text << '\n';
        std::exit(1);
    }
    bool AskYesNo(const std::string&) override { return false; }
};

void Run(hv::CAdoDb& db, const std::string& sql, const hv::DbParams& params = {}) {
    if (!db.Execute(sql, params))
        throw std::runtime_error("cannot build the benchmark database: " + sql);
}

// The other persons, their tests and a value row of every report for each test.
void FillOthers() {
    hv::CAdoDb db;
    if (!db.Open())
        throw std::runtime_error("cannot open the benchmark database");
    Run(db, "BEGIN");
    Run(db,
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
        "INSERT INTO Examer (GroupID, Name, Sex, Birthday, Height, Weight, Result) "
        "SELECT 1, 'Person ' || i, i % 2, 25000 + i, '172', '66', 'Standard body weight' "
        "FROM n",
        {kOtherPersons});
    Run(db,
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 1) "
        "INSERT INTO MeasData (ExamerID, MeasDate, MeasValue) "
        "SELECT i % ? + 1, 44000 + i * 0.02, '12-200-7-' FROM n",
        {kOtherPersons * kTestsPerPerson, kOtherPersons});
    for (int number : hv::ValueReportNumbers()) {
        std::string columns = "MeasID", values = "MeasID";
        for (int item = 1; item <= hv::ValueColumnCount(number); ++item) {
            columns += ", " + hv::ValueColumnName(item);
            values += number == 9 ? ", 'u0.15'" : ", abs(random() % 100000) / 1000.0";
        }
        Run(db, "INSERT INTO " + hv::ValueTableName(number) + " (" + columns + ") SELECT " +
                    values + " FROM MeasData");
    }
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
    static FailingSink sink;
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

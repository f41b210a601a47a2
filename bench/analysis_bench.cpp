// Speed of the analysis of one test on a small (1,000 tests) and a large (100,000 tests)
// database: a first analysis (value rows created, every page written) and a re-analysis of
// an analysed test. Each analysis records itself in the trail; the trail's part, one entry
// appended inside the analysis's transaction, is timed on its own (TrailAppend) against a
// trail of one entry per test.
//
// The run keeps one connection and stores its rows in one transaction. Measured against a
// connection for each report's queries with every row stored on its own (an earlier
// version of this benchmark, on this 2-core machine), that way was 8 to 12 times slower:
// first analysis 64.7 ms against 7.7 ms (1,000 tests), re-analysis 56.0 ms against 4.7 ms.
//
// The databases are built on the first use of their size in a folder below the working
// directory (HALVORET_BENCH_DIR chooses another), filled as if every earlier test had been
// analysed, and removed at the end. With HALVORET_BENCH_SERVER set to a server database's
// URI, they are built on that server instead (a schema each, dropped at the end). Run from
// a Release or RelWithDebInfo build:
//   analysis_bench --benchmark_filter=Analysis
//   analysis_bench --benchmark_filter=TrailAppend
//   HALVORET_BENCH_SERVER=postgresql://halvoret_owner@localhost/halvoret analysis_bench

#include "BenchRegister.h"
#include "access/Trail.h"
#include "analysis/AnalysisRun.h"
#include "data/AdoDb.h"
#include "data/DeliveredDatabase.h"
#include "data/MessageSink.h"
#include "data/Schema.h"
#include "data/SeedData.h"
#include "data/Transaction.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

constexpr int kTestsPerPerson = 5;
constexpr int kSummaryRowsPerTest = 6;

using bench::FailingSink;
using bench::Run;

// Persons, their tests and what analysing every test left behind.
void Fill(int tests) {
    hv::CAdoDb db;
    if (!db.Open())
        throw std::runtime_error("cannot open the benchmark database");
    Run(db, "BEGIN");
    bench::FillAnalysedTests(db, tests / kTestsPerPerson, tests);
    for (int k = 0; k < kSummaryRowsPerTest; ++k)
        Run(db,
            "INSERT INTO ReportValueAll (MeasID, System, Item, ValueRange, Value, ValueResult, "
            "Type) SELECT MeasID, ?, 'Blood Viscosity', '48.264 - 65.371', 70.5, "
            "'Moderately Abnormal(++)', 'B' FROM MeasData",
            {hv::SeedReports()[static_cast<std::size_t>(k * 3)].name});
    Run(db,
        "INSERT INTO Trail (At, Station, Operator, Action, ExamerID, MeasID, PreviousHash, Hash) "
        "SELECT '2024-06-15T10:00:00Z', 'bench', 'bench', 'analysis', ExamerID, MeasID, ?, ? "
        "FROM MeasData ORDER BY MeasID",
        {std::string(64, 'a'), std::string(64, 'b')});
    Run(db, "COMMIT");
    // A server keeps statistics of its tables (autovacuum); here they are made at once.
    if (db.IsServer())
        for (const hv::TableDef& table : hv::SchemaTables())
            Run(db, "ANALYZE " + table.name);
}

class Installation {
public:
    explicit Installation(int tests) {
        const char* base = std::getenv("HALVORET_BENCH_DIR");
        m_dir = fs::absolute(base ? fs::path(base) : fs::path("analysis-bench-data")) /
                std::to_string(tests);
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "DataBase");
        fs::create_directories(m_dir / "Reports");
        std::string error;
        if (const char* server = std::getenv("HALVORET_BENCH_SERVER")) {
            m_server = server;
            m_schema = "analysis_bench_" + std::to_string(tests);
            hv::CAdoDb admin;
            if (!admin.Open(m_server))
                throw std::runtime_error("cannot reach " + m_server);
            Run(admin, "DROP SCHEMA IF EXISTS " + m_schema + " CASCADE");
            Run(admin, "CREATE SCHEMA " + m_schema);
            m_url = m_server + (m_server.find('?') == std::string::npos ? "?" : "&") +
                    "options=-csearch_path%3D" + m_schema;
            if (!hv::CreateDeliveredDatabase(m_url, error))
                throw std::runtime_error(error);
        } else if (!hv::CreateDeliveredDatabase((m_dir / hv::CAdoDb::kDatabasePath).string(),
                                                error)) {
            throw std::runtime_error(error);
        }
        Enter();
        Fill(tests);
        m_tests = tests;
    }
    ~Installation() {
        std::error_code ec;
        fs::current_path(m_dir.parent_path().parent_path(), ec);
        fs::remove_all(m_dir, ec);
        fs::remove(m_dir.parent_path(), ec); // only once it is empty
        if (!m_schema.empty()) {
            hv::CAdoDb::CloseIdleConnections();
            hv::CAdoDb admin;
            if (admin.Open(m_server))
                admin.Execute("DROP SCHEMA " + m_schema + " CASCADE");
        }
    }

    // The installation's folder becomes the working folder; a server register is named by
    // the environment.
    void Enter() const {
        fs::current_path(m_dir);
        if (!m_url.empty())
            setenv(hv::kDatabaseEnvironment, m_url.c_str(), 1);
    }

    // A new test of a person with a history: the follow-up path of every report.
    std::int32_t NewTest() {
        hv::CAdoDb db;
        db.Open();
        const std::int32_t person = ++m_nextPerson % (m_tests / kTestsPerPerson) + 1;
        db.AddRow("MeasData", {{"ExamerID", person}, {"MeasDate", 45500.0}, {"MeasValue", "1-"}});
        return db.LastInsertKey();
    }

private:
    fs::path m_dir;
    std::string m_server;
    std::string m_schema;
    std::string m_url;
    int m_tests = 0;
    int m_nextPerson = 0;
};

// Removed before main returns: a server register is dropped through a connection, which
// must not outlive the thread's connections.
std::map<int, std::unique_ptr<Installation>> g_installations;

Installation& InstallationFor(int tests) {
    auto& slot = g_installations[tests];
    if (!slot)
        slot = std::make_unique<Installation>(tests);
    slot->Enter();
    return *slot;
}

void Analyse(std::int32_t measId) {
    hv::CAnalysisRun run(measId);
    if (run.Prepare() != hv::PrepareResult::Ready)
        throw std::runtime_error("preparation failed");
    run.Run();
    benchmark::DoNotOptimize(run.PagesWritten().data());
}

void BM_FirstAnalysis(benchmark::State& state) {
    Installation& install = InstallationFor(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        const std::int32_t measId = install.NewTest();
        state.ResumeTiming();
        Analyse(measId);
    }
}

void BM_Reanalysis(benchmark::State& state) {
    Installation& install = InstallationFor(static_cast<int>(state.range(0)));
    const std::int32_t measId = install.NewTest();
    Analyse(measId);
    for (auto _ : state)
        Analyse(measId);
}

// One entry appended inside a transaction, as the analysis appends its own, timed alone.
// The transaction is undone, so the trail keeps its size.
void BM_TrailAppend(benchmark::State& state) {
    InstallationFor(static_cast<int>(state.range(0)));
    hv::CAdoDb db;
    if (!db.Open())
        throw std::runtime_error("cannot open the benchmark database");
    const hv::TrailEvent event{hv::TrailAction::Analysed, 1, 1, std::nullopt, {}};
    for (auto _ : state) {
        hv::WriteTransaction transaction(db);
        if (!transaction.BeginForTest(1))
            throw std::runtime_error("cannot begin a transaction");
        const auto start = std::chrono::steady_clock::now();
        const hv::Outcome appended = hv::AppendTrail(db, event);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (!appended)
            throw std::runtime_error(appended.message);
        state.SetIterationTime(took.count());
    }
}

// Arg: database size in tests. Each repetition times one analysis.
void Sizes(benchmark::internal::Benchmark* b) {
    for (int tests : {1000, 100000})
        b->Args({tests});
    b->ArgNames({"tests"});
    b->Iterations(1)->Repetitions(31)->ReportAggregatesOnly(true);
    b->Unit(benchmark::kMillisecond);
    b->UseRealTime();
}

BENCHMARK(BM_FirstAnalysis)->Apply(Sizes);
BENCHMARK(BM_Reanalysis)->Apply(Sizes);
BENCHMARK(BM_TrailAppend)
    ->Args({1000})
    ->Args({100000})
    ->ArgNames({"tests"})
    ->Iterations(200)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime();

} // namespace

int main(int argc, char** argv) {
    FailingSink sink("analysis_bench");
    hv::SetMessageSink(&sink);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_installations.clear();
    return 0;
}

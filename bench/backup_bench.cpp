// Backup and restore of large databases: time, and the process's peak memory, which must
// stay flat when the database grows tenfold (both stream the file in fixed-size chunks).
// Each runs plain (second argument 0) and sealed to a backup key (1), so the cost of the
// encryption shows beside the plain figures.
//
//   build-*/bench/backup_bench                       all sizes, smallest first
//   /usr/bin/time -v build-*/bench/backup_bench --benchmark_filter='/200/'
//   build-*/bench/backup_bench --benchmark_filter=Register   a register of 100,000 tests
//
// The register of 100,000 tests is shaped like a busy station's: 10,000 persons in 100 groups,
// ten tests each, of which every tenth has been analysed and carries its value rows (one row
// in each report's value table, five abnormal items in the summary).

#include "backup/BackupKey.h"
#include "backup/DatabaseBackup.h"
#include "backup/DatabaseRestore.h"
#include "data/DeliveredDatabase.h"
#include "data/MessageSink.h"
#include "data/Schema.h"

#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>

namespace fs = std::filesystem;

namespace {

// Answers the replacement question Yes and keeps quiet otherwise, as a confirmed restore.
class ConfirmingSink final : public hv::MessageSink {
public:
    void ShowMessage(const std::string& text) override { lastMessage = text; }
    bool AskYesNo(const std::string&) override { return true; }
    std::string lastMessage;
};

// Notes when the backup passes its stage marks: the snapshot ends at 0.3 of the work, the
// check of the snapshot at 0.35, the compression at 1.
class StageClock final : public hv::BackupProgress {
public:
    void Start() {
        m_start = Clock::now();
        m_marks = {};
    }
    void OnProgress(double fraction) override {
        for (std::size_t i = 0; i < kMarks.size(); ++i)
            if (fraction >= kMarks[i] && m_marks[i] == Clock::time_point{})
                m_marks[i] = Clock::now();
    }
    // Seconds spent in stage i (0 snapshot, 1 check, 2 compression).
    double StageSeconds(std::size_t i) const {
        const Clock::time_point from = i == 0 ? m_start : m_marks[i - 1];
        return std::chrono::duration<double>(m_marks[i] - from).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::array<double, 3> kMarks{0.3, 0.35, 1.0};
    Clock::time_point m_start;
    std::array<Clock::time_point, 3> m_marks{};
};

long PeakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A delivered database grown with tests until its file reaches the wanted size. The
// measurements are pseudo-random numbers like the ones a test stores, so the archive
// compresses as a real one would.
class BenchDatabase {
public:
    // A delivered database filled by fill, in a folder named after name.
    BenchDatabase(const std::string& name, const std::function<void(sqlite3*)>& fill)
        : m_folder(fs::temp_directory_path() / ("halvoret-bench-" + name)) {
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        std::string error;
        if (!hv::CreateDeliveredDatabase(database().string(), error))
            throw std::runtime_error(error);
        sqlite3* db = nullptr;
        sqlite3_open_v2(database().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        fill(db);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close_v2(db);
    }
    ~BenchDatabase() {
        std::error_code ec;
        fs::remove_all(m_folder, ec);
    }

    fs::path database() const { return m_folder / "DataBase.mdb"; }
    fs::path archive(bool sealed) const {
        return m_folder / (sealed ? "Sealed.zip" : "Backup.zip");
    }
    fs::path keyFile() const { return m_folder / "backup.key"; }
    static constexpr const char* kPassphrase = "bench passphrase";

    // Backups from now on sealed to a new key, or plain. False with the reason.
    bool SealBackups(bool sealed, std::string& error) {
        const hv::DatabaseLocation location{hv::DbEngine::SQLite, database().string()};
        std::error_code ec;
        fs::remove(keyFile(), ec);
        const hv::Outcome done = sealed ? hv::MakeBackupKey(location, keyFile(), kPassphrase)
                                        : hv::RemoveBackupKey(location);
        error = done.message;
        return done.ok;
    }

    // How a restore of the archive opens it.
    hv::BackupOptions RestoreOptions(bool sealed) const {
        hv::BackupOptions options;
        if (sealed)
            options.unsealWith = hv::BackupOptions::KeyFileAndPassphrase{keyFile(), kPassphrase};
        return options;
    }

private:
    fs::path m_folder;
};

// A measurement string like the ones a test stores: 128 pseudo-random numbers.
std::string Measurement(std::mt19937& random) {
    std::uniform_int_distribution<int> value(0, 299);
    std::string measurement;
    for (int n = 0; n < 128; ++n)
        measurement += std::to_string(value(random)) + "-";
    return measurement;
}

// Runs a statement once per row, binding what bind gives for the row.
void InsertRows(sqlite3* db, const std::string& sql, long rows,
                const std::function<void(sqlite3_stmt*, long)>& bind) {
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &insert, nullptr);
    for (long row = 0; row < rows; ++row) {
        bind(insert, row);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
}

// Tests of one person until the file reaches bytes (one row and its share of the pages is
// about 560 bytes).
void GrowToSize(sqlite3* db, std::uintmax_t bytes) {
    std::mt19937 random(7);
    InsertRows(db, "INSERT INTO MeasData (ExamerID, MeasDate, MeasValue) VALUES (1, ?, ?)",
               static_cast<long>(bytes / 560), [&](sqlite3_stmt* insert, long row) {
                   const std::string measurement = Measurement(random);
                   sqlite3_bind_double(insert, 1, 45000.0 + static_cast<double>(row) / 100.0);
                   sqlite3_bind_text(insert, 2, measurement.data(),
                                     static_cast<int>(measurement.size()), SQLITE_TRANSIENT);
               });
}

constexpr long kRegisterTests = 100000;
constexpr long kTestsPerPerson = 10;
constexpr long kPersonsPerGroup = 100;
constexpr long kAnalysedEvery = 10;
constexpr long kSummaryItems = 5;

// The value rows of one analysed test: a row in every report's value table.
void AddValueRows(sqlite3* db, long analysed, std::mt19937& random) {
    std::uniform_real_distribution<double> value(0.0, 10.0);
    for (int report : hv::ValueReportNumbers()) {
        const int columns = hv::ValueColumnCount(report);
        std::string sql = "INSERT INTO " + hv::ValueTableName(report) + " (MeasID";
        std::string marks = "?";
        for (int item = 1; item <= columns; ++item) {
            sql += ", " + hv::ValueColumnName(item);
            marks += ", ?";
        }
        sql += ") VALUES (" + marks + ")";
        InsertRows(db, sql, analysed, [&](sqlite3_stmt* insert, long row) {
            sqlite3_bind_int64(insert, 1, (row + 1) * kAnalysedEvery);
            for (int item = 1; item <= columns; ++item)
                sqlite3_bind_double(insert, item + 1, value(random));
        });
    }
}

// 10,000 persons in 100 groups with ten tests each; every tenth test analysed.
void FillRegister(sqlite3* db) {
    std::mt19937 random(11);
    const long persons = kRegisterTests / kTestsPerPerson;
    InsertRows(db, "INSERT INTO GroupList (Name, Description) VALUES (?, 'bench')",
               persons / kPersonsPerGroup, [](sqlite3_stmt* insert, long row) {
                   const std::string name = "Group " + std::to_string(row + 1);
                   sqlite3_bind_text(insert, 1, name.c_str(), -1, SQLITE_TRANSIENT);
               });
    InsertRows(db,
               "INSERT INTO Examer (GroupID, Name, Sex, Birthday, Height, Weight) "
               "VALUES (?, ?, ?, ?, '170', '65')",
               persons, [](sqlite3_stmt* insert, long row) {
                   const std::string name = "Person " + std::to_string(row + 1);
                   sqlite3_bind_int64(insert, 1, row / kPersonsPerGroup + 1);
                   sqlite3_bind_text(insert, 2, name.c_str(), -1, SQLITE_TRANSIENT);
                   sqlite3_bind_int(insert, 3, row % 2 == 0 ? -1 : 0);
                   sqlite3_bind_double(insert, 4, 25000.0 + static_cast<double>(row % 15000));
               });
    InsertRows(db, "INSERT INTO MeasData (ExamerID, MeasDate, MeasValue) VALUES (?, ?, ?)",
               kRegisterTests, [&](sqlite3_stmt* insert, long row) {
                   const std::string measurement = Measurement(random);
                   sqlite3_bind_int64(insert, 1, row / kTestsPerPerson + 1);
                   sqlite3_bind_double(insert, 2, 45000.0 + static_cast<double>(row) / 100.0);
                   sqlite3_bind_text(insert, 3, measurement.data(),
                                     static_cast<int>(measurement.size()), SQLITE_TRANSIENT);
               });
    const long analysed = kRegisterTests / kAnalysedEvery;
    AddValueRows(db, analysed, random);
    InsertRows(db,
               "INSERT INTO ReportValueAll (MeasID, System, Item, ValueRange, Value, "
               "ValueResult, Type) VALUES (?, 'System', ?, '1.0-2.0', 3.5, 'Moderately', 'B')",
               analysed * kSummaryItems, [](sqlite3_stmt* insert, long row) {
                   const std::string item = "Item " + std::to_string(row % kSummaryItems + 1);
                   sqlite3_bind_int64(insert, 1, (row / kSummaryItems + 1) * kAnalysedEvery);
                   sqlite3_bind_text(insert, 2, item.c_str(), -1, SQLITE_TRANSIENT);
               });
}

// One database at a time on the disk: the one asked for last, by its name.
BenchDatabase& DatabaseNamed(const std::string& name, const std::function<void(sqlite3*)>& fill) {
    static std::unique_ptr<BenchDatabase> current;
    static std::string currentName;
    if (!current || currentName != name) {
        current.reset();
        current = std::make_unique<BenchDatabase>(name, fill);
        currentName = name;
    }
    return *current;
}

BenchDatabase& DatabaseOf(int megabytes) {
    return DatabaseNamed(std::to_string(megabytes), [megabytes](sqlite3* db) {
        GrowToSize(db, static_cast<std::uintmax_t>(megabytes) << 20);
    });
}

BenchDatabase& Register() {
    return DatabaseNamed("register", FillRegister);
}

void ReportFigures(benchmark::State& state, const fs::path& database, const fs::path& archive) {
    const auto size = static_cast<int64_t>(fs::file_size(database));
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["db_MB"] = static_cast<double>(size) / (1 << 20);
    state.counters["zip_MB"] = static_cast<double>(fs::file_size(archive)) / (1 << 20);
    state.counters["peak_RSS_MB"] = static_cast<double>(PeakResidentKiB()) / 1024;
}

void MeasureBackup(benchmark::State& state, BenchDatabase& bench, bool sealed) {
    std::string error;
    if (!bench.SealBackups(sealed, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    ConfirmingSink sink;
    hv::SetMessageSink(&sink);
    StageClock stages;
    hv::BackupOptions options;
    options.progress = &stages;
    const fs::path archive = bench.archive(sealed);
    for (auto _ : state) {
        stages.Start();
        if (!hv::BackupDatabase(bench.database().string(), archive.string(), options).ok)
            state.SkipWithError(sink.lastMessage.c_str());
    }
    hv::SetMessageSink(nullptr);
    ReportFigures(state, bench.database(), archive);
    state.counters["snapshot_s"] = stages.StageSeconds(0);
    state.counters["check_s"] = stages.StageSeconds(1);
    state.counters["deflate_s"] = stages.StageSeconds(2);
}

// Restores the archive the backup of the same size and kind wrote (or writes it first).
void MeasureRestore(benchmark::State& state, BenchDatabase& bench, bool sealed) {
    const fs::path archive = bench.archive(sealed);
    ConfirmingSink sink;
    hv::SetMessageSink(&sink);
    std::string error;
    if (!fs::exists(archive) &&
        (!bench.SealBackups(sealed, error) ||
         !hv::BackupDatabase(bench.database().string(), archive.string()).ok)) {
        state.SkipWithError(error.empty() ? sink.lastMessage.c_str() : error.c_str());
        hv::SetMessageSink(nullptr);
        return;
    }
    const hv::BackupOptions options = bench.RestoreOptions(sealed);
    for (auto _ : state) {
        const hv::RestoreResult result =
            hv::RestoreDatabase(archive.string(), bench.database().string(), options);
        if (result.outcome != hv::RestoreOutcome::Restored)
            state.SkipWithError(sink.lastMessage.c_str());
    }
    hv::SetMessageSink(nullptr);
    ReportFigures(state, bench.database(), archive);
}

void BM_Backup(benchmark::State& state) {
    MeasureBackup(state, DatabaseOf(static_cast<int>(state.range(0))), state.range(1) != 0);
}
void BM_Restore(benchmark::State& state) {
    MeasureRestore(state, DatabaseOf(static_cast<int>(state.range(0))), state.range(1) != 0);
}
void BM_BackupRegister(benchmark::State& state) {
    MeasureBackup(state, Register(), state.range(0) != 0);
}
void BM_RestoreRegister(benchmark::State& state) {
    MeasureRestore(state, Register(), state.range(0) != 0);
}

// Sizes in megabytes, plain (0) and sealed (1); each runs its backup before its restore,
// smallest size first, so the peak memory after the small size can be compared with the
// peak after the large one.
BENCHMARK(BM_Backup)->Args({20, 0})->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Restore)->Args({20, 0})->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Backup)->Args({20, 1})->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Restore)->Args({20, 1})->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Backup)->Args({200, 0})->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Restore)->Args({200, 0})->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Backup)->Args({200, 1})->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Restore)->Args({200, 1})->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
// The register of 100,000 tests, plain (0) and sealed (1), three runs each.
BENCHMARK(BM_BackupRegister)
    ->Arg(0)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_RestoreRegister)
    ->Arg(0)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_BackupRegister)
    ->Arg(1)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_RestoreRegister)
    ->Arg(1)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();

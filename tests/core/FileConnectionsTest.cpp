#include "RecordingSink.h"
#include "TestDatabase.h"
#include "backup/DatabaseBackup.h"
#include "backup/DatabaseRestore.h"
#include "data/AdoDb.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <thread>

using namespace hv;
using namespace hv::test;
namespace fs = std::filesystem;

namespace {

// The file engine keeps its connections and their statements between wrappers: what the
// program reads must still be what the file holds now, whoever wrote or replaced it.
class FileConnectionsTest : public ::testing::Test {
protected:
    void TearDown() override { CAdoDb::CloseIdleConnections(); }

    // The group names in the register, read by a new wrapper.
    std::vector<std::string> GroupNames() {
        CAdoDb db;
        std::vector<std::string> names;
        EXPECT_TRUE(db.Open(install.databasePath()));
        EXPECT_TRUE(db.OpenRecordset("SELECT Name FROM GroupList ORDER BY GroupID"));
        for (; !db.IsEOF(); db.MoveNext())
            names.push_back(db.GetText("Name"));
        return names;
    }

    static bool AddGroup(const std::string& location, const std::string& name) {
        CAdoDb db;
        return db.Open(location) && db.AddRow("GroupList", {{"Name", name}, {"Description", ""}});
    }

    TestInstallation install;
    RecordingSink sink;
};

// Another connection to the file, as another station's program holds one.
struct OtherStation {
    explicit OtherStation(const std::string& path) {
        EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        // Its rows stay in the log until it closes.
        Run("PRAGMA wal_autocheckpoint=0");
    }
    ~OtherStation() { sqlite3_close(db); }
    OtherStation(const OtherStation&) = delete;
    OtherStation& operator=(const OtherStation&) = delete;

    void Run(const std::string& sql) {
        char* message = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
            << (message ? message : "");
        sqlite3_free(message);
    }

    sqlite3* db = nullptr;
};

TEST_F(FileConnectionsTest, KeptStatementsSeeWhatOthersCommitAndNothingLeftOpen) {
    const std::vector<std::string> before = GroupNames();
    {
        OtherStation other(install.databasePath());
        other.Run("INSERT INTO GroupList (Name, Description) VALUES ('Elsewhere', '')");
    }
    std::vector<std::string> expected = before;
    expected.push_back("Elsewhere");
    EXPECT_EQ(GroupNames(), expected);

    // A wrapper closed inside a transaction leaves neither its rows nor its lock behind.
    {
        CAdoDb db;
        ASSERT_TRUE(db.Open(install.databasePath()));
        ASSERT_TRUE(db.Execute("BEGIN IMMEDIATE"));
        ASSERT_TRUE(db.AddRow("GroupList", {{"Name", "Undone"}, {"Description", ""}}));
    }
    EXPECT_EQ(GroupNames(), expected);
    OtherStation other(install.databasePath());
    other.Run("BEGIN IMMEDIATE; INSERT INTO GroupList (Name, Description) VALUES ('Later', ''); "
              "COMMIT");
    expected.push_back("Later");
    EXPECT_EQ(GroupNames(), expected);

    // A value bound in one run is not there for the next run of the same statement.
    CAdoDb db;
    ASSERT_TRUE(db.Open(install.databasePath()));
    ASSERT_TRUE(db.OpenRecordset("SELECT ? AS value", {DbValue(std::string("first"))}));
    EXPECT_EQ(db.GetText("value"), "first");
    ASSERT_TRUE(db.OpenRecordset("SELECT ? AS value"));
    EXPECT_TRUE(db.IsNull("value"));
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(FileConnectionsTest, ManyDifferentStatementsAllRunOnOneConnection) {
    CAdoDb db;
    ASSERT_TRUE(db.Open(install.databasePath()));
    for (int n = 0; n < 2 * 250; ++n) {
        // Past the kept ones, statements are prepared for one use; the first ones stay kept.
        const std::string sql = "SELECT " + std::to_string(n % 250) + " AS n";
        ASSERT_TRUE(db.OpenRecordset(sql)) << sql;
        EXPECT_EQ(db.GetLong("n"), n % 250);
    }
    EXPECT_FALSE(db.Execute("SELECT 1; SELECT 2"));
    EXPECT_EQ(sink.messages.back(), "only one SQL statement can run at a time");
}

// Another station restored the file: the register under the name is a new file, and that
// station's rows may still be in its log. The connection kept to the old file is closed
// without touching the new file's log, and the next wrapper reads the new file.
TEST_F(FileConnectionsTest, FileReplacedByAnotherStationIsOpenedAnewAndItsLogKept) {
    ASSERT_TRUE(AddGroup(install.databasePath(), "Before"));
    const fs::path live = install.databasePath();
    const fs::path replacement = install.path() / "replacement.mdb";
    {
        OtherStation copy(live.string());
        copy.Run("VACUUM INTO '" + replacement.string() + "'");
    }
    ASSERT_TRUE(AddGroup(live.string(), "Replaced"));
    const std::vector<std::string> restored = [&] {
        std::vector<std::string> names = GroupNames();
        names.pop_back();
        return names;
    }();

    for (const char* suffix : {"-wal", "-shm"})
        fs::rename(live.string() + suffix, live.string() + suffix + "-aside");
    fs::rename(replacement, live);
    for (const char* suffix : {"-wal", "-shm"})
        fs::remove(live.string() + suffix + "-aside");
    OtherStation other(live.string());
    other.Run("PRAGMA journal_mode=WAL");
    other.Run("INSERT INTO GroupList (Name, Description) VALUES ('OnlyInTheLog', '')");

    std::vector<std::string> expected = restored;
    expected.push_back("OnlyInTheLog");
    EXPECT_EQ(GroupNames(), expected);
    EXPECT_TRUE(fs::exists(live.string() + "-wal"));
    CAdoDb::CloseIdleConnections();
    EXPECT_EQ(GroupNames(), expected);
}

// A restore in this program, while connections to the file are kept for other threads and
// one wrapper of another thread is open: every later operation reads the restored rows.
TEST_F(FileConnectionsTest, RestoreWithConnectionsOfOtherThreadsReadsTheRestoredRows) {
    const std::string live = install.databasePath();
    const std::string archive = (install.path() / "Backup.zip").string();
    ASSERT_TRUE(AddGroup(live, "Saved"));
    const std::vector<std::string> saved = GroupNames();
    ASSERT_TRUE(BackupDatabase(live, archive).ok);
    ASSERT_TRUE(AddGroup(live, "NotSaved"));

    std::thread([&] { EXPECT_EQ(GroupNames().size(), saved.size() + 1); }).join();
    auto open = std::make_unique<CAdoDb>();
    std::thread([&] { ASSERT_TRUE(open->Open(live)); }).join();

    ASSERT_EQ(RestoreDatabase(archive, live).outcome, RestoreOutcome::Restored);
    const std::size_t restoredCount = saved.size();
    EXPECT_EQ(GroupNames().size(), restoredCount);
    std::thread([&] { EXPECT_EQ(GroupNames().size(), restoredCount); }).join();

    // The wrapper that was open across the restore closes without harm to the new file.
    ASSERT_TRUE(AddGroup(live, "AfterRestore"));
    open.reset();
    std::vector<std::string> names = GroupNames();
    ASSERT_EQ(names.size(), restoredCount + 1);
    EXPECT_EQ(names.back(), "AfterRestore");
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.end() - 1), saved);
}

} // namespace

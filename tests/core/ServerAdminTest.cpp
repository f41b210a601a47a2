// halvoret-admin with a server: connect, init-db, migrate, and two stations' analyses of
// the same test at the same moment. The program itself runs, against the test server.

#include "AdminProgram.h"
#include "AnalysisTestSupport.h"
#include "DatabaseTest.h"
#include "RecordingSink.h"
#include "RegisterDump.h"
#include "analysis/AnalysisRun.h"
#include "common/StationSettings.h"
#include "data/SchemaCheck.h"

#include <atomic>
#include <fstream>
#include <gtest/gtest.h>

using namespace hv;
using namespace hv::test;
namespace fs = std::filesystem;

namespace {

// An empty schema of the test server's database, dropped at the end; its URI reaches it.
class ScratchSchema {
public:
    explicit ScratchSchema(const TestInstallation& install) : m_install(install) {
        static std::atomic<int> counter{0};
        m_name = "hv_scratch_" + std::to_string(getpid()) + "_" + std::to_string(++counter);
        EXPECT_TRUE(install.RunOnServer("CREATE SCHEMA " + m_name));
        m_url = WithParameter(*TestServerUrl(), "options=-csearch_path%3D" + m_name);
    }
    ~ScratchSchema() {
        CAdoDb::CloseIdleConnections();
        m_install.RunOnServer("DROP SCHEMA " + m_name + " CASCADE");
    }
    ScratchSchema(const ScratchSchema&) = delete;
    ScratchSchema& operator=(const ScratchSchema&) = delete;

    const std::string& url() const { return m_url; }

private:
    const TestInstallation& m_install;
    std::string m_name;
    std::string m_url;
};

class ServerAdminTest : public DatabaseTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(AdminProgram())) << "build halvoret-admin first";
    }

    static std::string Err() { return ReadBytes("admin.err"); }
    static std::string Out() { return ReadBytes("admin.out"); }

    RecordingSink sink;
};

INSTANTIATE_TEST_SUITE_P(Server, ServerAdminTest, ::testing::Values(DbEngine::PostgreSQL),
                         EngineName);

TEST_P(ServerAdminTest, ConnectChecksTheRegisterBeforeItWritesHalvoretIni) {
    struct Refusal {
        std::string url;
        int status;
        const char* says;
    };
    ScratchSchema empty(install);
    const std::vector<Refusal> refusals = {
        {"server.example.org/halvoret", 2, "is not a database URL"},
        {"postgresql://station@server:notaport/halvoret", 2, "is not a database URL"},
        {"postgresql://station:secret@server/halvoret", 2, "passwords are never stored"},
        {"postgresql://station:secret@server:notaport/halvoret", 2, "passwords are never stored"},
        {"postgresql://station:se/cret@server/halvoret", 2, "passwords are never stored"},
        {"postgresql://server/halvoret?password=secret&port=x", 2, "passwords are never stored"},
        {"postgresql:///halvoret?host=" + (install.path() / "nothing").string(), 1,
         "cannot connect to"},
        {empty.url(), 1, "does not hold the register: the table GroupList is missing"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.url);
        EXPECT_EQ(RunAdmin("connect " + ShellWord(r.url)), r.status);
        EXPECT_NE(Err().find(r.says), std::string::npos) << Err();
        EXPECT_EQ(Err().find("secret"), std::string::npos) << Err();
        EXPECT_FALSE(fs::exists(kStationSettingsFile));
    }
    // Commands that take a password in the URI show it hidden when they refuse the URI.
    for (const char* command : {"migrate DataBase/DataBase.mdb ", "init-db "}) {
        SCOPED_TRACE(command);
        EXPECT_EQ(RunAdmin(std::string(command) +
                           ShellWord("postgresql://station:secret@server:notaport/halvoret")),
                  2);
        EXPECT_NE(Err().find("postgresql://station:***@server:notaport/halvoret is not a "
                             "database URL"),
                  std::string::npos)
            << Err();
        EXPECT_EQ(Err().find("secret"), std::string::npos) << Err();
    }

    ASSERT_EQ(RunAdmin("connect " + ShellWord(install.databaseUrl())), 0) << Err();
    EXPECT_NE(Out().find("halvoret.ini now names halvoret_tests on "), std::string::npos) << Out();
    EXPECT_EQ(ReadStationSetting(kDatabaseSection, kDatabaseUrlKey), install.databaseUrl());
    {
        // Without the environment variable the program finds the server through the file.
        ScopedEnvironment none(kDatabaseEnvironment, std::nullopt);
        const DatabaseLocation configured = ConfiguredDatabase();
        EXPECT_EQ(configured.engine, DbEngine::PostgreSQL);
        EXPECT_EQ(CountRows("SELECT count(*) FROM ReportList"), 40);
        ASSERT_EQ(RunAdmin("connect --local"), 0) << Err();
        EXPECT_EQ(ConfiguredDatabase().engine, DbEngine::SQLite);
        EXPECT_EQ(ConfiguredDatabase().target, kLocalDatabasePath);
    }
    EXPECT_TRUE(sink.messages.empty());
}

TEST_P(ServerAdminTest, InitDbFillsAnEmptyDatabaseOnceAndGrantsAStationRole) {
    ScratchSchema target(install);
    ASSERT_EQ(RunAdmin("init-db " + ShellWord(target.url())), 0) << Err();
    {
        CAdoDb db;
        ASSERT_TRUE(db.Open(target.url()));
        EXPECT_EQ(SchemaProblem(db), std::nullopt);
        ASSERT_TRUE(db.OpenRecordset("SELECT count(*) AS cnt FROM Product"));
        EXPECT_EQ(db.GetLong("cnt"), 80);
    }
    EXPECT_EQ(RunAdmin("init-db " + ShellWord(target.url())), 1);
    EXPECT_NE(Err().find("refusing to write into"), std::string::npos) << Err();
    EXPECT_EQ(RunAdmin("init-db " + ShellWord(target.url()) + " --station-role NoSuchRole"), 1);
    EXPECT_NE(Err().find("role \"NoSuchRole\" does not exist"), std::string::npos) << Err();
    EXPECT_EQ(RunAdmin("init-db DataBase/x.mdb --station-role someone"), 2);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_P(ServerAdminTest, MigrateCopiesEveryRowAndKeyAndMovesTheCountersPastThem) {
    // A station's file with persons, analysed tests and a deleted newest test.
    const std::string file = (install.path() / "Station.mdb").string();
    std::string error;
    ASSERT_TRUE(CreateDeliveredDatabase(file, error)) << error;
    std::int32_t deleted = 0;
    {
        ScopedEnvironment onFile(kDatabaseEnvironment, file);
        FixedClock clock{InstantAt({2024, 6, 1, 10, 0, 0})};
        ScopedClock useClock{clock};
        const std::int32_t person = AddPerson({});
        for (int day = 1; day <= 3; ++day) {
            CAnalysisRun run(AddTest(person, {2024, 5, day, 9, 0, 0}));
            ASSERT_EQ(run.Prepare(), PrepareResult::Ready);
            run.Run();
        }
        deleted = AddTest(person, {2024, 5, 9, 9, 0, 0});
        CAdoDb db;
        ASSERT_TRUE(db.Open());
        ASSERT_TRUE(db.Execute("DELETE FROM MeasData WHERE MeasID=?", {deleted}));
        ASSERT_TRUE(db.Execute("UPDATE ReportList SET IfShow_F=0 WHERE ReportNo='R07'"));
        ASSERT_TRUE(db.Execute("UPDATE SetValue SET PageHead='1Centre', MachineLM=33"));
    }
    ScratchSchema target(install);
    ASSERT_EQ(RunAdmin("migrate " + ShellWord(file) + " " + ShellWord(target.url())), 0) << Err();
    EXPECT_NE(Out().find("MeasData: 3 rows"), std::string::npos) << Out();
    EXPECT_NE(Out().find("every key kept"), std::string::npos) << Out();
    EXPECT_EQ(DumpRegister(target.url()), DumpRegister(file));
    {
        // The next key continues after the deleted test, as it would in the file.
        CAdoDb db;
        ASSERT_TRUE(db.Open(target.url()));
        ASSERT_TRUE(db.AddRow("MeasData", {{"ExamerID", 1}, {"MeasDate", 45500.0}}));
        EXPECT_EQ(db.LastInsertKey(), deleted + 1);
        ASSERT_TRUE(db.AddRow("GroupList", {{"Name", "next"}}));
        EXPECT_EQ(db.LastInsertKey(), 1); // the file never had a group
    }
    // Never into a database that holds the register already, and only from a register.
    EXPECT_EQ(RunAdmin("migrate " + ShellWord(file) + " " + ShellWord(target.url())), 1);
    EXPECT_NE(Err().find("refusing to migrate"), std::string::npos) << Err();
    std::ofstream("Foreign.mdb") << "not a database";
    ScratchSchema other(install);
    EXPECT_EQ(RunAdmin("migrate Foreign.mdb " + ShellWord(other.url())), 1);
    EXPECT_EQ(RunAdmin("migrate " + ShellWord(other.url()) + " " + ShellWord(file)), 2);
    EXPECT_TRUE(sink.messages.empty());
}

// Two stations ask for the report of the same test at the same moment: one set of value rows,
// one summary, the same pages at both stations, and nothing shown at either.
TEST_P(ServerAdminTest, TwoStationsAnalysingTheSameTestLeaveOneSetOfRows) {
    const std::int32_t person = AddPerson({});
    for (const char* station : {"A", "B"})
        fs::create_directories(fs::path(station) / "Reports");
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        const std::int32_t measId = AddTest(person, {2024, 5, round, 9, 0, 0});
        const std::string analyse =
            "'" + AdminProgram().string() + "' analyze " + std::to_string(measId);
        const int status = std::system(
            ("(cd A && " + analyse + " >out 2>err) & (cd B && " + analyse + " >out 2>err) & wait")
                .c_str());
        ASSERT_EQ(status, 0);
        for (const char* station : {"A", "B"})
            EXPECT_EQ(ReadBytes(fs::path(station) / "err"), "") << station;
        const auto rows = RowsOf(measId);
        std::size_t tablesWithRows = 0;
        for (int number : ValueReportNumbers()) {
            const auto n = CountRows(
                "SELECT count(*) FROM " + ValueTableName(number) + " WHERE MeasID=?", {measId});
            EXPECT_LE(n, 1);
            tablesWithRows += n == 1 ? 1 : 0;
        }
        // Both stations wrote the same pages, and analysing once more changes no row.
        std::map<std::string, std::string> pagesA, pagesB;
        for (const std::string& name : FilesIn("A/Reports"))
            pagesA[name] = ReadBytes(fs::path("A/Reports") / name);
        for (const std::string& name : FilesIn("B/Reports"))
            pagesB[name] = ReadBytes(fs::path("B/Reports") / name);
        EXPECT_EQ(tablesWithRows + 1, pagesA.size()); // a row for every page but the composite
        EXPECT_TRUE(pagesA == pagesB);
        CAnalysisRun again(measId);
        ASSERT_EQ(again.Prepare(), PrepareResult::Ready);
        again.Run();
        EXPECT_EQ(RowsOf(measId), rows);
    }
    EXPECT_TRUE(sink.messages.empty());
}

} // namespace

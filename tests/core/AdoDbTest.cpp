/*
 * Exercises CAdoDb, the database wrapper, on both the file engine and the server engine. Each call
 * that fails is expected to report one message, which RecordingSink collects, and to return false.
 * The tests cover opening, statement errors, keys, cursors, parameter binding, yes/no
 * normalisation, busy locks and batches run through RunBatch. The busy timeout is a static
 * setting. SetUp shortens it to 50 ms so lock waits end quickly, and TearDown restores 5000 ms.
 */
#include "data/AdoDb.h"

#include "ConnectionErrorText.h"
#include "DatabaseTest.h"
#include "FaultTriggers.h"
#include "RecordingSink.h"
#include "TestDatabase.h"
#include "data/StringTable.h"
#include "data/Transaction.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace hv;
using hv::test::DatabaseTest;
using hv::test::kConnectionError;
using hv::test::RecordingSink;
using hv::test::TempDir;
using hv::test::TestInstallation;

namespace {

class AdoDbTest : public DatabaseTest {
protected:
    // The busy timeout is a static setting that every connection opened during the test uses. A
    // blocked write therefore fails after 50 ms.
    void SetUp() override { CAdoDb::SetBusyTimeout(std::chrono::milliseconds(50)); }
    void TearDown() override { CAdoDb::SetBusyTimeout(std::chrono::milliseconds(5000)); }

    // EXPECT rather than ASSERT lets the caller go on and still get a key, read back from the same
    // connection.
    int AddGroup(CAdoDb& db, const std::string& name) {
        EXPECT_TRUE(db.AddRow("GroupList", {{"Name", name}, {"Description", ""}}));
        return db.LastInsertKey();
    }

    RecordingSink sink;
};

// Instantiates every TEST_P of the fixture once per engine. OnServer() tells the runs apart.
HV_ON_BOTH_ENGINES(AdoDbTest);

// What only the file engine does: a path that is not a database, another connection's write
// lock.
class AdoDbFileTest : public ::testing::Test {
protected:
    void SetUp() override { CAdoDb::SetBusyTimeout(std::chrono::milliseconds(50)); }
    void TearDown() override { CAdoDb::SetBusyTimeout(std::chrono::milliseconds(5000)); }

    TestInstallation install;
    RecordingSink sink;
};

// Three ways to miss a database: no file, a text file, and a directory. Each yields exactly one
// message, the common connection text, and leaves the wrapper closed.
TEST_F(AdoDbFileTest, OpenFailuresShowOneConnectionMessageAndReturnFalse) {
    TempDir other;
    std::ofstream(other.file("text.mdb")) << "this is not a database, just some text";
    std::filesystem::create_directory(other.path() / "folder.mdb");
    for (const std::string& path :
         {other.file("missing.mdb"), other.file("text.mdb"), other.file("folder.mdb")}) {
        SCOPED_TRACE(path);
        sink.messages.clear();
        CAdoDb db;
        EXPECT_FALSE(db.Open(path));
        EXPECT_FALSE(db.IsOpen());
        EXPECT_EQ(sink.messages, std::vector<std::string>{kConnectionError});
    }
    // Opening never creates the file it did not find.
    EXPECT_FALSE(std::filesystem::exists(other.file("missing.mdb")));
}

// Open() with no path finds the register in the working directory that the fixture set. The seeded
// ReportList holds 40 rows.
TEST_P(AdoDbTest, OpenFindsTheDatabaseRelativeToTheWorkingDirectory) {
    CAdoDb db;
    ASSERT_TRUE(db.Open());
    ASSERT_TRUE(db.OpenRecordset("SELECT count(*) AS cnt FROM ReportList"));
    EXPECT_EQ(db.GetLong("cnt"), 40);
    EXPECT_TRUE(sink.messages.empty());
}

// One message per failure, 3 in all. The two-statement Execute is refused too. Only the first two
// messages are matched, because each engine words them differently.
TEST_P(AdoDbTest, StatementErrorsShowTheEngineTextOnce) {
    CAdoDb db;
    ASSERT_TRUE(db.Open());
    EXPECT_FALSE(db.Execute("delete from NoSuchTable"));
    EXPECT_FALSE(db.OpenRecordset("select Missing from GroupList"));
    EXPECT_FALSE(db.Execute("delete from GroupList; delete from Examer"));
    ASSERT_EQ(sink.messages.size(), 3u);
    EXPECT_NE(sink.messages[0].find(OnServer() ? "relation \"nosuchtable\" does not exist"
                                               : "no such table: NoSuchTable"),
              std::string::npos);
    EXPECT_NE(sink.messages[1].find(OnServer() ? "column \"missing\" does not exist"
                                               : "no such column: Missing"),
              std::string::npos);
    EXPECT_FALSE(db.IsRecordsetOpen());
    // The connection stays usable after a failed statement.
    EXPECT_TRUE(db.Execute("delete from GroupList"));
}

// With no connection, each call fails and reports once rather than crashing.
TEST_P(AdoDbTest, UnopenedWrapperRefusesWork) {
    CAdoDb db;
    EXPECT_FALSE(db.Execute("delete from GroupList"));
    EXPECT_FALSE(db.OpenRecordset("select * from GroupList"));
    EXPECT_EQ(sink.messages.size(), 2u);
}

// LastInsertKey belongs to the connection. A new one reports 0 until it inserts, while the first
// still reports its own last key. Keys given in a row are consecutive.
TEST_P(AdoDbTest, NewKeyIsReadBackOnTheSameConnectionOnly) {
    CAdoDb first;
    ASSERT_TRUE(first.Open());
    const int a = AddGroup(first, "Morning");
    const int b = AddGroup(first, "Evening");
    EXPECT_GT(a, 0);
    EXPECT_EQ(b, a + 1);

    CAdoDb second;
    ASSERT_TRUE(second.Open());
    EXPECT_EQ(second.LastInsertKey(), 0);
    EXPECT_EQ(first.LastInsertKey(), b);
}

// Deleting the newest row must not let its key be handed out again.
TEST_P(AdoDbTest, KeysAreNeverReused) {
    CAdoDb db;
    ASSERT_TRUE(db.Open());
    ASSERT_TRUE(
        db.AddRow("MeasData", {{"ExamerID", 1}, {"MeasDate", 45000.5}, {"MeasValue", "1-"}}));
    const int first = db.LastInsertKey();
    ASSERT_TRUE(db.Execute("delete from MeasData where MeasID=?", {first}));
    ASSERT_TRUE(
        db.AddRow("MeasData", {{"ExamerID", 1}, {"MeasDate", 45001.5}, {"MeasValue", "2-"}}));
    EXPECT_GT(db.LastInsertKey(), first);
}

// An outer cursor stays open while a fresh connection per group counts its members. Rows 0 and 1
// go to group A and row 2 to B, giving {2, 1}.
TEST_P(AdoDbTest, TwoWrappersAtOnceSeeConsistentDataAndCloseTheirOwnConnections) {
    CAdoDb writer;
    ASSERT_TRUE(writer.Open());
    const int g1 = AddGroup(writer, "A");
    const int g2 = AddGroup(writer, "B");
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(writer.AddRow(
            "Examer", {{"GroupID", i < 2 ? g1 : g2}, {"Name", "p" + std::to_string(i)}}));

    CAdoDb groups;
    ASSERT_TRUE(groups.Open());
    ASSERT_TRUE(groups.OpenRecordset("select * from GroupList order by GroupID"));
    std::vector<int> counts;
    while (!groups.IsEOF()) {
        CAdoDb persons;
        ASSERT_TRUE(persons.Open());
        ASSERT_TRUE(persons.OpenRecordset("select * from Examer where GroupID=?",
                                          {groups.GetLong("GroupID")}));
        int n = 0;
        for (; !persons.IsEOF(); persons.MoveNext())
            ++n;
        counts.push_back(n);
        groups.MoveNext();
    }
    EXPECT_EQ(counts, (std::vector<int>{2, 1}));
    // The outer cursor can return to its first row.
    groups.MoveFirst();
    EXPECT_EQ(groups.GetText("Name"), "A");
}

// A result with no rows is at EOF at once. Fields read as null and empty text, yet the column
// count of Examer (18) is still known.
TEST_P(AdoDbTest, EmptyResultLeavesTheCursorAtEnd) {
    CAdoDb db;
    ASSERT_TRUE(db.Open());
    ASSERT_TRUE(db.OpenRecordset("select * from Examer where ExamerID=?", {12345}));
    EXPECT_TRUE(db.IsEOF());
    EXPECT_TRUE(db.IsNull("Name"));
    EXPECT_EQ(db.GetText("Name"), "");
    EXPECT_EQ(db.FieldCount(), 18);
    db.CloseRecordset();
    EXPECT_FALSE(db.IsRecordsetOpen());
}

// Quotes, format specifiers, SQL text, non-ASCII letters, a 10003-character string, CRLF and the
// empty string all go in as bound parameters. The empty string is found by Name=?, so it is stored
// as empty text and not as null. The final count of 8 shows each insert made exactly one row.
TEST_P(AdoDbTest, HostileTextRoundTripsUnchanged) {
    const std::vector<std::string> texts = {"O'Brien \"Junior\"",
                                            "100% sure",
                                            "%s and %d and %n",
                                            "'; drop table Examer; --",
                                            "Ærøskøbing Þór Ελένη Юлия 王小明 ✓",
                                            std::string(10000, 'x') + "end",
                                            "line1\r\nline2",
                                            ""};
    CAdoDb db;
    ASSERT_TRUE(db.Open());
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        ASSERT_TRUE(db.AddRow("Examer", {{"GroupID", 1}, {"Name", text}, {"Remark", text}}));
        const int id = db.LastInsertKey();
        ASSERT_TRUE(db.OpenRecordset("select * from Examer where Name=?", {text}));
        ASSERT_FALSE(db.IsEOF());
        EXPECT_EQ(db.GetLong("ExamerID"), id);
        EXPECT_EQ(db.GetText("Remark"), text);
    }
    ASSERT_TRUE(db.OpenRecordset("select count(*) as cnt from Examer"));
    EXPECT_EQ(db.GetLong("cnt"), static_cast<int>(texts.size()));
    EXPECT_TRUE(sink.messages.empty());
}

// Value03 was never written, so position 3 reads null. An index or name with no column also reads
// null instead of failing.
TEST_P(AdoDbTest, FieldsReadByNameAndPosition) {
    CAdoDb db;
    ASSERT_TRUE(db.Open());
    ASSERT_TRUE(db.AddRow("ReportValue01", {{"MeasID", 7}, {"Value01", 1.5}, {"Value02", 2.25}}));
    ASSERT_TRUE(db.OpenRecordset("select * from ReportValue01 where MeasID=?", {7}));
    EXPECT_EQ(db.FieldName(0), "MeasID");
    EXPECT_EQ(db.Field(0).AsLong(), 7);
    EXPECT_DOUBLE_EQ(db.Field(1).AsDouble(), 1.5);
    EXPECT_DOUBLE_EQ(db.Field(2).AsDouble(), 2.25);
    EXPECT_TRUE(db.Field(3).IsNull());
    EXPECT_DOUBLE_EQ(db.GetDouble("value02"), 2.25); // names are case-insensitive
    EXPECT_TRUE(db.Field(99).IsNull());
    EXPECT_TRUE(db.Field("NoSuchColumn").IsNull());
}

// UpdateRow writes only the row whose GroupID matches. The other row keeps its name.
TEST_P(AdoDbTest, UpdateRowChangesOnlyTheKeyedRow) {
    CAdoDb db;
    ASSERT_TRUE(db.Open());
    const int a = AddGroup(db, "first");
    const int b = AddGroup(db, "second");
    ASSERT_TRUE(
        db.UpdateRow("GroupList", "GroupID", a, {{"Name", "renamed"}, {"Description", "x"}}));
    ASSERT_TRUE(db.OpenRecordset(
        "select Name from GroupList where GroupID in (?, ?) order by GroupID", {a, b}));
    EXPECT_EQ(db.GetText("Name"), "renamed");
    db.MoveNext();
    EXPECT_EQ(db.GetText("Name"), "second");
}

// Any nonzero written to a yes/no column, on insert or update, is stored as -1. Zero stays 0 and
// null stays null. The cases 1, -1 and 5 are the three rows that match Sex=-1.
TEST_P(AdoDbTest, YesNoColumnsHoldMinusOneOrZero) {
    struct Case {
        DbValue written;
        DbValue stored;
    };
    const std::vector<Case> cases = {{1, -1}, {-1, -1}, {0, 0}, {5, -1}, {DbValue(), DbValue()}};
    CAdoDb db;
    ASSERT_TRUE(db.Open());
    for (const Case& c : cases) {
        ASSERT_TRUE(db.AddRow("Examer", {{"Name", "x"}, {"Sex", c.written}}));
        const int id = db.LastInsertKey();
        ASSERT_TRUE(db.OpenRecordset("select Sex from Examer where ExamerID=?", {id}));
        EXPECT_EQ(db.Field("Sex"), c.stored);
        // Updates normalise the same way.
        ASSERT_TRUE(db.Execute("update Examer set Sex=? where ExamerID=?", {c.written, id}));
        ASSERT_TRUE(db.OpenRecordset("select Sex from Examer where ExamerID=?", {id}));
        EXPECT_EQ(db.Field("Sex"), c.stored);
    }
    // The search condition for men (-1) finds rows saved with 1.
    ASSERT_TRUE(db.OpenRecordset("select count(*) as cnt from Examer where Sex=?", {-1}));
    EXPECT_EQ(db.GetLong("cnt"), 3);
    ASSERT_TRUE(db.Execute("update ReportList set IfShow_M=? where ReportNo=?", {1, "R01"}));
    ASSERT_TRUE(db.OpenRecordset("select IfShow_M from ReportList where ReportNo='R01'"));
    EXPECT_EQ(db.GetLong("IfShow_M"), -1);
    EXPECT_TRUE(db.GetFlag("IfShow_M"));
}

// A raw SQLite handle takes the write lock with BEGIN IMMEDIATE and holds an uncommitted row. The
// wrapper can still read, but sees 0 rows. Its own insert fails after the 50 ms busy timeout with
// a message mentioning the lock. Once the holder commits, the held row is the only one.
TEST_F(AdoDbFileTest, WriteHeldByAnotherConnectionFailsAfterTheBusyTimeout) {
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(install.databasePath().c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE; INSERT INTO GroupList (Name) VALUES ('held')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    {
        CAdoDb db;
        ASSERT_TRUE(db.Open()); // readers are not blocked by a writer
        ASSERT_TRUE(db.OpenRecordset("select count(*) as cnt from GroupList"));
        EXPECT_EQ(db.GetLong("cnt"), 0); // the uncommitted row is not seen
        EXPECT_FALSE(db.Execute("insert into GroupList (Name) values (?)", {"blocked"}));
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_NE(sink.messages[0].find("locked"), std::string::npos);
    }
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);

    CAdoDb db;
    ASSERT_TRUE(db.Open());
    ASSERT_TRUE(db.OpenRecordset("select Name from GroupList"));
    EXPECT_EQ(db.GetText("Name"), "held");
    EXPECT_EQ(db.RecordCount(), 1u);
}

// 128 four-character values make 512 characters, which come back unshortened, along with the
// fractional MeasDate.
TEST_P(AdoDbTest, LongMeasurementStringIsStoredWhole) {
    std::string value;
    for (int i = 0; i < 128; ++i)
        value += "299-";
    ASSERT_EQ(value.size(), 512u);
    CAdoDb db;
    ASSERT_TRUE(db.Open());
    ASSERT_TRUE(
        db.AddRow("MeasData", {{"ExamerID", 3}, {"MeasDate", 45000.25}, {"MeasValue", value}}));
    ASSERT_TRUE(db.OpenRecordset("select * from MeasData where MeasID=?", {db.LastInsertKey()}));
    EXPECT_EQ(db.GetText("MeasValue"), value);
    EXPECT_DOUBLE_EQ(db.GetDouble("MeasDate"), 45000.25);
}

// A batch runs each statement as if it ran on its own, inside a transaction or not: each
// sees what the ones before it wrote, and a refused one is told, undoes only itself and
// leaves the others to run.
TEST_P(AdoDbTest, ABatchRunsEachStatementAsIfItRanAlone) {
    // The trigger refuses an insert whose Name is 'refused' and reports "refused here". The count
    // query sees the earlier insert (1). The refused insert leaves an empty result. 'last' still
    // goes in, so the final query lists first and last and the table ends with 2 rows. The same
    // holds with and without a transaction.
    CAdoDb db;
    ASSERT_TRUE(db.Open());
    ASSERT_TRUE(db.ExecuteScript(RefusingTrigger(install.engine(), "refuse", "INSERT", "GroupList",
                                                 "refused here", "NEW.Name = 'refused'")));
    const std::vector<DbStatement> batch{
        db.InsertStatement("GroupList", {{"Name", "first"}}),
        {"SELECT count(*) AS n FROM GroupList WHERE Name=?", {"first"}},
        db.InsertStatement("GroupList", {{"Name", "refused"}}),
        db.InsertStatement("GroupList", {{"Name", "last"}}),
        {"SELECT Name FROM GroupList ORDER BY GroupID", {}}};
    for (const bool inTransaction : {true, false}) {
        SCOPED_TRACE(inTransaction ? "in a transaction" : "alone");
        sink.messages.clear();
        ASSERT_TRUE(db.Execute("DELETE FROM GroupList"));
        WriteTransaction transaction(db);
        if (inTransaction) {
            ASSERT_TRUE(transaction.Begin());
        }
        std::vector<std::optional<CAdoDb::Result>> results;
        EXPECT_FALSE(db.RunBatch(batch, results));
        ASSERT_EQ(results.size(), batch.size());
        ASSERT_TRUE(results[0] && results[1] && results[3] && results[4]);
        EXPECT_FALSE(results[2]);
        EXPECT_EQ(results[1]->rows, (std::vector<std::vector<DbValue>>{{DbValue(1)}}));
        EXPECT_EQ(results[4]->rows,
                  (std::vector<std::vector<DbValue>>{{DbValue("first")}, {DbValue("last")}}));
        if (inTransaction) {
            EXPECT_TRUE(transaction.Commit());
        }
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_NE(sink.messages.front().find("refused here"), std::string::npos);
        ASSERT_TRUE(db.OpenRecordset("SELECT count(*) AS n FROM GroupList"));
        EXPECT_EQ(db.GetLong("n"), 2);
    }
    // Without a failure every statement gives its rows, and the batch succeeds.
    std::vector<std::optional<CAdoDb::Result>> results;
    WriteTransaction transaction(db);
    ASSERT_TRUE(transaction.Begin());
    // The table already holds 'first' from the loop, so inserting it again makes the count of
    // 'first' rows 2.
    EXPECT_TRUE(db.RunBatch({batch[0], batch[1]}, results));
    ASSERT_TRUE(results[0] && results[1]);
    EXPECT_EQ(results[1]->rows.front().front().AsInt64(), 2);
}

// Queries read together (on a server in one round trip, outside a transaction too); one that
// fails is told and the others answer. A batch that ends at its first failure runs nothing
// after it.
TEST_P(AdoDbTest, QueriesOfABatchAnswerAroundARefusedOneUnlessTheBatchEndsThere) {
    // The middle query names a missing column. With AfterAll the third query still answers; with
    // AtFirstFailure its result stays empty. In both cases exactly one message is reported.
    CAdoDb db;
    ASSERT_TRUE(db.Open());
    AddGroup(db, "one");
    const std::vector<DbStatement> batch{{"SELECT Name FROM GroupList", {}},
                                         {"SELECT Missing FROM GroupList", {}},
                                         {"SELECT count(*) AS n FROM GroupList", {}}};
    for (const BatchEnd end : {BatchEnd::AfterAll, BatchEnd::AtFirstFailure}) {
        sink.messages.clear();
        std::vector<std::optional<CAdoDb::Result>> results;
        EXPECT_FALSE(db.RunBatch(batch, results, end));
        ASSERT_TRUE(results[0]);
        EXPECT_EQ(results[0]->names, std::vector<std::string>{"Name"});
        EXPECT_EQ(results[0]->rows, (std::vector<std::vector<DbValue>>{{DbValue("one")}}));
        EXPECT_FALSE(results[1]);
        EXPECT_EQ(results[2].has_value(), end == BatchEnd::AfterAll);
        EXPECT_EQ(sink.messages.size(), 1u);
    }
    std::vector<std::optional<CAdoDb::Result>> results;
    EXPECT_TRUE(db.RunBatch({batch[0], batch[2]}, results));
    EXPECT_EQ(results[1]->rows.front().front().AsInt64(), 1);
    // A batch run outside a transaction leaves none open behind it.
    EXPECT_FALSE(db.InTransaction());
}

// A failure that ends the transaction ends the batch too: nothing after it runs outside the
// transaction, and nothing of the transaction is stored.
TEST_P(AdoDbTest, ABatchEndsWithItsTransaction) {
    // The trigger on Examer ends the whole transaction. The rest of the batch is not run. Commit
    // fails, and the 'before' row is undone too, so GroupList ends empty.
    CAdoDb db;
    ASSERT_TRUE(db.Open());
    ASSERT_TRUE(db.ExecuteScript(
        EndingTrigger(install.engine(), "ending", "INSERT", "Examer", "disk failed")));
    WriteTransaction transaction(db);
    ASSERT_TRUE(transaction.Begin());
    std::vector<std::optional<CAdoDb::Result>> results;
    EXPECT_FALSE(db.RunBatch({db.InsertStatement("GroupList", {{"Name", "before"}}),
                              db.InsertStatement("Examer", {{"Name", "ends it"}}),
                              db.InsertStatement("GroupList", {{"Name", "after"}})},
                             results));
    EXPECT_FALSE(results[1] || results[2]);
    EXPECT_FALSE(transaction.Active());
    EXPECT_FALSE(transaction.Commit());
    EXPECT_EQ(sink.messages.size(), 1u);
    ASSERT_TRUE(db.OpenRecordset("SELECT count(*) AS n FROM GroupList"));
    EXPECT_EQ(db.GetLong("n"), 0);
}

// Null reads as "" and 0. Numbers and text convert both ways. A flag is true when the low 16 bits
// are nonzero, so 0x10000 reads false while 1 and -1 read true.
TEST(DbValueTest, ConversionsAsCallersReadThem) {
    EXPECT_EQ(DbValue().AsText(), "");
    EXPECT_EQ(DbValue().AsLong(), 0);
    EXPECT_EQ(DbValue(172).AsText(), "172");
    EXPECT_EQ(DbValue("172").AsLong(), 172);
    EXPECT_DOUBLE_EQ(DbValue("7.35").AsDouble(), 7.35);
    EXPECT_EQ(DbValue(0.5).AsText(), "0.5");
    EXPECT_TRUE(DbValue(-1).AsFlag());
    EXPECT_TRUE(DbValue(1).AsFlag());
    EXPECT_FALSE(DbValue(0).AsFlag());
    EXPECT_FALSE(DbValue(0x10000).AsFlag()); // only the low 16 bits count
}

} // namespace

// Deleting persons and tests, and erasing persons: nothing stays under their keys, in the
// register's tables, in the bytes of the file and its log, or in the pages on disk.

#include "AnalysisTestSupport.h"
#include "DatabaseTest.h"
#include "FaultTriggers.h"
#include "RecordingSink.h"
#include "TempDir.h"
#include "access/Trail.h"
#include "analysis/AnalysisRun.h"
#include "analysis/PageOwner.h"
#include "analysis/PageSet.h"
#include "data/OperatorTexts.h"
#include "data/Schema.h"
#include "persons/Erasure.h"
#include "persons/PersonStore.h"
#include "persons/TestRecords.h"
#include "viewing/ContrastPage.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace hv;
using namespace hv::test;
namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace {

// A person whose texts only her rows hold, with a test analysed and one with a stored text,
// beside another person with an analysed test. The Reports folder holds her pages, the
// first comparison page is of her test, the second of his.
struct Scene {
    std::string name, remark, measValue, valueText;
    std::int32_t ann = 0, ben = 0;
    std::int32_t annAnalysed = 0, annStored = 0, benTest = 0;
    std::vector<std::int32_t> AnnTests() const { return {annAnalysed, annStored}; }
    std::vector<std::string> AnnTexts() const { return {name, remark, measValue, valueText}; }
};

class PersonsErasure : public DatabaseTest {
protected:
    void SetUp() override { CAdoDb::SetBusyTimeout(std::chrono::milliseconds(50)); }
    void TearDown() override { CAdoDb::SetBusyTimeout(std::chrono::milliseconds(5000)); }

    // Each scene's texts carry its number, so that scenes in one register stay apart.
    static Scene MakeScene(int number) {
        const std::string n = std::to_string(number);
        Scene s{"Quillon Vexmarrow " + n, "remark-Tz8qLw-" + n, "7-7-0-measured-Jr5Wp" + n + "-",
                "valuetext-Hn3Lzk-" + n};
        s.ann = AddPerson({.name = s.name, .male = false});
        s.ben = AddPerson({.name = "Ben Other"});
        Exec("UPDATE Examer SET Remark=? WHERE ExamerID=?", {s.remark, s.ann});
        s.annAnalysed = AddTest(s.ann, {2024, 3, 1, 9, 0, 0});
        s.annStored = AddTest(s.ann, {2024, 4, 1, 9, 0, 0});
        Exec("UPDATE MeasData SET MeasValue=? WHERE MeasID=?", {s.measValue, s.annStored});
        Exec("INSERT INTO ReportValue09 (MeasID, Value01) VALUES (?, ?)",
             {s.annStored, s.valueText});
        s.benTest = AddTest(s.ben, {2024, 5, 1, 9, 0, 0});
        Analyse(s.benTest);
        Analyse(s.annAnalysed);
        EXPECT_FALSE(BuildContrastPage(s.annAnalysed, 1).path.empty());
        EXPECT_FALSE(BuildContrastPage(s.benTest, 2).path.empty());
        EXPECT_FALSE(RowsOf(s.annAnalysed).empty());
        return s;
    }

    static void Analyse(std::int32_t measId) {
        CAnalysisRun run(measId);
        ASSERT_EQ(run.Prepare(), PrepareResult::Ready);
        ASSERT_TRUE(run.Run());
    }

    static void Exec(const std::string& sql, const DbParams& params = {}) {
        CAdoDb db;
        ASSERT_TRUE(db.Open());
        ASSERT_TRUE(db.Execute(sql, params)) << sql;
    }

    // Rows of every table with a column of that name whose value is one of keys; the trail,
    // which names keys only, is left out.
    static long RowsUnder(const std::string& column, const std::vector<std::int32_t>& keys) {
        long rows = 0;
        for (const TableDef& table : SchemaTables()) {
            const bool has = std::any_of(table.columns.begin(), table.columns.end(),
                                         [&](const ColumnDef& c) { return c.name == column; });
            if (!has || table.name == "Trail")
                continue;
            for (const std::int32_t key : keys)
                rows += CountRows(
                    "SELECT count(*) AS cnt FROM " + table.name + " WHERE " + column + "=?", {key});
        }
        return rows;
    }

    // The file and its log as bytes (empty on a server).
    std::string RegisterBytes() const {
        if (OnServer())
            return {};
        return ReadBytes(install.databasePath()) + ReadBytes(install.databasePath() + "-wal");
    }

    static std::vector<std::string> ReportPages() {
        std::vector<std::string> pages;
        for (const std::string& name : FilesIn("Reports"))
            if (IsPageFileName(name))
                pages.push_back(name);
        return pages;
    }

    // The pages the work folders of Reports' page sets hold (the spare keeps the set the
    // last analysis replaced).
    static std::size_t PagesInSetFolders() {
        std::size_t pages = 0;
        for (const fs::path& folder : PageSetFolders("Reports"))
            for (const std::string& name : FilesIn(folder))
                pages += IsPageFileName(name) ? 1 : 0;
        return pages;
    }

    static long TrailEntries(std::int32_t examerId, const std::string& action) {
        return CountRows("SELECT count(*) AS cnt FROM Trail WHERE ExamerID=? AND Action=?",
                         {examerId, action});
    }
};

HV_ON_BOTH_ENGINES(PersonsErasure);

bool EraseOnOwnConnection(std::int32_t examerId) {
    CAdoDb db;
    return db.Open() && ErasePersons(db, {examerId}).erased;
}

struct Way {
    const char* label;
    bool personGoes; // the person's own row goes too
    std::function<bool(const Scene&)> erase;
    const char* notDone; // what the operator is told when it fails
};

const std::vector<Way> kWays = {
    {"delete person", true, [](const Scene& s) { return DeletePerson(s.ann); },
     "The person was not deleted."},
    {"delete tests", false, [](const Scene& s) { return DeleteTests(s.AnnTests()); },
     "The tests were not deleted."},
    {"erase person", true, [](const Scene& s) { return EraseOnOwnConnection(s.ann); }, nullptr},
};

TEST_P(PersonsErasure, NothingStaysUnderTheErasedKeysAndOthersAreUntouched) {
    int number = 0;
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.label);
        WriteBytes("Reports/Pagebg.jpg", "a picture the pages show");
        const Scene s = MakeScene(++number);
        const std::map<std::string, std::string> benRows = RowsOf(s.benTest);
        ASSERT_FALSE(benRows.empty());
        for (const std::string& text : s.AnnTexts())
            ASSERT_TRUE(OnServer() || RegisterBytes().find(text) != std::string::npos) << text;
        ASSERT_FALSE(ReportPages().empty());

        RecordingSink sink;
        ASSERT_TRUE(way.erase(s));
        EXPECT_THAT(sink.messages, ::testing::IsEmpty());

        EXPECT_EQ(RowsUnder("MeasID", s.AnnTests()), 0);
        EXPECT_EQ(RowsUnder("ExamerID", {s.ann}), way.personGoes ? 0 : 1);
        EXPECT_EQ(RowsOf(s.benTest), benRows);
        EXPECT_EQ(RowsUnder("ExamerID", {s.ben}), 2); // his row and his test
        EXPECT_THAT(ReportPages(), ::testing::IsEmpty());
        EXPECT_TRUE(fs::exists("Reports/Pagebg.jpg")); // the pictures stay
        EXPECT_FALSE(fs::exists(ContrastPageFile(1)));
        EXPECT_TRUE(fs::exists(ContrastPageFile(2)));

        const std::string bytes = RegisterBytes();
        for (const std::string& text : s.AnnTexts()) {
            if (way.personGoes || (text != s.name && text != s.remark)) {
                EXPECT_EQ(bytes.find(text), std::string::npos) << text;
            }
        }

        if (way.personGoes) {
            EXPECT_EQ(TrailEntries(s.ann, "person.deleted"), 1);
        } else {
            EXPECT_EQ(TrailEntries(s.ann, "test.deleted"), 2);
        }
    }
}

TEST_P(PersonsErasure, ThePagesAnAnalysisKeptForTheNextOneGoWithTheirTest) {
    int number = 0;
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.label);
        const Scene s = MakeScene(++number);
        // His analysis again: Reports shows his pages, the folder kept for the next set hers.
        Analyse(s.benTest);
        const std::vector<std::string> his = ReportPages();
        ASSERT_GT(PagesInSetFolders(), 0u);

        ASSERT_TRUE(way.erase(s));
        EXPECT_EQ(PagesInSetFolders(), 0u);
        EXPECT_EQ(ReportPages(), his);
        Analyse(s.benTest); // made in the folder emptied of her pages
        EXPECT_EQ(ReportPages(), his);
    }
}

TEST_P(PersonsErasure, AnErasureThatFailsMidwayLeavesEverythingAsItWas) {
    // The text report's table is one of many the erasure goes through; its delete fails.
    CAdoDb owner;
    ASSERT_TRUE(owner.Open());
    ASSERT_TRUE(owner.ExecuteScript(
        RefusingTrigger(GetParam(), "KeepTexts", "DELETE", "ReportValue09", "texts are kept")));
    owner.Close();
    int number = 0;
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.label);
        const Scene s = MakeScene(++number);
        const std::map<std::string, std::string> annRows = RowsOf(s.annAnalysed);
        const long annRowCount = RowsUnder("ExamerID", {s.ann}) + RowsUnder("MeasID", s.AnnTests());
        const std::vector<std::string> pages = ReportPages();

        RecordingSink sink;
        CAdoDb db;
        ASSERT_TRUE(db.Open());
        ErasureResult result;
        if (way.notDone) {
            EXPECT_FALSE(way.erase(s));
            ASSERT_EQ(sink.messages.size(), 1u);
            EXPECT_THAT(sink.messages[0], HasSubstr("texts are kept"));
            EXPECT_THAT(sink.messages[0], HasSubstr(way.notDone));
        } else {
            result = ErasePersons(db, {s.ann});
            EXPECT_FALSE(result.erased);
            EXPECT_THAT(result.message, HasSubstr("texts are kept"));
            EXPECT_THAT(sink.messages, ::testing::IsEmpty());
        }
        db.Close();

        EXPECT_EQ(RowsOf(s.annAnalysed), annRows);
        EXPECT_EQ(RowsUnder("ExamerID", {s.ann}) + RowsUnder("MeasID", s.AnnTests()), annRowCount);
        EXPECT_EQ(ReportPages(), pages);
        EXPECT_TRUE(fs::exists(ContrastPageFile(1)));
        EXPECT_EQ(TrailEntries(s.ann, "person.deleted") + TrailEntries(s.ann, "test.deleted"), 0);
    }
}

TEST_P(PersonsErasure, ADryRunCountsWhatWouldGoAndChangesNothing) {
    const Scene s = MakeScene(1);
    const long before = RowsUnder("ExamerID", {s.ann}) + RowsUnder("MeasID", s.AnnTests());
    CAdoDb db;
    ASSERT_TRUE(db.Open());
    const ErasureResult dry = ErasePersons(db, {s.ann}, true);
    ASSERT_TRUE(dry.erased) << dry.message;
    ASSERT_EQ(dry.persons.size(), 1u);
    EXPECT_EQ(dry.persons[0].examerId, s.ann);
    EXPECT_EQ(dry.persons[0].measIds, s.AnnTests());
    // Every row under the tests but their own two in MeasData.
    EXPECT_EQ(dry.persons[0].valueRows, RowsUnder("MeasID", s.AnnTests()) - 2);
    EXPECT_EQ(RowsUnder("ExamerID", {s.ann}) + RowsUnder("MeasID", s.AnnTests()), before);
    EXPECT_FALSE(ReportPages().empty());

    const ErasureResult done = ErasePersons(db, {s.ann});
    ASSERT_TRUE(done.erased) << done.message;
    EXPECT_EQ(done.persons[0].valueRows, dry.persons[0].valueRows);
    EXPECT_GT(done.pagesRemoved, 1);
}

TEST_P(PersonsErasure, AnUnknownPersonErasesNobody) {
    const Scene s = MakeScene(1);
    CAdoDb db;
    ASSERT_TRUE(db.Open());
    const ErasureResult result = ErasePersons(db, {s.ann, 9999});
    EXPECT_FALSE(result.erased);
    EXPECT_EQ(result.unknown, std::vector<std::int32_t>{9999});
    EXPECT_EQ(result.message, "There is no person 9999 in the register; nothing was erased.");
    EXPECT_EQ(RowsUnder("ExamerID", {s.ann}), 3);
}

TEST_P(PersonsErasure, AStationStillShowingAnErasedTestWritesNothingUnderIt) {
    const Scene s = MakeScene(1);
    CAnalysisRun run(s.annStored);
    ASSERT_EQ(run.Prepare(), PrepareResult::Ready);
    ASSERT_TRUE(EraseOnOwnConnection(s.ann));

    RecordingSink sink;
    EXPECT_FALSE(run.Run());
    EXPECT_THAT(sink.messages,
                ::testing::ElementsAre("There is no test " + std::to_string(s.annStored) +
                                       " in the database, so no report was made."));
    EXPECT_EQ(RowsUnder("MeasID", s.AnnTests()), 0);
    EXPECT_THAT(ReportPages(), ::testing::IsEmpty());
    EXPECT_TRUE(run.PagesWritten().empty());
}

TEST_P(PersonsErasure, DeletingAPersonErasedElsewhereSaysSo) {
    const Scene s = MakeScene(1);
    ASSERT_TRUE(EraseOnOwnConnection(s.ann));
    RecordingSink sink;
    EXPECT_TRUE(DeletePerson(s.ann));
    EXPECT_THAT(sink.messages,
                ::testing::ElementsAre(std::string(texts::kPersonNoLongerInRegister)));
}

// Which persons have not been tested since a day, on a fixed set of dates.
TEST_P(PersonsErasure, PersonsNotTestedSinceADayAreFoundByTheirNewestTestOrFirstTrailEntry) {
    struct Person {
        const char* label;
        std::vector<DateTime> tests;
        std::optional<std::string> firstEntry; // UTC
        enum { Older, Kept, Undated } found;
    };
    const std::vector<Person> persons = {
        {"old test only", {{2023, 12, 31, 23, 59, 0}}, std::nullopt, Person::Older},
        {"old and new test", {{2020, 1, 1}, {2024, 1, 1, 0, 0, 1}}, std::nullopt, Person::Kept},
        {"test on the day", {{2024, 1, 1, 8, 0, 0}}, "2020-01-01T00:00:00Z", Person::Kept},
        {"no test, old entry", {}, "2023-06-30T10:00:00Z", Person::Older},
        {"no test, entry on the day", {}, "2024-01-01T00:00:00Z", Person::Kept},
        {"no test, no entry", {}, std::nullopt, Person::Undated},
    };
    PersonsNotTested expected;
    for (const Person& p : persons) {
        const std::int32_t examerId = AddPerson({.name = p.label});
        for (const DateTime& when : p.tests)
            AddTest(examerId, when);
        if (p.firstEntry) {
            ASSERT_TRUE(AppendTrail({TrailAction::PersonAdded, examerId, {}, {}, {}}));
            Exec("UPDATE Trail SET At=? WHERE ExamerID=?", {*p.firstEntry, examerId});
        }
        if (p.found == Person::Older)
            expected.older.push_back(examerId);
        else if (p.found == Person::Undated)
            expected.undated.push_back(examerId);
    }
    CAdoDb db;
    ASSERT_TRUE(db.Open());
    std::string error;
    const std::optional<PersonsNotTested> found =
        FindPersonsNotTestedSince(db, "2024-01-01", error);
    ASSERT_TRUE(found) << error;
    EXPECT_EQ(found->older, expected.older);
    EXPECT_EQ(found->undated, expected.undated);
}

TEST(PageOwners, OnlyThePagesOfTheGivenTestsAreRemoved) {
    TempDir dir;
    const fs::path reports = dir.path() / "Reports";
    fs::create_directory(reports);
    const auto write = [](const fs::path& file) { WriteBytes(file, "page"); };
    std::string error;
    ASSERT_TRUE(WriteOwnerFile(reports / kPageSetOwnerName, 5, error)) << error;
    write(reports / "00-Compositive Report.htm");
    write(reports / "07-Liver.htm");
    write(reports / "Pagebg.jpg");
    const fs::path first = dir.path() / "Contrast01.htm", second = dir.path() / "Contrast02.htm";
    write(first);
    write(second);
    ASSERT_TRUE(WriteOwnerFile(OwnerFileOf(first), 6, error)) << error;
    ASSERT_TRUE(WriteOwnerFile(OwnerFileOf(second), 5, error)) << error;

    struct Case {
        std::set<std::int32_t> tests;
        int removed;
        std::vector<std::string> left;
    };
    const std::vector<Case> cases = {
        {{4}, 0, {"00-Compositive Report.htm", "07-Liver.htm", "Pagebg.jpg"}},
        {{6}, 1, {"00-Compositive Report.htm", "07-Liver.htm", "Pagebg.jpg"}},
        {{5}, 3, {"Pagebg.jpg"}},
    };
    for (const Case& c : cases) {
        int removed = 0;
        ASSERT_TRUE(RemovePagesOf(c.tests, reports, dir.path(), removed).ok);
        EXPECT_EQ(removed, c.removed);
        EXPECT_EQ(FilesIn(reports), c.left);
    }
    EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"Reports"});
    EXPECT_FALSE(fs::exists(reports / kPageSetOwnerName));
}

// Another process of the station, started by fork: it does first, says so, waits until it
// is told to go on, then does then. Its exit status is 0 when both succeeded.
class OtherProcess {
public:
    OtherProcess(const std::function<bool()>& first, const std::function<bool()>& then) {
        if (::pipe(m_ready) != 0 || ::pipe(m_go) != 0)
            return;
        m_pid = ::fork();
        if (m_pid != 0)
            return;
        const char done = first() ? 1 : 0;
        char go = 0;
        const bool told = ::write(m_ready[1], &done, 1) == 1 && ::read(m_go[0], &go, 1) == 1;
        ::_exit(done && told && then() ? 0 : 1);
    }
    // Whether first succeeded.
    bool Ready() {
        char done = 0;
        return m_pid > 0 && ::read(m_ready[0], &done, 1) == 1 && done == 1;
    }
    // Tells it to go on and waits for its end: its exit status.
    int Finish() {
        const char go = 1;
        int status = 0;
        if (::write(m_go[1], &go, 1) != 1 || ::waitpid(m_pid, &status, 0) != m_pid)
            return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_pid = -1;
    int m_ready[2] = {-1, -1};
    int m_go[2] = {-1, -1};
};

// Makes a set of two pages for a test and puts it in place in Reports; true when done.
bool PutTwoPages(std::int32_t owner) {
    PageSet set{"Reports"};
    std::string error;
    return set.Begin(error) && set.Own(owner, error) && set.Write("01-Heart", "<p>1</p>", error) &&
           set.Write("07-Liver", "<p>7</p>", error) && set.Commit(error);
}

std::size_t PagesInFolder(const fs::path& folder) {
    std::size_t pages = 0;
    for (const std::string& name : FilesIn(folder))
        pages += IsPageFileName(name) ? 1 : 0;
    return pages;
}

TEST(PageOwners, TheSparesOfEveryProcessLoseThePagesOfTheTestsButASetBeingMadeIsLeftAlone) {
    TempDir dir;
    ScopedWorkingDir cwd(dir.path());
    fs::create_directory("Reports");
    WriteBytes("Reports/Pagebg.jpg", "picture");
    // Another process keeps a spare with a set of test 5, and makes a set after the erasure.
    OtherProcess other([] { return PutTwoPages(5) && PutTwoPages(9); },
                       [] { return PutTwoPages(10) && FilesIn("Reports").size() == 3; });
    ASSERT_TRUE(other.Ready());
    // This process keeps one too: Reports shows test 6.
    ASSERT_TRUE(PutTwoPages(5));
    ASSERT_TRUE(PutTwoPages(6));
    // And a set is being made in a folder that still holds test 5's pages.
    const fs::path busy = PageSetWorkFolder("Reports") / "Reports.pages-busy";
    fs::create_directory(busy);
    std::string error;
    ASSERT_TRUE(WriteOwnerFile(busy / kPageSetOwnerName, 5, error)) << error;
    WriteBytes(busy / "01-Heart.htm", "page");
    FolderHold held;
    ASSERT_TRUE(held.Hold(busy));
    ASSERT_EQ(PageSetFolders("Reports").size(), 3u);

    int removed = 0;
    ASSERT_TRUE(RemovePagesOf({5}, "Reports", dir.path(), removed).ok);
    EXPECT_EQ(removed, 4);
    for (const fs::path& folder : PageSetFolders("Reports")) {
        EXPECT_EQ(PagesInFolder(folder), folder == busy ? 1u : 0u) << folder;
        EXPECT_EQ(fs::exists(folder / kPageSetOwnerName), folder == busy) << folder;
        EXPECT_EQ(fs::exists(folder / "Pagebg.jpg"), folder != busy) << folder; // pictures stay
    }
    EXPECT_EQ(FilesIn("Reports"),
              (std::vector<std::string>{"01-Heart.htm", "07-Liver.htm", "Pagebg.jpg"}));
    EXPECT_EQ(ReadOwnerFile("Reports/.test"), 6);
    EXPECT_EQ(other.Finish(), 0);
    EXPECT_EQ(ReadOwnerFile("Reports/.test"), 10);
    DiscardSparePageSet();
}

} // namespace

// The trail: every operation of the core records itself in the register, with keys and never
// a person's name, in the same transaction as its change; an entry that cannot be written
// makes the operation fail and change nothing; the chain finds entries altered, removed or
// inserted by hand.

#include "access/Trail.h"

#include "ExchangeFixture.h"
#include "FaultTriggers.h"
#include "RegisterDump.h"
#include "access/Session.h"
#include "analysis/AnalysisRun.h"
#include "backup/DatabaseBackup.h"
#include "exchange/FormulaGuard.h"
#include "exchange/RegisterExport.h"
#include "persons/PersonStore.h"
#include "persons/TestRecords.h"
#include "settings/ExpertAdvice.h"
#include "settings/PageHeadFoot.h"
#include "settings/ReportPreferences.h"
#include "settings/ReportSelection.h"
#include "settings/Sensitivity.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace hv::test {
namespace {

namespace fs = std::filesystem;

// What a person is called in every case: no entry may ever carry it.
const std::string kPersonName = "Zebulon Quist";
// Stored on the person in MakeRows as a free-text field, so any entry that copied person data
// would show it.
const std::string kTelephone = "555-0199";

// The rows a case works on, made directly (not through the trail) before it runs.
struct Keys {
    // Holds the person and both tests; every keyed entry a case expects refers to it.
    int group = 0;
    // Made with no persons in it, so DeleteGroup can report Deleted without first having to empty
    // the group.
    int emptyGroup = 0;
    int person = 0;
    std::int32_t firstTest = 0;
    std::int32_t secondTest = 0;
    // What the operation itself gave: a new key, a count of rows written.
    int made = 0;
};

// One trail entry a case predicts, compared field by field with the entries written after the case
// ran, in the same order. An empty optional means the entry must carry no key of that kind. An
// empty detail must match an empty detail exactly.
struct Expected {
    std::string action;
    std::optional<std::int32_t> examerId;
    std::optional<std::int32_t> measId;
    std::optional<std::int32_t> groupId;
    std::string detail;
};

struct OperationCase {
    const char* label;
    // Runs the operation; true when it says it did what was asked.
    std::function<bool(Keys&)> run;
    // Called only after run, so it can use k.made, which run has filled in (for example, the key
    // of a new person).
    std::function<std::vector<Expected>(const Keys&)> expected;
    // A file the operation writes; it must not be there when the trail refused the entry.
    const char* output = nullptr;
};

// Builds a person that is not yet in the register. SavePerson is expected to write the new key
// back into examerId, which PersonAdded then copies into k.made.
PersonRecord Newcomer(int groupId) {
    PersonRecord p;
    p.groupId = groupId;
    p.name = "Ida Newcomer";
    p.birthday = ToOleDate({1990, 3, 4});
    p.height = "165";
    p.weight = "60";
    return p;
}

// Counts as done only when Prepare reports Ready and Run succeeds; because of the &&, Run is never
// called after a failed Prepare.
bool Analyse(std::int32_t measId) {
    CAnalysisRun run(measId);
    return run.Prepare() == PrepareResult::Ready && run.Run();
}

// Two persons separated by CRLF line ends, which is where the detail "persons: 2" in the import
// cases comes from.
const std::string kImportFile = "Name,Sex,Birthday,Height,Weight\r\n"
                                "Ida One,F,1990-01-02,165,60\r\nIvo Two,M,1991-02-03,180,75\r\n";

// Writes the two-person CSV into the working directory, then imports it. The group key is read
// back from target after the call, so that ImportPersonsFile reports the group it used there. With
// groupId 0 and a name in newGroup, the case expects a group.added entry carrying that same new
// key. With an existing group, the key is expected to come back unchanged.
bool Import(int groupId, Keys& keys, const std::string& newGroup = {}) {
    std::ofstream("import.csv", std::ios::binary) << kImportFile;
    ImportTarget target{groupId, newGroup};
    const bool committed = ImportPersonsFile("import.csv", target, false, {}).committed;
    keys.made = target.groupId;
    return committed;
}

// Stores the row count the export reports in k.made, so the expected detail uses the real count
// rather than a guessed one.
bool Exported(const ExportOutcome& outcome, Keys& keys) {
    keys.made = static_cast<int>(outcome.rows);
    return outcome.written;
}

// For example, Rows("persons", 3) gives "persons, rows: 3", the detail form an export entry
// carries.
std::string Rows(const char* what, int rows) {
    return std::string(what) + ", rows: " + std::to_string(rows);
}

// Built once, on the first call, as a function-local static. Each case runs against fresh rows
// from MakeRows, so the cases do not depend on one another's effects.
const std::vector<OperationCase>& Operations() {
    static const std::vector<OperationCase> cases{
        {"PersonAdded",
         [](Keys& k) {
             PersonRecord p = Newcomer(k.group);
             const bool saved = SavePerson(p);
             k.made = p.examerId;
             return saved;
         },
         [](const Keys& k) {
             return std::vector<Expected>{{"person.added", k.made, {}, k.group, ""}};
         }},
        {"PersonChanged",
         [](Keys& k) {
             PersonRecord p;
             EXPECT_EQ(LoadPerson(k.person, p), ReadStatus::Found);
             p.remark = "moved to the other ward";
             return SavePerson(p);
         },
         [](const Keys& k) {
             return std::vector<Expected>{{"person.changed", k.person, {}, k.group, ""}};
         }},
        {"PersonDeleted", [](Keys& k) { return DeletePerson(k.person); },
         [](const Keys& k) {
             // The deleted person's entry carries no group key. Its detail counts the two tests
             // MakeRows gave the person.
             return std::vector<Expected>{{"person.deleted", k.person, {}, {}, "tests: 2"}};
         }},
        {"GroupAdded",
         [](Keys& k) {
             GroupRecord g{0, "Ward B", "second floor"};
             const bool saved = SaveGroup(g);
             k.made = g.groupId;
             return saved;
         },
         [](const Keys& k) {
             return std::vector<Expected>{{"group.added", {}, {}, k.made, ""}};
         }},
        {"GroupChanged",
         [](Keys& k) {
             GroupRecord g;
             EXPECT_EQ(LoadGroup(k.group, g), ReadStatus::Found);
             g.description = "third floor";
             return SaveGroup(g);
         },
         [](const Keys& k) {
             return std::vector<Expected>{{"group.changed", {}, {}, k.group, ""}};
         }},
        {"GroupDeleted",
         [](Keys& k) { return DeleteGroup(k.emptyGroup) == GroupDeletion::Deleted; },
         [](const Keys& k) {
             return std::vector<Expected>{{"group.deleted", {}, {}, k.emptyGroup, ""}};
         }},
        {"TestsDeleted",
         [](Keys& k) {
             // The keys are passed second-then-first, yet the expected entries list firstTest
             // first. The entries must therefore follow the order in which the tests were made,
             // not the order of the argument.
             return DeleteTests({k.secondTest, k.firstTest});
         },
         [](const Keys& k) {
             return std::vector<Expected>{{"test.deleted", k.person, k.firstTest, {}, ""},
                                          {"test.deleted", k.person, k.secondTest, {}, ""}};
         }},
        {"Analysed", [](Keys& k) { return Analyse(k.firstTest); },
         [](const Keys& k) {
             return std::vector<Expected>{{"analysis", k.person, k.firstTest, {}, ""}};
         }},
        {"PersonsImported", [](Keys& k) { return Import(k.group, k); },
         [](const Keys& k) {
             return std::vector<Expected>{{"persons.imported", {}, {}, k.group, "persons: 2"}};
         }},
        {"PersonsImportedIntoANewGroup", [](Keys& k) { return Import(0, k, "Imported"); },
         [](const Keys& k) {
             // Two entries: the new group's creation comes first, then the import into it, and
             // both carry the key recorded in k.made.
             return std::vector<Expected>{{"group.added", {}, {}, k.made, ""},
                                          {"persons.imported", {}, {}, k.made, "persons: 2"}};
         }},
        {"PreviewedPersonsStored",
         [](Keys& k) {
             std::vector<PersonRecord> persons{Newcomer(k.group)};
             // A single previewed person is stored, hence the detail "persons: 1"; success is read
             // from the stored flag.
             return StoreImportedPersons(k.group, persons).stored;
         },
         [](const Keys& k) {
             return std::vector<Expected>{{"persons.imported", {}, {}, k.group, "persons: 1"}};
         }},
        {"PersonsExported",
         [](Keys& k) { return Exported(ExportPersons(k.group, "persons.csv"), k); },
         [](const Keys& k) {
             return std::vector<Expected>{
                 {"register.exported", {}, {}, k.group, Rows("persons", k.made)}};
         },
         "persons.csv"},
        {"SummaryExported",
         [](Keys& k) { return Exported(ExportSummary(k.group, "summary.csv"), k); },
         [](const Keys& k) {
             return std::vector<Expected>{
                 {"register.exported", {}, {}, k.group, Rows("summary", k.made)}};
         },
         "summary.csv"},
        {"BackupWritten",
         [](Keys&) { return BackupDatabase(ConfiguredDatabase(), "Backup.zip").ok; },
         [](const Keys&) {
             return std::vector<Expected>{{"backup", {}, {}, {}, ""}};
         },
         "Backup.zip"},
        {"SensitivityChanged", [](Keys&) { return SaveSensitivity(12) == SaveResult::Saved; },
         [](const Keys&) {
             return std::vector<Expected>{{"setting.changed", {}, {}, {}, "sensitivity"}};
         }},
        {"PageTextsChanged",
         [](Keys&) {
             return SavePageTexts({{TextAlignment::Left, "Clinic"}, {}}) == SaveResult::Saved;
         },
         [](const Keys&) {
             return std::vector<Expected>{
                 {"setting.changed", {}, {}, {}, "page header and footer"}};
         }},
        {"ReportContentsChanged",
         [](Keys&) {
             return SaveReportPreferences({true, false, true}) == SaveResult::Saved;
         },
         [](const Keys&) {
             return std::vector<Expected>{{"setting.changed", {}, {}, {}, "report contents"}};
         }},
        {"AdviceChanged",
         [](Keys&) {
             AdviceLists lists = LoadAdvice();
             // Alters the suggestion of the first hidden advice, so that the save has a change to
             // record.
             lists.hidden.front().suggest = "Drink more water.";
             return SaveAdvice(lists);
         },
         [](const Keys&) {
             return std::vector<Expected>{{"setting.changed", {}, {}, {}, "expert advice"}};
         }},
        {"ReportSelectionChanged",
         [](Keys&) {
             std::optional<ReportChoiceLists> lists = LoadReportChoices();
             if (!lists)
                 return false;
             // Flips the shown flag of the first male choice. If the choices cannot be loaded, the
             // case returns false and fails.
             lists->male.front().shown = !lists->male.front().shown;
             return SaveReportChoices(*lists);
         },
         [](const Keys&) {
             return std::vector<Expected>{{"setting.changed", {}, {}, {}, "report selection"}};
         }},
    };
    return cases;
}

// The results of a test are exported once it has been analysed: two entries.
const OperationCase kResultsExported{
    "ResultsExported",
    [](Keys& k) {
        // The export runs only if the analysis succeeded, so two entries are expected in this
        // order: the analysis, then the export with its row count.
        return Analyse(k.firstTest) && Exported(ExportResults(k.firstTest, "r.csv"), k);
    },
    [](const Keys& k) {
        return std::vector<Expected>{
            {"analysis", k.person, k.firstTest, {}, ""},
            {"results.exported", k.person, k.firstTest, {}, Rows("results", k.made)}};
    },
    "r.csv"};

class TrailTest : public ExchangeFixture {
protected:
    // Runs the fixture's own setup first, then sets the busy timeout for every connection opened
    // during the test.
    void SetUp() override {
        ExchangeFixture::SetUp();
        // A trail refused by a trigger must fail at once, not wait for a lock.
        CAdoDb::SetBusyTimeout(std::chrono::milliseconds(2000));
    }

    // Each call makes a new group, a new empty group, one person carrying kPersonName and
    // kTelephone, and two tests on 1 and 2 June 2024. Callers read LastTrailId only after this
    // returns, so anything these rows add is not counted against a case.
    Keys MakeRows() {
        Keys k;
        k.group = AddGroup("Ward A", "first floor");
        k.emptyGroup = AddGroup("Ward Z");
        k.person = AddPerson(k.group, kPersonName, true,
                             {{"Birthday", Date(1984, 5, 20)},
                              {"Height", "172"},
                              {"Weight", "64"},
                              {"Result", "Standard body weight"},
                              {"Telephone", kTelephone}});
        k.firstTest = AddTest(k.person, Date(2024, 6, 1, 9, 30));
        k.secondTest = AddTest(k.person, Date(2024, 6, 2, 9, 30));
        return k;
    }

    // Reads the whole trail and keeps the entries whose key is greater than after. If the read
    // fails, a test failure is recorded and an empty list is returned. LastTrailId takes the last
    // element as the highest key, so it relies on entries being read in key order.
    std::vector<TrailEntry> Entries(std::int64_t after = 0) {
        CAdoDb db;
        EXPECT_TRUE(db.Open());
        std::optional<std::vector<TrailEntry>> entries = ReadTrail(db);
        EXPECT_TRUE(entries) << db.LastError();
        std::vector<TrailEntry> newer;
        for (const TrailEntry& e : entries.value_or(std::vector<TrailEntry>{}))
            if (e.trailId > after)
                newer.push_back(e);
        return newer;
    }

    std::int64_t LastTrailId() {
        const std::vector<TrailEntry> all = Entries();
        return all.empty() ? 0 : all.back().trailId;
    }

    // Asks the server which user the connection runs as; on a server that name, rather than
    // TrailActorName, is expected as the operator of each entry.
    std::string SessionUser() {
        CAdoDb db;
        EXPECT_TRUE(db.Open());
        EXPECT_TRUE(db.OpenRecordset("SELECT session_user AS who"));
        return db.GetText("who");
    }

    // Runs a case and checks the entries it left: what the table expects, who, where and
    // when, and nothing of the person.
    void ExpectEntries(const OperationCase& c) {
        SCOPED_TRACE(c.label);
        Keys k = MakeRows();
        const std::int64_t before = LastTrailId();
        // If the operation reports failure, the last message the sink received is shown, to say
        // why.
        ASSERT_TRUE(c.run(k)) << (sink.messages.empty() ? "" : sink.messages.back());
        const std::vector<Expected> expected = c.expected(k);
        const std::vector<TrailEntry> entries = Entries(before);
        // Must hold before the loop, which indexes entries and expected with the same i.
        ASSERT_EQ(entries.size(), expected.size());
        // Picks the operator each entry must name: the connection's user on a server, the
        // program's actor name otherwise.
        const std::string actor = OnServer() ? SessionUser() : TrailActorName();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const TrailEntry& e = entries[i];
            EXPECT_EQ(e.action, expected[i].action);
            EXPECT_EQ(e.examerId, expected[i].examerId) << e.action;
            EXPECT_EQ(e.measId, expected[i].measId) << e.action;
            EXPECT_EQ(e.groupId, expected[i].groupId) << e.action;
            EXPECT_EQ(e.detail, expected[i].detail);
            EXPECT_EQ(e.station, StationName());
            EXPECT_EQ(e.operatorName, actor);
            // The file takes the program's clock; the server its own.
            if (OnServer())
                EXPECT_TRUE(
                    std::regex_match(e.at, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)")))
                    << e.at;
            else
                EXPECT_EQ(e.at, "2024-06-15T10:00:00Z");
            // Only station, operator and detail are free text, so these are where a name or
            // telephone number could appear.
            for (const std::string& field : {e.station, e.operatorName, e.detail}) {
                EXPECT_EQ(field.find(kPersonName), std::string::npos) << field;
                EXPECT_EQ(field.find(kTelephone), std::string::npos) << field;
            }
        }
        CAdoDb db;
        ASSERT_TRUE(db.Open());
        // After every operation, the whole chain, including entries from earlier cases, must still
        // verify.
        const TrailVerification verified = VerifyTrail(db);
        EXPECT_TRUE(verified.intact) << verified.message;
    }

    // Runs a case against a trail that refuses every entry: the operation fails, the register
    // keeps every row as it was and the file it would write is not there.
    void ExpectRefusal(const OperationCase& c) {
        SCOPED_TRACE(c.label);
        Keys k = MakeRows();
        // From here on, every INSERT into Trail raises the given message for the engine under
        // test.
        ExecuteScript(RefusingTrigger(GetParam(), "RefuseTrail", "INSERT", "Trail",
                                      "the trail is full for this test"));
        // Taken after the trigger exists but before the operation, so the only difference it could
        // reveal is one caused by the operation.
        const std::string before = DumpRegister(install.location());
        EXPECT_FALSE(c.run(k));
        EXPECT_EQ(DumpRegister(install.location()), before);
        if (c.output) {
            EXPECT_FALSE(fs::exists(c.output));
        }
        // Only EXPECT checks come before this line, so the trigger is always dropped and the next
        // case in the loop has a working trail again.
        ExecuteScript(DropTrigger(GetParam(), "RefuseTrail", "Trail"));
    }
};

HV_ON_BOTH_ENGINES(TrailTest);

// All cases run in one test, one after another. The trail keeps growing between them, which is why
// ExpectEntries compares only the entries after its own starting key.
TEST_P(TrailTest, EveryOperationRecordsItsKeysAndNeverThePerson) {
    for (const OperationCase& c : Operations())
        ExpectEntries(c);
    // Kept out of Operations because it needs an analysis first. Under a refusing trail that
    // analysis would fail too, so its refusal is checked separately below.
    ExpectEntries(kResultsExported);
}

TEST_P(TrailTest, AnEntryTheTrailRefusesMakesTheOperationFailAndChangeNothing) {
    for (const OperationCase& c : Operations())
        ExpectRefusal(c);
}

// The analysis runs before the trigger exists, so only the export's own entry is refused.
TEST_P(TrailTest, AnExportOfResultsTheTrailRefusesWritesNoFile) {
    Keys k = MakeRows();
    // Gives the test a finished analysis, so that the export itself is the operation that meets
    // the refusal.
    ASSERT_TRUE(Analyse(k.firstTest));
    ExecuteScript(RefusingTrigger(GetParam(), "RefuseTrail", "INSERT", "Trail",
                                  "the trail is full for this test"));
    const ExportOutcome outcome = ExportResults(k.firstTest, "r.csv");
    EXPECT_FALSE(outcome.written);
    EXPECT_NE(outcome.message.find("the trail entry could not be written"), std::string::npos)
        << outcome.message;
    EXPECT_FALSE(fs::exists("r.csv"));
}

// The operation must report exactly one message. It must start with the fixed reason and carry,
// inside the parentheses, the text the trigger raised.
TEST_P(TrailTest, AFailedOperationTellsWhyInOneMessage) {
    Keys k = MakeRows();
    ExecuteScript(RefusingTrigger(GetParam(), "RefuseTrail", "INSERT", "Trail",
                                  "the trail is full for this test"));
    EXPECT_FALSE(DeletePerson(k.person));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].rfind("The action was not carried out: the trail entry could not "
                                     "be written (",
                                     0),
              0u)
        << sink.messages[0];
    EXPECT_NE(sink.messages[0].find("the trail is full for this test"), std::string::npos);
}

// Three entries follow MakeRows: an analysis (keyed to the person), a new group (no person key)
// and the deletion of the second test (keyed to the person). That gives 2 entries for the person
// and 3 from today on.
TEST_P(TrailTest, EntriesAreReadForAPersonOrFromADayOn) {
    Keys k = MakeRows();
    ASSERT_TRUE(Analyse(k.firstTest));
    GroupRecord g{0, "Ward C", ""};
    ASSERT_TRUE(SaveGroup(g));
    ASSERT_TRUE(DeleteTests({k.secondTest}));
    CAdoDb db;
    ASSERT_TRUE(db.Open());
    const auto forPerson = ReadTrail(db, {k.person, std::nullopt});
    ASSERT_TRUE(forPerson);
    ASSERT_EQ(forPerson->size(), 2u);
    EXPECT_EQ((*forPerson)[0].action, "analysis");
    EXPECT_EQ((*forPerson)[1].action, "test.deleted");
    // The file's entries carry the program's clock (15 June 2024); the server's its own.
    const std::string today = OnServer() ? Entries().back().at.substr(0, 10) : "2024-06-15";
    // On a server, a day no entry can fall on or after, so reading from it must give nothing.
    const std::string tomorrow = OnServer() ? "9999-12-31" : "2024-06-16";
    const auto fromToday = ReadTrail(db, {std::nullopt, today});
    const auto fromTomorrow = ReadTrail(db, {std::nullopt, tomorrow});
    ASSERT_TRUE(fromToday && fromTomorrow);
    EXPECT_EQ(fromToday->size(), 3u);
    EXPECT_TRUE(fromTomorrow->empty());
}

// A chain written by hand, with room between the keys for an entry put in between.
class TrailChainTest : public TrailTest {
protected:
    // The first entry's previous hash is 64 zeros. Each entry's hash becomes the next entry's
    // previous hash. Entries are kept in chain, so cases can refer to chain[1] (entry 20) and
    // chain[2] (entry 30).
    void WriteChain(const std::vector<std::int64_t>& ids) {
        std::string previous(64, '0');
        for (std::int64_t id : ids) {
            TrailEntry e = Entry(id, previous);
            AddEntry(e);
            chain.push_back(e);
            previous = e.hash;
        }
    }

    // The time's last digit is id % 10: 10, 20, 30, 40 and 50 give ":00Z", 25 gives ":05Z". The
    // hash is computed last, once every field, including previous, is set.
    static TrailEntry Entry(std::int64_t id, const std::string& previous) {
        TrailEntry e;
        e.trailId = id;
        e.at = "2024-06-15T10:00:0" + std::to_string(id % 10) + "Z";
        e.station = "station-1";
        e.operatorName = "nurse";
        e.action = "person.changed";
        e.examerId = static_cast<std::int32_t>(id);
        e.groupId = 1;
        e.previousHash = previous;
        e.hash = TrailEntryHash(e);
        return e;
    }

    // Writes the columns directly, bypassing AppendTrail, so tampering can place any key and hash.
    // It reads examerId and groupId through *, so it takes entries that carry both, as Entry's do.
    // Detail and MeasID are not written.
    void AddEntry(const TrailEntry& e) {
        CAdoDb db;
        ASSERT_TRUE(db.Open());
        ASSERT_TRUE(db.AddRow("Trail", {{"TrailID", e.trailId},
                                        {"At", e.at},
                                        {"Station", e.station},
                                        {"Operator", e.operatorName},
                                        {"Action", e.action},
                                        {"ExamerID", *e.examerId},
                                        {"GroupID", *e.groupId},
                                        {"PreviousHash", e.previousHash},
                                        {"Hash", e.hash}}))
            << db.LastError();
    }

    // Runs raw SQL on the register; if it fails, the failure is recorded along with the statement.
    void Change(const std::string& sql, const DbParams& params = {}) {
        EXPECT_TRUE(Exec(sql, params)) << sql;
    }

    TrailVerification Verify() {
        CAdoDb db;
        EXPECT_TRUE(db.Open());
        return VerifyTrail(db);
    }

    std::vector<TrailEntry> chain;
};

HV_ON_BOTH_ENGINES(TrailChainTest);

// One tampering case: what it does, the key Verify must name as first broken, and its exact
// message.
struct Tampering {
    const char* label;
    // Changes the chain of entries 10, 20, 30, 40, 50.
    std::function<void()> tamper;
    std::int64_t firstBroken;
    const char* message;
};

// Each case first empties the trail, rebuilds the five-entry chain and checks that it is intact,
// so the cases do not carry over into one another.
TEST_P(TrailChainTest, VerifyNamesTheFirstEntryThatDoesNotFit) {
    const std::vector<Tampering> cases{
        {"ContentAltered", [this] { Change("UPDATE Trail SET ExamerID=99 WHERE TrailID=30"); }, 30,
         "entry 30: altered (its hash does not match its content)"},
        {"FirstEntryAltered",
         [this] { Change("UPDATE Trail SET Operator='admin' WHERE TrailID=10"); }, 10,
         "entry 10: altered (its hash does not match its content)"},
        {"AlteredWithItsHashComputedAgain",
         [this] {
             // chain[2] is entry 30. Its hash is recomputed, so 30 fits its own content, but entry
             // 40 still holds 30's old hash as its previous, so 40 is named.
             TrailEntry e = chain[2];
             e.detail = "nothing happened";
             e.hash = TrailEntryHash(e);
             Change("UPDATE Trail SET Detail=?, Hash=? WHERE TrailID=30", {e.detail, e.hash});
         },
         40,
         "entry 40: an entry before it was removed or altered (its previous hash does not fit)"},
        {"MiddleEntryRemoved", [this] { Change("DELETE FROM Trail WHERE TrailID=30"); }, 40,
         "entry 40: an entry before it was removed or altered (its previous hash does not fit)"},
        {"FirstEntryRemoved", [this] { Change("DELETE FROM Trail WHERE TrailID=10"); }, 20,
         "entry 20: an entry before it was removed or altered (its previous hash does not fit)"},
        {"InsertedThatFitsTheEntryBefore", [this] { AddEntry(Entry(25, chain[1].hash)); }, 25,
         "entry 25: inserted (the entry after it follows the one before it)"},
        {"InsertedWithAnyHash",
         [this] {
             // Neither hash fits anything. Because entry 30 still follows 20, entry 25 is still
             // named as inserted, not altered.
             TrailEntry e = Entry(25, std::string(64, 'a'));
             e.hash = std::string(64, 'b');
             AddEntry(e);
         },
         25, "entry 25: inserted (the entry after it follows the one before it)"},
        {"InsertedFirst", [this] { AddEntry(Entry(5, std::string(64, '0'))); }, 5,
         "entry 5: inserted (the entry after it follows the one before it)"},
    };
    // A failing case shows its label through SCOPED_TRACE, so the report says which tampering
    // broke the check.
    for (const Tampering& c : cases) {
        SCOPED_TRACE(c.label);
        Change("DELETE FROM Trail");
        chain.clear();
        WriteChain({10, 20, 30, 40, 50});
        const TrailVerification intact = Verify();
        ASSERT_TRUE(intact.intact) << intact.message;
        EXPECT_EQ(intact.message, "intact: 5 entries");
        c.tamper();
        const TrailVerification broken = Verify();
        EXPECT_FALSE(broken.intact);
        EXPECT_EQ(broken.firstBroken, c.firstBroken);
        EXPECT_EQ(broken.message, c.message);
    }
}

// With no entries at all, the verification reports intact with a count of zero.
TEST_P(TrailChainTest, AnEmptyTrailIsIntact) {
    const TrailVerification verified = Verify();
    EXPECT_TRUE(verified.intact);
    EXPECT_EQ(verified.message, "intact: 0 entries");
}

// AppendTrail must take the last stored hash, entry 20's, as the previous hash of the entry it
// adds, so the hand-written chain and the program's entry verify as one.
TEST_P(TrailChainTest, EntriesAppendedAfterAHandWrittenChainContinueIt) {
    WriteChain({10, 20});
    CAdoDb db;
    ASSERT_TRUE(db.Open());
    ASSERT_TRUE(AppendTrail(db, {TrailAction::Lock, {}, {}, {}, {}}));
    const std::vector<TrailEntry> entries = Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[2].previousHash, chain[1].hash);
    EXPECT_TRUE(Verify().intact);
}

// The hash is the one the server computes too: SHA-256 over the fields joined by line breaks.
TEST(TrailHashTest, IsTheSha256OfTheFieldsJoinedByLineBreaks) {
    // examerId, groupId and detail stay empty, so their places in the joined text are empty lines.
    TrailEntry e;
    e.trailId = 7;
    e.at = "2024-06-15T10:00:00Z";
    e.station = "st";
    e.operatorName = "op";
    e.action = "analysis";
    e.measId = 12;
    e.previousHash = std::string(64, '0');
    // printf '7\n2024-06-15T10:00:00Z\nst\nop\nanalysis\n\n12\n\n\n' and 64 zeros, by sha256sum
    EXPECT_EQ(TrailEntryHash(e),
              "6d5daee6a1ffbcdb14cfa8524cad74ea8984df4ecc53fc74798c22e5daec55ca");
    // Moves the text "12" from the measurement key into the detail; everything else stays the
    // same.
    TrailEntry keyless = e;
    keyless.measId.reset();
    keyless.detail = "12";
    // A key and a detail of the same text stand in different places of the text.
    EXPECT_NE(TrailEntryHash(keyless), TrailEntryHash(e));
}

// Station starts with '=', operator with '-', and detail holds a comma, quotes and a CRLF.
// UnguardedCell undoes whatever guard the writer put on such cells, so every field read back must
// equal the original exactly.
TEST(TrailCsvTest, WritesEveryEntryAsItReadsBack) {
    const TempDir dir;
    TrailEntry plain;
    plain.trailId = 1;
    plain.at = "2024-06-15T10:00:00Z";
    plain.station = "st-1";
    plain.operatorName = "nurse";
    plain.action = "backup";
    plain.previousHash = std::string(64, '0');
    plain.hash = TrailEntryHash(plain);
    TrailEntry awkward = plain;
    awkward.trailId = 2;
    awkward.station = "=HYPERLINK(\"x\")";
    awkward.operatorName = "-admin";
    awkward.action = "setting.changed";
    awkward.examerId = 12;
    awkward.measId = 340;
    awkward.groupId = 5;
    awkward.detail = "a, \"quoted\"\r\nline";
    awkward.previousHash = plain.hash;
    awkward.hash = TrailEntryHash(awkward);
    const fs::path file = dir.path() / "trail.csv";
    ASSERT_TRUE(WriteTrailCsv({plain, awkward}, file.string()));

    std::ifstream in(file, std::ios::binary);
    std::vector<std::vector<std::string>> records;
    CsvReadHandlers handlers;
    handlers.record = [&](const CsvRecord& r) {
        std::vector<std::string> fields;
        for (const std::string& f : r.fields)
            fields.push_back(UnguardedCell(f));
        records.push_back(fields);
        return true;
    };
    ASSERT_EQ(ReadCsv(in, handlers).fault, CsvFault::None);
    // Builds the expected record for an entry: fields in header order, with absent keys written as
    // empty strings.
    const auto row = [](const TrailEntry& e) {
        const auto key = [](const std::optional<std::int32_t>& k) {
            return k ? std::to_string(*k) : std::string();
        };
        return std::vector<std::string>{std::to_string(e.trailId),
                                        e.at,
                                        e.station,
                                        e.operatorName,
                                        e.action,
                                        key(e.examerId),
                                        key(e.measId),
                                        key(e.groupId),
                                        e.detail,
                                        e.previousHash,
                                        e.hash};
    };
    EXPECT_EQ(records, (std::vector<std::vector<std::string>>{
                           {"TrailID", "At", "Station", "Operator", "Action", "ExamerID", "MeasID",
                            "GroupID", "Detail", "PreviousHash", "Hash"},
                           row(plain),
                           row(awkward)}));
}

// The target's directory does not exist, so the write must fail. The message names the file, and
// the temporary directory stays empty, with neither a partial file nor a created directory.
TEST(TrailCsvTest, AFileThatCannotBeWrittenIsReportedAndLeavesNothing) {
    const TempDir dir;
    const Outcome written = WriteTrailCsv({}, (dir.path() / "missing" / "trail.csv").string());
    EXPECT_FALSE(written);
    EXPECT_NE(written.message.find("trail.csv"), std::string::npos) << written.message;
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

} // namespace
} // namespace hv::test

/*
 * Exercises the person and group store on each database engine the fixture offers: saving,
 * loading, editing and deleting persons and groups, the grouped tree, and the refusals and
 * messages each path produces. Each test builds rows through fixture helpers such as AddGroup,
 * AddPerson and AddTest, or through direct CAdoDb inserts. It then calls the store and checks the
 * tables with raw count queries. It also checks the fixture's sink for the exact messages posted
 * to the user. Entry runs PrepareForSave before any SavePerson, so saved records already carry
 * their derived fields.
 */
#include "FaultTriggers.h"
#include "PersonsFixture.h"
#include "data/OperatorTexts.h"
#include "persons/PersonRules.h"
#include "persons/PersonStore.h"
#include "persons/PersonText.h"

#include <functional>
#include <gtest/gtest.h>

using namespace hv;
using hv::test::kConnectionError;
using hv::test::RefusingTrigger;

namespace {

class PersonsStore : public hv::test::PersonsFixture {
protected:
    // Builds a record with every column set, including quotes and CRLF line breaks. It then runs
    // PrepareForSave with a fixed date to fill the derived fields (result, bzY, bzM, bzHW). A true
    // return from PrepareForSave fails the test. The birthday 1975-04-30 is what later appears as
    // BzY=1975 and BzM=4.
    PersonRecord Entry(int groupId, const std::string& name) {
        PersonRecord p;
        p.groupId = groupId;
        p.name = name;
        p.male = false;
        p.birthday = Date(1975, 4, 30);
        p.height = "165";
        p.weight = "58kg";
        p.telephone = "+1 555 0100";
        p.mobile = "0170 1234567";
        p.email = "someone@example.org";
        p.company = "Acme \"Works\"";
        p.job = "Engineer";
        p.address = "1 Main St.\r\nSpringfield";
        p.remark = "first line\r\nsecond line";
        EXPECT_FALSE(PrepareForSave(p, {2024, 6, 1}));
        return p;
    }
};

// Compares every field separately, including the key and the derived fields. A column lost or
// altered on either save or load therefore fails on its own line rather than as one opaque
// mismatch.
void ExpectSamePerson(const PersonRecord& a, const PersonRecord& b) {
    EXPECT_EQ(a.examerId, b.examerId);
    EXPECT_EQ(a.groupId, b.groupId);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.male, b.male);
    EXPECT_EQ(a.birthday, b.birthday);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.weight, b.weight);
    EXPECT_EQ(a.result, b.result);
    EXPECT_EQ(a.telephone, b.telephone);
    EXPECT_EQ(a.mobile, b.mobile);
    EXPECT_EQ(a.email, b.email);
    EXPECT_EQ(a.company, b.company);
    EXPECT_EQ(a.job, b.job);
    EXPECT_EQ(a.address, b.address);
    EXPECT_EQ(a.remark, b.remark);
    EXPECT_EQ(a.bzY, b.bzY);
    EXPECT_EQ(a.bzM, b.bzM);
    EXPECT_EQ(a.bzHW, b.bzHW);
}

// Instantiates this suite's TEST_P cases once per engine; GetParam() later yields the engine in
// use, so every expectation here must hold on each of them.
HV_ON_BOTH_ENGINES(PersonsStore);

TEST_P(PersonsStore, NewPersonRoundTripsEveryColumnAndGetsItsKey) {
    const int group = AddGroup("Morning");
    // Each name stresses a different path: quotes, non-ASCII UTF-8, printf-like marks, a
    // 100000-character text and doubled blanks. Each must come back byte for byte.
    const std::string names[] = {
        "O'Brien \"Junior\"",
        "\xE6\x9D\x8E\xE5\xB0\x8F\xE9\xBE\x99",   // non-Latin letters
        "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD %s %d", // and format marks
        std::string(100000, 'x'),                 // a very long text
        "Anna  Maria",                            // blanks kept inside a name
    };
    // Keys must rise with each insert; starting from 0 also proves the first key is positive.
    int previousKey = 0;
    for (const std::string& name : names) {
        PersonRecord p = Entry(group, name);
        ASSERT_TRUE(SavePerson(p));
        EXPECT_GT(p.examerId, previousKey);
        previousKey = p.examerId;
        PersonRecord loaded;
        ASSERT_EQ(LoadPerson(p.examerId, loaded), ReadStatus::Found);
        ExpectSamePerson(loaded, p);
    }
    // Five names give five rows, so no save overwrote an earlier one.
    EXPECT_EQ(Count("SELECT count(*) AS cnt FROM Examer"), 5);
    // Female is stored as no; the derived columns are the person's.
    EXPECT_EQ(Count("SELECT count(*) AS cnt FROM Examer WHERE Sex=0 AND BzHW='QP' AND "
                    "Result='Standard body weight' AND BzY=1975 AND BzM=4"),
              5);
    // Successful saves post nothing to the sink.
    EXPECT_TRUE(sink.messages.empty());
}

TEST_P(PersonsStore, MaleIsStoredAsYes) {
    const int group = AddGroup("G");
    PersonRecord p = Entry(group, "Bob");
    p.male = true;
    ASSERT_TRUE(SavePerson(p));
    // A male is stored as -1, the yes value of the column, while the females above were counted
    // with Sex=0.
    EXPECT_EQ(Count("SELECT count(*) AS cnt FROM Examer WHERE Sex=-1"), 1);
}

TEST_P(PersonsStore, EditingUpdatesTheSameRowAndMayMoveItToAnotherGroup) {
    const int first = AddGroup("First");
    const int second = AddGroup("Second");
    PersonRecord p = Entry(first, "Carla");
    ASSERT_TRUE(SavePerson(p));
    // The key is now set, so the second save is an update. The key must stay the same and the row
    // count must stay 1. The cleared remark must load as empty rather than keep the old text.
    const int key = p.examerId;
    p.groupId = second;
    p.name = "Carla B.";
    p.remark.clear();
    ASSERT_TRUE(SavePerson(p));
    EXPECT_EQ(p.examerId, key);
    PersonRecord loaded;
    ASSERT_EQ(LoadPerson(key, loaded), ReadStatus::Found);
    ExpectSamePerson(loaded, p);
    EXPECT_EQ(Count("SELECT count(*) AS cnt FROM Examer"), 1);
}

TEST_P(PersonsStore, SavingIntoAGroupThatDoesNotExistIsRefused) {
    // Group 41 was never added. The save fails without writing a row, leaves the key at 0 and
    // posts exactly one message.
    PersonRecord p = Entry(41, "Nobody's");
    EXPECT_FALSE(SavePerson(p));
    EXPECT_EQ(p.examerId, 0);
    EXPECT_EQ(sink.messages, std::vector<std::string>{std::string(texts::kNoGroupForPerson)});
    EXPECT_EQ(Count("SELECT count(*) AS cnt FROM Examer"), 0);
}

// Another program or a restore may delete what an editor has open: saving it then says so
// and creates nothing, instead of reporting a save that changed no row.
TEST_P(PersonsStore, SavingAPersonOrGroupDeletedMeanwhileIsRefused) {
    const int groupId = AddGroup("Morning");
    PersonRecord p = Entry(groupId, "Ann");
    ASSERT_TRUE(SavePerson(p));
    GroupRecord group;
    ASSERT_EQ(LoadGroup(groupId, group), ReadStatus::Found);
    const int other = AddGroup("Evening");
    GroupRecord gone;
    ASSERT_EQ(LoadGroup(other, gone), ReadStatus::Found);
    // Rows are removed with raw SQL while the records stay in memory with their keys, as an open
    // editor would hold them.
    ASSERT_TRUE(Exec("DELETE FROM Examer WHERE ExamerID=?", {p.examerId}));
    ASSERT_TRUE(Exec("DELETE FROM GroupList WHERE GroupID=?", {other}));

    p.name = "Anna";
    // Both saves are updates of keys that no longer exist. Each must fail with its own message,
    // and the counts below show neither row was inserted again.
    EXPECT_FALSE(SavePerson(p));
    gone.name = "Night";
    EXPECT_FALSE(SaveGroup(gone));
    EXPECT_EQ(sink.messages, (std::vector<std::string>{std::string(texts::kPersonNoLongerStored),
                                                       std::string(texts::kGroupNoLongerStored)}));
    EXPECT_EQ(Count("SELECT count(*) AS cnt FROM Examer"), 0);
    EXPECT_EQ(Count("SELECT count(*) AS cnt FROM GroupList"), 1);

    group.name = "Still here"; // an update that changes nothing but the text still counts
    // Saving the same text twice changes no value the second time, yet it must succeed. Only a
    // missing row, not an unchanged one, counts as deleted meanwhile.
    EXPECT_TRUE(SaveGroup(group));
    EXPECT_TRUE(SaveGroup(group));
}

TEST_P(PersonsStore, NullColumnsReadAsEmptyAndANullSexAsMale) {
    const int group = AddGroup("G");
    CAdoDb db;
    ASSERT_TRUE(db.Open());
    // Written directly with only group, name and a NULL Sex, leaving every other column unset.
    ASSERT_TRUE(db.AddRow("Examer", {{"GroupID", group}, {"Name", "Bare"}, {"Sex", nullptr}}));
    const int key = db.LastInsertKey();
    PersonRecord loaded;
    ASSERT_EQ(LoadPerson(key, loaded), ReadStatus::Found);
    // A NULL Sex loads as male, and the unset birthday loads as false. FormatBasicInfo then gives
    // empty texts for the missing values.
    EXPECT_TRUE(loaded.male);
    EXPECT_FALSE(loaded.birthday);
    const BasicInfoTexts texts = FormatBasicInfo(loaded);
    EXPECT_EQ(texts.name, "Bare");
    EXPECT_EQ(texts.sex, "Male");
    EXPECT_EQ(texts.birthday, "");
    EXPECT_EQ(texts.height, "");
    EXPECT_EQ(texts.weight, "");
    EXPECT_EQ(texts.remark, "");
    // The key after the last insert has no row, which gives NotFound rather than Failed.
    EXPECT_EQ(LoadPerson(key + 1, loaded), ReadStatus::NotFound);
}

// A plain TEST, not run per engine, because formatting reads only the record.
TEST(PersonsText, BasicInfoShowsUnitsAndTheWeightClass) {
    PersonRecord p;
    p.name = "Dana";
    p.male = false;
    // The 13:00 time of day must not show in the date text, and 1988-02-29 checks a leap day.
    p.birthday = ToOleDate({1988, 2, 29, 13, 0, 0});
    p.height = "160";
    p.weight = "60";
    p.result = "Standard body weight";
    p.job = "Nurse";
    const BasicInfoTexts texts = FormatBasicInfo(p);
    EXPECT_EQ(texts.sex, "Female");
    EXPECT_EQ(texts.birthday, "1988-02-29");
    EXPECT_EQ(texts.height, "160 cm");
    // Weight gets the unit Kg with the result in brackets, and height gets " cm".
    EXPECT_EQ(texts.weight, "60Kg(Standard body weight)");
    EXPECT_EQ(texts.job, "Nurse");
    // Time is printed with two digits per part, so 7, 8 and 9 become 07:08:09.
    EXPECT_EQ(FormatOleTime(ToOleDate({2024, 1, 2, 7, 8, 9})), "07:08:09");
}

TEST_P(PersonsStore, DeletingAPersonRemovesItsTestsAndTheirAnalysisRows) {
    const int group = AddGroup("G");
    const int ann = AddPerson(group, "Ann");
    const int ben = AddPerson(group, "Ben");
    const int annTest1 = AddTest(ann, Date(2024, 1, 1));
    const int annTest2 = AddTest(ann, Date(2024, 2, 1));
    const int benTest = AddTest(ben, Date(2024, 1, 5));
    // After the delete, one row is left in each report table and it belongs to Ben's test. So each
    // call adds one row to ReportValue01 and one to ReportValueAll.
    AddAnalysisRows(annTest1);
    AddAnalysisRows(annTest2);
    AddAnalysisRows(benTest);

    // Ann's two tests and their analysis rows must go, while Ben's test and its rows stay.
    ASSERT_TRUE(DeletePerson(ann));
    EXPECT_EQ(Count("SELECT count(*) AS cnt FROM Examer WHERE ExamerID=?", {ann}), 0);
    EXPECT_EQ(Count("SELECT count(*) AS cnt FROM MeasData WHERE ExamerID=?", {ann}), 0);
    EXPECT_EQ(Count("SELECT count(*) AS cnt FROM MeasData WHERE MeasID=?", {benTest}), 1);
    EXPECT_EQ(Count("SELECT count(*) AS cnt FROM ReportValue01"), 1);
    EXPECT_EQ(Count("SELECT count(*) AS cnt FROM ReportValueAll"), 1);
    EXPECT_EQ(Count("SELECT count(*) AS cnt FROM ReportValueAll WHERE MeasID=?", {benTest}), 1);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_P(PersonsStore, APersonWhoseRowCannotBeDeletedKeepsItsTests) {
    const int group = AddGroup("G");
    const int ann = AddPerson(group, "Ann");
    AddTest(ann, Date(2024, 1, 1));
    {
        CAdoDb db;
        ASSERT_TRUE(db.Open());
        // Installs a trigger, written for the current engine, that refuses DELETE on Examer. The
        // scoped connection closes before the store is used.
        ASSERT_TRUE(db.ExecuteScript(
            RefusingTrigger(GetParam(), "KeepPersons", "DELETE", "Examer", "persons are kept")));
    }
    // The person's test row must survive the refused delete, so a failed person delete takes no
    // tests with it.
    EXPECT_FALSE(DeletePerson(ann));
    ASSERT_EQ(sink.messages.size(), 1u);
    // The trigger's own text must reach the single sink message.
    EXPECT_NE(sink.messages[0].find("persons are kept"), std::string::npos);
    EXPECT_EQ(Count("SELECT count(*) AS cnt FROM MeasData WHERE ExamerID=?", {ann}), 1);
    EXPECT_EQ(Count("SELECT count(*) AS cnt FROM Examer WHERE ExamerID=?", {ann}), 1);
}

TEST_P(PersonsStore, GroupsAreAddedRenamedAndListedInKeyOrder) {
    GroupRecord first{0, "Morning", "early\r\nshift"};
    ASSERT_TRUE(SaveGroup(first));
    // Duplicate group names are accepted and get distinct, rising keys.
    GroupRecord twin{0, "Morning", ""}; // the same name twice is allowed
    ASSERT_TRUE(SaveGroup(twin));
    EXPECT_GT(twin.groupId, first.groupId);
    const int person = AddPerson(first.groupId, "Eve");

    first.name = "Evening";
    first.description = "late";
    // Renaming updates the row in place, and the person's GroupID stays pointing at it.
    ASSERT_TRUE(SaveGroup(first));
    GroupRecord loaded;
    ASSERT_EQ(LoadGroup(first.groupId, loaded), ReadStatus::Found);
    EXPECT_EQ(loaded.name, "Evening");
    EXPECT_EQ(loaded.description, "late");
    EXPECT_EQ(Count("SELECT count(*) AS cnt FROM Examer WHERE ExamerID=? AND GroupID=?",
                    {person, first.groupId}),
              1);

    // Groups are listed by key, not by name: "Evening", the renamed first group, stays ahead of
    // "Morning".
    const auto groups = LoadGroups();
    ASSERT_TRUE(groups);
    ASSERT_EQ(groups->size(), 2u);
    EXPECT_EQ((*groups)[0].name, "Evening");
    EXPECT_EQ((*groups)[1].name, "Morning");
    // One past the highest key has no row, which gives NotFound.
    EXPECT_EQ(LoadGroup(twin.groupId + 1, loaded), ReadStatus::NotFound);
}

TEST_P(PersonsStore, OnlyAGroupWithoutPersonsIsDeleted) {
    const int full = AddGroup("Full");
    const int empty = AddGroup("Empty");
    AddPerson(full, "Fay");
    // A group holding persons is reported as HasPersons and kept; no message is posted, as the
    // check at the end shows.
    EXPECT_EQ(DeleteGroup(full), GroupDeletion::HasPersons);
    EXPECT_EQ(DeleteGroup(empty), GroupDeletion::Deleted);
    EXPECT_EQ(Count("SELECT count(*) AS cnt FROM GroupList"), 1);
    EXPECT_EQ(Count("SELECT count(*) AS cnt FROM GroupList WHERE GroupID=?", {full}), 1);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_P(PersonsStore, TheTreeHoldsGroupsWithTheirPersonsInKeyOrder) {
    {
        // An empty database gives an engaged but empty tree, not a failure.
        const auto emptyTree = LoadPersonTree();
        ASSERT_TRUE(emptyTree);
        EXPECT_TRUE(emptyTree->empty());
    }
    const int a = AddGroup("A");
    const int b = AddGroup("B");
    const int c = AddGroup("C");
    const int b1 = AddPerson(b, "b1", false);
    const int a1 = AddPerson(a, "a1", true);
    // The tree below still holds exactly three groups, so a person with no existing group is left
    // out of it.
    AddPerson(c + 5, "lost"); // a person whose group does not exist
    const int b2 = AddPerson(b, "b2", true);

    const auto tree = LoadPersonTree();
    ASSERT_TRUE(tree);
    ASSERT_EQ(tree->size(), 3u);
    EXPECT_EQ((*tree)[0].groupId, a);
    EXPECT_EQ((*tree)[1].name, "B");
    ASSERT_EQ((*tree)[0].persons.size(), 1u);
    EXPECT_EQ((*tree)[0].persons[0].examerId, a1);
    ASSERT_EQ((*tree)[1].persons.size(), 2u);
    // b1 was added before b2, so key order puts it first even though a1 was added between them.
    // The sex of each tree entry is checked too.
    EXPECT_EQ((*tree)[1].persons[0].examerId, b1);
    EXPECT_FALSE((*tree)[1].persons[0].male);
    EXPECT_EQ((*tree)[1].persons[1].examerId, b2);
    EXPECT_TRUE((*tree)[1].persons[1].male);
    // Group C has no persons but still appears in the tree.
    EXPECT_TRUE((*tree)[2].persons.empty());
}

TEST_P(PersonsStore, EveryOperationReportsAMissingDatabaseOnce) {
    const int group = AddGroup("G");
    const int person = AddPerson(group, "P");
    // Removes the database file, so every operation below must fail when connecting.
    RemoveDatabase();
    struct Case {
        const char* what;
        std::function<bool()> fails;
    };
    // Each case returns true when its operation reports failure in its own way: a Failed status,
    // false or an empty result. The save cases also require that no key was assigned.
    const Case cases[] = {
        {"load person",
         [&] {
             PersonRecord p;
             return LoadPerson(person, p) == ReadStatus::Failed;
         }},
        {"save person",
         [&] {
             PersonRecord p = Entry(group, "Q");
             return !SavePerson(p) && p.examerId == 0;
         }},
        {"delete person", [&] { return !DeletePerson(person); }},
        {"load groups", [&] { return !LoadGroups(); }},
        {"load group",
         [&] {
             GroupRecord g;
             return LoadGroup(group, g) == ReadStatus::Failed;
         }},
        {"save group",
         [&] {
             GroupRecord g{0, "New", ""};
             return !SaveGroup(g) && g.groupId == 0;
         }},
        {"delete group", [&] { return DeleteGroup(group) == GroupDeletion::Failed; }},
        {"tree", [&] { return !LoadPersonTree(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so each operation must post exactly one connection error.
        sink.messages.clear();
        EXPECT_TRUE(c.fails());
        EXPECT_EQ(sink.messages, std::vector<std::string>{kConnectionError});
    }
    // No failing operation may recreate the database file.
    EXPECT_FALSE(std::filesystem::exists(install.databasePath()));
}

} // namespace

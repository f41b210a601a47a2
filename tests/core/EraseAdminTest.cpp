// halvoret-admin erase: command lines it refuses, a dry run, one person by key, and every
// person not tested since a day.

#include "AdminAccountsFixture.h"
#include "access/Trail.h"

#include <gtest/gtest.h>

using namespace hv;
using namespace hv::test;

namespace {

class EraseAdminTest : public AdminAccountsTest {
protected:
    void SetUp() override {
        AdminAccountsTest::SetUp();
        older = AddPerson({.name = "Olga Older"});
        AddValueRows(olderTest1 = AddTest(older, {2023, 3, 1, 9, 0, 0}));
        olderTest2 = AddTest(older, {2023, 12, 31, 18, 0, 0});
        recent = AddPerson({.name = "Rita Recent"});
        AddValueRows(AddTest(recent, {2023, 1, 1, 9, 0, 0}));
        AddTest(recent, {2024, 1, 1, 9, 0, 0});
        undated = AddPerson({.name = "Udo Undated"});
    }

    // A value row and a summary row under the test.
    static void AddValueRows(std::int32_t measId) {
        CAdoDb db;
        ASSERT_TRUE(db.Open());
        ASSERT_TRUE(db.AddRow("ReportValue01", {{"MeasID", measId}, {"Value01", 1.5}}));
        ASSERT_TRUE(db.AddRow("ReportValueAll", {{"MeasID", measId}, {"Type", "B"}}));
    }

    static long Persons(std::int32_t examerId) {
        return CountRows("SELECT count(*) AS cnt FROM Examer WHERE ExamerID=?", {examerId});
    }

    std::string OlderLine(const std::string& verb) const {
        return verb + " person " + std::to_string(older) + ": 2 tests (" +
               std::to_string(olderTest1) + ", " + std::to_string(olderTest2) + "), 2 value rows\n";
    }

    std::string UndatedLine() const {
        return "kept person " + std::to_string(undated) +
               ": no test and no date of registration in the register\n";
    }

    std::int32_t older = 0, olderTest1 = 0, olderTest2 = 0, recent = 0, undated = 0;
};

HV_ON_BOTH_ENGINES(EraseAdminTest);

const std::string kUsage = "usage: halvoret-admin erase EXAMERID --yes | --dry-run\n"
                           "       halvoret-admin erase --not-tested-since YYYY-MM-DD --yes | "
                           "--dry-run\n";

TEST_P(EraseAdminTest, CommandLinesThatEraseNothing) {
    const std::string person = std::to_string(older);
    struct Case {
        std::string arguments;
        int status;
        std::string out;
        std::string err;
    };
    const std::vector<Case> cases = {
        {"", 2, "", kUsage},
        {"--yes", 2, "", kUsage},
        {"abc --yes", 2, "", kUsage},
        {"0 --yes", 2, "", kUsage},
        {person + " " + person + " --yes", 2, "", kUsage},
        {"--not-tested-since 2024-02-30 --yes", 2, "", kUsage},
        {"--not-tested-since 24-01-01 --yes", 2, "", kUsage},
        {"--not-tested-since --yes", 2, "", kUsage},
        {"--not-tested-since 2024-01-01 " + person + " --yes", 2, "", kUsage},
        {person + " --yes --dry-run", 2, "", kUsage},
        {person, 2, "",
         "halvoret-admin: erase deletes persons with their tests, values and pages for good; "
         "nothing was changed. Run it again with --yes to confirm, or with --dry-run to list "
         "them.\n"},
        {"9999 --yes", 1, "",
         "halvoret-admin: There is no person 9999 in the register; nothing was erased.\n"},
        {person + " --dry-run", 0,
         OlderLine("would erase") + "would erase 1 persons, 2 tests, 2 value rows\n", ""},
        {"--not-tested-since 2024-01-01 --dry-run", 0,
         UndatedLine() + OlderLine("would erase") +
             "would erase 1 persons, 2 tests, 2 value rows\n",
         ""},
        {"--not-tested-since 2023-01-01 --dry-run", 0,
         UndatedLine() + "would erase 0 persons, 0 tests, 0 value rows\n", ""},
    };
    const std::string before = RegisterWithoutTrail();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        EXPECT_EQ(Anonymous("erase " + c.arguments), c.status);
        EXPECT_EQ(Out(), c.out);
        EXPECT_EQ(Err(), c.err);
        EXPECT_EQ(RegisterWithoutTrail(), before);
    }
}

TEST_P(EraseAdminTest, ErasesOnePersonByKeyAndRecordsItInTheTrail) {
    ASSERT_EQ(Anonymous("erase " + std::to_string(older) + " --yes"), 0) << Err();
    EXPECT_EQ(Out(), OlderLine("erased") + "erased 1 persons, 2 tests, 2 value rows, 0 pages\n");
    EXPECT_EQ(Err(), "");
    EXPECT_EQ(Persons(older), 0);
    EXPECT_EQ(CountRows("SELECT count(*) AS cnt FROM ReportValueAll WHERE MeasID=?", {olderTest1}),
              0);
    EXPECT_EQ(Persons(recent), 1);
    EXPECT_EQ(CountRows("SELECT count(*) AS cnt FROM ReportValueAll"), 1); // the recent's

    CAdoDb db;
    ASSERT_TRUE(db.Open());
    const auto trail = ReadTrail(db, {.examerId = older, .since = {}});
    ASSERT_TRUE(trail);
    ASSERT_EQ(trail->size(), 1u);
    EXPECT_EQ(trail->front().action, "person.deleted");
    EXPECT_EQ(trail->front().detail, "tests: 2");
}

TEST_P(EraseAdminTest, ErasesExactlyThePersonsNotTestedSinceTheDay) {
    ASSERT_EQ(Anonymous("erase --not-tested-since 2024-01-01 --yes"), 0) << Err();
    EXPECT_EQ(Out(), UndatedLine() + OlderLine("erased") +
                         "erased 1 persons, 2 tests, 2 value rows, 0 pages\n");
    EXPECT_EQ(Persons(older), 0);
    EXPECT_EQ(Persons(recent), 1);
    EXPECT_EQ(Persons(undated), 1);
    // A day later the recent person's newest test is older too.
    ASSERT_EQ(Anonymous("erase --not-tested-since 2024-01-02 --yes"), 0) << Err();
    EXPECT_EQ(Persons(recent), 0);
    EXPECT_EQ(Persons(undated), 1);
}

TEST_P(EraseAdminTest, OnlyAnAdministratorErases) {
    AddFirstAdmin();
    AddClerk();
    const std::string command = "erase " + std::to_string(older) + " --yes";
    EXPECT_EQ(As(clerk, kClerkPassword, command), 1);
    EXPECT_EQ(Err(), "halvoret-admin: Only an administrator may erase persons.\n");
    EXPECT_EQ(Persons(older), 1);

    ASSERT_EQ(As(admin, kAdminPassword, command), 0) << Err();
    EXPECT_EQ(Persons(older), 0);
    EXPECT_EQ(CountRows("SELECT count(*) AS cnt FROM ReportValue01 WHERE MeasID=?", {olderTest1}),
              0);
    CAdoDb db;
    ASSERT_TRUE(db.Open());
    const auto trail = ReadTrail(db, {.examerId = older, .since = {}});
    ASSERT_TRUE(trail);
    ASSERT_EQ(trail->size(), 1u);
    EXPECT_EQ(trail->front().operatorName, admin);
}

} // namespace

/*
 * Checks LoadReportList, which gives the reports one test may show. It chooses them by the
 * person's age at the test date and by sex, filters them by the show flags of the ReportList table
 * and labels them in display order. The fixture supplies persons, tests and raw SQL through
 * AddPerson, AddTest and Execute, and collects user messages in sink. Plain tests cover
 * ReportNumberOf and ListEntryPageName, which turn a ReportNo and a label into a number and a page
 * name. A final test runs a whole analysis to check that every listed entry names a page it wrote
 * and every page it wrote is listed.
 */
#include "ViewingFixture.h"
#include "analysis/AnalysisRun.h"
#include "analysis/PageOwner.h"
#include "common/Clock.h"
#include "viewing/ReportListing.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <set>

namespace hv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Keeps the list order, so comparing against a sorted vector also checks the order.
std::vector<int> Numbers(const std::vector<ReportListEntry>& entries) {
    std::vector<int> numbers;
    for (const ReportListEntry& e : entries)
        numbers.push_back(e.reportNumber);
    return numbers;
}

// Reports of the delivered list by sex code: 16, 17, 31 are for men, 18 and 22 for women.
const std::vector<int> kBothSexes = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                     13, 14, 15, 19, 20, 21, 23, 24, 25, 26, 27, 28,
                                     29, 30, 32, 33, 34, 35, 36, 37, 38, 39, 99};

// Adds the reports of one sex and sorts, since a list with the default order comes in ascending
// report number.
std::vector<int> WithReports(std::vector<int> numbers, std::initializer_list<int> more) {
    numbers.insert(numbers.end(), more);
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

class ViewingReportListTest : public ViewingFixture {};

struct AgeCase {
    const char* name;
    bool female;
    double birthday;
    double tested;
    std::vector<int> expected;
};

HV_ON_BOTH_ENGINES(ViewingReportListTest);

TEST_P(ViewingReportListTest, ListsTheReportsOfAgeAtTheTestDateAndSex) {
    const std::vector<int> child = {15, 23, 24, 30, 39};
    // Born 2000-05-10, a person is 12 on 2013-05-09 and 13 on 2013-05-10, so the first two cases
    // get the child list and the next two the adult list of their sex; the child list is the same
    // for both sexes.
    const AgeCase cases[] = {
        {"girl of 12", true, Date(2000, 5, 10), Date(2013, 5, 9), child},
        {"boy of 12", false, Date(2000, 5, 10), Date(2013, 5, 9), child},
        {"woman of 13 on her birthday", true, Date(2000, 5, 10), Date(2013, 5, 10),
         WithReports(kBothSexes, {18, 22})},
        {"man of 13", false, Date(2000, 5, 10), Date(2013, 5, 10),
         WithReports(kBothSexes, {16, 17, 31})},
        // Born eleven calendar years before the test but not yet 12 at it: still a child.
        {"child of 11 in a later calendar year", true, Date(2000, 12, 31), Date(2011, 1, 1), child},
        // A child then, whatever the calendar says today.
        {"old test of a child", false, Date(1990, 1, 1), Date(2000, 1, 1), child},
    };
    for (const AgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case makes its own person and test, so no case sees another's data.
        const int meas = AddTest(AddPerson(c.female, c.birthday), c.tested);
        const auto list = LoadReportList(meas);
        ASSERT_TRUE(list.has_value());
        EXPECT_EQ(Numbers(*list), c.expected);
    }
    EXPECT_THAT(sink.messages, IsEmpty());
}

TEST_P(ViewingReportListTest, ShowFlagsHideReportsOnlyForTheirSex) {
    // R02 and R22 are hidden for women only and R03 for men only; both persons are 50 at the test,
    // so they get the adult lists.
    Execute("UPDATE ReportList SET IfShow_F=0 WHERE ReportNo IN ('R02','R22')");
    Execute("UPDATE ReportList SET IfShow_M=0 WHERE ReportNo='R03'");
    const int woman = AddTest(AddPerson(true, Date(1970, 1, 1)), Date(2020, 1, 1));
    const int man = AddTest(AddPerson(false, Date(1970, 1, 1)), Date(2020, 1, 1));

    const std::vector<int> womenSee = Numbers(*LoadReportList(woman));
    const std::vector<int> menSee = Numbers(*LoadReportList(man));
    EXPECT_EQ(std::count(womenSee.begin(), womenSee.end(), 2), 0);
    EXPECT_EQ(std::count(womenSee.begin(), womenSee.end(), 22), 0);
    EXPECT_EQ(std::count(womenSee.begin(), womenSee.end(), 3), 1);
    EXPECT_EQ(std::count(menSee.begin(), menSee.end(), 2), 1);
    EXPECT_EQ(std::count(menSee.begin(), menSee.end(), 3), 0);
}

TEST_P(ViewingReportListTest, ChildListIgnoresShowFlags) {
    // Every flag is cleared, yet a child of five still gets the whole child list.
    Execute("UPDATE ReportList SET IfShow_F=0, IfShow_M=0");
    const int meas = AddTest(AddPerson(true, Date(2010, 1, 1)), Date(2015, 1, 1));
    EXPECT_EQ(Numbers(*LoadReportList(meas)), (std::vector<int>{15, 23, 24, 30, 39}));
}

TEST_P(ViewingReportListTest, NumbersEntriesInDisplayOrderWhileEntriesKeepTheirReport) {
    // Report 17 first, report 05 second, the others after them in their old order.
    Execute("UPDATE ReportList SET ShowOrder=ShowOrder+100");
    // Moving every order up by 100 frees places 1 and 2 while the other reports keep their
    // relative order.
    Execute("UPDATE ReportList SET ShowOrder=1 WHERE ReportNo='R17'");
    Execute("UPDATE ReportList SET ShowOrder=2 WHERE ReportNo='R05'");
    Execute("UPDATE ReportList SET ReportName='Name.With.Dots' WHERE ReportNo='R05'");
    const int meas = AddTest(AddPerson(false, Date(1970, 1, 1)), Date(2020, 1, 1));

    const auto list = LoadReportList(meas);
    ASSERT_TRUE(list.has_value());
    ASSERT_GE(list->size(), 3u);
    // The label starts with the entry's place counted from 1, while reportNumber stays that of
    // R17.
    EXPECT_EQ((*list)[0].label, "1.Male Hormones");
    EXPECT_EQ((*list)[0].reportNumber, 17);
    EXPECT_EQ(ListEntryPageName((*list)[0].reportNumber, (*list)[0].label), "17-Male Hormones");
    EXPECT_EQ((*list)[1].label, "2.Name.With.Dots");
    // Only the text up to the first dot is cut, so the dots inside the name survive, and the
    // number is padded to two digits.
    EXPECT_EQ(ListEntryPageName((*list)[1].reportNumber, (*list)[1].label), "05-Name.With.Dots");
    EXPECT_EQ((*list)[2].label, "3." + (*list)[2].reportName);
    EXPECT_EQ(list->back().reportNumber, 99);
}

TEST_P(ViewingReportListTest, FailsWithoutTestPersonOrDatabase) {
    // A test id no test has gives no list, and so does a test whose person was deleted, both
    // without a message.
    EXPECT_FALSE(LoadReportList(12345).has_value());
    const int person = AddPerson(true, Date(1970, 1, 1));
    const int orphan = AddTest(person, Date(2020, 1, 1));
    Execute("DELETE FROM Examer WHERE ExamerID=?", {person});
    EXPECT_FALSE(LoadReportList(orphan).has_value());
    EXPECT_THAT(sink.messages, IsEmpty());

    // Only a database that cannot be reached adds the connection error message.
    install.MakeUnreachable();
    EXPECT_FALSE(LoadReportList(orphan).has_value());
    EXPECT_THAT(sink.messages, ElementsAre(kConnectionErrorText));
}

TEST(ViewingReportNumbers, LastTwoCharactersOfReportNo) {
    // Per these cases, "R1" and "R-5" give 0 because their last two characters are not both
    // digits, while "7" alone gives 7 and "" gives 0.
    const std::pair<const char*, int> cases[] = {
        {"R07", 7}, {"R99", 99}, {"R15", 15}, {"R1", 0}, {"7", 7}, {"", 0}, {"RX", 0}, {"R-5", 0},
    };
    for (const auto& [reportNo, number] : cases)
        EXPECT_EQ(ReportNumberOf(reportNo), number) << reportNo;
}

TEST(ViewingReportNumbers, EntryTextNamesItsPage) {
    // The number is padded to two digits and the label loses everything up to its first dot; a
    // label without a dot is kept whole.
    EXPECT_EQ(ListEntryPageName(10, "3.X"), "10-X");
    EXPECT_EQ(ListEntryPageName(7, "12.A.B"), "07-A.B");
    EXPECT_EQ(ListEntryPageName(5, "NoDot"), "05-NoDot");
    EXPECT_EQ(ListEntryPageName(99, "40.Body Composition"), "99-Body Composition");
}

TEST_P(ViewingReportListTest, PageFileLiesInReportsOfTheWorkingDirectory) {
    // A page name becomes a file in Reports under the working directory, with .htm added.
    EXPECT_EQ(PageFile("07-Liver"), std::filesystem::current_path() / "Reports" / "07-Liver.htm");
    // A name that would leave the folder stays inside it, as the analysis writes it.
    EXPECT_EQ(PageFile("07-a/../b").parent_path(), std::filesystem::current_path() / "Reports");
}

// The list offers exactly the pages that the analysis of the test has just written.
TEST_P(ViewingReportListTest, EveryListedReportHasThePageTheAnalysisWrote) {
    FixedClock clock(std::chrono::system_clock::from_time_t(1700000000));
    ScopedClock scoped(clock);
    struct Person {
        const char* name;
        bool female;
        double birthday;
    } persons[] = {
        {"girl of 12", true, Date(2008, 6, 2)},
        {"boy of 12", false, Date(2008, 6, 2)},
        {"woman of 13", true, Date(2008, 6, 1)},
        {"man of 13", false, Date(2008, 6, 1)},
    };
    // Tested on 2021-06-01, those born 2008-06-02 are one day short of 13 and get the child
    // reports, while those born 2008-06-01 are 13 and get the adult ones, so both kinds of list
    // are checked against the pages.
    for (const Person& p : persons) {
        SCOPED_TRACE(p.name);
        // Reports is emptied first, so only the pages of this person's analysis are compared.
        for (const auto& entry : std::filesystem::directory_iterator("Reports"))
            std::filesystem::remove(entry.path());
        const int meas = AddTest(AddPerson(p.female, p.birthday), Date(2021, 6, 1, 10, 0));
        CAnalysisRun run(meas);
        ASSERT_EQ(run.Prepare(), PrepareResult::Ready);
        run.Run();

        std::set<std::string> written;
        for (const auto& entry : std::filesystem::directory_iterator("Reports"))
            written.insert(entry.path().filename().string());
        // The composite page and the owner file are written by the analysis but are not list
        // entries.
        written.erase("00-Compositive Report.htm");
        written.erase(kPageSetOwnerName);
        const auto list = LoadReportList(meas);
        ASSERT_TRUE(list.has_value());
        std::set<std::string> listed;
        for (const ReportListEntry& e : *list) {
            const std::filesystem::path page = PageFile(ListEntryPageName(e.reportNumber, e.label));
            EXPECT_TRUE(std::filesystem::is_regular_file(page)) << page;
            listed.insert(page.filename().string());
        }
        // Equal sets mean no listed page is missing and no written page goes unlisted.
        EXPECT_EQ(listed, written);
    }
}

} // namespace
} // namespace hv::test

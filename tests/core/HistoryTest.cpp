/*
 * Checks how a person's history is built from the stored tests and report rows. The first test
 * compares the bands ItemBands draws for each kind of scale with fixed expectations.
 * HistoryModelTest, run on both engines, writes persons, tests and ReportValue rows through
 * short-lived CAdoDb wrappers, then checks what LoadHistory returns: test order, grade codes and
 * labels, absent points, text items, one-report loads, chart spans and failure statuses. Its last
 * test runs the admin program through the shell and reads back the CSV file the program writes.
 */
#include "history/History.h"

#include "ExchangeFixture.h"
#include "analysis/Grading.h"
#include "history/HistoryExport.h"
#include "history/HistoryTexts.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <sys/wait.h>

// The tests share one compilation with others: nothing here leaks a name out of the
// namespace.
namespace hv::test {
namespace {

// Open outer end of the first and last band of every scale.
constexpr double kInf = std::numeric_limits<double>::infinity();

// The bands of each kind of scale, as its grading draws them.
TEST(HistoryBandsTest, FollowTheGradingOfEachKindOfScale) {
    // One scale per case: a label for failure messages, the range handed to ItemBands, and the
    // bands expected as {from, to, severity}. In these cases severity is 0 in the normal band and
    // reaches 3 in both open-ended bands.
    struct Case {
        const char* kind;
        ItemRange range;
        std::vector<HistoryBand> bands;
    };
    const Case cases[] = {
        {"rising", {1, 2, 3, 4, 0}, {{-kInf, 1, 3}, {1, 2, 0}, {2, 3, 1}, {3, 4, 2}, {4, kInf, 3}}},
        {"falling",
         {3, 4, 2, 1, 1},
         {{-kInf, 1, 3}, {1, 2, 2}, {2, 3, 1}, {3, 4, 0}, {4, kInf, 3}}},
        {"two-sided",
         {2, 3, 1, 4, 2},
         {{-kInf, 1, 3}, {1, 2, 2}, {2, 3, 0}, {3, 4, 2}, {4, kInf, 3}}},
        {"reference", {2, 3, 1.9, 3.1, 3}, {{-kInf, 2, 1}, {2, 3, 0}, {3, kInf, 1}}},
    };
    for (const Case& c : cases) {
        const std::vector<HistoryBand> bands = ItemBands(c.range);
        // An assert, so the index loop below never reads past either vector; a size mismatch stops
        // the whole test at that case.
        ASSERT_EQ(bands.size(), c.bands.size()) << c.kind;
        for (std::size_t k = 0; k < bands.size(); ++k) {
            // Exact comparison is enough here, because every expected bound is one of the range's
            // own values or an infinity.
            EXPECT_EQ(bands[k].from, c.bands[k].from) << c.kind << ' ' << k;
            EXPECT_EQ(bands[k].to, c.bands[k].to) << c.kind << ' ' << k;
            EXPECT_EQ(bands[k].severity, c.bands[k].severity) << c.kind << ' ' << k;
        }
    }
}

class HistoryModelTest : public ExchangeFixture {
protected:
    // "Blood Viscosity", the first item of report 01: rising, normal 48.264 to 65.371, mild
    // up to 69.645, moderate up to 73.673.
    void AddRow01(std::int32_t measId, DbValue first, DbValue second = 60.0) {
        CAdoDb db;
        ASSERT_TRUE(db.Open());
        // Value02 defaults to 60.0, which the grid count treats as normal, so only Value01 decides
        // whether a test is marked.
        ASSERT_TRUE(db.AddRow("ReportValue01",
                              {{"MeasID", measId}, {"Value01", first}, {"Value02", second}}));
    }
    void AddRow(const std::string& table, std::int32_t measId, const DbColumns& values) {
        // MeasID goes first and ties the row to its test; the caller's columns follow in the order
        // given.
        DbColumns columns{{"MeasID", measId}};
        columns.insert(columns.end(), values.begin(), values.end());
        CAdoDb db;
        ASSERT_TRUE(db.Open());
        ASSERT_TRUE(db.AddRow(table, columns));
    }
    int Adult() {
        // Each call makes a new group and a new person, so calling it twice gives two different
        // persons who are both named Anna.
        return AddPerson(AddGroup("Acme"), "Anna", true,
                         {{"Birthday", Date(1980, 1, 1)},
                          {"Height", "170"},
                          {"Weight", "65"},
                          {"Result", "Standard body weight"}});
    }
    static const HistoryReport* Report(const History& h, int number) {
        // Linear search by report number. It returns nullptr when the history lacks that report,
        // so every caller asserts before dereferencing.
        for (const HistoryReport& r : h.reports)
            if (r.reportNumber == number)
                return &r;
        return nullptr;
    }
    int Admin(const std::string& arguments) {
        // The program path is wrapped in single quotes for the shell. Output and errors go to
        // admin.out and admin.err in the current directory.
        const std::string command = std::string("'") + HALVORET_ADMIN_PROGRAM + "' " + arguments +
                                    " >admin.out 2>admin.err";
        const int status = std::system(command.c_str());
        // Gives the exit code, or -1 when the program did not end normally, for example when a
        // signal killed it.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

HV_ON_BOTH_ENGINES(HistoryModelTest);

TEST_P(HistoryModelTest, ReadsEveryAnalysedTestsValuesInDateOrderWithGrades) {
    const int person = Adult();
    // The test's date, its Value01 and the grade code expected for it. Against the normal range
    // 48.264 to 65.371: 50 gives 4, 66 gives 5, 70 gives 6, while 80 and 40, beyond both ends,
    // give 7.
    struct Case {
        double date;
        double value;
        int grade;
    };
    // Stored out of date order, two on one day.
    const Case cases[] = {
        {Date(2024, 5, 1, 9), 70.0, 6}, {Date(2024, 1, 1, 9), 50.0, 4},
        {Date(2024, 3, 1, 9), 66.0, 5}, {Date(2024, 3, 1, 15), 80.0, 7},
        {Date(2024, 7, 1, 9), 40.0, 7},
    };
    // The map sorts by date, so walking it yields measIds in the order the history must list its
    // analysed tests. The two tests on 1 March differ by hour, so each keeps its own key.
    std::map<double, std::int32_t> byDate;
    for (const Case& c : cases) {
        const std::int32_t measId = AddTest(person, c.date);
        AddRow01(measId, c.value);
        byDate[c.date] = measId;
    }
    // Has no report row, so it counts among the tests but not among the analysed ones.
    const std::int32_t unanalysed = AddTest(person, Date(2024, 2, 1));
    // Another person's test is none of this history's.
    AddRow01(AddTest(Adult(), Date(2024, 4, 1)), 1.0);

    const HistoryLoad load = LoadHistory(person);
    ASSERT_EQ(load.status, HistoryLoad::Status::Loaded) << load.message;
    const History& h = load.history;
    EXPECT_EQ(h.personName, "Anna");
    // Six tests: the five with rows plus the unanalysed one. The other person's test is not
    // counted.
    ASSERT_EQ(h.tests.size(), 6u);
    ASSERT_EQ(h.UnanalysedTests().size(), 1u);
    EXPECT_EQ(h.UnanalysedTests()[0].measId, unanalysed);
    const std::vector<HistoryTest> analysed = h.AnalysedTests();
    ASSERT_EQ(analysed.size(), 5u);
    auto expected = byDate.begin();
    for (const HistoryTest& t : analysed) {
        EXPECT_EQ(t.measId, expected->second);
        EXPECT_DOUBLE_EQ(t.measDate, expected->first);
        ++expected;
    }
    const HistoryReport* r01 = Report(h, 1);
    ASSERT_NE(r01, nullptr);
    const HistoryItem& viscosity = r01->items.at(0);
    EXPECT_EQ(viscosity.name, "Blood Viscosity");
    EXPECT_EQ(viscosity.normalRange, "48.264 - 65.371");
    EXPECT_TRUE(viscosity.numeric);
    for (const Case& c : cases) {
        // A value's index is its test's position among the analysed tests, so the position is
        // found by measId rather than by the order in cases.
        const auto at = std::find_if(analysed.begin(), analysed.end(), [&](const HistoryTest& t) {
            return t.measId == byDate[c.date];
        });
        const HistoryValue& v =
            viscosity.values.at(static_cast<std::size_t>(at - analysed.begin()));
        EXPECT_TRUE(v.present);
        EXPECT_EQ(v.result.number, c.value);
        EXPECT_EQ(v.result.gradeCode, c.grade) << c.value;
        // The label index is the distance from code 4: code 6 maps to GradeLabels[2] and code 7 to
        // GradeLabels[3].
        EXPECT_EQ(v.result.grade, GradeLabels[static_cast<std::size_t>(std::abs(4 - c.grade))]);
    }
    // The grid's count: moderately or severely abnormal items per test (Value02 is normal).
    const std::vector<int> marked{0, 0, 1, 1, 1};
    // In date order the Value01 codes are 4, 5, 7, 6 and 7. Only codes 6 and above are counted,
    // which gives 0, 0, 1, 1, 1.
    for (std::size_t t = 0; t < marked.size(); ++t)
        EXPECT_EQ(MarkedItems(*r01, t), marked[t]) << t;
    // A report none of the tests has: every point absent.
    const HistoryReport* r02 = Report(h, 2);
    ASSERT_NE(r02, nullptr);
    // One stored flag per analysed test, all false because no test has a ReportValue02 row.
    EXPECT_EQ(r02->stored, std::vector<bool>(5, false));
    EXPECT_FALSE(r02->items.at(0).values.at(0).present);
}

TEST_P(HistoryModelTest, MarksAMissingReportRowAndReadsTextValues) {
    const int person = Adult();
    const std::int32_t first = AddTest(person, Date(2024, 1, 1));
    const std::int32_t second = AddTest(person, Date(2024, 2, 1));
    AddRow01(first, 50.0);
    AddRow("ReportValue09", first, {{"Value01", "x"}, {"Value02", "Positive"}});
    AddRow("ReportValue09", second, {{"Value01", "x"}, {"Value02", "Negative"}});

    const HistoryLoad load = LoadHistory(person);
    ASSERT_EQ(load.status, HistoryLoad::Status::Loaded) << load.message;
    const HistoryReport* r01 = Report(load.history, 1);
    ASSERT_NE(r01, nullptr);
    // The second test is analysed only through its report 09 row, so its report 01 slot is marked
    // as not stored.
    EXPECT_EQ(r01->stored, (std::vector<bool>{true, false}));
    EXPECT_TRUE(r01->items[0].values[0].present);
    EXPECT_FALSE(r01->items[0].values[1].present);
    const HistoryReport* r09 = Report(load.history, 9);
    ASSERT_NE(r09, nullptr);
    EXPECT_FALSE(r09->items.at(0).numeric);
    // The first item of report 09 is expected to carry the Value02 text, not the "x" stored in
    // Value01.
    EXPECT_EQ(r09->items[0].values[0].result.value, "Positive");
    EXPECT_EQ(r09->items[0].values[1].result.value, "Negative");
    // A text value that is not graded gets code 0.
    EXPECT_EQ(r09->items[0].values[1].result.gradeCode, 0);
}

TEST_P(HistoryModelTest, AnswersForAPersonWithNoTestsOrNoneAtAll) {
    const int person = Adult();
    HistoryLoad load = LoadHistory(person);
    ASSERT_EQ(load.status, HistoryLoad::Status::Loaded);
    EXPECT_TRUE(load.history.tests.empty());
    EXPECT_TRUE(load.history.reports.empty());

    AddTest(person, Date(2024, 1, 1));
    load = LoadHistory(person);
    ASSERT_EQ(load.status, HistoryLoad::Status::Loaded);
    EXPECT_EQ(load.history.tests.size(), 1u);
    // Loading never creates report rows on its own; the count below confirms nothing was written.
    EXPECT_TRUE(load.history.AnalysedTests().empty()) << "never analysed behind one's back";
    EXPECT_EQ(Count("SELECT count(*) AS cnt FROM ReportValue01"), 0);

    // Once the person is removed, the load reports NoPerson with its fixed message rather than an
    // empty history.
    EXPECT_TRUE(Exec("DELETE FROM Examer WHERE ExamerID=?", {person}));
    load = LoadHistory(person);
    EXPECT_EQ(load.status, HistoryLoad::Status::NoPerson);
    EXPECT_EQ(load.message, texts::kHistoryNoPerson);
}

TEST_P(HistoryModelTest, ReadsOneReportWhenAsked) {
    const int person = Adult();
    AddRow01(AddTest(person, Date(2024, 1, 1)), 50.0);
    // The second argument restricts the load to that report number; a number the person lacks
    // gives Failed.
    HistoryLoad load = LoadHistory(person, 1);
    ASSERT_EQ(load.status, HistoryLoad::Status::Loaded) << load.message;
    ASSERT_EQ(load.history.reports.size(), 1u);
    EXPECT_EQ(load.history.reports[0].reportNumber, 1);
    load = LoadHistory(person, 77);
    EXPECT_EQ(load.status, HistoryLoad::Status::Failed);
    EXPECT_EQ(load.message, "The person has no report numbered 77.");
}

TEST_P(HistoryModelTest, ChartSpanHoldsTheValuesAndTheNormalRange) {
    const int person = Adult();
    AddRow01(AddTest(person, Date(2024, 1, 1)), 30.0);
    AddRow01(AddTest(person, Date(2024, 2, 1)), 90.0);
    const HistoryLoad load = LoadHistory(person, 1);
    ASSERT_EQ(load.status, HistoryLoad::Status::Loaded) << load.message;
    // Both stored values lie outside the normal range, so the span must stretch past each of them.
    const ValueSpan span = ChartSpan(load.history.reports[0].items[0]);
    EXPECT_LT(span.low, 30.0);
    EXPECT_GT(span.high, 90.0);
    // Item 2 has no stored column in these rows, yet its span must still enclose its normal range
    // with room on both sides.
    const ValueSpan normalOnly = ChartSpan(load.history.reports[0].items[2]);
    EXPECT_LT(normalOnly.low, load.history.reports[0].items[2].range.normalLow);
    EXPECT_GT(normalOnly.high, load.history.reports[0].items[2].range.normalHigh);
}

// The file written by the admin tool, read back: one row per test and item with a value,
// equal to the stored rows.
TEST_P(HistoryModelTest, ExportsEveryStoredValueAsCsv) {
    const int person = Adult();
    const std::int32_t first = AddTest(person, Date(2024, 1, 1, 9, 30));
    const std::int32_t second = AddTest(person, Date(2024, 2, 1, 10, 0));
    // Without rows this test must add no lines to the file.
    AddTest(person, Date(2024, 3, 1)); // never analysed: no rows
    // 70 for Cholesterol Crystal lies above its normal 56.749 to 67.522 and is graded moderately
    // abnormal. The second test's 66 viscosity is mildly abnormal.
    AddRow01(first, 50.125, 70.0);
    AddRow01(second, 66.0, 61.5);
    // A value starting with "=" must come out prefixed with an apostrophe.
    AddRow("ReportValue09", second, {{"Value01", "x"}, {"Value02", "=1+2"}});

    ASSERT_EQ(Admin("export history " + std::to_string(person) + " history.csv"), 0);
    const auto records = ReadRecords((install.path() / "history.csv").string());
    using Row = std::vector<std::string>;
    const std::vector<Row> expected{
        {"Date", "MeasID", "Report", "Item", "Value", "Unit", "Range", "Grade"},
        {"2024-01-01 09:30", std::to_string(first), "", "Blood Viscosity", "50.125", "",
         "48.264 - 65.371", "Normal(-)"},
        {"2024-01-01 09:30", std::to_string(first), "", "Cholesterol Crystal", "70", "",
         "56.749 - 67.522", "Moderately Abnormal(++)"},
        {"2024-02-01 10:00", std::to_string(second), "", "Blood Viscosity", "66", "",
         "48.264 - 65.371", "Mildly Abnormal(+)"},
        {"2024-02-01 10:00", std::to_string(second), "", "Cholesterol Crystal", "61.5", "",
         "56.749 - 67.522", "Normal(-)"},
    };
    // The report's name comes from the register's list; the other columns are checked here.
    std::vector<Row> numeric;
    std::string textCell;
    // Each row is taken by value so its report column can be blanked before comparison.
    for (Row row : records) {
        // Drops lines without eight fields, and any line with an empty Value except the header.
        if (row.size() != 8 || (row[4].empty() && row[0] != "Date"))
            continue;
        if (row[3] == "Blood Viscosity" || row[3] == "Cholesterol Crystal" || row[0] == "Date") {
            if (row[0] != "Date")
                row[2] = "";
            numeric.push_back(row);
        } else if (row[1] == std::to_string(second) && row[6] == TextReportItems[0].normalRange) {
            textCell = row[4];
        }
    }
    EXPECT_EQ(numeric, expected);
    EXPECT_EQ(textCell, "'=1+2") << "a formula is guarded";
    // An unknown person ends with 1; a person argument that is not a number ends with 2.
    EXPECT_EQ(Admin("export history 999 h.csv"), 1);
    EXPECT_EQ(Admin("export history x h.csv"), 2);
}

} // namespace
} // namespace hv::test

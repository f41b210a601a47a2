/*
 * Tests whole analyses through CAnalysisRun, once on each database engine. Prepare refuses a
 * missing database, test, person, settings or report list. Run then computes or reads back each
 * report's values, stores them with a summary, and replaces the page set in Reports. The fixture's
 * Analyze calls both steps and records the steps reported through AnalysisProgress and the pages
 * written. A fixed clock pins the analysis time, while fault triggers, a held write transaction
 * and removed folders or rows drive the failure paths, whose messages come back through the
 * RecordingSink.
 */
#include "analysis/AnalysisRun.h"

#include "AnalysisTestSupport.h"
#include "DatabaseTest.h"
#include "FaultTriggers.h"
#include "RecordingSink.h"
#include "TestDatabase.h"
#include "analysis/Catalogue.h"
#include "analysis/PageFragments.h"
#include "analysis/PageSet.h"
#include "analysis/ReportTexts.h"
#include "data/OperatorTexts.h"
#include "data/Schema.h"
#include "data/SeedData.h"
#include "data/Transaction.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <numeric>

using namespace hv;
using namespace hv::test;

namespace {

// Records each step number reported, in call order, and passes it on to onStep when one is set.
class StepRecorder final : public AnalysisProgress {
public:
    void StepDone(int step) override {
        steps.push_back(step);
        if (onStep)
            onStep(step);
    }
    std::vector<int> steps;
    std::function<void(int)> onStep;
};

// Builds the page file of a slot from the seed report name, so it matches the written file only
// while ReportList keeps that slot's seed name.
std::string PageFile(int slot) {
    return ReportPageName(slot, SeedReports()[static_cast<std::size_t>(slot)].name) + ".htm";
}

// The page files a person gets: the composite page and the slots kept by the filter.
template <typename Keep> std::vector<std::string> PagesWhere(Keep keep) {
    // The composite page is part of every set, whatever the filter keeps.
    std::vector<std::string> files{"00-Compositive Report.htm"};
    for (int slot = 0; slot < kReportSlotCount; ++slot)
        if (keep(slot, SeedReports()[static_cast<std::size_t>(slot)].sex))
            files.push_back(PageFile(slot));
    // Sorted to match the order in which FilesIn returns names.
    std::sort(files.begin(), files.end());
    return files;
}

class AnalysisRunTest : public DatabaseTest {
protected:
    // A 50 ms busy timeout makes a locked database fail fast instead of waiting; TearDown restores
    // 5000 ms for later tests.
    void SetUp() override { CAdoDb::SetBusyTimeout(std::chrono::milliseconds(50)); }
    void TearDown() override { CAdoDb::SetBusyTimeout(std::chrono::milliseconds(5000)); }

    std::int32_t NewTest(const PersonData& p, const DateTime& when = {2024, 6, 1, 9, 30}) {
        return AddTest(AddPerson(p), when);
    }

    // Run is called even when Prepare does not return Ready. The refusal tests then expect no
    // step, no page and no row, so in that case Run must do nothing.
    PrepareResult Analyze(std::int32_t measId) {
        CAnalysisRun run(measId);
        const PrepareResult prepared = run.Prepare();
        run.Run(&progress);
        // written holds only the last analysis, while progress.steps accumulates over every
        // Analyze call in a test.
        written = run.PagesWritten();
        return prepared;
    }

    std::string Page(int slot) {
        return ReadPage(std::filesystem::path("Reports") / PageFile(slot));
    }

    RecordingSink sink;
    // The clock stands half an hour after NewTest's default test time. useClock is declared after
    // clock, so it is constructed after it and destroyed before it.
    FixedClock clock{InstantAt({2024, 6, 1, 10, 0, 0})};
    ScopedClock useClock{clock};
    StepRecorder progress;
    std::vector<std::string> written;
};

HV_ON_BOTH_ENGINES(AnalysisRunTest);

TEST_P(AnalysisRunTest, AnAdultManGetsTheReportsForMenAndTheCompositePage) {
    const std::int32_t measId = NewTest({});
    // A default PersonData is an adult man. He gets the composite page plus the slots marked A or
    // M, and each kept slot also gets exactly one value row, in the table that ValueTableName
    // gives for its report number.
    ASSERT_EQ(Analyze(measId), PrepareResult::Ready);
    const auto forMen = [](int, std::string_view sex) { return sex == "A" || sex == "M"; };
    EXPECT_EQ(FilesIn("Reports"), PagesWhere(forMen));
    EXPECT_EQ(written.size(), PagesWhere(forMen).size());
    EXPECT_TRUE(std::filesystem::exists("Reports/99-Body Composition.htm"));
    EXPECT_TRUE(std::filesystem::exists("Reports/" + PageFile(38)));
    std::vector<int> steps(kAnalysisSteps);
    // Steps must arrive as 1, 2, … up to kAnalysisSteps, each once and in order.
    std::iota(steps.begin(), steps.end(), 1);
    EXPECT_EQ(progress.steps, steps);
    const auto rows = RowsOf(measId);
    for (int slot = 0; slot < kReportSlotCount; ++slot)
        EXPECT_EQ(rows.count(ValueTableName(ReportNumber(slot))),
                  forMen(slot, SeedReports()[static_cast<std::size_t>(slot)].sex) ? 1u : 0u)
            << slot;
    EXPECT_FALSE(written.empty());
    EXPECT_TRUE(sink.messages.empty());
}

TEST_P(AnalysisRunTest, UpToTwelveOnlyTheFiveChildReportsAreMade) {
    const auto child = [](int slot, std::string_view) {
        return slot == 14 || slot == 22 || slot == 23 || slot == 29 || slot == 38;
    };
    PersonData p;
    p.male = false;
    // With the test on the birthday the age is exactly 12, so the child set applies whatever the
    // sex codes say.
    p.birthday = {2012, 6, 1}; // 12 on the test day
    ASSERT_EQ(Analyze(NewTest(p)), PrepareResult::Ready);
    EXPECT_EQ(FilesIn("Reports"), PagesWhere(child));
    // Even with only five reports, every step is still reported.
    EXPECT_EQ(progress.steps.size(), static_cast<std::size_t>(kAnalysisSteps));

    p.birthday = {2011, 6, 1}; // 13: the sex codes decide
    ASSERT_EQ(Analyze(NewTest(p)), PrepareResult::Ready);
    EXPECT_EQ(FilesIn("Reports"),
              PagesWhere([](int, std::string_view sex) { return sex == "A" || sex == "F"; }));
}

TEST_P(AnalysisRunTest, AnotherPersonsAnalysisRemovesPagesThatDoNotApply) {
    ASSERT_EQ(Analyze(NewTest({})), PrepareResult::Ready);
    // Slot 15 is a men-only report, so a woman's set must not keep it.
    const std::string prostate = PageFile(15);
    ASSERT_EQ(SeedReports()[15].sex, "M");
    ASSERT_TRUE(std::filesystem::exists("Reports/" + prostate));
    PersonData woman;
    woman.male = false;
    ASSERT_EQ(Analyze(NewTest(woman)), PrepareResult::Ready);
    EXPECT_FALSE(std::filesystem::exists("Reports/" + prostate));
    EXPECT_NE(Page(0).find("Sex: Female"), std::string::npos);
    // The next set is made in the folder that held his pages: they go as well.
    const std::vector<std::string> hers = FilesIn("Reports");
    ASSERT_EQ(Analyze(NewTest(woman)), PrepareResult::Ready);
    EXPECT_EQ(FilesIn("Reports"), hers);
}

TEST_P(AnalysisRunTest, AnalysingATestAgainWritesIdenticalPages) {
    const std::int32_t measId = NewTest({});
    ASSERT_EQ(Analyze(measId), PrepareResult::Ready);
    const auto pages = AllPages();
    const auto rows = RowsOf(measId);
    clock.Advance(std::chrono::hours(24 * 3) + std::chrono::seconds(17)); // another seed
    // Other persons' sets come between: the pages are written again over theirs, in the
    // folder each analysis keeps for the next.
    PersonData woman, child;
    woman.male = false;
    child.birthday = {2020, 1, 1};
    ASSERT_EQ(Analyze(NewTest(woman)), PrepareResult::Ready);
    ASSERT_EQ(Analyze(NewTest(child)), PrepareResult::Ready);
    ASSERT_EQ(Analyze(measId), PrepareResult::Ready);
    // Pages and stored rows match exactly. Neither the later clock nor the other persons' analyses
    // in between change anything for a test already analysed.
    EXPECT_EQ(AllPages(), pages);
    EXPECT_EQ(RowsOf(measId), rows);
}

TEST_P(AnalysisRunTest, StoredValuesAreReadBackNotDrawnAgain) {
    const std::int32_t measId = NewTest({});
    {
        CAdoDb db;
        ASSERT_TRUE(db.Open());
        ReportItems items;
        ASSERT_TRUE(GetReportItems(0, items));
        // The row is stored before any analysis. Item 1 holds 70 and items 2 to 15 sit exactly on
        // their normalHigh; ranges are indexed from 0, hence item - 1.
        DbColumns columns{{"MeasID", measId}};
        for (int item = 1; item <= 15; ++item)
            columns.emplace_back(ValueColumnName(item),
                                 item == 1 ? 70.0 : items.ranges[item - 1].normalHigh);
        ASSERT_TRUE(db.AddRow("ReportValue01", columns));
    }
    ASSERT_EQ(Analyze(measId), PrepareResult::Ready);
    const std::string page = Page(0);
    // 70.000 is shown with three decimals. It lies between outer1 69.645 and outer2 73.673 of the
    // rising Blood Viscosity, hence code 6, moderate, in #FF6600.
    EXPECT_NE(page.find("<TR class=td align=left bgcolor=ebf5fb><TD class=td align=middle>Blood "
                        "Viscosity</TD><TD class=td align=middle>48.264 - 65.371</TD><TD "
                        "class=td align=middle>70.000</TD><TD class=td align=middle><font "
                        "color=#FF6600>Moderately Abnormal(++)</font></TD></TR>"),
              std::string::npos);
    // normalHigh: mild for a falling item? No: falling items include it; rising ones do not.
    EXPECT_NE(page.find(">Cholesterol Crystal</TD><TD class=td align=middle>56.749 - "
                        "67.522</TD><TD class=td align=middle>67.522</TD><TD class=td "
                        "align=middle><font color=#0000FF>Mildly Abnormal(+)</font>"),
              std::string::npos);
    EXPECT_NE(page.find(">Vascular Elasticity</TD><TD class=td align=middle>1.672 - 1.978</TD><TD "
                        "class=td align=middle>1.978</TD><TD class=td align=middle><font "
                        "color=#339966>Normal(-)</font>"),
              std::string::npos);
}

TEST_P(AnalysisRunTest, TheTextReportShowsItsFourCellsAndStoresFive) {
    const std::int32_t measId = NewTest({});
    ASSERT_EQ(Analyze(measId), PrepareResult::Ready);
    // Slot 8 is a text report. Its table starts with ResultsTableHead(false), and each row holds
    // the name, a text cell and the same text again in a coloured font.
    const std::string page = Page(8);
    EXPECT_NE(page.find(std::string(page::ResultsTableHead(false)) +
                        "<TR class=td align=left bgcolor=ebf5fb><TD class=td "
                        "align=middle>Lumbar Fiber Protruding Dimension</TD><TD class=td "
                        "align=middle>No Direction</TD><TD class=td align=middle><font "
                        "color=0000FF>No Direction</font></TD></TR>"),
              std::string::npos);
    // Only one row has No Direction as its result, so the coloured form appears exactly once.
    EXPECT_EQ(Count(page, "<font color=0000FF>No Direction</font>"), 1u);
    EXPECT_NE(page.find("<TD class=td align=middle>+</TD><TD class=td align=middle><font "
                        "color=0000FF>+</font></TD></TR><TR"),
              std::string::npos);
    const std::string stored = RowsOf(measId)["ReportValue09"];
    // Each value with its type: 1 an integer, 3 text.
    EXPECT_EQ(stored.substr(0, stored.find("3:u0.")),
              "1:" + std::to_string(measId) + "|3:No Direction|3:No Direction|");
}

TEST_P(AnalysisRunTest, SettingsChooseTheSectionsOfEveryPage) {
    const std::int32_t measId = NewTest({});
    // With the three settings at 0, no page carries the reference standard or either description,
    // and every page ends right at the foot. Grades show as coloured words, never as YC pictures.
    ExecuteAll({"UPDATE SetValue SET ReportStandard=0, ReportShuoMing=0, IfCanChu=0"});
    ASSERT_EQ(Analyze(measId), PrepareResult::Ready);
    for (int slot : {0, 3, 8, 39}) {
        const std::string page = Page(slot);
        EXPECT_EQ(page.find("Reference Standard:"), std::string::npos) << slot;
        EXPECT_EQ(page.find("Testing Parameter Description:"), std::string::npos) << slot;
        EXPECT_EQ(page.find("Parameter Description</B>"), std::string::npos) << slot;
        const std::string foot = CReportWriter::HtmlPageFoot();
        EXPECT_EQ(page.substr(page.size() - foot.size()), foot) << slot;
    }
    EXPECT_EQ(Page(0).find("<image src=YC"), std::string::npos);

    ExecuteAll({"UPDATE SetValue SET ReportStandard=1, ReportShuoMing=1, IfCanChu=1"});
    ASSERT_EQ(Analyze(measId), PrepareResult::Ready);
    const std::string heart = Page(0);
    // With the settings at 1, the heart page runs reference text, then description, then foot, in
    // that order.
    EXPECT_NE(heart.find(ReferenceText(0) + DescriptionText(0) + CReportWriter::HtmlPageFoot()),
              std::string::npos);
    EXPECT_NE(heart.find("<image src=YC"), std::string::npos);
    // Slots 3, 6 and 8 have no description text, so their reference text runs straight into the
    // foot.
    for (int slot : {3, 6, 8}) {
        ASSERT_TRUE(DescriptionText(slot).empty());
        EXPECT_NE(Page(slot).find(ReferenceText(slot) + CReportWriter::HtmlPageFoot()),
                  std::string::npos)
            << slot;
    }
    // The body composition page carries neither section even with the settings on, but keeps its
    // own assessment part.
    const std::string body = Page(39);
    EXPECT_EQ(body.find("Reference Standard:"), std::string::npos);
    EXPECT_EQ(body.find("Parameter Description</B>"), std::string::npos);
    EXPECT_NE(body.find("6.Body form Assessment"), std::string::npos);
}

TEST_P(AnalysisRunTest, AReTestDriftsFromTheLatestRowOverTheDaysSinceIt) {
    PersonData p;
    const std::int32_t person = AddPerson(p);
    // The first test is analysed fresh. The second, 45 minutes later on the same day, and the
    // third, a month on, are re-tests of the same person.
    const std::int32_t first = AddTest(person, {2024, 6, 1, 9});
    ASSERT_EQ(Analyze(first), PrepareResult::Ready);
    const std::int32_t sameDay = AddTest(person, {2024, 6, 1, 9, 45});
    // The clock moves 50 minutes on, past the same-day test's 9:45.
    clock.Advance(std::chrono::minutes(50));
    ASSERT_EQ(Analyze(sameDay), PrepareResult::Ready);
    clock.Advance(std::chrono::hours(24 * 30));
    const std::int32_t later = AddTest(person, {2024, 7, 1, 10});
    ASSERT_EQ(Analyze(later), PrepareResult::Ready);

    CAdoDb db;
    ASSERT_TRUE(db.Open());
    int changed = 0;
    for (int slot = 0; slot < 39; ++slot) {
        ReportItems items;
        // Slots without items and women-only reports are skipped, since this man has no rows for
        // them.
        if (!GetReportItems(slot, items) ||
            SeedReports()[static_cast<std::size_t>(slot)].sex == "F")
            continue;
        std::vector<DbValue> a, b, c;
        ASSERT_EQ(ReadValueRow(db, ReportNumber(slot), first, a), RowQuery::Found);
        ASSERT_EQ(ReadValueRow(db, ReportNumber(slot), sameDay, b), RowQuery::Found);
        ASSERT_EQ(ReadValueRow(db, ReportNumber(slot), later, c), RowQuery::Found);
        for (std::size_t i = 0; i < items.ranges.size(); ++i) {
            const ItemRange& r = items.ranges[i];
            // On the first analysis, a value of slot 3 item 2 above its outer2 is clamped on the
            // follow-up. Only then may the same-day value differ from the first.
            const bool clamped = slot == 3 && i == 1 && a[i].AsDouble() > r.outer2;
            if (!clamped) {
                EXPECT_EQ(b[i], a[i]) << "same day, slot " << slot << " item " << i + 1;
            }
            // 30 days count as 10: at most 10 steps of 0.154, or a clamp into the limits.
            const double drift = std::abs(c[i].AsDouble() - b[i].AsDouble());
            // A value may move more than 1.54 only if it ends between the smallest and the largest
            // of the item's four limits.
            const bool inLimits = c[i].AsDouble() >= std::min({r.normalLow, r.outer1, r.outer2}) &&
                                  c[i].AsDouble() <= std::max({r.normalHigh, r.outer1, r.outer2});
            // The 1e-9 absorbs rounding in a sum of ten steps.
            EXPECT_TRUE(drift <= 1.54 + 1e-9 || inLimits) << slot << "/" << i + 1;
            changed += drift > 0;
        }
    }
    // More than 100 changed values show that the later re-test really drifts instead of copying.
    EXPECT_GT(changed, 100);
    // The body composition is carried over unchanged.
    std::vector<DbValue> bodyFirst, bodyLater;
    // Report 99 is read directly, since slot 39 is outside the loop above.
    ASSERT_EQ(ReadValueRow(db, 99, first, bodyFirst), RowQuery::Found);
    ASSERT_EQ(ReadValueRow(db, 99, later, bodyLater), RowQuery::Found);
    EXPECT_EQ(bodyLater, bodyFirst);
}

TEST_P(AnalysisRunTest, AMissingTestIsRefusedBeforeAnythingIsWritten) {
    // An old page already in Reports must survive a refused analysis.
    std::ofstream("Reports/01-Old page.htm") << "kept";
    // A real test exists, so only test 999 is missing, not the whole table.
    NewTest({});
    ASSERT_EQ(Analyze(999), PrepareResult::TestMissing);
    EXPECT_EQ(sink.messages, std::vector<std::string>{
                                 "There is no test 999 in the database, so no report was made."});
    EXPECT_EQ(FilesIn("Reports"), std::vector<std::string>{"01-Old page.htm"});
    EXPECT_TRUE(RowsOf(999).empty());
    EXPECT_TRUE(progress.steps.empty());
}

TEST_P(AnalysisRunTest, PreparationFailuresWriteNothing) {
    struct Case {
        const char* what;
        std::string statement;
        PrepareResult result;
        std::vector<std::string> messages;
    };
    const std::vector<Case> cases = {
        {"empty settings", "DELETE FROM SetValue", PrepareResult::SettingsEmpty, {}},
        {"person deleted",
         "DELETE FROM Examer",
         PrepareResult::PersonMissing,
         {"The person of test 1 is no longer in the database, so no report was made."}},
        {"report list gone",
         "DROP TABLE ReportList",
         PrepareResult::ReportListUnavailable,
         {NoSuchTableText(GetParam(), "ReportList")}},
    };
    for (const Case& c : cases) {
        // Each case gets its own installation, so the new test is number 1, which the person
        // message names.
        TestInstallation fresh(GetParam()); // the working directory of this case
        const std::int32_t measId = NewTest({});
        ASSERT_EQ(measId, 1);
        ExecuteAll({c.statement});
        sink.messages.clear();
        // Emptied settings are refused without any message, while the other two cases give one
        // message each. In all three, nothing reaches Reports or the value tables.
        EXPECT_EQ(Analyze(measId), c.result) << c.what;
        EXPECT_EQ(sink.messages, c.messages) << c.what;
        EXPECT_TRUE(FilesIn("Reports").empty()) << c.what;
        EXPECT_TRUE(RowsOf(measId).empty()) << c.what;
    }
    // progress is shared by all three cases, so an empty list shows that none of them reported a
    // step.
    EXPECT_TRUE(progress.steps.empty());
}

TEST_P(AnalysisRunTest, AMissingDatabaseIsReportedOnce) {
    // With the database unreachable, the analysis gives one connection error and must not create
    // the database file at its path.
    install.MakeUnreachable();
    EXPECT_EQ(Analyze(1), PrepareResult::DatabaseUnavailable);
    EXPECT_EQ(sink.messages, std::vector<std::string>{"Database connection error!"});
    EXPECT_FALSE(std::filesystem::exists(CAdoDb::kDatabasePath));
}

TEST_P(AnalysisRunTest, SlotsWithoutAReportListRowAreSkippedForAdults) {
    // Removing the ReportList rows of reports R39 and R99 drops their pages for an adult.
    ExecuteAll({"DELETE FROM ReportList WHERE ReportNo IN ('R39', 'R99')"});
    ASSERT_EQ(Analyze(NewTest({})), PrepareResult::Ready);
    const std::vector<std::string> files = FilesIn("Reports");
    EXPECT_EQ(std::count_if(files.begin(), files.end(),
                            [](const std::string& f) {
                                return f.starts_with("39-") || f.starts_with("99-");
                            }),
              0);
    PersonData child;
    child.birthday = {2020, 1, 1};
    ASSERT_EQ(Analyze(NewTest(child)), PrepareResult::Ready);
    // For a child, the slot-38 report is still made without its ReportList row, and nothing is
    // reported.
    EXPECT_TRUE(std::filesystem::exists("Reports/39-.htm")); // produced under an empty name
    EXPECT_TRUE(sink.messages.empty());
}

TEST_P(AnalysisRunTest, AMissingReportsFolderLosesThePagesAndSaysSoOnce) {
    std::filesystem::remove_all("Reports");
    const std::int32_t measId = NewTest({});
    ASSERT_EQ(Analyze(measId), PrepareResult::Ready);
    ASSERT_EQ(sink.messages.size(), 1u);
    // The single message fills kPagesNotReplaced with the reason. The folder is not recreated, yet
    // the values are stored and every step is reported.
    EXPECT_EQ(sink.messages[0],
              texts::FillText(texts::kPagesNotReplaced, {"there is no folder Reports"}));
    EXPECT_TRUE(written.empty());
    EXPECT_FALSE(std::filesystem::exists("Reports"));
    EXPECT_FALSE(RowsOf(measId).empty()); // the values are stored all the same
    EXPECT_EQ(progress.steps.size(), static_cast<std::size_t>(kAnalysisSteps));
}

TEST_P(AnalysisRunTest, AReportNameWithPathCharactersStaysInsideReports) {
    // Renaming R01 to a relative path must still yield a file inside Reports, with the separators
    // turned into underscores.
    ExecuteAll({"UPDATE ReportList SET ReportName='../../escape' WHERE ReportNo='R01'"});
    ASSERT_EQ(Analyze(NewTest({})), PrepareResult::Ready);
    EXPECT_TRUE(std::filesystem::exists("Reports/01-.._.._escape.htm"));
    // The hidden work folder keeps the folder of the set replaced, for the next analysis.
    EXPECT_EQ(FilesIn(install.path()), (std::vector<std::string>{".work", "DataBase", "Reports"}));
    // PageSetFolders finds exactly one set in Reports.
    EXPECT_EQ(PageSetFolders("Reports").size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(install.path().parent_path() / "escape.htm"));
    EXPECT_FALSE(std::filesystem::exists(install.path() / ".work" / "escape.htm"));
    // Slot 1 keeps its seed name, so PageFile still finds its page.
    EXPECT_NE(Page(1).find("Sex: Male"), std::string::npos);
}

TEST_P(AnalysisRunTest, AFailedInsertIsShownAndTheOtherReportsGoOn) {
    const std::int32_t earlier = NewTest({});
    ASSERT_EQ(Analyze(earlier), PrepareResult::Ready);
    const auto earlierRows = RowsOf(earlier);
    // From here on, every insert into ReportValue05 is refused with this text, which becomes the
    // sink's only message.
    ExecuteScript(RefusingTrigger(GetParam(), "FailReport05", "INSERT", "ReportValue05",
                                  "simulated write failure"));
    sink.messages.clear();
    const std::int32_t measId = NewTest({});
    ASSERT_EQ(Analyze(measId), PrepareResult::Ready);
    EXPECT_EQ(sink.messages, std::vector<std::string>{"simulated write failure"});
    const auto rows = RowsOf(measId);
    // Only report 05 is lost; reports 04 and 06 are still stored, so this refusal does not undo
    // the other inserts.
    EXPECT_EQ(rows.count("ReportValue05"), 0u);
    EXPECT_EQ(rows.count("ReportValue04"), 1u);
    EXPECT_EQ(rows.count("ReportValue06"), 1u);
    // The page of report 05 shows its table head alone.
    const std::string page = Page(4);
    const std::string head(page::ResultsTableHead(true));
    // With no stored row, slot 4's page goes from the table head straight to its reference text.
    EXPECT_NE(page.find(head + ReferenceText(4)), std::string::npos);
    // The earlier test's rows are untouched by the later failure.
    EXPECT_EQ(RowsOf(earlier), earlierRows);
}

TEST_P(AnalysisRunTest, AFailureThatUndoesTheTransactionStoresNoValueOfTheTest) {
    const std::int32_t earlier = NewTest({});
    ASSERT_EQ(Analyze(earlier), PrepareResult::Ready);
    const auto earlierRows = RowsOf(earlier);
    // This trigger ends the whole transaction rather than refusing one insert. The engine's own
    // error comes first, then kValuesNotStored.
    ExecuteScript(EndingTrigger(GetParam(), "FailReport10", "INSERT", "ReportValue10",
                                "simulated disk failure"));
    sink.messages.clear();
    const std::int32_t measId = NewTest({});
    ASSERT_EQ(Analyze(measId), PrepareResult::Ready);
    EXPECT_EQ(sink.messages,
              (std::vector<std::string>{EndingText(GetParam(), "simulated disk failure"),
                                        std::string(texts::kValuesNotStored)}));
    // Nothing of this test is stored, not even report 01, and its heart page has no value row.
    EXPECT_TRUE(RowsOf(measId).empty());
    EXPECT_EQ(RowsOf(earlier), earlierRows);
    EXPECT_EQ(Page(0).find("Blood Viscosity</TD>"), std::string::npos);
    // progress spans both analyses, so each of them reported every step despite the failure.
    EXPECT_EQ(progress.steps.size(), static_cast<std::size_t>(kAnalysisSteps) * 2);
    // Once the cause is gone, asking again stores the values.
    ExecuteScript(DropTrigger(GetParam(), "FailReport10", "ReportValue10"));
    sink.messages.clear();
    ASSERT_EQ(Analyze(measId), PrepareResult::Ready);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(RowsOf(measId).count("ReportValue10"), 1u);
    EXPECT_NE(Page(0).find("Blood Viscosity</TD>"), std::string::npos);
}

TEST_P(AnalysisRunTest, ALockedDatabaseKeepsWhatIsStoredAndThePagesShowIt) {
    const std::int32_t measId = NewTest({});
    ASSERT_EQ(Analyze(measId), PrepareResult::Ready);
    const auto pages = AllPages();
    const auto rows = RowsOf(measId);
    // other holds a write transaction on this test from before the analysis until held.reset().
    CAdoDb other; // another station analyses the test for the whole run
    ASSERT_TRUE(other.Open());
    auto held = std::make_unique<WriteTransaction>(other);
    ASSERT_TRUE(held->BeginForTest(measId));
    sink.messages.clear();
    clock.Advance(std::chrono::hours(1));
    // Run an hour later, the analysis still renders pages equal to the first, from the rows
    // already stored.
    ASSERT_EQ(Analyze(measId), PrepareResult::Ready);
    held.reset();
    ASSERT_EQ(sink.messages.size(), 2u);
    // The lock error is worded by each engine: the server speaks of a lock timeout, the file
    // engine of a locked database.
    EXPECT_NE(sink.messages[0].find(OnServer() ? "lock timeout" : "locked"), std::string::npos);
    EXPECT_EQ(sink.messages[1], texts::kValuesNotStored);
    EXPECT_EQ(AllPages(), pages);
    EXPECT_EQ(RowsOf(measId), rows);
}

TEST_P(AnalysisRunTest, ASummaryThatCannotBeStoredKeepsItsEarlierRows) {
    const std::int32_t measId = NewTest({});
    ASSERT_EQ(Analyze(measId), PrepareResult::Ready);
    // Setting Value to 0 in the first summary row marks the stored rows, so the comparison below
    // shows they were kept rather than rewritten.
    ExecuteAll({"UPDATE ReportValueAll SET Value=0 WHERE rowid=(SELECT min(rowid) FROM "
                "ReportValueAll)"});
    ExecuteScript(RefusingTrigger(GetParam(), "FailSummary", "INSERT", "ReportValueAll",
                                  "simulated summary failure"));
    const auto rows = RowsOf(measId);
    sink.messages.clear();
    ASSERT_EQ(Analyze(measId), PrepareResult::Ready);
    // The refused insert gives its own text, then kSummaryNotStored follows.
    EXPECT_EQ(sink.messages, (std::vector<std::string>{"simulated summary failure",
                                                       std::string(texts::kSummaryNotStored)}));
    EXPECT_EQ(RowsOf(measId), rows);
    EXPECT_EQ(progress.steps.size(), static_cast<std::size_t>(kAnalysisSteps) * 2);
}

TEST_P(AnalysisRunTest, AReAnalysisReplacesASummaryThatNoLongerMatches) {
    const std::int32_t measId = NewTest({});
    ASSERT_EQ(Analyze(measId), PrepareResult::Ready);
    const std::string summary = RowsOf(measId)["ReportValueAll"];
    ASSERT_FALSE(summary.empty());
    // An extra row for this test makes the stored summary differ from what the analysis computes.
    ExecuteAll({"INSERT INTO ReportValueAll (MeasID, System, Item, Type) VALUES (" +
                std::to_string(measId) + ", 'Old', 'Old item', 'B')"});
    ASSERT_EQ(Analyze(measId), PrepareResult::Ready);
    // The re-analysis restores exactly the earlier summary, and the composite page drops the extra
    // item.
    EXPECT_EQ(RowsOf(measId)["ReportValueAll"], summary);
    EXPECT_EQ(ReadPage("Reports/00-Compositive Report.htm").find("Old item"), std::string::npos);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_P(AnalysisRunTest, HeightOrWeightThatIsNotANumberLeavesTheBodyCompositionEmpty) {
    PersonData p;
    p.height = "tall";
    const std::int32_t measId = NewTest(p);
    ASSERT_EQ(Analyze(measId), PrepareResult::Ready);
    // Only the body composition needs height and weight, so the one message is
    // kBodyMeasuresInvalid and report 01 is still stored.
    EXPECT_EQ(sink.messages, std::vector<std::string>{std::string(texts::kBodyMeasuresInvalid)});
    CReportWriter writer;
    ASSERT_EQ(writer.LoadPerson(measId), CReportWriter::LoadResult::Loaded);
    // Page 39 is then nothing but the head and the foot.
    EXPECT_EQ(Page(39),
              writer.HtmlPageHead(SeedReports()[39].name, false) + CReportWriter::HtmlPageFoot());
    const auto rows = RowsOf(measId);
    EXPECT_EQ(rows.count("ReportValue99"), 0u);
    EXPECT_EQ(rows.count("ReportValue01"), 1u);
}

} // namespace

/*
 * Tests for the comparison page, which shows one test's moderately abnormal summary items in an
 * HTML table written as UTF-16. BuildContrastPage takes a test ID and a slot (1 or 2). It writes
 * ContrastNN.htm in the current directory and returns the path together with the test time, a
 * subject line and a file name for saving. Each expected page is put together from the same pieces
 * the program uses: the start, a title, the system table head, the rows, and the notice with end
 * tags. It is then compared with the file as ReadPage decodes it. The tests also cover grouping,
 * sex and type filtering, escaping, failure paths, file names and the parsing of range limits.
 */
#include "ViewingFixture.h"
#include "analysis/PageFragments.h"
#include "viewing/ContrastPage.h"

#include <gmock/gmock.h>
#include <locale>

namespace hv::test {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Fixed page start up to the body tag. It embeds page::kStyleSheet, so the expected pages follow
// any change to the stylesheet.
const std::string kPageStart =
    "<html><head><meta http-equiv=\"Content-Type\"; content = \"text/html; charset=utf-8\" >"
    "<title></title>" +
    std::string(page::kStyleSheet) +
    "</head><body style=\"background-image:url(Reports/Pagebg.jpg);background-position:center\">";
// After the table: the notice every page carries (what its values are), then the end tags.
const std::string kEnd = page::PageNotice() + "</body></html>";

// The page's start up to its table's head: whose test it is, then the head.
std::string Head(const std::string& subject) {
    // The subject becomes a centred title paragraph, followed by the shared system table head.
    return kPageStart + "<P class=title align=center>" + subject + "</P>" +
           std::string(page::SystemTableHead());
}

// The one row that stands for the items when there are none.
std::string Notice(const std::string& text) {
    // One row spanning all five columns, used in place of item rows when there are none to show.
    return "<TR class=td align=left bgcolor=ebf5fb><TD class=td align=middle colspan=5>" + text +
           "</TD></TR>";
}
const std::string kNotAnalysed = "This test has not been analysed yet: pick it on the Tested "
                                 "Record tab and choose Get Report first.";

// The cells that follow a row start. The first row of a system group also carries the system cell
// between kRowStart and these cells. The grade goes last, in a 200-wide cell.
std::string Row(const std::string& item, const std::string& range, const std::string& value,
                const std::string& grade) {
    return "<TD class=td align=middle>" + item + "</TD><TD class=td align=middle>" + range +
           "</TD><TD class=td align=middle>" + value + "</TD><TD class=td align=middle width=200>" +
           grade + "</TD></TR>";
}

const std::string kRowStart = "<TR class=td align=left bgcolor=ebf5fb>";
// The grade text shown when pictures are off.
const std::string kModerate = "<font color=FF6600>Moderately Abnormal(++)</font>";

class ViewingContrastPageTest : public ViewingFixture {
protected:
    // IfCanChu switches the grade cell from the coloured text to a picture.
    void SetPictures(bool on) { Execute("UPDATE SetValue SET IfCanChu=?", {on ? 1 : 0}); }

    // Members are set up in declaration order, so the person exists before her two tests use her
    // ID.
    int woman = AddPerson(true, Date(1980, 3, 4));
    int first = AddTest(woman, Date(2021, 2, 3, 9, 5));
    int second = AddTest(woman, Date(2021, 8, 30, 17, 45));
};

HV_ON_BOTH_ENGINES(ViewingContrastPageTest);

TEST_P(ViewingContrastPageTest, AnalysedAndUnanalysedTestsSideBySide) {
    // All rows default to type "B", which the page shows as moderately abnormal.
    AddSummaryRow(first, "Heart and Brain Circulation", "Blood Viscosity", "48.264 - 65.371", 70.5);
    AddSummaryRow(first, "Heart and Brain Circulation", "Cholesterol", "3.100 - 5.200", 2.25);
    AddSummaryRow(first, "Heart and Brain Circulation", "Cerebral Blood Flow", "1.000 - 2.000",
                  2.5);
    AddSummaryRow(first, "Bone Mineral Density", "Bone Mass", "1.200 - 1.900", 0.8);

    // The slot number only picks the file name: 1 gives Contrast01.htm and 2 gives Contrast02.htm.
    const ContrastPage upper = BuildContrastPage(first, 1);
    const ContrastPage lower = BuildContrastPage(second, 2);

    EXPECT_EQ(upper.path, fs::current_path() / "Contrast01.htm");
    EXPECT_EQ(upper.testTime, "2021-02-03 09:05");
    EXPECT_EQ(lower.path, fs::current_path() / "Contrast02.htm");
    EXPECT_EQ(lower.testTime, "2021-08-30 17:45");
    // Bone Mineral Density (R10) comes before Heart and Brain Circulation (R35).
    EXPECT_EQ(upper.subject, "Ann, test of 2021-02-03 09:05");
    // The save name turns the time's ':' into '-' so that it can be a file name.
    EXPECT_EQ(upper.saveName, "Ann, test of 2021-02-03 09-05.htm");
    EXPECT_EQ(lower.subject, "Ann, test of 2021-08-30 17:45");
    // Each system's first row carries its name with a rowspan equal to its item count (3 for Heart
    // and Brain Circulation). Items keep the order they were added in. Values are printed without
    // trailing zeros, as in 70.5 and 2.25.
    EXPECT_EQ(ReadPage(upper.path),
              Head(upper.subject) + kRowStart +
                  "<TD class=td align=middle rowspan=1>Bone Mineral Density</TD>" +
                  Row("Bone Mass", "1.200 - 1.900", "0.8", kModerate) + kRowStart +
                  "<TD class=td align=middle rowspan=3>Heart and Brain Circulation</TD>" +
                  Row("Blood Viscosity", "48.264 - 65.371", "70.5", kModerate) + kRowStart +
                  Row("Cholesterol", "3.100 - 5.200", "2.25", kModerate) + kRowStart +
                  Row("Cerebral Blood Flow", "1.000 - 2.000", "2.5", kModerate) + kEnd);
    // Never analysed: the page says what to do.
    EXPECT_EQ(ReadPage(lower.path), Head(lower.subject) + Notice(kNotAnalysed) + kEnd);
    // A successful build reports nothing.
    EXPECT_THAT(sink.messages, IsEmpty());
}

// An analysed test whose items are all normal, mildly or severely abnormal has nothing to
// list, and its page says so instead of asking for the analysis.
TEST_P(ViewingContrastPageTest, AnAnalysedTestWithoutModerateItemsSaysSo) {
    // A ReportValue01 row for the test is enough to count it as analysed, even though it has no
    // type "B" items.
    Execute("INSERT INTO ReportValue01 (MeasID, Value01) VALUES (?, 1.5)", {second});
    // Type "A" is not listed.
    AddSummaryRow(second, "Skin", "Severe", "1.000 - 2.000", 9.0, "A");
    const ContrastPage page = BuildContrastPage(second, 2);
    EXPECT_EQ(ReadPage(page.path),
              Head(page.subject) + Notice("This test has no moderately abnormal items.") + kEnd);
}

// With pictures on, the value is compared with the range's lower limit. 3.5 is below 4.000 and
// gets YC02. 7.25 and 4.0, which equals the limit, both get YC06.
TEST_P(ViewingContrastPageTest, GradePicturesSayBelowOrAboveTheNormalRange) {
    SetPictures(true);
    AddSummaryRow(first, "Blood Sugar", "Low", "4.000 - 6.000", 3.5);
    AddSummaryRow(first, "Blood Sugar", "High", "4.000 - 6.000", 7.25);
    AddSummaryRow(first, "Blood Sugar", "AtLimit", "4.000 - 6.000", 4.0);
    const std::string page = ReadPage(BuildContrastPage(first, 1).path);
    EXPECT_THAT(page, HasSubstr(Row("Low", "4.000 - 6.000", "3.5",
                                    "<image src=Reports/YC02.gif border=0>")));
    EXPECT_THAT(page, HasSubstr(Row("High", "4.000 - 6.000", "7.25",
                                    "<image src=Reports/YC06.gif border=0>")));
    EXPECT_THAT(page, HasSubstr(Row("AtLimit", "4.000 - 6.000", "4",
                                    "<image src=Reports/YC06.gif border=0>")));
}

// Only type "B" rows of this test appear. For this woman the Breast item shows, while the
// Prostate, Body Composition and other-test rows do not.
TEST_P(ViewingContrastPageTest, OnlyModerateItemsOfReportsOfThePersonsSexAppear) {
    AddSummaryRow(first, "Skin", "Moderate", "1.000 - 2.000", 3.0, "B");
    AddSummaryRow(first, "Skin", "Severe", "1.000 - 2.000", 9.0, "A");
    AddSummaryRow(first, "Skin", "Mild", "1.000 - 2.000", 2.1, "C");
    AddSummaryRow(first, "Breast", "Female item", "1.000 - 2.000", 3.0);
    AddSummaryRow(first, "Prostate", "Male item", "1.000 - 2.000", 3.0);
    AddSummaryRow(first, "Body Composition", "Fat", "1.000 - 2.000", 3.0);
    AddSummaryRow(second, "Skin", "Other test", "1.000 - 2.000", 3.0);

    const std::string page = ReadPage(BuildContrastPage(first, 1).path);
    EXPECT_THAT(page, HasSubstr(">Moderate<"));
    EXPECT_THAT(page, HasSubstr(">Female item<"));
    for (const char* absent : {">Severe<", ">Mild<", ">Male item<", ">Fat<", ">Other test<"})
        EXPECT_THAT(page, Not(HasSubstr(absent)));
    // The one Skin row left after filtering gives rowspan=1.
    EXPECT_THAT(page, HasSubstr("rowspan=1>Skin</TD>"));
}

TEST_P(ViewingContrastPageTest, AChildSeesTheReportsOfItsSexToo) {
    // A boy born in 2015 and tested in 2021, whose page shows the Prostate item and not the Breast
    // item.
    const int boy = AddTest(AddPerson(false, Date(2015, 1, 1)), Date(2021, 1, 1));
    AddSummaryRow(boy, "Skin", "Both", "1.000 - 2.000", 3.0);
    AddSummaryRow(boy, "Prostate", "Male item", "1.000 - 2.000", 3.0);
    AddSummaryRow(boy, "Breast", "Female item", "1.000 - 2.000", 3.0);
    const std::string page = ReadPage(BuildContrastPage(boy, 2).path);
    EXPECT_THAT(page, HasSubstr(">Both<"));
    EXPECT_THAT(page, HasSubstr(">Male item<"));
    EXPECT_THAT(page, Not(HasSubstr(">Female item<")));
}

TEST_P(ViewingContrastPageTest, ATestComparedWithItselfGivesTheSamePageTwice) {
    AddSummaryRow(first, "Skin", "Item", "1.000 - 2.000", 3.0);
    const ContrastPage upper = BuildContrastPage(first, 1);
    const ContrastPage lower = BuildContrastPage(first, 2);
    // Both files match byte for byte, so nothing but the file name depends on the slot.
    EXPECT_EQ(ReadBytes(upper.path), ReadBytes(lower.path));
    EXPECT_EQ(upper.testTime, lower.testTime);
}

TEST_P(ViewingContrastPageTest, StoredTextIsShownAsTextNotAsMarkup) {
    // The stored system, name and item text all hold markup characters.
    Execute("UPDATE ReportList SET ReportName='Skin & Hair' WHERE ReportNo='R19'");
    Execute("UPDATE Examer SET Name='Ann <&> Bo' WHERE ExamerID=?", {woman});
    AddSummaryRow(first, "Skin & Hair", "<b>Item</b>", "1.000 - 2.000", 3.0);
    const ContrastPage built = BuildContrastPage(first, 1);
    // The save name replaces '<' and '>' with '_' but keeps '&'.
    EXPECT_EQ(built.saveName, "Ann _&_ Bo, test of 2021-02-03 09-05.htm");
    const std::string page = ReadPage(built.path);
    // On the page, '<', '&' and '>' are escaped as entities in the title, the system cell and the
    // item cell.
    EXPECT_THAT(page, HasSubstr(">Ann &lt;&amp;&gt; Bo, test of 2021-02-03 09:05</P>"));
    EXPECT_THAT(page, HasSubstr("rowspan=1>Skin &amp; Hair</TD>"));
    EXPECT_THAT(page, HasSubstr(">&lt;b&gt;Item&lt;/b&gt;<"));
}

TEST_P(ViewingContrastPageTest, PersonNoLongerOnRecordStillShowsTheTestsRows) {
    AddSummaryRow(first, "Prostate", "Male item", "1.000 - 2.000", 3.0);
    AddSummaryRow(first, "Breast", "Female item", "1.000 - 2.000", 3.0);
    // Once the person is gone there is no name and no sex, so the subject starts with "Test of"
    // and both sex-specific items are shown.
    Execute("DELETE FROM Examer WHERE ExamerID=?", {woman});
    const ContrastPage page = BuildContrastPage(first, 1);
    EXPECT_EQ(page.testTime, "2021-02-03 09:05");
    EXPECT_EQ(page.subject, "Test of 2021-02-03 09:05");
    EXPECT_THAT(ReadPage(page.path), HasSubstr(">Male item<"));
    EXPECT_THAT(ReadPage(page.path), HasSubstr(">Female item<"));
}

TEST_P(ViewingContrastPageTest, FailuresGiveNoPage) {
    // No such test: no date, no page.
    ContrastPage missing = BuildContrastPage(999, 1);
    // An unknown test gives an empty result in every field.
    EXPECT_TRUE(missing.path.empty());
    EXPECT_TRUE(missing.testTime.empty());
    EXPECT_TRUE(missing.subject.empty());
    EXPECT_TRUE(missing.saveName.empty());
    // Slot 3 is outside 1 and 2 and gives no page.
    EXPECT_TRUE(BuildContrastPage(first, 3).path.empty());

    // Without settings the date was read but no page is built.
    Execute("DELETE FROM SetValue");
    // With no settings row, the test time is still read and returned, but no page path is.
    ContrastPage noSettings = BuildContrastPage(first, 1);
    EXPECT_TRUE(noSettings.path.empty());
    EXPECT_EQ(noSettings.testTime, "2021-02-03 09:05");
    EXPECT_THAT(sink.messages, IsEmpty());

    // The page file cannot be written.
    Execute("INSERT INTO SetValue (IfCanChu) VALUES (0)");
    // A directory with the page's name makes the write fail, which yields exactly one message
    // naming the file.
    fs::create_directory("Contrast02.htm");
    EXPECT_TRUE(BuildContrastPage(first, 2).path.empty());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_THAT(sink.messages[0], HasSubstr("The comparison page "));
    EXPECT_THAT(sink.messages[0], HasSubstr("Contrast02.htm could not be written"));

    // No database.
    sink.messages.clear();
    // With the database unreachable, the single message is the connection error text.
    install.MakeUnreachable();
    EXPECT_TRUE(BuildContrastPage(first, 1).path.empty());
    EXPECT_THAT(sink.messages, ElementsAre(kConnectionErrorText));
}

TEST(ViewingFileNames, ATextBecomesAFileNameOnEveryPlatform) {
    // Slashes, backslashes, '<', '>', '"', '|', '?', '*' and tab each become '_', ':' becomes '-',
    // and UTF-8 bytes are kept.
    const std::pair<const char*, const char*> cases[] = {
        {"Anna Normal, test of 2021-02-03 09:05", "Anna Normal, test of 2021-02-03 09-05"},
        {"a/b\\c", "a_b_c"},
        {"<x> \"y\" | z? *", "_x_ _y_ _ z_ _"},
        {"tab\tend", "tab_end"},
        {"\xC3\x85sa Lind", "\xC3\x85sa Lind"},
    };
    for (const auto& [text, name] : cases)
        EXPECT_EQ(FileNameOf(text), name) << text;
}

// A locale whose numbers use a decimal comma.
struct CommaDecimal : std::numpunct<char> {
    // Installing this as the global locale would break a parse that depends on the locale, which
    // would read "48.264" wrongly.
    char do_decimal_point() const override { return ','; }
};

TEST(ViewingRangeLimits, LowerLimitIsReadWithADecimalPointInAnyLocale) {
    // The previous global locale is saved and restored at the end. The checks use EXPECT and do
    // not leave early, so the restore always runs. The new locale owns the facet.
    const std::locale previous = std::locale::global(std::locale(std::locale(), new CommaDecimal));
    // A negative lower limit and a leading space still parse. Empty text, a lone number, a
    // non-number and "7 -8" all give 0.
    const std::pair<const char*, double> cases[] = {
        {"48.264 - 65.371", 48.264},
        {"-1.500 - 2.000", -1.5},
        {" 3.5 - 4", 3.5},
        {"", 0.0},
        {"5.000", 0.0},
        {"abc - 1.000", 0.0},
        {"7 -8", 0.0},
    };
    for (const auto& [range, low] : cases)
        EXPECT_DOUBLE_EQ(RangeLowerLimit(range), low) << range;
    // The boundary case: 48.263 is below 48.264 and gets YC02, while 48.264 itself gets YC06.
    EXPECT_EQ(ContrastGradeCell(true, "48.264 - 65.371", 48.263),
              "<image src=Reports/YC02.gif border=0>");
    EXPECT_EQ(ContrastGradeCell(true, "48.264 - 65.371", 48.264),
              "<image src=Reports/YC06.gif border=0>");
    // With pictures off the grade is the same text whatever the value.
    EXPECT_EQ(ContrastGradeCell(false, "48.264 - 65.371", 1.0), kModerate);
    std::locale::global(previous);
}

} // namespace
} // namespace hv::test

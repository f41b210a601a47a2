/*
 * Tests CReportWriter and the page-writing helpers against a database, once on each engine.
 * LoadPerson fills the writer's person block for one test, and HtmlPageHead renders that block.
 * WritePage stores a page under Reports as UTF-16LE, naming it through PagePath and converting its
 * text with Utf8ToUtf16Le. A RecordingSink collects every user message, so tests that expect
 * silence check that it stays empty.
 */
#include "AnalysisTestSupport.h"
#include "DatabaseTest.h"
#include "FaultTriggers.h"
#include "RecordingSink.h"
#include "TestDatabase.h"
#include "analysis/CReportWriter.h"
#include "common/Utf16Text.h"

#include <gtest/gtest.h>

using namespace hv;
using namespace hv::test;

namespace {

class ReportWriterTest : public DatabaseTest {
protected:
    RecordingSink sink;
};

// Runs every TEST_P below once per database engine.
HV_ON_BOTH_ENGINES(ReportWriterTest);

TEST_P(ReportWriterTest, LoadsThePersonBlockOfATest) {
    PersonData p;
    p.name = "Robin Sample";
    p.male = false;
    p.height = "165";
    p.weight = "58";
    // The test time carries seconds, yet testTime shows only hours and minutes, with month, day
    // and hour zero-padded.
    const std::int32_t measId = AddTest(AddPerson(p), {2024, 3, 5, 9, 7, 41});
    CReportWriter writer;
    ASSERT_EQ(writer.LoadPerson(measId), CReportWriter::LoadResult::Loaded);
    EXPECT_EQ(writer.measId, measId);
    EXPECT_EQ(writer.name, "Robin Sample");
    EXPECT_TRUE(writer.female);
    EXPECT_EQ(writer.age, 39);
    // The figure text puts the stored height and weight, in cm and kg, into its sentence.
    EXPECT_EQ(writer.figure, "Standard body weight(165cm,58kg)");
    EXPECT_EQ(writer.testTime, "2024/03/05 09:07");
    // The second argument picks the title form: false wraps the name as "(name) Analysis Report
    // Card", and true uses the name as the whole title.
    const std::string head = writer.HtmlPageHead("Liver Function", false);
    EXPECT_NE(head.find("<font size=6>(Liver Function) Analysis Report Card</font>"),
              std::string::npos);
    EXPECT_NE(head.find("Sex: Female"), std::string::npos);
    EXPECT_NE(head.find("Age: 39"), std::string::npos);
    EXPECT_NE(writer.HtmlPageHead("Comprehensive Report Card", true)
                  .find("<font size=6>Comprehensive Report Card</font>"),
              std::string::npos);
    // A successful load reports nothing.
    EXPECT_TRUE(sink.messages.empty());
}

// A row written outside the program may leave Sex empty; the pages then agree with the
// person pane, which shows such a person as male.
TEST_P(ReportWriterTest, AnEmptySexReadsAsMaleAsInThePersonPane) {
    PersonData p;
    p.male = false;
    const std::int32_t examerId = AddPerson(p);
    const std::int32_t measId = AddTest(examerId, {2024, 3, 5, 9, 7, 41});
    {
        // A separate connection writes the NULL directly, past AddPerson; the block ends its scope
        // before the writer reads.
        CAdoDb db;
        ASSERT_TRUE(db.Open());
        ASSERT_TRUE(db.Execute("UPDATE Examer SET Sex=NULL WHERE ExamerID=?", {examerId}));
    }
    CReportWriter writer;
    ASSERT_EQ(writer.LoadPerson(measId), CReportWriter::LoadResult::Loaded);
    EXPECT_FALSE(writer.female);
    EXPECT_NE(writer.HtmlPageHead("Liver Function", false).find("Sex: Male"), std::string::npos);
}

TEST_P(ReportWriterTest, AgeCountsTheBirthdayOnTheTestDay) {
    struct Case {
        DateTime birthday;
        DateTime tested;
        int age;
    };
    // On the birthday itself, even at 08:00, the new year counts (30), while the day before does
    // not (29). A leap-day birthday in a non-leap year gives 12 on the last day of February and 13
    // on the next day.
    const std::vector<Case> cases = {
        {{1990, 6, 15}, {2020, 6, 15, 8}, 30}, {{1990, 6, 15}, {2020, 6, 14, 23, 59}, 29},
        {{1990, 6, 15}, {2020, 5, 31}, 29},    {{2000, 2, 29}, {2013, 2, 28}, 12},
        {{2000, 2, 29}, {2013, 3, 1}, 13},
    };
    for (const Case& c : cases) {
        PersonData p;
        p.birthday = c.birthday;
        CReportWriter writer;
        ASSERT_EQ(writer.LoadPerson(AddTest(AddPerson(p), c.tested)),
                  CReportWriter::LoadResult::Loaded);
        EXPECT_EQ(writer.age, c.age)
            << c.tested.year << "-" << c.tested.month << "-" << c.tested.day;
        // No case sets the sex, so every page head must read as male.
        EXPECT_NE(writer.HtmlPageHead("x", false).find("Sex: Male"), std::string::npos);
    }
}

TEST_P(ReportWriterTest, AMissingTestOrPersonLeavesTheBlockAsItWas) {
    const std::int32_t loaded = AddTest(AddPerson({}), {2024, 1, 2});
    const std::int32_t orphan = AddTest(AddPerson({}), {2024, 1, 3});
    // Deleting the person of the second test leaves a test row whose person is gone.
    ExecuteAll({"DELETE FROM Examer WHERE ExamerID=(SELECT ExamerID FROM MeasData WHERE MeasID=" +
                std::to_string(orphan) + ")"});
    CReportWriter writer;
    ASSERT_EQ(writer.LoadPerson(loaded), CReportWriter::LoadResult::Loaded);
    // Test 9999 was never added, so it gives TestMissing. Both failed loads must keep measId and
    // testTime from the first load and report nothing; a date-only test time shows as 00:00.
    EXPECT_EQ(writer.LoadPerson(9999), CReportWriter::LoadResult::TestMissing);
    EXPECT_EQ(writer.LoadPerson(orphan), CReportWriter::LoadResult::PersonMissing);
    EXPECT_EQ(writer.measId, loaded);
    EXPECT_EQ(writer.testTime, "2024/01/02 00:00");
    EXPECT_TRUE(sink.messages.empty());
}

TEST_P(ReportWriterTest, PageNamesCarryTheReportNumber) {
    // The prefix is the slot plus one, in two digits, except slot 39, which takes 99; the
    // composite page takes 00.
    EXPECT_EQ(ReportPageName(0, "Heart"), "01-Heart");
    EXPECT_EQ(ReportPageName(38, "Neurotransmitters"), "39-Neurotransmitters");
    EXPECT_EQ(ReportPageName(39, "Body Composition"), "99-Body Composition");
    EXPECT_EQ(CompositePageName(), "00-Compositive Report");
}

TEST_P(ReportWriterTest, WritesUtf16LittleEndianAfterTheByteOrderMark) {
    // The input mixes ASCII with two-, three- and four-byte UTF-8 sequences. The file must hold
    // the byte order mark FF FE followed by the UTF-16LE text, with the four-byte sequence written
    // as a surrogate pair.
    ASSERT_TRUE(WritePage("01-Test", "<html>Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\x98\x80</html>"));
    const std::string bytes = ReadBytes("Reports/01-Test.htm");
    // The length is given explicitly because the literal holds zero bytes, which would otherwise
    // end the string at the first one.
    const std::string expected("\xFF\xFE"
                               "<\0h\0t\0m\0l\0>\0Z\0o\0\xEB\0 \0\xAC\x20 \0\x3D\xD8\x00\xDE"
                               "<\0/\0h\0t\0m\0l\0>\0",
                               44);
    EXPECT_EQ(bytes, expected);
}

TEST_P(ReportWriterTest, MalformedUtf8BecomesReplacementCharacters) {
    // A byte that can start no sequence, a sequence cut off at the end, and an overlong form each
    // become one replacement character, written FD FF in little-endian order.
    EXPECT_EQ(Utf8ToUtf16Le("a\xFF"
                            "b"),
              std::string("a\0\xFD\xFF"
                          "b\0",
                          6));
    EXPECT_EQ(Utf8ToUtf16Le("\xC3"), std::string("\xFD\xFF", 2));     // cut short
    EXPECT_EQ(Utf8ToUtf16Le("\xC0\xAF"), std::string("\xFD\xFF", 2)); // overlong "/"
}

// Long ASCII runs are widened eight bytes at a time; a longer sequence may start at any
// offset of such a block, or right after one.
TEST_P(ReportWriterTest, LongTextsConvertWhereverTheirOtherCharactersFall) {
    // Builds the expected UTF-16LE of an ASCII string by hand: each byte followed by a zero byte.
    const auto widened = [](std::string_view ascii) {
        std::string bytes;
        for (char c : ascii)
            bytes += std::string{c, '\0'};
        return bytes;
    };
    // é, €, U+1F600 and a stray continuation byte, in UTF-8 and UTF-16LE.
    const std::string others = "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\x80";
    const std::string othersUtf16("\xE9\0\xAC\x20\x3D\xD8\x00\xDE\xFD\xFF", 10);
    // Shifting the other characters by 0 to 17 ASCII bytes places their start at every offset of
    // the first and second eight-byte block. The tail is long enough to be widened in blocks
    // again.
    for (std::size_t before = 0; before <= 17; ++before) {
        const std::string head(before, 'a');
        const std::string tail = "tail of the text, " + std::to_string(before);
        EXPECT_EQ(Utf8ToUtf16Le(head + others + tail), widened(head) + othersUtf16 + widened(tail))
            << before << " ASCII bytes before";
    }
}

TEST_P(ReportWriterTest, AnEmptyPageRemovesTheOldFileAndWritesNothing) {
    ASSERT_TRUE(WritePage("05-Old", "<html></html>"));
    ASSERT_TRUE(std::filesystem::exists("Reports/05-Old.htm"));
    // An empty page counts as success. It deletes an existing file, and where none exists it
    // writes nothing, so Reports ends up empty.
    EXPECT_TRUE(WritePage("05-Old", ""));
    EXPECT_FALSE(std::filesystem::exists("Reports/05-Old.htm"));
    EXPECT_TRUE(WritePage("06-Never", ""));
    EXPECT_TRUE(FilesIn("Reports").empty());
}

TEST_P(ReportWriterTest, NamesFromTheDatabaseNeverLeaveTheReportsFolder) {
    struct Case {
        std::string name;
        std::string file;
    };
    // Path separators, characters Windows forbids in file names, tabs and newlines become
    // underscores, while dots and UTF-8 letters are kept. A bare ".." is harmless once .htm is
    // appended.
    const std::vector<Case> cases = {
        {"01-../../escape", "01-.._.._escape.htm"},
        {"..", "...htm"},
        {"/etc/passwd", "_etc_passwd.htm"},
        {"02-a\\b:c*d?e\"f<g>h|i", "02-a_b_c_d_e_f_g_h_i.htm"},
        {std::string("03-tab\tnew\nline"), "03-tab_new_line.htm"},
        {"04-Zo\xC3\xAB", "04-Zo\xC3\xAB.htm"},
    };
    for (const Case& c : cases) {
        const std::filesystem::path path = PagePath(c.name);
        EXPECT_EQ(path.parent_path(), std::filesystem::path("Reports")) << c.name;
        EXPECT_EQ(path.filename().string(), c.file) << c.name;
        ASSERT_TRUE(WritePage(c.name, "<p>"));
    }
    std::vector<std::string> expected;
    for (const Case& c : cases)
        expected.push_back(c.file);
    // Sorted, because FilesIn must yield this order for the comparison to hold.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FilesIn("Reports"), expected);
    // Nothing was created beside Reports in the installation folder, so no name reached outside
    // it.
    EXPECT_EQ(FilesIn(install.path()), (std::vector<std::string>{"DataBase", "Reports"}));
}

TEST_P(ReportWriterTest, AMissingReportsFolderFailsWithTheReason) {
    std::filesystem::remove_all("Reports");
    std::string error;
    EXPECT_FALSE(WritePage("01-Test", "<html>", &error));
    // The message is the relative page path, a colon and a space, then a non-empty reason.
    EXPECT_TRUE(error.starts_with("Reports/01-Test.htm: ")) << error;
    EXPECT_GT(error.size(), std::string("Reports/01-Test.htm: ").size()); // and why
    EXPECT_TRUE(WritePage("01-Test", "")); // deleting what is not there is no failure
}

} // namespace

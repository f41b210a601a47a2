/*
 * Builds the comparison page of one test as an HTML file. The person's sex and name, read through
 * CReportWriter, choose the reports and the heading, and the test's date completes the heading and
 * the save name. Each report adds one table row per moderately abnormal item, and the SetValue
 * switch IfCanChu chooses between grade pictures and a text label. The page is written through
 * WriteUtf16LeFile to Contrast01.htm or Contrast02.htm after an owner file naming the test.
 */
#include "viewing/ContrastPage.h"

#include "analysis/CReportWriter.h"
#include "analysis/Catalogue.h"
#include "analysis/PageFragments.h"
#include "analysis/PageOwner.h"
#include "analysis/TestResults.h"
#include "analysis/ValueText.h"
#include "common/OleDate.h"
#include "common/Utf16Text.h"
#include "data/AdoDb.h"
#include "data/MessageSink.h"
#include "data/OperatorTexts.h"
#include "l10n/Translate.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <vector>

namespace hv {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPageHeadStart =
    "<html><head><meta http-equiv=\"Content-Type\"; content = \"text/html; charset=utf-8\" >"
    "<title></title>";
constexpr std::string_view kPageHeadEnd =
    "</head><body style=\"background-image:url(Reports/Pagebg.jpg);background-position:center\">";
constexpr std::string_view kSubjectStart = "<P class=title align=center>";
constexpr std::string_view kSubjectEnd = "</P>";
constexpr std::string_view kPageEnd = "</body></html>";
constexpr std::string_view kRowStart = "<TR class=td align=left bgcolor=ebf5fb>";
constexpr std::string_view kNoticeStart = "<TR class=td align=left bgcolor=ebf5fb><TD class=td "
                                          "align=middle colspan=5>";
constexpr std::string_view kNoticeEnd = "</TD></TR>";

// Reports of both sexes and of the person's sex, the body composition report excepted;
// without a person on record, the reports of every sex.
constexpr const char* kFemaleReports =
    "SELECT ReportName FROM ReportList WHERE (Sex='A' OR Sex='F') AND length(ReportNo)=3 AND "
    "ReportNo<>'R99' ORDER BY ShowOrder";
constexpr const char* kMaleReports =
    "SELECT ReportName FROM ReportList WHERE (Sex='A' OR Sex='M') AND length(ReportNo)=3 AND "
    "ReportNo<>'R99' ORDER BY ShowOrder";
constexpr const char* kAllReports =
    "SELECT ReportName FROM ReportList WHERE length(ReportNo)=3 AND ReportNo<>'R99' "
    "ORDER BY ShowOrder";

// A stored value as the page shows it and as it is compared.
struct ItemValue {
    std::string text;
    double number = 0;
};

ItemValue ReadValue(const DbValue& field) {
    if (field.type() == DbValue::Type::Text) {
        const std::string text = field.AsText();
        double number = 0;
        // The text is shown as stored but parsed for comparison. from_chars reads only a leading
        // number, so "12.5 mg" compares as 12.5, while text starting with a space or a letter
        // compares as 0.
        std::from_chars(text.data(), text.data() + text.size(), number);
        return {text, number};
    }
    // A NULL gives empty text and 0.
    if (field.IsNull())
        return {};
    return {ValueText(field.AsDouble()), field.AsDouble()};
}

// The rows of one report's moderately abnormal items; the first carries the report name,
// spanning them all.
std::string ReportRows(CAdoDb& db, const std::string& report, std::int32_t measId, bool pictures) {
    if (!db.OpenRecordset("SELECT Item, ValueRange, Value FROM ReportValueAll WHERE System=? "
                          "AND Type='B' AND MeasID=? ORDER BY rowid",
                          {report, measId}))
        return {};
    std::string rows;
    // The row count becomes the first cell's rowspan, so the report name spans all of its items;
    // three items give rowspan=3.
    const std::string span = std::to_string(db.RecordCount());
    for (bool first = true; !db.IsEOF(); db.MoveNext(), first = false) {
        const std::string range = db.GetText("ValueRange");
        const ItemValue value = ReadValue(db.Field("Value"));
        rows += kRowStart;
        // Only the first row gets the name cell, and the other rows have four cells beside it.
        if (first)
            rows += "<TD class=td align=middle rowspan=" + span + ">" +
                    page::HtmlEscape(Tr(report)) + "</TD>";
        // Item and report names are translated before escaping, while range and value are escaped
        // as stored.
        rows += "<TD class=td align=middle>" + page::HtmlEscape(Tr(db.GetText("Item"))) +
                "</TD><TD class=td align=middle>" + page::HtmlEscape(range) +
                "</TD><TD class=td align=middle>" + page::HtmlEscape(value.text) +
                "</TD><TD class=td align=middle width=200>" +
                ContrastGradeCell(pictures, range, value.number) + "</TD></TR>";
    }
    db.CloseRecordset();
    return rows;
}

// A test whose value rows were never made needs its analysis; one that has them simply has
// no moderately abnormal item.
std::string_view WhyNoItems(CAdoDb& db, std::int32_t measId) {
    std::vector<ItemResult> items;
    // The item list is filled only to learn the status; every status except NotAnalysed gives the
    // nothing-moderate text.
    return Tr(LoadTestResults(db, measId, items) == ResultsStatus::NotAnalysed
                  ? texts::kComparisonNotAnalysed
                  : texts::kComparisonNothingModerate);
}

// The table of a test, or nullopt when the settings or the report list cannot be read.
std::optional<std::string> TableText(CAdoDb& db, std::int32_t measId,
                                     const std::optional<bool>& female) {
    if (!db.OpenRecordset("SELECT IfCanChu FROM SetValue") || db.IsEOF())
        return std::nullopt;
    const bool pictures = db.GetFlag("IfCanChu");
    // Without a known sex every report is listed; otherwise the person's sex picks the query.
    const char* reportsQuery = !female ? kAllReports : *female ? kFemaleReports : kMaleReports;
    if (!db.OpenRecordset(reportsQuery))
        return std::nullopt;
    // The names are collected first because ReportRows opens its own recordset on the same
    // connection.
    std::vector<std::string> reports;
    for (; !db.IsEOF(); db.MoveNext())
        reports.push_back(db.GetText("ReportName"));
    std::string rows;
    // A report whose rows cannot be read is left out; the others still appear.
    for (const std::string& report : reports)
        rows += ReportRows(db, report, measId, pictures);
    // When no report has an item, a single row spanning all five columns explains why.
    if (rows.empty())
        rows = std::string(kNoticeStart) + std::string(WhyNoItems(db, measId)) +
               std::string(kNoticeEnd);
    return std::string(page::SystemTableHead()) + rows;
}

std::string SubjectOf(const std::string& name, const std::string& testTime) {
    // An empty name, as when no person was loaded, uses the heading without a name.
    return name.empty() ? texts::FillText(Tr(texts::kComparisonSubjectUnnamed), {testTime})
                        : texts::FillText(Tr(texts::kComparisonSubject), {name, testTime});
}

// The page names its test first, so that a page on disk is always found by its test.
bool WritePageFile(const fs::path& path, std::int32_t measId, std::string_view text) {
    std::string reason;
    // If the owner file cannot be written, the page file is not written either. The message then
    // shows the path and the reason from the write that failed.
    if (WriteOwnerFile(OwnerFileOf(path), measId, reason) && WriteUtf16LeFile(path, text, reason))
        return true;
    ShowMessage(texts::FillText(Tr(texts::kComparisonNotWritten), {path.string(), reason}));
    return false;
}

} // namespace

std::string FileNameOf(std::string_view text) {
    constexpr std::string_view kForbidden = "/\\<>\"|?*";
    std::string name(text);
    for (char& c : name) {
        // ':' becomes '-', and control characters and the listed ones become '_', so "a:b?c" gives
        // "a-b_c". All other bytes stay.
        if (c == ':')
            c = '-';
        else if (static_cast<unsigned char>(c) < 0x20 || kForbidden.find(c) != kForbidden.npos)
            c = '_';
    }
    return name;
}

fs::path ContrastPageFile(int side) {
    // Side 1 gives Contrast01.htm in the current directory, made absolute.
    return fs::absolute("Contrast0" + std::to_string(side) + ".htm");
}

double RangeLowerLimit(std::string_view valueRange) {
    // Only " - " with spaces on both sides separates the bounds; without it the lower limit is 0.
    const std::size_t dash = valueRange.find(" - ");
    if (dash == std::string_view::npos)
        return 0;
    std::string_view low = valueRange.substr(0, dash);
    // Leading spaces are skipped because from_chars does not skip them. "3.5 - 7.2" gives 3.5, and
    // an unreadable bound gives 0.
    while (!low.empty() && low.front() == ' ')
        low.remove_prefix(1);
    double number = 0;
    std::from_chars(low.data(), low.data() + low.size(), number);
    return number;
}

std::string ContrastGradeCell(bool pictures, std::string_view valueRange, double value) {
    if (!pictures)
        return "<font color=FF6600>" + std::string(Tr(GradeLabels[2])) + "</font>";
    // A value below the lower limit gets picture 2 and any other value gets picture 6. With "3.5 -
    // 7.2", a value of 2.0 gives YC02.gif, and 3.5 or 8.0 gives YC06.gif.
    const int grade = RangeLowerLimit(valueRange) > value ? 2 : 6;
    return "<image src=Reports/YC0" + std::to_string(grade) + ".gif border=0>";
}

ContrastPage BuildContrastPage(std::int32_t measId, int side) {
    ContrastPage page;
    if (side != 1 && side != 2)
        return page;
    CAdoDb db;
    if (!db.Open())
        return page;
    CReportWriter person;
    std::optional<bool> female;
    // The sex is known only when the person is loaded; otherwise the page lists every report and
    // shows no name.
    if (person.LoadPerson(db, measId) == CReportWriter::LoadResult::Loaded)
        female = person.female;
    // Each early return keeps the fields filled so far, and page.path stays empty unless the file
    // is written.
    if (!db.OpenRecordset("SELECT MeasDate FROM MeasData WHERE MeasID=?", {measId}) || db.IsEOF())
        return page;
    page.testTime = FormatTestTime(FromOleDate(db.GetDouble("MeasDate")), '-');
    page.subject = SubjectOf(female.has_value() ? person.name : std::string(), page.testTime);
    page.saveName = FileNameOf(page.subject) + ".htm";
    const std::optional<std::string> table = TableText(db, measId, female);
    if (!table)
        return page;
    // The subject is escaped here, while the table's cells were escaped as they were built.
    const std::string text = std::string(kPageHeadStart) + std::string(page::kStyleSheet) +
                             std::string(kPageHeadEnd) + std::string(kSubjectStart) +
                             page::HtmlEscape(page.subject) + std::string(kSubjectEnd) + *table +
                             page::PageNotice() + std::string(kPageEnd);
    const fs::path path = ContrastPageFile(side);
    if (WritePageFile(path, measId, text))
        page.path = path;
    return page;
}

} // namespace hv

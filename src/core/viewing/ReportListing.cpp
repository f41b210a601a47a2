/*
 * Lists the reports offered for one test and derives the page names they open. LoadReportList
 * opens the database and has CReportWriter load the test's person. It picks one of three queries
 * by age, then sex, and turns each row into an entry with its number, a numbered translated label
 * and a page name. The other functions rebuild the same "NN-Name" page names, also from a list
 * entry's text, and place a page in the working directory.
 */
#include "viewing/ReportListing.h"

#include "analysis/CReportWriter.h"
#include "analysis/Catalogue.h"
#include "data/AdoDb.h"
#include "l10n/Translate.h"

#include <charconv>
#include <cstdio>

namespace hv {
namespace {

constexpr const char* kChildReportsQuery =
    "SELECT ReportNo, ReportName FROM ReportList WHERE ReportNo IN "
    "('R15','R23','R24','R30','R39') ORDER BY ShowOrder";
constexpr const char* kFemaleReportsQuery =
    "SELECT ReportNo, ReportName FROM ReportList WHERE (Sex='F' OR Sex='A') AND IfShow_F<0 "
    "ORDER BY ShowOrder";
constexpr const char* kMaleReportsQuery =
    "SELECT ReportNo, ReportName FROM ReportList WHERE (Sex='M' OR Sex='A') AND IfShow_M<0 "
    "ORDER BY ShowOrder";

const char* ReportsQuery(const CReportWriter& person) {
    // Age is checked before sex, so a child gets the child reports whatever the sex.
    if (GetsChildReports(person.age))
        return kChildReportsQuery;
    return person.female ? kFemaleReportsQuery : kMaleReportsQuery;
}

} // namespace

std::optional<std::vector<ReportListEntry>> LoadReportList(std::int32_t measId) {
    CAdoDb db;
    if (!db.Open())
        return std::nullopt;
    // The person's sex and age at the test date, judged as the analysis judges them.
    CReportWriter person;
    if (person.LoadPerson(db, measId) != CReportWriter::LoadResult::Loaded)
        return std::nullopt;
    if (!db.OpenRecordset(ReportsQuery(person)))
        return std::nullopt;
    std::vector<ReportListEntry> entries;
    for (; !db.IsEOF(); db.MoveNext()) {
        ReportListEntry entry;
        entry.reportNumber = ReportNumberOf(db.GetText("ReportNo"));
        entry.reportName = db.GetText("ReportName");
        // The list shows the name in the station's language; the page keeps its English name.
        entry.label = std::to_string(entries.size() + 1) + "." + std::string(Tr(entry.reportName));
        entry.pageName = NumberedPageName(entry.reportNumber, entry.reportName);
        entries.push_back(std::move(entry));
    }
    return entries;
}

int ReportNumberOf(std::string_view reportNo) {
    // "R07" gives "07" and so 7; "R5" keeps all of "R5", on which from_chars finds no digit,
    // leaving 0.
    const std::string_view digits = reportNo.substr(reportNo.size() < 2 ? 0 : reportNo.size() - 2);
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // A sign in the last two characters, as in "R-3", would parse as -3; this turns it into 0.
    return number < 0 ? 0 : number;
}

std::string NumberedPageName(int reportNumber, std::string_view reportName) {
    char prefix[16];
    // %02d pads to two digits: 7 gives "07-", while 123 gives "123-". Sixteen bytes hold any int
    // with its dash.
    std::snprintf(prefix, sizeof prefix, "%02d-", reportNumber);
    return prefix + std::string(reportName);
}

std::string ListEntryPageName(int reportNumber, std::string_view entryText) {
    // With number 3, "3.Blood" gives "03-Blood", and "Blood" with no dot gives the same.
    const std::size_t dot = entryText.find('.');
    return NumberedPageName(reportNumber,
                            dot == std::string_view::npos ? entryText : entryText.substr(dot + 1));
}

std::filesystem::path PageFile(std::string_view pageName) {
    // The path is made absolute against the current working directory.
    return std::filesystem::absolute(PagePath(pageName));
}

} // namespace hv

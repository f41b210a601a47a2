/*
 * Loads a person's history from the database into the History model and derives the bands and
 * chart spans the pages draw from it. LoadHistory works on one connection in a fixed order: the
 * person's name, every test by date, which of those tests have a stored report row, then the
 * reports listed for the newest analysed test, each filled by one query. Each report's item
 * values, its stored flags and its counts are indexed by position among the analysed tests, and a
 * MeasID is mapped to that position through analysedIndex. A failed query ends the load with the
 * unread message, and no partial history is returned.
 */
#include "history/History.h"

#include "analysis/Grading.h"
#include "data/AdoDb.h"
#include "data/OperatorTexts.h"
#include "data/Schema.h"
#include "history/HistoryTexts.h"
#include "l10n/Translate.h"
#include "viewing/ReportListing.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <unordered_map>

namespace hv {
namespace {

// Builds a result that carries only a status and an operator message; its history is left empty.
HistoryLoad HistoryFailure(HistoryLoad::Status status, std::string_view message) {
    HistoryLoad load;
    load.status = status;
    load.message = std::string(message);
    return load;
}

// Keeps a failed query apart from a missing person, so the caller can give each its own status.
enum class PersonRead { Found, Missing, Failed };

PersonRead ReadHistoryPerson(CAdoDb& db, std::int32_t examerId, History& history) {
    if (!db.OpenRecordset("SELECT Name FROM Examer WHERE ExamerID=?", {examerId}))
        return PersonRead::Failed;
    // The recordset is closed whether or not a row was found.
    const bool found = !db.IsEOF();
    if (found)
        history.personName = db.GetText("Name");
    db.CloseRecordset();
    return found ? PersonRead::Found : PersonRead::Missing;
}

// Marks the tests that have a stored row of any report with items: one query over the
// value tables.
bool MarkAnalysedTests(CAdoDb& db, std::int32_t examerId, std::vector<HistoryTest>& tests) {
    // Unions one SELECT per slot below kBodyCompositionSlot, and each part has its own ExamerID
    // placeholder, so params gets one value per part. UNION also removes a MeasID that appears in
    // several value tables.
    std::string sql;
    DbParams params;
    for (int slot = 0; slot < kBodyCompositionSlot; ++slot) {
        if (!sql.empty())
            sql += " UNION ";
        sql += "SELECT rv.MeasID FROM " + ValueTableName(ReportNumber(slot)) +
               " rv INNER JOIN MeasData md ON md.MeasID=rv.MeasID WHERE md.ExamerID=?";
        params.emplace_back(examerId);
    }
    if (!db.OpenRecordset(sql, params))
        return false;
    // Each returned MeasID is compared with every test, so a test is marked once if any of its
    // report rows exists.
    for (; !db.IsEOF(); db.MoveNext()) {
        const std::int32_t measId = db.Field(0).AsLong();
        for (HistoryTest& test : tests)
            if (test.measId == measId)
                test.analysed = true;
    }
    db.CloseRecordset();
    return true;
}

// The report's items before any value is read: names, ranges and bands. The names are in the
// station's language: the history shows them, and finds nothing by them.
HistoryReport EmptyReport(int reportNumber, const std::string& name, std::size_t tests) {
    HistoryReport report;
    report.reportNumber = reportNumber;
    // Each per-test vector is sized to the analysed-test count, so index k always refers to the
    // k-th analysed test.
    report.name = std::string(Tr(name));
    report.stored.assign(tests, false);
    report.counts.assign(tests, GradeCounts{});
    const int slot = SlotOfReport(reportNumber);
    ReportItems catalogue;
    // The numeric catalogue comes first. Only a slot without catalogue items that is the text slot
    // gets the text items. Any other slot ends up with no items, and LoadHistory skips that
    // report.
    if (GetReportItems(slot, catalogue)) {
        for (std::size_t i = 0; i < catalogue.names.size(); ++i) {
            HistoryItem item;
            item.name = std::string(Tr(catalogue.names[i]));
            item.normalRange = NormalRangeText(catalogue.ranges[i]);
            item.numeric = true;
            item.range = catalogue.ranges[i];
            item.bands = ItemBands(item.range);
            report.items.push_back(std::move(item));
        }
    } else if (slot == kTextReportSlot) {
        for (const TextItem& text : TextReportItems) {
            HistoryItem item;
            item.name = std::string(Tr(text.name));
            item.normalRange = std::string(Tr(text.normalRange));
            report.items.push_back(std::move(item));
        }
    }
    for (HistoryItem& item : report.items)
        item.values.assign(tests, HistoryValue{});
    return report;
}

// Fills the values of one report from every test's row of it: one query.
bool ReadReportHistory(CAdoDb& db, std::int32_t examerId,
                       const std::unordered_map<std::int32_t, std::size_t>& analysedIndex,
                       HistoryReport& report) {
    // The LEFT JOIN returns every test of the person, including tests without this report. Field 0
    // is the test's own MeasID, and field 1 is the first column of the value table, which is null
    // when no row joined.
    const std::string sql = "SELECT md.MeasID AS HistoryMeasID, rv.* FROM MeasData md LEFT JOIN " +
                            ValueTableName(report.reportNumber) +
                            " rv ON rv.MeasID=md.MeasID WHERE md.ExamerID=? "
                            "ORDER BY md.MeasDate, md.MeasID";
    if (!db.OpenRecordset(sql, {examerId}))
        return false;
    const int slot = SlotOfReport(report.reportNumber);
    for (; !db.IsEOF(); db.MoveNext()) {
        const auto found = analysedIndex.find(db.Field(0).AsLong());
        if (found == analysedIndex.end() || db.Field(1).IsNull())
            continue; // never analysed, or analysed without this report
        std::vector<DbValue> values;
        // Columns from index 2 onward are the report's stored values, in the order AppendRowItems
        // expects for the slot.
        for (int k = 2; k < db.FieldCount(); ++k)
            values.push_back(db.Field(k));
        std::vector<ItemResult> results;
        AppendRowItems(slot, report.name, values, results);
        const std::size_t test = found->second;
        report.stored[test] = true;
        // The grades are counted before the loop below translates the grade words, so CountGrades
        // sees them as AppendRowItems produced them.
        report.counts[test] = CountGrades(results);
        // Bounded by both sizes: surplus results are dropped, and items without a result keep
        // their default, not-present value.
        for (std::size_t i = 0; i < results.size() && i < report.items.size(); ++i) {
            results[i].grade = std::string(Tr(results[i].grade));
            report.items[i].values[test] = {true, std::move(results[i])};
        }
    }
    db.CloseRecordset();
    return true;
}

// The reports that apply to the person, as the report pane lists them for a test.
std::optional<std::vector<ReportListEntry>> ApplyingReports(std::int32_t measId,
                                                            std::optional<int> onlyReport) {
    // A failed listing (nullopt) is passed through unchanged. With onlyReport set, only entries of
    // that number are kept, and the result may be an empty list.
    auto listed = LoadReportList(measId);
    if (!listed || !onlyReport)
        return listed;
    std::vector<ReportListEntry> one;
    for (ReportListEntry& entry : *listed)
        if (entry.reportNumber == *onlyReport)
            one.push_back(std::move(entry));
    return one;
}

} // namespace

std::vector<HistoryTest> History::AnalysedTests() const {
    // Keeps the date order of tests, which the per-test vectors of every report follow.
    std::vector<HistoryTest> analysed;
    std::copy_if(tests.begin(), tests.end(), std::back_inserter(analysed),
                 [](const HistoryTest& t) { return t.analysed; });
    return analysed;
}

std::vector<HistoryTest> History::UnanalysedTests() const {
    std::vector<HistoryTest> unanalysed;
    std::copy_if(tests.begin(), tests.end(), std::back_inserter(unanalysed),
                 [](const HistoryTest& t) { return !t.analysed; });
    return unanalysed;
}

bool ReadTestsByDate(CAdoDb& db, std::int32_t examerId, std::vector<HistoryTest>& tests) {
    // Rows are appended without clearing tests. Ordering by MeasID after MeasDate makes tests with
    // equal dates come out in a fixed order.
    if (!db.OpenRecordset("SELECT MeasID, MeasDate FROM MeasData WHERE ExamerID=? "
                          "ORDER BY MeasDate, MeasID",
                          {examerId}))
        return false;
    for (; !db.IsEOF(); db.MoveNext())
        tests.push_back({db.GetLong("MeasID"), db.GetDouble("MeasDate"), false});
    db.CloseRecordset();
    return true;
}

int SlotOfReport(int reportNumber) {
    // Every other report number is one above its slot; for example, report 5 is slot 4.
    return reportNumber == ReportNumber(kBodyCompositionSlot) ? kBodyCompositionSlot
                                                              : reportNumber - 1;
}

HistoryLoad LoadHistory(std::int32_t examerId, std::optional<int> onlyReport) {
    using Status = HistoryLoad::Status;
    CAdoDb db;
    db.KeepFailures(true);
    if (!db.Open())
        return HistoryFailure(Status::Failed, Tr(texts::kHistoryUnread));
    HistoryLoad load;
    History& history = load.history;
    history.examerId = examerId;
    switch (ReadHistoryPerson(db, examerId, history)) {
    case PersonRead::Found:
        break;
    case PersonRead::Missing:
        return HistoryFailure(Status::NoPerson, Tr(texts::kHistoryNoPerson));
    case PersonRead::Failed:
        return HistoryFailure(Status::Failed, Tr(texts::kHistoryUnread));
    }
    // The analysed-marking query runs only when there are tests, since with none there is nothing
    // to mark.
    if (!ReadTestsByDate(db, examerId, history.tests) ||
        (!history.tests.empty() && !MarkAnalysedTests(db, examerId, history.tests)))
        return HistoryFailure(Status::Failed, Tr(texts::kHistoryUnread));
    const std::vector<HistoryTest> analysed = history.AnalysedTests();
    // A person without analysed tests still loads, with tests listed and no reports.
    load.status = Status::Loaded;
    if (analysed.empty())
        return load;
    // The tests are sorted by ascending date, so back() is the newest analysed test, and its
    // report list decides which reports the history covers.
    const auto reports = ApplyingReports(analysed.back().measId, onlyReport);
    if (!reports)
        return HistoryFailure(Status::Failed, Tr(texts::kHistoryUnread));
    // A requested report that does not apply to the person fails with its number filled into the
    // message.
    if (onlyReport && reports->empty())
        return HistoryFailure(Status::Failed, texts::FillText(Tr(texts::kHistoryNoReport),
                                                              {std::to_string(*onlyReport)}));
    std::unordered_map<std::int32_t, std::size_t> analysedIndex;
    for (std::size_t k = 0; k < analysed.size(); ++k)
        analysedIndex.emplace(analysed[k].measId, k);
    for (const ReportListEntry& entry : *reports) {
        HistoryReport report = EmptyReport(entry.reportNumber, entry.reportName, analysed.size());
        if (report.items.empty())
            continue; // computed from the person, not a course of items
        if (!ReadReportHistory(db, examerId, analysedIndex, report))
            return HistoryFailure(Status::Failed, Tr(texts::kHistoryUnread));
        history.reports.push_back(std::move(report));
    }
    return load;
}

// Sorts and deduplicates the four limits, so repeated limits create no zero-width bands. Each gap
// between neighbouring edges, from minus to plus infinity, is graded at one sample point.
// Neighbouring gaps of equal severity are merged. For example, limits 5, 10, 20, 30 give edges −∞,
// 5, 10, 20, 30, +∞, which are sampled at 0, 7.5, 15, 25 and 60.
std::vector<HistoryBand> ItemBands(const ItemRange& range) {
    std::vector<double> limits{range.normalLow, range.normalHigh, range.outer1, range.outer2};
    std::sort(limits.begin(), limits.end());
    limits.erase(std::unique(limits.begin(), limits.end()), limits.end());
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    std::vector<double> edges{-kInfinity};
    edges.insert(edges.end(), limits.begin(), limits.end());
    edges.push_back(kInfinity);
    std::vector<HistoryBand> bands;
    for (std::size_t k = 0; k + 1 < edges.size(); ++k) {
        const double from = edges[k], to = edges[k + 1];
        // A value inside the band, graded as any stored value is.
        const double inside = std::isinf(from) ? to - std::max(1.0, std::fabs(to))
                              : std::isinf(to) ? from + std::max(1.0, std::fabs(from))
                                               : (from + to) / 2;
        const int severity = GradeSeverity(GradeValue(range, inside));
        if (!bands.empty() && bands.back().severity == severity)
            bands.back().to = to;
        else
            bands.push_back({from, to, severity});
    }
    return bands;
}

ValueSpan ChartSpan(const HistoryItem& item) {
    // Starts from the normal range and widens it to each present value with a nonzero grade code,
    // so text values are left out.
    double low = item.range.normalLow, high = item.range.normalHigh;
    for (const HistoryValue& v : item.values)
        if (v.present && v.result.gradeCode != 0) {
            low = std::min(low, v.result.number);
            high = std::max(high, v.result.number);
        }
    // The margin is 15% of the span, so 10 to 20 becomes 8.5 to 21.5. When the span is empty, the
    // margin is 10% of |low| but at least 1.
    const double margin = high > low ? (high - low) * 0.15 : std::max(1.0, std::fabs(low) * 0.1);
    return {low - margin, high + margin};
}

int MarkedItems(const HistoryReport& report, std::size_t test) {
    // A test index beyond the report's counts gives 0 instead of reading out of range.
    if (test >= report.counts.size())
        return 0;
    return report.counts[test].moderate + report.counts[test].severe;
}

} // namespace hv

/*
 * Collects the stored results of one test for display and counting. It first checks the MeasData
 * row exists, then reads the report names, then reads each slot's value row before the
 * body-composition slot. Numeric rows are matched against the catalogue and graded, and text rows
 * are copied as they are. CountGrades then tallies the graded items by severity.
 */
#include "analysis/TestResults.h"

#include "analysis/Catalogue.h"
#include "analysis/Grading.h"
#include "analysis/PageFragments.h"
#include "analysis/ValueRows.h"

#include <array>

namespace hv {
namespace {

// Names are assigned by position in ReportNo order. If there are fewer rows than slots, the later
// slots keep empty names, and extra rows are ignored.
bool LoadReportNames(CAdoDb& db, std::array<std::string, kReportSlotCount>& names) {
    if (!db.OpenRecordset("SELECT ReportName FROM ReportList ORDER BY ReportNo"))
        return false;
    for (std::size_t slot = 0; slot < names.size() && !db.IsEOF(); ++slot, db.MoveNext())
        names[slot] = db.GetText("ReportName");
    db.CloseRecordset();
    return true;
}

void AddNumericItems(int slot, const std::string& report, const std::vector<DbValue>& values,
                     std::vector<ItemResult>& items) {
    ReportItems catalogue;
    if (!GetReportItems(slot, catalogue))
        return;
    for (std::size_t i = 0; i < catalogue.ranges.size(); ++i) {
        ItemResult r{
            slot, report, catalogue.names[i], NormalRangeText(catalogue.ranges[i]), {}, 0.0, 0, {}};
        // A missing or null value leaves the item with an empty value, gradeCode 0 and an empty
        // grade, so CountGrades skips it.
        if (i < values.size() && !values[i].IsNull()) {
            const double v = values[i].AsDouble();
            const int item = static_cast<int>(i) + 1;
            r.value = page::FormatFixed3(v);
            r.number = v;
            r.gradeCode = GradeValue(catalogue.ranges[i], v);
            r.grade =
                GradeLabels[static_cast<std::size_t>(GradeLabelIndex(r.gradeCode, slot, item))];
        }
        items.push_back(std::move(r));
    }
}

// Text item i reads column i+2 because value column 1 is not shown. A row that is too short gives
// empty text, and every text item keeps gradeCode 0.
void AddTextItems(const std::string& report, const std::vector<DbValue>& values,
                  std::vector<ItemResult>& items) {
    // As on the page: Value02 .. Value05; Value01 is stored only.
    for (std::size_t i = 0; i < TextReportItems.size(); ++i)
        items.push_back({kTextReportSlot,
                         report,
                         TextReportItems[i].name,
                         std::string(TextReportItems[i].normalRange),
                         i + 1 < values.size() ? values[i + 1].AsText() : std::string(),
                         0.0,
                         0,
                         {}});
}

} // namespace

void AppendRowItems(int slot, const std::string& report, const std::vector<DbValue>& values,
                    std::vector<ItemResult>& items) {
    if (slot == kTextReportSlot)
        AddTextItems(report, values, items);
    else
        AddNumericItems(slot, report, values, items);
}

ResultsStatus LoadTestResults(CAdoDb& db, std::int32_t measId, std::vector<ItemResult>& items) {
    items.clear();
    // Checking the test's existence first is what separates NoTest from NotAnalysed later on.
    if (!db.OpenRecordset("SELECT MeasID FROM MeasData WHERE MeasID=?", {measId}))
        return ResultsStatus::Failed;
    const bool exists = !db.IsEOF();
    db.CloseRecordset();
    if (!exists)
        return ResultsStatus::NoTest;
    std::array<std::string, kReportSlotCount> names;
    if (!LoadReportNames(db, names))
        return ResultsStatus::Failed;
    bool analysed = false;
    // Any failed row query returns Failed at once, and items may then already hold the slots read
    // before the failure.
    for (int slot = 0; slot < kBodyCompositionSlot; ++slot) {
        std::vector<DbValue> values;
        const RowQuery row = ReadValueRow(db, ReportNumber(slot), measId, values);
        if (row == RowQuery::Failed)
            return ResultsStatus::Failed;
        if (row == RowQuery::Missing)
            continue;
        analysed = true;
        AppendRowItems(slot, names[static_cast<std::size_t>(slot)], values, items);
    }
    return analysed ? ResultsStatus::Found : ResultsStatus::NotAnalysed;
}

GradeCounts CountGrades(const std::vector<ItemResult>& items) {
    GradeCounts counts;
    for (const ItemResult& r : items) {
        // Items with code 0, meaning text or empty values, are not counted. A severity outside 1
        // to 3 counts as normal.
        if (r.gradeCode == 0)
            continue;
        switch (GradeSeverity(r.gradeCode)) {
        case 3:
            ++counts.severe;
            break;
        case 2:
            ++counts.moderate;
            break;
        case 1:
            ++counts.mild;
            break;
        default:
            ++counts.normal;
        }
    }
    return counts;
}

} // namespace hv

/*
 * Turns a test's values into a stored list of graded items and builds the advice table of the
 * composite page from that list. CollectAbnormalItems reads each summarised slot through the
 * caller's reader, grades every non-null value against its catalogue range and keeps each item
 * whose grade type is not "D". ReplaceSummary writes that list into ReportValueAll for one
 * measurement, and skips the write when the stored rows already match. BuildAdviceRows reads back
 * the stored rows of type 'B', together with the report list and the advice texts, and groups them
 * into table rows. CompositePageText wraps those rows in the page head, the table head and the
 * page foot.
 */
#include "analysis/CompositeReport.h"

#include "analysis/Catalogue.h"
#include "analysis/PageFragments.h"
#include "analysis/ValueText.h"
#include "data/Transaction.h"
#include "l10n/Translate.h"

#include <algorithm>
#include <map>

namespace hv {
namespace {

// Slot 8 holds text values and slot 11 holds reference items, so neither is graded into the
// summary. Slot 39 never reaches this test, because the loop in CollectAbnormalItems stops below
// it.
bool SummarisedSlot(int slot) {
    return slot != kTextReportSlot && slot != kBloodSugarSlot;
}

constexpr std::string_view kSummaryColumns =
    "INSERT INTO ReportValueAll (MeasID, System, Item, ValueRange, Value, ValueResult, Type) "
    "VALUES ";
// Each insert statement carries at most 100 rows, which is 700 bound parameters. For example, 250
// items become three statements of 100, 100 and 50 rows.
constexpr std::size_t kRowsPerStatement = 100;

// The seven values must stay in the order of the columns in kSummaryColumns, because each row's
// placeholders are bound by position.
void AppendParams(DbParams& params, std::int32_t measId, const AbnormalItem& a) {
    params.insert(params.end(),
                  {DbValue(measId), DbValue(a.system), DbValue(a.item), DbValue(a.range),
                   DbValue(a.value), DbValue(a.grade.result), DbValue(a.grade.type)});
}

// The reports the composite lists for the person, in their order.
const char* ReportListQuery(bool female, int age) {
    // A child gets the fixed set of five report codes, whatever the sex. Everyone else gets the
    // reports marked for all ('A') or for their own sex, and only those whose show flag for that
    // sex is negative. In every case the reports come in ShowOrder.
    if (GetsChildReports(age))
        return "SELECT ReportName FROM ReportList WHERE ReportNo IN "
               "('R15','R23','R24','R30','R39') ORDER BY ShowOrder";
    return female ? "SELECT ReportName FROM ReportList WHERE (Sex='A' OR Sex='F') AND "
                    "IfShow_F<0 ORDER BY ShowOrder"
                  : "SELECT ReportName FROM ReportList WHERE (Sex='A' OR Sex='M') AND "
                    "IfShow_M<0 ORDER BY ShowOrder";
}

struct AdviceItem {
    std::string item;
    std::string range;
    std::string value;
};

// Builds one table row per item. The first row also opens the report-name cell and the advice
// cell, and both span every row of the group, so later rows carry only the item, range and value
// cells. An empty item list returns an empty string. The texts are inserted as given, so callers
// pass them already escaped.
std::string GroupRows(const std::string& system, const std::string& advice,
                      const std::vector<AdviceItem>& items) {
    const std::string span = std::to_string(items.size());
    std::string rows;
    for (std::size_t k = 0; k < items.size(); ++k) {
        rows += "<TR class=td align=left bgcolor=ebf5fb>";
        if (k == 0)
            rows += "<TD class=td align=middle rowspan=" + span + ">" + system + "</TD>";
        rows += "<TD class=td align=middle>" + items[k].item + "</TD><TD class=td align=middle>" +
                items[k].range + "</TD><TD class=td align=middle>" + items[k].value + "</TD>";
        if (k == 0)
            rows += "<TD class=td align=left rowspan=" + span + " width=200>" + advice + "</TD>";
        rows += "</TR>";
    }
    return rows;
}

} // namespace

// Walks slots 0..38 in order, so the result is grouped by slot and stays in item order within each
// slot. SummaryMatches and the rowid ordering of the stored rows both rely on that order. A Failed
// read stops at once: complete is set to false and the items collected so far are returned. A
// Missing row skips the slot. The report name is taken from reportNames at the slot index, and it
// is empty when that list is shorter.
AbnormalItems CollectAbnormalItems(const ValueRowReader& read,
                                   std::span<const std::string> reportNames) {
    AbnormalItems result;
    for (int slot = 0; slot < kBodyCompositionSlot; ++slot) {
        ReportItems items;
        if (!SummarisedSlot(slot) || !GetReportItems(slot, items))
            continue;
        std::vector<DbValue> values;
        const RowQuery row = read(slot, values);
        if (row == RowQuery::Failed) {
            result.complete = false;
            return result;
        }
        if (row == RowQuery::Missing)
            continue;
        const auto index = static_cast<std::size_t>(slot);
        const std::string system = index < reportNames.size() ? reportNames[index] : "";
        // Stops at the shorter of the two lists. A row with fewer values than the catalogue has
        // ranges is graded only for its leading items, and extra values beyond the ranges are
        // ignored.
        for (std::size_t j = 0; j < items.ranges.size() && j < values.size(); ++j) {
            if (values[j].IsNull())
                continue; // an empty value is not graded
            const double value = values[j].AsDouble();
            const GradeClass grade = GradeToType(GradeValue(items.ranges[j], value));
            // Only items whose grade type differs from "D" are stored. Each one carries the
            // normal-range text of its range, so the page can show it without the catalogue.
            if (grade.type != "D")
                result.items.push_back(
                    {system, items.names[j], NormalRangeText(items.ranges[j]), value, grade});
        }
    }
    return result;
}

namespace {

// The statements that insert the items, many rows each.
void AppendAbnormalItemInserts(std::vector<DbStatement>& statements, std::int32_t measId,
                               const std::vector<AbnormalItem>& items) {
    // Cuts the items into chunks of kRowsPerStatement. With no items, no insert statement is
    // added, and the batch then only deletes.
    for (std::size_t first = 0; first < items.size(); first += kRowsPerStatement) {
        const std::size_t last = std::min(items.size(), first + kRowsPerStatement);
        DbStatement insert{std::string(kSummaryColumns), {}};
        insert.params.reserve((last - first) * 7);
        for (std::size_t k = first; k < last; ++k) {
            // Only the first row of a statement has no leading comma, so the VALUES list stays
            // valid for any chunk size.
            insert.sql += k == first ? "(?, ?, ?, ?, ?, ?, ?)" : ", (?, ?, ?, ?, ?, ?, ?)";
            AppendParams(insert.params, measId, items[k]);
        }
        statements.push_back(std::move(insert));
    }
}

// Compares the stored rows, read in insertion (rowid) order, with the items position by position.
// A failed query counts as a mismatch, which makes ReplaceSummary rewrite the rows. A different
// row count fails before any field is compared. The loop stops at the first field that differs,
// and the cursor moves on after each row.
bool SummaryMatches(CAdoDb& db, std::int32_t measId, const std::vector<AbnormalItem>& items) {
    if (!db.OpenRecordset("SELECT System, Item, ValueRange, Value, ValueResult, Type FROM "
                          "ReportValueAll WHERE MeasID=? ORDER BY rowid",
                          {measId}))
        return false;
    bool same = db.RecordCount() == items.size();
    for (std::size_t k = 0; same && k < items.size(); ++k, db.MoveNext()) {
        const AbnormalItem& a = items[k];
        same = db.Field("Value") == DbValue(a.value) && db.GetText("System") == a.system &&
               db.GetText("Item") == a.item && db.GetText("ValueRange") == a.range &&
               db.GetText("ValueResult") == a.grade.result && db.GetText("Type") == a.grade.type;
    }
    db.CloseRecordset();
    return same;
}

} // namespace

// Returns true without writing when the stored rows already equal the items, so a repeated call
// makes no change. Otherwise one batch deletes every row of the measurement and then inserts the
// items in chunks; it stops at the first statement that fails. Outside a transaction, Commit runs
// only after Begin and the batch have both succeeded.
bool ReplaceSummary(CAdoDb& db, std::int32_t measId, const std::vector<AbnormalItem>& items) {
    if (SummaryMatches(db, measId, items))
        return true;
    const auto replace = [&] {
        std::vector<DbStatement> statements{
            {"DELETE FROM ReportValueAll WHERE MeasID=?", {measId}}};
        AppendAbnormalItemInserts(statements, measId, items);
        std::vector<std::optional<CAdoDb::Result>> results;
        return db.RunBatch(statements, results, BatchEnd::AtFirstFailure);
    };
    if (!db.InTransaction()) {
        WriteTransaction transaction(db);
        return transaction.Begin() && replace() && transaction.Commit();
    }
    // Inside the caller's transaction a failure undoes the replacement alone.
    if (!db.Execute("SAVEPOINT summary"))
        return false;
    // When the batch succeeds, releasing the savepoint folds its changes into the caller's
    // transaction. The result of RELEASE becomes the result of the call.
    if (replace())
        return db.Execute("RELEASE summary");
    // A failure the engine treats as fatal has already ended the whole transaction.
    if (db.InTransaction()) {
        // Rolling back to the savepoint discards the delete and the inserts but keeps the
        // savepoint itself, so RELEASE follows to remove it. Both results are ignored, because the
        // call already reports false.
        db.Execute("ROLLBACK TO summary");
        db.Execute("RELEASE summary");
    }
    return false;
}

// Returns an empty string if any of the three reads fails. The groups follow the ShowOrder of the
// report list, and within each report the OrderNo of its advice texts. A report with several
// advice texts produces one group for each text, and each of those groups repeats the same items.
std::string BuildAdviceRows(CAdoDb& db, std::int32_t measId, bool female, int age) {
    // Each listed report with each advice text of the kind the composite shows ('B') for it,
    // in the reports' order. Both lists are short: they are read whole and matched here,
    // which takes a fraction of the time the engine needs to join them.
    // The three lists are read together, in one round trip on a server.
    std::vector<std::optional<CAdoDb::Result>> lists;
    // The results land in lists in statement order: 0 holds the advice texts, 1 the report names,
    // 2 the stored items.
    if (!db.RunBatch({{"SELECT System, Suggest FROM Product WHERE Type='B' ORDER BY OrderNo", {}},
                      {ReportListQuery(female, age), {}},
                      {"SELECT System, Item, ValueRange, Value FROM ReportValueAll WHERE "
                       "MeasID=? AND Type='B' ORDER BY rowid",
                       {measId}}},
                     lists, BatchEnd::AtFirstFailure))
        return {};
    std::multimap<std::string, std::string> adviceBySystem;
    // Rows with a null System are dropped. For equal keys the multimap keeps insertion order, so
    // equal_range gives a report's texts in OrderNo order.
    for (const auto& advice : lists[0]->rows) // System, Suggest
        if (!advice[0].IsNull())
            adviceBySystem.emplace(advice[0].AsText(), advice[1].AsText());
    struct Report {
        std::string system;
        std::string advice;
    };
    std::vector<Report> reports;
    // A listed report with no 'B' advice text gets no entry. Its stored items are therefore never
    // shown, even when they exist.
    for (const auto& listed : lists[1]->rows) { // ReportName
        if (listed[0].IsNull())
            continue;
        const std::string name = listed[0].AsText();
        const auto [first, last] = adviceBySystem.equal_range(name);
        for (auto advice = first; advice != last; ++advice)
            reports.push_back({name, advice->second});
    }

    // The test's moderate items in the order they were stored, grouped by report name.
    std::map<std::string, std::vector<AdviceItem>> groups;
    // Groups are keyed by the stored System text. The item name is translated and then escaped,
    // the range is only escaped, and the value is formatted by ValueText.
    for (const auto& item : lists[2]->rows) // System, Item, ValueRange, Value
        groups[item[0].AsText()].push_back({page::HtmlEscape(Tr(item[1].AsText())),
                                            page::HtmlEscape(item[2].AsText()),
                                            ValueText(item[3].AsDouble())});

    std::string rows;
    for (const Report& report : reports) {
        const auto group = groups.find(report.system);
        if (group == groups.end())
            continue; // a report without moderate items contributes nothing
        // A delivered advice text is said in the station's language; one the operator wrote
        // or changed has no translation and shows as written.
        const std::string advice =
            report.advice.empty() ? std::string("&nbsp;") : page::HtmlEscape(Tr(report.advice));
        // The report name is translated only for display. The group was found with the
        // untranslated name, which is the key under which the items were stored.
        rows += GroupRows(page::HtmlEscape(Tr(report.system)), advice, group->second);
    }
    return rows;
}

// Concatenates the page head with the composite title, the advice table head, the rows and the
// page foot. adviceRows is inserted as it is, so it must already be escaped HTML, which is what
// BuildAdviceRows produces.
std::string CompositePageText(const CReportWriter& writer, const std::string& adviceRows) {
    std::string text = writer.HtmlPageHead(kCompositeTitle, true);
    text += page::AdviceTableHead();
    text += adviceRows;
    text += CReportWriter::HtmlPageFoot();
    return text;
}

} // namespace hv

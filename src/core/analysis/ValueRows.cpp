/*
 * Reads, looks up and stores a test's value rows in the report tables, and draws the values for
 * rows that do not exist yet. A stored row holds MeasID in its first column, then its value
 * columns. ReadValueRow and LookUpRows strip that key so callers see only values, and the insert
 * functions add it back through ValueColumns. LookUpRows makes at most two batched round trips:
 * one for the test's own row of every wanted report, then one for the person's latest row of each
 * report that has no own row and sets orLatest.
 */
#include "analysis/ValueRows.h"

#include "analysis/Catalogue.h"
#include "common/OleDate.h"
#include "data/Schema.h"

namespace hv {
namespace {

// Copies count consecutive fields of the current record, starting at firstColumn. The caller must
// have an open recordset positioned on a row.
std::vector<DbValue> RowValues(const CAdoDb& db, int firstColumn, int count) {
    std::vector<DbValue> values;
    values.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k)
        values.push_back(db.Field(firstColumn + k));
    return values;
}

// Builds the result with the range constructor, so each double becomes one DbValue in the same
// order.
std::vector<DbValue> ToDbValues(const std::vector<double>& numbers) {
    return {numbers.begin(), numbers.end()};
}

// Each value goes through AsDouble. This is how stored rows feed DrawFollowUpValues.
std::vector<double> ToNumbers(const std::vector<DbValue>& values) {
    std::vector<double> numbers;
    numbers.reserve(values.size());
    for (const DbValue& v : values)
        numbers.push_back(v.AsDouble());
    return numbers;
}

// A row's values: its columns but the first skipped ones and the last skipped ones.
std::vector<DbValue> ValuesOf(const std::vector<DbValue>& row, std::size_t skipFirst,
                              std::size_t skipLast) {
    // When the skips together exceed the row, the result is empty rather than an inverted range. A
    // row of exactly skipFirst + skipLast columns also gives an empty result. For example, a
    // 1-column row with skips 1 and 1 returns {}.
    if (row.size() < skipFirst + skipLast)
        return {};
    return {row.begin() + static_cast<std::ptrdiff_t>(skipFirst),
            row.end() - static_cast<std::ptrdiff_t>(skipLast)};
}

// Selects every column with MeasID bound as a parameter, so field 0 of the result is the key and
// the values follow it.
DbStatement OwnRowStatement(int reportNumber, std::int32_t measId) {
    return {"SELECT * FROM " + ValueTableName(reportNumber) + " WHERE MeasID=?", {measId}};
}

// The person's latest row of a report, with the date of its test. The person's tests come
// first (the file keeps the order of a CROSS JOIN), so the lookup walks the person's few
// tests by index instead of the whole value table; the test's own row sorts before the
// others.
DbStatement LatestRowStatement(int reportNumber, std::int32_t measId, std::int32_t examerId) {
    // The test's own row is put first when it exists, because rv.MeasID=? is true for it.
    // Otherwise the person's highest MeasID wins. EarlierMeasDate is added as the last column,
    // which is why LookUpRows drops one trailing column from these rows.
    return {"SELECT rv.*, md.MeasDate AS EarlierMeasDate FROM MeasData md CROSS JOIN " +
                ValueTableName(reportNumber) +
                " rv WHERE rv.MeasID=md.MeasID AND md.ExamerID=? "
                "ORDER BY rv.MeasID=? DESC, rv.MeasID DESC LIMIT 1",
            {examerId, measId}};
}

// A new row's columns: MeasID, then the values as Value01, Value02, ...
DbColumns ValueColumns(std::int32_t measId, const std::vector<DbValue>& values) {
    // Reserves one slot beyond the values for the leading MeasID column.
    DbColumns columns;
    columns.reserve(values.size() + 1);
    columns.emplace_back("MeasID", measId);
    for (std::size_t k = 0; k < values.size(); ++k)
        columns.emplace_back(ValueColumnName(static_cast<int>(k) + 1), values[k]);
    return columns;
}

} // namespace

RowQuery ReadValueRow(CAdoDb& db, int reportNumber, std::int32_t measId,
                      std::vector<DbValue>& values) {
    const DbStatement own = OwnRowStatement(reportNumber, measId);
    // A failed open returns Failed without touching values or closing anything.
    if (!db.OpenRecordset(own.sql, own.params))
        return RowQuery::Failed;
    const bool found = !db.IsEOF();
    if (found)
        values = RowValues(db, 1, db.FieldCount() - 1);
    db.CloseRecordset();
    return found ? RowQuery::Found : RowQuery::Missing;
}

std::vector<RowLookup> LookUpRows(CAdoDb& db, std::int32_t measId, std::int32_t examerId,
                                  const std::vector<RowWanted>& wanted) {
    // Each lookup starts as Failed, the struct default, so a report whose statement failed keeps
    // that state and no values.
    std::vector<RowLookup> lookups(wanted.size());
    // A test analysed before has its own rows, found by their key alone.
    std::vector<DbStatement> statements;
    statements.reserve(wanted.size());
    for (const RowWanted& w : wanted)
        statements.push_back(OwnRowStatement(w.reportNumber, measId));
    // Whether a transaction was open is taken before the first batch, so the check after it can
    // detect one that ended during the batch.
    const bool inTransaction = db.InTransaction();
    std::vector<std::optional<CAdoDb::Result>> results;
    // results[i] belongs to statements[i]. An empty optional is treated as a failed statement.
    db.RunBatch(statements, results);
    std::vector<std::size_t> needLatest;
    // statements is reused for the second batch. needLatest[k] records which wanted index the k-th
    // statement serves.
    statements.clear();
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        RowLookup& lookup = lookups[i];
        if (!results[i])
            continue;
        lookup.query = results[i]->rows.empty() ? RowQuery::Missing : RowQuery::Found;
        lookup.own = lookup.query == RowQuery::Found;
        if (lookup.own)
            lookup.values = ValuesOf(results[i]->rows.front(), 1, 0);
        if (!lookup.own && wanted[i].orLatest) {
            needLatest.push_back(i);
            statements.push_back(LatestRowStatement(wanted[i].reportNumber, measId, examerId));
        }
    }
    // A transaction that ended meanwhile ends the lookup.
    if (statements.empty() || (inTransaction && !db.InTransaction()))
        return lookups;
    // This batch refills results, so index k now refers to needLatest[k], not to the wanted index.
    db.RunBatch(statements, results);
    for (std::size_t k = 0; k < needLatest.size(); ++k) {
        RowLookup& lookup = lookups[needLatest[k]];
        // An empty optional gives Failed, no rows gives Missing, and anything else gives Found.
        // Only Found rows fill values and measDate below.
        lookup.query = !results[k]                ? RowQuery::Failed
                       : results[k]->rows.empty() ? RowQuery::Missing
                                                  : RowQuery::Found;
        if (lookup.query != RowQuery::Found)
            continue;
        // The row, then the date of its test in the last column.
        const std::vector<DbValue>& row = results[k]->rows.front();
        lookup.values = ValuesOf(row, 1, 1);
        // The row is the test's own when its first column equals measId, which the ORDER BY ranks
        // first.
        lookup.own = row.front().AsInt64() == measId;
        // The test date is the last column added by LatestRowStatement. NewNumericRow later uses
        // it to count follow-up days.
        lookup.measDate = row.back().AsDouble();
    }
    return lookups;
}

bool InsertValueRow(CAdoDb& db, int reportNumber, std::int32_t measId,
                    const std::vector<DbValue>& values) {
    return db.AddRow(ValueTableName(reportNumber), ValueColumns(measId, values));
}

std::vector<bool> InsertValueRows(CAdoDb& db, std::int32_t measId,
                                  const std::vector<NewRow>& rows) {
    std::vector<DbStatement> statements;
    statements.reserve(rows.size());
    for (const NewRow& row : rows)
        statements.push_back(
            db.InsertStatement(ValueTableName(row.reportNumber), ValueColumns(measId, row.values)));
    std::vector<std::optional<CAdoDb::Result>> results;
    db.RunBatch(statements, results);
    std::vector<bool> stored;
    stored.reserve(results.size());
    // stored has one entry per result; entry i is true when results[i] holds a value.
    for (const auto& result : results)
        stored.push_back(result.has_value());
    return stored;
}

std::vector<DbValue> NewNumericRow(const RowLookup& lookup, int slot, const BandShares& shares,
                                   int age) {
    std::vector<double> values;
    // Only Missing draws fresh values. Every other state takes the follow-up branch, using
    // lookup.values and lookup.measDate as they stand.
    if (lookup.query == RowQuery::Missing) {
        SeedGeneratorFromClock();
        values = DrawFreshValues(slot, shares, age);
    } else {
        // The day count is computed before the generator is seeded. Each branch seeds right before
        // its own draw.
        const int days = FollowUpDays(lookup.measDate, OleNow());
        SeedGeneratorFromClock();
        values = DrawFollowUpValues(slot, ToNumbers(lookup.values), days);
    }
    return ToDbValues(values);
}

std::vector<DbValue> NewTextRow() {
    SeedGeneratorFromClock();
    const auto texts = DrawTextReportValues();
    return {texts.begin(), texts.end()};
}

} // namespace hv

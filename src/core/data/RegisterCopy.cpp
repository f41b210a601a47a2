/*
 * Copies every schema table from one open register into another, one table at a time in schema
 * order, and can also empty a register. For each table the rows are read from the source in its
 * kept order and inserted into the target in batches of multi-row statements. The rows are then
 * counted in the target and checked against the source, and finally the table's key counter is
 * carried over. The first failure stops the copy, with a message that names the step and gives the
 * engine's error.
 */
#include "data/RegisterCopy.h"

#include "common/CaseFolding.h"
#include "data/OperatorTexts.h"
#include "data/Schema.h"
#include "l10n/Translate.h"

#include <algorithm>
#include <cctype>

namespace hv {
namespace {

// Rows per insert statement, within the server's limit of bound values.
constexpr std::size_t kMaxValuesPerStatement = 8000;

bool IsSummary(const TableDef& table) {
    return table.name == kSummaryTable;
}

// The columns copied: the summary keeps its insertion order column too, which both engines
// let a statement name and set.
std::vector<std::string> CopiedColumns(const TableDef& table) {
    std::vector<std::string> columns;
    // On the summary table the rowid comes first, and both the select and the insert use this same
    // list, so the values line up.
    if (IsSummary(table))
        columns.emplace_back(kInsertionOrderColumn);
    for (const ColumnDef& column : table.columns)
        columns.push_back(column.name);
    return columns;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names)
        list += (list.empty() ? "" : ", ") + name;
    return list;
}

// Always returns false, so a caller can record the error and fail in one statement.
bool Fail(const CAdoDb& db, const std::string& what, std::string& error) {
    error = what + ": " + db.LastError();
    return false;
}

// The rows of a table as the source keeps them: the file in row order, the server's summary
// in its insertion order.
std::string SelectAll(const CAdoDb& source, const TableDef& table) {
    const std::string sql = "SELECT " + Joined(CopiedColumns(table)) + " FROM " + table.name;
    // The file is read in rowid order, and so is the server's summary, by its own rowid column.
    // Other server tables come in whatever order the server gives.
    return !source.IsServer() || IsSummary(table) ? sql + " ORDER BY rowid" : sql;
}

bool InsertRows(CAdoDb& target, const TableDef& table, CAdoDb& rows, std::string& error) {
    const std::vector<std::string> columns = CopiedColumns(table);
    const std::string head = "INSERT INTO " + table.name + " (" + Joined(columns) + ") VALUES ";
    std::string marks = "(";
    for (std::size_t c = 0; c < columns.size(); ++c)
        marks += c ? ", ?" : "?";
    marks += ")";
    // With 12 columns, 8000 / 12 gives 666 rows per statement, which is 7992 bound values. The max
    // keeps at least one row per statement when a table has more than 8000 columns.
    const std::size_t perStatement =
        std::max<std::size_t>(1, kMaxValuesPerStatement / columns.size());
    for (rows.MoveFirst(); !rows.IsEOF();) {
        std::string sql = head;
        DbParams params;
        for (std::size_t k = 0; k < perStatement && !rows.IsEOF(); ++k, rows.MoveNext()) {
            sql += k ? ", " + marks : marks;
            // The fields come in the select's column order, which is the same list the insert
            // names.
            for (int c = 0; c < rows.FieldCount(); ++c)
                params.push_back(rows.Field(c));
        }
        // Batches written before the failing one are not undone here.
        if (!target.Execute(sql, params))
            return Fail(target, "cannot write the rows of " + table.name, error);
    }
    return true;
}

bool CountRows(CAdoDb& db, const TableDef& table, std::int64_t& count, std::string& error) {
    if (!db.OpenRecordset("SELECT count(*) AS cnt FROM " + table.name))
        return Fail(db, "cannot count the rows of " + table.name, error);
    count = db.Field("cnt").AsInt64();
    db.CloseRecordset();
    return true;
}

// The highest key a table's counter has given out (at least the highest key it holds).
bool ReadCounter(CAdoDb& db, const TableDef& table, const std::string& column,
                 std::int64_t& counter, std::string& error) {
    std::string sql = "SELECT max(" + column + ") AS high FROM " + table.name;
    DbParams params;
    // On the server the highest key is the larger of max(key) and the sequence's last value;
    // greatest skips a NULL. Names are lowered because the server folds unquoted names to lower
    // case.
    if (db.IsServer()) {
        sql = "SELECT greatest((" + sql +
              "), pg_sequence_last_value(pg_get_serial_sequence(?, "
              "?)::regclass)) AS high";
        params = {AsciiLower(table.name), AsciiLower(column)};
    } else if (!IsSummary(table)) {
        // AUTOINCREMENT tables keep their counter in sqlite_sequence. Both parts are coalesced to
        // 0, so an empty table with no counter row reads as 0.
        sql = "SELECT max(coalesce((" + sql +
              "), 0), coalesce((SELECT seq FROM sqlite_sequence WHERE name=?), 0)) AS high";
        params = {table.name};
    }
    if (!db.OpenRecordset(sql, params))
        return Fail(db, "cannot read the key counter of " + table.name, error);
    counter = db.Field("high").AsInt64();
    db.CloseRecordset();
    return true;
}

bool WriteCounter(CAdoDb& db, const TableDef& table, const std::string& column,
                  std::int64_t counter, std::string& error) {
    bool written = true;
    if (db.IsServer()) {
        // Setting a counter is not undone with the transaction; never setting one back keeps
        // a failed copy from ever giving a key out twice.
        const std::string sequence = "pg_get_serial_sequence(?, ?)";
        // With the sequence last value at 150 and a copied counter of 120, setval keeps 150, and
        // the next key is 151. A counter of 0 leaves the sequence untouched.
        if (counter > 0)
            written = db.Execute("SELECT setval(" + sequence +
                                     ", greatest(?, coalesce("
                                     "pg_sequence_last_value(" +
                                     sequence + "::regclass), 0)), true)",
                                 {AsciiLower(table.name), AsciiLower(column), counter,
                                  AsciiLower(table.name), AsciiLower(column)});
    } else if (!IsSummary(table)) {
        // The table's sqlite_sequence row is replaced by deleting it and inserting the new value.
        // The file's summary has no such row, because its rowid is not an autonumber.
        written = db.Execute("DELETE FROM sqlite_sequence WHERE name=?", {table.name}) &&
                  db.Execute("INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)",
                             {table.name, counter});
    }
    // Returns true when the counter was written; otherwise the error is recorded and false is
    // returned.
    return written || Fail(db, "cannot set the key counter of " + table.name, error);
}

bool CopyCounter(CAdoDb& source, CAdoDb& target, const TableDef& table, std::string& error) {
    // The summary carries its rowid forward. A table with no autonumber has no counter to copy.
    const std::string key = IsSummary(table) ? kInsertionOrderColumn : KeyColumn(table);
    if (key.empty())
        return true;
    std::int64_t counter = 0;
    return ReadCounter(source, table, key, counter, error) &&
           WriteCounter(target, table, key, counter, error);
}

bool CopyTable(CAdoDb& source, CAdoDb& target, const TableDef& table, std::int64_t& rows,
               std::string& error) {
    if (!source.OpenRecordset(SelectAll(source, table)))
        return Fail(source, "cannot read the rows of " + table.name, error);
    // The source's count is taken before inserting, so the target can be checked against it
    // afterwards.
    rows = static_cast<std::int64_t>(source.RecordCount());
    const bool inserted = InsertRows(target, table, source, error);
    // The source recordset is closed whether the insert succeeded or failed.
    source.CloseRecordset();
    if (!inserted)
        return false;
    std::int64_t stored = 0;
    if (!CountRows(target, table, stored, error))
        return false;
    // A target that already held rows makes the counts differ. For example, 10 rows already there
    // plus 50 copied gives 60, not 50.
    if (stored != rows) {
        error = texts::FillText(Tr(HV_TEXT("hv", "%1 holds %2 rows after the copy, not %3")),
                                {table.name, std::to_string(stored), std::to_string(rows)});
        return false;
    }
    return CopyCounter(source, target, table, error);
}

} // namespace

bool CopyRegister(CAdoDb& source, CAdoDb& target, std::vector<CopiedTable>& copied,
                  std::string& error, const std::function<void(double)>& onProgress) {
    // After a failure, copied lists only the tables that were fully copied before it.
    copied.clear();
    const std::vector<TableDef>& tables = SchemaTables();
    for (const TableDef& table : tables) {
        CopiedTable done{table.name, 0};
        if (!CopyTable(source, target, table, done.rows, error))
            return false;
        copied.push_back(done);
        // Progress is the share of tables done. With 51 tables, the 17th reports 17 / 51, about
        // 0.333.
        if (onProgress)
            onProgress(static_cast<double>(copied.size()) / static_cast<double>(tables.size()));
    }
    return true;
}

bool EmptyRegister(CAdoDb& db, std::string& error) {
    // Only rows are deleted; a DELETE leaves the key counters as they are.
    for (const TableDef& table : SchemaTables())
        if (!db.Execute("DELETE FROM " + table.name))
            return Fail(db, "cannot empty " + table.name, error);
    return true;
}

} // namespace hv

#include "data/SchemaCheck.h"

#include "common/CaseFolding.h"
#include "data/OperatorTexts.h"
#include "data/Schema.h"
#include "l10n/Translate.h"

#include <algorithm>

namespace hv {
namespace {

// The columns a table must have on the engine of db, in order.
std::vector<std::string> ExpectedColumns(const CAdoDb& db, const TableDef& table) {
    std::vector<std::string> names;
    for (const ColumnDef& column : table.columns)
        names.push_back(column.name);
    if (db.IsServer() && table.name == kSummaryTable)
        names.emplace_back(kInsertionOrderColumn);
    return names;
}

} // namespace

std::optional<std::vector<std::string>> ReadTableColumns(CAdoDb& db, const std::string& table) {
    // The server's own catalogue, which every role may read, in the schemas of the search
    // path (the register's tables are found as the program's statements find them).
    const char* sql = db.IsServer()
                          ? "SELECT a.attname AS name FROM pg_catalog.pg_attribute a WHERE "
                            "a.attrelid = to_regclass(lower(?)) AND a.attnum > 0 AND NOT "
                            "a.attisdropped ORDER BY a.attnum"
                          : "SELECT name FROM pragma_table_info(?) ORDER BY cid";
    if (!db.OpenRecordset(sql, {table}))
        return std::nullopt;
    std::vector<std::string> names;
    for (; !db.IsEOF(); db.MoveNext())
        names.push_back(db.GetText("name"));
    db.CloseRecordset();
    return names;
}

std::optional<std::vector<std::string>> ExistingTables(CAdoDb& db) {
    std::vector<std::string> found;
    for (const TableDef& table : SchemaTables()) {
        const auto columns = ReadTableColumns(db, table.name);
        if (!columns)
            return std::nullopt;
        if (!columns->empty())
            found.push_back(table.name);
    }
    return found;
}

namespace {

// The version the register records; a version that cannot be read counts as the first
// one's successor, so every table added later is optional and every earlier one required.
int RecordedVersion(CAdoDb& db) {
    if (!db.OpenRecordset(std::string("SELECT max(Version) AS version FROM ") + kVersionTable))
        return 2;
    const DbValue version = db.Field("version");
    db.CloseRecordset();
    return version.IsNull() ? 2 : static_cast<int>(version.AsInt64());
}

} // namespace

std::optional<std::string> SchemaProblem(CAdoDb& db) {
    // A register of the first version has none of the tables added since, nor the table
    // that records the version: it is one of ours, to be upgraded. A later version lacks
    // the tables of the versions after its own.
    const auto versionColumns = ReadTableColumns(db, kVersionTable);
    if (!versionColumns)
        return texts::FillText(Tr(HV_TEXT("hv", "the tables cannot be read (%1)")),
                               {db.LastError()});
    const bool firstVersion = versionColumns->empty();
    const int held = firstVersion ? 1 : RecordedVersion(db);
    for (const TableDef& table : SchemaTables()) {
        const auto columns = ReadTableColumns(db, table.name);
        if (!columns)
            return texts::FillText(Tr(HV_TEXT("hv", "the tables cannot be read (%1)")),
                                   {db.LastError()});
        if (columns->empty() && table.since > held)
            continue;
        if (columns->empty())
            return texts::FillText(Tr(HV_TEXT("hv", "the table %1 is missing")), {table.name});
        if (firstVersion && table.since > 1)
            return texts::FillText(Tr(HV_TEXT("hv", "the table %1 is there without the table %2")),
                                   {table.name, kVersionTable});
        const std::vector<std::string> expected = ExpectedColumns(db, table);
        if (!std::equal(columns->begin(), columns->end(), expected.begin(), expected.end(),
                        AsciiEqualIgnoringCase))
            return texts::FillText(
                Tr(HV_TEXT("hv", "the table %1 does not have the expected columns")), {table.name});
    }
    return std::nullopt;
}

} // namespace hv

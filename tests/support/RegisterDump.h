#pragma once

#include "data/AdoDb.h"
#include "data/Schema.h"

#include <gtest/gtest.h>
#include <string>

namespace hv::test {

// Whether a dump holds the trail: an operation that puts rows back as they were (a
// restore) records itself there all the same.
enum class DumpTrail { With, Without };

// Every row of every table of ours in an open database, as text with the type of every
// value, in a fixed order: two registers with equal dumps hold the same data, on either
// engine. The summary's insertion order column is included.
inline std::string DumpRegister(CAdoDb& db, DumpTrail trail = DumpTrail::With) {
    std::string out;
    for (const TableDef& table : SchemaTables()) {
        if (trail == DumpTrail::Without && table.name == "Trail")
            continue;
        std::string columns = table.name == kSummaryTable ? kInsertionOrderColumn : "";
        for (const ColumnDef& column : table.columns)
            columns += (columns.empty() ? "" : ", ") + column.name;
        const std::string key = KeyColumn(table);
        const std::string order = table.name == kSummaryTable ? kInsertionOrderColumn
                                  : !key.empty()              ? key
                                                              : table.columns.front().name;
        out += "[" + table.name + "]\n";
        EXPECT_TRUE(
            db.OpenRecordset("SELECT " + columns + " FROM " + table.name + " ORDER BY " + order))
            << table.name;
        for (; !db.IsEOF(); db.MoveNext()) {
            for (int c = 0; c < db.FieldCount(); ++c)
                out += std::to_string(static_cast<int>(db.Field(c).type())) + ":" +
                       db.Field(c).AsText() + "|";
            out += "\n";
        }
        db.CloseRecordset();
    }
    return out;
}

inline std::string DumpRegister(const std::string& location, DumpTrail trail = DumpTrail::With) {
    CAdoDb db;
    EXPECT_TRUE(db.Open(location)) << location;
    return DumpRegister(db, trail);
}

} // namespace hv::test

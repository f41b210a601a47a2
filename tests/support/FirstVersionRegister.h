#pragma once

#include "data/AdoDb.h"
#include "data/Schema.h"

#include <gtest/gtest.h>

namespace hv::test {

// Takes from an open register what the first released version did not have: the tables
// added since and, on a server, the functions that came with them. What is left is a
// register as that version made it.
inline void MakeFirstVersion(CAdoDb& db) {
    for (const TableDef& table : SchemaTables()) {
        if (table.since > 1) {
            ASSERT_TRUE(db.Execute("DROP TABLE " + table.name)) << db.LastError();
        }
    }
    if (db.IsServer()) {
        ASSERT_TRUE(db.Execute("DROP FUNCTION halvoret_trail_append")) << db.LastError();
        ASSERT_TRUE(db.Execute("DROP FUNCTION OperatorYesNo")) << db.LastError();
    }
}

} // namespace hv::test

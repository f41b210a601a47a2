#pragma once

#include "access/ServerAccountFunctions.h"
#include "data/AdoDb.h"
#include "data/Schema.h"

#include <gtest/gtest.h>

namespace hv::test {

// Drops the server's functions of the accounts, which came with the third version.
inline void DropAccountFunctions(CAdoDb& db) {
    for (const char* function :
         {kAccountAddFunction, kAccountLoginFunction, kAccountPasswordFunction,
          kSignInFactsFunction, kStationsNarrowFunction}) {
        ASSERT_TRUE(db.Execute(std::string("DROP FUNCTION ") + function)) << db.LastError();
    }
}

// Takes from an open server register what the second version did not have, and records
// that version. What is left is a register as that version made it (the group role of
// stations, which belongs to the whole server, may stay).
inline void MakeSecondVersion(CAdoDb& db) {
    DropAccountFunctions(db);
    for (const TableDef& table : SchemaTables()) {
        if (table.since > 2) {
            ASSERT_TRUE(db.Execute("DROP TABLE " + table.name)) << db.LastError();
        }
    }
    ASSERT_TRUE(db.Execute("UPDATE RegisterVersion SET Version = 2")) << db.LastError();
}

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
        DropAccountFunctions(db);
        ASSERT_TRUE(db.Execute("DROP FUNCTION halvoret_trail_append")) << db.LastError();
        ASSERT_TRUE(db.Execute("DROP FUNCTION OperatorYesNo")) << db.LastError();
    }
}

} // namespace hv::test

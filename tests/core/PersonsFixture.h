/*
 * Gives persons tests helpers that write groups, persons, tests and analysis rows straight into
 * the database through CAdoDb, run raw statements and count rows. Each helper opens its own
 * connection, and the inserting helpers return the key of the new row. The busy timeout is lowered
 * to 50 ms during each test and set to 5000 ms afterwards, and sink collects the messages shown to
 * the user.
 */
#pragma once

#include "ConnectionErrorText.h"
#include "DatabaseTest.h"
#include "RecordingSink.h"
#include "TestDatabase.h"
#include "common/OleDate.h"
#include "data/AdoDb.h"
#include "persons/PersonRecord.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace hv::test {

// A fresh installation with helpers that write rows directly, so that the persons code is
// checked against what is really in the file.
class PersonsFixture : public DatabaseTest {
protected:
    void SetUp() override { CAdoDb::SetBusyTimeout(std::chrono::milliseconds(50)); }
    void TearDown() override { CAdoDb::SetBusyTimeout(std::chrono::milliseconds(5000)); }

    // Failures are only reported by EXPECT, so the last insert key is returned even when the open
    // or the insert failed.
    int AddGroup(const std::string& name, const std::string& description = "") {
        CAdoDb db;
        EXPECT_TRUE(db.Open());
        EXPECT_TRUE(db.AddRow("GroupList", {{"Name", name}, {"Description", description}}));
        return db.LastInsertKey();
    }

    // The defaults are GroupID, Name and Sex (1 for male, 0 for female); extra columns with other
    // names, such as Height or Birthday, are appended in the order given.
    int AddPerson(int groupId, const std::string& name, bool male = true,
                  const DbColumns& extra = {}) {
        DbColumns columns{{"GroupID", groupId}, {"Name", name}, {"Sex", male ? 1 : 0}};
        // An extra column replaces the default of the same name.
        for (const auto& column : extra) {
            const auto same = std::find_if(columns.begin(), columns.end(),
                                           [&](const auto& c) { return c.first == column.first; });
            if (same != columns.end())
                same->second = column.second;
            else
                columns.push_back(column);
        }
        CAdoDb db;
        EXPECT_TRUE(db.Open());
        EXPECT_TRUE(db.AddRow("Examer", columns));
        return db.LastInsertKey();
    }

    int AddTest(int examerId, double measDate) {
        CAdoDb db;
        EXPECT_TRUE(db.Open());
        EXPECT_TRUE(db.AddRow("MeasData", {{"ExamerID", examerId},
                                           {"MeasDate", measDate},
                                           {"MeasValue", std::string("1-2-3-")}}));
        return db.LastInsertKey();
    }

    // The analysis rows a test leaves behind: one value row and one abnormal item.
    void AddAnalysisRows(int measId) {
        // ASSERT can be used here because the method returns void; a failed open ends the helper
        // before any row is written.
        CAdoDb db;
        ASSERT_TRUE(db.Open());
        ASSERT_TRUE(db.AddRow("ReportValue01", {{"MeasID", measId}, {"Value01", 1.5}}));
        ASSERT_TRUE(db.AddRow("ReportValueAll", {{"MeasID", measId},
                                                 {"System", std::string("Some system")},
                                                 {"Type", std::string("B")}}));
    }

    bool Exec(const std::string& sql, const DbParams& params = {}) {
        CAdoDb db;
        return db.Open() && db.Execute(sql, params);
    }

    // The statement must name its count column cnt, because that is the only column read back.
    long Count(const std::string& sql, const DbParams& params = {}) {
        CAdoDb db;
        EXPECT_TRUE(db.Open());
        EXPECT_TRUE(db.OpenRecordset(sql, params));
        return db.GetLong("cnt");
    }

    void RemoveDatabase() { install.MakeUnreachable(); }

    // Builds an OLE date, a double, from the calendar fields; the tests store Birthday and
    // MeasDate in this form.
    static double Date(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0) {
        return ToOleDate({y, m, d, hh, mm, ss});
    }

    RecordingSink sink;
};

} // namespace hv::test

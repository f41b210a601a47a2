#pragma once

// Helpers of the analysis tests: persons and tests in a test installation, a fixed clock
// at a chosen local time, and pages read back from the Reports folder.

#include "FileBytes.h"
#include "LocalInstant.h"
#include "analysis/Catalogue.h"
#include "analysis/PageOwner.h"
#include "common/Clock.h"
#include "common/OleDate.h"
#include "data/AdoDb.h"
#include "data/Schema.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace hv::test {

// The band limits of one item (1-based) of a report slot, as the delivered tables give them.
inline ItemRange ItemRangeOf(int slot, int item) {
    ReportItems items;
    EXPECT_TRUE(GetReportItems(slot, items));
    if (item < 1 || static_cast<std::size_t>(item) > items.ranges.size()) {
        ADD_FAILURE() << "slot " << slot << " has no item " << item;
        return {};
    }
    return items.ranges[static_cast<std::size_t>(item - 1)];
}

struct PersonData {
    std::string name = "Alex Example";
    bool male = true;
    DateTime birthday{1984, 5, 20};
    std::string height = "172";
    std::string weight = "64";
    std::string result = "Standard body weight";
};

inline std::int32_t AddPerson(const PersonData& p) {
    CAdoDb db;
    EXPECT_TRUE(db.Open());
    EXPECT_TRUE(db.AddRow("Examer", {{"GroupID", 1},
                                     {"Name", p.name},
                                     {"Sex", p.male ? 1 : 0},
                                     {"Birthday", ToOleDate(p.birthday)},
                                     {"Height", p.height},
                                     {"Weight", p.weight},
                                     {"Result", p.result}}));
    return db.LastInsertKey();
}

inline std::int32_t AddTest(std::int32_t examerId, const DateTime& when) {
    CAdoDb db;
    EXPECT_TRUE(db.Open());
    EXPECT_TRUE(db.AddRow(
        "MeasData",
        {{"ExamerID", examerId}, {"MeasDate", ToOleDate(when)}, {"MeasValue", "1-2-3-"}}));
    return db.LastInsertKey();
}

// Runs a script of statements that set up a case (a trigger, say); it must succeed.
inline void ExecuteScript(const std::string& script) {
    CAdoDb db;
    ASSERT_TRUE(db.Open());
    ASSERT_TRUE(db.ExecuteScript(script)) << script;
}

// The columns of one of our tables, in order, for a select list (a server's summary table
// has one more).
inline std::string ColumnList(const std::string& table) {
    std::string list;
    for (const ColumnDef& column : FindTable(table)->columns)
        list += (list.empty() ? "" : ", ") + column.name;
    return list;
}

// Runs statements that set up a case; every one must succeed.
inline void ExecuteAll(std::initializer_list<std::string> statements) {
    CAdoDb db;
    ASSERT_TRUE(db.Open());
    for (const std::string& sql : statements)
        ASSERT_TRUE(db.Execute(sql)) << sql;
}

inline std::int64_t CountRows(const std::string& sqlCount, const DbParams& params = {}) {
    CAdoDb db;
    EXPECT_TRUE(db.Open());
    EXPECT_TRUE(db.OpenRecordset(sqlCount, params));
    return db.Field(0).AsInt64();
}

// A page file's text: the byte-order mark checked and dropped, UTF-16LE back to UTF-8
// (the pages hold no surrogate pairs).
inline std::string ReadPage(const std::filesystem::path& path) {
    const std::string bytes = ReadBytes(path);
    if (bytes.size() < 2 || bytes.substr(0, 2) != "\xFF\xFE" || bytes.size() % 2 != 0) {
        ADD_FAILURE() << "not a UTF-16LE page: " << path;
        return {};
    }
    std::string text;
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
        const unsigned unit = static_cast<unsigned char>(bytes[i]) |
                              static_cast<unsigned>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        if (unit < 0x80) {
            text.push_back(static_cast<char>(unit));
        } else if (unit < 0x800) {
            text.push_back(static_cast<char>(0xC0 | (unit >> 6)));
            text.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
        } else {
            text.push_back(static_cast<char>(0xE0 | (unit >> 12)));
            text.push_back(static_cast<char>(0x80 | ((unit >> 6) & 0x3F)));
            text.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
        }
    }
    return text;
}

// The names of the files in a folder, sorted; the file that names the test of a set of
// pages is left out (the erasure tests look at it).
inline std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename() != kPageSetOwnerName)
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

inline std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// Every value row and summary row of a test, as text, table by table.
inline std::map<std::string, std::string> RowsOf(std::int32_t measId) {
    std::map<std::string, std::string> rows;
    CAdoDb db;
    EXPECT_TRUE(db.Open());
    std::vector<std::string> tables;
    for (int number : ValueReportNumbers())
        tables.push_back(ValueTableName(number));
    tables.push_back("ReportValueAll");
    for (const std::string& table : tables) {
        // A test has one row per value table; its summary rows keep their insertion order.
        EXPECT_TRUE(db.OpenRecordset("SELECT " + ColumnList(table) + " FROM " + table +
                                         " WHERE MeasID=?" +
                                         (table == "ReportValueAll" ? " ORDER BY rowid" : ""),
                                     {measId}));
        std::string text;
        for (; !db.IsEOF(); db.MoveNext()) {
            for (int c = 0; c < db.FieldCount(); ++c)
                text += std::to_string(static_cast<int>(db.Field(c).type())) + ":" +
                        db.Field(c).AsText() + "|";
            text += "\n";
        }
        if (!text.empty())
            rows[table] = text;
    }
    return rows;
}

// Every page file of the Reports folder with its bytes.
inline std::map<std::string, std::string> AllPages() {
    std::map<std::string, std::string> pages;
    for (const std::string& file : FilesIn("Reports"))
        pages[file] = ReadBytes(std::filesystem::path("Reports") / file);
    return pages;
}

} // namespace hv::test

/*
 * A test fixture over DatabaseTest that writes persons, tests and summary rows straight into the
 * installation's database, opening a new CAdoDb for each helper call. It also reads back the
 * UTF-16LE page files, checking the byte-order mark and turning the text into UTF-8 for
 * comparison. A RecordingSink collects the messages the code under test reports. SetUp and
 * TearDown shorten and then restore the busy timeout.
 */
#pragma once

#include "DatabaseTest.h"
#include "RecordingSink.h"
#include "TestDatabase.h"
#include "common/OleDate.h"
#include "data/AdoDb.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace hv::test {

// A fresh installation with helpers that write persons, tests and summary rows directly.
class ViewingFixture : public DatabaseTest {
protected:
    // The busy timeout is static and shared, so it is shortened for the test and set back to 5000
    // ms afterwards.
    void SetUp() override { CAdoDb::SetBusyTimeout(std::chrono::milliseconds(50)); }
    void TearDown() override { CAdoDb::SetBusyTimeout(std::chrono::milliseconds(5000)); }

    // Builds an OLE date from its parts with zero seconds, the form stored in Birthday and
    // MeasDate.
    static double Date(int y, int m, int d, int hh = 0, int mm = 0) {
        return ToOleDate({y, m, d, hh, mm, 0});
    }

    // Rows are added only to a register that exists (fixtures add some while they are made,
    // before a test without a server is skipped).
    int AddPerson(bool female, double birthday, const std::string& name = "Ann") {
        if (!install.ready())
            return 0;
        CAdoDb db;
        EXPECT_TRUE(db.Open());
        EXPECT_TRUE(db.AddRow("Examer", {{"GroupID", 0},
                                         {"Name", name},
                                         {"Sex", female ? 0 : 1},
                                         {"Birthday", birthday},
                                         {"Height", std::string("170")},
                                         {"Weight", std::string("65")},
                                         {"Result", std::string("Standard body weight")}}));
        // The new row's key, which AddTest takes as ExamerID. It is 0 when no register exists.
        return db.LastInsertKey();
    }

    int AddTest(int examerId, double measDate) {
        // Returns 0 as the test ID when no register exists.
        if (!install.ready())
            return 0;
        CAdoDb db;
        EXPECT_TRUE(db.Open());
        EXPECT_TRUE(db.AddRow("MeasData", {{"ExamerID", examerId},
                                           {"MeasDate", measDate},
                                           {"MeasValue", std::string("1-2-3-")}}));
        return db.LastInsertKey();
    }

    // There is no ready check here. An ASSERT failure returns only from this helper, and the
    // calling test carries on.
    void AddSummaryRow(int measId, const std::string& system, const std::string& item,
                       const std::string& range, const DbValue& value,
                       const std::string& type = "B") {
        CAdoDb db;
        ASSERT_TRUE(db.Open());
        // ValueResult is always "-". The default type "B" is the kind the comparison page lists.
        ASSERT_TRUE(db.AddRow("ReportValueAll", {{"MeasID", measId},
                                                 {"System", system},
                                                 {"Item", item},
                                                 {"ValueRange", range},
                                                 {"Value", value},
                                                 {"ValueResult", std::string("-")},
                                                 {"Type", type}}));
    }

    // A failing open or statement ends only this helper, not the calling test.
    void Execute(const std::string& sql, const DbParams& params = {}) {
        CAdoDb db;
        ASSERT_TRUE(db.Open());
        ASSERT_TRUE(db.Execute(sql, params));
    }

    static std::string ReadBytes(const std::filesystem::path& file) {
        // A missing file leaves the stream failed, so the result is an empty string.
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
        // trunc replaces any earlier contents completely.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    // The text of a page file: the byte-order mark FF FE must lead, the rest is UTF-16LE
    // and comes back as UTF-8.
    static std::string ReadPage(const std::filesystem::path& file) {
        // The checks report a bad file but do not stop the decode.
        const std::string bytes = ReadBytes(file);
        EXPECT_GE(bytes.size(), 2u);
        EXPECT_EQ(bytes.substr(0, 2), std::string("\xFF\xFE"));
        EXPECT_EQ(bytes.size() % 2, 0u);
        std::string text;
        // Decoding starts after the two-byte mark. The `i + 1` bound drops a trailing odd byte.
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
            // Little-endian: the low byte comes first, so C5 00 gives U+00C5.
            char32_t cp = static_cast<unsigned char>(bytes[i]) |
                          static_cast<unsigned char>(bytes[i + 1]) << 8;
            // A high surrogate is joined with the next unit when one follows.
            if (cp >= 0xD800 && cp < 0xDC00 && i + 3 < bytes.size()) {
                const char32_t low = static_cast<unsigned char>(bytes[i + 2]) |
                                     static_cast<unsigned char>(bytes[i + 3]) << 8;
                // For example, D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
                // 0x1F600.
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                // Skips the low unit that was just used.
                i += 2;
            }
            AppendUtf8(text, cp);
        }
        return text;
    }

    // Holds the messages reported while a test runs. Tests check it for no messages, for one
    // message, or for the exact connection error text.
    RecordingSink sink;

private:
    // Encodes one code point as one to four UTF-8 bytes. U+00C5 becomes 0xC0|3 = C3 followed by
    // 0x80|5 = 85.
    static void AppendUtf8(std::string& out, char32_t cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
};

// The exact message expected when the database cannot be reached.
inline const std::string kConnectionErrorText = "Database connection error!";

} // namespace hv::test

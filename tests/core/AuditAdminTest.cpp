// halvoret-admin audit: the trail listed for a person or from a day on, written to CSV, and
// its chain verified, also after an entry was altered, removed or put in by hand.

#include "AdminAccountsFixture.h"
#include "AnalysisTestSupport.h"
#include "access/Trail.h"

#include <gtest/gtest.h>
#include <sstream>

using namespace hv;
using namespace hv::test;
namespace fs = std::filesystem;

namespace {

// Appends entries in this process, as the program would, on the configured register.
void Append(std::initializer_list<TrailEvent> events) {
    CAdoDb db;
    ASSERT_TRUE(db.Open());
    for (const TrailEvent& event : events)
        ASSERT_TRUE(AppendTrail(db, event).ok);
}

std::vector<TrailEntry> Entries() {
    CAdoDb db;
    EXPECT_TRUE(db.Open());
    return ReadTrail(db).value_or(std::vector<TrailEntry>{});
}

// Runs statements on the configured register as its owner, beside the program.
void Tamper(const std::string& sql, const DbParams& params = {}) {
    CAdoDb db;
    ASSERT_TRUE(db.Open());
    ASSERT_TRUE(db.Execute(sql, params)) << sql;
}

// The keys of the PERSON column of a listing, one per entry.
std::vector<std::string> PersonColumn(const std::string& listing) {
    std::istringstream lines(listing);
    std::string header;
    std::getline(lines, header);
    std::vector<std::string> persons;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream cells(line);
        std::vector<std::string> words;
        for (std::string word; cells >> word;)
            words.push_back(word);
        EXPECT_GE(words.size(), 8u) << line;
        persons.push_back(words.size() >= 8 ? words[5] : "");
    }
    return persons;
}

class AuditAdminTest : public AdminAccountsTest {
protected:
    // Entries written here in a file register are dated by this clock; on a server by the
    // server's.
    FixedClock clock{InstantAt({2024, 6, 1, 10, 0, 0})};
    ScopedClock useClock{clock};

    void AddEntries() {
        Append(
            {{TrailAction::PersonAdded, 7, std::nullopt, 1, ""},
             {TrailAction::TestSaved, 7, 30, std::nullopt, ""},
             {TrailAction::PersonAdded, 8, std::nullopt, 1, ""},
             {TrailAction::Analysed, 7, 30, std::nullopt, ""},
             {TrailAction::SettingChanged, std::nullopt, std::nullopt, std::nullopt, "PageHead"}});
    }
};

HV_ON_BOTH_ENGINES(AuditAdminTest);

TEST_P(AuditAdminTest, ListsAPersonsEntriesAndThoseFromADayOn) {
    AddEntries();
    ASSERT_EQ(Anonymous("audit --person 7"), 0) << Err();
    EXPECT_EQ(PersonColumn(Out()), (std::vector<std::string>{"7", "7", "7"})) << Out();
    EXPECT_EQ(Out().substr(0, 3), "ID ");

    // The first two entries were made on an earlier day.
    const std::vector<TrailEntry> entries = Entries();
    ASSERT_EQ(entries.size(), 5u);
    for (int i : {0, 1})
        Tamper(
            "UPDATE Trail SET At=? WHERE TrailID=?",
            {std::string("2024-05-01T10:00:00Z"), static_cast<std::int32_t>(entries[i].trailId)});
    ASSERT_EQ(Anonymous("audit --since 2024-05-02 --person 7"), 0) << Err();
    EXPECT_EQ(PersonColumn(Out()), (std::vector<std::string>{"7"})) << Out();
    ASSERT_EQ(Anonymous("audit --since 2024-05-01"), 0) << Err();
    EXPECT_EQ(PersonColumn(Out()).size(), 5u) << Out();
    ASSERT_EQ(Anonymous("audit --since 2999-01-01"), 0) << Err();
    EXPECT_EQ(Out(), "No entry of the trail fits.\n");
}

TEST_P(AuditAdminTest, WritesTheEntriesToCsv) {
    AddEntries();
    ASSERT_EQ(Anonymous("audit --person 8 --csv trail.csv"), 0) << Err();
    EXPECT_EQ(Out(), "1 entries were written to trail.csv.\n");
    std::istringstream lines(ReadBytes("trail.csv"));
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);)
        rows.push_back(line);
    ASSERT_EQ(rows.size(), 2u) << ReadBytes("trail.csv");
    EXPECT_NE(rows[0].find("TrailID"), std::string::npos) << rows[0];
    EXPECT_NE(rows[1].find("person.added"), std::string::npos) << rows[1];

    EXPECT_EQ(Anonymous("audit --csv Missing/trail.csv"), 1);
    EXPECT_FALSE(fs::exists("Missing"));
}

TEST_P(AuditAdminTest, RefusesOptionsItCannotRead) {
    for (const char* arguments :
         {"audit --since 2024-13-01", "audit --since 2024-02-30", "audit --since yesterday",
          "audit --person seven", "audit --person 0", "audit --verify --person 7", "audit --csv",
          "audit --person 7 --person 8", "audit everything"}) {
        SCOPED_TRACE(arguments);
        EXPECT_EQ(Anonymous(arguments), 2);
        EXPECT_NE(Err().find("usage: halvoret-admin audit"), std::string::npos) << Err();
    }
}

TEST_P(AuditAdminTest, VerifyFindsTheFirstEntryThatDoesNotFit) {
    struct Case {
        const char* label;
        // Changes the trail of five entries; the key of the entry that must be named.
        std::int64_t (*tamper)(const std::vector<TrailEntry>& entries);
        const char* says;
    };
    const std::vector<Case> cases = {
        {"intact", [](const std::vector<TrailEntry>&) -> std::int64_t { return 0; },
         "intact: 5 entries"},
        {"altered",
         [](const std::vector<TrailEntry>& e) {
             Tamper("UPDATE Trail SET Detail='Smith' WHERE TrailID=?",
                    {static_cast<std::int32_t>(e[2].trailId)});
             return e[2].trailId;
         },
         "altered"},
        {"removed",
         [](const std::vector<TrailEntry>& e) {
             Tamper("DELETE FROM Trail WHERE TrailID=?", {static_cast<std::int32_t>(e[2].trailId)});
             return e[3].trailId;
         },
         "removed"},
        {"inserted",
         [](const std::vector<TrailEntry>& e) {
             // Room after the second entry, and a forged entry there whose hash fits the one
             // before it.
             Tamper("UPDATE Trail SET TrailID=TrailID+1000 WHERE TrailID>?",
                    {static_cast<std::int32_t>(e[1].trailId)});
             TrailEntry forged = e[1];
             forged.trailId = e[1].trailId + 1;
             forged.action = "person.changed";
             forged.measId.reset();
             forged.previousHash = e[1].hash;
             forged.hash = TrailEntryHash(forged);
             Tamper("INSERT INTO Trail (TrailID, At, Station, Operator, Action, ExamerID, "
                    "PreviousHash, Hash) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                    {static_cast<std::int32_t>(forged.trailId), forged.at, forged.station,
                     forged.operatorName, forged.action, *forged.examerId, forged.previousHash,
                     forged.hash});
             return forged.trailId;
         },
         "inserted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TestInstallation fresh(GetParam());
        ASSERT_TRUE(fresh.ready()) << fresh.problem();
        AddEntries();
        const std::int64_t broken = c.tamper(Entries());
        if (broken == 0) {
            EXPECT_EQ(Anonymous("audit --verify"), 0) << Err();
            EXPECT_EQ(Out(), std::string(c.says) + "\n");
            continue;
        }
        EXPECT_EQ(Anonymous("audit --verify"), 3) << Err();
        EXPECT_EQ(Err().rfind("halvoret-admin: entry " + std::to_string(broken) + ": ", 0), 0u)
            << Err();
        EXPECT_NE(Err().find(c.says), std::string::npos) << Err();
        EXPECT_EQ(Out(), "");
    }
}

} // namespace

// The register's version: a register of the first version (without the tables of accounts
// and trail) is upgraded, a file with a copy kept aside, a server by its owner; a register
// of a newer program is refused wherever it is opened; a backup of an older register is
// restored upgraded.

#include "DatabaseTest.h"
#include "FileBytes.h"
#include "FirstVersionRegister.h"
#include "FullDisk.h"
#include "LocalInstant.h"
#include "RecordingSink.h"
#include "access/RegisterVersion.h"
#include "access/Trail.h"
#include "backup/DatabaseRestore.h"
#include "common/Clock.h"
#include "common/ZipWriter.h"
#include "data/AdoDb.h"
#include "data/DeliveredDatabase.h"
#include "data/Schema.h"
#include "data/SchemaCheck.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

using namespace hv;
using namespace hv::test;
namespace fs = std::filesystem;

namespace {

// Version 1 goes through MakeFirstVersion, because a first version's register differs in its
// tables and not only in its number. Any other version only rewrites the RegisterVersion row, so a
// "newer" register here is a current one carrying a higher number.
void SetVersion(CAdoDb& db, int version) {
    if (version == 1) {
        MakeFirstVersion(db);
    } else {
        ASSERT_TRUE(db.Execute("UPDATE RegisterVersion SET Version=?", {version}));
    }
}

// A group, a person in it and a test of the person: rows an upgrade must keep.
void AddPersonWithTest(CAdoDb& db) {
    // Each LastInsertKey is read right after its AddRow. The group's key becomes the person's
    // GroupID and the person's key becomes the test's ExamerID. Without these links the joins in
    // PersonsOf would find no row at all.
    ASSERT_TRUE(db.AddRow("GroupList", {{"Name", "Morning"}}));
    const std::int32_t group = db.LastInsertKey();
    ASSERT_TRUE(db.AddRow("Examer", {{"GroupID", group}, {"Name", "Kim Lee"}}));
    const std::int32_t person = db.LastInsertKey();
    ASSERT_TRUE(db.AddRow("MeasData", {{"ExamerID", person}, {"MeasDate", 45000.5}}));
}

// Joins group, person and test into one line per test, "group|person|date", in MeasID order. Two
// registers give equal text only when the same rows survived with the same links. EXPECT_TRUE is
// used rather than ASSERT_TRUE because gtest's ASSERT macros can only sit in functions returning
// void.
std::string PersonsOf(CAdoDb& db) {
    EXPECT_TRUE(db.OpenRecordset("SELECT g.Name AS g, e.Name AS e, m.MeasDate AS d FROM GroupList "
                                 "g JOIN Examer e ON e.GroupID = g.GroupID JOIN MeasData m ON "
                                 "m.ExamerID = e.ExamerID ORDER BY m.MeasID"));
    std::string rows;
    for (; !db.IsEOF(); db.MoveNext())
        rows += db.GetText("g") + "|" + db.GetText("e") + "|" + db.Field("d").AsText() + "\n";
    db.CloseRecordset();
    return rows;
}

// Opens a new connection of its own, so the answer is what the location holds now. It is nullopt
// when the location cannot be opened, and a comparison with a number then fails instead of passing
// unread.
std::optional<int> VersionAt(const std::string& location) {
    CAdoDb db;
    db.KeepFailures(true);
    if (!db.Open(location))
        return std::nullopt;
    return ReadRegisterVersion(db);
}

class RegisterVersionTest : public DatabaseTest {
protected:
    RecordingSink sink;
};

HV_ON_BOTH_ENGINES(RegisterVersionTest);

// A fresh installation reads as the program's own version. A first version's register still passes
// SchemaProblem, so it is told apart by its number alone. FitOfVersion sorts 1 as Older,
// kRegisterVersion as Current and one above it as Newer.
TEST_P(RegisterVersionTest, VersionsAreReadAndFittedAgainstTheProgram) {
    CAdoDb db;
    ASSERT_TRUE(db.Open(install.location()));
    EXPECT_EQ(ReadRegisterVersion(db), kRegisterVersion);
    SetVersion(db, 1);
    EXPECT_EQ(ReadRegisterVersion(db), 1);
    EXPECT_EQ(SchemaProblem(db), std::nullopt) << "a first version's register is one of ours";

    EXPECT_EQ(FitOfVersion(1), VersionFit::Older);
    EXPECT_EQ(FitOfVersion(kRegisterVersion), VersionFit::Current);
    EXPECT_EQ(FitOfVersion(kRegisterVersion + 1), VersionFit::Newer);
}

// Dropping RegisterVersion while the newer tables stay makes a half-made register. SchemaProblem
// must name the table that is missing.
TEST_P(RegisterVersionTest, OnlyPartOfTheNewerTablesIsNotARegister) {
    CAdoDb db;
    ASSERT_TRUE(db.Open(install.location()));
    ASSERT_TRUE(db.Execute("DROP TABLE RegisterVersion"));
    const auto problem = SchemaProblem(db);
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find("without the table RegisterVersion"), std::string::npos) << *problem;
}

// Wherever the program opens its register, one of another version is refused with what
// to do about it, and nothing is read or written.
TEST_P(RegisterVersionTest, ARegisterOfAnotherVersionIsRefusedWhenOpened) {
    // Each version comes with the words a file register and a server register must report. For
    // version 1 the file is upgraded when the program starts, while a server's owner is pointed to
    // the admin command.
    struct Case {
        int version;
        std::string fileText, serverText;
    };
    const std::vector<Case> cases = {
        {kRegisterVersion + 1, "made by a newer program", "made by a newer program"},
        {1, "upgrades it when it starts", "halvoret-admin upgrade-db URL"},
    };
    for (const Case& c : cases) {
        // A second installation of the same engine takes the changed version, so the fixture's own
        // register stays current for the other tests.
        TestInstallation other(install.engine());
        {
            CAdoDb db;
            ASSERT_TRUE(db.Open(other.location()));
            SetVersion(db, c.version);
        }
        CAdoDb::CloseIdleConnections();
        // With the environment set, the Open() without an argument below goes to the other
        // installation, as the program's own open would. Idle connections are closed first so it
        // starts from nothing left by the block above.
        ScopedEnvironment configured(kDatabaseEnvironment, other.location());
        CAdoDb db;
        db.KeepFailures(true);
        EXPECT_FALSE(db.Open()) << c.version;
        const std::string& expected = OnServer() ? c.serverText : c.fileText;
        EXPECT_NE(db.LastError().find(expected), std::string::npos) << db.LastError();
        // The refusal must also carry the number found, e.g. "version 1" for the first case.
        EXPECT_NE(db.LastError().find("version " + std::to_string(c.version)), std::string::npos)
            << db.LastError();
    }
}

// Each case builds a delivered file, adds rows, records them, sets the version and zips the file
// as DataBase.mdb. The zip is then restored over the configured register. Version 1 must come back
// upgraded with the archived rows. A newer one must fail, leaving the configured register's
// earlier rows and a message in the sink.
TEST_P(RegisterVersionTest, ARestoredBackupOfAnOlderRegisterIsUpgradedAndANewerOneRefused) {
    struct Case {
        int version;
        RestoreOutcome outcome;
    };
    for (const Case c :
         {Case{1, RestoreOutcome::Restored}, Case{kRegisterVersion + 1, RestoreOutcome::Failed}}) {
        // The archive holds a station's file of that version.
        TempDir dir;
        const std::string file = dir.file("DataBase.mdb");
        std::string error;
        ASSERT_TRUE(CreateDeliveredDatabase(file, error)) << error;
        std::string archived;
        {
            CAdoDb db;
            ASSERT_TRUE(db.Open(file));
            AddPersonWithTest(db);
            archived = PersonsOf(db);
            SetVersion(db, c.version);
        }
        // Archived as a backup archives it; a backup by the program would write its entry
        // into the trail first.
        const std::string archive = dir.file("Old.zip");
        ZipWriter zip;
        ASSERT_TRUE(zip.Create(archive, error)) << error;
        ASSERT_EQ(zip.AddFile("DataBase.mdb", file, error), ZipWriter::AddResult::Added) << error;
        ASSERT_TRUE(zip.Close(error)) << error;

        // The configured register's rows before the restore are what a refused restore must leave.
        std::string kept;
        {
            CAdoDb db;
            ASSERT_TRUE(db.Open());
            kept = PersonsOf(db);
        }
        // Cleared so that the last message checked below comes from this restore.
        sink.messages.clear();
        const RestoreResult result = RestoreDatabase(archive, ConfiguredDatabase());
        EXPECT_EQ(result.outcome, c.outcome) << result.message;
        CAdoDb::CloseIdleConnections();
        CAdoDb db;
        ASSERT_TRUE(db.Open());
        // Both outcomes end on a current register: the restored one by its upgrade, the refused
        // one because it was never replaced.
        EXPECT_EQ(ReadRegisterVersion(db), kRegisterVersion);
        EXPECT_EQ(SchemaProblem(db), std::nullopt);
        if (c.outcome == RestoreOutcome::Restored) {
            EXPECT_EQ(PersonsOf(db), archived);
        } else {
            EXPECT_EQ(PersonsOf(db), kept);
            ASSERT_FALSE(sink.messages.empty());
            EXPECT_NE(sink.messages.back().find("made by a newer program"), std::string::npos)
                << sink.messages.back();
        }
    }
}

// A station's file: the program upgrades it when it starts.
class FileUpgradeTest : public ::testing::Test {
protected:
    // The upgrade names its copy from the clock, so a fixed instant lets the tests spell the name
    // out. clock is declared before useClock, and members are built in declaration order, so the
    // clock exists before ScopedClock takes it.
    FileUpgradeTest() : clock(InstantAt({2026, 3, 4, 5, 6, 7})), useClock(clock) {}

    TestInstallation install;
    FixedClock clock;
    ScopedClock useClock;
    RecordingSink sink;
};

TEST_F(FileUpgradeTest, AnOlderFileIsCopiedAsideThenUpgradedWithItsRowsIntact) {
    std::string before;
    {
        CAdoDb db;
        ASSERT_TRUE(db.Open(install.databasePath()));
        AddPersonWithTest(db);
        before = PersonsOf(db);
        // The rows are added first and the register is then turned back to the first version, so
        // the upgrade meets old rows.
        MakeFirstVersion(db);
    }
    const UpgradeOutcome upgrade = UpgradeFileRegister(install.databasePath());
    ASSERT_TRUE(upgrade.ok) << upgrade.message;
    // The copy's suffix is the fixed instant as year-month-day-hhmmss.
    const std::string copy = install.databasePath() + ".before-upgrade-2026-03-04-050607";
    EXPECT_EQ(upgrade.copyPath, copy);
    EXPECT_NE(upgrade.message.find(copy), std::string::npos) << upgrade.message;
    EXPECT_NE(upgrade.message.find("upgraded to version " + std::to_string(kRegisterVersion)),
              std::string::npos)
        << upgrade.message;

    CAdoDb db;
    ASSERT_TRUE(db.Open());
    EXPECT_EQ(ReadRegisterVersion(db), kRegisterVersion);
    EXPECT_EQ(SchemaProblem(db), std::nullopt);
    EXPECT_EQ(PersonsOf(db), before);
    // The new tables work as a fresh register's: an account's Yes/No, the trail's key.
    ASSERT_TRUE(db.AddRow("Operator", {{"Name", "ana"}, {"Role", "admin"}, {"Active", 1}}));
    ASSERT_TRUE(db.OpenRecordset("SELECT Active FROM Operator"));
    // Active written as 1 reads back as -1, the value the register's Yes/No column holds for true.
    EXPECT_EQ(db.GetLong("Active"), -1);

    // The trail begins with the upgrade.
    const auto entries = ReadTrail(db);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 1u);
    EXPECT_EQ(entries->front().action, "register.upgraded");
    EXPECT_EQ(entries->front().detail, "version 1 to " + std::to_string(kRegisterVersion));
    EXPECT_TRUE(VerifyTrail(db).intact);

    // The copy is the register as it was.
    CAdoDb old;
    ASSERT_TRUE(old.Open(copy));
    EXPECT_EQ(ReadRegisterVersion(old), 1);
    EXPECT_EQ(PersonsOf(old), before);

    // Once current, nothing more is done or said.
    const UpgradeOutcome again = UpgradeFileRegister(install.databasePath());
    EXPECT_TRUE(again.ok);
    EXPECT_EQ(again.message, "");
    EXPECT_EQ(again.copyPath, "");
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(FileUpgradeTest, AFailedUpgradeLeavesTheFileAsItWasAndSaysWhy) {
    {
        CAdoDb db;
        ASSERT_TRUE(db.Open(install.databasePath()));
        MakeFirstVersion(db);
        // Something of another program's in the way of the upgrade's index.
        ASSERT_TRUE(db.Execute("CREATE TABLE TrailByExamer (x INTEGER)"));
    }
    const UpgradeOutcome upgrade = UpgradeFileRegister(install.databasePath());
    EXPECT_FALSE(upgrade.ok);
    EXPECT_NE(upgrade.message.find("could not be upgraded and is left as it was"),
              std::string::npos)
        << upgrade.message;
    EXPECT_NE(upgrade.message.find("TrailByExamer"), std::string::npos) << upgrade.message;
    EXPECT_EQ(VersionAt(install.databasePath()), 1);
    CAdoDb db;
    ASSERT_TRUE(db.Open(install.databasePath()));
    const auto tables = ExistingTables(db);
    ASSERT_TRUE(tables);
    EXPECT_EQ(std::count(tables->begin(), tables->end(), "Trail"), 0);
    // No copy is left behind for an upgrade that did not happen.
    for (const auto& entry : fs::directory_iterator(fs::path(install.databasePath()).parent_path()))
        EXPECT_EQ(entry.path().filename().string().find("before-upgrade"), std::string::npos)
            << entry.path();
}

TEST_F(FileUpgradeTest, ACopyAsideCutShortByAFullDiskLeavesNoCopyAndNoUpgrade) {
    std::string before;
    {
        CAdoDb db;
        ASSERT_TRUE(db.Open(install.databasePath()));
        AddPersonWithTest(db);
        before = PersonsOf(db);
        MakeFirstVersion(db);
    }
    CAdoDb::CloseIdleConnections();
    const fs::path folder = fs::path(install.databasePath()).parent_path();
    // The file's bytes are kept while the folder is emptied and made anew. A 4 MiB disk is then
    // mounted on it, the file is written back onto that disk, and the disk is filled until only
    // about half the file's size is free. The copy therefore runs out of room midway.
    const std::string live = ReadBytes(install.databasePath());
    fs::remove_all(folder);
    fs::create_directory(folder);
    FullDisk disk(folder, 4 * 1024 * 1024);
    // Mounting may not be possible where the test runs. The test is then skipped with the reason
    // rather than failed.
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Problem();
    WriteBytes(install.databasePath(), live);
    disk.Fill(live.size() / 2); // room for half a copy

    const UpgradeOutcome upgrade = UpgradeFileRegister(install.databasePath());
    EXPECT_FALSE(upgrade.ok);
    EXPECT_NE(upgrade.message.find("could not be upgraded and is left as it was"),
              std::string::npos)
        << upgrade.message;
    EXPECT_EQ(upgrade.copyPath, "");
    // Neither a cut copy under the copy's name nor the work file it was written to.
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name.find("before-upgrade") == std::string::npos &&
                    name.find(".copy-") == std::string::npos)
            << name;
    }
    EXPECT_EQ(VersionAt(install.databasePath()), 1);
    CAdoDb db;
    ASSERT_TRUE(db.Open(install.databasePath()));
    EXPECT_EQ(PersonsOf(db), before);
}

TEST_F(FileUpgradeTest, ANewerFileIsNeitherCopiedNorChanged) {
    {
        CAdoDb db;
        ASSERT_TRUE(db.Open(install.databasePath()));
        SetVersion(db, kRegisterVersion + 1);
    }
    // A newer file is refused before any copy: the message names the newer program, copyPath is
    // empty and the version number is unchanged.
    const UpgradeOutcome upgrade = UpgradeFileRegister(install.databasePath());
    EXPECT_FALSE(upgrade.ok);
    EXPECT_NE(upgrade.message.find("made by a newer program"), std::string::npos)
        << upgrade.message;
    EXPECT_EQ(upgrade.copyPath, "");
    EXPECT_EQ(VersionAt(install.databasePath()), kRegisterVersion + 1);
}

TEST_F(FileUpgradeTest, AtStartAnOlderFileIsUpgradedAndANewerOneRefused) {
    // On a current register, EnsureRegisterCurrent says nothing and succeeds. After a downgrade it
    // upgrades and names the copy. After a newer number it refuses. Its words come back in the
    // Outcome only, so the sink stays empty.
    EXPECT_EQ(EnsureRegisterCurrent().message, "");
    EXPECT_TRUE(EnsureRegisterCurrent().ok);
    {
        CAdoDb db;
        ASSERT_TRUE(db.Open(install.databasePath()));
        MakeFirstVersion(db);
    }
    const Outcome upgraded = EnsureRegisterCurrent();
    EXPECT_TRUE(upgraded.ok);
    EXPECT_NE(upgraded.message.find(".before-upgrade-2026-03-04-050607"), std::string::npos)
        << upgraded.message;
    EXPECT_EQ(VersionAt(install.databasePath()), kRegisterVersion);
    {
        CAdoDb db;
        ASSERT_TRUE(db.Open(install.databasePath()));
        SetVersion(db, kRegisterVersion + 1);
    }
    const Outcome refused = EnsureRegisterCurrent();
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.message.find("made by a newer program"), std::string::npos)
        << refused.message;
    EXPECT_TRUE(sink.messages.empty());
}

} // namespace

// Backups sealed to the register's backup key, on both engines: what a restore needs, what it
// refuses (leaving the register as it was), and what the sealed bytes do not show.

#include "AdminProgram.h"
#include "BackupTestSupport.h"
#include "DatabaseTest.h"
#include "RecordingSink.h"
#include "RegisterDump.h"
#include "access/RegisterVersion.h"
#include "access/Trail.h"
#include "backup/BackupKey.h"
#include "backup/DatabaseBackup.h"
#include "backup/DatabaseRestore.h"
#include "backup/SealTexts.h"
#include "common/WorkFiles.h"
#include "data/DeliveredDatabase.h"
#include "data/OperatorTexts.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace hv;
using namespace hv::test;
namespace fs = std::filesystem;

namespace {

constexpr const char* kPassphrase = "a long enough passphrase";
// A person's name that must never show in a sealed archive.
constexpr const char* kDistinctName = "Quillon Marbrelight";

// Every file under folder (the ledger of work files aside), relative names, sorted.
std::vector<std::string> FilesUnder(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        if (entry.is_regular_file() && !name.starts_with(".work"))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

BackupOptions WithKey(const fs::path& keyFile, const std::string& passphrase) {
    BackupOptions options;
    options.unsealWith = BackupOptions::KeyFileAndPassphrase{keyFile, passphrase};
    return options;
}

bool HoldsText(const std::string& bytes, std::string_view text) {
    return bytes.find(text) != std::string::npos;
}

class SealedBackupTest : public DatabaseTest {
protected:
    void SetUp() override {
        AddPersonWithTests(kDistinctName, 3);
        ASSERT_TRUE(MakeBackupKey(ConfiguredDatabase(), "backup.key", kPassphrase).ok);
        sink.messages.clear();
    }

    // The register as a restore that failed must leave it: the file's bytes, or every row of
    // the server's tables.
    std::string RegisterState() {
        return OnServer() ? DumpRegister(install.location()) : ReadBytes(install.databasePath());
    }

    void MakeSealedBackup(const fs::path& archive) {
        const BackupResult result = BackupDatabase(ConfiguredDatabase(), archive.string());
        ASSERT_TRUE(result.ok) << result.message;
        ASSERT_TRUE(ReadBytes(archive).starts_with("HVSEALED"));
    }

    RecordingSink sink;
};

HV_ON_BOTH_ENGINES(SealedBackupTest);

TEST_P(SealedBackupTest, ASealedBackupRestoresTheSameRowsWithItsKey) {
    const std::string before = DumpRegister(install.location(), DumpTrail::Without);
    MakeSealedBackup("Sealed.zip");
    AddPersonWithTests("Later", 1);
    ASSERT_NE(DumpRegister(install.location(), DumpTrail::Without), before);

    const RestoreResult result =
        RestoreDatabase("Sealed.zip", ConfiguredDatabase(), WithKey("backup.key", kPassphrase));

    ASSERT_EQ(result.outcome, RestoreOutcome::Restored) << result.message;
    EXPECT_EQ(DumpRegister(install.location(), DumpTrail::Without), before);
    EXPECT_TRUE(sink.messages.empty()) << sink.messages.front();
}

TEST_P(SealedBackupTest, TheSealedBytesShowNoNameNoDatabaseAndNoZip) {
    MakeSealedBackup("Sealed.zip");
    const std::string bytes = ReadBytes("Sealed.zip");
    // The zip archive is inside the encryption, so its deflated streams are searched here too.
    for (const std::string_view plain :
         {std::string_view(kDistinctName), std::string_view("SQLite format 3"),
          std::string_view("DataBase.mdb"), std::string_view("PK\x03\x04", 4)})
        EXPECT_FALSE(HoldsText(bytes, plain)) << plain;
    // The copy a plain backup makes does show them, so the search above can find them.
    ASSERT_TRUE(RemoveBackupKey(ConfiguredDatabase()).ok);
    ASSERT_TRUE(BackupDatabase(ConfiguredDatabase(), "Plain.zip").ok);
    const ListedArchive plain = ReadZip("Plain.zip");
    ASSERT_EQ(plain.entries.size(), 1u);
    EXPECT_TRUE(HoldsText(plain.entries.front().content, kDistinctName));
    EXPECT_TRUE(ReadBytes("Plain.zip").starts_with("PK\x03\x04"));
}

// A file of the same register made by a delivered database of its own, with a key pair of
// its own: the key file of another register.
fs::path KeyOfAnotherRegister(const fs::path& folder) {
    fs::create_directories(folder);
    std::string error;
    EXPECT_TRUE(CreateDeliveredDatabase((folder / "DataBase.mdb").string(), error)) << error;
    const fs::path key = folder / "other.key";
    EXPECT_TRUE(
        MakeBackupKey(DatabaseLocation{DbEngine::SQLite, (folder / "DataBase.mdb").string()}, key,
                      kPassphrase)
            .ok);
    return key;
}

// The sealed archive's header: magic and version (9), key identifier (16), sealed file key
// (80), stream header (24).
constexpr std::size_t kSealedHeader = 9 + 16 + 80 + 24;

TEST_P(SealedBackupTest, EveryRefusalSaysWhyAndLeavesTheRegisterAsItWas) {
    MakeSealedBackup("Sealed.zip");
    const std::string sealed = ReadBytes("Sealed.zip");
    const fs::path otherKey = KeyOfAnotherRegister("other");
    const auto flipped = [&sealed](std::size_t at) {
        std::string bytes = sealed;
        bytes[at] = static_cast<char>(bytes[at] ^ 0x20);
        return bytes;
    };
    struct Case {
        const char* what;
        std::string archive;
        std::optional<BackupOptions::KeyFileAndPassphrase> key;
        std::string_view message;
    };
    const BackupOptions::KeyFileAndPassphrase right{"backup.key", kPassphrase};
    const std::vector<Case> cases = {
        {"no key given", sealed, std::nullopt, texts::kSealedNeedsKey},
        {"wrong passphrase", sealed, BackupOptions::KeyFileAndPassphrase{"backup.key", "wrong"},
         "The passphrase does not open the key file backup.key"},
        {"the archive given as its own key", sealed,
         BackupOptions::KeyFileAndPassphrase{"Sealed.zip", kPassphrase},
         "Sealed.zip is not a backup key file"},
        {"key of another register", sealed,
         BackupOptions::KeyFileAndPassphrase{otherKey, kPassphrase}, texts::kKeyOfOtherRegister},
        {"flipped in the sealed file key", flipped(9 + 16 + 40), right, texts::kSealedDamaged},
        {"flipped in the stream header", flipped(9 + 16 + 80 + 5), right, texts::kSealedDamaged},
        {"flipped in the first chunk", flipped(kSealedHeader + 100), right, texts::kSealedDamaged},
        {"flipped in the last byte", flipped(sealed.size() - 1), right, texts::kSealedDamaged},
        {"cut after the header", sealed.substr(0, kSealedHeader), right, texts::kSealedIncomplete},
        {"cut inside the header", sealed.substr(0, 40), right, texts::kSealedIncomplete},
        {"cut one byte short", sealed.substr(0, sealed.size() - 1), right, texts::kSealedDamaged},
        {"a byte after the end", sealed + "x", right, texts::kSealedDamaged},
    };
    const std::string before = RegisterState();
    WriteBytes("Tried.zip", sealed);
    const std::vector<std::string> files = FilesUnder(".");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes("Tried.zip", c.archive);
        sink.messages.clear();
        BackupOptions options;
        options.unsealWith = c.key;
        const RestoreResult result = RestoreDatabase("Tried.zip", ConfiguredDatabase(), options);
        EXPECT_EQ(result.outcome, RestoreOutcome::Failed);
        EXPECT_TRUE(HoldsText(result.message, c.message)) << result.message;
        EXPECT_TRUE(HoldsText(result.message, texts::kDatabaseUnchanged)) << result.message;
        EXPECT_EQ(sink.messages, std::vector<std::string>{result.message});
        EXPECT_TRUE(sink.questions.empty());
        EXPECT_EQ(RegisterState(), before);
        // No decrypted copy stays behind, in the register's folder or anywhere else.
        EXPECT_EQ(FilesUnder("."), files);
    }
}

// Options whose fault seam counts the writes of the archive and calls act at each.
BackupOptions AtEachWrite(std::function<void(int)> act) {
    BackupOptions options;
    options.injectFault = [act = std::move(act), writes = 0](FaultPoint point) mutable {
        if (point == FaultPoint::WriteArchive)
            act(++writes);
        return false;
    };
    return options;
}

TEST_P(SealedBackupTest, AKilledSealedBackupLeavesNothingOnceSwept) {
    CAdoDb::CloseIdleConnections();
    const std::vector<std::string> files = FilesUnder(".");
    // The first write packs the plain zip archive in the register's folder; the last one
    // writes the sealed archive beside its target.
    int writes = 0;
    ASSERT_TRUE(BackupDatabase(ConfiguredDatabase(), "Sealed.zip",
                               AtEachWrite([&writes](int write) { writes = write; }))
                    .ok);
    ASSERT_GE(writes, 2);
    fs::remove("Sealed.zip");
    for (const int dieAt : {1, writes}) {
        SCOPED_TRACE(dieAt);
        CAdoDb::CloseIdleConnections();
        const pid_t child = fork();
        if (child == 0) {
            BackupDatabase(ConfiguredDatabase(), "Sealed.zip", AtEachWrite([dieAt](int write) {
                               if (write == dieAt)
                                   _exit(0);
                           }));
            _exit(1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0) << "the child was not killed while writing";
        EXPECT_NE(FilesUnder("."), files) << "the killed backup left no work files to sweep";
        // Outside the register's own folder nothing plain was written.
        for (const std::string& name : FilesUnder(".")) {
            const std::string bytes = ReadBytes(name);
            if (!name.starts_with("DataBase/")) {
                EXPECT_FALSE(HoldsText(bytes, "PK\x03\x04")) << name;
                EXPECT_FALSE(HoldsText(bytes, "SQLite format 3")) << name;
            }
        }

        SweepLeftoverWork();

        EXPECT_FALSE(fs::exists("Sealed.zip"));
        EXPECT_EQ(FilesUnder("."), files);
    }
}

TEST_P(SealedBackupTest, RemovingTheKeyMakesBackupsPlainAgain) {
    ASSERT_TRUE(RemoveBackupKey(ConfiguredDatabase()).ok);
    {
        CAdoDb db;
        ASSERT_TRUE(db.Open());
        std::vector<std::string> changes;
        for (const TrailEntry& entry : ReadTrail(db).value_or(std::vector<TrailEntry>{}))
            if (entry.action == "setting.changed")
                changes.push_back(entry.detail);
        EXPECT_EQ(changes, (std::vector<std::string>{"backup key made", "backup key removed"}));
    }
    ASSERT_TRUE(BackupDatabase(ConfiguredDatabase(), "Plain.zip").ok);
    AddPersonWithTests("Later", 1);
    EXPECT_EQ(RestoreDatabase("Plain.zip", ConfiguredDatabase()).outcome, RestoreOutcome::Restored);
    CAdoDb db;
    ASSERT_TRUE(db.Open());
    ASSERT_TRUE(db.OpenRecordset("SELECT count(*) AS cnt FROM Examer WHERE Name=?", {"Later"}));
    EXPECT_EQ(db.GetLong("cnt"), 0);
}

TEST_P(SealedBackupTest, TheKeyFileIsTheOwnersAndNeverReplaced) {
    struct stat info {};
    ASSERT_EQ(stat("backup.key", &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const std::string key = ReadBytes("backup.key");
    EXPECT_TRUE(key.starts_with("HVBKEY"));
    const Outcome again = MakeBackupKey(ConfiguredDatabase(), "backup.key", kPassphrase);
    EXPECT_FALSE(again.ok);
    EXPECT_TRUE(HoldsText(again.message, "exists already")) << again.message;
    EXPECT_EQ(ReadBytes("backup.key"), key);
    // A key file altered anywhere does not open, whatever the passphrase.
    for (const std::size_t at : {std::size_t{7}, std::size_t{30}, key.size() - 1}) {
        std::string altered = key;
        altered[at] = static_cast<char>(altered[at] ^ 1);
        WriteBytes("altered.key", altered);
        EXPECT_FALSE(OpenBackupKeyFile("altered.key", kPassphrase).key) << at;
    }
    EXPECT_TRUE(OpenBackupKeyFile("backup.key", kPassphrase).key);
}

// A register of the version before backup keys backs up plain (a file: the program meets
// an older server register only after its upgrade), and once brought forward takes a key.
TEST_P(SealedBackupTest, AnOlderRegisterBacksUpPlainAndTakesAKeyOnceUpgraded) {
    {
        CAdoDb db;
        ASSERT_TRUE(db.Open());
        ASSERT_TRUE(db.Execute("DROP TABLE BackupKey")) << db.LastError();
        ASSERT_TRUE(db.Execute("UPDATE RegisterVersion SET Version = 3")) << db.LastError();
    }
    // A server register of an older version is refused until its owner upgrades it.
    if (!OnServer()) {
        ASSERT_TRUE(BackupDatabase(ConfiguredDatabase(), "Older.zip").ok) << sink.messages.front();
        EXPECT_TRUE(ReadBytes("Older.zip").starts_with("PK\x03\x04"));
    }
    // The register cannot take a key yet, and the key file made for it is removed again.
    EXPECT_FALSE(MakeBackupKey(ConfiguredDatabase(), "older.key", kPassphrase).ok);
    EXPECT_FALSE(fs::exists("older.key"));

    if (OnServer()) {
        CAdoDb owner;
        ASSERT_TRUE(owner.Open(install.location()));
        const Outcome upgraded = UpgradeServerRegister(owner);
        ASSERT_TRUE(upgraded.ok) << upgraded.message;
    } else {
        const UpgradeOutcome upgraded = UpgradeFileRegister(install.databasePath());
        ASSERT_TRUE(upgraded.ok) << upgraded.message;
    }
    ASSERT_TRUE(MakeBackupKey(ConfiguredDatabase(), "older.key", kPassphrase).ok);
    MakeSealedBackup("Sealed.zip");
}

} // namespace

/*
 * Checks restoring the SQLite database file from a zip archive. The fixture backs up a database
 * holding the Saved person and then adds the Later person. A restore that works therefore shows
 * Saved but not Later, and one that fails must leave the live file and its folder byte for byte as
 * they were. Parameterised suites pack, alter or corrupt the saved database into rejected
 * archives, and inject faults at named restore steps through BackupOptions. Raw sqlite3 calls set
 * up write-ahead log states the restore must handle, such as rows present only in an unreplayed
 * log or a read transaction held open.
 */
#include "BackupTestSupport.h"
#include "RecordingSink.h"
#include "TestDatabase.h"
#include "access/Trail.h"
#include "backup/DatabaseBackup.h"
#include "backup/DatabaseRestore.h"
#include "data/DeliveredDatabase.h"
#include "data/OperatorTexts.h"
#include "data/StringTable.h"

#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace hv;
using namespace hv::test;
namespace fs = std::filesystem;

namespace {

const std::string kNotFound = "Can not find the backup database";
const std::string kQuestion = "The database will be replaced, do you want to go on?";

// An installation whose database was backed up ("Saved" rows) and then changed ("Later"
// rows), so a restore has something to undo.
class RestoreTest : public ::testing::Test {
public: // the case tables below build their archives from the fixture
    // Saved gets 20 tests and Later 5, yet each is one person, so CountPersons gives 1 for each
    // until a restore drops Later.
    void SetUp() override {
        AddPersonWithTests("Saved", 20);
        ASSERT_TRUE(BackupDatabase(live.string(), archive.string()).ok);
        // The bytes of the archive's only entry are kept as the saved database that later archives
        // and comparisons start from; at() throws if the backup held no entry.
        savedBytes = ReadZip(archive).entries.at(0).content;
        AddPersonWithTests("Later", 5);
        liveBytes = ReadBytes(live);
        folderBefore = LiveFolder();
        // The folder must hold the database file alone, so anything a restore leaves behind shows
        // up against this listing.
        ASSERT_EQ(folderBefore, std::vector<std::string>{"DataBase.mdb"});
    }

    // What the live database's folder holds once the program has let go of the file.
    std::vector<std::string> LiveFolder() const {
        // Idle connections are closed first, so the listing reflects what the restore left rather
        // than the test's own open connections.
        CAdoDb::CloseIdleConnections();
        return FolderListing(live.parent_path());
    }

    // The live database is byte for byte what it was, and nothing was left beside it.
    void ExpectLiveUntouched() {
        EXPECT_EQ(LiveFolder(), folderBefore);
        // Compared inside EXPECT_TRUE so a mismatch reports one line instead of printing both
        // files' bytes.
        EXPECT_TRUE(ReadBytes(live) == liveBytes) << "the live database file changed";
    }

    // The live database holds the saved rows; its trail, the saved one and the restore.
    void ExpectSavedRowsRestored() {
        // The trail is left out of the data comparison because the restore adds its own entry; it
        // is then checked on its own: exactly one entry, the restore, and intact.
        EXPECT_TRUE(SameData(DumpDatabase(live, DumpTrail::Without),
                             DumpDatabase(SavedDatabaseCopy("saved.mdb"), DumpTrail::Without)));
        CAdoDb db;
        ASSERT_TRUE(db.Open(live.string()));
        const std::optional<std::vector<TrailEntry>> trail = ReadTrail(db);
        ASSERT_TRUE(trail);
        ASSERT_EQ(trail->size(), 1u);
        EXPECT_EQ(trail->back().action, "restore");
        EXPECT_TRUE(VerifyTrail(db).intact);
    }

    // A file holding the saved database, to build other archives from.
    fs::path SavedDatabaseCopy(const std::string& name) {
        // Each call overwrites the same-named copy in the scratch folder, so a caller always
        // starts from the saved bytes.
        const fs::path path = scratch.path() / name;
        WriteBytes(path, savedBytes);
        return path;
    }

    TestInstallation install;
    TempDir scratch;
    // live and archive are initialised from install and scratch, which is why those two members
    // must stay declared above them.
    const fs::path live = install.databasePath();
    const fs::path archive = scratch.path() / "Backup.zip";
    // Filled in SetUp: the archived database's bytes, the live file's bytes after the Later rows,
    // and the folder listing at that point.
    std::string savedBytes;
    std::string liveBytes;
    std::vector<std::string> folderBefore;
    RecordingSink sink;
};

TEST_F(RestoreTest, RestoreReplacesTheDatabaseWithTheArchivedOne) {
    const RestoreResult result = RestoreDatabase(archive.string(), live.string());

    ASSERT_EQ(result.outcome, RestoreOutcome::Restored) << result.message;
    // The replacement warning was asked exactly once, and the restore went on.
    EXPECT_EQ(sink.questions, std::vector<std::string>{kQuestion});
    EXPECT_TRUE(sink.messages.empty());
    ExpectSavedRowsRestored();
    // Nothing extracted or left by the engine remains beside the restored file.
    EXPECT_EQ(LiveFolder(), std::vector<std::string>{"DataBase.mdb"});
    std::string error;
    EXPECT_TRUE(CheckDatabaseIntegrity(live.string(), error)) << error;
    EXPECT_EQ(CountPersons(live, "Saved"), 1);
    EXPECT_EQ(CountPersons(live, "Later"), 0);
}

TEST_F(RestoreTest, AnsweringNoChangesNothing) {
    // The sink answers the replacement question with No.
    sink.answers = {false};

    const RestoreResult result = RestoreDatabase(archive.string(), live.string());

    EXPECT_EQ(result.outcome, RestoreOutcome::Declined);
    EXPECT_EQ(sink.questions, std::vector<std::string>{kQuestion});
    EXPECT_TRUE(sink.messages.empty());
    ExpectLiveUntouched();
}

// What the operator is told about a rejected archive: the exact text, or the start of it.
struct Rejection {
    const char* label;
    std::function<void(RestoreTest& t, const fs::path& archive)> make;
    std::string_view textStart;
    const char* reasonPart = ""; // the reason the text gives, for the damaged or unusable
};

class RejectedArchiveTest : public RestoreTest, public ::testing::WithParamInterface<Rejection> {};

TEST_P(RejectedArchiveTest, ArchiveIsRejectedAndTheDatabaseStaysAsItWas) {
    const fs::path bad = scratch.path() / "Bad.zip";
    GetParam().make(*this, bad);

    const RestoreResult result = RestoreDatabase(bad.string(), live.string());

    EXPECT_EQ(result.outcome, RestoreOutcome::Failed);
    // The failure text is both returned and shown to the operator, exactly once.
    ASSERT_EQ(sink.messages, std::vector<std::string>{result.message});
    const std::string& text = result.message;
    if (GetParam().textStart == kNotFound) {
        EXPECT_EQ(text, kNotFound);
    } else {
        // rfind with start position 0 can only match at 0, so this is a starts-with test.
        EXPECT_EQ(text.rfind(GetParam().textStart, 0), 0u) << text;
        EXPECT_NE(text.find(GetParam().reasonPart), std::string::npos) << text;
        // Every damaged or unusable archive message ends with the assurance that the database was
        // not changed.
        EXPECT_TRUE(text.ends_with(texts::kDatabaseUnchanged)) << text;
    }
    EXPECT_TRUE(sink.questions.empty()) << "nothing is asked about an archive that fails";
    ExpectLiveUntouched();
}

std::function<void(RestoreTest&, const fs::path&)> Entries(std::vector<ZipEntry> entries) {
    // The entries are captured by value and copied on each call; an entry whose content is the
    // text <saved> is packed with the saved database's bytes instead, other contents as given.
    return [entries](RestoreTest& t, const fs::path& archive) {
        std::vector<ZipEntry> filled = entries;
        for (ZipEntry& e : filled)
            if (e.content == "<saved>")
                e.content = ReadBytes(t.SavedDatabaseCopy("saved.mdb"));
        WriteZip(archive, filled);
    };
}

// The saved database, changed by statements before it is packed.
std::function<void(RestoreTest&, const fs::path&)> AlteredDatabase(std::string sql) {
    return [sql](RestoreTest& t, const fs::path& archive) {
        // The statements run on a copy in the scratch folder, so the saved bytes stay as they were
        // for other cases.
        const fs::path copy = t.SavedDatabaseCopy("altered.mdb");
        ExecOn(copy, sql);
        WriteZip(archive, {{"DataBase.mdb", ReadBytes(copy)}});
    };
}

// A valid backup whose bytes are then changed.
std::function<void(RestoreTest&, const fs::path&)>
EditedArchive(std::function<void(std::string&)> edit, int method = Z_DEFLATED) {
    // Method 0 packs the database stored, not compressed, so an entry byte sits at a fixed archive
    // offset: ChecksumMismatch flips bit 0 of byte 42 + 5000, keeping the archive readable while
    // its content fails the checksum. The default deflates it.
    return [edit, method](RestoreTest& t, const fs::path& archive) {
        WriteZip(archive, {{"DataBase.mdb", ReadBytes(t.SavedDatabaseCopy("saved.mdb")), method}});
        std::string bytes = ReadBytes(archive);
        edit(bytes);
        WriteBytes(archive, bytes);
    };
}

// Where a stored entry's data starts: after the 30-byte local header and the 12-byte name.
constexpr std::size_t kStoredDataOffset = 30 + 12;

// The kNotFound group covers files that are no zip archive at all, and archives whose first entry
// is not a top-level DataBase.mdb in that exact letter case: folders, backslashes, .., a leading
// slash or a suffix all count. The other groups reach the database: damaged archive data, an
// encrypted entry, or an entry that is no register database.
INSTANTIATE_TEST_SUITE_P(
    Cases, RejectedArchiveTest,
    ::
        testing::
            Values(
                Rejection{
                    "NotAZipFile",
                    [](RestoreTest&, const fs::path& a) { WriteBytes(a, "just some text\n"); },
                    kNotFound},
                Rejection{"EmptyFile", [](RestoreTest&, const fs::path& a) { WriteBytes(a, ""); },
                          kNotFound},
                Rejection{"MissingFile", [](RestoreTest&, const fs::path&) {}, kNotFound},
                Rejection{"ArchiveWithoutEntries", Entries({}), kNotFound},
                Rejection{"Truncated",
                          EditedArchive([](std::string& bytes) { bytes.resize(bytes.size() / 2); }),
                          kNotFound},
                Rejection{"OtherLetterCase", Entries({{"database.mdb", "<saved>"}}), kNotFound},
                Rejection{"InsideAFolder", Entries({{"Backup/DataBase.mdb", "<saved>"}}),
                          kNotFound},
                Rejection{"BehindABackslashFolder", Entries({{"Backup\\DataBase.mdb", "<saved>"}}),
                          kNotFound},
                Rejection{"SecondInsteadOfFirst",
                          Entries({{"Readme.txt", "read me"}, {"DataBase.mdb", "<saved>"}}),
                          kNotFound},
                Rejection{"ClimbsOutOfTheFolder", Entries({{"../x", "<saved>"}}), kNotFound},
                Rejection{"ClimbsOutWithTheRightName", Entries({{"../DataBase.mdb", "<saved>"}}),
                          kNotFound},
                Rejection{"AbsoluteName", Entries({{"/DataBase.mdb", "<saved>"}}), kNotFound},
                Rejection{"NameWithTrailingBytes", Entries({{"DataBase.mdb.txt", "<saved>"}}),
                          kNotFound},
                Rejection{"ChecksumMismatch",
                          EditedArchive(
                              [](std::string& bytes) { bytes[kStoredDataOffset + 5000] ^= 1; }, 0),
                          texts::kArchiveDamaged, "checksum"},
                Rejection{"CompressedDataDamaged", EditedArchive([](std::string& bytes) {
                              // 64 bytes from the middle of the deflated archive are flipped with
                              // 0x5a; the text only has to start with the damaged-archive message,
                              // since no reason is given.
                              for (std::size_t i = 0; i < 64; ++i)
                                  bytes[bytes.size() / 2 + i] ^= 0x5a;
                          }),
                          texts::kArchiveDamaged},
                Rejection{"EncryptedEntry",
                          Entries({{"DataBase.mdb", "<saved>", Z_DEFLATED, "secret"}}),
                          texts::kArchiveDamaged, "encrypted"},
                Rejection{"EntryIsText", Entries({{"DataBase.mdb", "not a database at all"}}),
                          texts::kNoUsableDatabase, "not a database"},
                Rejection{"EntryIsEmpty", Entries({{"DataBase.mdb", ""}}), texts::kNoUsableDatabase,
                          "not a database"},
                Rejection{"DatabaseOfAnotherProgram",
                          [](RestoreTest& t, const fs::path& a) {
                              // A valid SQLite file with one unrelated table; the expected reason
                              // names GroupList as the missing table.
                              const fs::path other = t.scratch.path() / "other.db";
                              sqlite3* db = nullptr;
                              sqlite3_open(other.string().c_str(), &db);
                              sqlite3_exec(db, "CREATE TABLE Notes (Text TEXT)", nullptr, nullptr,
                                           nullptr);
                              sqlite3_close(db);
                              WriteZip(a, {{"DataBase.mdb", ReadBytes(other)}});
                          },
                          texts::kNoUsableDatabase, "table GroupList is missing"},
                Rejection{
                    "TableMissing", AlteredDatabase("DROP TABLE ReportValue99"),
                    texts::kNoUsableDatabase, "table ReportValue99 is missing"},
                Rejection{
                    "ColumnMissing", AlteredDatabase("ALTER TABLE Examer DROP COLUMN BzHW"),
                    texts::kNoUsableDatabase, "table Examer does not have the expected columns"},
                Rejection{
                    "DamagedDatabase",
                    [](RestoreTest& t, const fs::path& a) {
                        std::string bytes = ReadBytes(t.SavedDatabaseCopy("saved.mdb"));
                        // 64 bytes starting at offset 20480 are set to 0xff, so the check reports
                        // the database as damaged.
                        for (std::size_t i = 5 * 4096; i < 5 * 4096 + 64; ++i)
                            bytes[i] = '\xff';
                        WriteZip(a, {{"DataBase.mdb", bytes}});
                    },
                    texts::kNoUsableDatabase, "damaged"}),
    [](const ::testing::TestParamInfo<Rejection>& info) { return info.param.label; });

// One restore step made to fail, the start of the text expected, and whether the question came
// before it.
struct InjectedFault {
    FaultPoint point;
    std::string_view textStart;
    bool asked; // whether the operator had been asked when the step failed
};

class InjectedFaultTest : public RestoreTest,
                          public ::testing::WithParamInterface<InjectedFault> {};

TEST_P(InjectedFaultTest, InterruptedRestoreLeavesTheDatabaseAsItWas) {
    BackupOptions options;
    // The hook returns true only at the chosen step; the lambda holds its own copy of that step.
    options.injectFault = [failing = GetParam().point](FaultPoint point) {
        return point == failing;
    };

    const RestoreResult result = RestoreDatabase(archive.string(), live.string(), options);

    EXPECT_EQ(result.outcome, RestoreOutcome::Failed);
    ASSERT_EQ(sink.messages, std::vector<std::string>{result.message});
    EXPECT_EQ(result.message.rfind(GetParam().textStart, 0), 0u) << result.message;
    EXPECT_TRUE(result.message.ends_with(texts::kDatabaseUnchanged)) << result.message;
    // The question is asked only in the Replace case, so it comes after extraction and the check
    // and before the replacement.
    EXPECT_EQ(sink.questions.size(), GetParam().asked ? 1u : 0u);
    ExpectLiveUntouched();
    // Later, added after the backup, is still there.
    EXPECT_EQ(CountPersons(live, "Later"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, InjectedFaultTest,
    ::testing::Values(InjectedFault{FaultPoint::AfterExtraction, texts::kCannotExtract, false},
                      InjectedFault{FaultPoint::AfterCheck, texts::kCannotExtract, false},
                      InjectedFault{FaultPoint::Replace, texts::kCannotReplace, true}),
    [](const ::testing::TestParamInfo<InjectedFault>& info) {
        // Names the instances; every step other than the two named ones is reported as
        // DuringReplacement.
        switch (info.param.point) {
        case FaultPoint::AfterExtraction:
            return std::string("AfterExtraction");
        case FaultPoint::AfterCheck:
            return std::string("AfterCheck");
        default:
            return std::string("DuringReplacement");
        }
    });

// Leaves the live database as a process that ended without closing its connection leaves
// it: rows committed by that connection are only in the write-ahead log beside the file.
void LeaveUnreplayedLog(const fs::path& live, const std::string& name) {
    // Scratch name beside the live file, for the copies taken while the connection is open.
    const fs::path held = live.parent_path() / "held";
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(live.string().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr),
                  SQLITE_OK);
        // With automatic checkpoints off, the committed insert stays in the -wal file and is not
        // written into the database file.
        sqlite3_exec(db, "PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr);
        const std::string sql =
            "INSERT INTO Examer (GroupID, Name, Sex) VALUES (1, '" + name + "', 0)";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        // The copies are taken while the connection is open, before closing folds the log in, so
        // the file copy lacks the new row and the log copy holds it.
        fs::copy_file(live, held.string() + ".mdb");
        fs::copy_file(live.string() + "-wal", held.string() + ".mdb-wal");
        sqlite3_close_v2(db); // folds the log into the file and removes it
    }
    // Putting the copies back gives a live file whose new row exists only in its log; renaming
    // also moves them off the held names, so a second call can copy to those names again.
    fs::rename(held.string() + ".mdb", live);
    fs::rename(held.string() + ".mdb-wal", live.string() + "-wal");
    // The log must not be empty, or there would be nothing left unreplayed.
    ASSERT_GT(fs::file_size(live.string() + "-wal"), 0u);
}

TEST_F(RestoreTest, RestoreOverADatabaseWithAnUnreplayedLogGivesTheArchivedRowsOnly) {
    LeaveUnreplayedLog(live, "OnlyInTheLog");

    const RestoreResult result = RestoreDatabase(archive.string(), live.string());

    ASSERT_EQ(result.outcome, RestoreOutcome::Restored) << result.message;
    EXPECT_EQ(LiveFolder(), std::vector<std::string>{"DataBase.mdb"});
    std::string error;
    EXPECT_TRUE(CheckDatabaseIntegrity(live.string(), error)) << error;
    ExpectSavedRowsRestored();
    // The row that was only in the old log was not replayed onto the restored file.
    EXPECT_EQ(CountPersons(live, "OnlyInTheLog"), 0);
}

TEST_F(RestoreTest, FailedReplacementKeepsTheRowsThatWereOnlyInTheLog) {
    LeaveUnreplayedLog(live, "OnlyInTheLog");
    BackupOptions options;
    options.injectFault = [](FaultPoint point) { return point == FaultPoint::Replace; };

    const RestoreResult result = RestoreDatabase(archive.string(), live.string(), options);

    EXPECT_EQ(result.outcome, RestoreOutcome::Failed);
    // Counting reads through the log, so both the log-only row and Later are still there after the
    // failed replacement.
    EXPECT_EQ(CountPersons(live, "OnlyInTheLog"), 1);
    EXPECT_EQ(CountPersons(live, "Later"), 1);
    std::string error;
    EXPECT_TRUE(CheckDatabaseIntegrity(live.string(), error)) << error;
    EXPECT_EQ(LiveFolder(), std::vector<std::string>{"DataBase.mdb"});
}

TEST_F(RestoreTest, DatabaseHeldInATransactionByAnotherConnectionIsNotReplaced) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(live.string().c_str(), &other, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    // Autocheckpoint off keeps the insert in the log rather than the file.
    sqlite3_exec(other, "PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr);
    sqlite3_exec(other, "INSERT INTO GroupList (Name) VALUES ('Reader')", nullptr, nullptr,
                 nullptr);
    // BEGIN followed by a read opens a read transaction that stays open, holding the database
    // while the restore runs.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN; SELECT count(*) FROM Examer;", nullptr, nullptr, nullptr),
              SQLITE_OK);
    BackupOptions options;
    // A 20 ms wait lets the restore give up quickly on the held database.
    options.busyTimeout = std::chrono::milliseconds(20);

    const RestoreResult result = RestoreDatabase(archive.string(), live.string(), options);

    EXPECT_EQ(result.outcome, RestoreOutcome::Failed);
    // The exact text: the in-use message followed directly by the unchanged message.
    EXPECT_EQ(result.message,
              std::string(texts::kDatabaseInUse) + std::string(texts::kDatabaseUnchanged));
    // The transaction ends and the connection closes before counting, so the counts see the live
    // data as the restore left it.
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close_v2(other);
    EXPECT_EQ(CountPersons(live, "Later"), 1);
    EXPECT_EQ(CountPersons(live, "Saved"), 1);
    EXPECT_EQ(LiveFolder(), folderBefore);
}

// A restore is the way back from a lost or ruined database file, also when the log of the
// lost file is still there: it must not be replayed onto the restored one.
TEST_F(RestoreTest, RestoreWorksWhenTheLiveFileIsMissingOrRuined) {
    // Runs first with the file missing, then with it ruined; the second round starts from the
    // database the first restore wrote.
    for (bool ruined : {false, true}) {
        SCOPED_TRACE(ruined ? "ruined" : "missing");
        LeaveUnreplayedLog(live, "OnlyInTheLog");
        // The log left just before stays beside the missing or ruined file, and the restore must
        // not replay it.
        fs::remove(live);
        if (ruined)
            WriteBytes(live, std::string(4096, '\x7f'));

        const RestoreResult result = RestoreDatabase(archive.string(), live.string());

        ASSERT_EQ(result.outcome, RestoreOutcome::Restored) << result.message;
        EXPECT_EQ(LiveFolder(), std::vector<std::string>{"DataBase.mdb"});
        ExpectSavedRowsRestored();
        std::string error;
        EXPECT_TRUE(CheckDatabaseIntegrity(live.string(), error)) << error;
        EXPECT_EQ(CountPersons(live, "OnlyInTheLog"), 0);
        EXPECT_EQ(CountPersons(live, "Saved"), 1);
    }
}

// The log of a live file the engine cannot read may hold the only copy of committed rows:
// a replacement that fails must leave it, and its index, where they were.
TEST_F(RestoreTest, AFailedRestoreOverAnUnreadableFileKeepsItsLogAndIndex) {
    LeaveUnreplayedLog(live, "OnlyInTheLog");
    // An all-zero -shm file and an unreadable main file now sit beside the log.
    WriteBytes(live.string() + "-shm", std::string(32768, '\0'));
    WriteBytes(live, std::string(4096, '\x7f'));
    const std::string wal = ReadBytes(live.string() + "-wal");
    // This listing includes the -wal and -shm files, which the failed restore must leave in place.
    const std::vector<std::string> before = LiveFolder();
    BackupOptions options;
    options.injectFault = [](FaultPoint point) { return point == FaultPoint::Replace; };

    const RestoreResult result = RestoreDatabase(archive.string(), live.string(), options);

    EXPECT_EQ(result.outcome, RestoreOutcome::Failed);
    EXPECT_EQ(LiveFolder(), before);
    EXPECT_TRUE(ReadBytes(live.string() + "-wal") == wal) << "the log changed";
    EXPECT_TRUE(fs::exists(live.string() + "-shm"));
    EXPECT_TRUE(ReadBytes(live) == std::string(4096, '\x7f')) << "the live file changed";

    // Once the restore goes through, nothing of the old file is left beside the new one.
    ASSERT_EQ(RestoreDatabase(archive.string(), live.string()).outcome, RestoreOutcome::Restored);
    // Once the fault is gone, the restore goes through and only the database file is left.
    EXPECT_EQ(LiveFolder(), std::vector<std::string>{"DataBase.mdb"});
    EXPECT_EQ(CountPersons(live, "Saved"), 1);
}

TEST_F(RestoreTest, MissingDatabaseFolderIsReported) {
    // The target lies in a folder that does not exist.
    const fs::path elsewhere = scratch.path() / "NoSuchFolder" / "DataBase.mdb";

    const RestoreResult result = RestoreDatabase(archive.string(), elsewhere.string());

    EXPECT_EQ(result.outcome, RestoreOutcome::Failed);
    EXPECT_EQ(result.message.rfind(texts::kNoDatabaseFolder, 0), 0u) << result.message;
    // The restore does not create the missing folder.
    EXPECT_FALSE(fs::exists(elsewhere.parent_path()));
    ExpectLiveUntouched();
}

} // namespace

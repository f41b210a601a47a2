/*
 * Tests the backup of the live database into a zip archive with one entry. It checks the entry's
 * name, compression, date and checksum, and that the entry restores to the same rows. It also
 * checks that the snapshot holds one moment while other connections write, and that failures and
 * damage reach the sink as the result's message. BackupTest gives each test an installation, a
 * scratch folder and a recording sink. RecordedProgress lets a test act from inside a running
 * backup, and Connection gives it a second SQLite connection to write with, while
 * WriteSingleEntryArchive and ZipWriter are also tested directly.
 */
#include "BackupTestSupport.h"
#include "LocalInstant.h"
#include "RecordingSink.h"
#include "TestDatabase.h"
#include "backup/BackupArchive.h"
#include "backup/DatabaseBackup.h"
#include "backup/DatabaseRestore.h"
#include "common/Clock.h"
#include "common/OleDate.h"
#include "common/ZipWriter.h"
#include "data/DeliveredDatabase.h"
#include "data/OperatorTexts.h"

#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace hv;
using namespace hv::test;
namespace fs = std::filesystem;

namespace {

// Keeps every fraction in call order and then calls onEach, so the callback sees the current
// fraction as values.back(). A test uses this to commit or write at a point of the backup it
// picks.
class RecordedProgress final : public BackupProgress {
public:
    void OnProgress(double fraction) override {
        values.push_back(fraction);
        if (onEach)
            onEach();
    }
    std::vector<double> values;
    // Empty unless a test sets it, which is why it is checked before each call.
    std::function<void()> onEach;
};

// A connection of its own on a database file, for the other party of a concurrency test.
class Connection {
public:
    // Opens read-write without creating, so a missing file fails the expectation. The busy timeout
    // of 2000 ms lets its statements wait for locks the backup holds instead of failing at once
    // with SQLITE_BUSY.
    explicit Connection(const fs::path& path) {
        EXPECT_EQ(sqlite3_open_v2(path.string().c_str(), &m_db, SQLITE_OPEN_READWRITE, nullptr),
                  SQLITE_OK);
        sqlite3_busy_timeout(m_db, 2000);
    }
    ~Connection() { sqlite3_close_v2(m_db); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Any error text sqlite3_exec hands back is shown with the statement and then freed;
    // sqlite3_free accepts null when no error was set.
    void Exec(const std::string& sql) {
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
            << sql << ": " << (error ? error : "");
        sqlite3_free(error);
    }

private:
    sqlite3* m_db = nullptr;
};

// Lists the archive with Python's zipfile module, a reader separate from minizip, which prints one
// header line plus a line per entry. If popen fails, the listing is empty and the caller's checks
// fail.
std::string PythonZipListing(const fs::path& archive) {
    const std::string command = "/usr/bin/python3 -m zipfile -l '" + archive.string() + "'";
    std::string output;
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe))
            output += buffer;
        // pclose returns the command's exit status, so an archive Python could not read fails
        // here.
        EXPECT_EQ(pclose(pipe), 0) << output;
    }
    return output;
}

// Stores only a pointer, so progress must outlive the backup call that uses these options.
BackupOptions WithProgress(BackupProgress& progress) {
    BackupOptions options;
    options.progress = &progress;
    return options;
}

// Members are built in declaration order: live reads the database path from install, so install
// must stay declared before it.
class BackupTest : public ::testing::Test {
protected:
    // Restores the archive's entry as a database file of its own and returns its path.
    fs::path UnpackEntry(const fs::path& archive) {
        // Removing the earlier unpacked file first lets a test unpack the same archive twice and
        // get a fresh copy each time. An archive without entries yields a path to no file, and the
        // expectation above fails.
        const ListedArchive listed = ReadZip(archive);
        EXPECT_EQ(listed.entries.size(), 1u);
        const fs::path unpacked = scratch.path() / "unpacked.mdb";
        fs::remove(unpacked);
        if (!listed.entries.empty())
            WriteBytes(unpacked, listed.entries.front().content);
        return unpacked;
    }

    TestInstallation install;
    TempDir scratch;
    RecordingSink sink;
    const fs::path live = install.databasePath();
};

// The date an entry carries, as "YYYY-MM-DD hh:mm:ss".
std::string EntryDate(const unz_file_info64& info) {
    // tm_unz counts months from 0 and keeps the full year, hence the +1 on the month only. The
    // layout matches DateText, so the two strings compare directly.
    const tm_unz& d = info.tmu_date;
    char text[32];
    std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u", d.tm_year, d.tm_mon + 1,
                  d.tm_mday, d.tm_hour, d.tm_min, d.tm_sec);
    return text;
}

// Formats a DateTime, whose month counts from 1, in the same layout as EntryDate.
std::string DateText(const DateTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return text;
}

TEST_F(BackupTest, ArchiveHoldsOneEntryThatRestoresToTheSameRows) {
    AddPersonWithTests("Ada", 30);
    // A fixed clock made current for the whole test makes the entry's date predictable; backupTime
    // is that instant in local time, the form the zip date carries.
    const FixedClock clock(std::chrono::system_clock::from_time_t(1700000000));
    const ScopedClock scopedClock(clock);
    const std::string backupTime = DateText(ToLocalDateTime(clock.Now()));
    const fs::path archive = scratch.path() / "Backup.zip";
    RecordedProgress progress;
    // The archive holds the register as the backup began (its trail entry comes after).
    const std::string before = DumpDatabase(live);

    const BackupResult result =
        BackupDatabase(live.string(), archive.string(), WithProgress(progress));

    ASSERT_TRUE(result.ok) << result.message;
    // A successful backup reports nothing to the sink.
    EXPECT_TRUE(sink.messages.empty());
    const ListedArchive listed = ReadZip(archive);
    ASSERT_EQ(listed.entries.size(), 1u);
    const ListedEntry& entry = listed.entries.front();
    EXPECT_EQ(entry.name, "DataBase.mdb");
    EXPECT_TRUE(entry.checksumOk);
    EXPECT_EQ(entry.info.compression_method, Z_DEFLATED);
    // Bits 1 and 2 of the zip general-purpose flag give the deflate option, and 2 alone marks
    // maximum compression.
    EXPECT_EQ(entry.info.flag & 6u, 2u) << "deflate at its strongest level";
    EXPECT_EQ(entry.info.internal_fa, 0u);
    EXPECT_EQ(entry.info.external_fa, 0u);
    EXPECT_EQ(entry.info.size_file_extra, 0u);
    EXPECT_EQ(entry.info.size_file_comment, 0u);
    EXPECT_EQ(listed.commentLength, 0u);
    EXPECT_EQ(EntryDate(entry.info), backupTime);

    const fs::path unpacked = UnpackEntry(archive);
    std::string error;
    EXPECT_TRUE(CheckDatabaseIntegrity(unpacked.string(), error)) << error;
    // Compared with the dump taken before the backup, since the backup afterwards adds its own
    // trail entry to the live file.
    EXPECT_TRUE(SameData(DumpDatabase(unpacked), before));
    EXPECT_EQ(CountPersons(unpacked, "Ada"), 1);

    // A reader that is not the library that wrote the archive agrees.
    const std::string listing = PythonZipListing(archive);
    EXPECT_NE(listing.find("DataBase.mdb"), std::string::npos) << listing;
    EXPECT_NE(listing.find(backupTime), std::string::npos) << listing;
    // One newline for the header and one for the single entry; a second entry would make the count
    // 3.
    EXPECT_EQ(std::count(listing.begin(), listing.end(), '\n'), 2) << listing; // header + 1

    // The work files are gone; the progress rose steadily to the end.
    EXPECT_EQ(FolderListing(scratch.path()),
              (std::vector<std::string>{"Backup.zip", "unpacked.mdb"}));
    // Progress must have been reported, must never go down, and must end exactly at 1.0.
    ASSERT_FALSE(progress.values.empty());
    EXPECT_TRUE(std::is_sorted(progress.values.begin(), progress.values.end()));
    EXPECT_GE(progress.values.front(), 0.0);
    EXPECT_EQ(progress.values.back(), 1.0);
}

TEST_F(BackupTest, SnapshotHasRowsCommittedByAnOpenConnectionButNotItsOpenTransaction) {
    // Opened before the backup, so its open transaction and its unfolded log exist while the
    // backup reads.
    Connection other(live);
    bool committed = false;
    // The other connection's committed rows stay in the log, as they do between checkpoints:
    // a copy of the database file's bytes would miss them.
    other.Exec("PRAGMA wal_autocheckpoint=0");
    other.Exec("INSERT INTO GroupList (Name, Description) VALUES ('Committed', '')");
    // The open transaction keeps 'Uncommitted' invisible to every other connection, the backup's
    // snapshot included.
    other.Exec("BEGIN");
    other.Exec("INSERT INTO GroupList (Name, Description) VALUES ('Uncommitted', '')");
    // A non-empty log file shows the committed row sits in the log and not yet in the main file.
    ASSERT_GT(fs::file_size(live.string() + "-wal"), 0u);

    // The transaction ends once the snapshot is packed, so the backup can record itself.
    RecordedProgress progress;
    progress.onEach = [&] {
        // Commits once, at the first report at or above 0.35; committed guards against a second
        // COMMIT with no transaction open.
        if (!committed && progress.values.back() >= 0.35) {
            other.Exec("COMMIT");
            committed = true;
        }
    };
    const fs::path archive = scratch.path() / "Backup.zip";
    ASSERT_TRUE(BackupDatabase(live.string(), archive.string(), WithProgress(progress)).ok);
    // Proves the callback ran past 0.35, so the transaction really was open while the backup
    // copied.
    ASSERT_TRUE(committed);

    const fs::path unpacked = UnpackEntry(archive);
    std::string error;
    EXPECT_TRUE(CheckDatabaseIntegrity(unpacked.string(), error)) << error;
    CAdoDb db;
    ASSERT_TRUE(db.Open(unpacked.string()));
    ASSERT_TRUE(db.OpenRecordset("SELECT Name FROM GroupList ORDER BY GroupID"));
    std::vector<std::string> groups;
    for (; !db.IsEOF(); db.MoveNext())
        groups.push_back(db.GetText("Name"));
    // Only the row committed before the backup appears; the one committed mid-backup does not.
    EXPECT_EQ(groups, std::vector<std::string>{"Committed"});
}

TEST_F(BackupTest, SnapshotStaysAtOneMomentWhileAnotherConnectionCommitsDuringTheCopy) {
    AddPersonWithTests("Before", 8000); // several megabytes: the copy takes several steps
    const std::string before = DumpDatabase(live);
    Connection writer(live);
    RecordedProgress progress;
    int commits = 0;
    progress.onEach = [&] {
        // While pages are still being copied; a bounded number of times, so a copy that
        // restarted after every commit would still end, and show what it captured.
        if (progress.values.back() < 0.3 && commits < 5) {
            // Each statement commits on its own, since the writer holds no open transaction. The
            // update touches every seventh measurement, so rows spread over the file change.
            writer.Exec("INSERT INTO GroupList (Name, Description) VALUES ('During', '')");
            writer.Exec("UPDATE MeasData SET MeasValue='changed' WHERE MeasID % 7 = 0");
            ++commits;
        }
    };
    const fs::path archive = scratch.path() / "Backup.zip";

    ASSERT_TRUE(BackupDatabase(live.string(), archive.string(), WithProgress(progress)).ok);

    // Fewer than two commits would mean the copy ran in too few steps to interleave, and the
    // comparison below would prove nothing.
    ASSERT_GE(commits, 2) << "the writer must commit between steps of the copy";
    const fs::path unpacked = UnpackEntry(archive);
    std::string error;
    EXPECT_TRUE(CheckDatabaseIntegrity(unpacked.string(), error)) << error;
    // The archive must equal the database before any writer commit: neither the 'During' groups
    // nor the changed measurements may appear.
    EXPECT_TRUE(SameData(DumpDatabase(unpacked), before));
}

TEST_F(BackupTest, ExistingArchiveIsReplacedFromScratch) {
    const fs::path archive = scratch.path() / "Backup.zip";
    // The target already holds a large stored entry and an old DataBase.mdb; a writer that
    // appended to the archive would leave them in it.
    WriteZip(archive, {{"Old.txt", std::string(500000, 'x'), 0}, {"DataBase.mdb", "old", 0}});
    const std::string before = DumpDatabase(live);

    ASSERT_TRUE(BackupDatabase(live.string(), archive.string()).ok);

    const ListedArchive listed = ReadZip(archive);
    ASSERT_EQ(listed.entries.size(), 1u);
    EXPECT_EQ(listed.entries.front().name, "DataBase.mdb");
    EXPECT_TRUE(SameData(DumpDatabase(UnpackEntry(archive)), before));
}

// One failure scenario. prepare alters the database or the target before the backup, and when
// injectFault is set the backup is told to fail at fault.
struct BackupFailureCase {
    const char* label;
    std::function<void(const fs::path& live, const fs::path& target)> prepare;
    std::string target; // relative to the scratch folder
    FaultPoint fault;
    bool injectFault;
    // A text the failure message must contain, either a shared operator text or a literal phrase.
    std::string_view reasonPart;
};

class BackupFailureTest : public BackupTest,
                          public ::testing::WithParamInterface<BackupFailureCase> {};

// A failed backup says so, never leaves a partial archive or a work file behind, and keeps
// the archive an earlier backup wrote under the same name.
TEST_P(BackupFailureTest, FailureIsReportedAndChangesNothing) {
    const BackupFailureCase& c = GetParam();
    const fs::path target = scratch.path() / c.target;
    c.prepare(live, target);
    // True when the target's folder exists and nothing is there yet, so it is false for the
    // missing folder and for a target that is a folder. In the other cases a placeholder stands
    // for an earlier backup and must survive the failure byte for byte.
    const bool earlierArchive = fs::exists(target.parent_path()) && !fs::exists(target);
    if (earlierArchive)
        WriteBytes(target, "the archive of an earlier backup");
    const std::vector<std::string> before = FolderListing(scratch.path());
    BackupOptions options;
    if (c.injectFault)
        options.injectFault = [&c](FaultPoint point) { return point == c.fault; };

    const BackupResult result = BackupDatabase(live.string(), target.string(), options);

    EXPECT_FALSE(result.ok);
    // Exactly one message reaches the sink, and it is the one the result returns.
    ASSERT_EQ(sink.messages, std::vector<std::string>{result.message});
    // rfind from position 0 checks that the message starts with the "not made" text.
    EXPECT_EQ(result.message.rfind(texts::kBackupNotMade, 0), 0u) << result.message;
    EXPECT_NE(result.message.find(c.reasonPart), std::string::npos) << result.message;
    // No partial archive or work file is left, and nothing is removed.
    EXPECT_EQ(FolderListing(scratch.path()), before);
    if (earlierArchive) {
        EXPECT_EQ(ReadBytes(target), "the archive of an earlier backup");
    }
}

// Preparation for the cases that need none.
void NoChange(const fs::path&, const fs::path&) {}

// Cases without fault injection still name a fault point, which goes unused for them. The name
// generator names each instance after its label.
INSTANTIATE_TEST_SUITE_P(
    Cases, BackupFailureTest,
    ::testing::Values(
        BackupFailureCase{"ArchiveNotWritable", NoChange, "Backup.zip", FaultPoint::CreateArchive,
                          true, texts::kRefused},
        BackupFailureCase{"DiskFullWhileWriting", NoChange, "Backup.zip", FaultPoint::WriteArchive,
                          true, "cannot be written"},
        BackupFailureCase{"ArchiveCannotBeMovedIntoPlace", NoChange, "Backup.zip",
                          FaultPoint::PublishArchive, true, texts::kRefused},
        BackupFailureCase{"FolderMissing", NoChange, "Missing/Backup.zip",
                          FaultPoint::CreateArchive, false, "Missing"},
        BackupFailureCase{
            "TargetIsAFolder",
            [](const fs::path&, const fs::path& target) { fs::create_directory(target); },
            "Folder.zip", FaultPoint::CreateArchive, false, "is a folder"},
        BackupFailureCase{"DatabaseMissing",
                          [](const fs::path& live, const fs::path&) { fs::remove(live); },
                          "Backup.zip", FaultPoint::CreateArchive, false, "cannot be read"},
        BackupFailureCase{
            "DatabaseIsNotADatabase",
            [](const fs::path& live, const fs::path&) { WriteBytes(live, std::string(8192, 'z')); },
            "Backup.zip", FaultPoint::CreateArchive, false, "cannot be read"}),
    [](const ::testing::TestParamInfo<BackupFailureCase>& info) { return info.param.label; });

// Overwrites the inside of a table's page: the file still opens, its check fails.
void DamageDatabase(const fs::path& live) {
    // The asserted minimum of eight 4096-byte blocks keeps the overwritten range inside the file;
    // that range is the first 64 bytes at offset 5 × 4096 = 20480.
    std::string bytes = ReadBytes(live);
    ASSERT_GT(bytes.size(), 8u * 4096);
    for (std::size_t i = 5 * 4096; i < 5 * 4096 + 64; ++i)
        bytes[i] = '\xff';
    WriteBytes(live, bytes);
}

TEST_F(BackupTest, ADamagedDatabaseIsPackedAllTheSameWithAPlainWarning) {
    AddPersonWithTests("Ada", 30);
    DamageDatabase(live);
    const std::string damagedBytes = ReadBytes(live);
    const fs::path archive = scratch.path() / "Backup.zip";

    const BackupResult result = BackupDatabase(live.string(), archive.string());

    // The backup still succeeds, but it marks the result damaged and warns with the archive's
    // path.
    EXPECT_TRUE(result.ok);
    EXPECT_TRUE(result.damaged);
    ASSERT_EQ(sink.messages, std::vector<std::string>{result.message});
    EXPECT_EQ(result.message.rfind("The backup was saved to " + archive.string() +
                                       ", but the database in it is damaged (",
                                   0),
              0u)
        << result.message;
    EXPECT_NE(result.message.find("A restore will refuse this backup."), std::string::npos);
    // The archive holds the database as it is, damage and all, and nothing else is left.
    const std::string entry = ReadBytes(UnpackEntry(archive));
    // The packed entry has the damaged file's size and its overwritten bytes, so the backup
    // neither repaired nor dropped the damage.
    ASSERT_EQ(entry.size(), damagedBytes.size());
    EXPECT_TRUE(entry.substr(5 * 4096, 64) == std::string(64, '\xff')) << "the damage is gone";
    std::string error;
    // Unpacks again to a fresh file and checks that the packed copy still fails its integrity
    // check.
    EXPECT_FALSE(CheckDatabaseIntegrity(UnpackEntry(archive).string(), error));
    EXPECT_EQ(FolderListing(scratch.path()),
              (std::vector<std::string>{"Backup.zip", "unpacked.mdb"}));
}

// The backup of a sound database that another program damages later restores; the damaged
// one is refused, as its warning said.
TEST_F(BackupTest, TheArchiveOfADamagedDatabaseIsRefusedByTheRestore) {
    DamageDatabase(live);
    const fs::path archive = scratch.path() / "Backup.zip";
    ASSERT_TRUE(BackupDatabase(live.string(), archive.string()).damaged);
    // Drops the backup's warning so that only the restore's messages remain.
    sink.messages.clear();
    const RestoreResult restored = RestoreDatabase(archive.string(), live.string());
    EXPECT_EQ(restored.outcome, RestoreOutcome::Failed);
    // The restore refuses the archive as holding no usable database.
    EXPECT_EQ(restored.message.rfind(texts::kNoUsableDatabase, 0), 0u) << restored.message;
}

TEST_F(BackupTest, ATargetThatIsTheDatabaseOrAFileBesideItIsRefused) {
    const fs::path folder = live.parent_path();
    // A symbolic link in the scratch folder that resolves to the live file.
    fs::create_symlink(live, scratch.path() / "link.zip");
    const std::vector<fs::path> targets = {
        live,
        live.string() + "-wal",
        live.string() + "-shm",
        live.string() + "-journal",
        folder / ".." / folder.filename() / live.filename(), // another spelling
        scratch.path() / "link.zip",                         // a link to it
    };
    // Each target must be refused before anything is written, so the folder listing and the
    // database bytes are captured per target and compared afterwards.
    for (const fs::path& target : targets) {
        SCOPED_TRACE(target.string());
        sink.messages.clear();
        const std::vector<std::string> before = FolderListing(folder);
        const std::string bytes = ReadBytes(live);

        const BackupResult result = BackupDatabase(live.string(), target.string());

        EXPECT_FALSE(result.ok);
        EXPECT_EQ(sink.messages, std::vector<std::string>{result.message});
        EXPECT_EQ(result.message.rfind(texts::kBackupNotMade, 0), 0u) << result.message;
        // The reason must be the same for the file itself, its -wal, -shm and -journal companions,
        // another spelling of its path, and a link to it.
        EXPECT_NE(result.message.find("would overwrite the database itself"), std::string::npos)
            << result.message;
        EXPECT_EQ(FolderListing(folder), before);
        EXPECT_EQ(ReadBytes(live), bytes);
    }
}

// The writer's chunk boundaries: empty content, exactly one chunk (then an empty read),
// one byte more.
TEST(BackupArchiveWriter, EntryHoldsTheContentByteForByteAtChunkBoundaries) {
    TempDir dir;
    // The sizes straddle 102400 bytes, the one-chunk case the heading names. They also cover empty
    // content, a single byte and a size spanning more than two chunks.
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{102399},
                             std::size_t{102400}, std::size_t{102401}, std::size_t{250000}}) {
        SCOPED_TRACE(size);
        std::string content(size, '\0');
        // The bytes vary with position and include zeros, so a chunk that was dropped, repeated or
        // reordered changes the content.
        for (std::size_t i = 0; i < size; ++i)
            content[i] = static_cast<char>((i * 2654435761u) >> 13);
        WriteBytes(dir.path() / "content", content);
        std::string error;
        ASSERT_TRUE(WriteSingleEntryArchive(dir.path() / "a.zip", "DataBase.mdb",
                                            dir.path() / "content", {}, {}, error))
            << error;
        const ListedArchive listed = ReadZip(dir.path() / "a.zip");
        ASSERT_EQ(listed.entries.size(), 1u);
        EXPECT_TRUE(listed.entries.front().checksumOk);
        EXPECT_EQ(listed.entries.front().content, content);
        // Also checks the recorded uncompressed size, which for size 0 shows an empty entry rather
        // than none.
        EXPECT_EQ(listed.entries.front().info.uncompressed_size, size);
    }
}

// An entry's date is the time the archive was made; the format holds years 1980 to 2107 in
// steps of two seconds, and a clock outside them gives the nearest date it can hold.
TEST(BackupArchiveWriter, EntriesCarryTheTimeTheArchiveWasMade) {
    struct Case {
        DateTime now;
        const char* dated;
    };
    // 58 seconds is kept, and 31 falls to 30, the step below. A 1975 clock gives the earliest date
    // the format holds, and a 2150 clock the latest.
    const Case cases[] = {
        {{2024, 2, 29, 23, 59, 58}, "2024-02-29 23:59:58"},
        {{2024, 3, 1, 7, 5, 31}, "2024-03-01 07:05:30"},
        {{1975, 6, 1, 12, 0, 0}, "1980-01-01 00:00:00"},
        {{2150, 6, 1, 12, 0, 0}, "2107-12-31 23:59:58"},
    };
    TempDir dir;
    WriteBytes(dir.path() / "content", "rows");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dated);
        // The clock holds this case's local time for this iteration only, and the next iteration's
        // ScopedClock replaces it.
        const FixedClock clock(InstantAt(c.now));
        const ScopedClock scopedClock(clock);
        // The writer is used directly, in the order Create, AddFile, Close, each step reporting
        // its failure through error.
        ZipWriter zip;
        std::string error;
        ASSERT_TRUE(zip.Create(dir.path() / "a.zip", error)) << error;
        ASSERT_EQ(zip.AddFile("DataBase.mdb", dir.path() / "content", error),
                  ZipWriter::AddResult::Added)
            << error;
        ASSERT_TRUE(zip.Close(error)) << error;
        const ListedArchive listed = ReadZip(dir.path() / "a.zip");
        ASSERT_EQ(listed.entries.size(), 1u);
        EXPECT_EQ(EntryDate(listed.entries.front().info), c.dated);
    }
}

} // namespace

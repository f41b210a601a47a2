/*
 * Tests how the register database behaves when its file holds no tables, lacks a table, is damaged
 * or is not a database at all, and when a disk runs full. It checks whether CAdoDb::Open refuses
 * the file and what RegisterDamage and CheckRegisterAtStart report. It also checks that imports,
 * deletions, exports and restores store nothing and tell the operator why through a RecordingSink
 * in scope. File-level cases spoil the SQLite file as bytes after FillRegister has stored a group
 * of three and folded the log in. The RegisterHealthEngines fixture repeats table-level cases on
 * both engines, and FullDisk supplies a small filled filesystem, skipping the test when it cannot
 * mount one.
 */
#include "data/RegisterHealth.h"

#include "AdminProgram.h"
#include "ConnectionErrorText.h"
#include "ExchangeFixture.h"
#include "FaultTriggers.h"
#include "FullDisk.h"
#include "RecordingSink.h"
#include "TestDatabase.h"
#include "backup/DatabaseBackup.h"
#include "backup/DatabaseRestore.h"
#include "common/Clock.h"
#include "data/AdoDb.h"
#include "data/OperatorTexts.h"
#include "exchange/PersonImport.h"
#include "exchange/RegisterExport.h"
#include "persons/PersonStore.h"

#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sqlite3.h>

using namespace hv;
using namespace hv::test;
namespace fs = std::filesystem;

namespace {

// A file of persons as a spreadsheet saves it: count rows, every one valid.
std::string PersonsCsv(int count) {
    // Header row and CRLF endings as a spreadsheet writes them; the birthday day is 10 + i mod 18,
    // so it stays between 10 and 27 and is always a real date.
    std::string csv = "Name,Sex,Birthday,Height,Weight\r\n";
    for (int i = 1; i <= count; ++i)
        csv += "Imported " + std::to_string(i) + ",M,1980-01-" + std::to_string(10 + i % 18) +
               ",170,60\r\n";
    return csv;
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    // Binary and truncating, so the file holds exactly these bytes and nothing of its earlier
    // content.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// ----- Files that are not the register, or a damaged one -----

// The database file's page size and the first page of a table.
struct PagePlace {
    int pageSize = 0;
    int rootPage = 0;
};

// Reads the named table's root page and the page size from sqlite_master in one query. The braces
// take column 1 as pageSize and column 0 as rootPage; a missing table leaves both zero.
PagePlace PlaceOf(const fs::path& file, const std::string& table) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    PagePlace place;
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT rootpage, (SELECT page_size FROM pragma_page_size()) FROM "
                       "sqlite_master WHERE name=?",
                       -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(stmt) == SQLITE_ROW)
        place = {sqlite3_column_int(stmt, 1), sqlite3_column_int(stmt, 0)};
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return place;
}

void Overwrite(const fs::path& file, std::uintmax_t offset, const std::string& bytes) {
    // Opening for both input and output keeps the bytes outside the overwritten range; output
    // alone would truncate the file.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(static_cast<std::streamoff>(offset));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string NoiseBytes(std::size_t size) {
    // The fixed seed makes the noise identical on every run, so each case spoils the file the same
    // way.
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (char& b : bytes)
        b = static_cast<char>(random() & 0xFF);
    return bytes;
}

// A person stored in the write-ahead log of the file and not yet in the file itself, as a
// station that lost its power leaves it; then the log is overwritten with noise.
void LogWithNoise(const fs::path& file) {
    const fs::path wal = file.string() + "-wal";
    const fs::path keptFile = file.string() + ".kept", keptWal = wal.string() + ".kept";
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // Turning off automatic checkpoints keeps the engine from folding the log into the file during
    // the insert, so the new row lives only in the log.
    sqlite3_exec(db,
                 "PRAGMA wal_autocheckpoint=0; INSERT INTO Examer (GroupID, Name, Sex) VALUES "
                 "(1, 'In the log only', 1)",
                 nullptr, nullptr, nullptr);
    // The copies are taken while the connection is still open, capturing file and log as a power
    // loss would leave them.
    fs::copy_file(file, keptFile);
    fs::copy_file(wal, keptWal);
    sqlite3_close(db); // folds the log into the file: put the copies back
    fs::rename(keptFile, file);
    fs::rename(keptWal, wal);
    // The shared-memory index is removed so the next open must rebuild it from the log instead of
    // using the old one.
    fs::remove(file.string() + "-shm");
    // The log keeps its size but every byte becomes noise.
    WriteBytes(wal, NoiseBytes(fs::file_size(wal)));
}

enum class Seen {
    NotARegister, // "Database connection error!", the reason kept
    Unreadable,   // as NotARegister, but the start-up check reports the damage
    Damaged,      // opens; the check finds the damage and writes are refused
    Sound,        // opens and takes the import
};

// One way to spoil the register file, how opening it must then look, and the text expected in the
// reason.
struct SpoiledFile {
    const char* what;
    std::function<void(const fs::path& file)> spoil;
    Seen seen;
    const char* reason; // part of the kept reason (NotARegister) or of the damage found
};

// Built once and shared; the admin-tool test reuses entry 4, the page of zeros.
const std::vector<SpoiledFile>& SpoiledFiles() {
    static const std::vector<SpoiledFile> cases = {
        {"an empty file", [](const fs::path& f) { fs::resize_file(f, 0); }, Seen::NotARegister,
         "holds no tables: it is not a register of this program"},
        {"the first pages only",
         [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 4); }, Seen::Unreadable,
         "database disk image is malformed"},
        {"random bytes", [](const fs::path& f) { WriteBytes(f, NoiseBytes(65536)); },
         Seen::NotARegister, "file is not a database"},
        {"another program's tables",
         [](const fs::path& f) {
             // The register is removed first so sqlite3_open creates a new database holding only
             // the Notes table.
             fs::remove(f);
             sqlite3* db = nullptr;
             sqlite3_open(f.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE Notes (Line TEXT); INSERT INTO Notes VALUES ('x')",
                          nullptr, nullptr, nullptr);
             sqlite3_close(db);
         },
         Seen::NotARegister, "has no table GroupList: it is not a register of this program"},
        {"a page of zeros",
         [](const fs::path& f) {
             const PagePlace examer = PlaceOf(f, "Examer");
             // Page 1 holds the schema, so a root page above 1 guarantees the schema survives and
             // only the persons' table is hit.
             ASSERT_GT(examer.rootPage, 1);
             // Pages count from 1, so page n starts at byte (n − 1)·pageSize; a root page 3 of
             // 4096-byte pages starts at byte 8192.
             Overwrite(f, static_cast<std::uintmax_t>(examer.rootPage - 1) * examer.pageSize,
                       std::string(static_cast<std::size_t>(examer.pageSize), '\0'));
         },
         Seen::Damaged, "database disk image is malformed"},
        // The engine drops a log it cannot trust: the change only the log held is lost, and
        // what the file holds is whole.
        {"a write-ahead log of noise", LogWithNoise, Seen::Sound, ""},
    };
    return cases;
}

// The delivered register with a group of three persons.
void FillRegister() {
    // Open without arguments uses the installation's own register, the one each spoil function
    // receives by path.
    CAdoDb db;
    ASSERT_TRUE(db.Open());
    ASSERT_TRUE(db.AddRow("GroupList", {{"Name", "Acme"}, {"Description", ""}}));
    for (const char* name : {"Ann", "Bob", "Cid"})
        ASSERT_TRUE(db.AddRow("Examer", {{"GroupID", 1}, {"Name", name}, {"Sex", 1}}));
    db.Close();
    // The file is spoiled as bytes: its log is folded in first, as at exit.
    CAdoDb::CloseIdleConnections();
}

long PersonRowCount() {
    CAdoDb db;
    // With KeepFailures the reason of a failed open stays readable through LastError; -1 marks a
    // register that could not be opened or queried.
    db.KeepFailures(true);
    if (!db.Open() || !db.OpenRecordset("SELECT count(*) AS n FROM Examer"))
        return -1;
    return db.GetLong("n");
}

TEST(RegisterHealthTest, FilesThatAreNotTheRegisterOrAreDamagedTakeNoImport) {
    // The clock is fixed for the whole loop so every case runs at the same moment.
    FixedClock clock{InstantAt({2024, 6, 15, 10, 0, 0})};
    ScopedClock scopedClock{clock};
    for (const SpoiledFile& c : SpoiledFiles()) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh installation, so one spoiled file cannot affect the next.
        TestInstallation install;
        FillRegister();
        c.spoil(install.databasePath());
        const fs::path csv = install.path() / "persons.csv";
        WriteBytes(csv, PersonsCsv(5));

        CAdoDb db;
        db.KeepFailures(true);
        const bool opened = db.Open();
        // Files that are no register, or cannot be read, are refused at Open. A damaged file
        // opens, and its damage shows only through RegisterDamage.
        const bool refusedAtOpen = c.seen == Seen::NotARegister || c.seen == Seen::Unreadable;
        EXPECT_EQ(opened, !refusedAtOpen);
        const std::optional<std::string> damage =
            opened ? RegisterDamage(db) : std::optional<std::string>();
        EXPECT_EQ(damage.has_value(), c.seen == Seen::Damaged) << damage.value_or("");
        // The text searched is the damage found when the file opened, otherwise the reason the
        // open kept.
        const std::string found = opened ? damage.value_or("") : db.LastError();
        EXPECT_TRUE(Contains(found, c.reason)) << found;
        db.Close();
        const std::optional<std::string> warning = CheckRegisterAtStart();
        EXPECT_EQ(warning.has_value(), c.seen == Seen::Damaged || c.seen == Seen::Unreadable);
        EXPECT_TRUE(Contains(warning.value_or("is damaged"), "is damaged")) << *warning;

        RecordingSink sink;
        ImportTarget target{1, "Acme"};
        // Only a sound file commits; the noisy log is dropped and the five imported rows join the
        // three from FillRegister.
        const ImportOutcome outcome = ImportPersonsFile(csv, target, false, {});
        EXPECT_EQ(outcome.committed, c.seen == Seen::Sound);
        switch (c.seen) {
        case Seen::NotARegister:
        case Seen::Unreadable:
            // Refused files tell the operator only the generic connection error, whatever the
            // reason kept.
            EXPECT_EQ(sink.messages, std::vector<std::string>{kConnectionError});
            break;
        case Seen::Damaged:
            ASSERT_EQ(sink.messages.size(), 1u);
            // A damaged register gets one message naming the register's path, advising a restore
            // and saying nothing was imported.
            EXPECT_TRUE(
                Contains(sink.messages[0],
                         "The register " + std::string(CAdoDb::kDatabasePath) + " is damaged"))
                << sink.messages[0];
            EXPECT_TRUE(Contains(sink.messages[0], "Restore the latest backup"));
            EXPECT_TRUE(Contains(sink.messages[0], "Nothing was imported."));
            break;
        case Seen::Sound:
            EXPECT_TRUE(sink.messages.empty());
            EXPECT_EQ(PersonRowCount(), 3 + 5);
            break;
        }
    }
}

TEST(RegisterHealthTest, TheAdminToolSaysWhyAndWritesNothingIntoADamagedRegister) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> spoil;
        std::vector<std::string> said; // lines of the error output, each a part
    };
    const std::vector<Case> cases = {
        {"an empty file",
         [](const fs::path& f) { fs::resize_file(f, 0); },
         {kConnectionError, "halvoret-admin: DataBase/DataBase.mdb holds no tables"}},
        {"a page of zeros",
         SpoiledFiles()[4].spoil,
         {"The register DataBase/DataBase.mdb is damaged", "Nothing was imported."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestInstallation install;
        FillRegister();
        const std::string before = ReadBytes(install.databasePath());
        c.spoil(install.databasePath());
        const std::string spoiled = ReadBytes(install.databasePath());
        WriteBytes(install.path() / "persons.csv", PersonsCsv(5));

        // The admin tool must exit with 1 and leave its reasons in admin.err.
        EXPECT_EQ(RunAdmin("import-persons Acme persons.csv"), 1);
        const std::string err = ReadBytes("admin.err");
        for (const std::string& part : c.said)
            EXPECT_TRUE(Contains(err, part)) << err;
        // The file must keep its spoiled bytes and no non-empty log may exist, so the tool wrote
        // nothing at all.
        EXPECT_EQ(ReadBytes(install.databasePath()), spoiled);
        EXPECT_FALSE(fs::exists(install.databasePath() + "-wal") &&
                     fs::file_size(install.databasePath() + "-wal") > 0);
    }
}

// ----- Both engines: a register without its tables, a table missing, a full disk -----

class RegisterHealthEngines : public ExchangeFixture {
protected:
    // Runs statements on the register itself, past the check of Open().
    void OnRegister(const std::vector<std::string>& statements) {
        CAdoDb db;
        ASSERT_TRUE(db.Open(install.location()));
        for (const std::string& sql : statements)
            ASSERT_TRUE(db.ExecuteScript(sql)) << sql;
        // A kept server connection remembers that it found the register.
        CAdoDb::CloseIdleConnections();
    }

    std::string DropTable(const std::string& table) const {
        // On the server engine CASCADE also drops what depends on the table; SQLite's DROP TABLE
        // has no such clause.
        return "DROP TABLE " + table + (OnServer() ? " CASCADE" : "");
    }

    RecordingSink sink;
};

// Runs each TEST_P of this fixture on both engines.
HV_ON_BOTH_ENGINES(RegisterHealthEngines);

TEST_P(RegisterHealthEngines, ASoundRegisterPassesTheCheck) {
    CAdoDb db;
    ASSERT_TRUE(db.Open());
    EXPECT_EQ(RegisterDamage(db), std::nullopt);
    EXPECT_EQ(RefuseBulkWrite(db), std::nullopt);
    EXPECT_EQ(CheckRegisterAtStart(), std::nullopt);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_P(RegisterHealthEngines, WithoutTheTablesOfPersonsAndTestsItIsNoRegister) {
    // All three tables of groups, persons and tests go, leaving a database with none of them.
    OnRegister({DropTable("MeasData"), DropTable("Examer"), DropTable("GroupList")});
    CAdoDb db;
    // Without KeepFailures the failed open tells the operator the generic connection error.
    EXPECT_FALSE(db.Open());
    EXPECT_EQ(sink.messages, std::vector<std::string>{kConnectionError});
    db.KeepFailures(true);
    EXPECT_FALSE(db.Open());
    EXPECT_TRUE(Contains(db.LastError(), "it is not a register of this program")) << db.LastError();
    // The check at the start leaves the telling to the first operation.
    sink.messages.clear();
    EXPECT_EQ(CheckRegisterAtStart(), std::nullopt);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_P(RegisterHealthEngines, AMissingTableRefusesImportsAndErasing) {
    const int group = AddGroup("Acme");
    const int person = AddPerson(group, "Kept");
    OnRegister({DropTable("ReportValue99")});
    // The same damage text must come back from RegisterDamage, the start-up warning and every
    // refusal below.
    const std::string damage = "the table ReportValue99 is missing";
    {
        CAdoDb db;
        ASSERT_TRUE(db.Open());
        EXPECT_EQ(RegisterDamage(db), damage);
    }
    const std::optional<std::string> warning = CheckRegisterAtStart();
    ASSERT_TRUE(warning);
    EXPECT_TRUE(Contains(*warning, damage + ". What it holds can still be read")) << *warning;

    const std::string csv = WriteFile("persons.csv", PersonsCsv(5));
    // Three writes are refused in turn: a file import, storing previewed persons and deleting a
    // person. Each message names the damage and ends with its own closing sentence.
    EXPECT_FALSE(Import(csv, group).committed);
    std::vector<PersonRecord> preview(1);
    preview[0].name = "Previewed";
    EXPECT_FALSE(StoreImportedPersons(group, preview).stored);
    EXPECT_FALSE(DeletePerson(person));
    const std::vector<std::string> endings = {"Nothing was imported.", "Nothing was imported.",
                                              std::string(texts::kPersonNotDeleted)};
    ASSERT_EQ(sink.messages.size(), endings.size());
    for (std::size_t i = 0; i < endings.size(); ++i) {
        EXPECT_TRUE(Contains(sink.messages[i], "is damaged: " + damage + ".")) << sink.messages[i];
        EXPECT_TRUE(Contains(sink.messages[i], endings[i])) << sink.messages[i];
    }
    // Only the person added before the table was dropped remains in the group.
    EXPECT_EQ(Persons(group), 1);
}

TEST_P(RegisterHealthEngines, AnImportThatMeetsAFullDiskSaysSoAndStoresNothing) {
    const int group = AddGroup("Acme");
    AddPerson(group, "Kept");
    const std::string csv = WriteFile("persons.csv", PersonsCsv(2000));
    std::unique_ptr<FullDisk> disk;
    if (OnServer()) {
        // On the server a trigger makes inserts into Examer fail as a full disk would.
        OnRegister({DiskFullTrigger("hv_full", "INSERT", "Examer")});
    } else {
        // The register moves onto a small disk of its own, which is then filled up but for
        // room for the engine's shared index and a page or two of its log.
        CAdoDb::CloseIdleConnections();
        const std::string bytes = ReadBytes(install.databasePath());
        fs::remove(install.databasePath());
        // An 8 MiB disk takes the register's place; the file's bytes are copied back onto it.
        disk = std::make_unique<FullDisk>(install.path() / "DataBase", 8 * 1024 * 1024);
        if (!disk->Mounted())
            GTEST_SKIP() << disk->Problem();
        WriteBytes(install.databasePath(), bytes);
        disk->Fill(48 * 1024);
    }
    // Two thousand persons outgrow the room left, so the failure comes part-way through. The
    // outcome must flag the database, only the disk-full text may be told, and the group still
    // holds one person.
    const ImportOutcome outcome = Import(csv, group);
    EXPECT_FALSE(outcome.committed);
    EXPECT_TRUE(outcome.databaseFailed);
    EXPECT_EQ(sink.messages, std::vector<std::string>{std::string(texts::kImportDiskFull)});
    EXPECT_EQ(Persons(group), 1);
}

// ----- Files written onto a full disk -----

TEST(RegisterHealthTest, AnExportOntoAFullDiskSaysSoAndLeavesNothing) {
    TestInstallation install;
    FillRegister();
    fs::create_directory(install.path() / "out");
    // A 256 KiB disk is mounted on the export folder and then filled completely.
    FullDisk disk(install.path() / "out", 256 * 1024);
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Problem();
    disk.Fill();
    const fs::path file = install.path() / "out" / "persons.csv";
    const ExportOutcome outcome = ExportPersons(1, file);
    EXPECT_FALSE(outcome.written);
    EXPECT_EQ(outcome.message, texts::FillText(texts::kExportDiskFull, {file.string()}));
    // Only the filler remains in the folder, so no partial export file is left behind.
    EXPECT_EQ(FilesIn(install.path() / "out"), std::vector<std::string>{"filler-1"});
}

TEST(RegisterHealthTest, ARestoreWithoutRoomBlamesTheDiskNotTheBackup) {
    struct Case {
        const char* what;
        bool roomForTheCopy; // the copy fits, but not the engine's files beside it
    };
    for (const Case c : {Case{"no room at all", false}, Case{"room for the copy only", true}}) {
        SCOPED_TRACE(c.what);
        TestInstallation install;
        FillRegister();
        const fs::path archive = install.path() / "Backup.zip";
        ASSERT_TRUE(BackupDatabase(install.databasePath(), archive.string()).ok);
        const std::string live = ReadBytes(install.databasePath());
        fs::remove(install.databasePath());
        FullDisk disk(install.path() / "DataBase", 4 * 1024 * 1024);
        if (!disk.Mounted())
            GTEST_SKIP() << disk.Problem();
        WriteBytes(install.databasePath(), live);
        // The archive holds a copy of the file as it is.
        const std::uintmax_t copy = (live.size() + 4095) / 4096 * 4096;
        // Zero leaves no free room; otherwise exactly the copy fits, but nothing the engine writes
        // beside it.
        disk.Fill(c.roomForTheCopy ? copy : 0);

        RecordingSink sink;
        const RestoreResult result = RestoreDatabase(archive.string(), CAdoDb::kDatabasePath);
        EXPECT_EQ(result.outcome, RestoreOutcome::Failed);
        // The message blames the disk of the DataBase folder and adds that the register is
        // unchanged. No question goes to the operator, and the live file keeps its bytes.
        EXPECT_EQ(result.message, texts::FillText(texts::kRestoreDiskFull, {"DataBase"}) +
                                      std::string(texts::kDatabaseUnchanged));
        EXPECT_TRUE(sink.questions.empty());
        EXPECT_EQ(ReadBytes(install.databasePath()), live);
    }
}

} // namespace

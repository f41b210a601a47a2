// The station's daily backups into a folder of its settings, on both engines: once a day,
// under a dated name, read back and checked, the oldest beyond Keep removed, and every failure
// kept for the next start while the backups already there stay as they were.

#include "backup/ScheduledBackup.h"

#include "AdminProgram.h"
#include "BackupTestSupport.h"
#include "DatabaseTest.h"
#include "FullDisk.h"
#include "LocalInstant.h"
#include "RecordingSink.h"
#include "backup/BackupKey.h"
#include "backup/SealedArchive.h"
#include "common/StationSettings.h"
#include "common/WorkFiles.h"
#include "data/DatabaseLocation.h"
#include "data/OperatorTexts.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace hv;
using namespace hv::test;
namespace fs = std::filesystem;

namespace {

// Each test's clock starts at 09:15:00 on this day, which is why the expected archive names end in
// "-2026-03-02-091500.zip".
const DateTime kMonday{2026, 3, 2, 9, 15, 0};

// Messages are only partly pinned: a test checks that the reason, a path or a system error text
// appears somewhere in them.
bool Holds(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// Writes a file of the given name into folder, standing for an older backup or a file of
// someone else's.
void PutFile(const fs::path& folder, const std::string& name) {
    // Each file gets content that differs by name, but the tests only ever compare listings of
    // names.
    WriteBytes(folder / name, "earlier " + name);
}

// Every test starts with the same state: one person "Ann" with three tests, an empty backups
// folder inside the installation, a schedule of Keep 14 with the daily flag set, and a fixed clock
// installed for the whole test. Tests that need a different Keep or folder call SetSchedule again.
class ScheduledBackupTest : public DatabaseTest {
protected:
    void SetUp() override {
        AddPersonWithTests("Ann", 3);
        // The folder is created before the schedule is written, so each test starts with a folder
        // that exists; tests about a missing folder point the schedule elsewhere.
        fs::create_directory(folder);
        SetSchedule(folder, 14);
    }

    void SetSchedule(const fs::path& where, int keep) {
        std::string error;
        // The third field is the daily flag, as the settings test below reads it from "Daily=1".
        // An ASSERT inside a void helper only leaves the helper, not the test that called it.
        ASSERT_TRUE(WriteBackupSchedule({where, keep, true}, error)) << error;
    }

    // The day of the next run, at 09:15 by the local clock.
    void MoveToDay(int dayOfMarch) {
        // Only the day is changed, so every run stays at 09:15:00 and the names differ only in the
        // date. For example, MoveToDay(3) gives "...-2026-03-03-091500.zip". Set replaces the
        // instant; it does not advance it.
        DateTime at = kMonday;
        at.day = dayOfMarch;
        clock.Set(InstantAt(at));
    }

    // The names in the backup folder that are not work in progress.
    std::vector<std::string> Folder() const { return FolderListing(folder); }

    std::optional<std::string> Setting(std::string_view key) const {
        // Reads a key of the station's "Backup" section, such as "LastMade", which holds a date
        // like "2026-03-02", or "LastFailure", which is present after a failed run.
        return ReadStationSetting("Backup", key);
    }

    // The person the backup in an archive holds, read from the archive's database.
    int PersonsInArchive(const fs::path& archive) {
        const ListedArchive listed = ReadZip(archive);
        // Any archive that is not exactly one entry named "DataBase.mdb" gives -1, so a wrong
        // archive fails the comparison with 1 instead of stopping the test.
        if (listed.entries.size() != 1 || listed.entries.front().name != "DataBase.mdb")
            return -1;
        // The entry is unpacked to a fixed path in the installation and overwritten on each call.
        const fs::path copy = install.path() / "unpacked.mdb";
        WriteBytes(copy, listed.entries.front().content);
        return CountPersons(copy, "Ann");
    }

    // A failure that keeps everything already in the folder and keeps its reason.
    void ExpectKeptFailure(const ScheduledBackupResult& result,
                           const std::vector<std::string>& before, std::string_view reason) {
        EXPECT_EQ(result.outcome, ScheduledOutcome::Failed);
        EXPECT_TRUE(Holds(result.message, reason)) << result.message;
        EXPECT_EQ(Folder(), before);
        // A failed run must not record the day as made, or ScheduledBackupDue would stop offering
        // it.
        EXPECT_EQ(Setting("LastMade"), std::nullopt);
        // The failure is handed out once: the first take returns the same message as the result,
        // and the second returns nothing.
        EXPECT_EQ(TakeScheduledBackupFailure(), result.message);
        EXPECT_EQ(TakeScheduledBackupFailure(), std::nullopt) << "said once only";
    }

    // Members are built in declaration order, so the clock exists before ScopedClock takes it and
    // is destroyed after it.
    FixedClock clock{InstantAt(kMonday)};
    ScopedClock useClock{clock};
    RecordingSink sink;
    // install comes from the DatabaseTest base, which is built before these members, so the path
    // is valid here.
    fs::path folder = install.path() / "backups";
};

TEST_P(ScheduledBackupTest, MakesOneCheckedBackupADayUnderItsDatedName) {
    // The first run of the day writes an archive named from the clock, holding Ann once, and
    // records today as LastMade.
    const ScheduledBackupResult first = RunScheduledBackup(ConfiguredDatabase());
    ASSERT_EQ(first.outcome, ScheduledOutcome::Written) << first.message;
    EXPECT_EQ(first.archive, folder / "halvoret-2026-03-02-091500.zip");
    EXPECT_EQ(Folder(), std::vector<std::string>{"halvoret-2026-03-02-091500.zip"});
    EXPECT_EQ(PersonsInArchive(first.archive), 1);
    EXPECT_EQ(Setting("LastMade"), "2026-03-02");
    EXPECT_TRUE(sink.messages.empty()) << "the core tells nobody";

    // Ten hours later it is 19:15 on the same day, so the day is no longer due and a run reports
    // AlreadyMade without adding a file.
    clock.Advance(std::chrono::hours(10));
    EXPECT_FALSE(ScheduledBackupDue());
    const ScheduledBackupResult again = RunScheduledBackup(ConfiguredDatabase());
    EXPECT_EQ(again.outcome, ScheduledOutcome::AlreadyMade);
    EXPECT_EQ(Folder().size(), 1u);

    // On the next day the run is due again, and the earlier archive stays beside the new one.
    MoveToDay(3);
    EXPECT_TRUE(ScheduledBackupDue());
    EXPECT_EQ(RunScheduledBackup(ConfiguredDatabase()).outcome, ScheduledOutcome::Written);
    EXPECT_EQ(Folder(), (std::vector<std::string>{"halvoret-2026-03-02-091500.zip",
                                                  "halvoret-2026-03-03-091500.zip"}));
}

TEST_P(ScheduledBackupTest, KeepsTheNewestDatedBackupsAndNothingElseIsTouched) {
    // With Keep 3, five daily runs must prune the older dated archives while every other name
    // stays untouched.
    SetSchedule(folder, 3);
    const std::vector<std::string> strangers{
        "halvoret-2026-01-01.zip",            // not our shape
        "halvoret-2026-01-01-000000.zip.bak", // a copy of one, by someone else
        "Halvoret-2026-01-01-000000.zip",     // another letter case
        "notes.txt",
    };
    for (const std::string& name : strangers)
        PutFile(folder, name);
    // A directory with a dated name is neither counted nor removed: it is still in the expected
    // listing.
    fs::create_directory(folder / "halvoret-2026-01-02-000000.zip"); // a folder of that name
    // After the runs for days 2 to 6 there are six dated files: this one and 03-02 to 03-06.
    // Keeping the newest three leaves 03-04, 03-05 and 03-06, so this file, 03-02 and 03-03 are
    // removed.
    PutFile(folder, "halvoret-2026-02-27-180000.zip");               // older, by hand

    for (int day = 2; day <= 6; ++day) {
        MoveToDay(day);
        const ScheduledBackupResult result = RunScheduledBackup(ConfiguredDatabase());
        ASSERT_EQ(result.outcome, ScheduledOutcome::Written) << result.message;
    }
    std::vector<std::string> expected = strangers;
    expected.insert(expected.end(),
                    {"halvoret-2026-01-02-000000.zip", "halvoret-2026-03-04-091500.zip",
                     "halvoret-2026-03-05-091500.zip", "halvoret-2026-03-06-091500.zip"});
    // Sorted so that it matches the order in which Folder() lists names.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Folder(), expected);
}

TEST_P(ScheduledBackupTest, AFolderThatCannotTakeTheBackupIsSaidAndKept) {
    PutFile(folder, "halvoret-2026-03-01-091500.zip");
    // A regular file in the installation serves as the "not a folder" target.
    PutFile(install.path(), "plain-file");
    struct Case {
        const char* what;
        fs::path where;
        std::string_view reason;
    };
    const std::vector<Case> cases{
        {"no folder set", fs::path(), texts::kNoBackupFolder},
        {"missing folder", install.path() / "unplugged" / "backups", texts::kBackupFolderMissing},
        {"a file, not a folder", install.path() / "plain-file", texts::kBackupFolderNotAFolder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Keep is 1 here, so even a run that fails after pruning would show up as the older backup
        // going missing.
        SetSchedule(c.where, 1);
        const ScheduledBackupResult result = RunScheduledBackup(ConfiguredDatabase());
        ExpectKeptFailure(result, {"halvoret-2026-03-01-091500.zip"}, c.reason);
        // Besides the reason, the message names the folder the schedule points at.
        EXPECT_TRUE(Holds(result.message, c.where.string()));
    }
}

TEST_P(ScheduledBackupTest, AFailedWriteOrCheckLeavesNoPartFileAndKeepsTheOlderBackups) {
    // With Keep 1, a successful run would remove both older archives, so any file missing after a
    // failure shows that a failed run touched them.
    SetSchedule(folder, 1);
    PutFile(folder, "halvoret-2026-02-28-091500.zip");
    PutFile(folder, "halvoret-2026-03-01-091500.zip");
    const std::vector<std::string> before = Folder();
    struct Case {
        const char* what;
        std::function<void(ScheduledBackupOptions&)> arrange;
        std::string_view reason;
    };
    const std::vector<Case> cases{
        {"the folder's disk fills at byte 1000",
         [](ScheduledBackupOptions& o) { o.failWriteAt = 1000; }, "No space left on device"},
        {"the disk refuses the first byte", [](ScheduledBackupOptions& o) { o.failWriteAt = 0; },
         "No space left on device"},
        {"one byte reads back different",
         [](ScheduledBackupOptions& o) {
             // Only the first block read back is changed, and only when it is longer than 40
             // bytes: the lowest bit of byte 40 is flipped. The read-back check must notice this
             // one-bit difference.
             o.alterReadBack = [](std::uintmax_t offset, std::span<char> block) {
                 if (offset == 0 && block.size() > 40)
                     block[40] ^= 0x01;
             };
         },
         texts::kBackupReadsBackDifferent},
        {"the archive cannot be written beside the register",
         [](ScheduledBackupOptions& o) {
             // The fault is injected only at the point where the archive is written, and every
             // other point goes on normally.
             o.injectFault = [](FaultPoint point) { return point == FaultPoint::WriteArchive; };
         },
         "the archive cannot be written (refused)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScheduledBackupOptions options;
        c.arrange(options);
        ExpectKeptFailure(RunScheduledBackup(ConfiguredDatabase(), options), before, c.reason);
    }
    // Nothing was left beside the register either.
    for (const std::string& name : FolderListing(install.path() / "DataBase"))
        EXPECT_FALSE(Holds(name, ".scheduled-") || Holds(name, ".partial-")) << name;
}

TEST_P(ScheduledBackupTest, ASuccessAfterAFailureForgetsIt) {
    ScheduledBackupOptions failing;
    // The write fails after 10 bytes. The failure is recorded in LastFailure, and the day stays
    // due.
    failing.failWriteAt = 10;
    ASSERT_EQ(RunScheduledBackup(ConfiguredDatabase(), failing).outcome, ScheduledOutcome::Failed);
    ASSERT_TRUE(Setting("LastFailure").has_value());
    ASSERT_TRUE(ScheduledBackupDue()) << "a failed day is still due";

    // Only LastFailure is cleared by the next successful run, and after it there is no failure
    // left to take.
    const ScheduledBackupResult result = RunScheduledBackup(ConfiguredDatabase());
    EXPECT_EQ(result.outcome, ScheduledOutcome::Written) << result.message;
    EXPECT_EQ(Setting("LastFailure"), std::nullopt);
    EXPECT_EQ(TakeScheduledBackupFailure(), std::nullopt);
}

// A progress that cancels the backup once it has come to a share of the whole.
class CancelAt final : public BackupProgress {
public:
    // The flag is held by reference, so it must outlive this object. In the test both are locals
    // of the same loop turn, and the flag is declared first.
    CancelAt(double share, std::atomic<bool>& cancel) : m_share(share), m_cancel(cancel) {}
    void OnProgress(double fraction) override {
        if (fraction >= m_share)
            m_cancel = true;
    }

private:
    double m_share;
    std::atomic<bool>& m_cancel;
};

TEST_P(ScheduledBackupTest, ACancelledBackupLeavesNothingUnderItsNameAndIsSaidNextTime) {
    PutFile(folder, "halvoret-2026-03-01-091500.zip");
    // Each share cancels at a different stage. Whatever the stage, nothing new stays in the
    // folder, the cancellation is kept as a failure message, and the day stays due.
    for (const double share : {0.0, 0.1, 0.72}) { // before, while packing, while copying
        SCOPED_TRACE(share);
        std::atomic<bool> cancel{false};
        CancelAt progress(share, cancel);
        ScheduledBackupOptions options;
        options.cancel = &cancel;
        options.progress = &progress;
        // At share 0.0 the flag is already set when the run starts, so the cancellation is tested
        // before any progress is reported.
        if (share == 0.0)
            cancel = true;
        const ScheduledBackupResult result = RunScheduledBackup(ConfiguredDatabase(), options);
        EXPECT_EQ(result.outcome, ScheduledOutcome::Cancelled) << result.message;
        EXPECT_EQ(Folder(), std::vector<std::string>{"halvoret-2026-03-01-091500.zip"});
        EXPECT_TRUE(Holds(TakeScheduledBackupFailure().value_or(""), texts::kBackupCancelled));
        EXPECT_TRUE(ScheduledBackupDue());
    }
}

// A progress that ends the process, as a kill would, once the backup has come to a share.
class DieAt final : public BackupProgress {
public:
    explicit DieAt(double share) : m_share(share) {}
    // _exit ends the process at once, without destructors or exit handlers, so nothing gets the
    // chance to clean up. Exit code 0 marks that this point was reached.
    void OnProgress(double fraction) override {
        if (fraction >= m_share)
            _exit(0);
    }

private:
    double m_share;
};

TEST_P(ScheduledBackupTest, AKilledBackupLeavesNoFileUnderItsNameAndIsSaidNextTime) {
    PutFile(folder, "halvoret-2026-03-01-091500.zip");
    const std::vector<std::string> before = Folder();
    for (const double share : {0.2, 0.9}) { // while packing, while copying into the folder
        SCOPED_TRACE(share);
        CAdoDb::CloseIdleConnections();
        // The child runs the backup and dies partway through. If the run returns without reaching
        // the share, the child exits with 1, which fails the status check in the parent.
        const pid_t child = fork();
        if (child == 0) {
            DieAt progress(share);
            ScheduledBackupOptions options;
            options.progress = &progress;
            RunScheduledBackup(ConfiguredDatabase(), options);
            _exit(1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0) << "the child was not killed while working";
        // After the kill, the only dated name may be the one that was there before; a half-written
        // archive must not carry a dated name.
        for (const std::string& name : Folder())
            EXPECT_FALSE(IsScheduledBackupName(name) && name != before.front()) << name;

        // The sweep must remove whatever work the killed child left, restoring the exact earlier
        // listing and leaving an "interrupted" message for the next take.
        SweepLeftoverWork();
        EXPECT_EQ(Folder(), before);
        EXPECT_TRUE(Holds(TakeScheduledBackupFailure().value_or(""), texts::kBackupInterrupted));
        EXPECT_TRUE(ScheduledBackupDue());
    }
}

TEST_P(ScheduledBackupTest, ARegisterWithABackupKeyIsBackedUpSealed) {
    // Once a backup key exists for the register, the scheduled run writes a sealed archive instead
    // of a plain zip.
    ASSERT_TRUE(MakeBackupKey(ConfiguredDatabase(), "backup.key", "a long enough passphrase").ok);
    const ScheduledBackupResult result = RunScheduledBackup(ConfiguredDatabase());
    ASSERT_EQ(result.outcome, ScheduledOutcome::Written) << result.message;
    EXPECT_TRUE(IsSealedArchive(result.archive));
}

TEST_P(ScheduledBackupTest, ADiskThatIsReallyFullIsSaid) {
    // A real filesystem of two 4096-byte pages. The test is skipped wherever one cannot be
    // mounted, such as without the needed rights.
    FullDisk disk(folder, 2 * 4096); // two pages: one for the earlier backup, one free
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Problem();
    PutFile(folder, "halvoret-2026-03-01-091500.zip");
    const std::vector<std::string> before = Folder();
    ExpectKeptFailure(RunScheduledBackup(ConfiguredDatabase()), before, "No space left on device");
}

TEST_P(ScheduledBackupTest, TheAdminToolMakesTodaysBackupForATimer) {
    // The admin tool exits with 0 on success and prints that the archive was written and checked.
    // It exits with 1 on failure, with the reason on stderr, and with 2 on wrong usage.
    EXPECT_EQ(RunAdmin("backup --scheduled"), 0) << ReadBytes("admin.err");
    EXPECT_TRUE(Holds(ReadBytes("admin.out"), "has been written and checked"));
    EXPECT_EQ(FolderListing(folder).size(), 1u);

    // Another day, and the folder has gone.
    SetSchedule(install.path() / "missing", 14);
    std::string error;
    // Clearing LastMade makes today due again. Otherwise the run would meet today's entry instead
    // of the missing folder.
    ASSERT_TRUE(WriteStationSetting("Backup", "LastMade", std::nullopt, error)) << error;
    EXPECT_EQ(RunAdmin("backup --scheduled"), 1);
    EXPECT_TRUE(Holds(ReadBytes("admin.err"), texts::kBackupFolderMissing));
    EXPECT_TRUE(TakeScheduledBackupFailure().has_value())
        << "the program says it at its next start";

    // Both "backup" without "--scheduled" and an extra word after it count as wrong usage.
    for (const char* wrong : {"backup", "backup --scheduled extra"})
        EXPECT_EQ(RunAdmin(wrong), 2) << wrong;
}

// Runs every TEST_P above once on each engine.
HV_ON_BOTH_ENGINES(ScheduledBackupTest);

// Every field is zero-padded to its width: {2026, 1, 9, 7, 5, 3} gives time "070503". Only that
// exact shape with a lower-case ".zip" matches. A time of five or seven digits, an underscore, a
// letter in the date, ".ZIP", or any extra leading or trailing character is rejected.
TEST(ScheduledBackupNames, OnlyTheDatedShapeIsOurs) {
    EXPECT_EQ(ScheduledBackupName({2026, 1, 9, 7, 5, 3}), "halvoret-2026-01-09-070503.zip");
    const std::vector<std::pair<std::string, bool>> cases{
        {"halvoret-2026-01-09-070503.zip", true},   {"halvoret-2026-01-09-07050.zip", false},
        {"halvoret-2026-01-09-0705033.zip", false}, {"halvoret-2026-01-09_070503.zip", false},
        {"halvoret-2026-0a-09-070503.zip", false},  {"halvoret-2026-01-09-070503.ZIP", false},
        {"xhalvoret-2026-01-09-070503.zip", false}, {"halvoret-2026-01-09-070503.zip~", false},
    };
    for (const auto& [name, ours] : cases)
        EXPECT_EQ(IsScheduledBackupName(name), ours) << name;
}

// Cases read from the file: an empty file gives an empty folder, Keep 14 and daily off. Section
// and key names match in any case, and values are trimmed ("/x y " becomes "/x y"). Keep 0 is
// raised to 1, and too large a Keep is lowered to kMostBackupsKept. "7 days" is not a number, so
// Keep falls back to 14. Of the shown values, only "1" turns daily on.
TEST(ScheduledBackupSettings, ReadsWhatTheFileSaysWithinBounds) {
    TempDir dir;
    const fs::path ini = dir.path() / "halvoret.ini";
    struct Case {
        const char* text;
        BackupSchedule expected;
    };
    const std::vector<Case> cases{
        {"", {{}, 14, false}},
        {"[Backup]\nFolder=/media/b\nKeep=5\nDaily=1\n", {"/media/b", 5, true}},
        {"[backup]\nfolder = /x y \nkeep=0\ndaily=yes\n", {"/x y", 1, false}},
        {"[Backup]\nKeep=100000\n", {{}, kMostBackupsKept, false}},
        {"[Backup]\nKeep=7 days\n", {{}, 14, false}},
    };
    for (const Case& c : cases) {
        WriteBytes(ini, c.text);
        EXPECT_EQ(ReadBackupSchedule(ini), c.expected) << c.text;
    }
    std::string error;
    const BackupSchedule written{"/srv/backups", 30, true};
    // Writing and then reading the same file must give back exactly what was written.
    ASSERT_TRUE(WriteBackupSchedule(written, error, ini)) << error;
    EXPECT_EQ(ReadBackupSchedule(ini), written);
}

} // namespace

#pragma once

#include "backup/BackupOptions.h"
#include "common/OleDate.h"
#include "common/StationSettings.h"
#include "data/DatabaseLocation.h"
#include "l10n/Translate.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

// Backups the station makes by itself: once a day, into a folder of its settings, under a
// dated name, each one read back and checked, the oldest removed beyond a number kept.
//
// The plan lives in halvoret.ini:
//   [Backup]
//   Folder=/media/backups   where the backups go
//   Keep=14                 how many dated backups stay in the folder
//   Daily=1                 the program makes one when it closes or at its first start of a day
// and beside it what the station remembers: LastMade= (the day of the last good scheduled
// backup) and LastFailure= (why the last one failed, until it has been said).

inline constexpr int kDefaultBackupsKept = 14;
inline constexpr int kMostBackupsKept = 999;

struct BackupSchedule {
    std::filesystem::path folder;
    int keep = kDefaultBackupsKept;
    bool daily = false;

    bool operator==(const BackupSchedule&) const = default;
};

// The plan as the file holds it; a missing or unreadable Keep is the default, and a Keep
// outside 1..kMostBackupsKept is held at the nearest end.
BackupSchedule ReadBackupSchedule(const std::filesystem::path& settings = kStationSettingsFile);
// Writes Folder, Keep and Daily, keeping the rest of the file. False with a reason.
bool WriteBackupSchedule(const BackupSchedule& schedule, std::string& error,
                         const std::filesystem::path& settings = kStationSettingsFile);

// "halvoret-YYYY-MM-DD-HHMMSS.zip": the name of a scheduled backup made at that local time.
// Names sort as their times do. A sealed backup keeps the suffix every backup has.
std::string ScheduledBackupName(const DateTime& at);
// Whether a file name is one of those names (nothing else in the folder is ever removed).
bool IsScheduledBackupName(std::string_view name);

// Whether today's scheduled backup (by the program's clock) is still to be made.
bool ScheduledBackupDue(const std::filesystem::path& settings = kStationSettingsFile);

// How a scheduled backup runs, and the seams its tests use.
struct ScheduledBackupOptions {
    std::filesystem::path settings = kStationSettingsFile;
    BackupProgress* progress = nullptr;
    // Set by another thread to stop the backup at its next step.
    const std::atomic<bool>* cancel = nullptr;
    // Test seams: the copy into the folder fails after this many bytes as a full disk would;
    // every block read back for the check passes through alterReadBack (at its offset); the
    // steps of the archive itself fail where injectFault says.
    std::optional<std::uintmax_t> failWriteAt;
    std::function<void(std::uintmax_t offset, std::span<char> block)> alterReadBack;
    std::function<bool(FaultPoint)> injectFault;
};

enum class ScheduledOutcome {
    Written,     // a new backup is in the folder and has been checked
    AlreadyMade, // today's backup had been made; nothing was done
    Failed,      // no good backup was made; the reason has been kept for the next start
    Cancelled,   // stopped before it was complete; kept for the next start like a failure
};

struct ScheduledBackupResult {
    ScheduledOutcome outcome = ScheduledOutcome::Failed;
    std::filesystem::path archive;              // the backup written (also a damaged register's)
    std::vector<std::filesystem::path> removed; // older backups removed beyond Keep
    std::string message; // for the operator: what was done, or why nothing was

    bool ok() const {
        return outcome == ScheduledOutcome::Written || outcome == ScheduledOutcome::AlreadyMade;
    }
};

// Makes today's backup of the register unless it has been made: a consistent snapshot packed
// (and sealed when the register has a backup key) beside the register, copied into the
// folder through a work file while its digest is taken, written through to the disk, read
// back and compared, and only then given its dated name. After that success the day is
// remembered, a kept failure is forgotten and the oldest dated backups beyond Keep are
// removed. Whatever fails leaves the folder as it was, apart from a damaged register's
// backup, which is kept (a copy is worth most then) but counts as a failure. A failure or a
// cancel is kept in the settings file until TakeScheduledBackupFailure; so is a backup that
// never ended (the process killed, the power lost): it is noted as interrupted before it
// begins, and the note is replaced by its end.
ScheduledBackupResult RunScheduledBackup(const DatabaseLocation& database,
                                         const ScheduledBackupOptions& options = {});

// The failure of a scheduled backup not said yet, removed from the file as it is taken.
std::optional<std::string>
TakeScheduledBackupFailure(const std::filesystem::path& settings = kStationSettingsFile);

namespace texts {
// %1 the folder, %2 the reason.
inline constexpr std::string_view kScheduledBackupFailed =
    HV_TEXT("hv", "The scheduled backup into %1 was not made: %2.");
// %1 the backup file.
inline constexpr std::string_view kScheduledBackupWritten =
    HV_TEXT("hv", "The backup %1 has been written and checked.");
inline constexpr std::string_view kScheduledBackupAlreadyMade =
    HV_TEXT("hv", "Today's backup has been made already.");
inline constexpr std::string_view kNoBackupFolder = HV_TEXT("hv", "no backup folder is set");
inline constexpr std::string_view kBackupFolderMissing = HV_TEXT("hv", "the folder does not exist");
inline constexpr std::string_view kBackupFolderNotAFolder = HV_TEXT("hv", "it is not a folder");
inline constexpr std::string_view kBackupCancelled =
    HV_TEXT("hv", "it was cancelled before it was complete");
inline constexpr std::string_view kBackupInterrupted = HV_TEXT(
    "hv", "it was interrupted before it was complete (the program or the computer stopped)");
inline constexpr std::string_view kBackupReadsBackDifferent =
    HV_TEXT("hv", "the copy in the folder reads back different from what was written");
// %1 the damage, %2 the backup file.
inline constexpr std::string_view kScheduledBackupOfDamaged = HV_TEXT(
    "hv", "the register failed its check (%1); the backup %2 was kept and no older backup was "
          "removed");
// %1 the backup file, %2 the reason.
inline constexpr std::string_view kOldBackupNotRemoved =
    HV_TEXT("hv", " The older backup %1 could not be "
                  "removed: %2.");
} // namespace texts

} // namespace hv

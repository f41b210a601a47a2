/*
 * Makes the station's once-a-day backup. RunScheduledBackup checks that today's backup is due and
 * that the configured folder exists, notes the run as interrupted in the settings, and calls
 * MakeScheduledBackup. MakeScheduledBackup packs a snapshot with WriteBackup into a work file,
 * copies it into the folder while hashing every byte with SHA-256, syncs it, hashes it again as
 * read back, and calls Publish only when the two digests match. On success the day goes into
 * LastMade, LastFailure is cleared and dated backups beyond Keep are removed; any other end leaves
 * its reason in LastFailure until TakeScheduledBackupFailure takes it.
 */
#include "backup/ScheduledBackup.h"

#include "backup/BackupArchive.h"
#include "backup/DatabaseBackup.h"
#include "backup/DatabaseFiles.h"
#include "common/WorkFiles.h"
#include "data/OperatorTexts.h"
#include "l10n/Translate.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>
#include <utility>

namespace hv {
namespace fs = std::filesystem;

namespace {

// Section and keys in the station settings file: the schedule the operator sets, and what the
// station remembers between runs.
constexpr std::string_view kSection = "Backup";
constexpr std::string_view kFolderKey = "Folder";
constexpr std::string_view kKeepKey = "Keep";
constexpr std::string_view kDailyKey = "Daily";
constexpr std::string_view kLastMadeKey = "LastMade";
constexpr std::string_view kLastFailureKey = "LastFailure";

// A scheduled backup's name is this prefix, a stamp as long as kStampShape, and the suffix;
// IsScheduledBackupName checks exactly that, so only such files are counted or removed.
constexpr std::string_view kNamePrefix = "halvoret-";
constexpr std::string_view kNameSuffix = ".zip";
// "YYYY-MM-DD-HHMMSS": where the digits are.
constexpr std::string_view kStampShape = "dddd-dd-dd-dddddd";

// Bytes copied into the folder, and read back, per block.
constexpr std::size_t kCopyBlock = 256 * 1024;

// The shares of the whole run: packing, copying into the folder, reading back.
constexpr double kPacked = 0.7;
// Copying fills the run from kPacked to kCopied; the read-back reports 1.0 only when it ends, so
// it covers the share from kCopied to the end.
constexpr double kCopied = 0.95;

using Digest = std::array<unsigned char, crypto_hash_sha256_BYTES>;

// Must be called right after the failing system call, before anything else can change errno.
std::string ErrnoText() {
    return std::strerror(errno);
}

// The same date text is stored under LastMade and compared by ScheduledBackupDue, so both must
// come from this function.
std::string Today() {
    return FormatDate(LocalNow());
}

// A null cancel pointer means the run cannot be cancelled.
bool Cancelled(const ScheduledBackupOptions& options) {
    return options.cancel && options.cancel->load();
}

// A file descriptor closed when it goes.
class Descriptor {
public:
    // Takes the result of open as it is; a negative value from a failed open is held and never
    // closed.
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    // The descriptor is handed over before closing, so the destructor never closes it a second
    // time, even when close fails; close can report a delayed write error, which is why its result
    // is returned.
    bool Close() { return ::close(std::exchange(m_fd, -1)) == 0; }

private:
    int m_fd;
};

// Asks the system to forget its cached pages of a file written through to the disk, so that
// reading it back reads what the disk holds. Advice only.
void ForgetCachedPages(int fd) {
#ifdef POSIX_FADV_DONTNEED
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
#else
    (void)fd;
#endif
}

// Loops because write may take fewer bytes than asked. EINTR retries; any other error, or a write
// of zero bytes, returns false, so the loop cannot spin.
bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Cancelled is kept apart from Failed so the caller reports a cancel rather than a failure.
enum class CopyEnd { Done, Failed, Cancelled };

// Copies from into the existing file to, taking the digest of every byte as it is written,
// and writes it through to the disk.
CopyEnd CopyTakingDigest(const fs::path& from, const fs::path& to,
                         const ScheduledBackupOptions& options, Digest& digest,
                         std::string& error) {
    // There is no O_CREAT: the destination must already exist, and the caller creates it first;
    // O_TRUNC empties whatever it held.
    Descriptor in(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
    Descriptor out(::open(to.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
    if (in.get() < 0 || out.get() < 0) {
        error = texts::FillText(Tr(HV_TEXT("hv", "cannot copy the backup into the folder: %1")),
                                {ErrnoText()});
        return CopyEnd::Failed;
    }
    std::error_code ec;
    // The size only scales progress. If it cannot be read, it counts as 0 and is raised to 1, so
    // the division below never divides by zero.
    const double size = std::max<double>(1.0, static_cast<double>(fs::file_size(from, ec)));
    // Reports this copy's fraction inside the kPacked..kCopied share of the whole run.
    const ProgressStage progress(options.progress, kPacked, kCopied);
    crypto_hash_sha256_state state;
    crypto_hash_sha256_init(&state);
    std::vector<char> block(kCopyBlock);
    std::uintmax_t written = 0;
    for (;;) {
        // The cancel flag is checked once per block, so a cancel is seen within one block of 256
        // KiB.
        if (Cancelled(options))
            return CopyEnd::Cancelled;
        const ssize_t got = ::read(in.get(), block.data(), block.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            error = texts::FillText(Tr(HV_TEXT("hv", "cannot read the packed backup: %1")),
                                    {ErrnoText()});
            return CopyEnd::Failed;
        }
        if (got == 0)
            break;
        std::size_t count = static_cast<std::size_t>(got);
        // Test seam: when this block would carry the total past failWriteAt, only the bytes up to
        // it are written, and the copy then fails with ENOSPC as a full disk would. With full
        // blocks and failWriteAt 300000, the first block of 262144 passes and the second is cut to
        // 37856.
        const bool full = options.failWriteAt && written + count > *options.failWriteAt;
        if (full)
            count = static_cast<std::size_t>(*options.failWriteAt - written);
        // The shortened write still happens first, so the file holds exactly failWriteAt bytes
        // when the simulated full disk is reported.
        if (!WriteAll(out.get(), block.data(), count) || full) {
            if (full)
                errno = ENOSPC;
            error = texts::FillText(Tr(HV_TEXT("hv", "cannot write %1: %2")),
                                    {to.string(), ErrnoText()});
            return CopyEnd::Failed;
        }
        // Only bytes that were actually written reach the digest, so it describes the file's
        // content.
        crypto_hash_sha256_update(&state, reinterpret_cast<const unsigned char*>(block.data()),
                                  count);
        written += count;
        progress(static_cast<double>(written) / size);
    }
    crypto_hash_sha256_final(&state, digest.data());
    // fsync comes before the read-back, so the comparison can read what the disk holds; close is
    // checked as well, because it can report a write error of its own.
    if (::fsync(out.get()) != 0 || !out.Close()) {
        error = texts::FillText(Tr(HV_TEXT("hv", "cannot write %1 to the disk: %2")),
                                {to.string(), ErrnoText()});
        return CopyEnd::Failed;
    }
    return CopyEnd::Done;
}

// The digest of a file as the disk gives it back.
bool DigestReadBack(const fs::path& file, const ScheduledBackupOptions& options, Digest& digest,
                    std::string& error) {
    // Reads the whole file again, hashing each block. The test hook may change a block before it
    // is hashed, which makes the digests differ as damage on the disk would.
    Descriptor in(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0) {
        error = texts::FillText(Tr(HV_TEXT("hv", "cannot read back %1: %2")),
                                {file.string(), ErrnoText()});
        return false;
    }
    ForgetCachedPages(in.get());
    crypto_hash_sha256_state state;
    crypto_hash_sha256_init(&state);
    std::vector<char> block(kCopyBlock);
    std::uintmax_t offset = 0;
    for (;;) {
        const ssize_t got = ::read(in.get(), block.data(), block.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            error = texts::FillText(Tr(HV_TEXT("hv", "cannot read back %1: %2")),
                                    {file.string(), ErrnoText()});
            return false;
        }
        if (got == 0)
            break;
        const std::span<char> read(block.data(), static_cast<std::size_t>(got));
        if (options.alterReadBack)
            options.alterReadBack(offset, read);
        crypto_hash_sha256_update(&state, reinterpret_cast<const unsigned char*>(read.data()),
                                  read.size());
        offset += read.size();
    }
    crypto_hash_sha256_final(&state, digest.data());
    // Reaching 1.0 marks the end of the whole run; the read-back reports nothing before it.
    ReportProgress(options.progress, 1.0);
    return true;
}

// Where the backup is packed before it goes into the folder: beside the register's file, or
// in the station's database folder for a register on a server.
fs::path PackingPlace(const DatabaseLocation& database, std::string& error) {
    // A register on a server has no local file. If RegisterCopyFolder gives an empty folder, the
    // empty path returned here makes the caller fail, with whatever error that call left.
    if (database.engine != DbEngine::PostgreSQL)
        return database.target;
    const fs::path folder = RegisterCopyFolder(error);
    return folder.empty() ? fs::path() : folder / kBackupEntryName;
}

// Why the folder cannot take a backup; nothing when it can.
std::optional<std::string_view> FolderProblem(const fs::path& folder) {
    // The empty path is checked first, so an unset folder gets its own text.
    if (folder.empty())
        return Tr(texts::kNoBackupFolder);
    std::error_code ec;
    // The error code keeps status from throwing. On error the status is not known, so exists is
    // false and a folder that cannot be examined is reported as missing.
    const fs::file_status status = fs::status(folder, ec);
    if (!fs::exists(status))
        return Tr(texts::kBackupFolderMissing);
    if (!fs::is_directory(status))
        return Tr(texts::kBackupFolderNotAFolder);
    return std::nullopt;
}

// What one try produced. archive is set only after Publish succeeded, for a written backup or a
// damaged register's backup; reason is empty when Written.
struct Attempt {
    ScheduledOutcome outcome = ScheduledOutcome::Failed;
    std::string reason;
    fs::path archive;
};

Attempt Failure(std::string reason) {
    return {ScheduledOutcome::Failed, std::move(reason), {}};
}

Attempt Cancel() {
    return {ScheduledOutcome::Cancelled, std::string(Tr(texts::kBackupCancelled)), {}};
}

// Packs the backup beside the register, then copies it into the folder under its dated name.
Attempt MakeScheduledBackup(const DatabaseLocation& database, const fs::path& folder,
                            const ScheduledBackupOptions& options) {
    std::string error;
    const fs::path place = PackingPlace(database, error);
    WorkFile packed;
    // An empty place means PackingPlace failed and has already set error.
    if (place.empty() || !packed.Create(place, "scheduled", error))
        return Failure(error);

    BackupOptions backupOptions;
    // Every fault point that WriteBackup consults also checks the cancel flag, so a cancel stops
    // packing at its next step; the test hook can fail any point as well.
    backupOptions.injectFault = [&options](FaultPoint point) {
        return Cancelled(options) || (options.injectFault && options.injectFault(point));
    };
    // Maps WriteBackup's own 0..1 into the first share of the run, 0..kPacked.
    struct PackingProgress final : BackupProgress {
        explicit PackingProgress(BackupProgress* overall) : stage(overall, 0.0, kPacked) {}
        void OnProgress(double fraction) override { stage(fraction); }
        ProgressStage stage;
    } packingProgress(options.progress);
    backupOptions.progress = &packingProgress;
    const BackupResult packing = WriteBackup(database, packed.path().string(), backupOptions);
    // Cancel is checked before the packing result, because a cancel reaches WriteBackup as an
    // injected fault and would otherwise be reported as a failure.
    if (Cancelled(options))
        return Cancel();
    if (!packing.ok)
        return Failure(packing.reason);

    // The name is taken from the clock after packing, so its stamp is when the copy began, not
    // when the run started.
    const fs::path target = folder / ScheduledBackupName(LocalNow());
    PublishedFile copy;
    if (!copy.Create(target, "partial", error))
        return Failure(error);
    // Two digests: one of the bytes as written, one of the bytes as the disk returns them.
    Digest written{}, readBack{};
    switch (CopyTakingDigest(packed.path(), copy.path(), options, written, error)) {
    case CopyEnd::Done:
        break;
    case CopyEnd::Cancelled:
        return Cancel();
    case CopyEnd::Failed:
        return Failure(error);
    }
    if (!DigestReadBack(copy.path(), options, readBack, error))
        return Failure(error);
    // A mismatch returns before Publish, so a copy that does not read back the same never reaches
    // Publish.
    if (written != readBack)
        return Failure(std::string(Tr(texts::kBackupReadsBackDifferent)));
    if (!copy.Publish(error))
        return Failure(error);
    // A damaged register's backup is published first and then reported as Failed, with its path.
    // The run therefore keeps the reason in LastFailure, leaves LastMade unchanged and removes no
    // older backup.
    if (packing.damaged)
        return {ScheduledOutcome::Failed,
                texts::FillText(Tr(texts::kScheduledBackupOfDamaged),
                                {packing.reason, target.string()}),
                target};
    return {ScheduledOutcome::Written, {}, target};
}

// The dated backups in the folder, newest first.
std::vector<fs::path> DatedBackups(const fs::path& folder) {
    std::vector<fs::path> found;
    std::error_code ec;
    // If iteration fails, the scan stops and returns what it has found so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code statusError;
        // symlink_status keeps links out: only regular files with the exact dated name are listed.
        if (fs::is_regular_file(it->symlink_status(statusError)) &&
            IsScheduledBackupName(it->path().filename().string()))
            found.push_back(it->path());
    }
    // Descending by name is newest first, because every stamp field is zero-padded and ordered
    // from year down to second.
    std::sort(found.begin(), found.end(), [](const fs::path& a, const fs::path& b) {
        return a.filename().string() > b.filename().string();
    });
    return found;
}

// Removes the dated backups beyond the newest keep; what cannot be removed is said.
void RemoveOldBackups(const fs::path& folder, int keep, ScheduledBackupResult& result) {
    const std::vector<fs::path> dated = DatedBackups(folder);
    // Index keep and every index after it are the oldest: with keep 14 and 16 found, the last two
    // go. A file already gone makes remove return false without an error, and it is passed over
    // silently.
    for (std::size_t i = static_cast<std::size_t>(keep); i < dated.size(); ++i) {
        std::error_code ec;
        if (fs::remove(dated[i], ec))
            result.removed.push_back(dated[i]);
        else if (ec)
            result.message +=
                texts::FillText(Tr(texts::kOldBackupNotRemoved), {dated[i].string(), ec.message()});
    }
}

// Keeps a failure for the next start; the text says where the backup was to go.
void KeepFailure(const fs::path& folder, const ScheduledBackupOptions& options,
                 ScheduledBackupResult& result, const std::string& reason) {
    // The caller gets the message as it is; the stored copy has its line breaks turned into spaces
    // so it fits on one settings line.
    result.message = texts::FillText(Tr(texts::kScheduledBackupFailed), {folder.string(), reason});
    std::string line = result.message;
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    std::string error;
    // A failed write is added to the message, so the operator learns that the failure could not be
    // kept for the next start.
    if (!WriteStationSetting(kSection, kLastFailureKey, line, error, options.settings))
        result.message += " " + error + ".";
}

} // namespace

BackupSchedule ReadBackupSchedule(const fs::path& settings) {
    BackupSchedule schedule;
    if (auto folder = ReadStationSetting(kSection, kFolderKey, settings))
        schedule.folder = *folder;
    if (auto keep = ReadStationSetting(kSection, kKeepKey, settings)) {
        int value = 0;
        // from_chars must consume the whole value, so "14x" or " 14" leave the default. "0"
        // becomes 1, and "5000" becomes kMostBackupsKept.
        const auto [end, ec] = std::from_chars(keep->data(), keep->data() + keep->size(), value);
        if (ec == std::errc() && end == keep->data() + keep->size())
            schedule.keep = std::clamp(value, 1, kMostBackupsKept);
    }
    // Only the exact text "1" turns daily backups on; a missing key compares unequal and leaves
    // them off.
    schedule.daily = ReadStationSetting(kSection, kDailyKey, settings) == "1";
    return schedule;
}

bool WriteBackupSchedule(const BackupSchedule& schedule, std::string& error,
                         const fs::path& settings) {
    const std::string folder = schedule.folder.string();
    // The three writes run in order and stop at the first failure, which leaves error set. An
    // empty folder is passed as nullopt rather than as empty text.
    return WriteStationSetting(kSection, kFolderKey,
                               folder.empty() ? std::nullopt
                                              : std::optional<std::string_view>(folder),
                               error, settings) &&
           WriteStationSetting(kSection, kKeepKey, std::to_string(schedule.keep), error,
                               settings) &&
           WriteStationSetting(kSection, kDailyKey, schedule.daily ? "1" : "0", error, settings);
}

std::string ScheduledBackupName(const DateTime& at) {
    char stamp[32];
    // Every field is zero-padded to a fixed width. With fields in range, the stamp is 17
    // characters, well within the 32 of the buffer.
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d-%02d%02d%02d", at.year, at.month, at.day,
                  at.hour, at.minute, at.second);
    return std::string(kNamePrefix) + stamp + std::string(kNameSuffix);
}

bool IsScheduledBackupName(std::string_view name) {
    // The length is checked first, so the substring below always has exactly kStampShape's length.
    if (name.size() != kNamePrefix.size() + kStampShape.size() + kNameSuffix.size() ||
        !name.starts_with(kNamePrefix) || !name.ends_with(kNameSuffix))
        return false;
    const std::string_view stamp = name.substr(kNamePrefix.size(), kStampShape.size());
    // A 'd' in the shape demands a digit, and any other character must match itself, so a letter
    // where a digit belongs, or a '_' where a '-' belongs, fails.
    return std::equal(stamp.begin(), stamp.end(), kStampShape.begin(), [](char c, char shape) {
        return shape == 'd' ? std::isdigit(static_cast<unsigned char>(c)) != 0 : c == shape;
    });
}

bool ScheduledBackupDue(const fs::path& settings) {
    // Due whenever LastMade differs from today, including when it is missing; a LastMade later
    // than today, after the clock was set back, also makes it due.
    return ReadStationSetting(kSection, kLastMadeKey, settings) != Today();
}

ScheduledBackupResult RunScheduledBackup(const DatabaseLocation& database,
                                         const ScheduledBackupOptions& options) {
    ScheduledBackupResult result;
    // The due check comes first, so a second run on the same day changes nothing, not even a kept
    // failure note.
    if (!ScheduledBackupDue(options.settings)) {
        result.outcome = ScheduledOutcome::AlreadyMade;
        result.message = Tr(texts::kScheduledBackupAlreadyMade);
        return result;
    }
    const BackupSchedule schedule = ReadBackupSchedule(options.settings);
    // A folder problem is kept as a failure without any attempt, and outcome stays at its default,
    // Failed.
    if (const auto problem = FolderProblem(schedule.folder)) {
        KeepFailure(schedule.folder, options, result, std::string(*problem));
        return result;
    }
    // The day is taken before the work, so a backup begun before midnight counts for its day.
    const std::string day = Today();
    // Until the backup ends, the settings say it was interrupted.
    KeepFailure(schedule.folder, options, result, std::string(Tr(texts::kBackupInterrupted)));
    Attempt attempt = MakeScheduledBackup(database, schedule.folder, options);
    result.outcome = attempt.outcome;
    result.archive = attempt.archive;
    // Failed and Cancelled both end here, and the interrupted note is replaced by the actual
    // reason.
    if (attempt.outcome != ScheduledOutcome::Written) {
        KeepFailure(schedule.folder, options, result, attempt.reason);
        return result;
    }
    result.message =
        texts::FillText(Tr(texts::kScheduledBackupWritten), {attempt.archive.string()});
    std::string error;
    // LastMade is written before LastFailure is cleared; if the first write fails, the second is
    // not tried. Either way the backup stands, and only a note is added to the message.
    if (!WriteStationSetting(kSection, kLastMadeKey, day, error, options.settings) ||
        !WriteStationSetting(kSection, kLastFailureKey, std::nullopt, error, options.settings))
        result.message += " " + error + ".";
    // Removal follows only a published, checked backup, so a failing run never shrinks what the
    // folder holds.
    RemoveOldBackups(schedule.folder, schedule.keep, result);
    return result;
}

std::optional<std::string> TakeScheduledBackupFailure(const fs::path& settings) {
    // An empty LastFailure counts as none. The key is cleared as the text is taken, and a failure
    // to clear it is ignored, so the same text may come back at the next start.
    std::optional<std::string> failure = ReadStationSetting(kSection, kLastFailureKey, settings);
    if (!failure || failure->empty())
        return std::nullopt;
    std::string error;
    WriteStationSetting(kSection, kLastFailureKey, std::nullopt, error, settings);
    return failure;
}

} // namespace hv

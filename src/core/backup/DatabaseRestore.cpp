#include "backup/DatabaseRestore.h"

#include "access/RegisterVersion.h"
#include "access/Trail.h"
#include "backup/BackupArchive.h"
#include "backup/DatabaseFiles.h"
#include "backup/SealTexts.h"
#include "backup/SealedArchive.h"
#include "backup/ServerRegister.h"
#include "common/WorkFiles.h"
#include "data/AdoDb.h"
#include "data/MessageSink.h"
#include "data/OperatorTexts.h"
#include "data/StringTable.h"
#include "l10n/Translate.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace hv {
namespace fs = std::filesystem;

namespace {

// A restore step that failed: the text the operator gets.
struct Failure {
    std::string text;
};

Failure Unchanged(std::string_view what, std::string_view reason) {
    return {std::string(what) + std::string(reason) + "." +
            std::string(Tr(texts::kDatabaseUnchanged))};
}

Failure ArchiveFailure(ArchiveProblem problem, const std::string& reason) {
    switch (problem) {
    case ArchiveProblem::NotABackup:
        return {std::string(Tr(LoadString(ids::BackupDatabaseNotFound)))};
    case ArchiveProblem::Damaged:
        return Unchanged(Tr(texts::kArchiveDamaged), reason);
    case ArchiveProblem::CannotWrite:
    case ArchiveProblem::None:
        break;
    }
    return Unchanged(Tr(texts::kCannotExtract), reason);
}

// Room the copy's folder must keep free for the engine's work files beside the copy while
// it is checked and put in place. A restore that failed with less left ran out of space.
constexpr std::uintmax_t kRoomForChecking = 1024 * 1024;

bool OutOfSpace(const fs::path& copy) {
    std::error_code ec;
    const fs::space_info space =
        fs::space(copy.parent_path().empty() ? "." : copy.parent_path(), ec);
    return !ec && space.available < kRoomForChecking;
}

Failure DiskFull(const fs::path& copy) {
    const fs::path folder = copy.parent_path().empty() ? fs::path(".") : copy.parent_path();
    return {texts::FillText(Tr(texts::kRestoreDiskFull), {folder.string()}) +
            std::string(Tr(texts::kDatabaseUnchanged))};
}

Outcome BringCopyForward(const fs::path& copy) {
    CAdoDb db;
    db.KeepFailures(true);
    if (!db.Open(copy.string()))
        return Outcome::Failed(db.LastError());
    return BringRegisterForward(db);
}

Failure SealFailure(std::string_view text) {
    return {std::string(text) + std::string(Tr(texts::kDatabaseUnchanged))};
}

// Decrypts a sealed archive into the work file unsealed, beside the copy (so its plain
// bytes stay in the register's own folder). Empty on success.
std::optional<Failure> UnsealBeside(const fs::path& archive, const WorkFile& copy,
                                    const BackupOptions& options, WorkFile& unsealed) {
    if (!options.unsealWith)
        return SealFailure(Tr(texts::kSealedNeedsKey));
    const OpenedKey opened =
        OpenBackupKeyFile(options.unsealWith->keyFile, options.unsealWith->passphrase);
    if (!opened.key)
        return SealFailure(opened.message);
    std::string reason;
    if (!unsealed.Create(copy.path(), "unsealed", reason))
        return Unchanged(Tr(texts::kCannotExtract), reason);
    switch (UnsealArchive(archive, *opened.key, unsealed.path(), reason)) {
    case UnsealProblem::None:
        return std::nullopt;
    case UnsealProblem::CannotWrite:
        return OutOfSpace(copy.path()) ? DiskFull(copy.path())
                                       : Unchanged(Tr(texts::kCannotExtract), reason);
    case UnsealProblem::NotSealed:
    case UnsealProblem::TooNew:
    case UnsealProblem::OtherKey:
    case UnsealProblem::Damaged:
    case UnsealProblem::Incomplete:
        break;
    }
    return SealFailure(reason);
}

// Extracts and checks the archive's database beside the live file. Empty on success. A step
// that fails while the disk has no room left blames the disk, not the backup. A sealed
// archive is decrypted first, beside the copy.
std::optional<Failure> PrepareCopy(const fs::path& sealedOrPlain, const WorkFile& copy,
                                   const BackupOptions& options) {
    fs::path archive = sealedOrPlain;
    WorkFile unsealed;
    if (IsSealedArchive(sealedOrPlain)) {
        if (std::optional<Failure> failure = UnsealBeside(sealedOrPlain, copy, options, unsealed))
            return failure;
        archive = unsealed.path();
    }
    std::string reason;
    const ArchiveProblem problem = ExtractBackupEntry(
        archive, kBackupEntryName, copy.path(), ProgressStage(options.progress, 0.0, 0.8), reason);
    unsealed.Discard();
    if (problem == ArchiveProblem::CannotWrite && OutOfSpace(copy.path()))
        return DiskFull(copy.path());
    if (problem != ArchiveProblem::None)
        return ArchiveFailure(problem, reason);
    if (options.Refused(FaultPoint::AfterExtraction))
        return Unchanged(Tr(texts::kCannotExtract), Tr(texts::kRefused));

    if (!CheckRestorableDatabase(copy.path(), reason))
        return OutOfSpace(copy.path()) ? DiskFull(copy.path())
                                       : Unchanged(Tr(texts::kNoUsableDatabase), reason);
    // A backup of an older register is restored upgraded, as the program upgrades a file
    // when it starts; one of a newer program is refused.
    if (const Outcome forward = BringCopyForward(copy.path()); !forward)
        return OutOfSpace(copy.path()) ? DiskFull(copy.path())
                                       : Unchanged(Tr(texts::kNoUsableDatabase), forward.message);
    // The copy must be on the disk before the rename may publish it. (A test's fault after
    // the check stands for this write failing.)
    if (options.Refused(FaultPoint::AfterCheck))
        return Unchanged(Tr(texts::kCannotExtract), Tr(texts::kRefused));
    if (!SyncFile(copy.path(), reason))
        return Unchanged(Tr(texts::kCannotExtract), reason);
    ReportProgress(options.progress, 0.9);
    return std::nullopt;
}

// The files the engine keeps beside the live database, moved aside under work names while
// the new file is put in place: put back when that fails, removed once it has succeeded.
// A live file the engine cannot read may still have committed rows in its log, so nothing
// of it is deleted before the replacement is done; a process that ends before it is done
// has them put back by the next sweep, for as long as the copy has not taken the live name.
class CompanionsAside {
public:
    CompanionsAside() = default;
    CompanionsAside(const CompanionsAside&) = delete;
    CompanionsAside& operator=(const CompanionsAside&) = delete;
    ~CompanionsAside() { PutBack(); }

    bool MoveAside(const fs::path& live, const fs::path& copy, std::string& error) {
        for (const fs::path& companion : DatabaseCompanions(live)) {
            std::error_code ec;
            if (!fs::exists(companion, ec))
                continue;
            auto moved = std::make_unique<Moved>();
            moved->original = companion;
            moved->aside = SiblingName(companion, "aside");
            if (!moved->note.Open({{moved->aside, companion, copy}}, error))
                return false;
            fs::rename(companion, moved->aside, ec);
            if (ec) {
                error = texts::FillText(Tr(HV_TEXT("hv", "cannot move %1 aside: %2")),
                                        {companion.string(), ec.message()});
                return false;
            }
            m_moved.push_back(std::move(moved));
        }
        return true;
    }

    // The replacement is done: what was moved aside belongs to the old file; remove it.
    void Discard() {
        for (const auto& m : m_moved) {
            std::error_code ec;
            fs::remove(m->aside, ec);
        }
        m_moved.clear();
    }

    void PutBack() {
        for (const auto& m : m_moved) {
            std::error_code ec;
            fs::rename(m->aside, m->original, ec);
        }
        m_moved.clear();
    }

private:
    struct Moved {
        fs::path original;
        fs::path aside;
        WorkRecord note;
    };
    std::vector<std::unique_ptr<Moved>> m_moved;
};

// Puts the checked copy in the live file's place. Empty on success.
std::optional<Failure> ReplaceLiveDatabase(const fs::path& live, WorkFile& copy,
                                           const BackupOptions& options) {
    std::string reason;
    // No connection of this process may stay open on the file it replaces.
    CAdoDb::CloseIdleConnections();
    // Settling first folds what the log holds into the file, so the old database is whole
    // on its own. A file the engine cannot read has nothing to settle.
    if (SettleDatabase(live, options.busyTimeout, reason) == SettleResult::InUse)
        return Failure{std::string(Tr(texts::kDatabaseInUse)) +
                       std::string(Tr(texts::kDatabaseUnchanged))};
    // The companions must never be replayed onto the restored file, and never be lost
    // before it is in place.
    CompanionsAside companions;
    if (!companions.MoveAside(live, copy.path(), reason))
        return Unchanged(Tr(texts::kCannotReplace), reason);
    if (options.Refused(FaultPoint::Replace))
        return Unchanged(Tr(texts::kCannotReplace), Tr(texts::kRefused));
    if (!ReplaceFile(copy.path(), live, reason))
        return Unchanged(Tr(texts::kCannotReplace), reason);
    companions.Discard();
    // Checking the copy may have left log files under its work name.
    RemoveDatabaseCompanions(copy.path(), reason);
    copy.Keep();
    return std::nullopt;
}

// The restored register records its restore: the entry goes into the checked copy, which
// is on the disk whole, entry and all, before it takes the live file's place.
std::optional<Failure> RecordRestore(const fs::path& copy) {
    const Outcome recorded = AppendTrail(DatabaseLocation{DbEngine::SQLite, copy.string()},
                                         {TrailAction::Restored, {}, {}, {}, {}});
    if (!recorded)
        return Unchanged(Tr(texts::kCannotReplace), recorded.message);
    // The entry's connection has closed, which folded its log into the file.
    std::string reason;
    if (!SyncFile(copy, reason))
        return Unchanged(Tr(texts::kCannotReplace), reason);
    return std::nullopt;
}

RestoreResult Fail(const Failure& failure) {
    ShowMessage(failure.text);
    return {RestoreOutcome::Failed, failure.text};
}

// The archive's database checked into a work file beside `beside`, the operator asked, and
// then put in place by replace; in that order, whatever takes the copy.
template <typename Replace>
RestoreResult CheckAskReplace(const std::string& archivePath, const fs::path& beside,
                              const BackupOptions& options, Replace replace) {
    std::string reason;
    WorkFile copy;
    if (!copy.Create(beside, "restore", reason))
        return Fail(Unchanged(Tr(texts::kCannotExtract), reason));
    if (std::optional<Failure> failure = PrepareCopy(archivePath, copy, options))
        return Fail(*failure);
    if (!AskYesNo(ids::DatabaseWillBeReplaced))
        return {RestoreOutcome::Declined, {}};
    if (std::optional<Failure> failure = replace(copy))
        return Fail(*failure);
    ReportProgress(options.progress, 1.0);
    return {RestoreOutcome::Restored, {}};
}

// The checked copy goes to the folder of the station's own database file, where copies of
// the register are kept; the server takes its rows.
RestoreResult RestoreServerRegister(const std::string& archivePath, const std::string& url,
                                    const BackupOptions& options) {
    std::string reason;
    const fs::path folder = RegisterCopyFolder(reason);
    if (folder.empty())
        return Fail(Unchanged(Tr(texts::kCannotExtract), reason));
    return CheckAskReplace(archivePath, folder / kBackupEntryName, options,
                           [&](WorkFile& copy) -> std::optional<Failure> {
                               std::string reason;
                               if (ReplaceServerRegister(url, copy.path(), options, reason))
                                   return std::nullopt;
                               return Unchanged(Tr(texts::kCannotReplace), reason);
                           });
}

} // namespace

RestoreResult RestoreDatabase(const std::string& archivePath, const DatabaseLocation& database,
                              const BackupOptions& options) {
    if (database.engine == DbEngine::PostgreSQL)
        return RestoreServerRegister(archivePath, database.target, options);
    return RestoreDatabase(archivePath, database.target, options);
}

RestoreResult RestoreDatabase(const std::string& archivePath, const std::string& databasePath,
                              const BackupOptions& options) {
    const fs::path live = databasePath;
    const fs::path folder = live.parent_path().empty() ? fs::path(".") : live.parent_path();
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return Fail(Unchanged(Tr(texts::kNoDatabaseFolder), folder.string()));

    return CheckAskReplace(archivePath, live, options, [&](WorkFile& copy) {
        if (std::optional<Failure> failure = RecordRestore(copy.path()))
            return failure;
        return ReplaceLiveDatabase(live, copy, options);
    });
}

} // namespace hv

#include "backup/DatabaseBackup.h"

#include "access/RegisterVersion.h"
#include "access/Trail.h"
#include "access/TrailTexts.h"
#include "backup/BackupArchive.h"
#include "backup/BackupKey.h"
#include "backup/DatabaseFiles.h"
#include "backup/SealedArchive.h"
#include "backup/ServerRegister.h"
#include "common/WorkFiles.h"
#include "data/MessageSink.h"
#include "data/OperatorTexts.h"
#include "l10n/Translate.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace hv {
namespace fs = std::filesystem;

namespace {

// Whether target names the database file or one of the files the engine keeps beside it,
// however the path is spelled.
bool IsDatabaseFile(const fs::path& database, const fs::path& target) {
    std::error_code ec;
    const fs::path wanted = fs::weakly_canonical(fs::absolute(target), ec);
    if (ec)
        return false;
    std::vector<fs::path> files{database};
    for (const fs::path& companion : DatabaseCompanions(database))
        files.push_back(companion);
    return std::any_of(files.begin(), files.end(), [&](const fs::path& file) {
        std::error_code fileError;
        return fs::weakly_canonical(fs::absolute(file), fileError) == wanted && !fileError;
    });
}

// The register copied records its backup. A register older than the trail keeps none: it
// is backed up all the same, as it is before its upgrade.
Outcome RecordBackup(const DatabaseLocation& database) {
    CAdoDb db;
    db.KeepFailures(true);
    if (!db.Open(database))
        return Outcome::Failed(texts::FillText(Tr(texts::kTrailNotWritten), {db.LastError()}));
    const std::optional<int> version = ReadRegisterVersion(db);
    if (version && FitOfVersion(*version) == VersionFit::Older)
        return Outcome::Done();
    return AppendTrail(db, {TrailAction::BackupWritten, {}, {}, {}, {}});
}

// The public key the register's backups are sealed to, read from its snapshot; nullopt for
// plain backups. False with the reason when it cannot be read: a register whose backups are
// sealed is never packed plain.
bool ReadSealingKey(const fs::path& snapshot, std::optional<BackupPublicKey>& key,
                    std::string& error) {
    CAdoDb db;
    db.KeepFailures(true);
    if (!db.Open(snapshot.string())) {
        error = db.LastError();
        return false;
    }
    StoredBackupKey stored = ReadBackupKey(db);
    if (!stored.ok) {
        error = stored.message;
        return false;
    }
    key = std::move(stored.key);
    return true;
}

// Packs the snapshot into the archive's work file: a plain zip archive, or, when the register
// has a backup key, the zip archive sealed to it. The plain archive of a sealed backup is
// made in the snapshot's folder, the register's own, and never beside the target.
bool PackSnapshot(const fs::path& snapshot, const std::optional<BackupPublicKey>& sealTo,
                  const fs::path& archive, const BackupOptions& options, std::string& error) {
    const auto refused = [&options] { return options.Refused(FaultPoint::WriteArchive); };
    if (!sealTo)
        return WriteSingleEntryArchive(archive, kBackupEntryName, snapshot,
                                       ProgressStage(options.progress, 0.35, 1.0), refused, error);
    WorkFile packed;
    return packed.Create(snapshot, "packed", error) &&
           WriteSingleEntryArchive(packed.path(), kBackupEntryName, snapshot,
                                   ProgressStage(options.progress, 0.35, 0.85), refused, error) &&
           SealArchive(packed.path(), *sealTo, archive, refused, error);
}

// Writes the archive. A database that fails its check is packed all the same (a copy is
// worth most when the database is damaged); damage then says why.
bool MakeBackup(const DatabaseLocation& database, const fs::path& target,
                const BackupOptions& options, std::string& damage, std::string& error) {
    std::error_code ec;
    if (fs::is_directory(target, ec)) {
        error = texts::FillText(Tr(HV_TEXT("hv", "%1 is a folder")), {target.string()});
        return false;
    }
    const bool server = database.engine == DbEngine::PostgreSQL;
    if (!server && IsDatabaseFile(database.target, target)) {
        error = texts::FillText(
            Tr(HV_TEXT("hv", "the backup file %1 would overwrite the database itself")),
            {target.string()});
        return false;
    }
    // The snapshot is a whole copy of the register: it is made in the register's own folder.
    const fs::path folder = server ? RegisterCopyFolder(error) : fs::path(database.target);
    WorkFile snapshot;
    if (folder.empty() ||
        !snapshot.Create(server ? folder / kBackupEntryName : folder, "snapshot", error))
        return false;
    const ProgressStage copying(options.progress, 0.0, 0.3);
    if (server ? !SnapshotServerRegister(database.target, snapshot.path(), copying, error)
               : !SnapshotDatabase(database.target, snapshot.path(), copying, error))
        return false;
    CheckRestorableDatabase(snapshot.path(), damage);
    // The key is the one of the register as copied.
    std::optional<BackupPublicKey> sealTo;
    if (!ReadSealingKey(snapshot.path(), sealTo, error))
        return false;
    ReportProgress(options.progress, 0.35);

    if (options.Refused(FaultPoint::CreateArchive)) {
        error = "the archive cannot be created (" + std::string(Tr(texts::kRefused)) + ")";
        return false;
    }
    PublishedFile archive;
    if (!archive.Create(target, "partial", error) ||
        !PackSnapshot(snapshot.path(), sealTo, archive.path(), options, error))
        return false;
    snapshot.Discard();

    if (options.Refused(FaultPoint::PublishArchive)) {
        error = "the archive cannot be moved into place (" + std::string(Tr(texts::kRefused)) + ")";
        return false;
    }
    // The register copied records the backup before the archive takes its place.
    if (const Outcome recorded = RecordBackup(database); !recorded) {
        error = recorded.message;
        return false;
    }
    return archive.Publish(error);
}

} // namespace

BackupResult BackupDatabase(const std::string& databasePath, const std::string& archivePath,
                            const BackupOptions& options) {
    return BackupDatabase(DatabaseLocation{DbEngine::SQLite, databasePath}, archivePath, options);
}

BackupResult WriteBackup(const DatabaseLocation& database, const std::string& archivePath,
                         const BackupOptions& options) {
    BackupResult result;
    std::string damage;
    if (!MakeBackup(database, archivePath, options, damage, result.reason)) {
        result.message = std::string(Tr(texts::kBackupNotMade)) + result.reason + ".";
        return result;
    }
    ReportProgress(options.progress, 1.0);
    result.ok = true;
    if (!damage.empty()) {
        result.damaged = true;
        result.reason = damage;
        result.message =
            texts::FillText(Tr(texts::kBackupOfDamagedDatabase), {archivePath, damage});
    }
    return result;
}

BackupResult BackupDatabase(const DatabaseLocation& database, const std::string& archivePath,
                            const BackupOptions& options) {
    BackupResult result = WriteBackup(database, archivePath, options);
    if (!result.ok || result.damaged)
        ShowMessage(result.message);
    return result;
}

} // namespace hv

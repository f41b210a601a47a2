/*
 * Copies the register between a server database and a local file, in both directions.
 * SnapshotServerRegister reads the server inside a read-only repeatable-read transaction, so every
 * table comes from one moment. It writes the copy in WAL mode inside a single transaction.
 * ReplaceServerRegister empties the server register and refills it from the file inside one write
 * transaction, adds a restore entry to the trail, and commits only after every step has succeeded.
 * Every failure puts the reason in error and returns false.
 */
#include "backup/ServerRegister.h"

#include "access/Trail.h"
#include "data/AdoDb.h"
#include "data/DeliveredDatabase.h"
#include "data/OperatorTexts.h"
#include "data/RegisterCopy.h"
#include "data/Transaction.h"
#include "l10n/Translate.h"

namespace hv {
namespace {

// Opens db at location; on failure error receives the database's last error text.
bool Open(CAdoDb& db, const std::string& location, std::string& error) {
    db.KeepFailures(true);
    if (db.Open(location))
        return true;
    error = db.LastError();
    return false;
}

} // namespace

bool SnapshotServerRegister(const std::string& url, const std::filesystem::path& file,
                            const std::function<void(double)>& onProgress, std::string& error) {
    CAdoDb server, copy;
    std::string reason;
    // Repeatable read gives every table the same snapshot, so rows other sessions write during the
    // copy do not mix states across tables.
    if (!Open(server, url, reason) ||
        !ExecuteOrGiveReason(server, "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY", reason)) {
        error = texts::FillText(Tr(HV_TEXT("hv", "the database cannot be read (%1)")), {reason});
        return false;
    }
    // The copy keeps its log beside it, as the delivered file does.
    std::vector<CopiedTable> copied;
    // Creating the tables and copying the rows happen in one transaction on the file, so the
    // copy's rows are committed together or not at all.
    if (!Open(copy, file.string(), reason) ||
        !ExecuteOrGiveReason(copy, "PRAGMA journal_mode=WAL", reason) ||
        !ExecuteOrGiveReason(copy, "BEGIN", reason) || !CreateRegisterTables(copy, reason) ||
        !CopyRegister(server, copy, copied, reason, onProgress) ||
        !ExecuteOrGiveReason(copy, "COMMIT", reason)) {
        error = texts::FillText(Tr(HV_TEXT("hv", "copying the database failed (%1)")), {reason});
        return false;
    }
    // The server transaction only read, so it is rolled back; its result is not checked.
    server.Execute("ROLLBACK");
    return true;
}

bool ReplaceServerRegister(const std::string& url, const std::filesystem::path& file,
                           const BackupOptions& options, std::string& error) {
    CAdoDb copy, server;
    // Open's error text is passed on unchanged, without the wrapping Snapshot adds.
    if (!Open(copy, file.string(), error) || !Open(server, url, error))
        return false;
    WriteTransaction transaction(server);
    std::vector<CopiedTable> copied;
    if (!transaction.Begin()) {
        error = server.LastError();
        return false;
    }
    // The copy's progress goes to options.progress as the stage from 0.9 to 1.0.
    if (!EmptyRegister(server, error) ||
        !CopyRegister(copy, server, copied, error, ProgressStage(options.progress, 0.9, 1.0)))
        return false;
    // The fault point comes after the rows are copied and before the trail and the commit, so a
    // refusal abandons a fully copied but uncommitted replacement.
    if (options.Refused(FaultPoint::Replace)) {
        error = Tr(texts::kRefused);
        return false;
    }
    // The restored register records its restore, with the rows it restored.
    if (const Outcome recorded = AppendTrail(server, {TrailAction::Restored, {}, {}, {}, {}});
        !recorded) {
        error = recorded.message;
        return false;
    }
    // The emptied register, the copied rows and the trail entry become visible together at this
    // commit.
    if (!transaction.Commit()) {
        error = server.LastError();
        return false;
    }
    return true;
}

} // namespace hv

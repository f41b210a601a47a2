#include "access/RegisterVersion.h"

#include "access/RegisterVersionTexts.h"
#include "access/ServerAccess.h"
#include "access/Trail.h"
#include "backup/DatabaseFiles.h"
#include "common/OleDate.h"
#include "common/WorkFiles.h"
#include "data/OperatorTexts.h"
#include "data/Schema.h"
#include "data/SchemaCheck.h"
#include "l10n/Translate.h"

#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

namespace hv {
namespace {

std::string ProgramVersionText() {
    return std::to_string(kRegisterVersion);
}

// The tables a register of version held lacks, and the row that records the new version.
bool AddNewerTables(CAdoDb& db, int held, std::string& error) {
    for (const std::string& sql : SchemaStatementsSince(db.Engine(), held))
        if (!ExecuteOrGiveReason(db, sql, error))
            return false;
    return ExecuteOrGiveReason(db, std::string("DELETE FROM ") + kVersionTable, error) &&
           ExecuteOrGiveReason(
               db, std::string("INSERT INTO ") + kVersionTable + " (Version) VALUES (?)", error,
               {kRegisterVersion});
}

// The trail records the upgrade inside its transaction; the detail names both versions.
bool RecordUpgrade(CAdoDb& db, int held, std::string& error) {
    const Outcome recorded =
        AppendTrail(db, {TrailAction::RegisterUpgraded,
                         {},
                         {},
                         {},
                         "version " + std::to_string(held) + " to " + ProgramVersionText()});
    if (!recorded)
        error = recorded.message;
    return recorded.ok;
}

// Runs work inside one transaction of db's: everything or, on failure, nothing.
template <class Work> bool InOneTransaction(CAdoDb& db, std::string& error, Work work) {
    if (!ExecuteOrGiveReason(db, db.IsServer() ? "BEGIN" : "BEGIN IMMEDIATE", error))
        return false;
    if (work() && ExecuteOrGiveReason(db, "COMMIT", error))
        return true;
    if (error.empty())
        error = db.LastError();
    if (db.InTransaction())
        db.Execute("ROLLBACK");
    return false;
}

std::string Two(int n) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

// "DataBase.mdb.before-upgrade-YYYY-MM-DD-hhmmss" beside the register, by the program's
// clock; a second copy within the same second gets a number.
fs::path CopyAsidePath(const fs::path& database) {
    const DateTime now = LocalNow();
    const std::string stamp =
        FormatDate(now) + "-" + Two(now.hour) + Two(now.minute) + Two(now.second);
    const fs::path first = database.string() + ".before-upgrade-" + stamp;
    fs::path path = first;
    std::error_code ec;
    for (int n = 2; fs::exists(path, ec); ++n)
        path = first.string() + "-" + std::to_string(n);
    return path;
}

// A whole copy of the register as it is, readable by its owner only, like the register.
// It is made beside its name and renamed into place once complete: a copy cut short by a
// full disk or a killed process never stands under the name of a good one.
bool CopyAside(const fs::path& database, const fs::path& copy, std::string& error) {
    PublishedFile published;
    return published.Create(copy, "copy", error) &&
           SnapshotDatabase(database, published.path(), {}, error) && published.Publish(error);
}

// The version of the open register, and the text that refuses to upgrade it when its
// version cannot be read or is a newer program's.
struct UpgradableVersion {
    int version = 0;
    std::optional<std::string> refusal;
};

UpgradableVersion ReadUpgradableVersion(CAdoDb& db) {
    const std::string where = DescribeDatabase(db.Location());
    const std::optional<int> version = ReadRegisterVersion(db);
    if (!version)
        return {0, texts::FillText(Tr(texts::kRegisterVersionUnreadable), {where, db.LastError()})};
    if (FitOfVersion(*version) == VersionFit::Newer)
        return {*version, VersionMismatchText(*version, db.IsServer(), where)};
    return {*version, std::nullopt};
}

UpgradeOutcome NotUpgraded(const std::string& where, const std::string& reason) {
    return {false, texts::FillText(Tr(texts::kFileRegisterNotUpgraded), {where, reason}), {}};
}

} // namespace

std::optional<int> ReadRegisterVersion(CAdoDb& db) {
    const auto columns = ReadTableColumns(db, kVersionTable);
    if (!columns)
        return std::nullopt;
    if (columns->empty())
        return 1;
    if (!db.OpenRecordset(std::string("SELECT max(Version) AS version FROM ") + kVersionTable))
        return std::nullopt;
    const DbValue version = db.Field("version");
    db.CloseRecordset();
    if (version.IsNull())
        return std::nullopt;
    return static_cast<int>(version.AsInt64());
}

VersionFit FitOfVersion(int version) {
    if (version < kRegisterVersion)
        return VersionFit::Older;
    return version == kRegisterVersion ? VersionFit::Current : VersionFit::Newer;
}

std::string VersionMismatchText(int version, bool server) {
    return VersionMismatchText(version, server, server ? "The register" : "The register file");
}

std::string VersionMismatchText(int version, bool server, const std::string& where) {
    const std::string held = std::to_string(version);
    switch (FitOfVersion(version)) {
    case VersionFit::Current:
        return {};
    case VersionFit::Newer:
        return texts::FillText(Tr(texts::kRegisterTooNew), {where, held, ProgramVersionText()});
    case VersionFit::Older:
        break;
    }
    return texts::FillText(server ? Tr(texts::kServerRegisterTooOld)
                                  : Tr(texts::kFileRegisterTooOld),
                           {where, held, ProgramVersionText()});
}

std::optional<std::string> RegisterVersionProblem(CAdoDb& db) {
    const std::string where = DescribeDatabase(db.Location());
    const std::optional<int> version = ReadRegisterVersion(db);
    if (!version)
        return texts::FillText(Tr(texts::kRegisterVersionUnreadable), {where, db.LastError()});
    if (FitOfVersion(*version) == VersionFit::Current)
        return std::nullopt;
    return VersionMismatchText(*version, db.IsServer(), where);
}

Outcome BringRegisterForward(CAdoDb& db) {
    const UpgradableVersion held = ReadUpgradableVersion(db);
    if (held.refusal)
        return Outcome::Failed(*held.refusal);
    std::string error;
    if (FitOfVersion(held.version) == VersionFit::Older && !InOneTransaction(db, error, [&] {
            return AddNewerTables(db, held.version, error) &&
                   (db.IsServer() || RecordUpgrade(db, held.version, error));
        }))
        return Outcome::Failed(error);
    return Outcome::Done();
}

UpgradeOutcome UpgradeFileRegister(const std::string& databasePath) {
    const std::string where = DescribeDatabase(LocationOf(databasePath));
    CAdoDb db;
    db.KeepFailures(true);
    if (!db.Open(databasePath))
        return NotUpgraded(where, db.LastError());
    const UpgradableVersion held = ReadUpgradableVersion(db);
    if (held.refusal)
        return {false, *held.refusal, {}};
    if (FitOfVersion(held.version) == VersionFit::Current)
        return {true, {}, {}};
    if (const auto problem = SchemaProblem(db))
        return NotUpgraded(where, *problem);
    const fs::path copy = CopyAsidePath(databasePath);
    std::string error;
    if (!CopyAside(databasePath, copy, error))
        return NotUpgraded(where, error);
    if (!InOneTransaction(db, error, [&] {
            return AddNewerTables(db, held.version, error) &&
                   RecordUpgrade(db, held.version, error);
        })) {
        std::error_code ec;
        fs::remove(copy, ec);
        return NotUpgraded(where, error);
    }
    return {true,
            texts::FillText(Tr(texts::kFileRegisterUpgraded),
                            {where, copy.string(), ProgramVersionText()}),
            copy.string()};
}

Outcome UpgradeServerRegister(CAdoDb& db) {
    const UpgradableVersion held = ReadUpgradableVersion(db);
    if (held.refusal)
        return Outcome::Failed(*held.refusal);
    if (const auto problem = SchemaProblem(db))
        return Outcome::Failed(*problem);
    // Run again on a current register, it grants the rights anew: a station role that had
    // its rights from an earlier program keeps them, or, once the register has accounts,
    // only what a station needs before a sign-in.
    std::string error;
    const bool upgraded = InOneTransaction(db, error, [&] {
        const bool current = FitOfVersion(held.version) == VersionFit::Current;
        return (current || AddNewerTables(db, held.version, error)) &&
               CreateServerFunctions(db, error) && GrantGroupRoles(db, error) &&
               GrantFormerStationRoles(db, error) &&
               (held.version != 2 || MarkStationRolesOfSecondVersion(db, error)) &&
               NarrowStationRolesWhereAccounts(db, error) &&
               (current || RecordUpgrade(db, held.version, error));
    });
    if (!upgraded)
        return Outcome::Failed(error);
    return Outcome::Done();
}

Outcome EnsureRegisterCurrent() {
    const DatabaseLocation location = ConfiguredDatabase();
    CAdoDb db;
    db.KeepFailures(true);
    // A register out of reach is told of where it is first used.
    if (!db.Open(location))
        return Outcome::Done();
    if (location.engine == DbEngine::PostgreSQL) {
        if (const auto problem = RegisterVersionProblem(db))
            return Outcome::Failed(*problem);
        return Outcome::Done();
    }
    if (SchemaProblem(db))
        return Outcome::Done();
    db.Close();
    const UpgradeOutcome upgrade = UpgradeFileRegister(location.target);
    return {upgrade.ok, upgrade.message};
}

} // namespace hv

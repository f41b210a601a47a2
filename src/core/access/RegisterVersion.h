#pragma once

#include "access/Outcome.h"
#include "data/AdoDb.h"

#include <optional>
#include <string>

namespace hv {

// The register records its schema version (table RegisterVersion, one row). A register
// made by the first released program has no such table: version 1, no accounts and no
// trail. This program writes and reads version kRegisterVersion.
inline constexpr int kRegisterVersion = 2;

// The version of the open register; nullopt when it could not be read.
std::optional<int> ReadRegisterVersion(CAdoDb& db);

enum class VersionFit { Current, Older, Newer };
VersionFit FitOfVersion(int version);

// What a program meeting a register of another version says: for a newer register, that
// this program is too old for it; for an older server register, the command its owner must
// run ("halvoret-admin upgrade-db URL").
std::string VersionMismatchText(int version, bool server);

// Brings an older file register to kRegisterVersion: first copies it aside beside itself
// under a dated name ("DataBase.mdb.before-upgrade-YYYY-MM-DD-hhmmss"), then adds what the
// newer version holds, in one transaction. The message names the copy.
struct UpgradeOutcome {
    bool ok = false;
    std::string message;
    std::string copyPath;
};
UpgradeOutcome UpgradeFileRegister(const std::string& databasePath);

// The same for a server register, by its owner, in one transaction: the tables, the group
// roles halvoret_operator and halvoret_admin with their grants, and the trail's function.
Outcome UpgradeServerRegister(CAdoDb& db);

} // namespace hv

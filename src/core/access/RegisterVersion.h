#pragma once

#include "access/Outcome.h"
#include "data/AdoDb.h"

#include <optional>
#include <string>

namespace hv {

// The register records its schema version (table RegisterVersion, one row). A register
// made by the first released program has no such table: version 1, no accounts and no
// trail. Version 3 added, on a server, the functions of the accounts and the group role
// halvoret_sign_in. Version 4 added the public key backups are sealed to (BackupKey). This
// program writes and reads version kRegisterVersion.
inline constexpr int kRegisterVersion = 4;

// The version of the open register; nullopt when it could not be read.
std::optional<int> ReadRegisterVersion(CAdoDb& db);

enum class VersionFit { Current, Older, Newer };
VersionFit FitOfVersion(int version);

// What a program meeting a register of another version says: for a newer register, that
// this program is too old for it; for an older server register, the command its owner must
// run ("halvoret-admin upgrade-db URL").
std::string VersionMismatchText(int version, bool server);
// The same naming the register (DescribeDatabase) as where.
std::string VersionMismatchText(int version, bool server, const std::string& where);

// nullopt when the open register is of this program's version; otherwise the text that
// refuses it (VersionMismatchText, or why its version cannot be read).
std::optional<std::string> RegisterVersionProblem(CAdoDb& db);

// Brings an older file register to kRegisterVersion: first copies it aside beside itself
// under a dated name ("DataBase.mdb.before-upgrade-YYYY-MM-DD-hhmmss"), then adds what the
// newer version holds, in one transaction. The message names the copy.
struct UpgradeOutcome {
    bool ok = false;
    std::string message;
    std::string copyPath;
};
// A failure leaves the register as it was (and no copy) and says why; a register of a newer
// version is refused. ok with an empty message when the register was already current.
UpgradeOutcome UpgradeFileRegister(const std::string& databasePath);

// Brings the open register forward in place, in one transaction, without a copy aside: for
// a register that is itself a copy, as a backup being restored. Refuses a newer register.
Outcome BringRegisterForward(CAdoDb& db);

// The same for a server register, by its owner, in one transaction: the tables, the group
// roles halvoret_operator, halvoret_admin and halvoret_sign_in with their grants, and the
// functions of the trail and of the accounts (ServerAccess.h). ok with an empty message:
// the caller says what was done; not ok with the reason alone. Run on a current register it
// grants the roles their rights anew. A station role that an earlier program granted its
// rights to gets the rights of a station: every command while the register has no
// accounts, only what a sign-in needs once it has. The connected role must own the
// register and may create roles.
Outcome UpgradeServerRegister(CAdoDb& db);

// What the program and the admin tool call when they start, before anything else uses the
// register: the configured register, when it is a file of an older version, is upgraded
// (UpgradeFileRegister), and the message says so and names the copy; a register of a newer
// version, or an older one on a server, is refused with the text to show (not ok). ok with
// an empty message when there is nothing to say; a register out of reach or not a register
// at all is left to the usual messages of its first use.
Outcome EnsureRegisterCurrent();

} // namespace hv

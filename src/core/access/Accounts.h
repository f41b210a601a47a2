#pragma once

#include "access/Outcome.h"
#include "access/Roles.h"
#include "access/Session.h"
#include "data/AdoDb.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hv {

// Operator accounts of a register (the Operator table). Accounts are disabled, never
// deleted, so the trail keeps naming them. In a file register a password is kept only as an
// Argon2id hash (libsodium's crypto_pwhash_str); on a server each account is a login role in
// the group role halvoret_operator or halvoret_admin, and the server keeps the password.
//
// Every change writes its trail entry in the same transaction, and fails when it cannot.

struct Account {
    std::int32_t operatorId = 0;
    std::string name;
    Role role = Role::Operator;
    bool active = true;
};

// Passwords have at least this many characters (code points).
inline constexpr int kMinimumPasswordLength = 10;
// Names are 1 to 63 bytes of UTF-8 without control characters (a server's role names are
// that long at most); spaces and quotes are allowed.
Outcome CheckAccountName(const std::string& name);
Outcome CheckPassword(const std::string& password);

// Whether the register has any account (then a sign-in is required). nullopt: it could not
// be read (the reason is in db.LastError()). A station learns it before anyone signs in
// through its configured connection (on a server: its station role, through the server's
// function that answers what a sign-in needs, ServerAccountFunctions.h).
std::optional<bool> RegisterHasAccounts(CAdoDb& db);
std::optional<std::vector<Account>> ListAccounts(CAdoDb& db);
// The same for the configured register; one out of reach or unreadable counts as without
// accounts (its first use says what is wrong).
bool ConfiguredRegisterHasAccounts();

// The first account of a register must be an administrator. A name already taken, a short
// password or, with accounts, a caller who may not manage accounts is refused.
Outcome AddAccount(CAdoDb& db, const std::string& name, Role role, const std::string& password);
// Disabling the last active administrator is refused.
Outcome SetAccountActive(CAdoDb& db, const std::string& name, bool active);
Outcome SetAccountPassword(CAdoDb& db, const std::string& name, const std::string& password);

// Checks a name and password against the register and, when they fit an active account,
// makes it the signed-in operator. Every wrong answer gets the same neutral message, and
// both outcomes go to the trail (sign-in, failed sign-in). On a server, signing in is
// connecting as that login role; the password is then kept in memory for reconnecting
// until SignOut.
struct SignInResult {
    bool ok = false;
    SignedInOperator who;
    std::string message;      // the neutral refusal, or why the register could not be reached
    bool unreachable = false; // the register could not be reached (not a wrong answer)
    std::string reason;       // with unreachable: the engine's own words, for a terminal
};
SignInResult SignIn(const std::string& name, const std::string& password);
// Trail entries for the end of a session, then forgets the operator and any password kept.
void SignOut();
// Forgets the password kept for reconnecting to a server while the operator stays signed
// in (the station is locked): connections already open go on; a lost one is opened again
// only after the next sign-in, or by asking for the password.
void ForgetSignInPassword();

} // namespace hv

#pragma once

#include "data/AdoDb.h"

#include <optional>
#include <string>
#include <vector>

namespace hv {

// The server's functions behind operator accounts on a server register. They run with the
// rights of the register's owner (who may create roles) on a fixed search path, so that
// neither an operator nor an administrator needs the right to create roles:
//
// halvoret_account_add, halvoret_account_login and halvoret_account_password make and change
// the login role of an account of this register. Only halvoret_admin may call them, and
// the trail entry of the change, written on the same connection, names the administrator.
// They take only a name of the register's Operator table, only the role keys "operator" and
// "admin", and only a SCRAM verifier; the name is quoted by the server (format %I).
//
// halvoret_sign_in_facts answers what a station needs to know before anyone signs in:
// whether the register has accounts, and whether a name is an account and active. Nothing
// else of the accounts shows through it.
//
// halvoret_stations_narrow, for the owner only, moves every station role of the register
// from halvoret_admin to halvoret_sign_in once the register has accounts (ServerAccess.h).

inline constexpr const char* kAccountAddFunction = "halvoret_account_add";
inline constexpr const char* kAccountLoginFunction = "halvoret_account_login";
inline constexpr const char* kAccountPasswordFunction = "halvoret_account_password";
inline constexpr const char* kSignInFactsFunction = "halvoret_sign_in_facts";
inline constexpr const char* kStationsNarrowFunction = "halvoret_stations_narrow";

// The statements that (re)create the functions in the schema (quoted) of the register,
// owned by the connected role and executable by no one else until granted.
std::vector<std::string> AccountFunctionStatements(const std::string& quotedSchema);

// The grants of EXECUTE on the functions to the group roles.
std::vector<std::string> AccountFunctionGrants();

// What a station learns before a sign-in. nullopt when it could not be read (the reason is
// in db.LastError()).
struct SignInFacts {
    bool hasAccounts = false;
    bool known = false;  // the name is one of the register's accounts
    bool active = false; // ... and that account is active
};
std::optional<SignInFacts> ReadSignInFacts(CAdoDb& db, const std::string& name);

} // namespace hv

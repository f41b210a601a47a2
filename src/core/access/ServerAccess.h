#pragma once

#include "data/AdoDb.h"

#include <string>
#include <vector>

namespace hv {

// What the server itself enforces on a register: the group roles of the two operator roles
// with their rights, and the function through which every trail entry is written.
//
// halvoret_operator reads every table but the trail; adds and changes persons and groups;
// adds tests; writes the value and summary rows of an analysis; appends to the trail.
// halvoret_admin is a member of halvoret_operator and may also delete persons, groups and
// tests, change the settings columns the settings windows edit, add and change accounts and
// read the trail. No role but the register's owner may write the trail's rows: entries are
// appended only by halvoret_trail_append, which runs with the owner's rights, names the
// signed-in role (session_user) and keeps the chain of hashes.
//
// A station role (the role a station connects as before anyone signs in) is a member of
// halvoret_admin while the register has no accounts, so every command stays open. Once it
// has one, the station role is a member of halvoret_sign_in only, which may read the
// register's version, learn what a sign-in needs (ServerAccountFunctions.h) and append to
// the trail, and nothing else: the register's data is reached by signing in.

inline constexpr const char* kOperatorGroupRole = "halvoret_operator";
inline constexpr const char* kAdminGroupRole = "halvoret_admin";
inline constexpr const char* kStationGroupRole = "halvoret_sign_in";
inline constexpr const char* kTrailFunction = "halvoret_trail_append";

// A name as the server reads it inside double quotes. Names cannot be bound like values.
std::string QuotedServerName(const std::string& name);

// The statements that (re)create the trail's function in the schema (quoted) of the
// register, owned by the connected role and executable by no one else until granted.
std::vector<std::string> TrailFunctionStatements(const std::string& quotedSchema);

// Creates the trail's function and those of the accounts (ServerAccountFunctions.h) in the
// open register's schema. False with the reason.
bool CreateServerFunctions(CAdoDb& db, std::string& error);

// Creates the group roles where the server lacks them and grants them their rights on the
// open register, inside one transaction of its own unless the caller holds one. The
// connected role must be allowed to create roles. False with the server's reason.
bool GrantGroupRoles(CAdoDb& db, std::string& error);

// Gives a role the rights of a station on the open register (see above): a grant of the
// register's schema of its own, which marks it as this register's station role, and
// membership of halvoret_admin, or of halvoret_sign_in when the register has accounts.
bool GrantStationRole(CAdoDb& db, const std::string& role, std::string& error);

// Gives every role that a station's rights were granted to one by one (by the first
// program) the rights of a station (GrantStationRole).
bool GrantFormerStationRoles(CAdoDb& db, std::string& error);

// Marks as this register's station roles the members of halvoret_admin that are neither
// the owner nor an account of a register in this database (as far as the owner may read
// them): a register of the second version did not tell its station roles apart.
bool MarkStationRolesOfSecondVersion(CAdoDb& db, std::string& error);

// Moves the station roles of the open register from halvoret_admin to halvoret_sign_in
// when it has accounts.
bool NarrowStationRolesWhereAccounts(CAdoDb& db, std::string& error);

} // namespace hv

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

inline constexpr const char* kOperatorGroupRole = "halvoret_operator";
inline constexpr const char* kAdminGroupRole = "halvoret_admin";
inline constexpr const char* kTrailFunction = "halvoret_trail_append";

// A name as the server reads it inside double quotes. Names cannot be bound like values.
std::string QuotedServerName(const std::string& name);

// The statements that (re)create the trail's function in the schema (quoted) of the
// register, owned by the connected role and executable by no one else until granted.
std::vector<std::string> TrailFunctionStatements(const std::string& quotedSchema);

// Creates the trail's function in the open register's schema. False with the reason.
bool CreateTrailFunction(CAdoDb& db, std::string& error);

// Creates the group roles where the server lacks them and grants them their rights on the
// open register, inside one transaction of its own unless the caller holds one. The
// connected role must be allowed to create roles. False with the server's reason.
bool GrantGroupRoles(CAdoDb& db, std::string& error);

// Makes every role that a station's rights were granted to one by one (by an earlier
// program) a member of halvoret_admin, so it keeps every command and may write the trail.
bool GrantFormerStationRoles(CAdoDb& db, std::string& error);

} // namespace hv

#pragma once

#include "access/Outcome.h"
#include "access/Roles.h"
#include "data/AdoDb.h"

#include <string>

namespace hv {

// The login roles that stand for operator accounts on a server register. Each is a member
// of the group role of its account's role, which carries the grants. The password never
// travels in clear: its SCRAM verifier is computed here (libpq) and the server stores that.
// The changes run on db's connection, inside its transaction, through the server's functions
// of the accounts (ServerAccountFunctions.h): the connected role must be an administrator (a
// member of halvoret_admin) or the owner, and the account's row must be in the register.

// The group role of an account's role (ServerAccess.h).
const char* GroupRoleOf(Role role);

Outcome CreateLoginRole(CAdoDb& db, const std::string& name, Role role,
                        const std::string& password);
// LOGIN or NOLOGIN: a disabled account cannot connect.
Outcome AllowLogin(CAdoDb& db, const std::string& name, bool allowed);
Outcome SetLoginPassword(CAdoDb& db, const std::string& name, const std::string& password);

// One attempt to connect to a server URI with a password, asking nobody. connected: the
// server took it (the connection is closed again). answerRefused: the server asked for the
// password and refused the answer or the role; otherwise error says why it was out of
// reach.
struct ServerLogin {
    bool connected = false;
    bool answerRefused = false;
    std::string error;
};
ServerLogin TryServerLogin(const std::string& url, const std::string& password);

} // namespace hv

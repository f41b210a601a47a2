#pragma once

#include "data/AdoDb.h"

#include <string>

namespace hv {

// Gives a server role what a station's program needs on the register in the open server
// database (access/ServerAccess.h): while the register has no operator accounts it becomes
// a member of halvoret_admin, so every command stays open to the station and its trail
// entries go through the server's function like an operator's; once it has accounts, a
// member of halvoret_sign_in only, which reaches no more than the sign-in needs. The call
// creates the group roles where the server lacks them, granting them their rights on this
// register. Creating or dropping tables, changing the delivered rows otherwise, writing the
// trail's rows and a restore stay with the register's owner. The role must exist. False
// with the server's reason, and nothing granted.
bool GrantStationRights(CAdoDb& db, const std::string& role, std::string& error);

} // namespace hv

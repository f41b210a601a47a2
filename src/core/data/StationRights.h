#pragma once

#include "data/AdoDb.h"

#include <string>

namespace hv {

// Gives a server role what a station's program needs on the register in the open server
// database, where no operator accounts are kept: it becomes a member of halvoret_admin
// (access/ServerAccess.h), which the call creates with halvoret_operator where the server
// lacks them, granting both their rights on this register. So every command stays open to
// the station, and its trail entries go through the server's function like an operator's.
// Creating or dropping tables, changing the delivered rows otherwise, writing the trail's
// rows and a restore stay with the register's owner. The role must exist. False with the
// server's reason.
bool GrantStationRights(CAdoDb& db, const std::string& role, std::string& error);

} // namespace hv

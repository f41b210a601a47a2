#include "data/StationRights.h"

#include "access/ServerAccess.h"

namespace hv {

bool GrantStationRights(CAdoDb& db, const std::string& role, std::string& error) {
    if (!GrantGroupRoles(db, error))
        return false;
    if (db.Execute(std::string("GRANT ") + kAdminGroupRole + " TO " + QuotedServerName(role)))
        return true;
    error = db.LastError();
    return false;
}

} // namespace hv

#include "data/StationRights.h"

#include "access/ServerAccess.h"

namespace hv {

bool GrantStationRights(CAdoDb& db, const std::string& role, std::string& error) {
    // The station role never holds an administrator's rights on a register with accounts,
    // not even for a moment: everything or nothing.
    if (!db.Execute("BEGIN")) {
        error = db.LastError();
        return false;
    }
    if (GrantGroupRoles(db, error) && GrantStationRole(db, role, error) && db.Execute("COMMIT"))
        return true;
    if (error.empty())
        error = db.LastError();
    if (db.InTransaction())
        db.Execute("ROLLBACK");
    return false;
}

} // namespace hv

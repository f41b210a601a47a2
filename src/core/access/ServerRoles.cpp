#include "access/ServerRoles.h"

#include "access/AccessTexts.h"
#include "access/ServerAccess.h"
#include "access/ServerAccountFunctions.h"

#include <libpq-fe.h>
#include <memory>

namespace hv {
namespace {

struct PqFree {
    void operator()(char* text) const { PQfreemem(text); }
};
using PqText = std::unique_ptr<char, PqFree>;

// libpq computes the verifier with the help of a connection to the same server (for its
// settings; nothing is sent): one of this thread's kept connections serves. Empty, with
// error set, when it could not.
std::string VerifierOf(const CAdoDb& db, const std::string& name, const std::string& password,
                       std::string& error) {
    server::Link link;
    if (!server::Acquire(db.Location().target, static_cast<int>(CAdoDb::BusyTimeout().count()),
                         link, error))
        return {};
    const PqText verifier(
        PQencryptPasswordConn(link.conn, password.c_str(), name.c_str(), "scram-sha-256"));
    if (!verifier)
        error = server::ConnectionError(link.conn);
    server::Release(link);
    return verifier ? std::string(verifier.get()) : std::string();
}

// One call of an account's function on db's connection, with the values bound.
Outcome Call(CAdoDb& db, const char* function, const std::string& arguments,
             const DbParams& params) {
    if (!db.Execute(std::string("SELECT ") + function + "(" + arguments + ")", params))
        return Outcome::Failed(db.LastError());
    return Outcome::Done();
}

std::optional<bool> RoleExists(CAdoDb& db, const std::string& name) {
    if (!db.OpenRecordset("SELECT count(*) AS Roles FROM pg_roles WHERE rolname = ?", {name}))
        return std::nullopt;
    const bool exists = db.Field("Roles").AsInt64() > 0;
    db.CloseRecordset();
    return exists;
}

// Connecting takes no longer than the program's other connections allow.
constexpr const char* kConnectTimeout = "5";

} // namespace

const char* GroupRoleOf(Role role) {
    return role == Role::Administrator ? kAdminGroupRole : kOperatorGroupRole;
}

Outcome CreateLoginRole(CAdoDb& db, const std::string& name, Role role,
                        const std::string& password) {
    const std::optional<bool> exists = RoleExists(db, name);
    if (!exists)
        return Outcome::Failed(db.LastError());
    if (*exists)
        return Outcome::Failed(RoleNameTakenText(name));
    std::string error;
    const std::string verifier = VerifierOf(db, name, password, error);
    if (verifier.empty())
        return Outcome::Failed(error);
    return Call(db, kAccountAddFunction, "?, ?, ?", {name, std::string(RoleKey(role)), verifier});
}

Outcome AllowLogin(CAdoDb& db, const std::string& name, bool allowed) {
    return Call(db, kAccountLoginFunction, "?, CAST(? AS integer) <> 0", {name, allowed ? 1 : 0});
}

Outcome SetLoginPassword(CAdoDb& db, const std::string& name, const std::string& password) {
    std::string error;
    const std::string verifier = VerifierOf(db, name, password, error);
    if (verifier.empty())
        return Outcome::Failed(error);
    return Call(db, kAccountPasswordFunction, "?, ?", {name, verifier});
}

ServerLogin TryServerLogin(const std::string& url, const std::string& password) {
    const char* keys[] = {"application_name", "dbname",   "connect_timeout",
                          "client_encoding",  "password", nullptr};
    const char* values[] = {"halvoret", url.c_str(),      kConnectTimeout,
                            "UTF8",     password.c_str(), nullptr};
    pg_conn* conn = PQconnectdbParams(keys, values, 1);
    ServerLogin login;
    login.connected = PQstatus(conn) == CONNECTION_OK;
    if (!login.connected) {
        login.error = server::ConnectionError(conn);
        // The server asked for the password: whatever it refused then is the answer given
        // (a wrong password, an unknown or disabled role), never the way to it.
        login.answerRefused =
            conn && (PQconnectionUsedPassword(conn) || PQconnectionNeedsPassword(conn));
    }
    PQfinish(conn);
    return login;
}

} // namespace hv

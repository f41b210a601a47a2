#include "access/ServerRoles.h"

#include "access/AccessTexts.h"
#include "access/ServerAccess.h"

#include <cstring>
#include <libpq-fe.h>
#include <memory>

namespace hv {
namespace {

struct PqFree {
    void operator()(char* text) const { PQfreemem(text); }
};
using PqText = std::unique_ptr<char, PqFree>;

// libpq quotes and computes the verifier with the help of a connection to the same server
// (for its encoding; nothing is sent): one of this thread's kept connections serves.
class Helper {
public:
    explicit Helper(const CAdoDb& db) {
        m_ready = server::Acquire(db.Location().target,
                                  static_cast<int>(CAdoDb::BusyTimeout().count()), m_link, m_error);
    }
    ~Helper() { server::Release(m_link); }
    Helper(const Helper&) = delete;
    Helper& operator=(const Helper&) = delete;

    bool Ready() const { return m_ready; }
    const std::string& Error() const { return m_error; }

    // The quoted identifier; empty when libpq refused it (it says why in Error()).
    std::string Identifier(const std::string& name) {
        return Take(PqText(PQescapeIdentifier(m_link.conn, name.data(), name.size())));
    }
    // The SCRAM-SHA-256 verifier of a password, as a quoted literal.
    std::string Verifier(const std::string& name, const std::string& password) {
        const PqText verifier(
            PQencryptPasswordConn(m_link.conn, password.c_str(), name.c_str(), "scram-sha-256"));
        if (!verifier)
            return Take(nullptr);
        return Take(
            PqText(PQescapeLiteral(m_link.conn, verifier.get(), std::strlen(verifier.get()))));
    }

private:
    std::string Take(PqText text) {
        if (!text) {
            m_error = server::ConnectionError(m_link.conn);
            return {};
        }
        return text.get();
    }

    server::Link m_link;
    bool m_ready = false;
    std::string m_error;
};

Outcome Run(CAdoDb& db, const std::string& statement) {
    if (!db.ExecuteScript(statement))
        return Outcome::Failed(db.LastError());
    return Outcome::Done();
}

// "<verb> "name" <middle> '<verifier>' <tail>".
Outcome RunWithPassword(CAdoDb& db, const std::string& verb, const std::string& name,
                        const std::string& middle, const std::string& password,
                        const std::string& tail) {
    Helper helper(db);
    if (!helper.Ready())
        return Outcome::Failed(helper.Error());
    const std::string identifier = helper.Identifier(name);
    const std::string verifier = helper.Verifier(name, password);
    if (identifier.empty() || verifier.empty())
        return Outcome::Failed(helper.Error());
    return Run(db, verb + identifier + middle + verifier + tail);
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
    return RunWithPassword(db, "CREATE ROLE ", name, " LOGIN PASSWORD ", password,
                           std::string(" IN ROLE ") + GroupRoleOf(role));
}

Outcome AllowLogin(CAdoDb& db, const std::string& name, bool allowed) {
    Helper helper(db);
    if (!helper.Ready())
        return Outcome::Failed(helper.Error());
    const std::string identifier = helper.Identifier(name);
    if (identifier.empty())
        return Outcome::Failed(helper.Error());
    return Run(db, "ALTER ROLE " + identifier + (allowed ? " LOGIN" : " NOLOGIN"));
}

Outcome SetLoginPassword(CAdoDb& db, const std::string& name, const std::string& password) {
    return RunWithPassword(db, "ALTER ROLE ", name, " PASSWORD ", password, "");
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

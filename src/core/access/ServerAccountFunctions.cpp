#include "access/ServerAccountFunctions.h"

#include "access/ServerAccess.h"

namespace hv {
namespace {

// The name must be one of the register's accounts.
constexpr const char* kAccountOfRegister = R"SQL(
    IF NOT EXISTS (SELECT 1 FROM Operator o WHERE o.Name = account) THEN
        RAISE EXCEPTION 'no operator account of this register is named %', account;
    END IF;
)SQL";

// ... and its login role one made for an account: a member of a group role of the
// operators, with no power over other roles.
constexpr const char* kLoginRoleOfAccount = R"SQL(
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_roles r
                   JOIN pg_catalog.pg_auth_members m ON m.member = r.oid
                   WHERE r.rolname = account AND NOT r.rolsuper AND NOT r.rolcreaterole
                     AND m.roleid IN ('halvoret_operator'::regrole, 'halvoret_admin'::regrole))
    THEN
        RAISE EXCEPTION 'the role % is not the login role of an operator account', account;
    END IF;
)SQL";

// The server keeps the verifier as it is given; a password in clear is refused.
constexpr const char* kVerifierOnly = R"SQL(
    IF verifier IS NULL OR left(verifier, 14) <> 'SCRAM-SHA-256$' THEN
        RAISE EXCEPTION 'a password is taken only as a SCRAM-SHA-256 verifier';
    END IF;
)SQL";

// The row of the account is added first, in the same transaction. Once the register has
// an account, no station role keeps the rights of an administrator.
constexpr const char* kAddBody = R"SQL(
    group_role text := CASE role_key WHEN 'operator' THEN 'halvoret_operator'
                                     WHEN 'admin' THEN 'halvoret_admin' END;
BEGIN
    IF group_role IS NULL THEN
        RAISE EXCEPTION 'the role of an account is operator or admin, not %', role_key;
    END IF;
    IF EXISTS (SELECT 1 FROM pg_catalog.pg_roles r WHERE r.rolname = account) THEN
        RAISE EXCEPTION 'the server already has a role named %', account;
    END IF;
)SQL";

constexpr const char* kAddStatements = R"SQL(
    EXECUTE format('CREATE ROLE %I LOGIN PASSWORD %L IN ROLE %I', account, verifier, group_role);
    PERFORM halvoret_stations_narrow();
END
)SQL";

constexpr const char* kLoginStatements = R"SQL(
    EXECUTE format('ALTER ROLE %I ' || CASE WHEN allowed THEN 'LOGIN' ELSE 'NOLOGIN' END,
                   account);
END
)SQL";

constexpr const char* kPasswordStatements = R"SQL(
    EXECUTE format('ALTER ROLE %I PASSWORD %L', account, verifier);
END
)SQL";

// A station role of the register: given the rights of a station on it (a grant of its
// schema of its own), a member of halvoret_admin, and neither an account nor the owner.
constexpr const char* kNarrowBody = R"SQL(
DECLARE
    station text;
BEGIN
    FOR station IN
        SELECT DISTINCT r.rolname FROM pg_catalog.pg_roles r
        JOIN pg_catalog.pg_auth_members m ON m.member = r.oid
        WHERE m.roleid = 'halvoret_admin'::regrole AND NOT r.rolsuper
          AND r.rolname <> current_user
          AND NOT EXISTS (SELECT 1 FROM Operator o WHERE o.Name = r.rolname)
          AND EXISTS (SELECT 1 FROM pg_catalog.pg_namespace n, aclexplode(n.nspacl) a
                      WHERE n.nspname = current_schema() AND a.grantee = r.oid
                        AND a.privilege_type = 'USAGE')
    LOOP
        EXECUTE format('GRANT halvoret_sign_in TO %I', station);
        EXECUTE format('REVOKE halvoret_admin FROM %I', station);
    END LOOP;
END
)SQL";

constexpr const char* kFactsBody = R"SQL(
    SELECT EXISTS (SELECT 1 FROM Operator),
           EXISTS (SELECT 1 FROM Operator o WHERE o.Name = account),
           EXISTS (SELECT 1 FROM Operator o WHERE o.Name = account AND o.Active <> 0)
)SQL";

struct ServerFunction {
    const char* name;
    const char* signature; // with the names of the arguments
    const char* types;     // the arguments' types alone, which name the function
    const char* returns;
    std::string body;
};

std::vector<ServerFunction> Functions() {
    const std::string declare = "DECLARE\n";
    return {
        {kStationsNarrowFunction, "()", "()", "void LANGUAGE plpgsql", kNarrowBody},
        {kSignInFactsFunction,
         "(account text, OUT has_accounts boolean, OUT known boolean, OUT active boolean)",
         "(text)", "record LANGUAGE sql STABLE", kFactsBody},
        {kAccountAddFunction, "(account text, role_key text, verifier text)", "(text, text, text)",
         "void LANGUAGE plpgsql",
         declare + kAddBody + kAccountOfRegister + kVerifierOnly + kAddStatements},
        {kAccountLoginFunction, "(account text, allowed boolean)", "(text, boolean)",
         "void LANGUAGE plpgsql",
         std::string("BEGIN\n") + kAccountOfRegister + kLoginRoleOfAccount + kLoginStatements},
        {kAccountPasswordFunction, "(account text, verifier text)", "(text, text)",
         "void LANGUAGE plpgsql",
         std::string("BEGIN\n") + kAccountOfRegister + kLoginRoleOfAccount + kVerifierOnly +
             kPasswordStatements},
    };
}

std::string Grant(const ServerFunction& function, const char* role) {
    return std::string("GRANT EXECUTE ON FUNCTION ") + function.name + function.types + " TO " +
           role;
}

} // namespace

std::vector<std::string> AccountFunctionStatements(const std::string& quotedSchema) {
    std::vector<std::string> statements;
    for (const ServerFunction& f : Functions()) {
        statements.push_back(std::string("CREATE OR REPLACE FUNCTION ") + f.name + f.signature +
                             " RETURNS " + f.returns + " SECURITY DEFINER SET search_path = " +
                             quotedSchema + ", pg_temp AS $fn$" + f.body + "$fn$");
        statements.push_back(std::string("REVOKE ALL ON FUNCTION ") + f.name + f.types +
                             " FROM PUBLIC");
    }
    return statements;
}

std::vector<std::string> AccountFunctionGrants() {
    std::vector<std::string> grants;
    for (const ServerFunction& f : Functions()) {
        const std::string name = f.name;
        if (name == kSignInFactsFunction) {
            grants.push_back(Grant(f, kStationGroupRole));
            grants.push_back(Grant(f, kOperatorGroupRole));
        } else if (name != kStationsNarrowFunction) {
            grants.push_back(Grant(f, kAdminGroupRole));
        }
    }
    return grants;
}

std::optional<SignInFacts> ReadSignInFacts(CAdoDb& db, const std::string& name) {
    if (!db.OpenRecordset(std::string("SELECT has_accounts, known, active FROM ") +
                              kSignInFactsFunction + "(?)",
                          {name}))
        return std::nullopt;
    const SignInFacts facts{db.GetFlag("has_accounts"), db.GetFlag("known"), db.GetFlag("active")};
    db.CloseRecordset();
    return facts;
}

} // namespace hv

#include "access/ServerAccess.h"

#include "data/Schema.h"

namespace hv {
namespace {

// The trail's columns in the order of the chain's canonical text; the numbers and the
// detail read as empty when they are NULL.
constexpr const char* kTrailFunctionBody = R"SQL(
#variable_conflict use_variable
DECLARE
    previous text;
    id integer;
    stamp text;
    actor text := session_user;
    canonical text;
BEGIN
    -- One entry at a time, whoever writes: each names the one before it.
    PERFORM pg_advisory_xact_lock('trail'::regclass::oid::integer, 0);
    SELECT t.Hash INTO previous FROM Trail t ORDER BY t.TrailID DESC LIMIT 1;
    previous := coalesce(previous, repeat('0', 64));
    id := nextval(pg_get_serial_sequence('trail', 'trailid'));
    stamp := to_char(clock_timestamp() AT TIME ZONE 'UTC', 'YYYY-MM-DD"T"HH24:MI:SS"Z"');
    canonical := id::text || E'\n' || stamp || E'\n' || coalesce(station, '') || E'\n' ||
        actor || E'\n' || coalesce(action, '') || E'\n' || coalesce(examer::text, '') ||
        E'\n' || coalesce(meas::text, '') || E'\n' || coalesce(grp::text, '') || E'\n' ||
        coalesce(detail, '') || E'\n' || previous;
    INSERT INTO Trail (TrailID, At, Station, Operator, Action, ExamerID, MeasID, GroupID,
                       Detail, PreviousHash, Hash)
    VALUES (id, stamp, station, actor, action, examer, meas, grp, detail, previous,
            encode(sha256(convert_to(canonical, 'UTF8')), 'hex'));
END
)SQL";

constexpr const char* kTrailFunctionSignature =
    "(station text, action text, examer integer, meas integer, grp integer, detail text)";
constexpr const char* kTrailFunctionTypes = "(text, text, integer, integer, integer, text)";

std::string Joined(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names)
        list += (list.empty() ? "" : ", ") + name;
    return list;
}

// Creates a group role unless the server has it; roles belong to the whole server, so a
// second register on it finds them made.
std::string EnsureRole(const std::string& role) {
    return "DO $$BEGIN IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_roles WHERE rolname = '" + role +
           "') THEN CREATE ROLE " + role + " NOLOGIN; END IF; END$$";
}

std::vector<std::string> OperatorGrants(const std::string& schema) {
    const std::string to = std::string(" TO ") + kOperatorGroupRole;
    std::vector<std::string> readable, valueTables, grants;
    for (const TableDef& table : SchemaTables()) {
        if (table.name != "Trail")
            readable.push_back(table.name);
        if (table.name.starts_with("ReportValue") && table.name != kSummaryTable)
            valueTables.push_back(table.name);
    }
    grants.push_back("GRANT USAGE ON SCHEMA " + schema + to);
    grants.push_back("GRANT SELECT ON " + Joined(readable) + to);
    grants.push_back("GRANT INSERT, UPDATE ON GroupList, Examer" + to);
    grants.push_back("GRANT INSERT ON MeasData" + to);
    // An analysis adds a test's value rows once and replaces its summary rows.
    grants.push_back("GRANT INSERT ON " + Joined(valueTables) + to);
    grants.push_back(std::string("GRANT INSERT, DELETE ON ") + kSummaryTable + to);
    grants.push_back(std::string("GRANT EXECUTE ON FUNCTION ") + kTrailFunction +
                     kTrailFunctionTypes + to);
    return grants;
}

std::vector<std::string> AdminGrants() {
    const std::string to = std::string(" TO ") + kAdminGroupRole;
    return {
        std::string("GRANT ") + kOperatorGroupRole + to,
        "GRANT DELETE ON GroupList, Examer, MeasData" + to,
        "GRANT UPDATE (IfShow_M, IfShow_F) ON ReportList" + to,
        "GRANT UPDATE (Suggest) ON Product" + to,
        "GRANT UPDATE (ReportStandard, ReportShuoMing, IfCanChu, IfProg, MachineLM, PageHead, "
        "PageFoot) ON SetValue" +
            to,
        "GRANT INSERT, UPDATE (Name, Role, PasswordHash, Active) ON Operator" + to,
        "GRANT SELECT ON Trail" + to,
    };
}

bool Run(CAdoDb& db, const std::string& sql, std::string& error) {
    if (db.Execute(sql))
        return true;
    error = db.LastError();
    return false;
}

bool ReadCurrentSchema(CAdoDb& db, std::string& schema, std::string& error) {
    if (!db.OpenRecordset("SELECT current_schema() AS name")) {
        error = db.LastError();
        return false;
    }
    schema = QuotedServerName(db.GetText("name"));
    db.CloseRecordset();
    return true;
}

// The key counters, which a backup reads to know how far they have gone.
bool GrantSequences(CAdoDb& db, std::string& error) {
    for (const TableDef& table : SchemaTables()) {
        const std::string key =
            table.name == kSummaryTable ? kInsertionOrderColumn : KeyColumn(table);
        if (key.empty())
            continue;
        if (!db.OpenRecordset("SELECT pg_get_serial_sequence(lower(?), lower(?)) AS name",
                              {table.name, key})) {
            error = db.LastError();
            return false;
        }
        const std::string sequence = db.GetText("name");
        db.CloseRecordset();
        if (!Run(db,
                 "GRANT SELECT ON SEQUENCE " + sequence + " TO " + std::string(kOperatorGroupRole),
                 error))
            return false;
    }
    return true;
}

bool GrantAll(CAdoDb& db, std::string& error) {
    std::string schema;
    if (!ReadCurrentSchema(db, schema, error))
        return false;
    // Roles belong to the whole server: two registers granting at once take turns.
    std::vector<std::string> statements{"SELECT pg_advisory_xact_lock(hashtext('halvoret roles'))",
                                        EnsureRole(kOperatorGroupRole),
                                        EnsureRole(kAdminGroupRole)};
    for (const std::string& sql : OperatorGrants(schema))
        statements.push_back(sql);
    for (const std::string& sql : AdminGrants())
        statements.push_back(sql);
    for (const std::string& sql : statements)
        if (!Run(db, sql, error))
            return false;
    return GrantSequences(db, error);
}

} // namespace

bool GrantFormerStationRoles(CAdoDb& db, std::string& error) {
    // A station role of an earlier program had its rights granted one by one; deleting
    // persons was one of them.
    if (!db.OpenRecordset(
            "SELECT DISTINCT r.rolname AS name FROM pg_catalog.pg_class c, "
            "aclexplode(c.relacl) a JOIN pg_catalog.pg_roles r ON r.oid = a.grantee WHERE c.oid = "
            "'examer'::regclass AND a.privilege_type = 'DELETE' AND a.grantee <> c.relowner AND "
            "r.rolname NOT IN (?, ?) ORDER BY 1",
            {kOperatorGroupRole, kAdminGroupRole})) {
        error = db.LastError();
        return false;
    }
    std::vector<std::string> roles;
    for (; !db.IsEOF(); db.MoveNext())
        roles.push_back(db.GetText("name"));
    db.CloseRecordset();
    for (const std::string& role : roles)
        if (!Run(db, std::string("GRANT ") + kAdminGroupRole + " TO " + QuotedServerName(role),
                 error))
            return false;
    return true;
}

std::string QuotedServerName(const std::string& name) {
    std::string out = "\"";
    for (char c : name) {
        out.push_back(c);
        if (c == '"')
            out.push_back('"');
    }
    return out + "\"";
}

std::vector<std::string> TrailFunctionStatements(const std::string& quotedSchema) {
    const std::string name = std::string(kTrailFunction) + kTrailFunctionTypes;
    // The owner's rights for the writing only: a fixed search path, so no role can slip a
    // table or function of its own in ahead of the register's.
    return {
        std::string("CREATE OR REPLACE FUNCTION ") + kTrailFunction + kTrailFunctionSignature +
            " RETURNS void LANGUAGE plpgsql SECURITY DEFINER SET search_path = " + quotedSchema +
            ", pg_temp AS $fn$" + kTrailFunctionBody + "$fn$",
        "REVOKE ALL ON FUNCTION " + name + " FROM PUBLIC",
    };
}

bool CreateTrailFunction(CAdoDb& db, std::string& error) {
    std::string schema;
    if (!ReadCurrentSchema(db, schema, error))
        return false;
    for (const std::string& sql : TrailFunctionStatements(schema))
        if (!Run(db, sql, error))
            return false;
    return true;
}

bool GrantGroupRoles(CAdoDb& db, std::string& error) {
    if (db.InTransaction())
        return GrantAll(db, error);
    if (!Run(db, "BEGIN", error))
        return false;
    if (GrantAll(db, error) && Run(db, "COMMIT", error))
        return true;
    if (db.InTransaction())
        db.Execute("ROLLBACK");
    return false;
}

} // namespace hv

#include "access/ServerAccess.h"

#include "access/ServerAccountFunctions.h"
#include "data/Schema.h"

namespace hv {
namespace {

// The trail's columns in the order of the chain's canonical text; the numbers and the
// detail read as empty when they are NULL.
constexpr const char* kTrailFunctionBody = R"SQL(
#variable_conflict use_variable
DECLARE
    previous text;
    last integer;
    id integer;
    stamp text;
    actor text := session_user;
    canonical text;
BEGIN
    -- One entry at a time, whoever writes: each names the one before it.
    PERFORM pg_advisory_xact_lock('trail'::regclass::oid::integer, 0);
    SELECT t.TrailID, t.Hash INTO last, previous FROM Trail t ORDER BY t.TrailID DESC LIMIT 1;
    previous := coalesce(previous, repeat('0', 64));
    -- The entry's key comes after the last one's, also after rows written with their keys.
    id := nextval(pg_get_serial_sequence('trail', 'trailid'));
    IF id <= last THEN
        id := last + 1;
        PERFORM setval(pg_get_serial_sequence('trail', 'trailid'), id);
    END IF;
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

// The tables of a report's value rows, the summary aside.
std::vector<std::string> ValueTables() {
    std::vector<std::string> names;
    for (const TableDef& table : SchemaTables())
        if (table.name.starts_with("ReportValue") && table.name != kSummaryTable)
            names.push_back(table.name);
    return names;
}

std::vector<std::string> OperatorGrants(const std::string& schema) {
    const std::string to = std::string(" TO ") + kOperatorGroupRole;
    std::vector<std::string> readable, grants;
    for (const TableDef& table : SchemaTables())
        if (table.name != "Trail")
            readable.push_back(table.name);
    const std::vector<std::string> valueTables = ValueTables();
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
        // Deleting a person or tests takes the value rows stored under the tests with them.
        "GRANT DELETE ON " + Joined(ValueTables()) + to,
        "GRANT UPDATE (IfShow_M, IfShow_F) ON ReportList" + to,
        "GRANT UPDATE (Suggest) ON Product" + to,
        "GRANT UPDATE (ReportStandard, ReportShuoMing, IfCanChu, IfProg, MachineLM, PageHead, "
        "PageFoot) ON SetValue" +
            to,
        "GRANT INSERT, UPDATE (Name, Role, PasswordHash, Active) ON Operator" + to,
        "GRANT SELECT ON Trail" + to,
        "GRANT INSERT, DELETE ON BackupKey" + to,
    };
}

// Before a sign-in: the version, what the sign-in needs, and the trail.
std::vector<std::string> StationGrants(const std::string& schema) {
    const std::string to = std::string(" TO ") + kStationGroupRole;
    std::vector<std::string> grants{
        "GRANT USAGE ON SCHEMA " + schema + to,
        std::string("GRANT SELECT ON ") + kVersionTable + to,
        std::string("GRANT EXECUTE ON FUNCTION ") + kTrailFunction + kTrailFunctionTypes + to,
    };
    for (const std::string& sql : AccountFunctionGrants())
        grants.push_back(sql);
    return grants;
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
        if (!ExecuteOrGiveReason(db,
                                 "GRANT SELECT ON SEQUENCE " + sequence + " TO " +
                                     std::string(kOperatorGroupRole),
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
                                        EnsureRole(kOperatorGroupRole), EnsureRole(kAdminGroupRole),
                                        EnsureRole(kStationGroupRole)};
    for (const std::string& sql : OperatorGrants(schema))
        statements.push_back(sql);
    for (const std::string& sql : AdminGrants())
        statements.push_back(sql);
    for (const std::string& sql : StationGrants(schema))
        statements.push_back(sql);
    for (const std::string& sql : statements)
        if (!ExecuteOrGiveReason(db, sql, error))
            return false;
    return GrantSequences(db, error);
}

// The accounts of every register in this database that the owner may read: a member of
// halvoret_admin named there is an operator, of this register or of another. A role
// dropped meanwhile is passed over.
constexpr const char* kMarkSecondVersionStations = R"SQL(
DO $$
DECLARE
    accounts text := '';
    register_accounts regclass;
    station text;
BEGIN
    FOR register_accounts IN
        SELECT c.oid::regclass FROM pg_catalog.pg_class c
        WHERE c.relname = 'operator' AND c.relkind = 'r' AND has_table_privilege(c.oid, 'SELECT')
    LOOP
        accounts := accounts || format(
            ' AND NOT EXISTS (SELECT 1 FROM %s o WHERE o.Name = r.rolname)', register_accounts);
    END LOOP;
    FOR station IN EXECUTE
        'SELECT DISTINCT r.rolname FROM pg_catalog.pg_roles r'
        ' JOIN pg_catalog.pg_auth_members m ON m.member = r.oid'
        ' WHERE m.roleid = ''halvoret_admin''::regrole AND NOT r.rolsuper'
        ' AND r.rolname <> current_user' || accounts
    LOOP
        BEGIN
            EXECUTE format('GRANT USAGE ON SCHEMA %I TO %I', current_schema(), station);
        EXCEPTION WHEN undefined_object THEN
            NULL;
        END;
    END LOOP;
END
$$)SQL";

// The roles a query names in its column "name"; error set when it failed.
std::vector<std::string> RoleNames(CAdoDb& db, const std::string& sql, const DbParams& params,
                                   std::string& error) {
    std::vector<std::string> roles;
    if (!db.OpenRecordset(sql, params)) {
        error = db.LastError();
        return roles;
    }
    for (; !db.IsEOF(); db.MoveNext())
        roles.push_back(db.GetText("name"));
    db.CloseRecordset();
    return roles;
}

} // namespace

bool GrantFormerStationRoles(CAdoDb& db, std::string& error) {
    // A station role of an earlier program had its rights granted one by one; deleting
    // persons was one of them.
    const std::vector<std::string> roles = RoleNames(
        db,
        "SELECT DISTINCT r.rolname AS name FROM pg_catalog.pg_class c, "
        "aclexplode(c.relacl) a JOIN pg_catalog.pg_roles r ON r.oid = a.grantee WHERE c.oid = "
        "'examer'::regclass AND a.privilege_type = 'DELETE' AND a.grantee <> c.relowner AND "
        "r.rolname NOT IN (?, ?) ORDER BY 1",
        {kOperatorGroupRole, kAdminGroupRole}, error);
    if (!error.empty())
        return false;
    for (const std::string& role : roles)
        if (!GrantStationRole(db, role, error))
            return false;
    return true;
}

bool GrantStationRole(CAdoDb& db, const std::string& role, std::string& error) {
    std::string schema;
    if (!ReadCurrentSchema(db, schema, error))
        return false;
    const std::string quoted = QuotedServerName(role);
    return ExecuteOrGiveReason(db, "GRANT USAGE ON SCHEMA " + schema + " TO " + quoted, error) &&
           ExecuteOrGiveReason(db, std::string("GRANT ") + kAdminGroupRole + " TO " + quoted,
                               error) &&
           NarrowStationRolesWhereAccounts(db, error);
}

bool MarkStationRolesOfSecondVersion(CAdoDb& db, std::string& error) {
    return ExecuteOrGiveReason(db, kMarkSecondVersionStations, error);
}

bool NarrowStationRolesWhereAccounts(CAdoDb& db, std::string& error) {
    return ExecuteOrGiveReason(db,
                               std::string("SELECT ") + kStationsNarrowFunction +
                                   "() WHERE EXISTS (SELECT 1 FROM Operator)",
                               error);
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

bool CreateServerFunctions(CAdoDb& db, std::string& error) {
    std::string schema;
    if (!ReadCurrentSchema(db, schema, error))
        return false;
    std::vector<std::string> statements = TrailFunctionStatements(schema);
    for (const std::string& sql : AccountFunctionStatements(schema))
        statements.push_back(sql);
    for (const std::string& sql : statements)
        if (!ExecuteOrGiveReason(db, sql, error))
            return false;
    return true;
}

bool GrantGroupRoles(CAdoDb& db, std::string& error) {
    if (db.InTransaction())
        return GrantAll(db, error);
    if (!ExecuteOrGiveReason(db, "BEGIN", error))
        return false;
    if (GrantAll(db, error) && ExecuteOrGiveReason(db, "COMMIT", error))
        return true;
    if (db.InTransaction())
        db.Execute("ROLLBACK");
    return false;
}

} // namespace hv

// What the server itself enforces on a register: the rights of the group roles of operators
// and administrators, the trail that only its function may write, and the upgrade of a
// register of the first version by its owner. Every case runs on the real test server, as
// login roles of its own.

#include "AdminProgram.h"
#include "DatabaseTest.h"
#include "FirstVersionRegister.h"
#include "RecordingSink.h"
#include "access/Accounts.h"
#include "access/RegisterVersion.h"
#include "access/ServerAccess.h"
#include "access/Session.h"
#include "access/Trail.h"
#include "data/DeliveredDatabase.h"
#include "data/PasswordPrompt.h"
#include "data/Schema.h"
#include "data/SchemaCheck.h"
#include "data/StationRights.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

using namespace hv;
using namespace hv::test;

namespace {

// Numbers are bound as the server's bigint; the function takes integers.
constexpr const char* kAppend =
    "SELECT halvoret_trail_append(?, ?, CAST(? AS integer), CAST(? AS integer), CAST(? AS "
    "integer), ?)";

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ServerRolesTest : public DatabaseTest {
protected:
    void SetUp() override {
        CAdoDb owner;
        ASSERT_TRUE(owner.Open(install.databaseUrl()));
        std::string error;
        ASSERT_TRUE(GrantGroupRoles(owner, error)) << error;
    }

    void TearDown() override {
        CAdoDb::CloseIdleConnections();
        for (const std::string& role : m_roles)
            install.RunOnServer("DROP OWNED BY " + role + "; DROP ROLE " + role);
    }

    // A name for a role of this test, dropped at the end.
    std::string RoleName() {
        static std::atomic<int> counter{0};
        const std::string role =
            "hv_login_" + std::to_string(getpid()) + "_" + std::to_string(++counter);
        m_roles.push_back(role);
        return role;
    }

    // A login role of this test, a member of group (or of none), dropped at the end.
    std::string CreateLogin(const std::string& group) {
        const std::string role = RoleName();
        std::string sql = "CREATE ROLE " + role + " LOGIN PASSWORD 'pw'";
        sql += group.empty() ? "; GRANT USAGE ON SCHEMA " + install.schema() + " TO " + role
                             : "; GRANT " + group + " TO " + role;
        EXPECT_TRUE(install.RunOnServer(sql));
        RememberPassword(UrlOf(role), "pw");
        return role;
    }

    std::string UrlOf(const std::string& role) const {
        const std::string url = install.databaseUrl();
        const std::string prefix = "postgresql://postgres@";
        EXPECT_TRUE(url.starts_with(prefix)) << url;
        return "postgresql://" + role + "@" + url.substr(prefix.size());
    }

    // Brings the register forward as its owner, on owner's connection.
    void UpgradeAsOwner(CAdoDb& owner) {
        CAdoDb::CloseIdleConnections();
        owner.KeepFailures(true);
        ASSERT_TRUE(owner.Open(install.databaseUrl()));
        const Outcome upgraded = UpgradeServerRegister(owner);
        ASSERT_TRUE(upgraded.ok) << upgraded.message;
        EXPECT_EQ(ReadRegisterVersion(owner), kRegisterVersion);
    }

    // A person with a test, written by the owner; its ExamerID.
    std::int32_t AddPerson() {
        CAdoDb owner;
        EXPECT_TRUE(owner.Open(install.databaseUrl()));
        EXPECT_TRUE(owner.AddRow("Examer", {{"Name", "Kim Lee"}}));
        const std::int32_t examerId = owner.LastInsertKey();
        EXPECT_TRUE(owner.AddRow("MeasData", {{"ExamerID", examerId}, {"MeasDate", 45000.0}}));
        return examerId;
    }

    RecordingSink sink;

private:
    std::vector<std::string> m_roles;
};

INSTANTIATE_TEST_SUITE_P(Server, ServerRolesTest, ::testing::Values(DbEngine::PostgreSQL),
                         EngineName);

// Each statement as an operator and as an administrator: done, or refused by the server
// with its own words.
TEST_P(ServerRolesTest, EachGroupRoleMayDoWhatItsRoleMayAndTheServerRefusesTheRest) {
    struct Case {
        std::string sql;
        std::string operatorRefusal; // empty: allowed
        std::string adminRefusal;
    };
    const std::string trailDenied = "permission denied for table trail";
    const std::vector<Case> cases = {
        {"SELECT halvoret_trail_append('st', 'person.opened', 1, NULL, NULL, NULL)", "", ""},
        {"DELETE FROM Trail", trailDenied, trailDenied},
        {"UPDATE Trail SET Detail = 'x'", trailDenied, trailDenied},
        {"INSERT INTO Trail (At, Hash) VALUES ('x', 'y')", trailDenied, trailDenied},
        {"TRUNCATE Trail", trailDenied, trailDenied},
        {"SELECT count(*) FROM Trail", trailDenied, ""},
        {"SELECT count(*) FROM Examer", "", ""},
        {"INSERT INTO Examer (Name) VALUES ('Ana')", "", ""},
        {"UPDATE Examer SET Remark = 'seen'", "", ""},
        {"INSERT INTO MeasData (ExamerID, MeasDate) VALUES (1, 45001)", "", ""},
        {"INSERT INTO ReportValue01 (MeasID, Value01) SELECT coalesce(max(MeasID), 0) + 1, 2.5 "
         "FROM ReportValue01",
         "", ""},
        {"DELETE FROM ReportValueAll WHERE MeasID = 1", "", ""},
        {"SELECT count(*) FROM SetValue", "", ""},
        {"SELECT count(*) FROM Operator", "", ""},
        // Value rows are stored once; only deleting tests takes them.
        {"DELETE FROM ReportValue01", "permission denied for table reportvalue01", ""},
        {"UPDATE ReportValue01 SET Value01 = 0", "permission denied for table reportvalue01",
         "permission denied for table reportvalue01"},
        {"DELETE FROM MeasData", "permission denied for table measdata", ""},
        {"DELETE FROM GroupList", "permission denied for table grouplist", ""},
        {"UPDATE SetValue SET MachineLM = 15", "permission denied for table setvalue", ""},
        {"UPDATE Product SET Suggest = 'x'", "permission denied for table product", ""},
        {"INSERT INTO Operator (Name, Role, Active) VALUES ('ana', 'admin', -1)",
         "permission denied for table operator", ""},
        {"UPDATE Operator SET Active = 0", "permission denied for table operator", ""},
        {"DELETE FROM Operator", "permission denied for table operator",
         "permission denied for table operator"},
        {"UPDATE RegisterVersion SET Version = 3", "permission denied for table registerversion",
         "permission denied for table registerversion"},
        {"DROP FUNCTION halvoret_trail_append", "must be owner of function halvoret_trail_append",
         "must be owner of function halvoret_trail_append"},
        // Login roles are made and changed by the server's functions, for administrators
        // only, and only for the register's accounts.
        {"SELECT known FROM halvoret_sign_in_facts('nobody')", "", ""},
        {"SELECT halvoret_account_add('x', 'operator', 'SCRAM-SHA-256$x')",
         "permission denied for function halvoret_account_add",
         "no operator account of this register is named x"},
        {"SELECT halvoret_account_add('x', 'superuser', 'SCRAM-SHA-256$x')",
         "permission denied for function halvoret_account_add",
         "the role of an account is operator or admin, not superuser"},
        {"SELECT halvoret_account_login('postgres', true)",
         "permission denied for function halvoret_account_login",
         "no operator account of this register is named postgres"},
        {"SELECT halvoret_account_password('postgres', 'SCRAM-SHA-256$x')",
         "permission denied for function halvoret_account_password",
         "no operator account of this register is named postgres"},
        {"SELECT halvoret_stations_narrow()",
         "permission denied for function halvoret_stations_narrow",
         "permission denied for function halvoret_stations_narrow"},
    };
    for (const bool admin : {false, true}) {
        const std::string role = CreateLogin(admin ? kAdminGroupRole : kOperatorGroupRole);
        CAdoDb db;
        db.KeepFailures(true);
        ASSERT_TRUE(db.Open(UrlOf(role))) << db.LastError();
        for (const Case& c : cases) {
            const std::string& refusal = admin ? c.adminRefusal : c.operatorRefusal;
            const bool done = db.Execute(c.sql);
            EXPECT_EQ(done, refusal.empty()) << role << ": " << c.sql << "\n" << db.LastError();
            if (!refusal.empty()) {
                EXPECT_NE(db.LastError().find(refusal), std::string::npos) << c.sql << "\n"
                                                                           << db.LastError();
            }
        }
    }
    EXPECT_TRUE(sink.messages.empty());
}

TEST_P(ServerRolesTest, AnOperatorMayNotDeleteAPersonAndAnAdministratorMay) {
    const std::int32_t examerId = AddPerson();
    const std::string operatorRole = CreateLogin(kOperatorGroupRole);
    const std::string adminRole = CreateLogin(kAdminGroupRole);
    {
        CAdoDb db;
        db.KeepFailures(true);
        ASSERT_TRUE(db.Open(UrlOf(operatorRole)));
        EXPECT_FALSE(db.Execute("DELETE FROM Examer WHERE ExamerID = ?", {examerId}));
        EXPECT_NE(db.LastError().find("permission denied for table examer"), std::string::npos)
            << db.LastError();
    }
    CAdoDb db;
    ASSERT_TRUE(db.Open(UrlOf(adminRole)));
    ASSERT_TRUE(db.Execute("DELETE FROM MeasData WHERE ExamerID = ?", {examerId}));
    ASSERT_TRUE(db.Execute("DELETE FROM Examer WHERE ExamerID = ?", {examerId}));
    EXPECT_EQ(db.ChangedRows(), 1);
}

TEST_P(ServerRolesTest, OnlyTheGroupRolesMayWriteTheTrailThroughItsFunction) {
    const std::string outsider = CreateLogin("");
    CAdoDb db;
    db.KeepFailures(true);
    ASSERT_TRUE(db.Open(UrlOf(outsider)));
    EXPECT_FALSE(db.Execute("SELECT halvoret_trail_append('st', 'lock', NULL, NULL, NULL, NULL)"));
    EXPECT_NE(db.LastError().find("permission denied for function halvoret_trail_append"),
              std::string::npos)
        << db.LastError();

    // The function runs with the owner's rights on a fixed search path.
    CAdoDb owner;
    ASSERT_TRUE(owner.Open(install.databaseUrl()));
    ASSERT_TRUE(owner.OpenRecordset(
        "SELECT p.prosecdef AS definer, array_to_string(p.proconfig, ',') AS config FROM "
        "pg_proc p WHERE p.oid = 'halvoret_trail_append(text, text, integer, integer, integer, "
        "text)'::regprocedure"));
    EXPECT_TRUE(owner.GetFlag("definer"));
    EXPECT_EQ(owner.GetText("config"), "search_path=" + install.schema() + ", pg_temp");
}

// Entries the server writes name the role signed in, the server's time, and the chain.
TEST_P(ServerRolesTest, TheServerWritesTheSignedInRoleTheTimeAndTheChain) {
    const std::string role = CreateLogin(kOperatorGroupRole);
    {
        CAdoDb db;
        ASSERT_TRUE(db.Open(UrlOf(role)));
        ASSERT_TRUE(db.Execute(kAppend, {"ward-2", "test.saved", 7, 12, DbValue(), DbValue()}));
        ASSERT_TRUE(db.Execute(kAppend, {"ward-2", "setting.changed", DbValue(), DbValue(),
                                         DbValue(), "LockAfterMinutes"}));
    }
    CAdoDb owner;
    ASSERT_TRUE(owner.Open(install.databaseUrl()));
    ASSERT_TRUE(owner.OpenRecordset("SELECT * FROM Trail ORDER BY TrailID"));
    ASSERT_EQ(owner.RecordCount(), 2u);
    const std::regex utc(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)");
    std::string previous(64, '0');
    for (; !owner.IsEOF(); owner.MoveNext()) {
        EXPECT_EQ(owner.GetText("Operator"), role);
        EXPECT_EQ(owner.GetText("Station"), "ward-2");
        EXPECT_TRUE(std::regex_match(owner.GetText("At"), utc)) << owner.GetText("At");
        EXPECT_EQ(owner.GetText("PreviousHash"), previous);
        EXPECT_EQ(owner.GetText("Hash").size(), 64u);
        EXPECT_NE(owner.GetText("Hash"), previous);
        previous = owner.GetText("Hash");
    }
    // The program's own hash of every entry is the server's: one chain, checked alike on
    // both engines.
    const auto entries = ReadTrail(owner);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 2u);
    for (const TrailEntry& entry : *entries)
        EXPECT_EQ(TrailEntryHash(entry), entry.hash) << entry.trailId;
    EXPECT_EQ(entries->back().detail, "LockAfterMinutes");
    EXPECT_EQ(entries->front().examerId, 7);
    EXPECT_EQ(entries->front().groupId, std::nullopt);
    const TrailVerification verified = VerifyTrail(owner);
    EXPECT_TRUE(verified.intact) << verified.message;
    EXPECT_EQ(verified.entries, 2);
}

// A station role without accounts keeps every command, trail included.
TEST_P(ServerRolesTest, AStationRoleIsAnAdministratorOfTheServer) {
    const std::string station = CreateLogin("");
    {
        CAdoDb owner;
        ASSERT_TRUE(owner.Open(install.databaseUrl()));
        std::string error;
        ASSERT_TRUE(GrantStationRights(owner, station, error)) << error;
        ASSERT_TRUE(owner.OpenRecordset("SELECT pg_has_role(?, ?, 'MEMBER') AS member",
                                        {station, kAdminGroupRole}));
        EXPECT_TRUE(owner.GetFlag("member"));
    }
    const std::int32_t examerId = AddPerson();
    CAdoDb db;
    ASSERT_TRUE(db.Open(UrlOf(station)));
    EXPECT_TRUE(
        db.Execute(kAppend, {"st", "person.deleted", examerId, DbValue(), DbValue(), DbValue()}))
        << db.LastError();
    EXPECT_TRUE(db.Execute("DELETE FROM MeasData WHERE ExamerID = ?", {examerId}));
    EXPECT_TRUE(db.Execute("DELETE FROM Examer WHERE ExamerID = ?", {examerId}));
    EXPECT_TRUE(db.OpenRecordset("SELECT count(*) AS cnt FROM Trail"));
    EXPECT_EQ(db.GetLong("cnt"), 1);
}

// Once the register has an account, the station role keeps only what the program needs
// before a sign-in; the data is reached by signing in. Each statement as the station before
// and after the first account, which the station itself adds as the program does.
TEST_P(ServerRolesTest, OnceTheRegisterHasAnAccountAStationRoleReachesOnlyWhatASignInNeeds) {
    struct Case {
        std::string sql;
        std::string refusalOnceAccounts; // empty: still allowed
    };
    const std::vector<Case> cases = {
        {"SELECT max(Version) FROM RegisterVersion", ""},
        {"SELECT has_accounts, known, active FROM halvoret_sign_in_facts('nobody')", ""},
        {"SELECT halvoret_trail_append('st', 'sign-in.failed', NULL, NULL, NULL, NULL)", ""},
        {"SELECT count(*) FROM Examer", "permission denied for table examer"},
        {"SELECT count(*) FROM MeasData", "permission denied for table measdata"},
        {"SELECT count(*) FROM ReportValueAll", "permission denied for table reportvalueall"},
        {"SELECT count(*) FROM SetValue", "permission denied for table setvalue"},
        {"SELECT count(*) FROM Operator", "permission denied for table operator"},
        {"SELECT count(*) FROM Trail", "permission denied for table trail"},
        {"INSERT INTO Examer (Name) VALUES ('Ana')", "permission denied for table examer"},
        {"UPDATE Examer SET Remark = 'seen'", "permission denied for table examer"},
        {"DELETE FROM MeasData WHERE MeasID < 0", "permission denied for table measdata"},
        {"DELETE FROM GroupList WHERE GroupID < 0", "permission denied for table grouplist"},
        {"UPDATE SetValue SET MachineLM = 15", "permission denied for table setvalue"},
        {"UPDATE Operator SET Active = -1", "permission denied for table operator"},
    };
    const std::string station = CreateLogin("");
    {
        CAdoDb owner;
        ASSERT_TRUE(owner.Open(install.databaseUrl()));
        std::string error;
        ASSERT_TRUE(GrantStationRights(owner, station, error)) << error;
    }
    CAdoDb::CloseIdleConnections();
    ScopedEnvironment configured(kDatabaseEnvironment, UrlOf(station));
    const auto runAll = [&](bool accounts) {
        CAdoDb db;
        db.KeepFailures(true);
        ASSERT_TRUE(db.Open()) << db.LastError();
        for (const Case& c : cases) {
            const std::string refusal = accounts ? c.refusalOnceAccounts : "";
            EXPECT_EQ(db.Execute(c.sql), refusal.empty())
                << (accounts ? "with accounts: " : "without: ") << c.sql << "\n"
                << db.LastError();
            if (!refusal.empty()) {
                EXPECT_NE(db.LastError().find(refusal), std::string::npos) << db.LastError();
            }
        }
    };
    runAll(false);

    const std::string chief = RoleName();
    {
        CAdoDb db;
        ASSERT_TRUE(db.Open());
        const Outcome added = AddAccount(db, chief, Role::Administrator, "correct horse 1");
        ASSERT_TRUE(added.ok) << added.message;
    }
    CAdoDb::CloseIdleConnections();
    runAll(true);

    // The program's steps before a sign-in, and the sign-in itself, still work.
    {
        CAdoDb db;
        db.KeepFailures(true);
        ASSERT_TRUE(db.Open()) << db.LastError();
        EXPECT_EQ(RegisterHasAccounts(db), true) << db.LastError();
    }
    EXPECT_FALSE(SignIn(chief, "not the password").ok);
    const SignInResult signedIn = SignIn(chief, "correct horse 1");
    EXPECT_TRUE(signedIn.ok) << signedIn.message << " " << signedIn.reason;
    SignOut();
    SetAccountsRequired(false);

    // A station role granted while the register has accounts gets only the narrow rights.
    const std::string later = CreateLogin("");
    CAdoDb owner;
    ASSERT_TRUE(owner.Open(install.databaseUrl()));
    std::string error;
    ASSERT_TRUE(GrantStationRights(owner, later, error)) << error;
    for (const std::string& role : {station, later}) {
        ASSERT_TRUE(owner.OpenRecordset("SELECT pg_has_role(?, ?, 'MEMBER') AS admin, "
                                        "pg_has_role(?, ?, 'MEMBER') AS station",
                                        {role, kAdminGroupRole, role, kStationGroupRole}));
        EXPECT_FALSE(owner.GetFlag("admin")) << role;
        EXPECT_TRUE(owner.GetFlag("station")) << role;
    }
    // The failed and the good sign-in in the trail, each by whom the server saw.
    const auto entries = ReadTrail(owner);
    ASSERT_TRUE(entries);
    ASSERT_GE(entries->size(), 4u);
    const auto at = [&](std::size_t fromEnd) { return (*entries)[entries->size() - fromEnd]; };
    EXPECT_EQ(at(3).action, "sign-in.failed");
    EXPECT_EQ(at(3).detail, chief);
    EXPECT_EQ(at(3).operatorName, station);
    EXPECT_EQ(at(2).action, "sign-in");
    EXPECT_EQ(at(2).operatorName, chief);
    EXPECT_EQ(at(1).action, "sign-out");
    EXPECT_TRUE(sink.messages.empty());

    // Another station joins with the station role, which the server lets read no more than
    // a sign-in needs; an administrator signs in for the command.
    ScopedEnvironment password("PGPASSWORD", "pw");
    EXPECT_EQ(RunAdminWithInput("--operator " + ShellWord(chief) + " --password-stdin connect " +
                                    ShellWord(UrlOf(later)),
                                "correct horse 1\n"),
              0)
        << ReadText("admin.err");
}

// A register of the second version, whose station role is a member of halvoret_admin, is
// brought forward by its owner: the functions of the accounts, the station's narrow group
// role; without accounts the station keeps every command.
TEST_P(ServerRolesTest, TheOwnerUpgradesARegisterOfTheSecondVersion) {
    const std::string station = CreateLogin(kAdminGroupRole);
    {
        CAdoDb owner;
        ASSERT_TRUE(owner.Open(install.databaseUrl()));
        MakeSecondVersion(owner);
    }
    CAdoDb owner;
    ASSERT_NO_FATAL_FAILURE(UpgradeAsOwner(owner));
    const auto entries = ReadTrail(owner);
    ASSERT_TRUE(entries);
    ASSERT_FALSE(entries->empty());
    EXPECT_EQ(entries->back().detail, "version 2 to " + std::to_string(kRegisterVersion));
    // The station role is now known as this register's own, so the first account moves it
    // to the narrow group role (not done here: the group roles belong to the whole server,
    // which other tests share).
    ASSERT_TRUE(owner.OpenRecordset(
        "SELECT count(*) AS grants FROM pg_catalog.pg_namespace n, aclexplode(n.nspacl) a WHERE "
        "n.nspname = current_schema() AND a.grantee = ?::regrole AND a.privilege_type = 'USAGE'",
        {station}));
    EXPECT_EQ(owner.GetLong("grants"), 1);

    CAdoDb::CloseIdleConnections();
    ScopedEnvironment configured(kDatabaseEnvironment, UrlOf(station));
    CAdoDb db;
    db.KeepFailures(true);
    ASSERT_TRUE(db.Open()) << db.LastError();
    EXPECT_EQ(RegisterHasAccounts(db), false) << db.LastError();
    EXPECT_TRUE(db.Execute("UPDATE SetValue SET MachineLM = 25")) << db.LastError();
    EXPECT_TRUE(db.Execute("DELETE FROM MeasData WHERE MeasID < 0")) << db.LastError();
    EXPECT_TRUE(sink.messages.empty());
}

// A register of the first version, with a station role granted its rights one by one as an
// earlier program did, is upgraded by its owner: the tables, the version, the function, the
// group roles; the station role keeps every command and now writes the trail.
TEST_P(ServerRolesTest, TheOwnerUpgradesARegisterOfTheFirstVersion) {
    const std::string station = CreateLogin("");
    {
        CAdoDb owner;
        ASSERT_TRUE(owner.Open(install.databaseUrl()));
        MakeFirstVersion(owner);
        ASSERT_TRUE(owner.Execute("GRANT SELECT, INSERT, UPDATE, DELETE ON Examer, MeasData TO " +
                                  station));
        ASSERT_TRUE(owner.AddRow("Examer", {{"Name", "Kim Lee"}}));
    }
    {
        // Stations meeting it are told what its owner must run.
        CAdoDb::CloseIdleConnections();
        ScopedEnvironment configured(kDatabaseEnvironment, UrlOf(station));
        CAdoDb db;
        db.KeepFailures(true);
        EXPECT_FALSE(db.Open());
        EXPECT_NE(db.LastError().find("halvoret-admin upgrade-db URL"), std::string::npos)
            << db.LastError();
        EXPECT_FALSE(EnsureRegisterCurrent().ok);
    }
    CAdoDb owner;
    ASSERT_NO_FATAL_FAILURE(UpgradeAsOwner(owner));
    EXPECT_EQ(SchemaProblem(owner), std::nullopt);
    ASSERT_TRUE(owner.OpenRecordset("SELECT count(*) AS cnt FROM Examer"));
    EXPECT_EQ(owner.GetLong("cnt"), 1);
    // The trail begins with the upgrade, written by the server as its owner.
    const auto entries = ReadTrail(owner);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 1u);
    EXPECT_EQ(entries->front().action, "register.upgraded");
    EXPECT_EQ(entries->front().detail, "version 1 to " + std::to_string(kRegisterVersion));
    EXPECT_EQ(entries->front().operatorName, "postgres");

    CAdoDb::CloseIdleConnections();
    ScopedEnvironment configured(kDatabaseEnvironment, UrlOf(station));
    EXPECT_TRUE(EnsureRegisterCurrent().ok);
    CAdoDb db;
    ASSERT_TRUE(db.Open());
    EXPECT_TRUE(db.Execute("SELECT halvoret_trail_append('st', 'sign-in', NULL, NULL, NULL, "
                           "NULL)"));
    EXPECT_TRUE(db.Execute("UPDATE SetValue SET MachineLM = 25"));
    EXPECT_TRUE(sink.messages.empty());

    // Once more on the current register: nothing changes but the rights granted anew.
    EXPECT_TRUE(UpgradeServerRegister(owner).ok);
    EXPECT_EQ(ReadRegisterVersion(owner), kRegisterVersion);
    EXPECT_TRUE(VerifyTrail(owner).intact);
    EXPECT_EQ(VerifyTrail(owner).entries, 2);
}

TEST_P(ServerRolesTest, ARegisterOfANewerProgramIsNotTouchedByTheUpgrade) {
    CAdoDb owner;
    owner.KeepFailures(true);
    ASSERT_TRUE(owner.Open(install.databaseUrl()));
    ASSERT_TRUE(owner.Execute("UPDATE RegisterVersion SET Version = ?", {kRegisterVersion + 1}));
    const Outcome upgraded = UpgradeServerRegister(owner);
    EXPECT_FALSE(upgraded.ok);
    EXPECT_NE(upgraded.message.find("made by a newer program"), std::string::npos)
        << upgraded.message;
    EXPECT_EQ(ReadRegisterVersion(owner), kRegisterVersion + 1);
}

// A station's file of the first version moves to a server as this program's register: the
// admin tool upgrades it first, keeping the copy, and the server gets the new tables; the
// server register refuses a connect once it is a newer program's.
TEST_P(ServerRolesTest, MigrateUpgradesAnOlderFileAndConnectRefusesANewerRegister) {
    const std::string file = (install.path() / "Station.mdb").string();
    std::string error;
    ASSERT_TRUE(CreateDeliveredDatabase(file, error)) << error;
    {
        CAdoDb db;
        ASSERT_TRUE(db.Open(file));
        ASSERT_TRUE(db.AddRow("Examer", {{"Name", "Kim Lee"}}));
        MakeFirstVersion(db);
    }
    const std::string schema = install.schema() + "_moved";
    ASSERT_TRUE(install.RunOnServer("CREATE SCHEMA " + schema));
    const std::string url = WithParameter(*TestServerUrl(), "options=-csearch_path%3D" + schema);
    const int status = RunAdmin("migrate " + ShellWord(file) + " " + ShellWord(url));
    EXPECT_EQ(status, 0) << ReadText("admin.err");
    EXPECT_NE(ReadText("admin.out").find(file + ".before-upgrade-"), std::string::npos)
        << ReadText("admin.out");
    {
        CAdoDb target;
        ASSERT_TRUE(target.Open(url));
        EXPECT_EQ(ReadRegisterVersion(target), kRegisterVersion);
        EXPECT_EQ(SchemaProblem(target), std::nullopt);
        ASSERT_TRUE(target.OpenRecordset("SELECT Name FROM Examer"));
        EXPECT_EQ(target.GetText("Name"), "Kim Lee");
        ASSERT_TRUE(
            target.Execute("UPDATE RegisterVersion SET Version = ?", {kRegisterVersion + 1}));
    }
    CAdoDb::CloseIdleConnections();
    EXPECT_EQ(RunAdmin("connect " + ShellWord(url)), 1);
    EXPECT_NE(ReadText("admin.err").find("made by a newer program"), std::string::npos)
        << ReadText("admin.err");
    install.RunOnServer("DROP SCHEMA " + schema + " CASCADE");
}

} // namespace

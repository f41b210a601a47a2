// Operator accounts on both engines: adding, listing, disabling, enabling and new
// passwords; signing in and out; on the server the login roles behind the accounts.

#include "DatabaseTest.h"
#include "RecordingSink.h"
#include "access/AccessTexts.h"
#include "access/Accounts.h"
#include "access/ServerAccess.h"
#include "access/ServerSignIn.h"
#include "access/Session.h"
#include "access/Trail.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace hv::test {
namespace {

// Both passwords are longer than the ten characters the length check demands, so every refusal in
// these tests comes from the rule under test and never from the password.
const std::string kAdminPassword = "correct horse 1";
const std::string kOperatorPassword = "battery staple 2";

// Each test runs once per engine. Every helper takes the plain account name and adds the schema
// prefix itself, so a test body reads the same on the file and on the server.
class AccessAccountsTest : public DatabaseTest {
protected:
    // Without a register (no test server) the test is skipped and nothing is prepared.
    AccessAccountsTest() {
        // Sign-in and whether accounts are required are state kept across tests. Clearing them
        // first means no operator and no sign-in rule left by an earlier test reaches this one.
        ForgetSession();
        if (install.ready())
            PrepareAccounts();
    }

    ~AccessAccountsTest() override {
        ForgetSession();
        // Login roles outlive the test's schema on a shared server, so the roles this test made
        // are dropped before it ends. The session is forgotten first, so the accounts are listed
        // on the station's own connection.
        if (OnServer() && install.ready())
            DropLoginRoles();
    }

    // Login roles belong to the whole server, which other tests share: on the server every
    // account name of a test carries the name of the test's own schema.
    std::string Name(const std::string& name) const {
        // With a schema named abc, "Head Nurse" becomes "abc Head Nurse". Expected names and
        // messages must be built through Name as well, as the tests do.
        return OnServer() ? install.schema() + " " + name : name;
    }

    // Accounts are changed as the program changes them: on the connection of the operator
    // signed in (before the first account, the station's own).
    Outcome Add(const std::string& name, Role role, const std::string& password) {
        CAdoDb db;
        EXPECT_TRUE(db.Open());
        // EXPECT rather than ASSERT, since gtest's ASSERT macros can only return from void
        // functions. A failed open then lets AddAccount report its own refusal.
        return AddAccount(db, Name(name), role, password);
    }

    Outcome SetActive(const std::string& name, bool active) {
        CAdoDb db;
        EXPECT_TRUE(db.Open());
        return SetAccountActive(db, Name(name), active);
    }

    Outcome SetPassword(const std::string& name, const std::string& password) {
        CAdoDb db;
        EXPECT_TRUE(db.Open());
        return SetAccountPassword(db, Name(name), password);
    }

    SignInResult SignInAs(const std::string& name, const std::string& password) {
        return SignIn(Name(name), password);
    }

    std::vector<Account> Accounts() {
        CAdoDb db;
        EXPECT_TRUE(db.Open());
        // A failed listing reads as no accounts, so a size check fails instead of the test reading
        // an empty optional.
        return ListAccounts(db).value_or(std::vector<Account>{});
    }

    // The head administrator signed in, as the one who manages the accounts.
    void StartWithAdministrator() {
        ASSERT_TRUE(Add("Head Nurse", Role::Administrator, kAdminPassword));
        ASSERT_TRUE(SignInAs("Head Nurse", kAdminPassword).ok);
    }

    // A value of a query the test server's own role runs.
    std::string OnServerAsOwner(const std::string& sql, const DbParams& params) {
        CAdoDb db;
        db.KeepFailures(true);
        EXPECT_TRUE(db.Open(*TestServerUrl())) << db.LastError();
        EXPECT_TRUE(db.OpenRecordset(sql, params)) << db.LastError();
        // The "(no row)" text makes a missing row show up as a mismatch in the comparison rather
        // than reading a field past the end.
        return db.IsEOF() ? std::string("(no row)") : db.Field(0).AsText();
    }

    // Whether the server lets a role in with a password (libpq itself, nothing of ours).
    bool ServerAdmits(const std::string& name, const std::string& password) {
        const std::string url = UrlWithUser(install.databaseUrl(), name);
        const char* keys[] = {"dbname", "password", nullptr};
        const char* values[] = {url.c_str(), password.c_str(), nullptr};
        // With expand_dbname set to 1, libpq parses the "dbname" value as a full connection URL
        // carrying the user. The password is passed on its own, so it never has to be encoded into
        // the URL.
        PGconn* conn = PQconnectdbParams(keys, values, 1);
        const bool admitted = PQstatus(conn) == CONNECTION_OK;
        // libpq returns a connection object even when the attempt fails, so it is finished on
        // either outcome.
        PQfinish(conn);
        return admitted;
    }

private:
    // Signing out and switching the sign-in rule off together put the process back to a station
    // with nobody signed in.
    static void ForgetSession() {
        SignOut();
        SetAccountsRequired(false);
    }

    // On the server the group roles with their rights on this register, as its owner
    // gives them.
    void PrepareAccounts() {
        if (!OnServer())
            return;
        CAdoDb db;
        db.KeepFailures(true);
        // Opened on the install's own location as the owner of this register, who alone can grant
        // the group roles their rights.
        ASSERT_TRUE(db.Open(install.location()));
        std::string error;
        ASSERT_TRUE(GrantGroupRoles(db, error)) << error;
    }

    void DropLoginRoles() {
        // Pooled connections are closed first, so none is left open under a role about to be
        // dropped.
        CAdoDb::CloseIdleConnections();
        for (const Account& account : Accounts()) {
            std::string quoted = "\"";
            for (const char c : account.name)
                quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
            install.RunOnServer("DROP ROLE IF EXISTS " + quoted + "\"");
        }
    }
};

TEST_P(AccessAccountsTest, TheFirstAccountMustBeAnAdministrator) {
    CAdoDb db;
    ASSERT_TRUE(db.Open());
    // A fresh register has no accounts. The refused operator at 584 must leave it so, and must not
    // switch the sign-in rule on.
    EXPECT_EQ(RegisterHasAccounts(db), false);
    EXPECT_EQ(Add("Ruth", Role::Operator, kOperatorPassword).message, kFirstAccountAdminText);
    EXPECT_EQ(RegisterHasAccounts(db), false);
    EXPECT_FALSE(AccountsRequired());

    const Outcome added = Add("Head Nurse", Role::Administrator, kAdminPassword);
    EXPECT_TRUE(added) << added.message;
    EXPECT_EQ(added.message, "Operator \"" + Name("Head Nurse") + "\" added as administrator.");
    EXPECT_EQ(RegisterHasAccounts(db), true);
    // The first administrator turns the sign-in rule on. From here every change needs someone
    // signed in.
    EXPECT_TRUE(AccountsRequired());
}

TEST_P(AccessAccountsTest, NamesAndPasswordsAreCheckedBeforeAnythingIsStored) {
    StartWithAdministrator();
    // The taken name holds a double quote and an apostrophe, so the duplicate check is seen to
    // work on names that need quoting.
    const std::string taken = "Anna \"Nan\" O'Berg";
    ASSERT_TRUE(Add(taken, Role::Operator, kOperatorPassword));
    const struct {
        std::string name;
        std::string password;
        std::string refusal; // empty: accepted
    } cases[] = {
        {"Åsa Öberg-Lind", "ten chars!", ""},
        {"Mary; DROP ROLE x", "äöüäöüäöüä", ""}, // ten characters in twenty bytes
        {"Ivo", "äöüäöüäöü", PasswordTooShortText(10)},
        {"Ivo", "nine char", PasswordTooShortText(10)},
        {"Ivo", "", PasswordTooShortText(10)},
        {std::string(200, 'x'), kOperatorPassword, NameTooLongText(200)},
        {"", kOperatorPassword, kNameEmptyText},
        {"tab\there", kOperatorPassword, kNameControlText},
        {"line\nbreak", kOperatorPassword, kNameControlText},
        {"bad \xC3(", kOperatorPassword, kNameNotUtf8Text},
        {taken, kOperatorPassword, NameTakenText(taken)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // On the server the names carry the schema's name before them: the long and the
        // empty name are checked as they are.
        const bool plain = c.name.size() > 63 || c.name.empty();
        // The connection opens the install's location directly rather than through Add. This lets
        // the long and the empty name reach AddAccount without the schema prefix.
        CAdoDb db;
        ASSERT_TRUE(db.Open(install.location()));
        const std::string name = plain ? c.name : Name(c.name);
        const Outcome outcome = AddAccount(db, name, Role::Operator, c.password);
        EXPECT_EQ(outcome.ok, c.refusal.empty()) << outcome.message;
        if (!c.refusal.empty()) {
            // The taken-name refusal quotes the name as it was passed in, prefix included on the
            // server, so the expected text is rebuilt from that name.
            EXPECT_EQ(outcome.message,
                      c.refusal == NameTakenText(taken) ? NameTakenText(name) : c.refusal);
        }
    }
    // The same name in other letters is taken as well.
    EXPECT_FALSE(Add("ANNA \"NAN\" O'BERG", Role::Operator, kOperatorPassword));
    // Four accounts: the administrator, the taken name and the two accepted cases. The refusals
    // and the same name in capitals stored nothing.
    EXPECT_EQ(Accounts().size(), 4u);
    EXPECT_EQ(CheckAccountName(std::string(63, 'y')).ok, true);
    // 63 bytes is the longest name accepted and 64 is refused, which matches the PostgreSQL limit
    // on role names. This is why longer names are checked bare in the loop above.
    EXPECT_EQ(CheckAccountName(std::string(64, 'y')).message, NameTooLongText(64));
}

TEST_P(AccessAccountsTest, AccountsAreListedDisabledEnabledAndGivenNewPasswords) {
    StartWithAdministrator();
    ASSERT_TRUE(Add("Ruth O'Neill", Role::Operator, kOperatorPassword));
    const std::vector<Account> accounts = Accounts();
    ASSERT_EQ(accounts.size(), 2u);
    // The administrator, added first, comes first in the list.
    EXPECT_EQ(accounts[0].name, Name("Head Nurse"));
    EXPECT_EQ(accounts[0].role, Role::Administrator);
    EXPECT_EQ(accounts[1].name, Name("Ruth O'Neill"));
    EXPECT_EQ(accounts[1].role, Role::Operator);
    EXPECT_TRUE(accounts[1].active);

    const Outcome disabled = SetActive("Ruth O'Neill", false);
    EXPECT_EQ(disabled.message, "Operator \"" + Name("Ruth O'Neill") + "\" disabled.");
    EXPECT_FALSE(Accounts()[1].active);
    // A disabled account gets the same refusal as any wrong answer.
    EXPECT_EQ(SignInAs("Ruth O'Neill", kOperatorPassword).message, kSignInRefusedText);
    // Changes run as the operator last signed in, so the administrator signs in again before each
    // change that follows another sign-in.
    ASSERT_TRUE(SignInAs("Head Nurse", kAdminPassword).ok);
    ASSERT_TRUE(SetActive("Ruth O'Neill", true));
    EXPECT_TRUE(SignInAs("Ruth O'Neill", kOperatorPassword).ok);

    ASSERT_TRUE(SignInAs("Head Nurse", kAdminPassword).ok);
    const Outcome changed = SetPassword("Ruth O'Neill", "a new one, longer");
    EXPECT_TRUE(changed) << changed.message;
    EXPECT_FALSE(SignInAs("Ruth O'Neill", kOperatorPassword).ok);
    EXPECT_TRUE(SignInAs("Ruth O'Neill", "a new one, longer").ok);
    // Signed in as an operator, who may not.
    EXPECT_EQ(SetPassword("Nobody", "long enough pass").message,
              RefusalText(Action::ManageAccounts));
    ASSERT_TRUE(SignInAs("Head Nurse", kAdminPassword).ok);
    // The refusal names the missing account as looked up, with the schema prefix on the server.
    EXPECT_EQ(SetPassword("Nobody", "long enough pass").message, NoSuchAccountText(Name("Nobody")));
    // "too short" is nine characters, one under the minimum.
    EXPECT_EQ(SetPassword("Ruth O'Neill", "too short").message, PasswordTooShortText(10));
    // Still two accounts: neither refused change added or removed one.
    EXPECT_EQ(Accounts().size(), 2u);
}

TEST_P(AccessAccountsTest, TheLastActiveAdministratorCannotBeDisabled) {
    StartWithAdministrator();
    ASSERT_TRUE(Add("Deputy", Role::Administrator, kAdminPassword));
    ASSERT_TRUE(Add("Ruth", Role::Operator, kOperatorPassword));
    // Disabling one administrator is allowed while the deputy is still active.
    EXPECT_EQ(SetActive("Head Nurse", false).message,
              "Operator \"" + Name("Head Nurse") + "\" disabled.");
    EXPECT_EQ(SetActive("Deputy", false).message, kLastAdministratorText);
    // An operator's account is no administrator.
    EXPECT_TRUE(SetActive("Ruth", false));
    // Disabling the operator changed nothing here: only active administrators count, and the
    // deputy is still the last one.
    EXPECT_EQ(SetActive("Deputy", false).message, kLastAdministratorText);
    EXPECT_TRUE(SetActive("Head Nurse", true));
    // Once the head administrator is active again, the deputy is no longer the last and can be
    // disabled.
    EXPECT_TRUE(SetActive("Deputy", false));
    EXPECT_TRUE(SignInAs("Head Nurse", kAdminPassword).ok);
}

TEST_P(AccessAccountsTest, OnlyAnAdministratorSignedInManagesAccounts) {
    StartWithAdministrator();
    ASSERT_TRUE(Add("Ruth", Role::Operator, kOperatorPassword));
    ASSERT_TRUE(SignInAs("Ruth", kOperatorPassword).ok);
    const std::string refusal = RefusalText(Action::ManageAccounts);
    EXPECT_EQ(Add("Ivo", Role::Operator, kOperatorPassword).message, refusal);
    EXPECT_EQ(SetActive("Head Nurse", false).message, refusal);
    EXPECT_EQ(SetPassword("Head Nurse", "taken over now").message, refusal);
    SignOut();
    // Once accounts exist, a change with nobody signed in is refused as needing a sign-in rather
    // than as lacking rights.
    EXPECT_EQ(Add("Ivo", Role::Operator, kOperatorPassword).message, kSignInRequiredText);
    // The administrator and the operator only: the refused Add stored nothing.
    EXPECT_EQ(Accounts().size(), 2u);
    EXPECT_TRUE(SignInAs("Head Nurse", kAdminPassword).ok);
}

TEST_P(AccessAccountsTest, EveryWrongAnswerGetsTheSameMessage) {
    StartWithAdministrator();
    ASSERT_TRUE(Add("Ruth", Role::Operator, kOperatorPassword));
    ASSERT_TRUE(SetActive("Ruth", false));
    SignOut();
    const struct {
        const char* what;
        std::string name;
        std::string password;
    } cases[] = {
        {"unknown name", Name("Nobody"), kOperatorPassword},
        {"wrong password", Name("Head Nurse"), kOperatorPassword},
        {"name in other letters", Name("HEAD NURSE"), kAdminPassword},
        {"disabled account", Name("Ruth"), kOperatorPassword},
        {"empty password", Name("Head Nurse"), ""},
        {"name not allowed", std::string(200, 'x'), kAdminPassword},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // SignIn is called directly because the case names are already prefixed, or deliberately
        // left bare as with the 200-character one.
        const SignInResult result = SignIn(c.name, c.password);
        EXPECT_FALSE(result.ok);
        // Every wrong answer is also reported as reachable, which keeps it apart from a register
        // that could not be reached.
        EXPECT_FALSE(result.unreachable);
        EXPECT_EQ(result.message, kSignInRefusedText);
        // A failed sign-in leaves nobody signed in.
        EXPECT_EQ(CurrentOperator(), std::nullopt);
    }
}

TEST_P(AccessAccountsTest, SignInNamesTheOperatorUntilSignOut) {
    StartWithAdministrator();
    ASSERT_TRUE(Add("Ruth", Role::Operator, kOperatorPassword));
    // Two stations, or one station twice, signing in as one operator: both are let in.
    for (int station = 0; station < 2; ++station) {
        const SignInResult result = SignInAs("Ruth", kOperatorPassword);
        ASSERT_TRUE(result.ok) << result.message;
        EXPECT_EQ(result.who.name, Name("Ruth"));
        EXPECT_EQ(result.who.role, Role::Operator);
        ASSERT_TRUE(CurrentOperator());
        EXPECT_EQ(CurrentOperator()->name, Name("Ruth"));
        // The trail attributes later entries to the operator just signed in.
        EXPECT_EQ(TrailActorName(), Name("Ruth"));
    }
    EXPECT_TRUE(Permitted(Action::RunTest));
    // An operator may run tests but not delete persons.
    EXPECT_FALSE(Permitted(Action::DeletePersons));
    SignOut();
    EXPECT_EQ(CurrentOperator(), std::nullopt);
    // After sign-out the sign-in rule is still on, so the refusal asks for a sign-in rather than
    // naming a missing right.
    EXPECT_EQ(RefusalFor(Action::RunTest), kSignInRequiredText);
}

TEST_P(AccessAccountsTest, AnUnreachableRegisterIsNoWrongAnswer) {
    StartWithAdministrator();
    SignOut();
    // The sink takes whatever message the failed connection raises, so nothing is shown during the
    // test.
    RecordingSink sink;
    install.MakeUnreachable();
    const SignInResult result = SignInAs("Head Nurse", kAdminPassword);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.unreachable);
    EXPECT_EQ(result.message, "Database connection error!");
    // The shown message is a fixed text. The cause is carried separately in reason.
    EXPECT_FALSE(result.reason.empty());
    EXPECT_EQ(CurrentOperator(), std::nullopt);
    // Only the server install can be brought back within the test, so only there does the account
    // sign in afterwards.
    if (OnServer()) {
        install.MakeReachable();
        EXPECT_TRUE(SignInAs("Head Nurse", kAdminPassword).ok);
    }
}

TEST_P(AccessAccountsTest, PasswordsAreKeptOnlyAsTheEngineSafeguardsThem) {
    StartWithAdministrator();
    ASSERT_TRUE(Add("Ruth", Role::Operator, kOperatorPassword));
    CAdoDb db;
    ASSERT_TRUE(db.Open());
    ASSERT_TRUE(
        db.OpenRecordset("SELECT PasswordHash FROM Operator WHERE Name = ?", {Name("Ruth")}));
    if (!OnServer()) {
        // The file engine keeps an Argon2id hash in its PHC string form, which begins with the
        // algorithm's name.
        EXPECT_TRUE(db.GetText("PasswordHash").starts_with("$argon2id$"))
            << db.GetText("PasswordHash");
        return;
    }
    // The server keeps the password of the login role; the register none.
    EXPECT_TRUE(db.IsNull("PasswordHash"));
    const std::string verifier =
        OnServerAsOwner("SELECT rolpassword FROM pg_authid WHERE rolname = ?", {Name("Ruth")});
    EXPECT_TRUE(verifier.starts_with("SCRAM-SHA-256$")) << verifier;
    // The verifier must not contain the password text itself.
    EXPECT_EQ(verifier.find(kOperatorPassword), std::string::npos);
    // Operators join only the operator group role. The administrator, checked at 788, joins the
    // admin group role.
    EXPECT_EQ(OnServerAsOwner("SELECT pg_has_role(?, 'halvoret_operator', 'member')::text",
                              {Name("Ruth")}),
              "true");
    EXPECT_EQ(
        OnServerAsOwner("SELECT pg_has_role(?, 'halvoret_admin', 'member')::text", {Name("Ruth")}),
        "false");
    EXPECT_EQ(OnServerAsOwner("SELECT pg_has_role(?, 'halvoret_admin', 'member')::text",
                              {Name("Head Nurse")}),
              "true");

    EXPECT_TRUE(ServerAdmits(Name("Ruth"), kOperatorPassword));
    EXPECT_FALSE(ServerAdmits(Name("Ruth"), kAdminPassword));
    ASSERT_TRUE(SetActive("Ruth", false));
    // Disabling an account also stops the server from admitting its login role, not only the
    // program's sign-in.
    EXPECT_FALSE(ServerAdmits(Name("Ruth"), kOperatorPassword));
    ASSERT_TRUE(SetActive("Ruth", true));
    ASSERT_TRUE(SetPassword("Ruth", "another long one"));
    EXPECT_FALSE(ServerAdmits(Name("Ruth"), kOperatorPassword));
    // A new password replaces the old one at the server as well.
    EXPECT_TRUE(ServerAdmits(Name("Ruth"), "another long one"));
}

TEST_P(AccessAccountsTest, OnAServerTheSignedInOperatorWorksAsTheirOwnRole) {
    if (!OnServer())
        GTEST_SKIP() << "a file has no roles";
    StartWithAdministrator();
    ASSERT_TRUE(Add("Ruth O'Neill", Role::Operator, kOperatorPassword));
    ASSERT_TRUE(SignInAs("Ruth O'Neill", kOperatorPassword).ok);
    // Each call opens a new default connection, so it shows which role the program currently
    // connects as.
    const auto sessionUser = [] {
        CAdoDb db;
        db.KeepFailures(true);
        EXPECT_TRUE(db.Open()) << db.LastError();
        EXPECT_TRUE(db.OpenRecordset("SELECT session_user AS Who")) << db.LastError();
        return db.GetText("Who");
    };
    // While the operator is signed in, program connections run under their own login role.
    EXPECT_EQ(sessionUser(), Name("Ruth O'Neill"));
    // A connection lost meanwhile is opened again with the password kept.
    CAdoDb::CloseIdleConnections();
    EXPECT_EQ(sessionUser(), Name("Ruth O'Neill"));
    // Once the password is forgotten (the station is locked) a new connection cannot be
    // made without asking, and nobody is there to answer; the next sign-in brings it back.
    ForgetSignInPassword();
    CAdoDb::CloseIdleConnections();
    {
        RecordingSink sink;
        CAdoDb db;
        // The sink takes whatever the failed open would have shown.
        EXPECT_FALSE(db.Open());
    }
    ASSERT_TRUE(SignInAs("Ruth O'Neill", kOperatorPassword).ok);
    EXPECT_EQ(sessionUser(), Name("Ruth O'Neill"));
    SignOut();
    // After sign-out, connections return to the station's own role, the test server's.
    EXPECT_EQ(sessionUser(), "postgres");
}

TEST_P(AccessAccountsTest, SignInsAndAccountChangesAreInTheTrail) {
    StartWithAdministrator();
    ASSERT_TRUE(Add("Ruth", Role::Operator, kOperatorPassword));
    ASSERT_TRUE(SetActive("Ruth", false));
    ASSERT_TRUE(SetActive("Ruth", true));
    ASSERT_TRUE(SetPassword("Ruth", "another long one"));
    SignOut();
    // The password replaced at 839 no longer signs in.
    EXPECT_FALSE(SignInAs("Ruth", kOperatorPassword).ok);
    EXPECT_FALSE(SignInAs("Nobody", kOperatorPassword).ok);
    // Name and password typed the wrong way round. The expected trail below records this failure,
    // like the unknown name, with an empty detail, while a known account's failure names it.
    EXPECT_FALSE(SignIn("my secret password", "typed into the name").ok);
    // Two stations signed in as one operator, both recorded.
    ASSERT_TRUE(SignInAs("Ruth", "another long one").ok);
    ASSERT_TRUE(SignInAs("Ruth", "another long one").ok);
    SignOut();

    CAdoDb db;
    db.KeepFailures(true);
    ASSERT_TRUE(db.Open(install.location()));
    const std::optional<std::vector<TrailEntry>> trail = ReadTrail(db);
    ASSERT_TRUE(trail) << db.LastError();
    const struct {
        const char* action;
        std::string detail;
        // Where the name is empty it is not compared. The first addition runs before anyone is
        // signed in, and failed sign-ins have nobody signed in.
        std::string operatorName; // empty: whoever ran the change
    } expected[] = {
        {"account.changed", "added " + Name("Head Nurse") + " (admin)", ""},
        {"sign-in", "", Name("Head Nurse")},
        {"account.changed", "added " + Name("Ruth") + " (operator)", Name("Head Nurse")},
        {"account.changed", "disabled " + Name("Ruth"), Name("Head Nurse")},
        {"account.changed", "enabled " + Name("Ruth"), Name("Head Nurse")},
        {"account.changed", "password of " + Name("Ruth"), Name("Head Nurse")},
        {"sign-out", "", Name("Head Nurse")},
        {"sign-in.failed", Name("Ruth"), ""},
        {"sign-in.failed", "", ""},
        {"sign-in.failed", "", ""},
        {"sign-in", "", Name("Ruth")},
        {"sign-in", "", Name("Ruth")},
        {"sign-out", "", Name("Ruth")},
    };
    // Thirteen entries, in the order the steps above made them. Anything extra or missing fails
    // before the entries are compared.
    ASSERT_EQ(trail->size(), std::size(expected));
    for (std::size_t i = 0; i < trail->size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ((*trail)[i].action, expected[i].action);
        EXPECT_EQ((*trail)[i].detail, expected[i].detail);
        if (!expected[i].operatorName.empty()) {
            EXPECT_EQ((*trail)[i].operatorName, expected[i].operatorName);
        }
    }
    // The trail read back still passes VerifyTrail after every kind of entry has been written.
    EXPECT_TRUE(VerifyTrail(db).intact);
}

// A name is a name to the server too: quotes and statements in it are neither run nor cut.
TEST_P(AccessAccountsTest, AnAccountNameHoldingAStatementStaysAName) {
    if (!OnServer())
        GTEST_SKIP() << "login roles are a server's";
    StartWithAdministrator();
    // The name holds a double quote, a statement and a comment marker, so each account change
    // would run it if the name were spliced into SQL unquoted.
    const std::string sly = "x\"; DROP ROLE halvoret_admin; --";
    ASSERT_TRUE(Add(sly, Role::Operator, kOperatorPassword));
    ASSERT_TRUE(SetPassword(sly, "another long one"));
    ASSERT_TRUE(SetActive(sly, false));
    ASSERT_TRUE(SetActive(sly, true));
    // Exactly one role exists under the whole prefixed name, so it was created as one name.
    EXPECT_EQ(OnServerAsOwner("SELECT count(*)::text FROM pg_roles WHERE rolname = ?", {Name(sly)}),
              "1");
    // The admin group role the name tries to drop is still there.
    EXPECT_EQ(OnServerAsOwner("SELECT count(*)::text FROM pg_roles WHERE rolname = ?",
                              {std::string(kAdminGroupRole)}),
              "1");
    EXPECT_TRUE(ServerAdmits(Name(sly), "another long one"));
    const SignInResult signedIn = SignInAs(sly, "another long one");
    EXPECT_TRUE(signedIn.ok) << signedIn.message;
    EXPECT_EQ(signedIn.who.name, Name(sly));
}

// Instantiates every TEST_P above once per engine, the file and the server.
HV_ON_BOTH_ENGINES(AccessAccountsTest);

} // namespace
} // namespace hv::test

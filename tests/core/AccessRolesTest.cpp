/*
 * Checks which actions operators and administrators may take, at two levels. RolePermits answers
 * for a role alone. The process-wide session, set through SetAccountsRequired and
 * SetSignedInOperator, turns that into a refusal text or none. Because that state outlives a test,
 * SessionReset puts it back around each one. Roles are also parsed from text and written back as a
 * key and a title.
 */
#include "access/AccessTexts.h"
#include "access/Roles.h"
#include "access/Session.h"

#include <gtest/gtest.h>

namespace hv::test {
namespace {

// Leaves the process-wide session as a register without accounts finds it.
class SessionReset {
public:
    // Clearing both on entry and on exit means a test neither meets nor leaves a signed-in
    // operator or required accounts.
    SessionReset() { Clear(); }
    ~SessionReset() { Clear(); }

private:
    static void Clear() {
        SetSignedInOperator(std::nullopt);
        SetAccountsRequired(false);
    }
};

// One action with whether an operator may take it. refusal is null for the actions open to
// operators.
struct ActionCase {
    Action action;
    bool operatorMay;
    const char* refusal; // what an operator is told, for the administrators' actions
};

// Six actions are open to operators and twelve are the administrators' alone.
const ActionCase kActions[] = {
    {Action::EditPersons, true, nullptr},
    {Action::RunTest, true, nullptr},
    {Action::Analyse, true, nullptr},
    {Action::ViewReports, true, nullptr},
    {Action::PrintReports, true, nullptr},
    {Action::ExportTestResults, true, nullptr},
    {Action::ChangeSettings, false, "Only an administrator may change settings."},
    {Action::DeletePersons, false, "Only an administrator may delete persons."},
    {Action::DeleteTests, false, "Only an administrator may delete tests."},
    {Action::ImportPersons, false, "Only an administrator may import persons."},
    {Action::ExportRegister, false, "Only an administrator may export the register."},
    {Action::ExportPersonRecord, false, "Only an administrator may write a person's record."},
    {Action::BackupRegister, false, "Only an administrator may back up the register."},
    {Action::RestoreRegister, false, "Only an administrator may restore the register."},
    {Action::ConnectRegister, false, "Only an administrator may connect or move the register."},
    {Action::ManageAccounts, false, "Only an administrator may manage operator accounts."},
    {Action::ErasePersons, false, "Only an administrator may erase persons."},
    {Action::ManageBackupKey, false, "Only an administrator may manage the backup key."},
};

TEST(AccessRolesTest, EachRoleMayTakeExactlyItsActions) {
    SessionReset reset;
    for (const ActionCase& c : kActions) {
        // The action's number goes into each failure, since the cases run in one loop.
        SCOPED_TRACE(static_cast<int>(c.action));
        EXPECT_EQ(RolePermits(Role::Operator, c.action), c.operatorMay);
        EXPECT_TRUE(RolePermits(Role::Administrator, c.action));

        // The session gives the same answers, with the refusal naming the role needed.
        SetAccountsRequired(true);
        SetSignedInOperator(SignedInOperator{2, "Ruth O'Neill", Role::Operator});
        const std::optional<std::string> refusal = RefusalFor(c.action);
        EXPECT_EQ(refusal.has_value(), !c.operatorMay);
        if (c.refusal) {
            EXPECT_EQ(refusal.value_or(""), c.refusal);
            EXPECT_EQ(RefusalText(c.action), c.refusal);
        }
        SetSignedInOperator(SignedInOperator{1, "Head Nurse", Role::Administrator});
        EXPECT_EQ(RefusalFor(c.action), std::nullopt);

        // With accounts and nobody signed in nothing is open; without accounts everything.
        SetSignedInOperator(std::nullopt);
        EXPECT_EQ(RefusalFor(c.action).value_or(""), kSignInRequiredText);
        SetAccountsRequired(false);
        EXPECT_TRUE(Permitted(c.action));
    }
}

// Parsing ignores case and takes both "admin" and "administrator". It refuses empty text,
// prefixes, plurals and unknown words. RoleKey and RoleTitle must each parse back to their role.
TEST(AccessRolesTest, RolesAreReadAndWrittenAsTheAdminToolAndTheProgramSpellThem) {
    const struct {
        const char* text;
        std::optional<Role> role;
    } cases[] = {
        {"operator", Role::Operator},
        {"OPERATOR", Role::Operator},
        {"admin", Role::Administrator},
        {"Admin", Role::Administrator},
        {"administrator", Role::Administrator},
        {"", std::nullopt},
        {"adm", std::nullopt},
        {"operators", std::nullopt},
        {"root", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseRole(c.text), c.role);
    }
    for (Role role : {Role::Operator, Role::Administrator}) {
        EXPECT_EQ(ParseRole(RoleKey(role)), role);
        EXPECT_EQ(ParseRole(RoleTitle(role)), role);
    }
    EXPECT_EQ(RoleKey(Role::Administrator), "admin");
    EXPECT_EQ(RoleTitle(Role::Administrator), "administrator");
}

// The trail names the signed-in operator exactly, quotes included. With nobody signed in it falls
// back to a non-empty name of the system user.
TEST(AccessRolesTest, TheTrailNamesTheOperatorSignedInOrElseTheSystemUser) {
    SessionReset reset;
    const std::string systemUser = TrailActorName();
    EXPECT_FALSE(systemUser.empty());
    SetAccountsRequired(true);
    SetSignedInOperator(SignedInOperator{3, "Anna \"Nan\" Berg", Role::Operator});
    EXPECT_EQ(TrailActorName(), "Anna \"Nan\" Berg");
    SetSignedInOperator(std::nullopt);
    EXPECT_EQ(TrailActorName(), systemUser);
    EXPECT_FALSE(StationName().empty());
}

} // namespace
} // namespace hv::test

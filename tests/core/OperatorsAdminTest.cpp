// halvoret-admin operator: accounts added, listed, disabled, enabled and given new passwords,
// with the input an administrator may get wrong.

#include "AdminAccountsFixture.h"
#include "AnalysisTestSupport.h"
#include "access/Trail.h"

#include <gtest/gtest.h>
#include <sstream>

using namespace hv;
using namespace hv::test;

namespace {

// Helpers built on the fixture's runners. They read Out() and Err() right after a run, so each
// check reads them before the next run replaces them.
class OperatorsAdminTest : public AdminAccountsTest {
protected:
    // The account list as halvoret-admin prints it.
    std::string List() {
        // EXPECT rather than ASSERT, so a failing list still hands back whatever was printed.
        EXPECT_EQ(As(admin, kAdminPassword, "operator list"), 0) << Err();
        return Out();
    }
    // The role and state the list shows for an account ("operator yes"); empty when it is
    // not listed.
    std::string Listed(const std::string& name) {
        std::istringstream lines(List());
        for (std::string line; std::getline(lines, line);) {
            // The list separates the name from the role with two spaces. Matching the whole name
            // plus that gap also works for names with spaces: "Anna Berg  operator yes" gives
            // "operator yes".
            if (!line.starts_with(name + "  "))
                continue;
            std::istringstream rest(line.substr(name.size()));
            std::string role, active;
            rest >> role >> active;
            return role + " " + active;
        }
        // The first matching line wins; no match gives an empty string.
        return {};
    }
    // Whether name signs in with password: an administrator lists the accounts, an operator
    // is refused that for the role.
    static bool SignsIn(const std::string& name, const std::string& password) {
        // An operator who signs in is still refused the list with "Only an administrator", which
        // shows that the sign-in itself worked. Any other failure counts as not signed in.
        return As(name, password, "operator list") == 0 ||
               Err().find("Only an administrator") != std::string::npos;
    }
};

HV_ON_BOTH_ENGINES(OperatorsAdminTest);

TEST_P(OperatorsAdminTest, TheFirstAccountMustBeAnAdministrator) {
    const std::string clerk = Account("clerk");
    // While the register is empty, the first account must have the admin role; the refusal ends
    // with 1.
    EXPECT_EQ(Anonymous("operator add " + ShellWord(clerk) + " --role operator --password-stdin",
                        kClerkPassword + "\n"),
              1);
    EXPECT_NE(Err().find("administrator"), std::string::npos) << Err();
    // Listing needs no sign-in while no account exists.
    EXPECT_EQ(Anonymous("operator list"), 0) << Err();
    EXPECT_EQ(Out(), "The register has no operator accounts: nobody needs to sign in.\n");

    AddFirstAdmin();
    // From now on nobody adds an account without signing in.
    EXPECT_EQ(Anonymous("operator add " + ShellWord(clerk) + " --role operator --password-stdin",
                        kClerkPassword + "\n"),
              1);
    // The NAME header is padded to the name's width plus the two-space gap. For a 10-character
    // name, "NAME" is followed by 8 spaces, which makes 12 columns.
    EXPECT_EQ(List(), "NAME" + std::string(admin.size() - 2, ' ') + "ROLE   ACTIVE\n" + admin +
                          "  admin  yes\n");
}

TEST_P(OperatorsAdminTest, AddRefusesWhatAnAccountCannotBe) {
    AddFirstAdmin();
    struct Case {
        const char* label;
        std::string arguments; // after "operator add"
        std::string password;
        int status;
    };
    const std::string taken = ShellWord(admin);
    // Status 1 for values the register refuses, 2 for command lines that cannot be parsed: an
    // unknown role, a missing role, an extra name.
    const std::vector<Case> cases = {
        {"name of 200 characters", std::string(200, 'n') + " --role operator", kClerkPassword, 1},
        {"empty name", "'' --role operator", kClerkPassword, 1},
        {"name with a tab", ShellWord("tab\there") + " --role operator", kClerkPassword, 1},
        {"name taken", taken + " --role operator", kClerkPassword, 1},
        {"password of 9 characters", "nine --role operator", "123456789", 1},
        {"no password on the input", "nothing --role operator", "", 1},
        {"unknown role", "boss --role boss", kClerkPassword, 2},
        {"no role", "norole", kClerkPassword, 2},
        {"two names", "one two --role operator", kClerkPassword, 2},
    };
    // A snapshot taken once; every refused case must leave the list exactly as it was.
    const std::string listed = List();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // An empty password means nothing at all is written to the input.
        const std::string input = c.password.empty() ? "" : c.password + "\n";
        EXPECT_EQ(
            As(admin, kAdminPassword, "operator add " + c.arguments + " --password-stdin", input),
            c.status)
            << Err();
        // A refusal prints nothing to the output and explains itself on the error stream.
        EXPECT_EQ(Out(), "");
        EXPECT_NE(Err(), "");
        EXPECT_EQ(List(), listed);
    }
}

TEST_P(OperatorsAdminTest, NamesWithSpacesAndQuotesSignInAsTyped) {
    AddFirstAdmin();
    for (const std::string& base : {std::string("Anna Berg"), std::string("O'Neil \"Jo\"")}) {
        SCOPED_TRACE(base);
        const std::string name = Account(base);
        // ShellWord quotes the name so the program receives the spaces and quotes exactly as
        // typed.
        ASSERT_EQ(As(admin, kAdminPassword,
                     "operator add " + ShellWord(name) + " --role operator --password-stdin",
                     kClerkPassword + "\n"),
                  0)
            << Err();
        EXPECT_EQ(Listed(name), "operator yes");
        EXPECT_TRUE(SignsIn(name, kClerkPassword)) << Err();
        // The admin's password must not open this account.
        EXPECT_FALSE(SignsIn(name, kAdminPassword));
    }
}

TEST_P(OperatorsAdminTest, DisabledAccountsCannotSignInUntilEnabled) {
    AddFirstAdmin();
    AddClerk();
    ASSERT_EQ(As(admin, kAdminPassword, "operator disable " + ShellWord(clerk)), 0) << Err();
    // A disabled account stays in the list with "no" in its active column.
    EXPECT_EQ(Listed(clerk), "operator no");
    EXPECT_FALSE(SignsIn(clerk, kClerkPassword));
    ASSERT_EQ(As(admin, kAdminPassword, "operator enable " + ShellWord(clerk)), 0) << Err();
    EXPECT_EQ(Listed(clerk), "operator yes");
    EXPECT_TRUE(SignsIn(clerk, kClerkPassword)) << Err();
    // An unknown name ends with 1; a missing name is a usage error and ends with 2.
    EXPECT_EQ(As(admin, kAdminPassword, "operator disable nobody"), 1);
    EXPECT_EQ(As(admin, kAdminPassword, "operator disable"), 2);
}

TEST_P(OperatorsAdminTest, TheLastActiveAdministratorStays) {
    AddFirstAdmin();
    AddClerk();
    // Disabling the only active administrator is refused, and that administrator can still sign
    // in.
    EXPECT_EQ(As(admin, kAdminPassword, "operator disable " + ShellWord(admin)), 1);
    EXPECT_NE(Err().find("last active administrator"), std::string::npos) << Err();
    EXPECT_TRUE(SignsIn(admin, kAdminPassword));

    // With a second administrator the first may go.
    const std::string second = Account("second");
    // The second administrator reuses the clerk's password, so the next sign-in below uses that
    // password.
    ASSERT_EQ(As(admin, kAdminPassword,
                 "operator add " + ShellWord(second) + " --role admin --password-stdin",
                 kClerkPassword + "\n"),
              0)
        << Err();
    EXPECT_EQ(As(second, kClerkPassword, "operator disable " + ShellWord(admin)), 0) << Err();
    EXPECT_FALSE(SignsIn(admin, kAdminPassword));
}

TEST_P(OperatorsAdminTest, ANewPasswordReplacesTheOld) {
    AddFirstAdmin();
    AddClerk();
    const std::string fresh = "a fresh password";
    // A 9-character password is refused here as it is when adding, and the old password keeps
    // working.
    EXPECT_EQ(As(admin, kAdminPassword,
                 "operator password " + ShellWord(clerk) + " --password-stdin", "123456789\n"),
              1);
    EXPECT_TRUE(SignsIn(clerk, kClerkPassword));
    ASSERT_EQ(As(admin, kAdminPassword,
                 "operator password " + ShellWord(clerk) + " --password-stdin", fresh + "\n"),
              0)
        << Err();
    EXPECT_FALSE(SignsIn(clerk, kClerkPassword));
    EXPECT_TRUE(SignsIn(clerk, fresh)) << Err();
    // Without a terminal and without --password-stdin there is nobody to ask.
    EXPECT_EQ(As(admin, kAdminPassword, "operator password " + ShellWord(clerk)), 1);
    EXPECT_NE(Err().find("was not given"), std::string::npos) << Err();
    EXPECT_TRUE(SignsIn(clerk, fresh));
}

// Each change the administrator makes is recorded under the administrator's name, on a
// server too, where the login roles are made by the register's own functions.
TEST_P(OperatorsAdminTest, EachAccountChangeIsRecordedUnderTheAdministrator) {
    AddFirstAdmin();
    AddClerk();
    ASSERT_EQ(As(admin, kAdminPassword, "operator disable " + ShellWord(clerk)), 0) << Err();
    ASSERT_EQ(As(admin, kAdminPassword, "operator enable " + ShellWord(clerk)), 0) << Err();
    ASSERT_EQ(As(admin, kAdminPassword,
                 "operator password " + ShellWord(clerk) + " --password-stdin",
                 "a fresh password\n"),
              0)
        << Err();
    CAdoDb db;
    ASSERT_TRUE(db.Open(install.location()));
    // On failure, the wrapper's last error explains why the trail could not be read.
    const auto trail = ReadTrail(db);
    ASSERT_TRUE(trail) << db.LastError();
    std::vector<std::pair<std::string, std::string>> changes;
    for (const TrailEntry& entry : *trail)
        if (entry.action == "account.changed")
            changes.emplace_back(entry.detail, entry.operatorName);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"added " + clerk + " (operator)", admin},
        {"disabled " + clerk, admin},
        {"enabled " + clerk, admin},
        {"password of " + clerk, admin},
    };
    // Earlier entries may come before these, so only the last four account changes are compared,
    // in the order they were made.
    ASSERT_GE(changes.size(), expected.size());
    EXPECT_EQ(std::vector(changes.end() - expected.size(), changes.end()), expected);
}

// On a terminal a new password is asked twice, and nothing typed shows.
TEST_P(OperatorsAdminTest, TheTerminalAsksTwiceAndShowsNoPassword) {
    // The cases run in order and build on each other. The first three add an administrator with no
    // sign-in, which works because no account exists before the third case adds one. The fourth
    // signs in as that account and then sets the clerk's password twice.
    const std::string first = Account("first");
    const std::string typo = "clerk's passwort";
    struct Case {
        const char* label;
        std::vector<std::string> arguments;
        std::vector<std::string> answers;
        int status;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"answers differ",
         {"operator", "add", first, "--role", "admin"},
         {kAdminPassword, typo},
         1,
         "the two passwords differ; nothing was changed"},
        {"no answer", {"operator", "add", first, "--role", "admin"}, {""}, 1, "was not given"},
        {"answers agree",
         {"operator", "add", first, "--role", "admin"},
         {kAdminPassword, kAdminPassword},
         0,
         "added"},
        {"the sign-in asked",
         {"--operator", first, "operator", "password", first},
         {kAdminPassword, kClerkPassword, kClerkPassword},
         0,
         "changed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // shown holds everything the terminal displayed during the run, prompts included.
        const TerminalRun run = RunAdminOnTerminal(c.arguments, c.answers);
        EXPECT_EQ(run.status, c.status) << run.shown;
        EXPECT_NE(run.shown.find(c.says), std::string::npos) << run.shown;
        for (const std::string& answer : c.answers) {
            if (!answer.empty()) {
                // Every non-empty answer must be missing from the display, which proves that
                // typing was not echoed.
                EXPECT_EQ(run.shown.find(answer), std::string::npos) << run.shown;
            }
        }
    }
    // Answers that differed added nothing, so the answers that agreed could add the name.
    EXPECT_TRUE(SignsIn(first, kClerkPassword));
    EXPECT_FALSE(SignsIn(first, kAdminPassword));
}

} // namespace

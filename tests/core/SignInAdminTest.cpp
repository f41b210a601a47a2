// halvoret-admin signs in where the register has operator accounts: every command against
// every kind of caller, with the exit status, and on refusal nothing changed.

#include "AdminAccountsFixture.h"
#include "AnalysisTestSupport.h"
#include "access/AccessTexts.h"
#include "access/Roles.h"
#include "analysis/AnalysisRun.h"

#include <fstream>
#include <gtest/gtest.h>
#include <optional>

using namespace hv;
using namespace hv::test;
namespace fs = std::filesystem;

namespace {

// One admin command as the tests drive it. Run expands its placeholders and RemoveOutputs deletes
// its listed files, so the same entry can run once for each caller without an earlier run's output
// standing in for a refused one.
struct GatedCommand {
    const char* label;
    std::string command;           // "{meas}" stands for the test's key, "{n}" for the run's number
    std::optional<Action> action;  // what it asks of the role; none: it needs no sign-in
    std::vector<std::string> made; // files it writes, removed before every run
};

// The commands every test walks through. init-db is the only entry without an action, so every
// caller is admitted for it. Its {n} takes a new number on each run, so each init-db names a
// different file.
const std::vector<GatedCommand> kCommands = {
    {"analyze", "analyze {meas}", Action::Analyse, {}},
    {"export results",
     "export results {meas} results.csv",
     Action::ExportTestResults,
     {"results.csv"}},
    {"export persons", "export persons Acme persons.csv", Action::ExportRegister, {"persons.csv"}},
    {"import", "import-persons Acme incoming.csv", Action::ImportPersons, {}},
    {"backup", "backup copy.zip", Action::BackupRegister, {"copy.zip"}},
    {"operator list", "operator list", Action::ManageAccounts, {}},
    {"audit", "audit", Action::ManageAccounts, {}},
    {"audit --verify", "audit --verify", Action::ManageAccounts, {}},
    {"erase --dry-run", "erase --not-tested-since 2030-01-01 --dry-run", Action::ErasePersons, {}},
    {"init-db", "init-db DataBase/New{n}.mdb", std::nullopt, {}},
};

// The four ways to call the tool: as the first administrator, as the clerk account, with the
// administrator's name but a wrong password, and with no --operator at all.
enum class Caller { Administrator, Clerk, WrongPassword, NoOperator };

struct CallerCase {
    const char* label;
    Caller caller;
};

const std::vector<CallerCase> kCallers = {
    {"administrator", Caller::Administrator},
    {"operator", Caller::Clerk},
    {"wrong password", Caller::WrongPassword},
    {"no --operator", Caller::NoOperator},
};

// SetUp gives every command in kCommands something to work on: one person with one analysed test,
// a group named Acme, and a one-person import file.
class SignInAdminTest : public AdminAccountsTest {
protected:
    void SetUp() override {
        AdminAccountsTest::SetUp();
        const std::int32_t person = AddPerson({});
        measId = AddTest(person, {2024, 5, 1, 9, 0, 0});
        CAnalysisRun run(measId);
        // Preparing must report Ready. The analysis then runs once, so the stored test has results
        // before any command runs.
        ASSERT_EQ(run.Prepare(), PrepareResult::Ready);
        ASSERT_TRUE(run.Run());
        CAdoDb db;
        ASSERT_TRUE(db.Open());
        // The name Acme matches the group named by the export persons and import-persons commands.
        ASSERT_TRUE(db.AddRow("GroupList", {{"Name", "Acme"}}));
        std::ofstream("incoming.csv") << "Name,Sex,Birthday,Height,Weight\n"
                                         "Anna,F,1980-01-01,165,60\n";
    }

    // Removes what a command wrote on an earlier run.
    static void RemoveOutputs(const GatedCommand& c) {
        // Only the listed files are removed, but Reports is always emptied and made again, so
        // report output of any command starts from an empty folder.
        for (const std::string& file : c.made)
            fs::remove(file);
        fs::remove_all("Reports");
        fs::create_directory("Reports");
    }

    // Runs one command as one caller, its outputs removed first; the exit status.
    int Run(const GatedCommand& c, Caller caller) {
        RemoveOutputs(c);
        std::string command = c.command;
        // Only the first placeholder is replaced; 6 and 3 are the lengths of "{meas}" and "{n}".
        // With measId 7, "analyze {meas}" becomes "analyze 7".
        if (const auto at = command.find("{meas}"); at != std::string::npos)
            command.replace(at, 6, std::to_string(measId));
        if (const auto at = command.find("{n}"); at != std::string::npos)
            command.replace(at, 3, std::to_string(++runs));
        switch (caller) {
        case Caller::Administrator:
            return As(admin, kAdminPassword, command);
        case Caller::Clerk:
            return As(clerk, kClerkPassword, command);
        case Caller::WrongPassword:
            return As(admin, "not the password", command);
        // NoOperator leaves the switch and runs the command with no sign-in options.
        case Caller::NoOperator:
            break;
        }
        return Anonymous(command);
    }

    // Every file of the installation but the admin tool's own input and output.
    static std::vector<std::string> Files() {
        // Names starting with admin., and -wal and -shm companions, are left out of the
        // comparison. Sorting makes two listings comparable with ==, since directory iteration
        // order is unspecified.
        std::vector<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator("."))
            if (const std::string name = entry.path().filename().string();
                !name.starts_with("admin.") && !name.ends_with("-wal") && !name.ends_with("-shm"))
                files.push_back(entry.path().string());
        std::sort(files.begin(), files.end());
        return files;
    }

    std::int32_t measId = 0;
    int runs = 0;
};

HV_ON_BOTH_ENGINES(SignInAdminTest);

// Where no accounts exist, every command, gated or not, must exit 0 for an anonymous caller and
// leave each file it lists.
TEST_P(SignInAdminTest, EveryCommandRunsWithoutAccounts) {
    for (const GatedCommand& c : kCommands) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Run(c, Caller::NoOperator), 0) << Err();
        for (const std::string& file : c.made)
            EXPECT_TRUE(fs::exists(file)) << file;
    }
}

TEST_P(SignInAdminTest, WithAccountsEachCommandAsksItsRole) {
    AddFirstAdmin();
    AddClerk();
    for (const GatedCommand& c : kCommands) {
        for (const CallerCase& who : kCallers) {
            SCOPED_TRACE(std::string(c.label) + " as " + who.label);
            // init-db admits all four callers. The administrator is admitted for every command,
            // and the clerk only where the Operator role permits the action. A wrong password or a
            // missing --operator is refused for every gated command.
            const bool admitted =
                !c.action || who.caller == Caller::Administrator ||
                (who.caller == Caller::Clerk && RolePermits(Role::Operator, *c.action));
            // This must come before the snapshot. Run removes the outputs again, so without this
            // call filesBefore would still hold the previous caller's output, which Run would then
            // delete.
            RemoveOutputs(c);
            // The register's contents, taken before the run, to show that a refused command
            // changed nothing in it.
            const std::string registerBefore = RegisterWithoutTrail();
            const auto filesBefore = Files();
            const int status = Run(c, who.caller);
            if (admitted) {
                EXPECT_EQ(status, 0) << Err();
                continue;
            }
            EXPECT_EQ(status, 1);
            switch (who.caller) {
            case Caller::Clerk:
                EXPECT_EQ(Err(), "halvoret-admin: " + RefusalText(*c.action) + "\n");
                break;
            case Caller::WrongPassword:
                EXPECT_EQ(Err(), std::string("halvoret-admin: ") + kSignInRefusedText +
                                     "\nNothing was done.\n");
                break;
            // Only NoOperator reaches here, since the administrator is never refused.
            default:
                EXPECT_NE(Err().find("sign in with --operator NAME"), std::string::npos) << Err();
                break;
            }
            EXPECT_EQ(Out(), "");
            EXPECT_EQ(RegisterWithoutTrail(), registerBefore);
            // A refused command writes no output.
            EXPECT_EQ(Files(), filesBefore);
        }
    }
}

TEST_P(SignInAdminTest, APasswordNeedsStandardInputOrATerminal) {
    AddFirstAdmin();
    struct Case {
        const char* label;
        std::string arguments;
        std::string input;
        int status;
        const char* says;
    };
    // Exit 2 marks a usage error, 1 a refused sign-in and 0 success. The last case's empty
    // expected text matches any error output.
    const std::vector<Case> cases = {
        {"no terminal", "--operator " + ShellWord(admin) + " operator list", "", 1,
         "was not given: type it on the terminal"},
        {"input ends", "--operator " + ShellWord(admin) + " --password-stdin operator list", "", 1,
         "standard input ended before the password of"},
        {"--password-stdin without --operator", "--password-stdin operator list",
         kAdminPassword + "\n", 2, "Usage:"},
        {"options after the command", "operator list --operator " + ShellWord(admin),
         kAdminPassword + "\n", 1, "sign in with --operator NAME"},
        {"--operator without a name", "--operator", "", 2, "Usage:"},
        {"unknown account", "--operator nobody --password-stdin operator list",
         kAdminPassword + "\n", 1, kSignInRefusedText},
        {"a line end of another system",
         "--operator " + ShellWord(admin) + " --password-stdin operator list",
         kAdminPassword + "\r\n", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(RunAdminWithInput(c.arguments, c.input), c.status) << Err();
        EXPECT_NE(Err().find(c.says), std::string::npos) << Err();
    }
}

// With accounts present, help and version still exit 0, even when --operator names an account that
// does not exist.
TEST_P(SignInAdminTest, HelpAndVersionNeedNoSignIn) {
    AddFirstAdmin();
    EXPECT_EQ(Anonymous("--help"), 0);
    EXPECT_NE(Out().find("--operator NAME"), std::string::npos) << Out();
    EXPECT_EQ(Anonymous("--version"), 0);
    EXPECT_EQ(Anonymous("--operator someone --version"), 0);
}

// No accounts are added here, so the named operator and its password "x" only produce a note on
// standard error.
TEST_P(SignInAdminTest, AnOperatorNamedWhereNoAccountsExistIsNotedAndTheCommandRuns) {
    EXPECT_EQ(RunAdminWithInput("--operator someone --password-stdin operator list", "x\n"), 0)
        << Err();
    EXPECT_NE(Err().find("the register has no operator accounts"), std::string::npos) << Err();
}

} // namespace

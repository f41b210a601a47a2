#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hv {

// The two roles of an operator account. A register without accounts knows no roles: every
// command is open there.
enum class Role { Operator, Administrator };

// What an operator may ask of the program or the admin tool, as far as roles decide it.
enum class Action {
    // Every operator.
    EditPersons,       // register and change persons and groups
    RunTest,           // run and save a test
    Analyse,           // Get Report
    ViewReports,       // open a person's pane, reports and comparisons
    PrintReports,      // print, save a page, save as PDF
    ExportTestResults, // the results of one test as CSV
    // Administrators only.
    ChangeSettings, // every Settings dialog
    DeletePersons,  // persons and groups
    DeleteTests,    // tests in Tested Record
    ImportPersons,  // persons from a CSV file
    ExportRegister, // a group's persons, a group's summary
    // everything stored about one person, written to a folder
    ExportPersonRecord,
    BackupRegister,  // backup archives
    RestoreRegister, // restore from an archive
    ConnectRegister, // connect, migrate, upgrade-db
    ManageAccounts,  // add, disable, enable accounts and set passwords; read the trail
    ErasePersons,    // erase persons from the admin tool, one or all not tested since a day
    ManageBackupKey, // make or remove the key backups are sealed to
};

// Whether a role may take an action.
bool RolePermits(Role role, Action action);

// The role as the admin tool spells it ("operator", "admin") and as the program shows it
// ("operator", "administrator").
std::string_view RoleKey(Role role);
std::string_view RoleTitle(Role role);
// "operator", "admin" or "administrator" in any letter case; nullopt otherwise.
std::optional<Role> ParseRole(std::string_view text);

// The refusal of an action to an operator whose role does not allow it, naming the role it
// needs ("Only an administrator may delete persons.").
std::string RefusalText(Action action);

} // namespace hv

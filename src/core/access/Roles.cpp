#include "access/Roles.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace hv {
namespace {

constexpr std::array kOperatorActions{Action::EditPersons,  Action::RunTest,
                                      Action::Analyse,      Action::ViewReports,
                                      Action::PrintReports, Action::ExportTestResults};

// What the refusal says the action is ("Only an administrator may <this>.").
std::string_view ActionWords(Action action) {
    switch (action) {
    case Action::EditPersons:
        return "register and change persons";
    case Action::RunTest:
        return "run a test";
    case Action::Analyse:
        return "analyse a test";
    case Action::ViewReports:
        return "view reports";
    case Action::PrintReports:
        return "print reports";
    case Action::ExportTestResults:
        return "export the results of a test";
    case Action::ChangeSettings:
        return "change settings";
    case Action::DeletePersons:
        return "delete persons";
    case Action::DeleteTests:
        return "delete tests";
    case Action::ImportPersons:
        return "import persons";
    case Action::ExportRegister:
        return "export the register";
    case Action::ExportPersonRecord:
        return "write a person's record";
    case Action::BackupRegister:
        return "back up the register";
    case Action::RestoreRegister:
        return "restore the register";
    case Action::ConnectRegister:
        return "connect or move the register";
    case Action::ManageAccounts:
        return "manage operator accounts";
    case Action::ErasePersons:
        return "erase persons";
    case Action::ManageBackupKey:
        return "manage the backup key";
    }
    return "do this";
}

bool SameLetters(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

bool RolePermits(Role role, Action action) {
    if (role == Role::Administrator)
        return true;
    return std::find(kOperatorActions.begin(), kOperatorActions.end(), action) !=
           kOperatorActions.end();
}

std::string_view RoleKey(Role role) {
    return role == Role::Administrator ? "admin" : "operator";
}

std::string_view RoleTitle(Role role) {
    return role == Role::Administrator ? "administrator" : "operator";
}

std::optional<Role> ParseRole(std::string_view text) {
    if (SameLetters(text, "operator"))
        return Role::Operator;
    if (SameLetters(text, "admin") || SameLetters(text, "administrator"))
        return Role::Administrator;
    return std::nullopt;
}

std::string RefusalText(Action action) {
    // Every operator may take the actions of the operator role: only a missing sign-in
    // keeps them from it.
    if (RolePermits(Role::Operator, action))
        return "Sign in to " + std::string(ActionWords(action)) + ".";
    return "Only an administrator may " + std::string(ActionWords(action)) + ".";
}

} // namespace hv

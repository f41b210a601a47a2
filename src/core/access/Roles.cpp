/*
 * Decides which actions each role may take, and turns roles and refusals into the words the
 * program and the admin tool show. An administrator may take every action, while an operator may
 * take only those in one fixed list. RefusalText asks RolePermits whether the operator role allows
 * the action, which picks its sentence, then fills in the translated words for the action.
 */
#include "access/Roles.h"

#include "common/CaseFolding.h"
#include "data/OperatorTexts.h"
#include "l10n/Translate.h"

#include <algorithm>
#include <array>

namespace hv {
namespace {

// Any Action not listed here is for administrators only, so a new enumerator left out of this list
// is refused to operators.
constexpr std::array kOperatorActions{Action::EditPersons,  Action::RunTest,
                                      Action::Analyse,      Action::ViewReports,
                                      Action::PrintReports, Action::ExportTestResults};

// What the refusal says the action is ("Only an administrator may <this>.").
std::string_view ActionWords(Action action) {
    // Each enumerator has its own words, so the fallback after the switch is reached only by a
    // value outside the enum.
    switch (action) {
    case Action::EditPersons:
        return HV_TEXT("hv", "register and change persons");
    case Action::RunTest:
        return HV_TEXT("hv", "run a test");
    case Action::Analyse:
        return HV_TEXT("hv", "analyse a test");
    case Action::ViewReports:
        return HV_TEXT("hv", "view reports");
    case Action::PrintReports:
        return HV_TEXT("hv", "print reports");
    case Action::ExportTestResults:
        return HV_TEXT("hv", "export the results of a test");
    case Action::ChangeSettings:
        return HV_TEXT("hv", "change settings");
    case Action::DeletePersons:
        return HV_TEXT("hv", "delete persons");
    case Action::DeleteTests:
        return HV_TEXT("hv", "delete tests");
    case Action::ImportPersons:
        return HV_TEXT("hv", "import persons");
    case Action::ExportRegister:
        return HV_TEXT("hv", "export the register");
    case Action::ExportPersonRecord:
        return HV_TEXT("hv", "write a person's record");
    case Action::BackupRegister:
        return HV_TEXT("hv", "back up the register");
    case Action::RestoreRegister:
        return HV_TEXT("hv", "restore the register");
    case Action::ConnectRegister:
        return HV_TEXT("hv", "connect or move the register");
    case Action::ManageAccounts:
        return HV_TEXT("hv", "manage operator accounts");
    case Action::ErasePersons:
        return HV_TEXT("hv", "erase persons");
    case Action::ManageBackupKey:
        return HV_TEXT("hv", "manage the backup key");
    }
    return HV_TEXT("hv", "do this");
}

} // namespace

// Operators are checked by a linear search of the six listed actions: RolePermits(Operator,
// DeleteTests) finds nothing and gives false.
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
    return role == Role::Administrator ? HV_TEXT("hv", "administrator") : HV_TEXT("hv", "operator");
}

// Both "admin" and "administrator" map to Administrator, so either spelling from RoleKey or
// RoleTitle reads back as the same role.
std::optional<Role> ParseRole(std::string_view text) {
    if (AsciiEqualIgnoringCase(text, "operator"))
        return Role::Operator;
    if (AsciiEqualIgnoringCase(text, "admin") || AsciiEqualIgnoringCase(text, "administrator"))
        return Role::Administrator;
    return std::nullopt;
}

// The template and the action words are both translated before filling: DeleteTests gives "Only an
// administrator may delete tests.", and RunTest gives "Sign in to run a test."
std::string RefusalText(Action action) {
    // Every operator may take the actions of the operator role: only a missing sign-in
    // keeps them from it.
    if (RolePermits(Role::Operator, action))
        return texts::FillText(Tr(HV_TEXT("hv", "Sign in to %1.")), {Tr(ActionWords(action))});
    return texts::FillText(Tr(HV_TEXT("hv", "Only an administrator may %1.")),
                           {Tr(ActionWords(action))});
}

} // namespace hv

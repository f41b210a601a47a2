/*
 * Holds the operator's texts about accounts, roles and signing in. Fixed texts are constants
 * marked with HV_TEXT and translated where they are shown, through Tr. Texts that carry a name, a
 * count or a role are small functions that translate a template when called and fill its %1 and %2
 * slots with texts::FillText. Callers in Accounts.cpp pick the text, and the sign-in refusal is
 * deliberately one text for every kind of wrong answer.
 */
#pragma once

#include "data/OperatorTexts.h"
#include "l10n/Translate.h"

#include <string>
#include <string_view>

namespace hv {

// Texts the operator sees about accounts, roles and signing in.

// One answer for an unknown name, a wrong password and a disabled account alike, so that
// the answer tells nobody which names exist.
inline constexpr const char* kSignInRefusedText =
    HV_TEXT("hv", "The name or the password is not right.");
inline constexpr const char* kSignInRequiredText = HV_TEXT("hv", "Sign in first.");
inline constexpr const char* kFirstAccountAdminText =
    HV_TEXT("hv", "The first account must be an administrator.");
inline constexpr const char* kLastAdministratorText =
    HV_TEXT("hv", "The last active administrator cannot be disabled.");
inline constexpr const char* kNameEmptyText = HV_TEXT("hv", "An operator's name cannot be empty.");
inline constexpr const char* kNameNotUtf8Text =
    HV_TEXT("hv", "An operator's name must be valid UTF-8 text.");
inline constexpr const char* kNameControlText =
    HV_TEXT("hv", "An operator's name cannot hold control characters (tabs, line breaks).");
inline constexpr const char* kAccountsUnreadableText =
    HV_TEXT("hv", "The operator accounts cannot be read: ");

// The 63 written in this text matches kLongestName in Accounts.cpp, the limit CheckAccountName
// compares against, so changing one means changing the other. For a 70-byte name the operator
// reads "An operator's name may be at most 63 bytes long; this one has 70."
inline std::string NameTooLongText(std::size_t bytes) {
    return texts::FillText(
        Tr(HV_TEXT("hv", "An operator's name may be at most 63 bytes long; this one has %1.")),
        {std::to_string(bytes)});
}

// The minimum comes in as an argument rather than being written into the text; CheckPassword
// passes kMinimumPasswordLength, 10, giving "A password must have at least 10 characters."
inline std::string PasswordTooShortText(int minimum) {
    return texts::FillText(Tr(HV_TEXT("hv", "A password must have at least %1 characters.")),
                           {std::to_string(minimum)});
}

inline std::string NameTakenText(std::string_view name) {
    return texts::FillText(Tr(HV_TEXT("hv", "An operator named \"%1\" already exists.")), {name});
}

inline std::string NoSuchAccountText(std::string_view name) {
    return texts::FillText(Tr(HV_TEXT("hv", "There is no operator named \"%1\".")), {name});
}

// roleTitle is expected already translated; AddAccount passes Tr(RoleTitle(role)), so the whole
// sentence is in the operator's language.
inline std::string AccountAddedText(std::string_view name, std::string_view roleTitle) {
    return texts::FillText(Tr(HV_TEXT("hv", "Operator \"%1\" added as %2.")), {name, roleTitle});
}

// Picks between two whole sentences rather than filling a word into one, so a translation can
// phrase "enabled" and "disabled" each in its own way.
inline std::string AccountActiveText(std::string_view name, bool active) {
    return texts::FillText(active ? Tr(HV_TEXT("hv", "Operator \"%1\" enabled."))
                                  : Tr(HV_TEXT("hv", "Operator \"%1\" disabled.")),
                           {name});
}

inline std::string PasswordChangedText(std::string_view name) {
    return texts::FillText(Tr(HV_TEXT("hv", "The password of operator \"%1\" has been changed.")),
                           {name});
}

// Speaks of the server because a server's role names share one space with the account login roles,
// so the name can be taken by a role that is no account.
inline std::string RoleNameTakenText(std::string_view name) {
    return texts::FillText(Tr(HV_TEXT("hv", "The server already has a role named \"%1\".")),
                           {name});
}

} // namespace hv

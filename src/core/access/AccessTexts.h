#pragma once

#include <string>
#include <string_view>

namespace hv {

// Texts the operator sees about accounts, roles and signing in.

// One answer for an unknown name, a wrong password and a disabled account alike, so that
// the answer tells nobody which names exist.
inline constexpr const char* kSignInRefusedText = "The name or the password is not right.";
inline constexpr const char* kSignInRequiredText = "Sign in first.";
inline constexpr const char* kFirstAccountAdminText = "The first account must be an administrator.";
inline constexpr const char* kLastAdministratorText =
    "The last active administrator cannot be disabled.";
inline constexpr const char* kNameEmptyText = "An operator's name cannot be empty.";
inline constexpr const char* kNameNotUtf8Text = "An operator's name must be valid UTF-8 text.";
inline constexpr const char* kNameControlText =
    "An operator's name cannot hold control characters (tabs, line breaks).";
inline constexpr const char* kAccountsUnreadableText = "The operator accounts cannot be read: ";

inline std::string NameTooLongText(std::size_t bytes) {
    return "An operator's name may be at most 63 bytes long; this one has " +
           std::to_string(bytes) + ".";
}

inline std::string PasswordTooShortText(int minimum) {
    return "A password must have at least " + std::to_string(minimum) + " characters.";
}

inline std::string NameTakenText(std::string_view name) {
    return "An operator named \"" + std::string(name) + "\" already exists.";
}

inline std::string NoSuchAccountText(std::string_view name) {
    return "There is no operator named \"" + std::string(name) + "\".";
}

inline std::string AccountAddedText(std::string_view name, std::string_view roleTitle) {
    return "Operator \"" + std::string(name) + "\" added as " + std::string(roleTitle) + ".";
}

inline std::string AccountActiveText(std::string_view name, bool active) {
    return "Operator \"" + std::string(name) + "\" " + (active ? "enabled." : "disabled.");
}

inline std::string PasswordChangedText(std::string_view name) {
    return "The password of operator \"" + std::string(name) + "\" has been changed.";
}

inline std::string RoleNameTakenText(std::string_view name) {
    return "The server already has a role named \"" + std::string(name) + "\".";
}

} // namespace hv

#pragma once

#include <string_view>

// What the sign-in, lock and account windows say to the operator.
namespace hv::texts {

inline constexpr std::string_view kSignInTitle = "Sign in";
inline constexpr std::string_view kSignInHeading = "Sign in to work with the register.";
inline constexpr std::string_view kNameLabel = "Name:";
inline constexpr std::string_view kPasswordLabel = "Password:";
inline constexpr std::string_view kSignInButton = "Sign in";
inline constexpr std::string_view kExitButton = "Exit";
// %1: whole seconds.
inline constexpr std::string_view kSignInWait =
    "Too many wrong answers. The next attempt is possible in %1 s.";

inline constexpr std::string_view kLockedTitle = "Station locked";
inline constexpr std::string_view kLockedHeading = "This station is locked.";
// %1: the operator's name.
inline constexpr std::string_view kLockedBy =
    "%1 may sign in again to go on. An administrator may take over, which ends %1's session.";
inline constexpr std::string_view kUnlockRefused =
    "Only the operator who locked the station or an administrator may go on here.";

inline constexpr std::string_view kLockButton = "Lock";
inline constexpr std::string_view kLockTip = "Lock the station (Ctrl+L)";
inline constexpr std::string_view kSignOutButton = "Sign out";
inline constexpr std::string_view kSignOutTip = "Sign out and return to the sign-in window";
// %1: name, %2: role.
inline constexpr std::string_view kSignedInAs = "Signed in: %1 (%2)";

inline constexpr std::string_view kAccountsButton = "Operator Accounts(&O)";
inline constexpr std::string_view kAccountsTitle = "Operator accounts";
inline constexpr std::string_view kAccountsColumnName = "Name";
inline constexpr std::string_view kAccountsColumnRole = "Role";
inline constexpr std::string_view kAccountsColumnActive = "Active";
inline constexpr std::string_view kAccountActive = "yes";
inline constexpr std::string_view kAccountDisabled = "no";
inline constexpr std::string_view kAddAccountButton = "Add...";
inline constexpr std::string_view kDisableAccountButton = "Disable";
inline constexpr std::string_view kEnableAccountButton = "Enable";
inline constexpr std::string_view kPasswordAccountButton = "Set Password...";
inline constexpr std::string_view kCloseButton = "Close";
inline constexpr std::string_view kAddAccountTitle = "Add an operator account";
// %1: the account's name.
inline constexpr std::string_view kSetPasswordTitle = "New password for %1";
inline constexpr std::string_view kRoleLabel = "Role:";
inline constexpr std::string_view kPasswordAgainLabel = "Password again:";
inline constexpr std::string_view kPasswordsDiffer = "The two passwords differ.";
inline constexpr std::string_view kPickAccount = "Choose an account in the list first.";
inline constexpr std::string_view kAccountsUnreadable = "The operator accounts could not be read.";

} // namespace hv::texts

/*
 * Holds the strings the operator sees in the sign-in dialog, the lock window and the account
 * windows, as compile-time string views. Each is marked with HV_TEXT under the "hv" context and
 * shown through UiText, or through UiFilled when it has placeholders. Placeholders are numbered:
 * %1, %2 and so on stand for the filled arguments in order. kLockedBy uses %1 twice, and CLockWnd
 * passes the operator's name twice to fill it.
 */
#pragma once

#include "l10n/Translate.h"

#include <string_view>

// What the sign-in, lock and account windows say to the operator; shown through UiText.
namespace hv::texts {

// Same English words as kSignInButton, but a separate entry, so the title and the button can be
// translated differently.
inline constexpr std::string_view kSignInTitle = HV_TEXT("hv", "Sign in");
inline constexpr std::string_view kSignInHeading =
    HV_TEXT("hv", "Sign in to work with the register.");
inline constexpr std::string_view kNameLabel = HV_TEXT("hv", "Name:");
inline constexpr std::string_view kPasswordLabel = HV_TEXT("hv", "Password:");
inline constexpr std::string_view kSignInButton = HV_TEXT("hv", "Sign in");
inline constexpr std::string_view kExitButton = HV_TEXT("hv", "Exit");
// %1: whole seconds.
inline constexpr std::string_view kSignInWait =
    HV_TEXT("hv", "Too many wrong answers. The next attempt is possible in %1 s.");

// The lock window's title; the window is frameless, so this title appears only where the system
// lists windows.
inline constexpr std::string_view kLockedTitle = HV_TEXT("hv", "Station locked");
inline constexpr std::string_view kLockedHeading = HV_TEXT("hv", "This station is locked.");
// %1: the operator's name.
inline constexpr std::string_view kLockedBy = HV_TEXT(
    "hv",
    "%1 may sign in again to go on. An administrator may take over, which ends %1's session.");
// CLockWnd::CheckName returns this when the name entered is neither the locked operator's nor that
// of an active administrator.
inline constexpr std::string_view kUnlockRefused =
    HV_TEXT("hv", "Only the operator who locked the station or an administrator may go on here.");

inline constexpr std::string_view kLockButton = HV_TEXT("hv", "Lock");
// The shortcut written here must match CStationSession::LockKey, which is what actually catches
// Ctrl+L.
inline constexpr std::string_view kLockTip = HV_TEXT("hv", "Lock the station (Ctrl+L)");
inline constexpr std::string_view kSignOutButton = HV_TEXT("hv", "Sign out");
inline constexpr std::string_view kSignOutTip =
    HV_TEXT("hv", "Sign out and return to the sign-in window");
// %1: name, %2: role.
inline constexpr std::string_view kSignedInAs = HV_TEXT("hv", "Signed in: %1 (%2)");

// The & before O marks the letter as the button's keyboard mnemonic in Qt, so Alt+O presses it.
inline constexpr std::string_view kAccountsButton = HV_TEXT("hv", "Operator Accounts(&O)");
inline constexpr std::string_view kAccountsTitle = HV_TEXT("hv", "Operator accounts");
inline constexpr std::string_view kAccountsColumnName = HV_TEXT("hv", "Name");
inline constexpr std::string_view kAccountsColumnRole = HV_TEXT("hv", "Role");
inline constexpr std::string_view kAccountsColumnActive = HV_TEXT("hv", "Active");
// This and kAccountDisabled are values shown in the Active column, not labels.
inline constexpr std::string_view kAccountActive = HV_TEXT("hv", "yes");
inline constexpr std::string_view kAccountDisabled = HV_TEXT("hv", "no");
inline constexpr std::string_view kAddAccountButton = HV_TEXT("hv", "Add...");
inline constexpr std::string_view kDisableAccountButton = HV_TEXT("hv", "Disable");
inline constexpr std::string_view kEnableAccountButton = HV_TEXT("hv", "Enable");
inline constexpr std::string_view kPasswordAccountButton = HV_TEXT("hv", "Set Password...");
inline constexpr std::string_view kCloseButton = HV_TEXT("hv", "Close");
inline constexpr std::string_view kAddAccountTitle = HV_TEXT("hv", "Add an operator account");
// %1: the account's name.
inline constexpr std::string_view kSetPasswordTitle = HV_TEXT("hv", "New password for %1");
inline constexpr std::string_view kRoleLabel = HV_TEXT("hv", "Role:");
inline constexpr std::string_view kPasswordAgainLabel = HV_TEXT("hv", "Password again:");
// Shown when the Password and Password again fields do not match.
inline constexpr std::string_view kPasswordsDiffer = HV_TEXT("hv", "The two passwords differ.");
inline constexpr std::string_view kPickAccount =
    HV_TEXT("hv", "Choose an account in the list first.");
// Shown when the account list cannot be read from the register.
inline constexpr std::string_view kAccountsUnreadable =
    HV_TEXT("hv", "The operator accounts could not be read.");

} // namespace hv::texts

#pragma once

#include "l10n/Translate.h"

#include <string_view>

// What the program and the admin tool say about a register's version and its upgrade. The
// placeholders are filled with FillText (data/OperatorTexts.h): %1, %2 ... in order.

namespace hv::texts {

// %1 the register, %2 its version, %3 this program's version.
inline constexpr std::string_view kRegisterTooNew = HV_TEXT(
    "hv", "%1 is a register of version %2, made by a newer program; this program reads registers "
          "up to version %3. Install the newer program to use it.");
// %1 the register, %2 its version, %3 this program's version.
inline constexpr std::string_view kServerRegisterTooOld = HV_TEXT(
    "hv", "%1 is a register of version %2; this program needs version %3. The register's owner "
          "must upgrade it first with: halvoret-admin upgrade-db URL");
// %1 the register, %2 its version, %3 this program's version.
inline constexpr std::string_view kFileRegisterTooOld = HV_TEXT(
    "hv", "%1 is a register of version %2; this program needs version %3 and upgrades it when it "
          "starts.");
// %1 the register, %2 the reason.
inline constexpr std::string_view kRegisterVersionUnreadable =
    HV_TEXT("hv", "The version of the register %1 cannot be read: %2");
// %1 the register, %2 the copy made before, %3 this program's version.
inline constexpr std::string_view kFileRegisterUpgraded = HV_TEXT(
    "hv", "The register %1 was upgraded to version %3 for this program. The register as it was "
          "before is kept in %2.");
// %1 the register, %2 the reason.
inline constexpr std::string_view kFileRegisterNotUpgraded =
    HV_TEXT("hv", "The register %1 could not be upgraded and is left as it was: %2");
} // namespace hv::texts

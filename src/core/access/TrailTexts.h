#pragma once

#include "l10n/Translate.h"

#include <string_view>

// What the trail tells the operator and the admin tool. "%1", "%2" mark where a detail is
// filled in (texts::FillText).
namespace hv::texts {

// Why an action was not carried out (a reason, for a sentence of the action's own): its
// entry could not be written. %1 the engine's words.
inline constexpr std::string_view kTrailNotWritten =
    HV_TEXT("hv", "the trail entry could not be written (%1)");
// The sentence for actions that have none of their own.
inline constexpr std::string_view kActionNotCarriedOut =
    HV_TEXT("hv", "The action was not carried out: %1.");
inline constexpr std::string_view kTrailUnread = HV_TEXT("hv", "The trail cannot be read (%1).");

inline constexpr std::string_view kTrailIntact = HV_TEXT("hv", "intact: %1 entries");
inline constexpr std::string_view kTrailAltered =
    HV_TEXT("hv", "entry %1: altered (its hash does not match its content)");
inline constexpr std::string_view kTrailInserted =
    HV_TEXT("hv", "entry %1: inserted (the entry after it follows the one before it)");
inline constexpr std::string_view kTrailGap = HV_TEXT(
    "hv", "entry %1: an entry before it was removed or altered (its previous hash does not fit)");

// The details of entries: what else identifies an event without naming a person.
inline constexpr std::string_view kTrailDetailTests = HV_TEXT("hv", "tests: %1");
inline constexpr std::string_view kTrailDetailPersons = HV_TEXT("hv", "persons: %1");
// %1 what was exported, %2 how many rows.
inline constexpr std::string_view kTrailDetailRows = HV_TEXT("hv", "%1, rows: %2");

} // namespace hv::texts

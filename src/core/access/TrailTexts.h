#pragma once

#include <string_view>

// What the trail tells the operator and the admin tool. "%1", "%2" mark where a detail is
// filled in (texts::FillText).
namespace hv::texts {

// Why an action was not carried out (a reason, for a sentence of the action's own): its
// entry could not be written. %1 the engine's words.
inline constexpr std::string_view kTrailNotWritten = "the trail entry could not be written (%1)";
// The sentence for actions that have none of their own.
inline constexpr std::string_view kActionNotCarriedOut = "The action was not carried out: %1.";
inline constexpr std::string_view kTrailUnread = "The trail cannot be read (%1).";

inline constexpr std::string_view kTrailIntact = "intact: %1 entries";
inline constexpr std::string_view kTrailAltered =
    "entry %1: altered (its hash does not match its content)";
inline constexpr std::string_view kTrailInserted =
    "entry %1: inserted (the entry after it follows the one before it)";
inline constexpr std::string_view kTrailGap =
    "entry %1: an entry before it was removed or altered (its previous hash does not fit)";

// The details of entries: what else identifies an event without naming a person.
inline constexpr std::string_view kTrailDetailTests = "tests: %1";
inline constexpr std::string_view kTrailDetailPersons = "persons: %1";
// %1 what was exported, %2 how many rows.
inline constexpr std::string_view kTrailDetailRows = "%1, rows: %2";

} // namespace hv::texts

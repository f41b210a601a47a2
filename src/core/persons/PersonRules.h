#pragma once

#include "common/OleDate.h"
#include "persons/PersonRecord.h"

#include <optional>
#include <string>
#include <string_view>

namespace hv {

// The entry fields of the person editor, in the order they are checked. The editor's radio
// buttons and date picker always hold a sex and a date; an imported row may not.
enum class PersonField { Group, Name, Sex, Birthday, Height, Weight };

struct EntryProblem {
    PersonField field;
    std::string message;
};

// A birthday is accepted when it lies in an earlier calendar year than today: only the
// years are compared, so 31 December of last year passes on 1 January.
bool IsBirthdayAccepted(double birthday, const DateTime& today);

// What went wrong while an entry's sex or birthday was read from text (an imported row);
// each is reported in its field's place in the order of the checks.
struct EntryReadProblems {
    std::optional<std::string> sex;
    std::optional<std::string> birthday;
};

// True when text holds nothing but blanks: spaces, tabs, line breaks, the no-break space
// and the ideographic space.
bool IsBlankText(std::string_view text);

// Checks an entry before it is saved, in the order group, name, sex, birthday, height,
// weight; the first problem found is returned with the text to show. A name that is blank
// is no name. On success fills the derived columns: BzHW, Result, BzY and BzM. The editor and the
// import both save through this, so a person gets the same checks and classes either way.
std::optional<EntryProblem> PrepareForSave(PersonRecord& entry, const DateTime& today,
                                           const EntryReadProblems& read = {});

// The plausible body measures: a height outside them is most likely mistyped ("1700" for
// 170), and so is a weight ("715" for 71.5).
inline constexpr int kLeastHeightCm = 30;
inline constexpr int kMostHeightCm = 250;
inline constexpr int kLeastWeightKg = 2;
inline constexpr int kMostWeightKg = 400;

// The question to ask before an entry whose height or weight (read as the checks read them)
// lies outside the plausible measures is saved, with the field it is about; nothing when
// both lie inside. The height is asked about first.
std::optional<EntryProblem> UnusualBodyMeasure(const PersonRecord& entry);

// Checks a group entry before it is saved: the name must not be empty (blanks are a name).
// Returns the text to show, or nothing when the entry can be saved.
std::optional<std::string> CheckGroupEntry(const GroupRecord& group);

// Age in whole years shown in the test list: whole days between the birthday and now
// (rounded to the nearest second first), divided by 365. 364 days give 0, 365 give 1.
int AgeInWholeYears(double birthday, double now);

} // namespace hv

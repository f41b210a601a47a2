/*
 * Checks person and group entries before they are stored, and fills in the columns that follow
 * from a valid entry. PrepareForSave runs its checks in field order and returns at the first
 * failure, so only the earliest problem reaches the operator. Only when every check passes does it
 * write the height class, the weight class text and the birth year and month into the entry.
 * UnusualBodyMeasure is a separate, later question about implausible measures. AgeInWholeYears
 * turns two OLE dates into the age the test list shows, and every message passes through Tr.
 */
#include "persons/PersonRules.h"

#include "data/OperatorTexts.h"
#include "data/StringTable.h"
#include "l10n/Translate.h"
#include "persons/BodyClasses.h"

#include <cmath>

namespace hv {

namespace {

// The string is looked up by its id, then translated, then copied so the problem owns its text.
EntryProblem Problem(PersonField field, int stringId) {
    return {field, std::string(Tr(LoadString(stringId)))};
}

// The blanks of UTF-8 text besides the ASCII ones: the no-break space and the ideographic
// space.
constexpr std::string_view kWideBlanks[] = {"\xC2\xA0", "\xE3\x80\x80"};

} // namespace

// Consumes the text from the front, either one ASCII blank byte or one whole multi-byte wide blank
// at a time. Any other byte ends the loop with false, and empty text counts as blank. Example:
// "\xC2\xA0 a" loses the no-break space and the space, then 'a' returns false.
bool IsBlankText(std::string_view text) {
    while (!text.empty()) {
        const char c = text.front();
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f') {
            text.remove_prefix(1);
            continue;
        }
        // A lone 0xC2 byte that is not followed by 0xA0 matches no wide blank, so it counts as
        // content.
        bool wide = false;
        for (std::string_view blank : kWideBlanks)
            if (text.starts_with(blank)) {
                text.remove_prefix(blank.size());
                wide = true;
                break;
            }
        if (!wide)
            return false;
    }
    return true;
}

bool IsBirthdayAccepted(double birthday, const DateTime& today) {
    // A birthday last year gives 1 and passes. Any day of the current year gives 0 and a future
    // year goes below 0, so both fail.
    return today.year - FromOleDate(birthday).year >= 1;
}

std::optional<EntryProblem> PrepareForSave(PersonRecord& entry, const DateTime& today,
                                           const EntryReadProblems& read) {
    if (entry.groupId == 0)
        return EntryProblem{PersonField::Group, std::string(Tr(texts::kNoGroupForPerson))};
    if (IsBlankText(entry.name))
        return Problem(PersonField::Name, ids::NameEmpty);
    // Read problems from an import take their field's place in the order, so a blank name is
    // reported before a bad sex text.
    if (read.sex)
        return EntryProblem{PersonField::Sex, *read.sex};
    if (read.birthday)
        return EntryProblem{PersonField::Birthday, *read.birthday};
    // A missing birthday gets the same message as one that lies in the current year.
    if (!entry.birthday || !IsBirthdayAccepted(*entry.birthday, today))
        return Problem(PersonField::Birthday, ids::BirthdayError);
    // A result of 0 is taken as no height at all, with the empty-height message.
    const int height = ParseLeadingInteger(entry.height);
    if (height == 0)
        return Problem(PersonField::Height, ids::HeightEmpty);
    const int weight = ParseLeadingInteger(entry.weight);
    if (weight == 0)
        return Problem(PersonField::Weight, ids::WeightEmpty);

    // The derived columns are written only after every check has passed, so a rejected entry keeps
    // its classes unchanged.
    entry.bzHW = HeightClassCode(height, entry.male);
    entry.result = WeightClassText(height, weight, entry.male);
    const DateTime born = FromOleDate(*entry.birthday);
    entry.bzY = born.year;
    entry.bzM = born.month;
    return std::nullopt;
}

std::optional<EntryProblem> UnusualBodyMeasure(const PersonRecord& entry) {
    const int height = ParseLeadingInteger(entry.height);
    // The bounds are inclusive: 30 and 250 pass, while 29 and 251 raise the question. The height
    // returns first even when the weight is off as well.
    if (height < kLeastHeightCm || height > kMostHeightCm)
        return EntryProblem{PersonField::Height,
                            texts::FillText(Tr(texts::kUnusualHeight), {std::to_string(height)})};
    const int weight = ParseLeadingInteger(entry.weight);
    if (weight < kLeastWeightKg || weight > kMostWeightKg)
        return EntryProblem{PersonField::Weight,
                            texts::FillText(Tr(texts::kUnusualWeight), {std::to_string(weight)})};
    return std::nullopt;
}

std::optional<std::string> CheckGroupEntry(const GroupRecord& group) {
    // Only an empty name fails here; "  " is accepted as a group name, unlike person names, which
    // go through IsBlankText.
    if (group.name.empty())
        return std::string(Tr(LoadString(ids::NameEmpty)));
    return std::nullopt;
}

int AgeInWholeYears(double birthday, double now) {
    double days = now - birthday;
    const double halfSecond = 0.5 / 86400.0;
    // Example: 364.9999999 days, which is 365 less a float error, plus half a second (about
    // 0.0000058) becomes 365.0000057. That truncates to 365, so the age is 1. Negative spans are
    // pushed away from zero before the truncation toward zero.
    days += days < 0 ? -halfSecond : halfSecond;
    const long long wholeDays = static_cast<long long>(std::trunc(days));
    // Leap days are not counted, so the age rises before the calendar birthday: after ten years,
    // 3650 days (two or three days early) already give 10.
    return static_cast<int>(wholeDays / 365);
}

} // namespace hv

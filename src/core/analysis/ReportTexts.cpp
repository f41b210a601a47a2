/*
 * Builds the reference and description sections of a report page as text. A numeric report gets
 * either range rows or, when every item is of the reference kind, a testing-parameter list with
 * note rows from ParameterProse. The text-valued slot always gets its own parameter list. Range
 * cells and health scopes are formatted here and are also exported for other callers. KeptSection
 * caches each built section per slot and kind, and clears the cache whenever TranslationGeneration
 * changes.
 */
#include "analysis/ReportTexts.h"

#include "analysis/ReportProse.h"
#include "l10n/Translate.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <mutex>
#include <string_view>

namespace hv {
namespace {

// Gives both limits with three decimals, so Span(3.5, 5.5) yields "3.500-5.500".
std::string Span(double low, double high) {
    return page::FormatFixed3(low) + "-" + page::FormatFixed3(high);
}

std::string Below(double limit) {
    return "<" + page::FormatFixed3(limit);
}
std::string Above(double limit) {
    return ">" + page::FormatFixed3(limit);
}

// The bound keeps the later cast to long long in range. It also rejects infinities, since
// floor(inf) equals inf. NaN fails the equality test.
bool IsWhole(double v) {
    return std::floor(v) == v && std::fabs(v) < 1e15;
}

bool HasWholeLimits(const ItemRange& r) {
    return IsWhole(r.normalLow) && IsWhole(r.normalHigh);
}

// A limit as the testing-parameter list prints it: whole numbers without decimals when the
// item's range is whole, three decimals otherwise.
std::string ScopeLimit(const ItemRange& r, double limit) {
    // Wholeness is judged on the range's two normal limits, not on the limit passed in. A range of
    // 70 to 110 prints 70, while 3.5 to 5.5 prints 3.500.
    if (HasWholeLimits(r))
        return std::to_string(static_cast<long long>(limit));
    return page::FormatFixed3(limit);
}

// Reports whose items are all of the reference kind show a testing-parameter list instead of
// range rows.
bool AllReference(const ReportItems& items) {
    // An item-less report counts as not all-reference, so it takes the range-row path and gets
    // only the banner and the end marker.
    return !items.ranges.empty() &&
           std::all_of(items.ranges.begin(), items.ranges.end(),
                       [](const ItemRange& r) { return IsKind(r, RangeKind::Reference); });
}

// The loop stops at the shorter of names and ranges. The item number is 1-based because
// RangeCellsOf uses it to look up the grade labels.
std::string RangeRowsText(const ReportItems& items, int slot) {
    std::string text(page::SectionBanner(0));
    for (std::size_t i = 0; i < items.names.size() && i < items.ranges.size(); ++i) {
        const int item = static_cast<int>(i) + 1;
        text += page::RangeRows(Tr(items.names[i]), RangeCellsOf(items.ranges[i], slot, item));
    }
    text += page::kRangeRowsEnd;
    return text;
}

// For example, number 1 with lead ">110 <label>: " gives "1. >110 <label>: " followed by the
// translated note. The text-report rows pass an empty lead.
std::string NoteRow(int number, std::string_view lead, std::string_view note) {
    std::string row = std::to_string(number) + ". ";
    row += lead;
    row += Tr(note);
    return page::ParameterNoteRow(row);
}

// The grade labels use the same base+1 (below) and base+2 (above) offsets as RangeCellsOf, so the
// list and the range cells name the two sides alike. The above row is always numbered 1 and the
// below row 2.
std::string ReferenceListText(const ReportItems& items, int slot) {
    const auto notes = prose::ScopeNotes(slot);
    std::string text(page::SectionBanner(2));
    for (std::size_t i = 0; i < items.names.size() && i < items.ranges.size(); ++i) {
        const ItemRange& r = items.ranges[i];
        const int item = static_cast<int>(i) + 1;
        text += page::ParameterHeading(item, Tr(items.names[i]), HealthScope(r));
        if (i >= notes.size())
            continue;
        const auto base = static_cast<std::size_t>(ReferenceLabelBase(slot, item));
        const std::string aboveLead =
            ">" + ScopeLimit(r, r.normalHigh) + " " + std::string(Tr(GradeLabels[base + 2])) + ": ";
        const std::string belowLead =
            "<" + ScopeLimit(r, r.normalLow) + " " + std::string(Tr(GradeLabels[base + 1])) + ": ";
        text += NoteRow(1, aboveLead, notes[i].above);
        text += NoteRow(2, belowLead, notes[i].below);
    }
    text += page::kParameterListEnd;
    return text;
}

// Here the heading shows the item's stored normal-range text instead of a computed health scope,
// and the note rows have no limit lead.
std::string TextItemListText() {
    const auto notes = prose::TextItemNotes();
    std::string text(page::SectionBanner(2));
    for (std::size_t i = 0; i < TextReportItems.size(); ++i) {
        const TextItem& item = TextReportItems[i];
        text +=
            page::ParameterHeading(static_cast<int>(i) + 1, Tr(item.name), Tr(item.normalRange));
        if (i >= notes.size())
            continue;
        text += NoteRow(1, {}, notes[i].usual);
        text += NoteRow(2, {}, notes[i].other);
    }
    text += page::kParameterListEnd;
    return text;
}

} // namespace

// Returns four cells, from the normal band outward to the extreme band. With a=0, b=10, o1=20,
// o2=30, the rising default gives 0.000-10.000, 10.000-20.000, 20.000-30.000 and >30.000. Falling
// runs the same bands downward below a. TwoSided leaves the second cell "-", puts both side bands
// in the third and both extremes in the fourth. Any kind not tested here is laid out as rising.
page::RangeCells RangeCellsOf(const ItemRange& r, int slot, int item) {
    const double a = r.normalLow;
    const double b = r.normalHigh;
    const double o1 = r.outer1;
    const double o2 = r.outer2;
    if (IsKind(r, RangeKind::Falling))
        return {Span(a, b), Span(o1, a), Span(o2, o1), Below(o2)};
    if (IsKind(r, RangeKind::TwoSided))
        return {Span(a, b), "-", Span(o1, a) + ", " + Span(b, o2), Below(o1) + ", " + Above(o2)};
    if (IsKind(r, RangeKind::Reference)) {
        // Within the range or outside it; outside is graded with the severe colour.
        const auto base = static_cast<std::size_t>(ReferenceLabelBase(slot, item));
        std::string outside = Below(a) + " " + std::string(Tr(GradeLabels[base + 1])) + ", " +
                              Above(b) + " " + std::string(Tr(GradeLabels[base + 2]));
        return {Span(a, b), "-", "-", outside};
    }
    return {Span(a, b), Span(b, o1), Span(o1, o2), Above(o2)};
}

// A whole range of 70 to 110 gives "(70~110)". A range of 3.5 to 5.5 gives "3.500~5.500", without
// parentheses.
std::string HealthScope(const ItemRange& r) {
    std::string scope = ScopeLimit(r, r.normalLow) + "~" + ScopeLimit(r, r.normalHigh);
    return HasWholeLimits(r) ? "(" + scope + ")" : scope;
}

namespace {

// A failed catalogue lookup yields an empty section, and KeptSection stores that empty text like
// any other.
std::string BuildReferenceText(int slot) {
    if (slot == kTextReportSlot)
        return TextItemListText();
    ReportItems items;
    if (!GetReportItems(slot, items))
        return {};
    return AllReference(items) ? ReferenceListText(items, slot) : RangeRowsText(items, slot);
}

// Only as many boxes as there are both items and paragraphs are written. A report with no
// paragraphs gets no banner at all.
std::string BuildDescriptionText(int slot) {
    const auto paragraphs = prose::ItemDescriptions(slot);
    ReportItems items;
    if (paragraphs.empty() || !GetReportItems(slot, items))
        return {};
    std::string text(page::SectionBanner(1));
    for (std::size_t i = 0; i < items.names.size() && i < paragraphs.size(); ++i) {
        const std::string_view paragraph = Tr(paragraphs[i]);
        text += page::DescriptionBox(Tr(items.names[i]), {}, {}, {&paragraph, 1});
    }
    return text;
}

// The reference and description sections of a report depend on the report and the station's
// language alone, not on the person: each is built once and kept until another language's
// lookup is installed. Safe to call from any thread.
enum class Section { Reference, Description };

// The build runs outside the lock, so a slow build does not block other lookups, and two threads
// may both build the same section. emplace keeps whichever entry arrives first. A result built
// while the generation changed is returned but not stored, so text in a replaced language is never
// kept.
std::string KeptSection(Section section, int slot, std::string (*build)(int)) {
    static std::mutex mutex;
    static unsigned keptGeneration = 0;
    static std::map<std::pair<Section, int>, std::string> kept;
    const unsigned generation = TranslationGeneration();
    {
        const std::lock_guard lock(mutex);
        if (generation != keptGeneration) {
            kept.clear();
            keptGeneration = generation;
        }
        if (const auto it = kept.find({section, slot}); it != kept.end())
            return it->second;
    }
    std::string text = build(slot);
    const std::lock_guard lock(mutex);
    if (generation == keptGeneration)
        kept.emplace(std::make_pair(section, slot), text);
    return text;
}

} // namespace

std::string ReferenceText(int slot) {
    return KeptSection(Section::Reference, slot, BuildReferenceText);
}

std::string DescriptionText(int slot) {
    return KeptSection(Section::Description, slot, BuildDescriptionText);
}

} // namespace hv

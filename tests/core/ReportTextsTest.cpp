/*
 * Checks the report text pieces against the analysis catalogue and the fixed page layout. Each
 * slot's reference section (rows of grading ranges, or a numbered list of testing parameters) and
 * its description section is read back with a small cursor, `Reader`. Range cells are parsed into
 * intervals and numbers and checked against the catalogue limits and a local copy of the grading
 * rules (`Severity`, `Inside`). Fixed fragments, the page head and foot, escaping of person fields
 * and the number helpers are compared byte for byte. One test installs a translation lookup and
 * removes it again before it ends, so later tests see English text.
 */
#include "analysis/ReportTexts.h"

#include "analysis/CReportWriter.h"
#include "analysis/Catalogue.h"
#include "analysis/PageFragments.h"
#include "data/OperatorTexts.h"
#include "l10n/Translate.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace hv {
namespace {

// Walks through a page text piece by piece: Expect consumes an exact piece, Until returns
// everything up to a piece and consumes both. A failed step leaves the reader failed.
class Reader {
public:
    // Holds only a view, so the text it is built from must outlive the reader.
    explicit Reader(std::string_view text) : m_rest(text) {}

    // The substr clamps to what is left, so a rest shorter than the piece simply mismatches. After
    // any failure every later call fails too, so a whole parse can run to its end and be judged
    // once with ok() or AtEnd().
    bool Expect(std::string_view piece) {
        if (!m_ok || m_rest.substr(0, piece.size()) != piece)
            return m_ok = false;
        m_rest.remove_prefix(piece.size());
        return true;
    }
    // Peeks without consuming. It is false after a failure, so the reading loops built on it stop
    // at the first broken piece.
    bool StartsWith(std::string_view piece) const {
        return m_ok && m_rest.substr(0, piece.size()) == piece;
    }
    // Cuts at the first occurrence of the piece. For example, with rest "PH:</TD><TD>7.350…" and
    // piece ":</TD><TD>" it returns "PH" and leaves "7.350…". A missing piece returns an empty
    // string and fails the reader.
    std::string Until(std::string_view piece) {
        const auto at = m_ok ? m_rest.find(piece) : std::string_view::npos;
        if (at == std::string_view::npos) {
            m_ok = false;
            return {};
        }
        std::string before(m_rest.substr(0, at));
        m_rest.remove_prefix(at + piece.size());
        return before;
    }
    bool ok() const { return m_ok; }
    // A failed reader never counts as finished, even if nothing is left.
    bool AtEnd() const { return m_ok && m_rest.empty(); }
    std::string_view rest() const { return m_rest; }

private:
    std::string_view m_rest;
    bool m_ok = true;
};

// The whole text must be a number. On a parse error from_chars leaves v untouched, so NaN comes
// back; NaN compares unequal to everything, so the caller's EXPECT_EQ also fails. With trailing
// characters the failure is recorded, but the leading value is still returned.
double ParseNumber(std::string_view text) {
    double v = std::numeric_limits<double>::quiet_NaN();
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size())
        ADD_FAILURE() << "not a number: '" << text << "'";
    return v;
}

// For example, "126~159" split on "~" gives "126" and "159". Text without the separator gives one
// part, the whole text. Empty text gives one empty part, and a separator at the very end gives an
// empty last part.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + separator.size());
    }
}

// A range cell read back: its intervals ("a-b", "<x", ">x", each "<x" or ">x" optionally
// followed by a word) and the numbers it names.
struct Interval {
    // An open band below has low = -infinity; an open band above has high = +infinity.
    double low;
    double high;
};
// The numbers appear in the order they are written: two for each "a-b" and one for each open end.
// Words come only from open ends that carry one.
struct ParsedCell {
    std::vector<Interval> intervals;
    std::vector<double> numbers;
    std::vector<std::string> words;
};

// Trace for "<7.350 Acid, >7.450 Alkaline": the parts are "<7.350 Acid" and ">7.450 Alkaline", the
// words are Acid and Alkaline, the intervals are (-inf, 7.35) and (7.45, inf), and the numbers are
// 7.35 and 7.45.
ParsedCell ParseCell(std::string_view cell) {
    ParsedCell parsed;
    // "-" marks a band that has no values. It yields no intervals, which the range test compares
    // with the bands that grading can never produce.
    if (cell == "-")
        return parsed;
    constexpr double inf = std::numeric_limits<double>::infinity();
    for (std::string_view part : Split(cell, ", ")) {
        std::string_view word;
        // Everything after the first blank is taken as the word, and the number part is cut before
        // it.
        if (const auto blank = part.find(' '); blank != std::string_view::npos) {
            word = part.substr(blank + 1);
            part = part.substr(0, blank);
            parsed.words.emplace_back(word);
        }
        if (part.starts_with('<')) {
            const double x = ParseNumber(part.substr(1));
            parsed.intervals.push_back({-inf, x});
            parsed.numbers.push_back(x);
        } else if (part.starts_with('>')) {
            const double x = ParseNumber(part.substr(1));
            parsed.intervals.push_back({x, inf});
            parsed.numbers.push_back(x);
        } else {
            // A closed band is split at its first dash, so "8.481-11.719" gives 8.481 and 11.719.
            const auto dash = part.find('-');
            const double a = ParseNumber(part.substr(0, dash));
            const double b = ParseNumber(part.substr(dash + 1));
            parsed.intervals.push_back({a, b});
            parsed.numbers.push_back(a);
            parsed.numbers.push_back(b);
        }
    }
    return parsed;
}

// How far from normal a value is graded (0 normal .. 3 severe), by the grading rules of the
// analysis: rising and two-sided ranges include their lower end, falling ranges their upper
// end, reference ranges both; outside a reference range is shown in the severe colour.
int Severity(const ItemRange& r, double v) {
    // Example with limits 1.023, 3.230, 4.258 and 6.549 (low, high, outer1, outer2): 5.0 grades 2.
    // Both 7.0 and 0.5 grade 3, because anything below normalLow also falls through to severe.
    if (IsKind(r, RangeKind::Rising)) {
        if (r.normalLow <= v && v < r.normalHigh)
            return 0;
        if (r.normalHigh <= v && v < r.outer1)
            return 1;
        if (r.outer1 <= v && v < r.outer2)
            return 2;
        return 3;
    }
    // Here the bands run downward. With normalLow 1.672, normalHigh 1.978, outer1 1.511 and outer2
    // 1.047, the value 1.3 grades 2. The value 1.672 itself grades 1, because the normal band
    // excludes its lower end. Anything above normalHigh grades 3.
    if (IsKind(r, RangeKind::Falling)) {
        if (r.normalLow < v && v <= r.normalHigh)
            return 0;
        if (r.outer1 < v && v <= r.normalLow)
            return 1;
        if (r.outer2 < v && v <= r.outer1)
            return 2;
        return 3;
    }
    // This kind never returns 1. That is why the range test expects the mild cell of such a row to
    // be "-".
    if (IsKind(r, RangeKind::TwoSided)) {
        if (r.normalLow <= v && v < r.normalHigh)
            return 0;
        if ((r.outer1 <= v && v < r.normalLow) || (r.normalHigh <= v && v < r.outer2))
            return 2;
        return 3;
    }
    // Every remaining kind is graded this way: 0 within both ends, inclusive, and 3 outside them.
    return (v < r.normalLow || v > r.normalHigh) ? 3 : 0;
}

// A value inside an interval, away from its ends.
double Inside(const Interval& i) {
    // Midpoints keep the test value off the band ends, where the kinds disagree on inclusion. For
    // example, "<1.047" gives 0.5235, ">6.549" gives 7.549 and "4.258-6.549" gives 5.4035.
    if (std::isinf(i.low))
        return i.high / 2.0;
    if (std::isinf(i.high))
        return i.low + 1.0;
    return (i.low + i.high) / 2.0;
}

// Every range row begins with this spacer row plus the opening of its first cell. ReadRangeRows
// keeps reading rows while this comes next.
constexpr std::string_view kRangeItemStart =
    "<TR><TD colspan=3 height=8> </TD></TR><TR align=middle><TD>";
// Each parameter entry begins with this spacer row plus its heading cell.
constexpr std::string_view kParameterStart =
    "<TR><TD colspan=2 height=8> </TD></TR><TR><TD colspan=2>";
// Each note row has a blank first cell; the note text sits in the second.
constexpr std::string_view kNoteStart = "<TR><TD>&nbsp;</TD><TD>";
// The opening of each description box, up to the bold item name.
constexpr std::string_view kBoxStart = "<TABLE class=xtable cellSpacing=4 cellPadding=0 "
                                       "width=590 align=center border=0 bgcolor=ebf5fb><TR><TD><B>";

// Together with kParameterListSlots this covers 0 to 38, each slot exactly once. Every slot
// outside both sets is expected to give empty reference text.
const std::set<int> kRangeRowSlots{0,  1,  2,  5,  7,  9,  10, 12, 13, 14, 15, 16,
                                   17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
                                   29, 30, 31, 32, 33, 34, 35, 36, 37, 38};
const std::set<int> kParameterListSlots{3, 4, 6, 8, 11};
// This set overlaps both others; for example, 4 and 11 are also parameter-list slots.
const std::set<int> kDescriptionSlots{0,  1,  2,  4,  5,  7,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                                      18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 35, 36, 37};

// The check is non-fatal, so a failed lookup returns empty items. The callers' ASSERT on the item
// count then stops the test.
ReportItems ItemsOf(int slot) {
    ReportItems items;
    EXPECT_TRUE(GetReportItems(slot, items)) << slot;
    return items;
}

// Rejects empty text and any of < > &, so both leftover markup and escaped entities count as not
// plain.
bool IsPlainProse(std::string_view text) {
    return !text.empty() && text.find_first_of("<>&") == std::string_view::npos;
}

// --- Which slots carry which text ---------------------------------------------------------

TEST(ReportTextsTest, EachSlotCarriesItsKindOfReferenceText) {
    // Runs one slot past each end of the table, so out-of-range slots are exercised too.
    for (int slot = -1; slot <= kReportSlotCount; ++slot) {
        SCOPED_TRACE(slot);
        const std::string text = ReferenceText(slot);
        if (kRangeRowSlots.count(slot)) {
            EXPECT_TRUE(text.starts_with(page::SectionBanner(0)));
            EXPECT_TRUE(text.ends_with(page::kRangeRowsEnd));
        } else if (kParameterListSlots.count(slot)) {
            EXPECT_TRUE(text.starts_with(page::SectionBanner(2)));
            EXPECT_TRUE(text.ends_with(page::kParameterListEnd));
        } else {
            EXPECT_EQ(text, ""); // 39 and outside 0..39
        }
    }
}

TEST(ReportTextsTest, EachSlotCarriesItsDescriptionTextOrNone) {
    for (int slot = -1; slot <= kReportSlotCount; ++slot) {
        SCOPED_TRACE(slot);
        const std::string text = DescriptionText(slot);
        if (kDescriptionSlots.count(slot))
            EXPECT_TRUE(text.starts_with(page::SectionBanner(1)));
        else
            EXPECT_EQ(text, "");
    }
}

// The sections are built once per language: after another lookup is installed they are
// built again in its words, and back in English after it is removed.
TEST(ReportTextsTest, KeptSectionsFollowTheLanguage) {
    // This is the first description slot. It is also a range-row slot, so both texts exist; the
    // ASSERTs check this before the lookup is changed.
    const int slot = *kDescriptionSlots.begin();
    const std::string reference = ReferenceText(slot);
    const std::string description = DescriptionText(slot);
    ASSERT_NE(reference, "");
    ASSERT_NE(description, "");
    // The lookup wraps each text in two marker sequences, so any text that goes through
    // translation visibly changes.
    SetTranslationLookup([](const std::string& text) { return "\xC2\xAB" + text + "\xC2\xBB"; });
    const std::string markedReference = ReferenceText(slot);
    const std::string markedDescription = DescriptionText(slot);
    // The lookup is removed before any expectation runs. All the ASSERTs come before it is
    // installed, so no early return can leave it in place for later tests.
    SetTranslationLookup({});
    EXPECT_NE(markedReference, reference);
    EXPECT_NE(markedDescription.find("\xC2\xAB"), std::string::npos);
    // After removal both texts must equal the first reads exactly, so the kept sections are built
    // again in English.
    EXPECT_EQ(ReferenceText(slot), reference);
    EXPECT_EQ(DescriptionText(slot), description);
}

// --- Range rows ----------------------------------------------------------------------------

struct RangeRow {
    // The text before the colon of the first cell.
    std::string name;
    std::array<std::string, 4> cells; // normal, mild, moderate, severe
};

// Each row gives a name and then four cells. Each cell is cut at its grade suffix, and the second
// cut also spans the break into the row's second line, so the cells come back without "(-)", "(+)"
// and the rest.
std::vector<RangeRow> ReadRangeRows(const std::string& text) {
    std::vector<RangeRow> rows;
    Reader reader(text);
    EXPECT_TRUE(reader.Expect(page::SectionBanner(0)));
    while (reader.StartsWith(kRangeItemStart)) {
        reader.Expect(kRangeItemStart);
        RangeRow row;
        row.name = reader.Until(":</TD><TD>");
        row.cells[0] = reader.Until("(-)</TD><TD>");
        row.cells[1] = reader.Until("(+)</TD></TR><TR align=middle><TD>&nbsp;</TD><TD>");
        row.cells[2] = reader.Until("(++)</TD><TD>");
        row.cells[3] = reader.Until("(+++)</TD></TR>");
        // A row is kept even after a failure. The failed reader then ends the loop, and the
        // closing Expect below fails as well.
        EXPECT_TRUE(reader.ok()) << "row " << rows.size() + 1;
        rows.push_back(row);
    }
    // Banner 0 leaves a table open, and the section closes it here, after a final spacer row.
    EXPECT_TRUE(reader.Expect("<TR><TD colspan=3 height=8> </TD></TR></TABLE>\n"));
    EXPECT_TRUE(reader.AtEnd()) << reader.rest().substr(0, 80);
    return rows;
}

// The numbers of every range row are the catalogue's limits, and each cell names exactly the
// values that grading puts in its band.
TEST(ReportTextsTest, RangeRowsAgreeWithTheCatalogueAndTheGrading) {
    for (int slot : kRangeRowSlots) {
        const ReportItems items = ItemsOf(slot);
        const std::vector<RangeRow> rows = ReadRangeRows(ReferenceText(slot));
        // Stops this slot at a count mismatch, because the loop below indexes items.ranges by row.
        ASSERT_EQ(rows.size(), items.names.size()) << "slot " << slot;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const ItemRange& r = items.ranges[i];
            SCOPED_TRACE("slot " + std::to_string(slot) + " item " + std::to_string(i + 1));
            EXPECT_EQ(rows[i].name, items.names[i]);
            // The set drops repeated limits. Every number printed in any cell must be one of these
            // four.
            const std::set<double> limits{r.normalLow, r.normalHigh, r.outer1, r.outer2};
            for (int level = 0; level < 4; ++level) {
                SCOPED_TRACE("level " + std::to_string(level));
                const std::string& cell = rows[i].cells[static_cast<std::size_t>(level)];
                const ParsedCell parsed = ParseCell(cell);
                for (double n : parsed.numbers)
                    EXPECT_EQ(limits.count(n), 1u) << n << " in '" << cell << "'";
                // These are the bands the grading never produces: mild for two-sided rows, and
                // mild and moderate for reference rows. They must print as "-", and every other
                // band must print at least one interval.
                const bool noBand = (IsKind(r, RangeKind::TwoSided) && level == 1) ||
                                    (IsKind(r, RangeKind::Reference) && (level == 1 || level == 2));
                EXPECT_EQ(parsed.intervals.empty(), noBand) << cell;
                // Each interval's inner point must grade to the cell's own level. A band printed
                // under the wrong heading, or with its ends swapped into another band, fails here.
                for (const Interval& interval : parsed.intervals)
                    EXPECT_EQ(Severity(r, Inside(interval)), level) << cell;
            }
            // The normal cell must be exactly "low-high" in that order, so an open form or a
            // swapped order fails.
            const ParsedCell normal = ParseCell(rows[i].cells[0]);
            ASSERT_EQ(normal.numbers.size(), 2u);
            EXPECT_EQ(normal.numbers[0], r.normalLow);
            EXPECT_EQ(normal.numbers[1], r.normalHigh);
        }
    }
}

TEST(ReportTextsTest, RangeRowShapes) {
    struct Case {
        int slot;
        std::string_view row;
    };
    // These are verbatim pieces. The first includes the leading spacer row. The third is a
    // two-sided row: "-" for mild and two intervals in each outer cell. The fourth is a reference
    // row whose open ends carry words.
    const std::array<Case, 4> cases{{
        {15, "<TR><TD colspan=3 height=8> </TD></TR><TR align=middle><TD>Degree of Prostatic "
             "Hyperplasia:</TD><TD>1.023-3.230(-)</TD><TD>3.230-4.258(+)</TD></TR><TR "
             "align=middle><TD>&nbsp;</TD><TD>4.258-6.549(++)</TD><TD>>6.549(+++)</TD></TR>"},
        {0, "<TD>Vascular Elasticity:</TD><TD>1.672-1.978(-)</TD><TD>1.511-1.672(+)</TD></TR>"
            "<TR align=middle><TD>&nbsp;</TD><TD>1.047-1.511(++)</TD><TD><1.047(+++)</TD></TR>"},
        {0, "<TD>Coronary Perfusion Pressure:</TD><TD>11.719-18.418(-)</TD><TD>-(+)</TD></TR>"
            "<TR align=middle><TD>&nbsp;</TD><TD>8.481-11.719, 18.418-21.274(++)</TD>"
            "<TD><8.481, >21.274(+++)</TD></TR>"},
        {12, "<TD>PH:</TD><TD>7.350-7.450(-)</TD><TD>-(+)</TD></TR><TR align=middle>"
             "<TD>&nbsp;</TD><TD>-(++)</TD><TD><7.350 Acid, >7.450 Alkaline(+++)</TD></TR>"},
    }};
    for (const Case& c : cases)
        EXPECT_NE(ReferenceText(c.slot).find(c.row), std::string::npos) << c.row;
}

// --- Testing-parameter lists ---------------------------------------------------------------

struct Parameter {
    std::string heading; // "I. name"
    // The text after "Health Scope: ". It is bracketed when the limits are whole numbers.
    std::string scope;
    // The text of each note row, including its "1. " or "2. " numbering.
    std::vector<std::string> notes;
};

// Any number of notes per entry is read; callers check the count. The list table is left open by
// banner 2 and closed after the last entry.
std::vector<Parameter> ReadParameters(const std::string& text) {
    std::vector<Parameter> list;
    Reader reader(text);
    EXPECT_TRUE(reader.Expect(page::SectionBanner(2)));
    while (reader.StartsWith(kParameterStart)) {
        reader.Expect(kParameterStart);
        Parameter p;
        // The heading runs up to the fixed separator of colon, four non-breaking spaces and the
        // scope label.
        p.heading = reader.Until(": &nbsp;&nbsp;&nbsp;&nbsp; Health Scope: ");
        p.scope = reader.Until("</TD></TR>");
        while (reader.StartsWith(kNoteStart)) {
            reader.Expect(kNoteStart);
            p.notes.push_back(reader.Until("</TD></TR>"));
        }
        EXPECT_TRUE(reader.ok());
        list.push_back(p);
    }
    EXPECT_TRUE(reader.Expect("<TR><TD colspan=2 height=8> </TD></TR></TABLE>\n"));
    EXPECT_TRUE(reader.AtEnd()) << reader.rest().substr(0, 80);
    return list;
}

// "1. >b Word: prose" -> checks the lead and returns the prose.
std::string_view NoteProse(std::string_view note, std::string_view lead) {
    EXPECT_TRUE(note.starts_with(lead)) << "'" << note << "' should start with '" << lead << "'";
    return note.starts_with(lead) ? note.substr(lead.size()) : std::string_view{};
}

// Must print a limit the way the scope does. Whole numbers are cut to an integer (159.0 gives
// "159"); others get three decimals (0.549 gives "0.549").
std::string ScopeNumber(double v, bool whole) {
    return whole ? std::to_string(static_cast<long long>(v)) : page::FormatFixed3(v);
}

TEST(ReportTextsTest, ParameterListsShowTheCatalogueScopesAndMatchingWords) {
    // Enough headings for lists of up to five items.
    const std::array<std::string_view, 5> ordinals{"I. ", "II. ", "III. ", "IV. ", "V. "};
    for (int slot : {3, 4, 6, 11}) {
        const ReportItems items = ItemsOf(slot);
        const std::vector<Parameter> list = ReadParameters(ReferenceText(slot));
        ASSERT_EQ(list.size(), items.names.size()) << "slot " << slot;
        for (std::size_t i = 0; i < list.size(); ++i) {
            SCOPED_TRACE("slot " + std::to_string(slot) + " item " + std::to_string(i + 1));
            const ItemRange& r = items.ranges[i];
            EXPECT_EQ(list[i].heading, std::string(ordinals[i]) + std::string(items.names[i]));
            // Whole-number scopes are bracketed, as "(126~159)".
            std::string_view scope = list[i].scope;
            // The brackets also decide how the note leads below print their numbers.
            const bool whole = scope.starts_with('(');
            if (whole) {
                ASSERT_TRUE(scope.ends_with(')'));
                scope = scope.substr(1, scope.size() - 2);
            }
            const std::vector<std::string_view> ends = Split(scope, "~");
            ASSERT_EQ(ends.size(), 2u) << list[i].scope;
            // Exact comparison: the printed scope must parse back to the very catalogue value.
            EXPECT_EQ(ParseNumber(ends[0]), r.normalLow);
            EXPECT_EQ(ParseNumber(ends[1]), r.normalHigh);
            // The words of a reading above and below are the ones its result shows.
            const auto base = static_cast<std::size_t>(ReferenceLabelBase(slot, int(i) + 1));
            ASSERT_EQ(list[i].notes.size(), 2u);
            const std::string above = "1. >" + ScopeNumber(r.normalHigh, whole) + " " +
                                      std::string(GradeLabels[base + 2]) + ": ";
            const std::string below = "2. <" + ScopeNumber(r.normalLow, whole) + " " +
                                      std::string(GradeLabels[base + 1]) + ": ";
            EXPECT_TRUE(IsPlainProse(NoteProse(list[i].notes[0], above)));
            EXPECT_TRUE(IsPlainProse(NoteProse(list[i].notes[1], below)));
        }
    }
}

TEST(ReportTextsTest, ParameterListShapes) {
    const std::string slot3 = ReferenceText(3);
    EXPECT_NE(slot3.find("<TR><TD colspan=2>I. Serum Globulin (A/G): &nbsp;&nbsp;&nbsp;&nbsp; "
                         "Health Scope: (126~159)</TD></TR><TR><TD>&nbsp;</TD><TD>1. >159 "
                         "Increase: "),
              std::string::npos);
    EXPECT_NE(slot3.find("<TD>2. <126 Reduction: "), std::string::npos);
    EXPECT_NE(slot3.find("V. Bilirubin (DBIL): &nbsp;&nbsp;&nbsp;&nbsp; Health Scope: "
                         "0.218~0.549</TD></TR><TR><TD>&nbsp;</TD><TD>1. >0.549 Positive: "),
              std::string::npos);
    EXPECT_NE(slot3.find("<TD>2. <0.218 Negative: "), std::string::npos);
    const std::string slot11 = ReferenceText(11);
    EXPECT_NE(slot11.find("III. Urine Sugar Coefficient: &nbsp;&nbsp;&nbsp;&nbsp; Health "
                          "Scope: 2.204~2.819</TD></TR><TR><TD>&nbsp;</TD><TD>1. >2.819 "
                          "Positive: "),
              std::string::npos);
    EXPECT_NE(ReferenceText(4).find("Health Scope: 2.845~4.017</TD>"), std::string::npos);
    EXPECT_NE(ReferenceText(6).find("II. Total Lung Capacity TLC: &nbsp;&nbsp;&nbsp;&nbsp; "
                                    "Health Scope: (4301~4782)</TD>"),
              std::string::npos);
}

TEST(ReportTextsTest, TextReportListsItsItemsWithTheirNormalTexts) {
    // This list is built from fixed text: its scopes are words or symbols, not catalogue numbers.
    // So only the headings, the scopes and the plain note numbering are checked.
    const std::vector<Parameter> list = ReadParameters(ReferenceText(kTextReportSlot));
    const std::array<std::string_view, 4> headings{
        "I. Lumbar Fiber Protruding Dimension", "II. Adhesion Degree of Shoulder Muscle",
        "III. Limbs Circulation Limit", "IV. Age of Ligament"};
    const std::array<std::string_view, 4> scopes{"No Direction", "< u0.2", "+", "10%-40%"};
    ASSERT_EQ(list.size(), 4u);
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].heading, headings[i]);
        EXPECT_EQ(list[i].scope, scopes[i]);
        ASSERT_EQ(list[i].notes.size(), 2u);
        EXPECT_TRUE(IsPlainProse(NoteProse(list[i].notes[0], "1. ")));
        EXPECT_TRUE(IsPlainProse(NoteProse(list[i].notes[1], "2. ")));
    }
}

// --- Description boxes ---------------------------------------------------------------------

TEST(ReportTextsTest, DescriptionBoxesNameEveryItemInOrder) {
    for (int slot : kDescriptionSlots) {
        SCOPED_TRACE(slot);
        const ReportItems items = ItemsOf(slot);
        const std::string text = DescriptionText(slot);
        Reader reader(text);
        ASSERT_TRUE(reader.Expect(page::SectionBanner(1)));
        // One box per catalogue name, in catalogue order, with nothing between the boxes.
        for (std::string_view name : items.names) {
            SCOPED_TRACE(std::string(name));
            // ASSERT is used because after one misplaced piece every later read would fail as
            // well.
            ASSERT_TRUE(reader.Expect(kBoxStart));
            ASSERT_TRUE(reader.Expect(name));
            ASSERT_TRUE(reader.Expect(":</B></TD></TR>"));
            int paragraphs = 0;
            // Paragraph rows follow until the box closes. There must be at least one, and each
            // must be plain prose ending with a period.
            while (reader.StartsWith("<TR><TD>")) {
                reader.Expect("<TR><TD>");
                const std::string paragraph = reader.Until("</TD></TR>");
                EXPECT_TRUE(IsPlainProse(paragraph)) << paragraph;
                EXPECT_TRUE(paragraph.ends_with('.')) << paragraph;
                ++paragraphs;
            }
            EXPECT_GE(paragraphs, 1);
            ASSERT_TRUE(reader.Expect("</TABLE>\n"));
        }
        // Nothing may follow the last box.
        EXPECT_TRUE(reader.AtEnd()) << reader.rest().substr(0, 80);
    }
}

TEST(ReportTextsTest, DescriptionBoxShape) {
    const std::string_view paragraphs[] = {"First.", "Second."};
    // The name and its suffix are joined with nothing between them. The lead, with its own leading
    // space, follows the closing bold in the same cell. Each paragraph gets its own row, and the
    // box ends with a newline.
    EXPECT_EQ(page::DescriptionBox("Three triiodothyronine (T3)", "(N)", " lead", paragraphs),
              std::string(kBoxStart) +
                  "Three triiodothyronine (T3)(N):</B> lead</TD></TR><TR><TD>First.</TD></TR>"
                  "<TR><TD>Second.</TD></TR></TABLE>\n");
}

// --- Fixed fragments, byte for byte ----------------------------------------------------------

TEST(PageFragmentsTest, StyleSheetIsExact) {
    // Compared byte for byte, including the doubled spaces inside some rules.
    EXPECT_EQ(
        page::kStyleSheet,
        R"html(<STYLE>.title { FONT-SIZE: 18px; FONT-FAMILY: "Arial" } TD { FONT-SIZE: 11pt } .small { FONT-SIZE: 9pt } a:link { color: #000000; text-decoration: none; } a:visited { color: #000000; text-decoration: none; } a:hover { color: #FF0000;  text-decoration: underline;} .table { BORDER-RIGHT: #000000 0px; BORDER-TOP: #000000 1px solid; BORDER-LEFT: #000000 1px solid; BORDER-BOTTOM: #000000 0px } .td { BORDER-RIGHT: #000000 1px solid; BORDER-TOP: #ffffff 0px; FONT-SIZE: 14px; BORDER-LEFT: #ffffff 0px; BORDER-BOTTOM: #000000 1px solid }  .td2 { BORDER-RIGHT:  #ffffff 0px; BORDER-TOP: #ffffff 0px; FONT-SIZE: 14px; BORDER-LEFT: #ffffff 0px; BORDER-BOTTOM: #000000 1px solid }  .NOPRINT { FONT-SIZE: 9pt; FONT-FAMILY: "Arial" } .wtable { BORDER-RIGHT: #000000 1px solid; BORDER-TOP: #000000 1px solid; BORDER-LEFT: #000000 1px solid; BORDER-BOTTOM: #000000 1px solid } .lineone { BORDER-RIGHT: #ffffff 0px; BORDER-TOP: #000000 1px solid;  BORDER-LEFT: #ffffff 0px; BORDER-BOTTOM: #000000 1px solid } .lineone1 { BORDER-RIGHT:  #000000 1px solid; BORDER-TOP: #000000 1px solid;  BORDER-LEFT: #ffffff 0px; BORDER-BOTTOM: #000000 1px solid } .three { BORDER-RIGHT: #ffffff 0px; BORDER-TOP: #000000 1px solid;  BORDER-LEFT: #000000 1px solid; BORDER-BOTTOM: #000000 1px solid } .right { BORDER-RIGHT:  #000000 1px solid; BORDER-TOP: #ffffff 0px; BORDER-LEFT: #ffffff 0px; BORDER-BOTTOM: #ffffff 0px } .leftright { BORDER-RIGHT:  #000000 1px solid; BORDER-TOP: #ffffff 0px; BORDER-LEFT: #000000 1px solid; BORDER-BOTTOM: #ffffff 0px } .xtable { BORDER-RIGHT: #000000 1px solid; BORDER-TOP: #ffffff 0px; BORDER-LEFT: #000000 1px solid; BORDER-BOTTOM: #000000 1px solid } </STYLE>)html");
    // The sheet is one line so that it fills a single line of the page head.
    EXPECT_EQ(page::kStyleSheet.find('\n'), std::string_view::npos);
}

TEST(PageFragmentsTest, FootIsExact) {
    // Five lines joined by newlines, with no newline after the closing html tag.
    EXPECT_EQ(
        page::PageFoot(),
        R"html(<TABLE width=590 align=center border=0 cellpadding=0 cellspacing=0><tr><td height=12></td></tr></table>)html"
        "\n"
        R"html(<table cellSpacing=0 cellPadding=0 width=600 align=Center border=0><tr><td><hr color=#FF9933 size=2></td></tr></table>)html"
        "\n"
        R"html(<TABLE cellSpacing=0 cellPadding=0 width=590 align=center border=0><TR height=5><TD></TD></TR><TR align=right><TD colSpan=2>The test results are for reference only and not as a diagnostic conclusion.</TD></TR></table>)html"
        "\n"
        R"html(</body>)html"
        "\n"
        R"html(</html>)html");
}

TEST(PageFragmentsTest, SectionBannersAreExact) {
    // Banners 0 and 2 leave their table open for the range rows or parameter entries to fill and
    // close. Banner 1 closes its own table.
    EXPECT_EQ(
        page::SectionBanner(0),
        R"html(<TABLE width=590 align=center border=0 cellpadding=0 cellspacing=0><tr><td height=20></td></tr></table>)html"
        "\n"
        R"html(<TABLE cellSpacing=0 cellPadding=3 width=590 align=center border=0><TR align=middle><TD><STRONG>Reference Standard:</STRONG></TD><TD colspan=2><TABLE cellSpacing=0 cellPadding=0 border=0><TR><TD><img src=YCMark4.jpg border=0>&nbsp;</TD><TD><B>Normal(-)</B></TD><TD><img src=YCMark3.jpg border=0>&nbsp;</TD><TD><B>Mildly Abnormal(+)</B></TD></TR><TR><TD><img src=YCMark2.jpg border=0>&nbsp;</TD><TD><B>Moderately Abnormal(++)</B></TD><TD><img src=YCMark1.jpg border=0>&nbsp;</TD><TD><B>Severely Abnormal(+++)</B></TD></TR></TABLE></TD></TR>)html");
    EXPECT_EQ(
        page::SectionBanner(1),
        R"html(<TABLE width=590 align=center border=0 cellpadding=0 cellspacing=0><tr><td height=30></td></tr></table>)html"
        "\n"
        R"html(<TABLE class=wtable cellSpacing=4 cellPadding=3 width=590 align=center border=0 bgcolor=b3d9ed><TR><TD align=center><B>Parameter Description</B></TD></TABLE>)html");
    EXPECT_EQ(
        page::SectionBanner(2),
        R"html(<TABLE width=590 align=center border=0 cellpadding=0 cellspacing=0><tr><td height=20></td></tr></table>)html"
        "\n"
        R"html(<TABLE cellSpacing=0 cellPadding=3 width=590 align=center border=0><TR><TD colspan=2><STRONG>Testing Parameter Description:</STRONG></TD></TR>)html");
    // Indices outside 0 to 2 give empty text.
    EXPECT_EQ(page::SectionBanner(-1), "");
    EXPECT_EQ(page::SectionBanner(3), "");
}

TEST(PageFragmentsTest, TableHeadsAreExact) {
    // The version without the result is derived by erasing that one header cell, so the flag may
    // change nothing else.
    const std::string withResult =
        R"html(<TABLE width=590 align=center border=0 cellpadding=0 cellspacing=0><tr><td height=8></td></tr></table>)html"
        "\n"
        R"html(<TABLE width=590 align=center border=0><TR><TD><Font size=3><STRONG>Actual Testing Results</STRONG></Font></TD></TR></TABLE><TABLE class=table cellSpacing=0 cellPadding=3 width=590 align=center border=0><TR class=td align=middle bgcolor=b3d9ed height=28><TD class=td><STRONG>Testing Item</STRONG></TD><TD class=td><STRONG>Normal Range</STRONG></TD><TD class=td><STRONG>Actual Measurement Value</STRONG></TD><TD class=td><STRONG>Testing Result</STRONG></TD></TR>)html";
    const std::string resultCell = R"html(<TD class=td><STRONG>Testing Result</STRONG></TD>)html";
    std::string withoutResult = withResult;
    withoutResult.erase(withoutResult.find(resultCell), resultCell.size());
    EXPECT_EQ(page::ResultsTableHead(true), withResult);
    EXPECT_EQ(page::ResultsTableHead(false), withoutResult);
    EXPECT_EQ(
        page::SystemTableHead(),
        R"html(<TABLE class=table cellSpacing=0 cellPadding=3 width=590 align=center border=0><TR class=td align=middle bgcolor=b3d9ed height=28><TD class=td><STRONG>System</STRONG></TD><TD class=td><STRONG>Testing Item</STRONG></TD><TD class=td><STRONG>Normal Range</STRONG></TD><TD class=td><STRONG>Actual Measurement Value</STRONG></TD><TD class=td><STRONG>Testing Result</STRONG></TD></TR>)html");
    EXPECT_EQ(
        page::AdviceTableHead(),
        R"html(<TABLE width=590 align=center border=0><TR><TD><Font size=3><STRONG>About the problems of sub-health trends</STRONG></Font></TD></TR></TABLE><TABLE class=table cellSpacing=0 cellPadding=3 width=590 align=center border=0><TR class=td align=middle bgcolor=b3d9ed height=28><TD class=td><STRONG>System</STRONG></TD><TD class=td><STRONG>Testing Item</STRONG></TD><TD class=td><STRONG>Normal Range</STRONG></TD><TD class=td><STRONG>Actual Measurement Value</STRONG></TD><TD class=td><STRONG>Expert advice</STRONG></TD></TR>)html");
}

TEST(PageFragmentsTest, PageHeadIsExact) {
    // The title goes through PageTitle, so the head shows the wrapped form.
    const std::string title = page::PageTitle("Bone Mineral Density", false);
    page::PageHeadFields fields;
    fields.title = title;
    fields.name = "Ann Lee";
    fields.sex = "Female";
    fields.age = 41;
    fields.figure = "Standard body weight(165cm,58kg)";
    fields.testTime = "2024/03/05 14:07";
    // Every line of the head, including the last, ends with a newline. The style sheet sits
    // verbatim between the head tags, and the age prints as a plain decimal.
    EXPECT_EQ(
        page::FormatPageHead(fields),
        R"html(<html>
)html"
        R"html(<head>
)html"
        R"html(<meta http-equiv="Content-Type"; content = "text/html; charset=Windows-1252" >
)html"
        R"html(<title>Test Report</title>
)html"
        R"html(<STYLE>.title { FONT-SIZE: 18px; FONT-FAMILY: "Arial" } TD { FONT-SIZE: 11pt } .small { FONT-SIZE: 9pt } a:link { color: #000000; text-decoration: none; } a:visited { color: #000000; text-decoration: none; } a:hover { color: #FF0000;  text-decoration: underline;} .table { BORDER-RIGHT: #000000 0px; BORDER-TOP: #000000 1px solid; BORDER-LEFT: #000000 1px solid; BORDER-BOTTOM: #000000 0px } .td { BORDER-RIGHT: #000000 1px solid; BORDER-TOP: #ffffff 0px; FONT-SIZE: 14px; BORDER-LEFT: #ffffff 0px; BORDER-BOTTOM: #000000 1px solid }  .td2 { BORDER-RIGHT:  #ffffff 0px; BORDER-TOP: #ffffff 0px; FONT-SIZE: 14px; BORDER-LEFT: #ffffff 0px; BORDER-BOTTOM: #000000 1px solid }  .NOPRINT { FONT-SIZE: 9pt; FONT-FAMILY: "Arial" } .wtable { BORDER-RIGHT: #000000 1px solid; BORDER-TOP: #000000 1px solid; BORDER-LEFT: #000000 1px solid; BORDER-BOTTOM: #000000 1px solid } .lineone { BORDER-RIGHT: #ffffff 0px; BORDER-TOP: #000000 1px solid;  BORDER-LEFT: #ffffff 0px; BORDER-BOTTOM: #000000 1px solid } .lineone1 { BORDER-RIGHT:  #000000 1px solid; BORDER-TOP: #000000 1px solid;  BORDER-LEFT: #ffffff 0px; BORDER-BOTTOM: #000000 1px solid } .three { BORDER-RIGHT: #ffffff 0px; BORDER-TOP: #000000 1px solid;  BORDER-LEFT: #000000 1px solid; BORDER-BOTTOM: #000000 1px solid } .right { BORDER-RIGHT:  #000000 1px solid; BORDER-TOP: #ffffff 0px; BORDER-LEFT: #ffffff 0px; BORDER-BOTTOM: #ffffff 0px } .leftright { BORDER-RIGHT:  #000000 1px solid; BORDER-TOP: #ffffff 0px; BORDER-LEFT: #000000 1px solid; BORDER-BOTTOM: #ffffff 0px } .xtable { BORDER-RIGHT: #000000 1px solid; BORDER-TOP: #ffffff 0px; BORDER-LEFT: #000000 1px solid; BORDER-BOTTOM: #000000 1px solid } </STYLE>
)html"
        R"html(</head>
)html"
        R"html(<body style="background-image:url(Pagebg.jpg);background-position:center">
)html"
        R"html(<table cellSpacing=4 cellPadding=0 width=600 align=Center border=0><tr><td align=middle colspan=3><font size=6>(Bone Mineral Density) Analysis Report Card</font></td></tr><tr><td width=100% colspan=3><hr color=#FF9933 size=2></td></tr><tr><td width=30%>Name: Ann Lee</td><td width=30% align=center>Sex: Female</td><td width=30% align=center>Age: 41</td></tr><tr><td colspan=3><table width=100% cellSpacing=0 cellPadding=0 ><tr><td width=50% align=left>Figure: Standard body weight(165cm,58kg)</td><td width=50% align=right>Testing Time: 2024/03/05 14:07</td></tr></table></td></tr><tr><td width=100% colspan=3><hr color=#FF9933 size=2></td></tr></table>
)html");
}

TEST(PageFragmentsTest, PageTitleWrapsUnlessKept) {
    EXPECT_EQ(page::PageTitle("Bone Mineral Density", false),
              "(Bone Mineral Density) Analysis Report Card");
    EXPECT_EQ(page::PageTitle("Comprehensive Report Card", true), "Comprehensive Report Card");
}

// The person block holds operator-typed text: it must stay text, never become markup or a
// format.
TEST(PageFragmentsTest, PersonValuesAreInsertedAsText) {
    // Only title, name and figure are set; the other fields keep their defaults.
    page::PageHeadFields fields;
    fields.title = "A & B";
    fields.name = "<script>x()</script> %s %d \"q\"";
    fields.figure = "Standard body weight(1<2cm,64kg)";
    const std::string head = page::FormatPageHead(fields);
    // Ampersands, angle brackets and quotes become entities, while "%s" and "%d" stay as typed, so
    // the value is never used as a format.
    EXPECT_NE(head.find("<font size=6>A &amp; B</font>"), std::string::npos);
    EXPECT_NE(head.find("Name: &lt;script&gt;x()&lt;/script&gt; %s %d &quot;q&quot;</td>"),
              std::string::npos);
    EXPECT_NE(head.find("Figure: Standard body weight(1&lt;2cm,64kg)</td>"), std::string::npos);
    // No raw tag from the input survives anywhere in the head.
    EXPECT_EQ(head.find("<script>"), std::string::npos);
}

// Stored text may hold a NUL byte or characters that turn the direction of the text around
// them; on a page the NUL is gone and such text is isolated from the rest of its line.
TEST(PageFragmentsTest, HostileTextIsDefused) {
    // Each pair is an input and its expected escaped form. The explicit lengths keep the NUL
    // bytes, which a view built from the bare literal would stop at.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {std::string_view("Ann\0Lee", 7), "AnnLee"},
        {"Ann Lee", "Ann Lee"},
        {"\xE2\x80\xAE"
         "eeL nnA",
         "<bdi>\xE2\x80\xAE"
         "eeL nnA</bdi>"},                                                 // right-to-left override
        {"Ann \xE2\x81\xA7x", "<bdi>Ann \xE2\x81\xA7x</bdi>"},             // first strong isolate
        {"\xD7\x90\xD7\x91 & Co", "<bdi>\xD7\x90\xD7\x91 &amp; Co</bdi>"}, // Hebrew letters
        {"\xD8\xB3\xD9\x84\xD9\x85", "<bdi>\xD8\xB3\xD9\x84\xD9\x85</bdi>"}, // Arabic
        {"Zo\xC3\xAB M\xC3\xBCller", "Zo\xC3\xAB M\xC3\xBCller"},            // left to right
        {"\xE2\x80\xAE<b>", "<bdi>\xE2\x80\xAE&lt;b&gt;</bdi>"},
    };
    // NUL bytes are dropped. Text holding direction-changing characters or right-to-left letters
    // is wrapped in bdi, with the escaping still applied inside the wrapper. Left-to-right text
    // with accents stays unwrapped.
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(page::HtmlEscape(text), shown) << text;

    // The same defusing must also hold through FormatPageHead.
    page::PageHeadFields fields;
    fields.name = "\xE2\x80\xAE"
                  "eeL nnA";
    // The explicit length keeps the embedded NUL in the view.
    fields.figure = std::string_view("Standard\0 body weight", 22);
    const std::string head = page::FormatPageHead(fields);
    EXPECT_NE(head.find("Name: <bdi>\xE2\x80\xAE"
                        "eeL nnA</bdi></td>"),
              std::string::npos);
    EXPECT_NE(head.find("Figure: Standard body weight</td>"), std::string::npos);
    // No NUL byte may reach the page at all.
    EXPECT_EQ(head.find('\0'), std::string::npos);
}

// Every page says, after its foot, what its values are, in the words of the printed pages,
// with the style it is printed with.
TEST(PageFragmentsTest, TheFootIsFollowedByTheNotice) {
    // HtmlPageFoot is PageFoot with the notice inserted just before the closing body and html
    // tags.
    const std::string foot = CReportWriter::HtmlPageFoot();
    const std::string_view end = "</body>\n</html>";
    ASSERT_TRUE(foot.ends_with(end));
    // The substr drops those closing tags so that the notice can be spliced in before them.
    EXPECT_EQ(foot, std::string(page::PageFoot().substr(0, page::PageFoot().size() - end.size())) +
                        page::PageNotice() + std::string(end));
    const std::string notice = page::PageNotice();
    // The notice carries the print style and the generated-values line, and that line carries the
    // kGeneratedValuesNotice text.
    EXPECT_NE(notice.find(page::kPrintStyle), std::string::npos);
    EXPECT_NE(notice.find(page::GeneratedValuesLine()), std::string::npos);
    EXPECT_NE(page::GeneratedValuesLine().find(texts::kGeneratedValuesNotice), std::string::npos);
    // One line: a table of its own, which also closes a table left open before it.
    EXPECT_TRUE(page::GeneratedValuesLine().starts_with("<TABLE "));
    EXPECT_EQ(page::GeneratedValuesLine().find('\n'), std::string::npos);
}

TEST(PageFragmentsTest, FixedThreeDecimalsMatchTheCFormat) {
    // Several values sit near rounding points, such as 0.0005, 0.0015, 2.0005, 1234.5675,
    // 7.3449999 and 65.37099999999. Their binary value decides the rounding, so the expected text
    // comes from snprintf rather than being written by hand.
    for (double v : {0.0, 0.23, 3.23, 48.264, 65.369, 7.3449999, 0.0005, 0.0015, 2.0005, 1234.5675,
                     4301.0, -1.5, 65.37099999999}) {
        // 64 characters hold any of these values printed with three decimals.
        std::array<char, 64> expected{};
        std::snprintf(expected.data(), expected.size(), "%0.3f", v);
        EXPECT_EQ(page::FormatFixed3(v), expected.data()) << v;
    }
}

TEST(PageFragmentsTest, RomanNumerals) {
    // Covers the subtractive pairs for 4, 9 and 40. 1994 is built as M, CM, XC, IV. Both 0 and
    // 4000 yield empty text.
    const std::array<std::pair<int, std::string_view>, 11> cases{{{1, "I"},
                                                                  {2, "II"},
                                                                  {4, "IV"},
                                                                  {5, "V"},
                                                                  {9, "IX"},
                                                                  {14, "XIV"},
                                                                  {19, "XIX"},
                                                                  {40, "XL"},
                                                                  {1994, "MCMXCIV"},
                                                                  {0, ""},
                                                                  {4000, ""}}};
    for (auto [n, text] : cases)
        EXPECT_EQ(page::RomanNumeral(n), text) << n;
}

} // namespace
} // namespace hv

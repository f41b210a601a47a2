/*
 * Checks the grading helpers case by case. GradeValue turns a measured value and an item's range
 * into a code. GradeColorIndex and GradeLabelIndex turn that code into a colour and a word,
 * GradeMark renders it as HTML, and GradeToType sorts it into a summary class. The ranges come
 * from ItemRangeOf on the catalogue, so the expected codes hold only while the catalogue keeps the
 * figures quoted in the comments.
 */
#include "AnalysisTestSupport.h"
#include "analysis/Catalogue.h"
#include "analysis/Grading.h"

#include <gtest/gtest.h>

using namespace hv;
using namespace hv::test;

namespace {

// One grading expectation: the item is chosen by report slot and 1-based item number, and code is
// what GradeValue must return for value.
struct GradeCase {
    const char* what;
    int slot;
    int item;
    double value;
    int code;
};

TEST(AnalysisGradingTest, GradesEveryKindWithItsClosedAndOpenEnds) {
    // Values sit on each boundary and just past it, to pin which end of every band is closed. Per
    // the next test, codes 1 to 3 lie below normal, 4 is normal and 5 to 7 lie above it, while
    // reference items use 8 within, 9 below and 10 above. For the rising item, 65.370 still gives
    // 4 but 65.371 gives 5, so normalHigh belongs to the band above it.
    const std::vector<GradeCase> cases = {
        // rising: "Blood Viscosity" 48.264 / 65.371 / 69.645 / 73.673
        {"rising below normal", 0, 1, 48.263, 7},
        {"rising normalLow is normal", 0, 1, 48.264, 4},
        {"rising just under normalHigh", 0, 1, 65.370, 4},
        {"rising normalHigh is mild", 0, 1, 65.371, 5},
        {"rising outer1 is moderate", 0, 1, 69.645, 6},
        {"rising just under outer2", 0, 1, 73.672, 6},
        {"rising outer2 is severe", 0, 1, 73.673, 7},
        // falling: "Vascular Elasticity" 1.672 / 1.978 / 1.511 / 1.047
        {"falling above normal", 0, 5, 1.979, 1},
        {"falling normalHigh is normal", 0, 5, 1.978, 4},
        {"falling just over normalLow", 0, 5, 1.673, 4},
        {"falling normalLow is mild", 0, 5, 1.672, 3},
        {"falling outer1 is moderate", 0, 5, 1.511, 2},
        {"falling just over outer2", 0, 5, 1.048, 2},
        {"falling outer2 is severe", 0, 5, 1.047, 1},
        // two-sided: "Coronary Perfusion Pressure" 11.719 / 18.418 / 8.481 / 21.274
        {"two-sided below outer1", 0, 13, 8.480, 1},
        {"two-sided outer1 is moderate low", 0, 13, 8.481, 2},
        {"two-sided normalLow is normal", 0, 13, 11.719, 4},
        {"two-sided normalHigh is moderate high", 0, 13, 18.418, 6},
        {"two-sided just under outer2", 0, 13, 21.273, 6},
        {"two-sided outer2 is severe", 0, 13, 21.274, 7},
        // reference: "Serum Globulin (A/G)" 126 / 159, both ends within
        {"reference below", 3, 1, 125.999, 9},
        {"reference normalLow is within", 3, 1, 126.0, 8},
        {"reference normalHigh is within", 3, 1, 159.0, 8},
        {"reference above", 3, 1, 159.001, 10},
        // the reversed record of "Total Bilirubin (TBIL)" grades as any reference item
        {"TBIL upper band", 3, 2, 0.748, 10},
        {"TBIL clamped follow-up", 3, 2, 0.600, 8},
        // "PH" 7.35 / 7.45
        {"PH acid", 12, 5, 7.349, 9},
        {"PH within", 12, 5, 7.449, 8},
        {"PH alkaline", 12, 5, 7.451, 10},
    };
    // The case name goes into the failure message, so one wrong row does not hide the others.
    for (const GradeCase& c : cases)
        EXPECT_EQ(GradeValue(ItemRangeOf(c.slot, c.item), c.value), c.code) << c.what;
}

TEST(AnalysisGradingTest, MapsCodesToColoursAndWords) {
    struct Case {
        int code;
        int slot;
        int item;
        int color;
        std::string_view label;
    };
    // Codes 1 and 7, 2 and 6, and 3 and 5 each share a colour and a word, so severity mirrors
    // around 4. Codes 8 to 10 take their words from the item, so the same code 9 reads as
    // Reduction, Negative or Acid depending on slot and item.
    const std::vector<Case> cases = {
        {1, 0, 1, 3, "Severely Abnormal(+++)"},
        {2, 0, 1, 2, "Moderately Abnormal(++)"},
        {3, 0, 1, 1, "Mildly Abnormal(+)"},
        {4, 0, 1, 0, "Normal(-)"},
        {5, 0, 1, 1, "Mildly Abnormal(+)"},
        {6, 0, 1, 2, "Moderately Abnormal(++)"},
        {7, 0, 1, 3, "Severely Abnormal(+++)"},
        {8, 3, 1, 0, "Health Scope"},
        {9, 3, 1, 3, "Reduction"},
        {10, 3, 1, 3, "Increase"},
        {8, 3, 5, 0, "Health Scope"}, // "Bilirubin (DBIL)"
        {9, 3, 5, 3, "Negative"},
        {10, 3, 5, 3, "Positive"},
        {9, 11, 3, 3, "Negative"}, // "Urine Sugar Coefficient"
        {10, 11, 3, 3, "Positive"},
        {8, 12, 5, 0, "Normal"}, // "PH"
        {9, 12, 5, 3, "Acid"},
        {10, 12, 5, 3, "Alkaline"},
    };
    for (const Case& c : cases) {
        // Both expectations below carry this trace, since neither has its own message.
        SCOPED_TRACE(testing::Message()
                     << "code " << c.code << " slot " << c.slot << " item " << c.item);
        EXPECT_EQ(GradeColorIndex(c.code), c.color);
        EXPECT_EQ(GradeLabels[static_cast<std::size_t>(GradeLabelIndex(c.code, c.slot, c.item))],
                  c.label);
    }
}

TEST(AnalysisGradingTest, MarksAGradeAsPictureOrColouredWord) {
    // Without pictures the mark is the label inside a font tag. Its colour follows
    // GradeColorIndex: index 0 gives #339966, 1 gives #0000FF, 2 gives #FF6600, and 3 (here for
    // code 10) gives #FF0000.
    EXPECT_EQ(GradeMark(false, 4, 0, 1), "<font color=#339966>Normal(-)</font>");
    EXPECT_EQ(GradeMark(false, 10, 12, 5), "<font color=#FF0000>Alkaline</font>");
    EXPECT_EQ(GradeMark(false, 5, 0, 1), "<font color=#0000FF>Mildly Abnormal(+)</font>");
    EXPECT_EQ(GradeMark(false, 2, 0, 5), "<font color=#FF6600>Moderately Abnormal(++)</font>");
    // With pictures the mark is an image named YC plus the code in two digits, 06 for code 6;
    // neither slot nor item appears in the name.
    EXPECT_EQ(GradeMark(true, 6, 0, 1), "<image src=YC06.gif border=0>");
    EXPECT_EQ(GradeMark(true, 10, 3, 2), "<image src=YC10.gif border=0>");
}

TEST(AnalysisGradingTest, ClassifiesGradesForTheSummary) {
    struct Case {
        int code;
        std::string_view type;
        std::string_view result;
    };
    const std::vector<Case> cases = {
        {1, "A", "Severely Abnormal(+++)"},
        {7, "A", "Severely Abnormal(+++)"},
        {2, "B", "Moderately Abnormal(++)"},
        {6, "B", "Moderately Abnormal(++)"},
        {3, "C", "Mildly Abnormal(+)"},
        {5, "C", "Mildly Abnormal(+)"},
        {9, "C", "Mildly Abnormal(+)"},
        {10, "C", "Mildly Abnormal(+)"},
        {4, "D", "Normal(-)"},
        {8, "D", "Normal(-)"},
    };
    for (const Case& c : cases) {
        // Classes run from A for the severe codes 1 and 7 down to D for normal. The reference
        // codes 9 and 10 count as mild (C), and 8 counts as normal (D).
        const GradeClass g = GradeToType(c.code);
        EXPECT_EQ(g.type, c.type) << c.code;
        EXPECT_EQ(g.result, c.result) << c.code;
    }
}

} // namespace

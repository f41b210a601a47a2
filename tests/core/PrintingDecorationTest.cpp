/*
 * Checks the boxes PageDecoration lays out around a printed report on an A4 page: header, footer,
 * subject line, page number and notice. It also checks how DecorationMargins and BodyMargins,
 * derived from the printer's own margins, bound those boxes. Each test builds a PaperLayout from
 * fixed A4 sizes and printer margins and asks PageDecoration for the boxes of one page out of a
 * page count. It then picks boxes by role with Find and checks their text, alignment and geometry.
 */
#include "data/OperatorTexts.h"
#include "printing/PageDecoration.h"

#include <gtest/gtest.h>

namespace hv {
namespace {

using Align = TextBox::Align;
using Role = TextBox::Role;

// A4 in points of 1/72 inch; every bound below is measured against these two sizes.
constexpr double kA4Width = 595.28;
constexpr double kA4Height = 841.89;

// Returns the first box with the given role, or nullptr when no box has it, so tests can assert
// presence before reading fields.
const TextBox* Find(const std::vector<TextBox>& boxes, Role role) {
    for (const TextBox& box : boxes)
        if (box.role == role)
            return &box;
    return nullptr;
}

TEST(PrintingDecorationTest, MarginsKeepTheTextsOffTheEdgeAndLeaveRoomForThem) {
    const PageMargins narrow{0, 5, 0, 10};
    const PageMargins wide{72, 50, 60, 40};
    // Margins under 28 points are raised to 28 in these cases: narrow {0,5,0,10} comes back as 28
    // on every side. Every value of wide is already at least 28, so it passes through unchanged.
    EXPECT_EQ(DecorationMargins(narrow), (PageMargins{28, 28, 28, 28}));
    EXPECT_EQ(DecorationMargins(wide), wide);

    for (const PageMargins& printer : {narrow, wide}) {
        const PageMargins outer = DecorationMargins(printer);
        // The body keeps the decoration's left and right edges but gets a larger top and bottom,
        // leaving a band above for the header and one below for the footer and page number.
        const PageMargins body = BodyMargins(printer);
        EXPECT_EQ(body.left, outer.left);
        EXPECT_EQ(body.right, outer.right);
        EXPECT_GT(body.top, outer.top);
        EXPECT_GT(body.bottom, outer.bottom);

        // Nothing drawn around the report reaches into the report's part of the page or
        // beyond the decoration margins.
        const PaperLayout paper{kA4Width, kA4Height, printer};
        const PageTexts texts{{TextAlignment::Center, "Head"}, {TextAlignment::Right, "Foot"}};
        for (const TextBox& box : PageDecoration(paper, texts, 1, 1)) {
            SCOPED_TRACE(box.text);
            // The 1e-9 slack absorbs floating-point rounding in the layout's sums, so a box ending
            // exactly on a margin still passes.
            EXPECT_GE(box.x, outer.left - 1e-9);
            EXPECT_LE(box.x + box.width, kA4Width - outer.right + 1e-9);
            EXPECT_GE(box.y, outer.top - 1e-9);
            EXPECT_LE(box.y + box.height, kA4Height - outer.bottom + 1e-9);
            const bool above = box.y + box.height <= body.top;
            const bool below = box.y >= kA4Height - body.bottom;
            // A Head box must end at or above the body's top. Every other role drawn here, footer
            // and page number, must start at or below the body's bottom edge.
            EXPECT_TRUE(box.role == Role::Head ? above : below);
        }
    }
}

// A document that names whose pages they are prints that on every page, on a line of its own
// between the station's header and the report, whatever the header's alignment.
TEST(PrintingDecorationTest, ASubjectHasItsOwnLineBetweenTheHeaderAndTheBody) {
    const PageMargins printer{40, 40, 40, 40};
    const PaperLayout paper{kA4Width, kA4Height, printer};
    // The true argument reserves a line for the subject; only the top margin grows, the bottom
    // stays as without it.
    const PageMargins body = BodyMargins(printer, true);
    EXPECT_GT(body.top, BodyMargins(printer).top);
    EXPECT_EQ(body.bottom, BodyMargins(printer).bottom);
    for (TextAlignment alignment :
         {TextAlignment::Left, TextAlignment::Center, TextAlignment::Right}) {
        const PageTexts texts{{alignment, "Station 3"}, {}};
        // The first and the last of three pages are checked, so the subject is not limited to one
        // of them.
        for (int page : {1, 3}) {
            const std::vector<TextBox> boxes =
                PageDecoration(paper, texts, page, 3, "Anna Normal, test of 2021-02-03 09:05");
            const TextBox* head = Find(boxes, Role::Head);
            const TextBox* subject = Find(boxes, Role::Subject);
            ASSERT_NE(head, nullptr);
            ASSERT_NE(subject, nullptr);
            EXPECT_EQ(subject->text, "Anna Normal, test of 2021-02-03 09:05");
            EXPECT_GE(subject->y, head->y + head->height);
            EXPECT_LE(subject->y + subject->height, body.top);
            // The subject line is as wide as the header line, so both are placed by their
            // alignment within the same span.
            EXPECT_DOUBLE_EQ(subject->width, head->width);
        }
    }
    // Without a subject argument no Subject box is produced at all.
    EXPECT_EQ(Find(PageDecoration(paper, {}, 1, 1), Role::Subject), nullptr);
}

// Pairs an alignment as stored in the texts with the Align the drawn box must carry.
struct AlignmentCase {
    TextAlignment stored;
    Align drawn;
};

class PrintingAlignmentTest : public ::testing::TestWithParam<AlignmentCase> {};

TEST_P(PrintingAlignmentTest, HeaderAndFooterKeepTheirAlignment) {
    const PaperLayout paper{kA4Width, kA4Height, {}};
    const PageTexts texts{{GetParam().stored, "Station 3"}, {GetParam().stored, "Hall B"}};
    const std::vector<TextBox> boxes = PageDecoration(paper, texts, 2, 5);
    const TextBox* head = Find(boxes, Role::Head);
    const TextBox* foot = Find(boxes, Role::Foot);
    ASSERT_NE(head, nullptr);
    ASSERT_NE(foot, nullptr);
    EXPECT_EQ(head->text, "Station 3");
    EXPECT_EQ(foot->text, "Hall B");
    EXPECT_EQ(head->align, GetParam().drawn);
    EXPECT_EQ(foot->align, GetParam().drawn);
    // Both span the line, so the alignment places them.
    EXPECT_DOUBLE_EQ(head->width, kA4Width - 2 * 28);
    EXPECT_DOUBLE_EQ(foot->width, head->width);
}

// A text without a marker prints where a browser prints the part before its first marker.
INSTANTIATE_TEST_SUITE_P(EveryAlignment, PrintingAlignmentTest,
                         ::testing::Values(AlignmentCase{TextAlignment::Left, Align::Left},
                                           AlignmentCase{TextAlignment::Center, Align::Center},
                                           AlignmentCase{TextAlignment::Right, Align::Right},
                                           AlignmentCase{TextAlignment::None, Align::Left}));

// A page that ends a report carries the line about the values itself, so the paper says it
// only on the pages before; with empty texts nothing else but the page number is drawn.
TEST(PrintingDecorationTest, TheNoticeIsDrawnOnlyWhereThePageDoesNotCarryIt) {
    const PaperLayout paper{kA4Width, kA4Height, {}};
    for (const bool withNotice : {true, false}) {
        SCOPED_TRACE(withNotice);
        // Empty texts and no subject; the last argument asks for the notice, so only page number
        // and notice can appear.
        const std::vector<TextBox> boxes = PageDecoration(paper, {}, 7, 12, {}, withNotice);
        // The page number alone, plus the notice when asked: 2 boxes or 1.
        ASSERT_EQ(boxes.size(), withNotice ? 2u : 1u);
        const TextBox* number = Find(boxes, Role::PageNumber);
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->text, "Page 7 of 12");
        EXPECT_EQ(number->align, Align::Right);
        const TextBox* notice = Find(boxes, Role::Notice);
        EXPECT_EQ(notice != nullptr, withNotice);
        if (notice != nullptr) {
            EXPECT_EQ(notice->text, texts::kGeneratedValuesNotice);
        }
    }
}

TEST(PrintingDecorationTest, TheFooterStandsAboveThePageNumber) {
    const PaperLayout paper{kA4Width, kA4Height, {}};
    const std::vector<TextBox> boxes =
        PageDecoration(paper, {{}, {TextAlignment::Right, "Hall B"}}, 1, 2);
    const TextBox* foot = Find(boxes, Role::Foot);
    const TextBox* number = Find(boxes, Role::PageNumber);
    ASSERT_NE(foot, nullptr);
    ASSERT_NE(number, nullptr);
    // The footer's bottom edge may touch but not pass the page number's top, so the two never
    // overlap.
    EXPECT_LE(foot->y + foot->height, number->y);
}

} // namespace
} // namespace hv

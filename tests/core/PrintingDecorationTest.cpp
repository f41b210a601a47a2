#include "printing/PageDecoration.h"

#include <gtest/gtest.h>

namespace hv {
namespace {

using Align = TextBox::Align;
using Role = TextBox::Role;

constexpr double kA4Width = 595.28;
constexpr double kA4Height = 841.89;

const TextBox* Find(const std::vector<TextBox>& boxes, Role role) {
    for (const TextBox& box : boxes)
        if (box.role == role)
            return &box;
    return nullptr;
}

TEST(PrintingDecorationTest, MarginsKeepTheTextsOffTheEdgeAndLeaveRoomForThem) {
    const PageMargins narrow{0, 5, 0, 10};
    const PageMargins wide{72, 50, 60, 40};
    EXPECT_EQ(DecorationMargins(narrow), (PageMargins{28, 28, 28, 28}));
    EXPECT_EQ(DecorationMargins(wide), wide);

    for (const PageMargins& printer : {narrow, wide}) {
        const PageMargins outer = DecorationMargins(printer);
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
            EXPECT_GE(box.x, outer.left - 1e-9);
            EXPECT_LE(box.x + box.width, kA4Width - outer.right + 1e-9);
            EXPECT_GE(box.y, outer.top - 1e-9);
            EXPECT_LE(box.y + box.height, kA4Height - outer.bottom + 1e-9);
            const bool above = box.y + box.height <= body.top;
            const bool below = box.y >= kA4Height - body.bottom;
            EXPECT_TRUE(box.role == Role::Head ? above : below);
        }
    }
}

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

// The line saying that the values are generated is part of the page itself; the paper does
// not say it a second time.
TEST(PrintingDecorationTest, EmptyTextsLeaveOnlyThePageNumber) {
    const PaperLayout paper{kA4Width, kA4Height, {}};
    const std::vector<TextBox> boxes = PageDecoration(paper, {}, 7, 12);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.front().role, Role::PageNumber);
    EXPECT_EQ(boxes.front().text, "Page 7 of 12");
    EXPECT_EQ(boxes.front().align, Align::Right);
}

TEST(PrintingDecorationTest, TheFooterStandsAboveThePageNumber) {
    const PaperLayout paper{kA4Width, kA4Height, {}};
    const std::vector<TextBox> boxes =
        PageDecoration(paper, {{}, {TextAlignment::Right, "Hall B"}}, 1, 2);
    const TextBox* foot = Find(boxes, Role::Foot);
    const TextBox* number = Find(boxes, Role::PageNumber);
    ASSERT_NE(foot, nullptr);
    ASSERT_NE(number, nullptr);
    EXPECT_LE(foot->y + foot->height, number->y);
}

} // namespace
} // namespace hv

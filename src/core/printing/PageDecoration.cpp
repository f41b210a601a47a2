#include "printing/PageDecoration.h"

#include "data/OperatorTexts.h"

#include <algorithm>

namespace hv {
namespace {

// About a centimetre of paper around everything printed.
constexpr double kMinimumMargin = 28;

constexpr double kTextPoints = 9;   // header and footer texts
constexpr double kTextLine = 12;    // their line
constexpr double kNumberPoints = 8; // "Page n of N"
constexpr double kNumberWidth = 90;
constexpr double kNumberLine = 10;
constexpr double kLineGap = 2;
constexpr double kBodyGap = 6; // between the bands and the body

constexpr double kHeadBand = kTextLine + kBodyGap;
constexpr double kFootBand = kTextLine + kLineGap + kNumberLine + kBodyGap;

TextBox::Align AlignOf(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::Center:
        return TextBox::Align::Center;
    case TextAlignment::Right:
        return TextBox::Align::Right;
    case TextAlignment::Left:
    case TextAlignment::None:
        break;
    }
    return TextBox::Align::Left;
}

} // namespace

PageMargins DecorationMargins(const PageMargins& printer) {
    return {std::max(printer.left, kMinimumMargin), std::max(printer.top, kMinimumMargin),
            std::max(printer.right, kMinimumMargin), std::max(printer.bottom, kMinimumMargin)};
}

PageMargins BodyMargins(const PageMargins& printer) {
    PageMargins body = DecorationMargins(printer);
    body.top += kHeadBand;
    body.bottom += kFootBand;
    return body;
}

std::vector<TextBox> PageDecoration(const PaperLayout& paper, const PageTexts& texts, int page,
                                    int pages) {
    const PageMargins m = DecorationMargins(paper.margins);
    const double left = m.left;
    const double width = std::max(0.0, paper.width - m.left - m.right);
    const double bottom = paper.height - m.bottom;
    const double numberTop = bottom - kNumberLine;
    const double footTop = numberTop - kLineGap - kTextLine;

    std::vector<TextBox> boxes;
    if (!texts.head.text.empty())
        boxes.push_back({TextBox::Role::Head, AlignOf(texts.head.alignment), left, m.top, width,
                         kTextLine, kTextPoints, texts.head.text});
    if (!texts.foot.text.empty())
        boxes.push_back({TextBox::Role::Foot, AlignOf(texts.foot.alignment), left, footTop, width,
                         kTextLine, kTextPoints, texts.foot.text});
    boxes.push_back(
        {TextBox::Role::PageNumber, TextBox::Align::Right, left + width - kNumberWidth, numberTop,
         kNumberWidth, kNumberLine, kNumberPoints,
         texts::FillText(texts::kPageOfPages, {std::to_string(page), std::to_string(pages)})});
    return boxes;
}

} // namespace hv

/*
 * Lays out what is printed around each sheet's body: header, subject line, footer, the notice
 * about the values and the page number. The printer's margins are first raised to a minimum.
 * BodyMargins then reserves the head band, and the subject line when asked, at the top and the
 * foot band at the bottom. PageDecoration places its boxes inside those same bands, so both must
 * use the same constants, or body and decoration overlap. Empty texts get no box.
 */
#include "printing/PageDecoration.h"

#include "data/OperatorTexts.h"
#include "l10n/Translate.h"

#include <algorithm>

namespace hv {
namespace {

// About a centimetre of paper around everything printed.
constexpr double kMinimumMargin = 28;

constexpr double kTextPoints = 9;   // header and footer texts
constexpr double kTextLine = 12;    // their line
constexpr double kNumberPoints = 8; // "Page n of N"
constexpr double kNumberWidth = 90;
constexpr double kNoticePoints = 6.5; // the line about the values, small
constexpr double kNoticeBlock = 16;   // room for it to break into two lines
constexpr double kNoticeLine = 8;     // its first line, which the page number stands beside
constexpr double kLineGap = 2;
constexpr double kBodyGap = 6; // between the bands and the body

constexpr double kHeadBand = kTextLine + kBodyGap;
constexpr double kSubjectLine = kLineGap + kTextLine; // below the header's line
constexpr double kFootBand = kTextLine + kLineGap + kNoticeBlock + kBodyGap;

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
    // Each side on its own: a printer margin larger than the minimum is kept as it is.
    return {std::max(printer.left, kMinimumMargin), std::max(printer.top, kMinimumMargin),
            std::max(printer.right, kMinimumMargin), std::max(printer.bottom, kMinimumMargin)};
}

PageMargins BodyMargins(const PageMargins& printer, bool withSubject) {
    PageMargins body = DecorationMargins(printer);
    body.top += kHeadBand + (withSubject ? kSubjectLine : 0);
    body.bottom += kFootBand;
    return body;
}

std::vector<TextBox> PageDecoration(const PaperLayout& paper, const PageTexts& texts, int page,
                                    int pages, std::string_view subject, bool withNotice) {
    const PageMargins m = DecorationMargins(paper.margins);
    const double left = m.left;
    // Clamped at zero, so paper narrower than its margins gives empty widths, not negative ones.
    const double width = std::max(0.0, paper.width - m.left - m.right);
    const double bottom = paper.height - m.bottom;
    // The bands stack upward from the bottom margin. On a sheet 842 high with margin 28, bottom is
    // 814, the notice starts at 798 and the footer at 784.
    const double noticeTop = bottom - kNoticeBlock;
    const double footTop = noticeTop - kLineGap - kTextLine;
    // Leaves room beside the notice for the page number box and a gap.
    const double noticeWidth = std::max(0.0, width - kNumberWidth - kBodyGap);

    std::vector<TextBox> boxes;
    if (!texts.head.text.empty())
        boxes.push_back({TextBox::Role::Head, AlignOf(texts.head.alignment), left, m.top, width,
                         kTextLine, kTextPoints, false, texts.head.text});
    if (!subject.empty())
        boxes.push_back({TextBox::Role::Subject, TextBox::Align::Left, left, m.top + kSubjectLine,
                         width, kTextLine, kTextPoints, false, std::string(subject)});
    if (!texts.foot.text.empty())
        boxes.push_back({TextBox::Role::Foot, AlignOf(texts.foot.alignment), left, footTop, width,
                         kTextLine, kTextPoints, false, texts.foot.text});
    if (withNotice)
        boxes.push_back({TextBox::Role::Notice, TextBox::Align::Left, left, noticeTop, noticeWidth,
                         kNoticeBlock, kNoticePoints, true,
                         std::string(Tr(texts::kGeneratedValuesNotice))});
    // Always added, at the right end of the row where the notice starts. Its height is the
    // notice's first line, so a notice that breaks into two lines runs on below it.
    boxes.push_back(
        {TextBox::Role::PageNumber, TextBox::Align::Right, left + width - kNumberWidth, noticeTop,
         kNumberWidth, kNoticeLine, kNumberPoints, false,
         texts::FillText(Tr(texts::kPageOfPages), {std::to_string(page), std::to_string(pages)})});
    return boxes;
}

} // namespace hv

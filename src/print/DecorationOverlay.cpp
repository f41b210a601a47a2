/*
 * Writes a PDF that holds only the text boxes around a report's pages, with one output page for
 * each sheet, at that sheet's exact size. The writer works at 72 dots per inch with no margins, so
 * the boxes' coordinates are points from the sheet's corner. The printer's margins go to
 * PageDecoration, which places the boxes. For each sheet, DrawDecorations passes page number,
 * count, subject and whether the sheet still lacks the generated-values line to PageDecoration,
 * and DrawBox draws each box it returns. Output fails on no pages, on a painter that cannot start,
 * or on an empty file.
 */
#include "print/DecorationOverlay.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace hv {
namespace {

// The writer's units are points, so the boxes' measures apply as they are.
constexpr int kPointsPerInch = 72;
const QColor kInk(51, 51, 51);

// A wrapping box starts at its top so extra lines flow downward, while a single line sits centred
// in the box's height.
Qt::Alignment FlagsOf(const TextBox& box) {
    Qt::Alignment flags = box.wrap ? Qt::AlignTop : Qt::AlignVCenter;
    switch (box.align) {
    case TextBox::Align::Left:
        return flags | Qt::AlignLeft;
    case TextBox::Align::Center:
        return flags | Qt::AlignHCenter;
    case TextBox::Align::Right:
        return flags | Qt::AlignRight;
    }
    // Only reached when align holds none of the three listed values.
    return flags;
}

void DrawBox(QPainter& painter, const TextBox& box) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(box.pointSize);
    painter.setFont(font);
    const QRectF rect(box.x, box.y, box.width, box.height);
    QString text = QString::fromStdString(box.text);
    // The flags become an int because TextWordWrap is a text flag, not an alignment.
    int flags = static_cast<int>(FlagsOf(box));
    if (box.wrap)
        flags |= Qt::TextWordWrap;
    else // a text longer than the line ends in an ellipsis instead of running off the page
        text = QFontMetricsF(font, painter.device()).elidedText(text, Qt::ElideRight, rect.width());
    painter.drawText(rect, flags, text);
}

QPageSize ExactSize(const PdfAssembly::PageSize& size) {
    return QPageSize(QSizeF(size.width, size.height), QPageSize::Point, QString(),
                     QPageSize::ExactMatch);
}

} // namespace

bool DrawDecorations(const QString& file, const std::vector<PdfAssembly::PageSize>& pages,
                     const QMarginsF& margins, const PageTexts& texts, std::string_view subject,
                     QString& error) {
    if (pages.empty()) {
        error = QStringLiteral("there are no pages");
        return false;
    }
    const PageMargins printer{margins.left(), margins.top(), margins.right(), margins.bottom()};
    QPdfWriter writer(file);
    writer.setResolution(kPointsPerInch);
    writer.setCreator(QStringLiteral("Halvoret"));
    // With no margins, box coordinates count from the sheet's edge.
    writer.setPageMargins(QMarginsF());
    // The first sheet's size is set before begin, which opens the first page.
    writer.setPageSize(ExactSize(pages.front()));
    QPainter painter;
    if (!painter.begin(&writer)) {
        error = QStringLiteral("cannot write ") + file;
        return false;
    }
    painter.setPen(kInk);
    const int count = static_cast<int>(pages.size());
    for (int i = 0; i < count; ++i) {
        const PdfAssembly::PageSize& size = pages[static_cast<std::size_t>(i)];
        // A later sheet's size must be set before newPage for the new page to take it.
        if (i > 0) {
            writer.setPageSize(ExactSize(size));
            writer.newPage();
        }
        // Pages are numbered from 1, so the third of five sheets is page 3 of 5; a sheet that does
        // not carry the notice asks the decoration to add it.
        for (const TextBox& box : PageDecoration({size.width, size.height, printer}, texts, i + 1,
                                                 count, subject, !size.carriesNotice))
            DrawBox(painter, box);
    }
    // A file of size 0 counts as not written even when the painter ended without error.
    if (!painter.end() || QFileInfo(file).size() == 0) {
        error = QStringLiteral("cannot write ") + file;
        return false;
    }
    return true;
}

} // namespace hv

/*
 * Builds and draws the report-style lists of the settings windows. CreateSettingsList makes a
 * QTableWidget with one fixed-width column per ListColumn and installs a SettingsCellDelegate that
 * keeps those columns' styles. The delegate paints each cell by its column's style and answers
 * tool-tip requests for the one-line styles. Text gets into cells only through AppendListRow and
 * SetListCellText, because in-place editing is off. Whenever a column width is set, FitListWidth
 * makes the list's fixed width match its visible columns again.
 */
#include "ui/settings/SettingsList.h"

#include "ui/widgets/RowKeys.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolTip>
#include <algorithm>

namespace {

// Shared by paint and NeededWidth, so the tool-tip test measures the same room the eliding uses.
// Example: a 100-pixel text needs 100 + 6 + 1 = 107 pixels.
constexpr int kTextInset = 3;
constexpr int kCheckInsetX = 3;
constexpr int kCheckInsetY = 2;

// Line breaks of any convention, for drawing only.
QString DisplayLines(QString text) {
    // "\r\n" is replaced first so that a Windows break becomes one line break; replacing lone '\r'
    // first would turn "a\r\nb" into "a\n\nb", an extra blank line.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

// Only these two styles elide their text, so only they get the full text as a tool tip.
bool IsOneLine(CellStyle style) {
    return style == CellStyle::CenteredLine || style == CellStyle::LeftLine;
}

// The width a one-line text needs in a cell: the text and its insets.
int NeededWidth(const QFontMetrics& metrics, const QString& text) {
    return metrics.horizontalAdvance(text) + 2 * kTextInset + 1;
}

// The list as wide as its visible columns, its frame and its scroll bar.
void FitListWidth(QTableWidget* list) {
    // Hidden columns (a ListColumn width of 0) add nothing.
    int width = 0;
    for (int c = 0; c < list->columnCount(); ++c)
        if (!list->isColumnHidden(c))
            width += list->columnWidth(c);
    // The vertical scroll bar is always on, so its width is always counted. Example: visible
    // columns of 50 and 200, a frame of 1 and a 17-pixel bar give 250 + 2 + 17 = 269.
    list->setFixedWidth(width + 2 * list->frameWidth() +
                        list->verticalScrollBar()->sizeHint().width());
}

} // namespace

SettingsCellDelegate::SettingsCellDelegate(std::vector<CellStyle> styles, QObject* parent)
    : QStyledItemDelegate(parent), m_styles(std::move(styles)) {}

void SettingsCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    // Columns past the style list are drawn as LeftLine.
    const CellStyle style = StyleOf(index);
    const QString text = index.data(Qt::DisplayRole).toString();

    // Saved and restored so that the font, pen and the WrappedTop clip do not carry over to the
    // next cell painted with this painter.
    painter->save();
    // The fill ignores the selection state in option, so a selected row looks like any other.
    painter->fillRect(option.rect, Qt::white);
    painter->setFont(option.font);
    // The Active group is used, so the text keeps its colour when the window is inactive.
    painter->setPen(option.palette.color(QPalette::Active, QPalette::Text));
    const QRect inner = option.rect.adjusted(kTextInset, 0, -kTextInset, 0);
    switch (style) {
    case CellStyle::CheckBox:
        // Only the exact text "1" ticks the box; an empty cell, "0" or "true" is unticked.
        PaintCheckBox(painter, option, text == QLatin1String("1"));
        break;
    case CellStyle::CenteredLine:
        painter->drawText(inner, Qt::AlignCenter | Qt::TextSingleLine,
                          option.fontMetrics.elidedText(text, Qt::ElideRight, inner.width()));
        break;
    case CellStyle::LeftLine:
        painter->drawText(inner, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          option.fontMetrics.elidedText(text, Qt::ElideRight, inner.width()));
        break;
    case CellStyle::WrappedTop:
        // drawText does not clip to its rectangle, so without this, wrapped lines beyond the fixed
        // row height would spill into the next row.
        painter->setClipRect(option.rect);
        painter->drawText(inner, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                          DisplayLines(text));
        break;
    }
    PaintCurrentCellFrame(painter, option);
    painter->restore();
}

CellStyle SettingsCellDelegate::StyleOf(const QModelIndex& index) const {
    const auto column = static_cast<std::size_t>(index.column());
    // Columns without a style fall back to LeftLine, matching paint.
    return column < m_styles.size() ? m_styles[column] : CellStyle::LeftLine;
}

bool SettingsCellDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                     const QStyleOptionViewItem& option, const QModelIndex& index) {
    // Other events, invalid indexes and the wrapped and check-box styles take the default path,
    // which shows the item's own tool-tip data if it has any.
    if (event->type() != QEvent::ToolTip || !index.isValid() || !IsOneLine(StyleOf(index)))
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString text = index.data(Qt::DisplayRole).toString();
    // The full text is measured against the whole cell width. Example: in an 80-pixel cell, a
    // 73-pixel text needs 80 and gets no tip, while a 74-pixel text needs 81 and gets one.
    if (NeededWidth(option.fontMetrics, text) <= option.rect.width()) {
        // This closes a tip left open by a longer neighbouring cell. Returning true keeps the
        // default handler from showing one.
        QToolTip::hideText();
        return true;
    }
    // Passing the cell rectangle makes Qt hide the tip once the pointer leaves that cell.
    QToolTip::showText(event->globalPos(), text, view->viewport(), option.rect);
    return true;
}

void SettingsCellDelegate::PaintCheckBox(QPainter* painter, const QStyleOptionViewItem& option,
                                         bool ticked) const {
    // The box is a square as large as the smaller side of the inset cell, centred there. Example:
    // a 40×20 cell leaves 34×16, so the box is 16×16.
    const QRect area =
        option.rect.adjusted(kCheckInsetX, kCheckInsetY, -kCheckInsetX, -kCheckInsetY);
    const int side = std::min(area.width(), area.height());
    QStyleOptionButton box;
    box.rect = QRect(0, 0, side, side);
    box.rect.moveCenter(area.center());
    // Only the enabled and on/off states are set, so the box never shows hover or focus.
    box.state = QStyle::State_Enabled | (ticked ? QStyle::State_On : QStyle::State_Off);
    const QWidget* widget = option.widget;
    // The style comes from the view when there is one, so style sheets on it apply; otherwise the
    // application's style is used.
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, widget);
}

QTableWidget* CreateSettingsList(const std::vector<ListColumn>& columns, int rowHeight,
                                 QWidget* parent) {
    // The list starts with no rows and one column per ListColumn.
    auto* list = new QTableWidget(0, static_cast<int>(columns.size()), parent);
    std::vector<CellStyle> styles;
    QStringList headings;
    for (const ListColumn& column : columns) {
        styles.push_back(column.style);
        headings << column.heading;
    }
    // The delegate is parented to the list and is deleted with it.
    list->setItemDelegate(new SettingsCellDelegate(std::move(styles), list));
    list->setHorizontalHeaderLabels(headings);
    // No in-place editors open; cell text changes only through the helpers below.
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Arrows move between cells; Tab goes on to the next control.
    list->setTabKeyNavigation(false);
    // A list in a frame is known by the frame's title.
    if (const auto* frame = qobject_cast<const QGroupBox*>(parent))
        list->setAccessibleName(frame->title());
    // Clicking any cell selects its whole row, one row at a time.
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setShowGrid(true);
    list->setWordWrap(false);
    list->setTabKeyNavigation(false);
    list->setCornerButtonEnabled(false);
    // Scrolling by item keeps the top row whole.
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the bar always shown, the width from FitListWidth holds whether or not the rows
    // overflow.
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    QHeaderView* rows = list->verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // A minimum of 1 lets a rowHeight below the header's default minimum take effect.
    rows->setMinimumSectionSize(1);
    // Together with the Fixed mode, every row keeps rowHeight.
    rows->setDefaultSectionSize(rowHeight);

    QHeaderView* header = list->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignCenter);
    header->setStretchLastSection(false);
    // Headings are not clickable, so a click does not select or sort by column.
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        const int w = columns[static_cast<std::size_t>(c)].width;
        header->setSectionResizeMode(c, QHeaderView::Fixed);
        // A width of 0 hides the column instead of drawing it zero wide.
        if (w == 0)
            list->setColumnHidden(c, true);
        else
            list->setColumnWidth(c, w);
    }
    // This runs after every width is set, so the list's width matches its columns.
    FitListWidth(list);
    return list;
}

// Every list is fitted to one shared width. Example: columns of 60 and 80 pixels with a longest
// text needing 150 and a mostWidth of 120 both become 120; with texts needing at most 70, both
// become 80.
void FitColumnToText(std::initializer_list<QTableWidget*> lists, int column, int mostWidth) {
    int width = 0;
    for (QTableWidget* list : lists) {
        // Each list is measured with its own font.
        const QFontMetrics metrics(list->font());
        // Starting from the current width means the result is never narrower than any list's
        // column, even one already wider than mostWidth.
        width = std::max(width, list->columnWidth(column));
        for (int row = 0; row < list->rowCount(); ++row)
            width = std::max(
                width, std::min(mostWidth, NeededWidth(metrics, ListCellText(list, row, column))));
    }
    for (QTableWidget* list : lists) {
        // Lists already at the width are not resized or refitted.
        if (list->columnWidth(column) == width)
            continue;
        list->setColumnWidth(column, width);
        FitListWidth(list);
    }
}

int AppendListRow(QTableWidget* list, const QStringList& texts) {
    const int row = list->rowCount();
    list->insertRow(row);
    // Texts beyond the column count are dropped; columns without a text get no item, and
    // ListCellText reads them as empty.
    for (int c = 0; c < texts.size() && c < list->columnCount(); ++c)
        list->setItem(row, c, new QTableWidgetItem(texts[c]));
    return row;
}

QString ListCellText(const QTableWidget* list, int row, int column) {
    const QTableWidgetItem* item = list->item(row, column);
    // A cell without an item reads as an empty string.
    return item ? item->text() : QString();
}

void SetListCellText(QTableWidget* list, int row, int column, const QString& text) {
    // A missing item, for example in a cell AppendListRow left without a text, is created here.
    if (QTableWidgetItem* item = list->item(row, column))
        item->setText(text);
    else
        list->setItem(row, column, new QTableWidgetItem(text));
}

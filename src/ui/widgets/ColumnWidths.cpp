/*
 * Sets a table's columns to the given widths in order, raising each positive width to the
 * heading's text width in the header font plus 12 pixels; a width of 0 or less sets the column to
 * 0.
 */
#include "ui/widgets/ColumnWidths.h"

#include <QHeaderView>
#include <QTableView>
#include <algorithm>

void SetColumnWidths(QTableView& table, std::initializer_list<int> widths) {
    const QHeaderView& header = *table.horizontalHeader();
    const QFontMetrics heading(header.font());
    int column = 0;
    for (const int width : widths) {
        const QString title = table.model()
                                  ? table.model()->headerData(column, Qt::Horizontal).toString()
                                  : QString();
        // The heading's text and the room the header's frame and sort mark take.
        const int needed = title.isEmpty() ? 0 : heading.horizontalAdvance(title) + 12;
        // Example: width 60 under a heading 80 pixels wide gives 92; a width of 60 under no
        // heading stays 60.
        table.setColumnWidth(column++, width > 0 ? std::max(width, needed) : 0);
    }
}

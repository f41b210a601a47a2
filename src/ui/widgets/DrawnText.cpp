#include "ui/widgets/DrawnText.h"

#include <algorithm>

int DrawnTextWidth(const QFontMetrics& metrics, const QString& text) {
    QString drawn = text;
    drawn.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    drawn.remove(QLatin1Char('&'));
    drawn.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    int widest = 0;
    for (const QString& line : drawn.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

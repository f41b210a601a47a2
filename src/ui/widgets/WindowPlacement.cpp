#include "ui/widgets/WindowPlacement.h"

#include <algorithm>

namespace {

// The start of a window of length `length` along an axis of the area [first, first + span),
// as close to `wanted` as keeps it inside.
int Inside(int wanted, int length, int first, int span) {
    if (length >= span)
        return first;
    return std::clamp(wanted, first, first + span - length);
}

} // namespace

QPoint PlaceWindow(QSize size, const QRect& workingArea, const QRect& keepClear) {
    const int x = workingArea.x() + (workingArea.width() - size.width()) / 2;
    int y = workingArea.y() + (workingArea.height() - size.height()) / 2;
    if (keepClear.isValid() && QRect(QPoint(x, y), size).intersects(keepClear)) {
        const int below = keepClear.bottom() + 1;
        if (below + size.height() <= workingArea.bottom() + 1)
            y = below;
    }
    return {Inside(x, size.width(), workingArea.x(), workingArea.width()),
            Inside(y, size.height(), workingArea.y(), workingArea.height())};
}

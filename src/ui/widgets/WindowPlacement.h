#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window of a given size goes in a screen's working area: centred, unless that
// covers keepClear (a frame's toolbar, in the same coordinates), in which case it moves
// down just below keepClear when it fits there. It never leaves the working area where it
// fits into it; a window larger than the area keeps the area's top left corner.
QPoint PlaceWindow(QSize size, const QRect& workingArea, const QRect& keepClear = {});

#pragma once

#include <QRect>
#include <QString>
#include <functional>

class QWidget;

// Drawn displays (a gauge, a wave, a level bar) as assistive technology meets them: a graphic
// whose value, and description, is its current reading in words, read when asked. The
// widget's accessible name says which display it is.
using DisplayReading = std::function<QString()>;

// Gives a widget that draws a display its reading.
void SetDisplayReading(QWidget* display, DisplayReading reading);

// A display a window paints itself: an invisible stand-in over its place, which takes no
// mouse or focus, named and read for assistive technology.
QWidget* AddDrawnDisplay(QWidget* window, const QRect& place, const QString& name,
                         DisplayReading reading);

// The reading of a widget given one; an empty text for any other widget.
QString ReadingOf(const QWidget* display);

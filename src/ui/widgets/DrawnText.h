#pragma once

#include <QFontMetrics>
#include <QString>

class QAbstractButton;

// The width of a control's text as it is drawn: the widest of its lines, where a mnemonic's
// "&" takes no room ("&&" is drawn as one "&").
int DrawnTextWidth(const QFontMetrics& metrics, const QString& text);

// The width a button needs to show its text whole in its own font: the text, an icon beside
// it and the room its frame and margins take; at least `least`. A button given this width
// keeps its text at the size it was given in every language.
int ButtonWidthFor(const QAbstractButton& button, int least = 0);

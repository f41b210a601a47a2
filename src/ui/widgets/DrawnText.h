#pragma once

#include <QFontMetrics>
#include <QString>
#include <algorithm>

class QAbstractButton;

// A control's text as it is drawn: a mnemonic's "&" is not shown ("&&" is drawn as one "&").
QString DrawnText(const QString& text);

// The width of a control's text as it is drawn: the widest of its lines.
int DrawnTextWidth(const QFontMetrics& metrics, const QString& text);

// The width a button needs to show its text whole in its own font: the text, an icon beside
// it and the room its frame and margins take; at least `least`. A button given this width
// keeps its text at the size it was given in every language.
int ButtonWidthFor(const QAbstractButton& button, int least = 0);

// The width buttons that stand together share: what the widest text among them needs, at
// least `least`.
template <class Buttons> int WidestButtonWidth(const Buttons& buttons, int least) {
    int widest = least;
    for (const QAbstractButton* button : buttons)
        widest = std::max(widest, ButtonWidthFor(*button, least));
    return widest;
}

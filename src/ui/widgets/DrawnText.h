#pragma once

#include <QFontMetrics>
#include <QString>

// The width of a control's text as it is drawn: the widest of its lines, where a mnemonic's
// "&" takes no room ("&&" is drawn as one "&").
int DrawnTextWidth(const QFontMetrics& metrics, const QString& text);

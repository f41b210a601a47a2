#include "ui/widgets/DrawnText.h"

#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace {

// The room a push button's frame, margins and default-button ring take beside its text, as
// its style measures it. The style is asked about a wide text, as it may give narrow texts a
// least width of its own.
int PushButtonFrameRoom(const QPushButton& button) {
    constexpr int kWideText = 400;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    if (button.autoDefault() || button.isDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    const QSize wide(kWideText, button.fontMetrics().height());
    return button.style()->sizeFromContents(QStyle::CT_PushButton, &option, wide, &button).width() -
           kWideText;
}

// Room beside the text of a button that draws its own face.
constexpr int kDrawnFaceRoom = 8;
// The gap between an icon and the text beside it.
constexpr int kIconGap = 4;

} // namespace

QString DrawnText(const QString& text) {
    QString drawn = text;
    drawn.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    drawn.remove(QLatin1Char('&'));
    drawn.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return drawn;
}

int DrawnTextWidth(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : DrawnText(text).split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

int ButtonWidthFor(const QAbstractButton& button, int least) {
    if (button.text().isEmpty())
        return least;
    int needed = DrawnTextWidth(button.fontMetrics(), button.text());
    if (!button.icon().isNull())
        needed += button.iconSize().width() + kIconGap;
    const auto* push = qobject_cast<const QPushButton*>(&button);
    needed += push != nullptr ? PushButtonFrameRoom(*push) : kDrawnFaceRoom;
    return std::max(least, needed);
}

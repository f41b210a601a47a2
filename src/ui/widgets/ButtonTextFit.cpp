/*
 * An application-wide event filter shrinks the font of buttons and of one-line plain labels on
 * each Show or Resize, until their drawn text fits the widget's width. Check boxes and radio
 * buttons are left alone. The size the font had before any fitting is kept on the widget as a
 * dynamic property. Each later fit starts again from that size, so a widget made wider gets its
 * text back at full size. A widget whose text fits at its own size is never touched and gets no
 * property. Install does nothing until the QApplication exists.
 */
#include "ui/widgets/ButtonTextFit.h"

#include "ui/widgets/DrawnText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QRadioButton>

namespace {

// The font size a button was given, before any fitting: points, or pixels for a font
// sized in pixels.
constexpr const char* kGivenSize = "halvoretGivenFontSize";
// Floors the shrinking stops at, in points and in pixels; text may still overflow at these sizes.
constexpr qreal kLeastPointSize = 7.0;
constexpr qreal kLeastPixelSize = 9.0;

// The width of a text as drawn, and of an icon beside it.
int TextWidth(const QFont& font, const QString& shown, const QIcon& icon, const QSize& iconSize) {
    int room = DrawnTextWidth(QFontMetrics(font), shown);
    if (!icon.isNull())
        room += iconSize.width() + 4;
    return room;
}

void SetSize(QFont& font, bool pixels, qreal size) {
    if (pixels)
        font.setPixelSize(static_cast<int>(size));
    else
        font.setPointSizeF(size);
}

// Fits text (with an icon beside it) into room pixels of widget.
void Fit(QWidget& widget, const QString& text, const QIcon& icon, const QSize& iconSize, int room) {
    if (text.isEmpty() || room <= 0)
        return;
    QFont font = widget.font();
    // A font sized in pixels reports a point size of -1, so it is shrunk in whole pixels rather
    // than half points.
    const bool pixels = font.pointSizeF() <= 0;
    const QVariant given = widget.property(kGivenSize);
    const qreal givenSize =
        given.isValid() ? given.toReal() : (pixels ? font.pixelSize() : font.pointSizeF());
    // Starting from the given size, not the current one, lets a widget shrunk earlier grow back
    // once it has more room.
    SetSize(font, pixels, givenSize);
    const qreal least = pixels ? kLeastPixelSize : kLeastPointSize;
    const qreal step = pixels ? 1.0 : 0.5;
    qreal size = givenSize;
    // Example: given 9 pt, text 120 wide at every size and room 100: 8.5, 8, 7.5 and 7 are tried,
    // and the loop stops at 7 because the floor is reached.
    while (TextWidth(font, text, icon, iconSize) > room && size > least) {
        size = std::max(least, size - step);
        SetSize(font, pixels, size);
    }
    // Text that fits on a widget never fitted before leaves it without the property and its font
    // untouched.
    if (size == givenSize && !given.isValid())
        return;
    widget.setProperty(kGivenSize, givenSize);
    if (widget.font() != font)
        widget.setFont(font);
}

void FitWidget(QObject* watched) {
    if (auto* label = qobject_cast<QLabel*>(watched)) {
        if (!label->wordWrap() && label->textFormat() != Qt::RichText &&
            !Qt::mightBeRichText(label->text()))
            Fit(*label, label->text(), {}, {}, label->contentsRect().width() - 2 * label->margin());
        return;
    }
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (button == nullptr || qobject_cast<QCheckBox*>(button) ||
        qobject_cast<QRadioButton*>(button))
        return;
    // The room a button's frame needs on each side.
    Fit(*button, button->text(), button->icon(), button->iconSize(), button->width() - 8);
}

} // namespace

void ButtonTextFit::Install() {
    // The single filter is parented to qApp, so it lives as long as the application and is
    // installed only once.
    static ButtonTextFit* fit = nullptr;
    if (fit == nullptr && qApp != nullptr) {
        fit = new ButtonTextFit(qApp);
        qApp->installEventFilter(fit);
    }
}

bool ButtonTextFit::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Resize || type == QEvent::Show) {
        if (watched->isWidgetType())
            FitWidget(watched);
    }
    // The base filter's result is returned, so the event still reaches the widget after the fit.
    return QObject::eventFilter(watched, event);
}

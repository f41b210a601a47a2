#include "ui/widgets/ButtonTextFit.h"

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
constexpr qreal kLeastPointSize = 7.0;
constexpr qreal kLeastPixelSize = 9.0;

// The width of the widest line of a text as drawn (a mnemonic's "&" takes no room), and of
// an icon beside it.
int TextWidth(const QFont& font, const QString& shown, const QIcon& icon, const QSize& iconSize) {
    QString text = shown;
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    const QFontMetrics metrics(font);
    int room = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        room = std::max(room, metrics.horizontalAdvance(line));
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
    const bool pixels = font.pointSizeF() <= 0;
    const QVariant given = widget.property(kGivenSize);
    const qreal givenSize =
        given.isValid() ? given.toReal() : (pixels ? font.pixelSize() : font.pointSizeF());
    SetSize(font, pixels, givenSize);
    const qreal least = pixels ? kLeastPixelSize : kLeastPointSize;
    const qreal step = pixels ? 1.0 : 0.5;
    qreal size = givenSize;
    while (TextWidth(font, text, icon, iconSize) > room && size > least) {
        size = std::max(least, size - step);
        SetSize(font, pixels, size);
    }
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
    return QObject::eventFilter(watched, event);
}

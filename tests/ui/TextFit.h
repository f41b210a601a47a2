#pragma once

// Texts a window cuts: every visible label, button, check box, tab, group title and column
// heading whose text needs more room than its control has (a button's text keeps clear of its
// frame). A text in another language is often longer than the English (German) or of another
// script (Chinese); the walkthrough asks this of every window it passes through, in every
// language. No window makes a font smaller to fit a text: controls grow to their texts.

#include "ui/widgets/DrawnText.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>
#include <QWidget>

namespace text_fit {

inline QString Where(const QWidget* widget, const QString& text) {
    const QString name = widget->objectName().isEmpty()
                             ? QString::fromLatin1(widget->metaObject()->className())
                             : widget->objectName();
    return QStringLiteral("%1 \"%2\" in %3")
        .arg(name, DrawnText(text).simplified(),
             widget->window()->objectName().isEmpty() ? widget->window()->windowTitle()
                                                      : widget->window()->objectName());
}

// The room a check box or radio button's indicator and its gap take.
inline int IndicatorRoom(const QAbstractButton* button) {
    const QStyle* style = button->style();
    const bool radio = qobject_cast<const QRadioButton*>(button) != nullptr;
    return style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth
                                    : QStyle::PM_IndicatorWidth,
                              nullptr, button) +
           style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing
                                    : QStyle::PM_CheckBoxLabelSpacing,
                              nullptr, button);
}

inline void CheckLabel(const QLabel* label, QStringList& cut) {
    const QString text = label->text();
    if (text.isEmpty() || label->wordWrap())
        return;
    int needed = 0;
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(text);
        needed = static_cast<int>(document.idealWidth());
    } else {
        needed = DrawnTextWidth(label->fontMetrics(), text);
    }
    const int room =
        label->contentsRect().width() - 2 * label->margin() - std::max(label->indent(), 0);
    if (needed > room)
        cut << Where(label, text);
}

inline void CheckButton(const QAbstractButton* button, QStringList& cut) {
    const QString text = button->text();
    if (text.isEmpty())
        return;
    int needed = 0;
    if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button)) {
        needed = DrawnTextWidth(button->fontMetrics(), text) + IndicatorRoom(button);
        if (!button->icon().isNull())
            needed += button->iconSize().width() + 4;
    } else {
        // A button's text keeps clear of its frame.
        needed = ButtonWidthFor(*button);
    }
    if (needed > button->width())
        cut << Where(button, text);
}

inline void CheckTabs(const QTabBar* tabs, QStringList& cut) {
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->isTabVisible(i) &&
            DrawnTextWidth(tabs->fontMetrics(), tabs->tabText(i)) > tabs->tabRect(i).width())
            cut << Where(tabs, tabs->tabText(i));
}

inline void CheckHeader(const QHeaderView* header, QStringList& cut) {
    if (header->orientation() != Qt::Horizontal || !header->model())
        return;
    for (int i = 0; i < header->count(); ++i) {
        if (header->isSectionHidden(i) || header->sectionSize(i) == 0)
            continue;
        const QString text =
            header->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
        if (!text.isEmpty() && DrawnTextWidth(header->fontMetrics(), text) > header->sectionSize(i))
            cut << Where(header, text);
    }
}

inline QStringList CutTexts(const QWidget* window) {
    QStringList cut;
    if (window == nullptr || !window->isVisible())
        return cut;
    for (const QWidget* widget : window->findChildren<const QWidget*>()) {
        if (!widget->isVisible())
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            CheckLabel(label, cut);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            CheckButton(button, cut);
        else if (const auto* tabs = qobject_cast<const QTabBar*>(widget))
            CheckTabs(tabs, cut);
        else if (const auto* header = qobject_cast<const QHeaderView*>(widget))
            CheckHeader(header, cut);
        else if (const auto* group = qobject_cast<const QGroupBox*>(widget);
                 group && !group->title().isEmpty() &&
                 DrawnTextWidth(group->fontMetrics(), group->title()) > group->width())
            cut << Where(group, group->title());
    }
    return cut;
}

// The texts still cut once a window has settled. On a desktop the window manager places and
// sizes a window after it is shown, and the window's layout follows with the next events: a
// machine under load may show a window for a moment before its controls have their sizes.
// A text that stays cut for two seconds is cut.
inline QStringList SettledCutTexts(QWidget* window) {
    const QPointer<QWidget> watched(window);
    const QDeadlineTimer settled(2000);
    QStringList cut = CutTexts(window);
    while (!cut.isEmpty() && !settled.hasExpired()) {
        QTest::qWait(20);
        if (!watched)
            return {};
        cut = CutTexts(window);
    }
    return cut;
}

} // namespace text_fit

/*
 * A reading function is kept in a hidden ReadingHolder child of the display widget. An
 * accessibility factory, installed with QAccessible on first use, builds a Graphic interface for
 * any widget that has such a child. The interface's Value and Description texts call the reading
 * each time they are asked, so they follow the display live. Setting a reading again replaces the
 * previous holder. A widget without a holder gets an empty reading and no interface from this
 * factory.
 */
#include "ui/widgets/DisplayAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QObject>
#include <QWidget>
#include <utility>

namespace {

// Kept as a child of the display, so the reading lives and dies with it.
class ReadingHolder : public QObject {
public:
    ReadingHolder(DisplayReading reading, QObject* display)
        : QObject(display), m_reading(std::move(reading)) {}
    QString Read() const { return m_reading ? m_reading() : QString(); }

private:
    DisplayReading m_reading;
};

// Returns the first ReadingHolder among direct children; SetDisplayReading keeps at most one
// there.
const ReadingHolder* HolderOf(const QObject* display) {
    for (QObject* child : display->children())
        if (auto* holder = dynamic_cast<const ReadingHolder*>(child))
            return holder;
    return nullptr;
}

class DisplayInterface : public QAccessibleWidget {
public:
    explicit DisplayInterface(QWidget* display)
        : QAccessibleWidget(display, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value || t == QAccessible::Description)
            return ReadingOf(widget());
        return QAccessibleWidget::text(t);
    }
};

// A null result leaves the widget to Qt's other accessibility factories.
QAccessibleInterface* DisplayFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && HolderOf(widget))
        return new DisplayInterface(widget);
    return nullptr;
}

void InstallFactoryOnce() {
    // The function-local static runs the installation once, however many displays are given
    // readings.
    static const bool installed = [] {
        QAccessible::installFactory(DisplayFactory);
        return true;
    }();
    (void)installed;
}

} // namespace

void SetDisplayReading(QWidget* display, DisplayReading reading) {
    InstallFactoryOnce();
    // Deleting the earlier holder keeps one reading per widget; a widget without one deletes null,
    // which does nothing.
    delete HolderOf(display);
    new ReadingHolder(std::move(reading), display);
}

QWidget* AddDrawnDisplay(QWidget* window, const QRect& place, const QString& name,
                         DisplayReading reading) {
    auto* display = new QWidget(window);
    display->setGeometry(place);
    display->setAttribute(Qt::WA_TransparentForMouseEvents);
    display->setFocusPolicy(Qt::NoFocus);
    // The reading first: naming the widget may already ask for its interface.
    SetDisplayReading(display, std::move(reading));
    display->setAccessibleName(name);
    return display;
}

QString ReadingOf(const QWidget* display) {
    const ReadingHolder* holder = HolderOf(display);
    return holder ? holder->Read() : QString();
}

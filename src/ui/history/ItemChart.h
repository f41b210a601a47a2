#pragma once

#include <QDateTime>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

// A chart of one item's values over a person's tests, behind an interface of our own so
// that the charting library can be replaced without touching the windows that use it. The
// library draws the axes, ticks, the date axis, the hover and the zoom.

struct ChartPoint {
    QDateTime when;
    double value = 0.0;
    int severity = 0; // 0 normal .. 3 severe: the point's marker
    QString tip;      // value, date and grade, shown on hover
};

struct ChartBand {
    double from = 0.0; // already clipped to the chart's span
    double to = 0.0;
    int severity = 0;
};

struct ChartData {
    QString title;
    std::vector<ChartPoint> points; // in date order
    std::vector<ChartBand> bands;   // drawn behind the line
    double low = 0.0;               // the value axis
    double high = 1.0;
    QDateTime first; // the date axis: the first and last test shown
    QDateTime last;
};

class ItemChart {
public:
    virtual ~ItemChart() = default;
    virtual QWidget* Widget() = 0;
    virtual void Show(const ChartData& data) = 0;
    // The text shown on hover over a point (its index in the data shown).
    virtual QString PointTip(std::size_t point) const = 0;
};

std::unique_ptr<ItemChart> MakeItemChart(QWidget* parent);

// What the charts' markers and bands mean, as rich text for a label beside them.
QString ChartLegendText();

/*
 * Draws one item's chart with Qt Charts behind the ItemChart interface. Each Show builds a new
 * QChart with a padded date axis, a value axis from the data's low and high, a shaded area per
 * band, a black line through the points and four scatter series that mark each point by severity.
 * The new chart then replaces the view's old one, which is deleted. Hover tips come from a copy of
 * the data held by the hover handlers, while m_tips keeps the same tips by point index for
 * PointTip. ChartLegendText renders the same colours and shapes as rich text.
 */
#include "history/HistoryTexts.h"
#include "ui/history/ItemChart.h"
#include "ui/widgets/UiText.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPointer>
#include <QScatterSeries>
#include <QToolTip>
#include <QValueAxis>
#include <array>

namespace {

// Band colours, light so the line and its markers stay readable over them.
const std::array<QColor, 4> kHistoryBandColours{QColor(200, 235, 200), QColor(250, 240, 190),
                                                QColor(250, 215, 170), QColor(245, 190, 190)};
// Marker shapes by severity: the grade reads the same without colour.
const std::array<QScatterSeries::MarkerShape, 4> kHistoryMarkerShapes{
    QScatterSeries::MarkerShapeCircle, QScatterSeries::MarkerShapeRectangle,
    QScatterSeries::MarkerShapeTriangle, QScatterSeries::MarkerShapeStar};

// Draws a chart with Qt Charts.
class QtItemChart : public ItemChart {
public:
    // The view is a child of the given parent. Its rubber band zooms along the date axis only.
    explicit QtItemChart(QWidget* parent) : m_view(new QChartView(parent)) {
        m_view->setRenderHint(QPainter::Antialiasing);
        m_view->setRubberBand(QChartView::HorizontalRubberBand);
        m_view->setObjectName(QStringLiteral("itemChart"));
        // A picture to look at: the keys and screen readers get the same values from the
        // pane's table, so the chart takes no focus.
        m_view->setFocusPolicy(Qt::NoFocus);
        m_view->viewport()->setFocusPolicy(Qt::NoFocus);
    }

    // If the parent has already destroyed the view, the QPointer has become null and this delete
    // does nothing.
    ~QtItemChart() override { delete m_view.data(); }

    QWidget* Widget() override { return m_view; }

    // m_tips is cleared because AddMarkers appends to it, so tips from an earlier Show would
    // otherwise shift every index. Qt releases the old chart on setChart without freeing it, hence
    // the delete afterwards.
    void Show(const ChartData& data) override {
        m_tips.clear();
        auto* chart = new QChart;
        chart->setTitle(data.title);
        m_view->setAccessibleName(data.title);
        // The pane explains the markers and bands once, for every chart.
        chart->legend()->hide();
        auto* dates = new QDateTimeAxis;
        dates->setFormat(QStringLiteral("yyyy-MM-dd"));
        dates->setTitleText(UiText(hv::texts::kHistoryDateAxis));
        auto* values = new QValueAxis;
        values->setRange(data.low, data.high);
        chart->addAxis(dates, Qt::AlignBottom);
        chart->addAxis(values, Qt::AlignLeft);
        // The padded span is also handed to the bands, so each band fills the whole visible width.
        const auto [first, last] = DateSpan(data);
        dates->setRange(first, last);
        // The point count is clamped to two to four ticks: one point gives 2 ticks, 3 points give
        // 3, 10 points give 4.
        dates->setTickCount(
            std::min<int>(4, std::max<int>(2, static_cast<int>(data.points.size()))));
        for (const ChartBand& band : data.bands)
            AddBand(chart, band, first, last, dates, values);
        AddLine(chart, data, dates, values);
        AddMarkers(chart, data, dates, values);
        QChart* old = m_view->chart();
        m_view->setChart(chart);
        delete old;
    }

    QString PointTip(std::size_t point) const override {
        return point < m_tips.size() ? m_tips[point] : QString();
    }

private:
    // Example: tests 40 days apart give a margin of 2 days on each side. A single test gives a
    // span of 0, so the 12-hour minimum keeps the axis from having zero width.
    static std::pair<QDateTime, QDateTime> DateSpan(const ChartData& data) {
        // A margin of a twentieth of the span, at least half a day, on either side.
        const qint64 margin =
            std::max<qint64>(data.first.msecsTo(data.last) / 20, 12LL * 3600 * 1000);
        return {data.first.addMSecs(-margin), data.last.addMSecs(margin)};
    }

    static void Attach(QChart* chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
        chart->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
    }

    // Each band is the area between two flat two-point lines, from the padded first date to the
    // padded last one. band.severity indexes a four-entry colour array, so it must be 0 to 3.
    static void AddBand(QChart* chart, const ChartBand& band, const QDateTime& first,
                        const QDateTime& last, QAbstractAxis* x, QAbstractAxis* y) {
        auto* upper = new QLineSeries;
        auto* lower = new QLineSeries;
        for (const QDateTime& at : {first, last}) {
            upper->append(static_cast<qreal>(at.toMSecsSinceEpoch()), band.to);
            lower->append(static_cast<qreal>(at.toMSecsSinceEpoch()), band.from);
        }
        auto* area = new QAreaSeries(upper, lower);
        area->setName(UiText(hv::texts::SeverityWord(band.severity)));
        area->setBrush(kHistoryBandColours[static_cast<std::size_t>(band.severity)]);
        area->setPen(Qt::NoPen);
        Attach(chart, area, x, y);
        for (QLegendMarker* marker : chart->legend()->markers(area))
            marker->setVisible(false);
    }

    static void AddLine(QChart* chart, const ChartData& data, QAbstractAxis* x, QAbstractAxis* y) {
        auto* line = new QLineSeries;
        line->setPen(QPen(Qt::black, 1.5));
        for (const ChartPoint& p : data.points)
            line->append(static_cast<qreal>(p.when.toMSecsSinceEpoch()), p.value);
        Attach(chart, line, x, y);
        for (QLegendMarker* marker : chart->legend()->markers(line))
            marker->setVisible(false);
    }

    // All four severity series are always added, even empty ones. A point's severity picks its
    // series, so it must be 0 to 3. Severe markers are larger and filled black, the others are
    // white with a black border.
    void AddMarkers(QChart* chart, const ChartData& data, QAbstractAxis* x, QAbstractAxis* y) {
        std::array<QScatterSeries*, 4> marks{};
        for (std::size_t s = 0; s < marks.size(); ++s) {
            marks[s] = new QScatterSeries;
            marks[s]->setName(UiText(hv::texts::SeverityWord(static_cast<int>(s))));
            marks[s]->setMarkerShape(kHistoryMarkerShapes[s]);
            marks[s]->setMarkerSize(s == 3 ? 16 : 11);
            marks[s]->setColor(Qt::white);
            marks[s]->setBorderColor(Qt::black);
            if (s == 3)
                marks[s]->setColor(Qt::black);
        }
        for (const ChartPoint& p : data.points) {
            marks[static_cast<std::size_t>(p.severity)]->append(
                static_cast<qreal>(p.when.toMSecsSinceEpoch()), p.value);
            m_tips.push_back(p.tip);
        }
        for (QScatterSeries* series : marks) {
            Attach(chart, series, x, y);
            // The lambda holds its own copy of the data, so tips still work after the caller's
            // ChartData is gone. Using the view as context ends the connection with the view.
            QObject::connect(
                series, &QScatterSeries::hovered, m_view,
                [this, data](const QPointF& at, bool entered) { ShowTip(data, at, entered); });
        }
    }

    // The hovered point is matched on both coordinates exactly. When two points share a date and
    // value, the first one's tip is shown.
    void ShowTip(const ChartData& data, const QPointF& at, bool entered) {
        if (!entered) {
            QToolTip::hideText();
            return;
        }
        for (const ChartPoint& p : data.points)
            if (static_cast<qreal>(p.when.toMSecsSinceEpoch()) == at.x() && p.value == at.y()) {
                QToolTip::showText(QCursor::pos(), p.tip, m_view);
                return;
            }
    }

    QPointer<QChartView> m_view;
    std::vector<QString> m_tips;
};

} // namespace

std::unique_ptr<ItemChart> MakeItemChart(QWidget* parent) {
    return std::make_unique<QtItemChart>(parent);
}

// Index s ties a band colour, a marker character and a severity word to the same grade the charts
// use for it.
QString ChartLegendText() {
    // The markers as characters of the same shapes as the charts draw them.
    static const std::array<const char*, 4> shapes{"\u25CB", "\u25A1", "\u25B3", "\u2605"};
    QString text;
    for (std::size_t s = 0; s < shapes.size(); ++s)
        text +=
            QStringLiteral("<span style=\"background-color:%1\">&nbsp;%2 %3&nbsp;</span>&nbsp; ")
                .arg(kHistoryBandColours[s].name(), QString::fromUtf8(shapes[s]),
                     UiText(hv::texts::SeverityWord(static_cast<int>(s))));
    return text;
}

/*
 * Renders a person's history as printable HTML pages, one per report, with an inline SVG chart for
 * each numeric item and a table of all items. SvgScaleOf maps test dates and values into the
 * drawing area. ItemChartSvg paints the severity bands, then the axes, then the value line, with
 * the markers on top. WriteHistoryPages writes each page as a file and collects the files into a
 * document plan.
 */
#include "history/HistoryPages.h"

#include "analysis/Grading.h"
#include "analysis/PageFragments.h"
#include "common/WorkFiles.h"
#include "data/OperatorTexts.h"
#include "history/HistoryExport.h"
#include "history/HistoryTexts.h"
#include "l10n/Translate.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace hv {
namespace {

// The chart's drawing area within its SVG box.
constexpr double kHistorySvgWidth = 345, kHistorySvgHeight = 190;
// Margins of the plotting area inside the box: the plot is 345 − 50 − 30 = 265 wide and 190 − 22 −
// 30 = 138 high.
constexpr double kSvgLeft = 50, kSvgRight = 30, kSvgTop = 22, kSvgBottom = 30;
constexpr int kSvgValueTicks = 5;
constexpr int kSvgMaxDateTicks = 4;

// Band colours are indexed by severity 0 to 3, so a severity outside that range has no fill.
constexpr std::array<const char*, 4> kSvgBandFills{"#c8ebc8", "#faf0be", "#fad7aa", "#f5bebe"};
// The grade of a point in the table, as the report's result words mark it.
constexpr std::array<const char*, 4> kHistorySeverityMarks{"-", "+", "++", "+++"};

// Every SVG coordinate is written with one decimal.
std::string SvgNum(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", v);
    return buffer;
}

struct SvgScale {
    double firstDay, lastDay, low, high;
    // Maps a date linearly across the plot width.
    double X(double day) const {
        return kSvgLeft +
               (day - firstDay) / (lastDay - firstDay) * (kHistorySvgWidth - kSvgLeft - kSvgRight);
    }
    // Inverted, because SVG y grows downward: high is drawn at the top edge and low at the bottom.
    double Y(double value) const {
        return kSvgTop + (high - value) / (high - low) * (kHistorySvgHeight - kSvgTop - kSvgBottom);
    }
};

SvgScale SvgScaleOf(const HistoryItem& item, const std::vector<HistoryTest>& tests) {
    const ValueSpan span = ChartSpan(item);
    const double first = tests.empty() ? 0.0 : tests.front().measDate;
    const double last = tests.empty() ? 1.0 : tests.back().measDate;
    // Pads the date range by a twentieth on each side, and by at least half a day. The half-day
    // minimum keeps a single test, where first equals last, from giving a zero divisor in X. For
    // example, dates 45000 and 45100 become 44995 to 45105.
    const double margin = std::max((last - first) / 20, 0.5);
    return {first - margin, last + margin, span.low, span.high};
}

// A marker whose shape tells the grade without colour: circle, square, triangle, star.
std::string SvgMarker(double x, double y, int severity) {
    const std::string at = " stroke=\"#000\" stroke-width=\"1.2\"";
    switch (severity) {
    case 0:
        return "<circle cx=\"" + SvgNum(x) + "\" cy=\"" + SvgNum(y) + "\" r=\"4.5\" fill=\"#fff\"" +
               at + "/>";
    case 1:
        return "<rect x=\"" + SvgNum(x - 4.5) + "\" y=\"" + SvgNum(y - 4.5) +
               "\" width=\"9\" height=\"9\" fill=\"#fff\"" + at + "/>";
    case 2:
        return "<polygon points=\"" + SvgNum(x) + "," + SvgNum(y - 6) + " " + SvgNum(x - 5.5) +
               "," + SvgNum(y + 4.5) + " " + SvgNum(x + 5.5) + "," + SvgNum(y + 4.5) +
               "\" fill=\"#fff\"" + at + "/>";
    // Severity 3 and above: ten points alternating between radii 7.5 and 3, starting straight up
    // at −π/2. It is the only filled marker.
    default: {
        std::string points;
        for (int k = 0; k < 10; ++k) {
            const double r = k % 2 ? 3.0 : 7.5, a = M_PI / 5 * k - M_PI / 2;
            points += SvgNum(x + r * std::cos(a)) + "," + SvgNum(y + r * std::sin(a)) + " ";
        }
        return "<polygon points=\"" + points + "\" fill=\"#000\"" + at + "/>";
    }
    }
}

std::string SvgText(double x, double y, const std::string& text, const char* anchor) {
    return "<text x=\"" + SvgNum(x) + "\" y=\"" + SvgNum(y) + "\" font-size=\"10\" text-anchor=\"" +
           anchor + "\">" + page::HtmlEscape(text) + "</text>";
}

std::string SvgAxes(const SvgScale& s, const std::vector<HistoryTest>& tests) {
    std::string svg;
    // Draws kSvgValueTicks + 1 labelled ticks, from low up to high inclusive.
    for (int k = 0; k <= kSvgValueTicks; ++k) {
        const double v = s.low + (s.high - s.low) * k / kSvgValueTicks;
        svg += "<line x1=\"" + SvgNum(kSvgLeft - 4) + "\" x2=\"" + SvgNum(kSvgLeft) + "\" y1=\"" +
               SvgNum(s.Y(v)) + "\" y2=\"" + SvgNum(s.Y(v)) + "\" stroke=\"#000\"/>";
        svg += SvgText(kSvgLeft - 6, s.Y(v) + 3, page::FormatFixed3(v), "end");
    }
    // Rounds the step up so at most kSvgMaxDateTicks dates are labelled. For example, 10 tests
    // give a step of 3 and labels at tests 0, 3, 6 and 9.
    const std::size_t step =
        std::max<std::size_t>(1, (tests.size() + kSvgMaxDateTicks - 1) / kSvgMaxDateTicks);
    for (std::size_t t = 0; t < tests.size(); t += step) {
        const double x = s.X(tests[t].measDate);
        svg += "<line x1=\"" + SvgNum(x) + "\" x2=\"" + SvgNum(x) + "\" y1=\"" +
               SvgNum(kHistorySvgHeight - kSvgBottom) + "\" y2=\"" +
               SvgNum(kHistorySvgHeight - kSvgBottom + 4) + "\" stroke=\"#000\"/>";
        svg += SvgText(x, kHistorySvgHeight - kSvgBottom + 15,
                       HistoryDateText(tests[t].measDate).substr(0, 10), "middle");
    }
    svg += "<rect x=\"" + SvgNum(kSvgLeft) + "\" y=\"" + SvgNum(kSvgTop) + "\" width=\"" +
           SvgNum(kHistorySvgWidth - kSvgLeft - kSvgRight) + "\" height=\"" +
           SvgNum(kHistorySvgHeight - kSvgTop - kSvgBottom) + "\" fill=\"none\" stroke=\"#000\"/>";
    return svg;
}

// What the markers and bands of the charts mean.
std::string SvgLegend() {
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"690\" height=\"22\">";
    for (int severity = 0; severity < 4; ++severity) {
        // Four entries 170 apart, which fills the 690-wide strip.
        const double x = 10 + severity * 170;
        svg += "<rect x=\"" + SvgNum(x - 8) + "\" y=\"2\" width=\"160\" height=\"18\" fill=\"" +
               kSvgBandFills[static_cast<std::size_t>(severity)] + "\"/>";
        svg += SvgMarker(x, 11, severity);
        svg += SvgText(x + 12, 15, std::string(Tr(texts::SeverityWord(severity))), "start");
    }
    return svg + "</svg>";
}

} // namespace

std::string ItemChartSvg(const HistoryItem& item, const std::vector<HistoryTest>& tests) {
    const SvgScale s = SvgScaleOf(item, tests);
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      SvgNum(kHistorySvgWidth) + "\" height=\"" + SvgNum(kHistorySvgHeight) + "\">";
    svg += SvgText(kHistorySvgWidth / 2, 14, item.name + " (" + item.normalRange + ")", "middle");
    // Each band is clipped to the chart span, and a band wholly outside it is skipped. The
    // infinite outer bands therefore end at the chart's edges.
    for (const HistoryBand& band : item.bands) {
        const double from = std::max(band.from, s.low), to = std::min(band.to, s.high);
        if (from >= to)
            continue;
        svg += "<rect x=\"" + SvgNum(kSvgLeft) + "\" y=\"" + SvgNum(s.Y(to)) + "\" width=\"" +
               SvgNum(kHistorySvgWidth - kSvgLeft - kSvgRight) + "\" height=\"" +
               SvgNum(s.Y(from) - s.Y(to)) + "\" fill=\"" +
               kSvgBandFills[static_cast<std::size_t>(band.severity)] + "\"/>";
    }
    svg += SvgAxes(s, tests);
    std::string line, markers;
    // Bounded by both lengths. Absent values and text values (grade code 0) are skipped, and the
    // line joins the remaining points directly.
    for (std::size_t t = 0; t < tests.size() && t < item.values.size(); ++t) {
        const HistoryValue& v = item.values[t];
        if (!v.present || v.result.gradeCode == 0)
            continue;
        const double x = s.X(tests[t].measDate), y = s.Y(v.result.number);
        line += SvgNum(x) + "," + SvgNum(y) + " ";
        markers += SvgMarker(x, y, GradeSeverity(v.result.gradeCode));
    }
    svg += "<polyline points=\"" + line + "\" fill=\"none\" stroke=\"#000\" stroke-width=\"1.5\"/>";
    // Markers are added after the polyline, so SVG paints them over the line.
    return svg + markers + "</svg>";
}

std::string HistoryPageHtml(const History& history, const HistoryReport& report) {
    const std::vector<HistoryTest> tests = history.AnalysedTests();
    std::string html = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" +
                       page::HtmlEscape(report.name) +
                       "</title><style>body{font-family:sans-serif;font-size:11px}"
                       "h1{font-size:16px}table{border-collapse:collapse}"
                       "td,th{border:1px solid #888;padding:0 2px;font-size:7.5px}"
                       "td{white-space:nowrap}"
                       "svg{display:inline-block;margin:4px 2px;page-break-inside:avoid}</style>"
                       "</head><body>";
    html += "<h1>" + page::HtmlEscape(report.name) + "</h1>";
    html += "<p>" + page::HtmlEscape(texts::FillText(Tr(texts::kHistoryOf), {history.personName})) +
            "</p>";
    html += "<p><b>" + page::HtmlEscape(Tr(texts::kHistoryGeneratedNotice)) + "</b></p>";
    html += SvgLegend();
    // Charts are drawn only for numeric items, but the table below lists every item.
    for (const HistoryItem& item : report.items)
        if (item.numeric)
            html += ItemChartSvg(item, tests);
    std::string legend;
    for (std::size_t k = 0; k < kHistorySeverityMarks.size(); ++k)
        legend += std::string(k ? ", " : "") + kHistorySeverityMarks[k] + " " +
                  std::string(Tr(texts::SeverityWord(static_cast<int>(k))));
    html += "<p>" + page::HtmlEscape(legend) + "</p><table><tr><th>" +
            page::HtmlEscape(Tr(texts::kHistoryColumnDate)) + "</th>";
    for (const HistoryItem& item : report.items)
        html += "<th>" + page::HtmlEscape(item.name) + "</th>";
    html += "</tr>";
    for (std::size_t t = 0; t < tests.size(); ++t) {
        html += "<tr><td>" + page::HtmlEscape(HistoryDateText(tests[t].measDate)) + "</td>";
        for (const HistoryItem& item : report.items) {
            // Relies on every item having one value per analysed test, in the same order as tests.
            const HistoryValue& v = item.values[t];
            std::string cell = std::string(Tr(texts::kHistoryNotStored));
            // A present value shows its text followed by its severity mark. A text value (grade
            // code 0) shows its text alone, and a missing value shows the not-stored word.
            if (v.present)
                cell = v.result.value +
                       (v.result.gradeCode != 0
                            ? std::string(" ") + kHistorySeverityMarks[static_cast<std::size_t>(
                                                     GradeSeverity(v.result.gradeCode))]
                            : std::string());
            html += "<td>" + page::HtmlEscape(cell) + "</td>";
        }
        html += "</tr>";
    }
    return html + "</table></body></html>";
}

HistoryDocument WriteHistoryPages(const History& history, const std::filesystem::path& folder) {
    HistoryDocument document;
    const std::vector<HistoryTest> tests = history.AnalysedTests();
    // Fewer than two analysed tests give no pages, with a message that tells none apart from only
    // one.
    if (tests.size() < 2) {
        document.outcome = Outcome::Failed(
            std::string(Tr(tests.empty() ? texts::kHistoryNoTests : texts::kHistoryNeedsTwo)));
        return document;
    }
    document.plan.title = texts::FillText(Tr(texts::kHistoryOf), {history.personName});
    document.plan.subject = document.plan.title;
    for (const HistoryReport& report : history.reports) {
        char name[32];
        // Report numbers are padded to two digits, so report 7 is written to history-07.htm.
        std::snprintf(name, sizeof name, "history-%02d.htm", report.reportNumber);
        const std::filesystem::path file = std::filesystem::absolute(folder / name);
        std::string error;
        // Stops at the first page that fails. Pages already written stay in the folder but are not
        // part of the returned plan.
        if (!WriteNewFile(file, HistoryPageHtml(history, report), error)) {
            document.outcome = Outcome::Failed(error);
            return document;
        }
        document.plan.parts.push_back({report.name, file});
    }
    document.outcome = Outcome::Done();
    return document;
}

} // namespace hv

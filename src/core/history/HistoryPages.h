#pragma once

#include "access/Outcome.h"
#include "history/History.h"
#include "printing/DocumentPlan.h"

#include <filesystem>
#include <string>
#include <vector>

namespace hv {

// A person's history on paper: one HTML page per report, with a chart per item drawn as
// inline SVG from the History model (the values, the normal range and the mild, moderate
// and severe bands behind the line, each point marked by the shape of its grade) and a
// table of the same numbers. The pages go through the document path like report pages.

// The chart of one numeric item over the analysed tests, as an SVG element.
std::string ItemChartSvg(const HistoryItem& item, const std::vector<HistoryTest>& tests);

// The page of one report (UTF-8 HTML).
std::string HistoryPageHtml(const History& history, const HistoryReport& report);

// Writes a page per report into folder ("history-NN.htm") and returns the document made of
// them: titled and headed with the person's name. Not ok with the reason when a page could
// not be written or there is nothing to show (fewer than two analysed tests).
struct HistoryDocument {
    Outcome outcome;
    DocumentPlan plan;
};
HistoryDocument WriteHistoryPages(const History& history, const std::filesystem::path& folder);

} // namespace hv

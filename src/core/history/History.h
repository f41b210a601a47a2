#pragma once

#include "analysis/Catalogue.h"
#include "analysis/TestResults.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hv {

// A person's results across all their tests: for each report, each item's stored value at
// every analysed test, with its grade and the item's bands. Read only: a test that was never
// analysed is listed as such and has no values; nothing is generated here.

struct HistoryTest {
    std::int32_t measId = 0;
    double measDate = 0.0; // automation date
    bool analysed = false; // has stored values of any report
};

// One band of an item's scale: values from `from` up to `to` get grades of this severity
// (0 normal, 1 mild, 2 moderate, 3 severe, as GradeSeverity). The outermost bands reach to
// minus and plus infinity.
struct HistoryBand {
    double from = 0.0;
    double to = 0.0;
    int severity = 0;
};

// An item's value at one analysed test.
struct HistoryValue {
    bool present = false; // false when the test has no stored row for the report
    ItemResult result;    // as the report page shows it (value, grade word, grade code)
};

struct HistoryItem {
    std::string name;
    std::string normalRange; // as the pages show it
    bool numeric = false;    // the text report's items are not charted
    ItemRange range{};       // numeric items only
    std::vector<HistoryBand> bands;
    std::vector<HistoryValue> values; // one per analysed test, in the history's order
};

struct HistoryReport {
    int reportNumber = 0;
    std::string name;
    std::vector<HistoryItem> items;
    // Per analysed test: whether the test has the report's row, and its graded items' classes.
    std::vector<bool> stored;
    std::vector<GradeCounts> counts;
};

struct History {
    std::int32_t examerId = 0;
    std::string personName;
    std::vector<HistoryTest> tests; // every test, by date then key
    std::vector<HistoryReport> reports;

    // The analysed tests, in order: the values of each item run parallel to these.
    std::vector<HistoryTest> AnalysedTests() const;
    std::vector<HistoryTest> UnanalysedTests() const;
};

struct HistoryLoad {
    enum class Status { Loaded, NoPerson, Failed };
    Status status = Status::Failed;
    std::string message; // for the operator when not loaded
    History history;
};

// Reads a person's history: the reports that apply to the person as the report pane lists
// them for the newest analysed test, or only the report numbered onlyReport. One query per
// report reads every test's row of it. Failures come back as a status with a message.
HistoryLoad LoadHistory(std::int32_t examerId, std::optional<int> onlyReport = std::nullopt);

// The person's tests by date, then key, none of them marked analysed. False when the query
// failed.
bool ReadTestsByDate(CAdoDb& db, std::int32_t examerId, std::vector<HistoryTest>& tests);

// The bands of an item's scale, derived from its grading so that the two always agree.
std::vector<HistoryBand> ItemBands(const ItemRange& range);

// The span a chart of the item shows: its values and its normal range, with a margin.
struct ValueSpan {
    double low = 0.0;
    double high = 1.0;
};
ValueSpan ChartSpan(const HistoryItem& item);

// How many of the report's items were moderately or severely abnormal at an analysed test.
int MarkedItems(const HistoryReport& report, std::size_t test);

// The slot of a report number (99 is slot 39).
int SlotOfReport(int reportNumber);

} // namespace hv

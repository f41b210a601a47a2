#pragma once

#include "analysis/ReportValues.h"
#include "data/AdoDb.h"

#include <cstdint>
#include <vector>

namespace hv {

// The stored value rows of the report tables. A test's row of a report is created once, at
// the first analysis that reaches the report, and only read afterwards.

enum class RowQuery { Found, Missing, Failed };

// The test's row of a report: values[k] is value column k+1 (Value01, Value02, ...).
RowQuery ReadValueRow(CAdoDb& db, int reportNumber, std::int32_t measId,
                      std::vector<DbValue>& values);

// What the register holds for a test's row of one report.
struct RowLookup {
    RowQuery query = RowQuery::Failed;
    std::vector<DbValue> values; // the row found: the test's own, or the person's latest
    bool own = false;            // the row found is the test's own
    double measDate = 0.0;       // the date of the latest row's test
};

// A report whose row is looked up, and whether the person's latest row stands in when the
// test has none of its own.
struct RowWanted {
    int reportNumber = 0;
    bool orLatest = false;
};

// Looks up the rows of many reports in two round trips at most: the test's own row of each,
// then the person's latest row of each report that asks for it and has no own row.
std::vector<RowLookup> LookUpRows(CAdoDb& db, std::int32_t measId, std::int32_t examerId,
                                  const std::vector<RowWanted>& wanted);

// Stores a new row: MeasID, then values as Value01, Value02, ...
bool InsertValueRow(CAdoDb& db, int reportNumber, std::int32_t measId,
                    const std::vector<DbValue>& values);

// A new row of a report, to be stored.
struct NewRow {
    int reportNumber = 0;
    std::vector<DbValue> values;
};

// Stores new rows of a test in one round trip; element i tells whether rows[i] was stored.
// Failures have been shown by the database layer.
std::vector<bool> InsertValueRows(CAdoDb& db, std::int32_t measId, const std::vector<NewRow>& rows);

// What becomes of a test's row of a report at an analysis.
enum class RowState { Existed, Created, Failed };

// New values for the test's row of a numeric slot, which has none (lookup not own): fresh
// from the bands for the person's first row of the report, otherwise drifting from the
// person's latest row over the days since its test.
std::vector<DbValue> NewNumericRow(const RowLookup& lookup, int slot, const BandShares& shares,
                                   int age);

// New values for the test's row of the text-valued report.
std::vector<DbValue> NewTextRow();

} // namespace hv

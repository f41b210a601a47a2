#pragma once

#include "exchange/RegisterExport.h"

#include <cstdint>
#include <filesystem>

namespace hv {

struct History;

// A person's history as a CSV file: one row per analysed test and item that has a stored
// value, in date order (date, MeasID, report, item, value, unit, range, grade). Recorded in
// the trail before the file is put in place.
ExportOutcome ExportHistory(const History& history, const std::filesystem::path& file);

// The date and time of a test as the history shows it: "YYYY-MM-DD hh:mm".
std::string HistoryDateText(double measDate);

} // namespace hv

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace hv {

class CsvWriter;
struct TrailEvent;

// Files for spreadsheet programs written from the register (CsvWriter.h). Each is written
// to a work file beside the target and put in its place only once complete, so a failure
// leaves an existing target as it was.

struct ExportOutcome {
    bool written = false;
    long rows = 0;       // data rows written, the header not counted
    std::string message; // why nothing was written; the database layer has shown its own
};

// Writes a file by rows: through a work file put in place when rows returns true and every
// byte is written. rows gives its reason for stopping in its second argument.
using CsvRows = std::function<bool(CsvWriter&, std::string&)>;
ExportOutcome WriteCsvFile(const std::filesystem::path& file, const CsvRows& rows);

// The same, recording event in the trail before the file is put in place (its detail then
// telling what and how many rows); a file the trail cannot record is not put in place.
ExportOutcome WriteRecordedCsvFile(const std::filesystem::path& file, const TrailEvent& event,
                                   const CsvRows& rows);

// The exports below are recorded in the trail before the file is put in place; an export
// the trail cannot record is not put in place.

// The persons of a group, one row each, with the columns the import reads (Name, Sex,
// Birthday, Height, ...), so the file can be read back.
ExportOutcome ExportPersons(int groupId, const std::filesystem::path& file);

// Every item of every report of a test: the person's name, the test's date and number, then
// report, item, normal range, value and grade, as the pages show them.
ExportOutcome ExportResults(std::int32_t measId, const std::filesystem::path& file);

// Each person of a group with the date of the latest test and how many of its items are
// normal, mildly, moderately and severely abnormal.
ExportOutcome ExportSummary(int groupId, const std::filesystem::path& file);

} // namespace hv

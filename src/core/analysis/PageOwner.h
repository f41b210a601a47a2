#pragma once

#include "access/Outcome.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace hv {

// Which test the pages on disk were made for, so that the pages of erased tests can be
// found again: the Reports folder's set carries a small file naming its MeasID, and each
// comparison page a file of its own beside it ("Contrast01.test").

// The file inside a set of report pages that names its test.
inline constexpr const char* kPageSetOwnerName = ".test";

// The file that names the test of a page written on its own (the comparison pages).
std::filesystem::path OwnerFileOf(const std::filesystem::path& page);

// Writes the owner file; false with the reason.
bool WriteOwnerFile(const std::filesystem::path& file, std::int32_t measId, std::string& error);

// Writes the owner file of a set of pages being made in folder (over the one there, when the
// folder held another set), which reaches the disk with the set's pages when the set is put
// in place.
bool WriteSetOwnerFile(const std::filesystem::path& folder, std::int32_t measId,
                       std::string& error);

// The MeasID an owner file names; nullopt when there is none or it cannot be read.
std::optional<std::int32_t> ReadOwnerFile(const std::filesystem::path& file);

// Removes the report pages in reports and the comparison pages in folder that were made for
// one of the tests, each with its owner file, and those the work folders of reports' page
// sets hold (a process's spare keeps the set a commit replaced; PageSet.h); the pictures of
// Reports and the pages of other tests stay. Done with the number of pages removed, or
// Failed naming what could not be.
Outcome RemovePagesOf(const std::set<std::int32_t>& measIds, const std::filesystem::path& reports,
                      const std::filesystem::path& folder, int& removed);

} // namespace hv

#pragma once

#include "common/WorkFiles.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

// The report pages of one analysis, put in the Reports folder as one set: they are written
// into a work folder, the other files of Reports (the pictures the pages show) are linked in
// beside them, everything is written through to the disk, and the two folders change places
// in one step. Until then, and whenever the set is not complete, Reports keeps the pages it
// had; a process that ends half-way leaves the work folder to the next sweep (WorkFiles.h).
// Reports never holds a mixture of two sets, nor a page cut short.
//
// The work folders are out of the operator's sight, in the hidden folder ".work" beside
// Reports (the ledger's folder, as Reports is in the working folder), on Reports' file
// system. The folder a commit leaves holding the old set is kept by the process as its
// spare, noted in the ledger like any work folder, and the next set for the same Reports is
// made in it: its pages are written over in place, the pages the new set lacks removed and
// its other files made the same as Reports' before the exchange, which costs the disk far
// less than removing one set and creating the next. The spare goes when the process ends
// normally (or DiscardSparePageSet), and at the next sweep after a process that did not.
// While a set is made in a folder, the folder is held (FolderHold), so an erasure in
// another process leaves it alone.
class PageSet {
public:
    explicit PageSet(std::filesystem::path reports);

    // Takes the spare folder, or creates a work folder. False with the reason (also when
    // there is no Reports folder).
    bool Begin(std::string& error);
    // Names the test the new set is made for (PageOwner.h).
    bool Own(std::int32_t measId, std::string& error);
    // Writes one page of the new set; an empty text writes nothing.
    bool Write(std::string_view pageName, std::string_view text, std::string& error);
    // The new set takes the place of the old one. False with the reason; the old set is then
    // in place. A set with a step that failed is never put in place.
    bool Commit(std::string& error);

private:
    bool TakeSpare();
    bool CreateFolder(std::string& error);
    bool Failed(std::string& error);
    bool Usable(std::string& error) const;
    bool Exchange(std::string& error);
    void KeepAsSpare();

    std::filesystem::path m_reports;
    std::filesystem::path m_absoluteReports;
    std::unique_ptr<WorkFolder> m_work;   // a set given up takes its folder with it
    FolderHold m_hold;                    // (ended first, before the folder goes)
    std::set<std::string> m_written;      // the names of the files this set wrote
    std::optional<std::string> m_failure; // why a step failed; the set is then given up
};

// The hidden folder beside reports that holds the work folders of its page sets.
std::filesystem::path PageSetWorkFolder(const std::filesystem::path& reports);

// The work folders of page sets for reports that are there now: this process's and other
// processes' spares, and sets being made or left by a process that ended.
std::vector<std::filesystem::path> PageSetFolders(const std::filesystem::path& reports);

// Removes the spare folder of this process, when it keeps one.
void DiscardSparePageSet();

// Whether a file in Reports is a page: "NN-<name>.htm", NN two digits.
bool IsPageFileName(std::string_view name);

} // namespace hv

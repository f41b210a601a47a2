#pragma once

#include "common/WorkFiles.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace hv {

// The report pages of one analysis, put in the Reports folder as one set: they are written
// into a work folder beside it, the other files of Reports (the pictures the pages show) are
// linked in beside them, and the two folders change places in one step. Until then, and
// whenever the set is not complete, Reports keeps the pages it had; a process that ends
// half-way leaves the work folder to the next sweep (WorkFiles.h). Reports never holds a
// mixture of two sets, nor a page cut short.
class PageSet {
public:
    explicit PageSet(std::filesystem::path reports);

    // Creates the work folder. False with the reason (also when there is no Reports folder).
    bool Begin(std::string& error);
    // Names the test the new set is made for (PageOwner.h).
    bool Own(std::int32_t measId, std::string& error);
    // Writes one page of the new set; an empty text writes nothing.
    bool Write(std::string_view pageName, std::string_view text, std::string& error);
    // The new set takes the place of the old one. False with the reason; the old set is then
    // in place.
    bool Commit(std::string& error);

private:
    bool LinkOtherFiles(std::string& error);
    bool Exchange(std::string& error);

    std::filesystem::path m_reports;
    WorkFolder m_work;
};

// Whether a file in Reports is a page: "NN-<name>.htm", NN two digits.
bool IsPageFileName(std::string_view name);

} // namespace hv

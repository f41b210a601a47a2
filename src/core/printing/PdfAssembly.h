#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace hv {

// Puts a printed document together from the PDF files of its parts: their pages in order,
// numbered through, each with the page of the same number of an overlay drawn over it (the
// header, the footer and the page numbers), and an outline entry per part that leads to its
// first page. Text stays text. The parts' files are read while the document is written, so
// they must stay in place until Write has returned.
class PdfAssembly {
public:
    struct PageSize {
        double width = 0; // points
        double height = 0;
        bool carriesNotice = false; // the page itself says that its values are generated
    };

    PdfAssembly();
    ~PdfAssembly();
    PdfAssembly(const PdfAssembly&) = delete;
    PdfAssembly& operator=(const PdfAssembly&) = delete;

    // Adds the next part. False, with the reason, when its file is no readable PDF.
    bool AddPart(const std::string& title, const std::filesystem::path& pdf, std::string& error);

    // Adds the next parts, printed one after the other into one file: part i from the page
    // that the file's named destination PartMarker(i) leads to (the first part from the first
    // page). False, with the reason, when the file is no readable PDF or does not show where
    // every part starts, each on a later page than the one before; nothing is added then.
    bool AddParts(const std::vector<std::string>& titles, const std::filesystem::path& pdf,
                  std::string& error);

    // The pages of every part added so far, in order, as they are seen (rotation applied).
    const std::vector<PageSize>& Pages() const { return m_pages; }
    // How many of those pages each part has, in order.
    std::vector<std::size_t> PartPageCounts() const;

    // Writes the document to target: beside it first, then renamed into its place, so a
    // failure leaves an existing target as it was. The overlay must have one page for every
    // page of the parts; an empty overlay path draws nothing over them. title goes into the
    // document's properties. False, with the reason, when it was not written.
    bool Write(const std::filesystem::path& overlay, const std::string& title,
               const std::filesystem::path& target, std::string& error);

private:
    struct Part;
    std::vector<std::unique_ptr<Part>> m_parts;
    std::vector<PageSize> m_pages;
};

// The named destinations of a PDF file with the page each leads to (counted from 0); empty
// when the file cannot be read.
std::map<std::string, int> NamedDestinationPages(const std::filesystem::path& pdf);

// The number of pages of a PDF file; -1 when it cannot be read.
int PdfPageCount(const std::filesystem::path& pdf);

} // namespace hv

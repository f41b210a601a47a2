/*
 * Builds one printed PDF out of the PDF files of its parts with qpdf. AddParts opens a file,
 * splits its pages into parts at the pages that the named destinations PartMarker(i) lead to, and
 * records each page's size as seen. Only once the whole file has been read are its parts appended
 * to m_parts and their sizes to m_pages, which keeps Pages() and PartPageCounts() in step. Write
 * copies every part's pages in order into an empty document and draws overlay page i over page i.
 * It then adds one outline entry per non-empty part, sets the document's title, builds the file in
 * memory and only then hands the bytes to WriteWholeFile. NamedDestinationPages and PdfPageCount
 * only read a file and keep nothing.
 */
#include "printing/PdfAssembly.h"

#include "common/WorkFiles.h"
#include "data/OperatorTexts.h"
#include "l10n/Translate.h"
#include "printing/CombinedPage.h"

#include <exception>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

namespace hv {
namespace fs = std::filesystem;

// A part's pages are handles into its source document. The shared pointer keeps that document open
// for as long as any part cut from it remains, because Write copies from it.
struct PdfAssembly::Part {
    std::string title;
    std::shared_ptr<QPDF> pdf; // shared by the parts printed into one file
    // The part's slice of the source document's pages, in order. A part is empty only when AddPart
    // was given a file without pages.
    std::vector<QPDFPageObjectHelper> pages;
};

namespace {

// A file opened for reading, without messages of its own on the terminal.
void OpenQuietly(QPDF& pdf, const fs::path& file) {
    // Set before the file is parsed: warnings are then not printed but are still recorded, and
    // AddParts and Write test them with anyWarnings.
    pdf.setSuppressWarnings(true);
    pdf.processFile(file.string().c_str());
}

// The size a reader sees: the media box, with width and height swapped for an odd multiple of 90
// degrees of /Rotate. A 595 x 842 box with /Rotate 90 or 270 gives 842 x 595; a missing /Rotate or
// a non-integer /Rotate swaps nothing.
PdfAssembly::PageSize SizeOf(QPDFPageObjectHelper& page) {
    const QPDFObjectHandle::Rectangle box = page.getMediaBox().getArrayAsRectangle();
    PdfAssembly::PageSize size{box.urx - box.llx, box.ury - box.lly};
    QPDFObjectHandle rotate = page.getAttribute("/Rotate", false);
    if (rotate.isInteger() && (rotate.getIntValue() / 90) % 2 != 0)
        std::swap(size.width, size.height);
    return size;
}

// The resources of a page that only this page uses, with an XObject dictionary of its own.
QPDFObjectHandle OwnXObjects(QPDFPageObjectHelper& page, QPDFObjectHandle& resources) {
    // Asked for with copying, so resources inherited from the page tree become this page's own
    // before they are changed.
    resources = page.getAttribute("/Resources", true);
    if (!resources.isDictionary()) {
        resources = QPDFObjectHandle::newDictionary();
        page.getObjectHandle().replaceKey("/Resources", resources);
    }
    QPDFObjectHandle xobjects = resources.getKey("/XObject");
    if (!xobjects.isDictionary())
        xobjects = QPDFObjectHandle::newDictionary();
    else if (xobjects.isIndirect())
        xobjects = xobjects.shallowCopy();
    resources.replaceKey("/XObject", xobjects);
    return xobjects;
}

// Draws a form over a page, leaving the page's own drawing state closed off beneath it.
void DrawOver(QPDF& out, QPDFPageObjectHelper& page, QPDFObjectHandle form) {
    QPDFObjectHandle resources;
    QPDFObjectHandle xobjects = OwnXObjects(page, resources);
    int suffix = 0;
    // Picks a name starting with /Hv that the page's resources do not use yet, so none of the
    // page's own XObjects is replaced.
    const std::string name = resources.getUniqueResourceName("/Hv", suffix);
    xobjects.replaceKey(name, form);
    // The form is scaled and moved to fill the page's media box, with the form's own
    // transformations undone. The returned text is the content that draws it.
    const std::string placed = page.placeFormXObject(
        form, name, page.getMediaBox().getArrayAsRectangle(), true, true, true);
    // The page's original content is wrapped in q ... Q, so any transformation or colour it leaves
    // set is undone before the overlay is drawn. The newline before Q separates it from content
    // that does not end in whitespace.
    page.addPageContents(QPDFObjectHandle::newStream(&out, "q\n"), true);
    page.addPageContents(QPDFObjectHandle::newStream(&out, "\nQ\n" + placed), false);
}

// Reads the overlay into `drawn`, which the caller keeps alive until the output is written, since
// the copied forms are read from it then. A mismatch in page counts fails the whole write: 5 pages
// with a 4-page overlay gives "the overlay has 4 pages for 5".
void Overlay(QPDF& out, std::vector<QPDFPageObjectHelper>& pages, const fs::path& overlay,
             QPDF& drawn) {
    OpenQuietly(drawn, overlay);
    std::vector<QPDFPageObjectHelper> over = QPDFPageDocumentHelper(drawn).getAllPages();
    if (over.size() != pages.size())
        throw std::runtime_error("the overlay has " + std::to_string(over.size()) + " pages for " +
                                 std::to_string(pages.size()));
    for (std::size_t i = 0; i < pages.size(); ++i)
        DrawOver(out, pages[i], out.copyForeignObject(over[i].getFormXObjectForPage()));
}

struct OutlineEntry {
    std::string title;
    QPDFObjectHandle page;
};

// A destination at the top left corner of a page, keeping the reader's zoom.
QPDFObjectHandle TopOf(QPDFObjectHandle page) {
    const double top = QPDFPageObjectHelper(page).getMediaBox().getArrayAsRectangle().ury;
    return QPDFObjectHandle::newArray(
        {page, QPDFObjectHandle::newName("/XYZ"), QPDFObjectHandle::newInteger(0),
         QPDFObjectHandle::newReal(top, 2), QPDFObjectHandle::newNull()});
}

// A flat outline: every item points to the root as its parent and to its neighbours through /Prev
// and /Next. A positive /Count shows the items expanded, and /UseOutlines opens the outline panel.
// Nothing is added for no entries.
void AddOutline(QPDF& out, const std::vector<OutlineEntry>& entries) {
    if (entries.empty())
        return;
    QPDFObjectHandle outlines = out.makeIndirectObject(QPDFObjectHandle::newDictionary());
    outlines.replaceKey("/Type", QPDFObjectHandle::newName("/Outlines"));
    std::vector<QPDFObjectHandle> items;
    for (const OutlineEntry& entry : entries) {
        QPDFObjectHandle item = out.makeIndirectObject(QPDFObjectHandle::newDictionary());
        item.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(entry.title));
        item.replaceKey("/Parent", outlines);
        item.replaceKey("/Dest", TopOf(entry.page));
        if (!items.empty()) {
            item.replaceKey("/Prev", items.back());
            items.back().replaceKey("/Next", item);
        }
        items.push_back(item);
    }
    outlines.replaceKey("/First", items.front());
    outlines.replaceKey("/Last", items.back());
    outlines.replaceKey("/Count",
                        QPDFObjectHandle::newInteger(static_cast<long long>(items.size())));
    QPDFObjectHandle root = out.getRoot();
    root.replaceKey("/Outlines", outlines);
    root.replaceKey("/PageMode", QPDFObjectHandle::newName("/UseOutlines"));
}

// Replaces the trailer's /Info. Write calls this on a document made by emptyPDF, so no earlier
// properties are lost.
void SetTitle(QPDF& out, const std::string& title) {
    QPDFObjectHandle info = out.makeIndirectObject(QPDFObjectHandle::newDictionary());
    info.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(title));
    info.replaceKey("/Producer", QPDFObjectHandle::newUnicodeString("Halvoret"));
    out.getTrailer().replaceKey("/Info", info);
}

// The page a named destination of the document leads to, counted from 0; -1 when there is
// no such destination or it leads to no page of the document.
long PageOfDestination(QPDF& pdf, const std::vector<QPDFPageObjectHelper>& pages,
                       const std::string& name) {
    // Only the catalog's /Dests dictionary is searched. A destination is either an array or a
    // dictionary holding it under /D, and its first item is the target page, matched by object and
    // generation number.
    QPDFObjectHandle dests = pdf.getRoot().getKey("/Dests");
    if (!dests.isDictionary())
        return -1;
    QPDFObjectHandle dest = dests.getKey("/" + name);
    if (dest.isDictionary())
        dest = dest.getKey("/D");
    if (!dest.isArray() || dest.getArrayNItems() < 1)
        return -1;
    const QPDFObjGen page = dest.getArrayItem(0).getObjGen();
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i].getObjectHandle().getObjGen() == page)
            return static_cast<long>(i);
    return -1;
}

// Where each of `count` parts starts in a file they were printed into one after the other.
std::vector<std::size_t> PartStarts(QPDF& pdf, const std::vector<QPDFPageObjectHelper>& pages,
                                    std::size_t count) {
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 1; i < count; ++i) {
        const long page = PageOfDestination(pdf, pages, PartMarker(i));
        if (page < 0)
            throw std::runtime_error("the start of part " + std::to_string(i + 1) +
                                     " is not marked");
        if (static_cast<std::size_t>(page) <= starts.back())
            throw std::runtime_error("part " + std::to_string(i + 1) +
                                     " does not start on a page of its own");
        starts.push_back(static_cast<std::size_t>(page));
    }
    return starts;
}

} // namespace

// Defined here rather than in the header because destroying the unique_ptr<Part> members needs
// Part to be a complete type.
PdfAssembly::PdfAssembly() = default;
PdfAssembly::~PdfAssembly() = default;

bool PdfAssembly::AddPart(const std::string& title, const fs::path& pdf, std::string& error) {
    // With a single title PartStarts looks for no marker, so the whole file becomes one part.
    return AddParts({title}, pdf, error);
}

bool PdfAssembly::AddParts(const std::vector<std::string>& titles, const fs::path& pdf,
                           std::string& error) {
    // Parts are collected here first and moved into the members only after everything has
    // succeeded, so a failure adds nothing.
    std::vector<std::unique_ptr<Part>> parts;
    try {
        auto file = std::make_shared<QPDF>();
        OpenQuietly(*file, pdf);
        const std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(*file).getAllPages();
        // A file cut short is read only by repairing it, and then with pages missing.
        if (file->anyWarnings())
            throw std::runtime_error("the file is damaged or cut short");
        std::vector<std::size_t> starts = PartStarts(*file, pages, titles.size());
        // The page count is the end of the last part. For starts {0, 4, 9} and 12 pages the parts
        // get pages [0,4), [4,9) and [9,12).
        starts.push_back(pages.size());
        for (std::size_t i = 0; i < titles.size(); ++i) {
            auto part = std::make_unique<Part>();
            part->title = titles[i];
            part->pdf = file;
            part->pages.assign(pages.begin() + static_cast<long>(starts[i]),
                               pages.begin() + static_cast<long>(starts[i + 1]));
            parts.push_back(std::move(part));
        }
    } catch (const std::exception& e) {
        // qpdf reports parse errors as exceptions derived from std::exception, so every reading
        // failure ends up in this one message.
        error = texts::FillText(Tr(HV_TEXT("hv", "%1 is not a readable PDF file: %2")),
                                {pdf.string(), e.what()});
        return false;
    }
    for (auto& part : parts) {
        for (QPDFPageObjectHelper& page : part->pages)
            m_pages.push_back(SizeOf(page));
        m_parts.push_back(std::move(part));
    }
    return true;
}

bool PdfAssembly::Write(const fs::path& overlay, const std::string& title, const fs::path& target,
                        std::string& error) {
    std::string bytes;
    try {
        QPDF out;
        out.setSuppressWarnings(true);
        out.emptyPDF();
        QPDFPageDocumentHelper document(out);
        std::vector<std::size_t> firstPages;
        std::size_t added = 0;
        for (const auto& part : m_parts) {
            firstPages.push_back(added);
            for (QPDFPageObjectHelper& page : part->pages)
                document.addPage(page, false);
            added += part->pages.size();
        }
        // Fetched again so the overlay and the outline work on the copies in `out`, not on the
        // source pages.
        std::vector<QPDFPageObjectHelper> pages = document.getAllPages();
        // Declared here so the overlay's document lives until writer.write() has read the forms
        // copied from it.
        QPDF drawn;
        if (!overlay.empty())
            Overlay(out, pages, overlay, drawn);
        std::vector<OutlineEntry> outline;
        // Empty parts get no entry: they have no first page to lead to.
        for (std::size_t i = 0; i < m_parts.size(); ++i)
            if (!m_parts[i]->pages.empty())
                outline.push_back({m_parts[i]->title, pages[firstPages[i]].getObjectHandle()});
        AddOutline(out, outline);
        SetTitle(out, title);
        // Made in memory and written by the one checked path: the writer's own file output
        // does not report every failed write.
        QPDFWriter writer(out);
        writer.setOutputMemory();
        writer.setObjectStreamMode(qpdf_o_generate);
        writer.setCompressStreams(true);
        writer.write();
        // Checked after writing, because the source files' content is read during the write, and
        // damage found then is recorded as warnings of the source documents.
        for (const auto& part : m_parts)
            if (part->pdf->anyWarnings())
                throw std::runtime_error(part->title + ": its pages are damaged or cut short");
        const auto buffer = writer.getBufferSharedPointer();
        bytes.assign(reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize());
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    // Outside the try block: the target is touched only after the whole document has been built.
    return WriteWholeFile(target, bytes, error);
}

std::vector<std::size_t> PdfAssembly::PartPageCounts() const {
    std::vector<std::size_t> counts;
    for (const auto& part : m_parts)
        counts.push_back(part->pages.size());
    return counts;
}

// The keys of /Dests begin with '/', which is dropped here and added back by PageOfDestination.
// Destinations that lead to no page are left out, and any read error empties the whole map.
std::map<std::string, int> NamedDestinationPages(const fs::path& pdf) {
    std::map<std::string, int> named;
    try {
        QPDF file;
        OpenQuietly(file, pdf);
        const std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(file).getAllPages();
        QPDFObjectHandle dests = file.getRoot().getKey("/Dests");
        if (!dests.isDictionary())
            return named;
        for (const std::string& key : dests.getKeys()) {
            const long page = PageOfDestination(file, pages, key.substr(1));
            if (page >= 0)
                named[key.substr(1)] = static_cast<int>(page);
        }
    } catch (const std::exception&) {
        named.clear();
    }
    return named;
}

// Counts the pages qpdf reads. Unlike AddParts, this does not check for warnings.
int PdfPageCount(const fs::path& pdf) {
    try {
        QPDF file;
        OpenQuietly(file, pdf);
        return static_cast<int>(QPDFPageDocumentHelper(file).getAllPages().size());
    } catch (const std::exception&) {
        return -1;
    }
}

} // namespace hv

/*
 * Tests PdfAssembly, which joins PDF parts into one document with an outline entry per part, an
 * optional overlay stamped page by page, and a document title. WritePdf builds simple input files
 * with qpdf. MarkPages adds the named destinations that let one printed file be cut into several
 * parts. ReadOutline reads the finished outline back as titles with 1-based page numbers. The
 * tests check page order, overlay text on each page, outline targets, the title via pdfinfo and
 * refusals with their error texts. They also check that a failure leaves the target untouched and
 * no stray files behind.
 */
#include "FileBytes.h"
#include "PdfText.h"
#include "TempDir.h"
#include "printing/CombinedPage.h"
#include "printing/PdfAssembly.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

namespace hv::test {
namespace {

namespace fs = std::filesystem;

// A PDF whose pages each say one text in a standard font, as the engine's pages would.
// The text stands at height y (points from the bottom).
void WritePdf(const fs::path& file, const std::vector<std::string>& pageTexts, double width = 595,
              double height = 842, int y = 400) {
    // All pages share one indirect Helvetica font, and each page gets its own stream showing the
    // text at x=72 and the given y. The text goes into a PDF string unescaped, so the texts used
    // here contain no parentheses or backslashes.
    QPDF pdf;
    pdf.emptyPDF();
    QPDFObjectHandle font = pdf.makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"));
    QPDFPageDocumentHelper pages(pdf);
    for (const std::string& text : pageTexts) {
        QPDFObjectHandle page = QPDFObjectHandle::parse("<< /Type /Page >>");
        page.replaceKey("/MediaBox", QPDFObjectHandle::newArray(
                                         QPDFObjectHandle::Rectangle(0, 0, width, height)));
        QPDFObjectHandle fonts = QPDFObjectHandle::newDictionary();
        fonts.replaceKey("/F1", font);
        QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
        resources.replaceKey("/Font", fonts);
        page.replaceKey("/Resources", resources);
        page.replaceKey("/Contents",
                        QPDFObjectHandle::newStream(&pdf, "BT /F1 12 Tf 72 " + std::to_string(y) +
                                                              " Td (" + text + ") Tj ET"));
        // Passing false appends the page after the pages already added.
        pages.addPage(QPDFPageObjectHelper(pdf.makeIndirectObject(page)), false);
    }
    const std::string name = file.string(); // the writer keeps the name
    QPDFWriter writer(pdf, name.c_str());
    writer.write();
}

// Gives a PDF named destinations, each leading to a page (counted from 0), as the engine
// writes them for the places links in a page lead to.
void MarkPages(const fs::path& file, const std::vector<std::pair<std::string, int>>& marks) {
    // Each mark becomes an /XYZ destination array on the named page's object. The page index is
    // not checked, so every mark must name an existing page.
    QPDF pdf;
    pdf.processFile(file.string().c_str());
    const std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
    QPDFObjectHandle dests = QPDFObjectHandle::newDictionary();
    for (const auto& [name, page] : marks)
        dests.replaceKey("/" + name,
                         QPDFObjectHandle::newArray(
                             {pages[static_cast<std::size_t>(page)].getObjectHandle(),
                              QPDFObjectHandle::newName("/XYZ"), QPDFObjectHandle::newInteger(0),
                              QPDFObjectHandle::newInteger(800), QPDFObjectHandle::newInteger(0)}));
    pdf.getRoot().replaceKey("/Dests", pdf.makeIndirectObject(dests));
    // Written to a side file and renamed over the input, so the input is not overwritten while it
    // is still being read.
    const std::string marked = file.string() + ".marked";
    QPDFWriter writer(pdf, marked.c_str());
    writer.write();
    fs::rename(marked, file);
}

struct Outline {
    std::string title;
    int page; // counted from 1
};

// Maps each top-level outline item to its page by comparing object ids with the document's pages;
// an item whose target matches no page keeps number 0.
std::vector<Outline> ReadOutline(const fs::path& file) {
    QPDF pdf;
    pdf.processFile(file.string().c_str());
    const std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
    std::vector<Outline> entries;
    for (QPDFOutlineObjectHelper& item : QPDFOutlineDocumentHelper(pdf).getTopLevelOutlines()) {
        const auto target = item.getDestPage().getObjGen();
        int number = 0;
        for (std::size_t i = 0; i < pages.size(); ++i)
            if (pages[i].getObjectHandle().getObjGen() == target)
                number = static_cast<int>(i) + 1;
        entries.push_back({item.getTitle(), number});
    }
    return entries;
}

class PrintingAssemblyTest : public ::testing::Test {
protected:
    fs::path File(const std::string& name) const { return dir.path() / name; }

    TempDir dir;
};

TEST_F(PrintingAssemblyTest, JoinsThePartsInOrderWithTheOverlayOnEveryPageAndAnOutline) {
    WritePdf(File("a.pdf"), {"Alpha one", "Alpha two"});
    WritePdf(File("b.pdf"), {"Beta one"});
    // c.pdf is landscape, 842 wide by 595 high, to check that each page keeps its own size.
    WritePdf(File("c.pdf"), {"Gamma one", "Gamma two", "Gamma three"}, 842, 595);
    // The overlay has one page per output page, with its text low at y=40 so it does not overlap
    // the bodies.
    WritePdf(File("over.pdf"), {"Over 1", "Over 2", "Over 3", "Over 4", "Over 5", "Over 6"}, 595,
             842, 40);

    PdfAssembly assembly;
    std::string error;
    ASSERT_TRUE(assembly.AddPart("Composite", File("a.pdf"), error)) << error;
    ASSERT_TRUE(assembly.AddPart("Blood Lipids", File("b.pdf"), error)) << error;
    ASSERT_TRUE(assembly.AddPart("Männer & Frauen", File("c.pdf"), error)) << error;
    // 2 + 1 + 3 = 6 pages are recorded at AddPart time, each with its own width and height.
    ASSERT_EQ(assembly.Pages().size(), 6u);
    EXPECT_EQ(assembly.Pages()[0].width, 595);
    EXPECT_EQ(assembly.Pages()[5].width, 842);
    EXPECT_EQ(assembly.Pages()[5].height, 595);

    ASSERT_TRUE(assembly.Write(File("over.pdf"), "Reports of test 7", File("out.pdf"), error))
        << error;
    ASSERT_EQ(PdfPageCount(File("out.pdf")), 6);
    const char* bodies[] = {"Alpha one", "Alpha two", "Beta one",
                            "Gamma one", "Gamma two", "Gamma three"};
    for (int page = 1; page <= 6; ++page) {
        const std::string text = PdfText(File("out.pdf"), page);
        EXPECT_NE(text.find(bodies[page - 1]), std::string::npos) << page << ": " << text;
        // Overlay page n must land on output page n.
        EXPECT_NE(text.find("Over " + std::to_string(page)), std::string::npos) << text;
    }
    const std::vector<Outline> outline = ReadOutline(File("out.pdf"));
    ASSERT_EQ(outline.size(), 3u);
    EXPECT_EQ(outline[0].title, "Composite");
    // Each part's entry points at its first page: 1, then 1+2=3, then 3+1=4.
    EXPECT_EQ(outline[0].page, 1);
    EXPECT_EQ(outline[1].title, "Blood Lipids");
    EXPECT_EQ(outline[1].page, 3);
    EXPECT_EQ(outline[2].title, "Männer & Frauen");
    EXPECT_EQ(outline[2].page, 4);
    // The title must reach the document information that pdfinfo prints.
    EXPECT_NE(CommandOutput("pdfinfo " + Quoted(File("out.pdf"))).find("Reports of test 7"),
              std::string::npos);
    // Nothing is left beside the target.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 5);
}

TEST_F(PrintingAssemblyTest, PartsPrintedIntoOneFileAreToldApartByTheirMarkedStarts) {
    WritePdf(File("a.pdf"), {"Alpha one"});
    WritePdf(File("together.pdf"), {"Beta one", "Beta two", "Gamma one", "Delta one", "Delta two"});
    // Pages count from 0. Marker 1 sits on page 2 ("Gamma one") and marker 2 on page 3 ("Delta
    // one"). The first part starts the file and needs no mark.
    MarkPages(File("together.pdf"), {{PartMarker(1), 2}, {PartMarker(2), 3}});

    const std::map<std::string, int> named = {{PartMarker(1), 2}, {PartMarker(2), 3}};
    EXPECT_EQ(NamedDestinationPages(File("together.pdf")), named);
    EXPECT_TRUE(NamedDestinationPages(File("a.pdf")).empty());

    PdfAssembly assembly;
    std::string error;
    ASSERT_TRUE(assembly.AddPart("Alpha", File("a.pdf"), error)) << error;
    ASSERT_TRUE(assembly.AddParts({"Beta", "Gamma", "Delta"}, File("together.pdf"), error))
        << error;
    ASSERT_EQ(assembly.Pages().size(), 6u);
    // One page from a.pdf, then the marks split together.pdf into Beta pages 0-1, Gamma page 2 and
    // Delta pages 3-4.
    EXPECT_EQ(assembly.PartPageCounts(), std::vector<std::size_t>({1, 2, 1, 2}));
    // An empty overlay path means the parts are written without an overlay.
    ASSERT_TRUE(assembly.Write({}, "T", File("out.pdf"), error)) << error;
    const std::vector<Outline> outline = ReadOutline(File("out.pdf"));
    ASSERT_EQ(outline.size(), 4u);
    const std::vector<std::pair<std::string, int>> expected = {
        {"Alpha", 1}, {"Beta", 2}, {"Gamma", 4}, {"Delta", 5}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(outline[i].title, expected[i].first);
        EXPECT_EQ(outline[i].page, expected[i].second) << expected[i].first;
        EXPECT_NE(PdfText(File("out.pdf"), expected[i].second).find(expected[i].first + " one"),
                  std::string::npos);
    }
    // The engine's marks are not carried into the document.
    QPDF out;
    out.processFile(File("out.pdf").string().c_str());
    EXPECT_FALSE(out.getRoot().hasKey("/Dests"));
}

TEST_F(PrintingAssemblyTest, PartsWhoseStartsAreNotMarkedInOrderAreRefusedWhole) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, int>> marks;
        const char* reason;
    };
    // Each case names the first part whose start fails the check. The parts must begin on distinct
    // pages after page 0, in rising order.
    const std::vector<Case> cases = {
        {"no marks", {}, "the start of part 2 is not marked"},
        {"the last part unmarked", {{PartMarker(1), 1}}, "the start of part 3 is not marked"},
        {"two parts on one page",
         {{PartMarker(1), 1}, {PartMarker(2), 1}},
         "part 3 does not start on a page of its own"},
        {"the second part on the first page",
         {{PartMarker(1), 0}, {PartMarker(2), 2}},
         "part 2 does not start on a page of its own"},
        {"backwards", {{PartMarker(1), 2}, {PartMarker(2), 1}}, "part 3 does not start"},
    };
    for (const Case& c : cases) {
        WritePdf(File("together.pdf"), {"One", "Two", "Three"});
        MarkPages(File("together.pdf"), c.marks);
        PdfAssembly assembly;
        std::string error;
        EXPECT_FALSE(assembly.AddParts({"A", "B", "C"}, File("together.pdf"), error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        // A refused AddParts must add no page at all, not even the parts before the faulty mark.
        EXPECT_TRUE(assembly.Pages().empty()) << c.what;
    }
}

TEST_F(PrintingAssemblyTest, FailuresSayWhyAndLeaveTheTargetAsItWas) {
    WritePdf(File("a.pdf"), {"Alpha one", "Alpha two"});
    WritePdf(File("short.pdf"), {"Over 1"});
    // Starts like a PDF but has no valid structure.
    std::ofstream(File("broken.pdf")) << "%PDF-1.4 this is no PDF";
    // An existing target lets the test prove that failed writes leave it unchanged.
    std::ofstream(File("out.pdf")) << "the earlier document";

    PdfAssembly assembly;
    std::string error;
    EXPECT_FALSE(assembly.AddPart("Broken", File("broken.pdf"), error));
    EXPECT_NE(error.find("broken.pdf is not a readable PDF file"), std::string::npos) << error;
    EXPECT_FALSE(assembly.AddPart("Missing", File("missing.pdf"), error));
    // Failed AddPart calls add no pages.
    EXPECT_TRUE(assembly.Pages().empty());

    ASSERT_TRUE(assembly.AddPart("Alpha", File("a.pdf"), error)) << error;
    error.clear();
    // One overlay page for two part pages is refused before anything is written, with the exact
    // message below.
    EXPECT_FALSE(assembly.Write(File("short.pdf"), "T", File("out.pdf"), error));
    EXPECT_EQ(error, "the overlay has 1 pages for 2");
    EXPECT_EQ(ReadBytes(File("out.pdf")), "the earlier document");

    error.clear();
    // A target in a folder that does not exist fails. The folder still holds only a, short, broken
    // and out, so no temporary file is left.
    EXPECT_FALSE(assembly.Write({}, "T", File("no folder") / "out.pdf", error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 4);

    // Without an overlay the parts are joined as they are, replacing the earlier document.
    ASSERT_TRUE(assembly.Write({}, "T", File("out.pdf"), error)) << error;
    EXPECT_EQ(PdfPageCount(File("out.pdf")), 2);
    // PdfPageCount gives -1 for a file it cannot read.
    EXPECT_EQ(PdfPageCount(File("broken.pdf")), -1);
}

} // namespace
} // namespace hv::test

/*
 * Tests the HTML helpers that let several report pages print as one document. SplitPage cuts a
 * page into its shared head, up to and including the body tag, and its own body. It closes
 * whatever the body leaves open and refuses pages it cannot take apart. CombinedPage joins split
 * pages under the first head with a base address, giving each page a marked start and a page break
 * before every page but the first. It can also mark a notice that a page states exactly once.
 * EvenCuts picks where to cut a run of sizes into parts of about equal total.
 */
#include "printing/CombinedPage.h"

#include <gtest/gtest.h>

namespace hv::test {
namespace {

// The head of a typical report page, ending with its body tag, which SplitPage must return
// unchanged.
const std::string kHead = "<html>\n<head>\n<title>Test Report</title>\n<STYLE>TD { FONT-SIZE: "
                          "11pt }</STYLE>\n</head>\n<body style=\"background-position:center\">";

// Wraps a body in kHead and a tail, by default the usual body and html ends.
std::string Page(const std::string& body, const std::string& tail = "\n</body>\n</html>") {
    return kHead + body + tail;
}

TEST(PrintingCombinedPageTest, SplitsAPageIntoItsSharedHeadAndItsOwnBody) {
    const auto pieces = SplitPage(Page("<TABLE><TR><TD><B>Name:</B></TD></TR></TABLE>"));
    ASSERT_TRUE(pieces);
    EXPECT_EQ(pieces->head, kHead);
    // The newline before </body> stays at the end of the body.
    EXPECT_EQ(pieces->body, "<TABLE><TR><TD><B>Name:</B></TD></TR></TABLE>\n");
    // Upper-case tags and nothing after the body's end are read the same way.
    const auto upper = SplitPage("<HTML><HEAD></HEAD><BODY>text<br></BODY>");
    ASSERT_TRUE(upper);
    EXPECT_EQ(upper->head, "<HTML><HEAD></HEAD><BODY>");
    EXPECT_EQ(upper->body, "text<br>");
}

TEST(PrintingCombinedPageTest, WhatAPageLeavesOpenIsClosedAtItsEnd) {
    struct Case {
        const char* what;
        std::string body;
        std::string closed;
    };
    const std::vector<Case> cases = {
        {"a table", "<TABLE cellSpacing=0><TR><TD>Reference", "</table>"},
        {"bold in a closed table", "<table><tr><td><B>Name:</td></tr></table>", "</b>"},
        {"a font and a link", "<font size=3>large <a href=x>link", "</a></font>"},
        {"two tables and a block", "<div><table><tr><td><table>", "</table></table></div>"},
        {"nothing", "<br><hr><bdo>x</bdo><small>y</small>", ""},
    };
    for (const Case& c : cases) {
        const auto pieces = SplitPage(Page(c.body));
        ASSERT_TRUE(pieces) << c.what;
        // Open tags are closed after the body's trailing newline, innermost first. Void tags and
        // balanced pairs add nothing.
        EXPECT_EQ(pieces->body, c.body + "\n" + c.closed) << c.what;
    }
}

TEST(PrintingCombinedPageTest, PagesThatCannotJoinOthersAreLeftAlone) {
    struct Case {
        const char* what;
        std::string text;
    };
    // Each case is refused outright rather than split badly: a missing part, a blank body, text
    // after the end, or a close tag with no matching open tag.
    const std::vector<Case> cases = {
        {"no head", "<html><body>text</body></html>"},
        {"no body", "<html><head></head>text</html>"},
        {"no end of the body", kHead + "text"},
        {"nothing in the body", Page(" \n ")},
        {"text after the end", Page("text", "</body></html><p>more</p>")},
        {"a table closed once too often", Page("<table></table></TABLE>")},
        {"a block closed that it did not open", Page("text</div>")},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(SplitPage(c.text)) << c.what;
}

TEST(PrintingCombinedPageTest, ShowsThePagesInOrderEachFromANewSheetWithAMarkedStart) {
    const std::vector<PagePieces> pages = {
        {kHead, "<p>First</p>"}, {kHead, "<p>Second</p>"}, {kHead, "<p>Third</p>"}};
    // The base address makes relative links in every page resolve against the folder the pages
    // came from.
    const std::string page = CombinedPage(pages, "file:///srv/app/Reports/");
    // The first page's head, reading relative addresses from the pages' folder.
    EXPECT_EQ(page.find("<html>\n<head>\n<base href=\"file:///srv/app/Reports/\">"), 0u);
    EXPECT_NE(page.find("<body style=\"background-position:center\">"), std::string::npos);
    std::size_t last = 0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Each start is the target of a link, so the engine keeps it as a destination.
        EXPECT_NE(page.find("<a href=\"#" + PartMarker(i) + "\"></a>"), std::string::npos);
        const std::size_t start = page.find("id=\"" + PartMarker(i) + "\"");
        ASSERT_NE(start, std::string::npos) << i;
        // Each part's start must come after the previous part's body, so the pages keep their
        // order.
        EXPECT_GT(start, last);
        const std::size_t body = page.find(pages[i].body, start);
        EXPECT_NE(body, std::string::npos) << i;
        const bool breaks = page.find("break-before: page", start) < body;
        // Only the second and later pages start on a new sheet.
        EXPECT_EQ(breaks, i > 0) << i;
        last = body;
    }
    EXPECT_EQ(page.substr(page.size() - 16), "</body>\n</html>\n");
    // The joined page must itself pass SplitPage, so it can be split again.
    EXPECT_TRUE(SplitPage(page)) << "a combined page is a whole page itself";
}

TEST(PrintingCombinedPageTest, MarksTheNoticeOfEachPageThatStatesItOnce) {
    const std::string notice = "Values are generated.";
    const std::vector<PagePieces> pages = {{kHead, "<p>First</p><td>Values are generated.</td>"},
                                           {kHead, "<p>Second</p>"},
                                           {kHead, "Values are generated. Values are generated."}};
    // Only page 0 states the notice exactly once, inside a cell, so only it gets a marked span and
    // a link to it.
    const std::string page = CombinedPage(pages, "file:///r/", notice);
    EXPECT_NE(page.find("<a href=\"#" + NoticeMarker(0) + "\"></a>"), std::string::npos);
    EXPECT_NE(page.find("<td><span id=\"" + NoticeMarker(0) + "\">" + notice + "</span></td>"),
              std::string::npos);
    // Not stated, or stated twice: the sheets are read instead.
    for (std::size_t i : {1u, 2u})
        EXPECT_EQ(page.find(NoticeMarker(i)), std::string::npos) << i;
    // Without a notice argument no span is written at all.
    EXPECT_EQ(CombinedPage(pages, "file:///r/").find("span"), std::string::npos);
}

TEST(PrintingCombinedPageTest, CutsARunIntoPartsOfAboutTheSameSize) {
    struct Case {
        std::vector<std::uintmax_t> sizes;
        int ways;
        std::vector<std::size_t> cuts;
    };
    // A cut is the index where a new part begins. For {9,1,1,1} in 2 ways, a cut at 1 gives 9
    // against 3, which beats 10 against 2 at a cut of 2. Fewer items than ways, or one way, gives
    // no cuts.
    const std::vector<Case> cases = {
        {{}, 2, {}},
        {{5}, 2, {}},
        {{5, 5}, 2, {1}},
        {{1, 1, 1, 1}, 2, {2}},
        {{9, 1, 1, 1}, 2, {1}},
        {{1, 1, 1, 9}, 2, {3}},
        {{3, 3, 3, 3, 3, 3}, 3, {2, 4}},
        {{4, 4, 4}, 1, {}},
        {{0, 0, 0}, 2, {1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EvenCuts(c.sizes, c.ways), c.cuts) << c.sizes.size() << " in " << c.ways;
}

} // namespace
} // namespace hv::test

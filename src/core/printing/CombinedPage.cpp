#include "printing/CombinedPage.h"

#include "common/CaseFolding.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numeric>

namespace hv {
namespace {

bool NameEnds(char c) {
    return c == '>' || c == '/' || std::isspace(static_cast<unsigned char>(c)) != 0;
}

// How often a tag is opened in lower-case text ("<b>", "<b class=x>", but not "<br>").
std::size_t Opened(const std::string& text, std::string_view tag) {
    std::size_t count = 0;
    const std::string open = "<" + std::string(tag);
    for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
        const std::size_t after = at + open.size();
        if (after < text.size() && NameEnds(text[after]))
            ++count;
    }
    return count;
}

std::size_t Closed(const std::string& text, std::string_view tag) {
    std::size_t count = 0;
    const std::string close = "</" + std::string(tag);
    for (std::size_t at = text.find(close); at != std::string::npos;
         at = text.find(close, at + 1)) {
        const std::size_t after = at + close.size();
        if (after < text.size() && NameEnds(text[after]))
            ++count;
    }
    return count;
}

// Tables and the text styles a browser carries on past an element that ends while they
// are open, tables first: closing a table closes what was opened inside it.
constexpr std::array<std::string_view, 17> kMustClose = {
    "table", "a",     "b",      "big",    "code", "em", "font", "i",     "nobr",
    "s",     "small", "strike", "strong", "tt",   "u",  "div",  "center"};

// The end tags that close what a page's body leaves open (a browser ignores an end tag
// with nothing open to close, so one too many does no harm); nullopt when the body closes
// more than it opens, which would end what encloses it.
std::optional<std::string> Closers(const std::string& lowerBody) {
    std::string closers;
    for (const std::string_view tag : kMustClose) {
        const std::size_t opened = Opened(lowerBody, tag);
        const std::size_t closed = Closed(lowerBody, tag);
        if (closed > opened)
            return std::nullopt;
        for (std::size_t i = closed; i < opened; ++i)
            closers += "</" + std::string(tag) + ">";
    }
    return closers;
}

constexpr std::string_view kPartClass = "halvoret-part";

bool OnlyBlanks(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

// Wraps the one place body says text in an element named name; false when it says it not
// exactly once.
bool MarkOnce(std::string& body, std::string_view text, const std::string& name) {
    const std::size_t at = text.empty() ? std::string::npos : body.find(text);
    if (at == std::string::npos || body.find(text, at + 1) != std::string::npos)
        return false;
    body.insert(at + text.size(), "</span>");
    body.insert(at, "<span id=\"" + name + "\">");
    return true;
}

} // namespace

std::optional<PagePieces> SplitPage(std::string_view text) {
    const std::string lower = AsciiLower(text);
    const std::size_t head = lower.find("<head>");
    std::size_t bodyTag = lower.find("<body");
    while (bodyTag != std::string::npos && bodyTag + 5 < lower.size() &&
           !NameEnds(lower[bodyTag + 5]))
        bodyTag = lower.find("<body", bodyTag + 1);
    if (head == std::string::npos || bodyTag == std::string::npos || bodyTag < head)
        return std::nullopt;
    const std::size_t bodyStart = lower.find('>', bodyTag);
    const std::size_t bodyEnd = lower.rfind("</body>");
    if (bodyStart == std::string::npos || bodyEnd == std::string::npos || bodyEnd <= bodyStart)
        return std::nullopt;
    std::string_view tail = std::string_view(lower).substr(bodyEnd + 7);
    const std::size_t html = tail.find("</html>");
    if (html != std::string_view::npos && OnlyBlanks(tail.substr(0, html)))
        tail.remove_prefix(html + 7);
    if (!OnlyBlanks(tail))
        return std::nullopt;
    const std::string lowerBody = lower.substr(bodyStart + 1, bodyEnd - bodyStart - 1);
    const std::optional<std::string> closers = Closers(lowerBody);
    // A page with nothing in its body prints a blank sheet of its own, not so among others.
    if (!closers || OnlyBlanks(lowerBody))
        return std::nullopt;
    return PagePieces{std::string(text.substr(0, bodyStart + 1)),
                      std::string(text.substr(bodyStart + 1, bodyEnd - bodyStart - 1)) + *closers};
}

std::string PartMarker(std::size_t index) {
    return "halvoret-part-" + std::to_string(index);
}

std::string NoticeMarker(std::size_t index) {
    return "halvoret-notice-" + std::to_string(index);
}

std::string CombinedPage(const std::vector<PagePieces>& pages, std::string_view base,
                         std::string_view notice) {
    if (pages.empty())
        return {};
    const std::string& head = pages.front().head;
    const std::size_t afterHead = AsciiLower(head).find("<head>") + 6;
    std::string page = head.substr(0, afterHead);
    page += "\n<base href=\"" + std::string(base) + "\">";
    // Each page keeps the room the engine leaves around a body (8 pixels) on its own
    // sheets, and so breaks into sheets where it does alone: as padding, which a page break
    // does not cut off as it does a margin.
    page += "\n<style>body { margin: 0 } div." + std::string(kPartClass) +
            " { display: flow-root; padding: 8px }</style>";
    page += head.substr(afterHead);
    // A link to each start makes the engine keep it in the PDF as a named destination.
    std::vector<std::string> bodies;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        page += "<a href=\"#" + PartMarker(i) + "\"></a>";
        bodies.push_back(pages[i].body);
        if (MarkOnce(bodies.back(), notice, NoticeMarker(i)))
            page += "<a href=\"#" + NoticeMarker(i) + "\"></a>";
    }
    for (std::size_t i = 0; i < pages.size(); ++i) {
        page += "\n<div class=\"" + std::string(kPartClass) + "\" id=\"" + PartMarker(i) + "\"";
        if (i > 0)
            page += " style=\"break-before: page\"";
        page += ">" + bodies[i] + "</div>";
    }
    page += "\n</body>\n</html>\n";
    return page;
}

std::vector<std::size_t> EvenCuts(const std::vector<std::uintmax_t>& sizes, int ways) {
    std::vector<std::size_t> cuts;
    const double total =
        static_cast<double>(std::accumulate(sizes.begin(), sizes.end(), std::uintmax_t{0}));
    double sum = 0;
    for (std::size_t i = 0; i + 1 < sizes.size() && static_cast<int>(cuts.size()) + 1 < ways; ++i) {
        sum += static_cast<double>(sizes[i]);
        // Cut after this item when the run it ends is nearer its share of the whole than
        // with the next item too.
        const double share = total * static_cast<double>(cuts.size() + 1) / ways;
        const double next = sum + static_cast<double>(sizes[i + 1]);
        if (std::abs(sum - share) <= std::abs(next - share))
            cuts.push_back(i + 1);
    }
    return cuts;
}

} // namespace hv

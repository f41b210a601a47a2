#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

// Several report pages shown as one page, each starting on a sheet of its own, so the
// browser engine lays them all out in one print. Pages join only when they share the same
// head and body tag (so one style sheet serves them all); a table or text style a page
// leaves open is closed at its end, so that it does not run on into the next page.

// A page file's text cut into what it shares with the others and what is its own.
struct PagePieces {
    std::string head; // from the start up to and including the body tag
    std::string body; // between the body tag and "</body>", with what it leaves open closed
};

// The pieces of a page's text; nullopt when the page cannot join others: no head or body,
// nothing in the body, text after "</body>" but "</html>", or an end tag of a table, text
// style or block more than the body opens.
std::optional<PagePieces> SplitPage(std::string_view text);

// The name of the place where page `index` of a combined page starts; the printed PDF
// keeps it as a named destination on the page's first sheet.
std::string PartMarker(std::size_t index);

// The name of the place where page `index` of a combined page states `notice` (see
// CombinedPage).
std::string NoticeMarker(std::size_t index);

// One page that shows pages one after the other, each from a new sheet; pages all share the
// head of the first. Relative addresses in them are read from the folder `base` (a file
// address ending in "/"). A page that states `notice` (HTML text) once has it marked as
// NoticeMarker, so the sheet that carries it is known without reading the sheets' text.
std::string CombinedPage(const std::vector<PagePieces>& pages, std::string_view base,
                         std::string_view notice = {});

// Cuts a run of items of the given sizes into `ways` consecutive runs of about the same
// total size: the index where each run after the first starts (never more than `ways` - 1,
// none for an empty run).
std::vector<std::size_t> EvenCuts(const std::vector<std::uintmax_t>& sizes, int ways);

} // namespace hv

#include "common/CaseFolding.h"

#include "common/Utf8.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace hv {
namespace {

struct FoldRun {
    char32_t first;
    char32_t last;
    int stride; // 1: every code point of the run folds, 2: every second one
    int delta;  // what folding adds to the code point
};

#include "CaseFoldingTable.inc"

constexpr char32_t kCapitalIWithDot = 0x130;
constexpr char32_t kCombiningDotAbove = 0x307;

// The code point that starts text[at], and its length; 0 when the bytes there are not a
// well-formed UTF-8 sequence.
std::size_t DecodeUtf8(std::string_view text, std::size_t at, char32_t& c) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        c = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, c = lead & 0x1F, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, c = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, c = lead & 0x07, smallest = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (byte(i) & 0x3F);
    }
    if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

char32_t FoldCodePoint(char32_t c) {
    // The runs are sorted and do not overlap: the first run that ends at or after c is the
    // only one that may hold it.
    const auto run =
        std::lower_bound(std::begin(kFoldRuns), std::end(kFoldRuns), c,
                         [](const FoldRun& r, char32_t code) { return r.last < code; });
    if (run == std::end(kFoldRuns) || c < run->first ||
        (c - run->first) % static_cast<char32_t>(run->stride) != 0)
        return c;
    return static_cast<char32_t>(static_cast<std::int64_t>(c) + run->delta);
}

std::string FoldCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(text, at, c);
        if (length == 0) {
            out.push_back(text[at++]);
            continue;
        }
        at += length;
        if (c == kCapitalIWithDot) {
            out.push_back('i');
            AppendUtf8(kCombiningDotAbove, out);
        } else {
            AppendUtf8(FoldCodePoint(c), out);
        }
    }
    return out;
}

std::string_view CharactersKeptByLower() {
    return kKeptByLower;
}

std::string_view FoldsOfCharactersKeptByLower() {
    return kFoldOfKept;
}

std::string AsciiLower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

} // namespace hv

#include "common/Utf16Text.h"

#include "common/WorkFiles.h"

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace hv {

char32_t DecodeUtf8(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i++);
    if (lead < 0x80)
        return lead;
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
        return 0xFFFD;
    }
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size() || (byte(i) & 0xC0) != 0x80)
            return 0xFFFD;
        cp = (cp << 6) | (byte(i++) & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0xFFFD;
    return cp;
}

namespace {

// The four low bytes of w, each followed by a zero byte: four ASCII characters as UTF-16LE,
// as a little-endian machine keeps the number in memory.
constexpr std::uint64_t WidenLowFour(std::uint64_t w) {
    w &= 0xFFFFFFFFULL;
    w = (w | (w << 16)) & 0x0000FFFF0000FFFFULL;
    return (w | (w << 8)) & 0x00FF00FF00FF00FFULL;
}
static_assert(WidenLowFour(0x64636261ULL) == 0x0064006300620061ULL);

// Appends text as UTF-16LE to out. Most of a page is ASCII: eight bytes at a time are
// widened at once while none of them starts a longer sequence.
void AppendUtf16Le(std::string& out, std::string_view text) {
    const std::size_t start = out.size();
    // Every UTF-8 sequence needs at most twice its length in UTF-16 (a surrogate pair for
    // four bytes), so the result fits in twice the input; the high bytes of ASCII stay 0.
    out.resize(start + text.size() * 2, '\0');
    char* const to = out.data() + start;
    const char* const from = text.data();
    std::size_t n = 0;
    const auto put = [&](char32_t unit) {
        to[n++] = static_cast<char>(unit & 0xFF);
        to[n++] = static_cast<char>((unit >> 8) & 0xFF);
    };
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    for (std::size_t i = 0; i < text.size();) {
        std::uint64_t block = kHighBits;
        if (i + 8 <= text.size())
            std::memcpy(&block, from + i, 8);
        if ((block & kHighBits) == 0) {
            if constexpr (std::endian::native == std::endian::little) {
                const std::uint64_t low = WidenLowFour(block);
                const std::uint64_t high = WidenLowFour(block >> 32);
                std::memcpy(to + n, &low, 8);
                std::memcpy(to + n + 8, &high, 8);
            } else {
                for (std::size_t k = 0; k < 8; ++k)
                    to[n + 2 * k] = from[i + k];
            }
            i += 8;
            n += 16;
            continue;
        }
        if (static_cast<unsigned char>(from[i]) < 0x80) {
            to[n] = from[i++];
            n += 2;
            continue;
        }
        const char32_t cp = DecodeUtf8(text, i);
        if (cp < 0x10000) {
            put(cp);
        } else {
            put(0xD800 + ((cp - 0x10000) >> 10));
            put(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
    }
    out.resize(start + n);
}

} // namespace

std::string Utf8ToUtf16Le(std::string_view text) {
    std::string out;
    AppendUtf16Le(out, text);
    return out;
}

std::string Utf16LeFileBytes(std::string_view text) {
    std::string out("\xFF\xFE");
    AppendUtf16Le(out, text);
    return out;
}

bool WriteUtf16LeFile(const std::filesystem::path& file, std::string_view text,
                      std::string& reason) {
    return WriteWholeFile(file, Utf16LeFileBytes(text), reason);
}

} // namespace hv

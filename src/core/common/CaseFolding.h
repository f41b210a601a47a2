#pragma once

#include <string>
#include <string_view>

namespace hv {

// Letter case ignored the same way in every script: Unicode's simple case folding, from a
// table generated out of the Unicode Character Database. "Öberg", "ÖBERG" and "öberg" fold
// alike, as do "Σοφία"/"ΣΟΦΊΑ" and "Ирина"/"ИРИНА"; scripts without case (Chinese, Japanese,
// ...) stay as they are.

// The folded form of one code point; a code point without case is its own.
char32_t FoldCodePoint(char32_t c);

// UTF-8 text with every character folded. Capital I with dot above becomes i followed by a
// combining dot above, as a server's lower() makes it. Bytes that are not valid UTF-8 pass
// unchanged.
std::string FoldCase(std::string_view text);

// Characters a server's lower() leaves as they are although folding changes them (a final
// sigma, the micro sign, ...), and what each folds to: after lower(), replacing these
// character for character gives the folded text.
std::string_view CharactersKeptByLower();
std::string_view FoldsOfCharactersKeptByLower();

// Only the letters A-Z lowered, every other byte kept: for names of tables, columns and
// headings, which are ASCII.
std::string AsciiLower(std::string_view text);

// True when a and b differ at most in the case of the letters A-Z: names of tables, columns,
// settings and roles.
constexpr bool AsciiEqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        const char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
        if (x != y)
            return false;
    }
    return true;
}

} // namespace hv

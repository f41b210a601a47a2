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

} // namespace hv

#pragma once

#include <string>

namespace hv {

// Appends the UTF-8 form of a code point (at most U+10FFFF, not a surrogate) to out.
void AppendUtf8(char32_t c, std::string& out);

} // namespace hv

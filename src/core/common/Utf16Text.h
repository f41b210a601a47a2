#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace hv {

// Pages are stored as UTF-16LE text after the byte-order mark FF FE, whatever charset their
// meta tag names; the program holds them as UTF-8 until then.

// Decodes the UTF-8 sequence at text[i] and moves i past it; U+FFFD for a malformed one.
char32_t DecodeUtf8(std::string_view text, std::size_t& i);

// UTF-8 text as UTF-16LE bytes; malformed input becomes U+FFFD.
std::string Utf8ToUtf16Le(std::string_view text);

// The bytes of a page file: the byte-order mark, then the text as UTF-16LE.
std::string Utf16LeFileBytes(std::string_view text);

// Writes text as UTF-16LE after the byte-order mark in place of whatever the file held, in
// one step (WorkFiles.h): the file is the old one or the whole new one, never a part.
// False with the reason when the file could not be written.
bool WriteUtf16LeFile(const std::filesystem::path& file, std::string_view text,
                      std::string& reason);

} // namespace hv

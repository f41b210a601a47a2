/*
 * Reads and writes single key=value settings in an INI-style station file. Both functions read the
 * whole file through ReadLines, which strips a CR and a UTF-8 byte-order mark, and sort each line
 * with Parse. Sections and keys match ignoring the case of A-Z. Writing rebuilds the list of
 * lines, replacing, removing or adding the entry, and hands the whole text to WriteWholeFile.
 */
#include "common/StationSettings.h"

#include "common/CaseFolding.h"
#include "common/WorkFiles.h"
#include "data/OperatorTexts.h"
#include "l10n/Translate.h"

#include <cctype>
#include <fstream>
#include <vector>

namespace hv {
namespace fs = std::filesystem;

namespace {

// Each char is cast to unsigned char first, since std::isspace on a negative byte of UTF-8 text is
// undefined.
std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A line of the file as the reader sees it.
struct Line {
    enum class Kind { Other, Section, Entry } kind = Kind::Other;
    std::string_view name; // the section or the key
    std::string_view value;
};

// Blank lines and lines starting with ';' or '#' are Other, as is any line with neither brackets
// nor '='. An entry splits at its first '=', so "path = a=b" gives name "path" and value "a=b".
// The views point into text, which must outlive the result.
Line Parse(std::string_view text) {
    const std::string_view line = Trim(text);
    if (line.empty() || line.front() == ';' || line.front() == '#')
        return {};
    if (line.front() == '[' && line.back() == ']')
        return {Line::Kind::Section, Trim(line.substr(1, line.size() - 2)), {}};
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return {};
    return {Line::Kind::Entry, Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
}

// A missing or unreadable file gives no lines, so reading finds nothing and writing creates the
// file. Binary mode keeps a CR from CRLF files; it is removed here.
std::vector<std::string> ReadLines(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
    }
    // Only the first line can carry the UTF-8 byte-order mark.
    if (!lines.empty() && lines.front().starts_with("\xEF\xBB\xBF"))
        lines.front().erase(0, 3);
    return lines;
}

} // namespace

// nullopt when the file, the section or the key is missing. Entries before the first section
// header belong to no section.
std::optional<std::string> ReadStationSetting(std::string_view section, std::string_view key,
                                              const fs::path& file) {
    bool inSection = false;
    std::optional<std::string> found;
    for (const std::string& text : ReadLines(file)) {
        const Line line = Parse(text);
        if (line.kind == Line::Kind::Section)
            inSection = AsciiEqualIgnoringCase(line.name, section);
        else if (inSection && line.kind == Line::Kind::Entry &&
                 AsciiEqualIgnoringCase(line.name, key))
            found = std::string(line.value); // the last one counts, as an editor would show
    }
    return found;
}

bool WriteStationSetting(std::string_view section, std::string_view key,
                         std::optional<std::string_view> value, std::string& error,
                         const fs::path& file) {
    // A line break would split the entry into lines the parser reads separately.
    if (value && value->find_first_of("\r\n") != std::string_view::npos) {
        error = Tr(HV_TEXT("hv", "a setting cannot hold a line break"));
        return false;
    }
    std::vector<std::string> lines = ReadLines(file);
    // The key is written as the caller spells it, even when the file spelled it in another case.
    const std::string entry = value ? std::string(key) + "=" + std::string(*value) : std::string();
    // Where a new entry goes: after the section's last entry. A repeated key is dropped.
    std::optional<std::size_t> sectionEnd;
    bool inSection = false, written = false;
    for (std::size_t i = 0; i < lines.size();) {
        const Line line = Parse(lines[i]);
        if (line.kind == Line::Kind::Section)
            inSection = AsciiEqualIgnoringCase(line.name, section);
        const bool ours =
            inSection && line.kind == Line::Kind::Entry && AsciiEqualIgnoringCase(line.name, key);
        // With no value every matching entry goes. Otherwise the first is replaced and later
        // duplicates are erased. i is not advanced after an erase, since the next line has moved
        // into slot i.
        if (ours && (!value || written)) {
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (ours) {
            lines[i] = entry;
            written = true;
        }
        // Headers and entries move sectionEnd, blank and comment lines do not. A new entry
        // therefore lands right after the section's last entry, or after its header, ahead of
        // trailing comments. With a repeated section the last occurrence counts.
        if (inSection && line.kind != Line::Kind::Other)
            sectionEnd = i + 1;
        ++i;
    }
    if (value && !written) {
        if (sectionEnd) {
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*sectionEnd), entry);
        } else {
            // A blank line separates the new section unless the file already ends with one.
            if (!lines.empty() && !Trim(lines.back()).empty())
                lines.emplace_back();
            lines.push_back("[" + std::string(section) + "]");
            lines.push_back(entry);
        }
    }
    std::string text;
    // Every line gets '\n', so a CRLF file is written back with LF endings.
    for (const std::string& line : lines)
        text += line + '\n';
    return WriteWholeFile(file, text, error);
}

} // namespace hv

/*
 * Writes a CSV file row by row. Open starts it with a UTF-8 byte order mark; each cell call adds a
 * comma before every cell except a row's first; EndRow ends the row with CRLF; Close flushes the
 * file and reports. Any write error sets a sticky failed state that keeps the first errno, which
 * shows in the results of Open and Close. Text cells pass through GuardedCell before they are
 * written.
 */
#include "exchange/CsvWriter.h"

#include "exchange/FormulaGuard.h"

#include <cerrno>
#include <charconv>
#include <csv.h>

namespace hv {
namespace {

// Cells that unquoted would be split or misread are written through csv_fwrite, which adds the
// quotes and doubles any inner quotes. An empty cell writes nothing at all.
bool NeedsQuotes(std::string_view cell) {
    if (cell.empty())
        return false;
    if (cell.front() == ' ' || cell.back() == ' ')
        return true; // a reader may strip blanks outside quotes
    // A NUL is written as it is, inside quotes, so that a reader keeps it within its field.
    return cell.find_first_of(std::string_view(",\"\r\n\t\0", 6)) != std::string_view::npos;
}

} // namespace

CsvWriter::~CsvWriter() {
    if (m_file)
        std::fclose(m_file);
}

void CsvWriter::Failed() {
    if (!m_failed)
        m_errno = errno;
    m_failed = true;
}

bool CsvWriter::Open(const std::filesystem::path& file) {
    m_file = std::fopen(file.c_str(), "wb");
    if (m_file == nullptr || std::fputs("\xEF\xBB\xBF", m_file) == EOF)
        Failed();
    return !m_failed;
}

void CsvWriter::Cell(std::string_view raw) {
    if (!m_file)
        return;
    if (m_rowStarted && std::fputc(',', m_file) == EOF)
        Failed();
    m_rowStarted = true;
    if (NeedsQuotes(raw)) {
        if (csv_fwrite(m_file, raw.data(), raw.size()) != 0)
            Failed();
    } else if (!raw.empty() && std::fwrite(raw.data(), 1, raw.size(), m_file) != raw.size()) {
        Failed();
    }
}

CsvWriter& CsvWriter::Text(std::string_view text) {
    Cell(GuardedCell(text));
    return *this;
}

// Uses fixed notation: for example, 3.14159 with 2 decimals gives "3.14". A value too long for the
// 64-byte buffer becomes an empty cell.
CsvWriter& CsvWriter::Number(double value, int decimals) {
    char text[64];
    const auto [end, ec] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    Cell(ec == std::errc() ? std::string_view(text, static_cast<std::size_t>(end - text))
                           : std::string_view());
    return *this;
}

CsvWriter& CsvWriter::ExactNumber(double value) {
    char text[64];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    Cell(ec == std::errc() ? std::string_view(text, static_cast<std::size_t>(end - text))
                           : std::string_view());
    return *this;
}

CsvWriter& CsvWriter::Integer(long long value) {
    Cell(std::to_string(value));
    return *this;
}

void CsvWriter::EndRow() {
    if (m_file && std::fputs("\r\n", m_file) == EOF)
        Failed();
    m_rowStarted = false;
    ++m_rows;
}

bool CsvWriter::Close() {
    if (!m_file)
        return false;
    if (std::fclose(m_file) != 0)
        Failed();
    m_file = nullptr;
    return !m_failed;
}

} // namespace hv

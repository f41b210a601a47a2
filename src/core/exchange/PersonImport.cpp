/*
 * Reads persons from CSV text for a group and checks each row. ReadPersons hands a RowReader to
 * ReadCsv. The first record it passes becomes the header, which maps known column names (in any
 * case, trimmed) to field positions. Each later record becomes an ImportRow: it is checked by
 * PrepareForSave, tested against PersonKeys for duplicates, counted in the summary and passed to
 * the caller's row handler. A header problem, a reader fault, a stop asked by the handler or a
 * file without data rows each end in the ImportSummary, the fault with its line.
 */
#include "exchange/PersonImport.h"

#include "common/CaseFolding.h"
#include "data/OperatorTexts.h"
#include "exchange/CsvReader.h"
#include "exchange/FormulaGuard.h"
#include "l10n/Translate.h"
#include "persons/PersonRules.h"
#include "persons/PersonText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <optional>

namespace hv {
namespace {

// The first three values must stay Name, Sex and Birthday in this order, because Header checks the
// required columns by index 0 to 2. ColumnCount sizes the column map.
enum Column {
    Name,
    Sex,
    Birthday,
    Height,
    Weight,
    Telephone,
    Mobile,
    Email,
    Company,
    Job,
    Address,
    Remark,
    ColumnCount
};

struct ColumnName {
    std::string_view name;
    Column column;
};
// Two names may lead to the same column, so a header holding both Job and Occupation fails as a
// repeated column.
constexpr std::array kColumnNames{
    ColumnName{"name", Name},     ColumnName{"sex", Sex},        ColumnName{"birthday", Birthday},
    ColumnName{"height", Height}, ColumnName{"weight", Weight},  ColumnName{"telephone", Telephone},
    ColumnName{"mobile", Mobile}, ColumnName{"email", Email},    ColumnName{"company", Company},
    ColumnName{"job", Job},       ColumnName{"occupation", Job}, ColumnName{"address", Address},
    ColumnName{"remark", Remark},
};
constexpr std::array<std::string_view, 3> kRequired{"Name", "Sex", "Birthday"};

// Only spaces and tabs are trimmed, not other blanks or line breaks.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Matching is on the trimmed, ASCII-lowercased header, so " NAME " finds Name. An unknown header
// gives nullopt, and its column is ignored.
std::optional<Column> ColumnOf(std::string_view header) {
    const std::string name = AsciiLower(Trimmed(header));
    for (const ColumnName& c : kColumnNames)
        if (c.name == name)
            return c.column;
    return std::nullopt;
}

std::string OnLine(long line, std::string_view problem) {
    return texts::FillText(Tr(texts::kOnLine), {std::to_string(line), problem});
}

// None yields an empty text. ReadFailed, and any value the switch does not list, fall to the
// general not-read text.
std::string_view FaultText(CsvFault fault) {
    switch (fault) {
    case CsvFault::None:
        return {};
    case CsvFault::Empty:
        return Tr(texts::kFileEmpty);
    case CsvFault::NotText:
        return Tr(texts::kFileNotText);
    case CsvFault::NulByte:
        return Tr(texts::kFileNulByte);
    case CsvFault::BadQuote:
        return Tr(texts::kFileBadQuote);
    case CsvFault::UnclosedQuote:
        return Tr(texts::kFileUnclosedQuote);
    case CsvFault::FieldTooLong:
        return Tr(texts::kFileFieldTooLong);
    case CsvFault::HeaderTooLong:
        return Tr(texts::kFileHeaderTooLong);
    case CsvFault::TooManyColumns:
        return Tr(texts::kFileTooManyColumns);
    case CsvFault::ReadFailed:
        break;
    }
    return Tr(texts::kFileNotRead);
}

// True for male, false for female and nullopt for anything else; the caller keeps an unreadable
// sex as written, to show and report.
std::optional<bool> ParseSex(std::string_view text) {
    const std::string sex = AsciiLower(Trimmed(text));
    if (sex == "m" || sex == "male")
        return true;
    if (sex == "f" || sex == "female")
        return false;
    return std::nullopt;
}

// Gregorian rule: 2000 and 2024 are leap years, 1900 is not.
bool IsLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// A date written yyyy-mm-dd, as an automation date at midnight (as the editor stores it).
// noSuchDay tells a well-formed date whose day the month does not have (1990-02-30).
std::optional<double> ParseIsoDate(std::string_view text, bool& noSuchDay) {
    noSuchDay = false;
    text = Trimmed(text);
    // Only the exact ten-character shape passes, so "1990-2-3" is refused before any number is
    // read.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    int y = 0, m = 0, d = 0;
    // ReadWholeNumber must consume the whole part, and from_chars accepts a minus sign. The range
    // checks therefore also turn away a year like -999 or a month of 00.
    if (!ReadWholeNumber(text.substr(0, 4), y) || !ReadWholeNumber(text.substr(5, 2), m) ||
        !ReadWholeNumber(text.substr(8, 2), d) || y < 1000 || m < 1 || m > 12 || d < 1)
        return std::nullopt;
    constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int days = kDays[static_cast<std::size_t>(m - 1)] + (m == 2 && IsLeapYear(y) ? 1 : 0);
    if (d > days) {
        // A day above 31 is a plain bad date, while one past the month's end but at most 31 is a
        // day the month lacks. So 1990-02-30 sets noSuchDay, 1990-02-45 does not, and 1900-02-29
        // does because 1900 is no leap year.
        noSuchDay = d <= 31;
        return std::nullopt;
    }
    return ToOleDate({y, m, d, 0, 0, 0});
}

// Also true for a record with no fields; rows that are blank this way are passed over.
bool AllEmpty(const std::vector<std::string>& fields) {
    return std::all_of(fields.begin(), fields.end(),
                       [](const std::string& f) { return Trimmed(f).empty(); });
}

// Turns the records of a file into checked rows.
class RowReader {
public:
    RowReader(int groupId, const DateTime& today, PersonKeys& keys, const ImportHandlers& handlers)
        : m_groupId(groupId), m_today(today), m_keys(keys), m_handlers(handlers) {
        m_columns.fill(-1);
    }

    // The number of fields that name a known column, which ReadCsv receives as rateHeader; for
    // Name,Sex,Age it is 2.
    static int RateHeader(const std::vector<std::string>& fields) {
        return static_cast<int>(std::count_if(
            fields.begin(), fields.end(), [](const auto& f) { return ColumnOf(f).has_value(); }));
    }

    // The first record always goes to Header, and its false return ends the read. Blank rows are
    // neither counted nor passed on. A data row returns the row handler's answer, or true when
    // there is no handler.
    bool Record(const CsvRecord& record) {
        if (!m_headerRead)
            return Header(record);
        if (AllEmpty(record.fields))
            return true; // a row of empty cells, as spreadsheets write below their data
        ImportRow row;
        row.line = record.line;
        Check(record, row);
        Count(row.status);
        return !m_handlers.row || m_handlers.row(row);
    }

    ImportSummary& Summary() { return m_summary; }
    bool HeaderRead() const { return m_headerRead; }
    // Only counted rows tell; blank rows skipped by Record do not.
    bool HadRows() const { return m_summary.valid + m_summary.invalid + m_summary.duplicates > 0; }
    // Keeps only the latest problem, formatted with its line.
    void Fail(long line, std::string_view problem) { m_summary.problem = OnLine(line, problem); }

private:
    bool Header(const CsvRecord& record) {
        // Set before any check, so a failed header is not tried again on the next record.
        m_headerRead = true;
        // Later rows must have this fieldCount, not merely as many entries in fields.
        m_headerFields = record.fieldCount;
        for (std::size_t i = 0; i < record.fields.size(); ++i) {
            const std::optional<Column> column = ColumnOf(record.fields[i]);
            if (!column)
                continue;
            // A second field that maps to an already filled column is refused, naming the field as
            // written.
            if (m_columns[*column] >= 0) {
                Fail(record.line, texts::FillText(Tr(texts::kImportRepeatedColumn),
                                                  {std::string(Trimmed(record.fields[i]))}));
                return false;
            }
            m_columns[*column] = static_cast<int>(i);
        }
        // kRequired[k] is only the name shown. The check is on column k, which relies on Name, Sex
        // and Birthday being enum values 0, 1 and 2.
        for (std::size_t k = 0; k < kRequired.size(); ++k)
            if (m_columns[k] < 0) {
                Fail(record.line, texts::FillText(Tr(texts::kImportMissingColumn), {kRequired[k]}));
                return false;
            }
        return true;
    }

    // Empty when the header lacks the column or the record is shorter; otherwise the cell as
    // UnguardedCell returns it.
    std::string Field(const CsvRecord& record, Column column) const {
        const int index = m_columns[column];
        if (index < 0 || static_cast<std::size_t>(index) >= record.fields.size())
            return {};
        return UnguardedCell(record.fields[static_cast<std::size_t>(index)]);
    }

    // Fills row in steps that may stop early. A field count unlike the header's makes the row
    // invalid with only name and sex set. Otherwise sex and birthday problems are collected and
    // handed to PrepareForSave, which decides validity. Only a row PrepareForSave accepts reaches
    // m_keys, so invalid rows never make later rows duplicates.
    void Check(const CsvRecord& record, ImportRow& row) {
        // Name and sex are shown for every row, also one refused for its fields.
        const std::string sex = Field(record, Sex);
        const std::optional<bool> male = ParseSex(sex);
        row.sex = male ? (*male ? "M" : "F") : sex;
        PersonRecord& p = row.person;
        p.name = Field(record, Name);
        if (record.fieldCount != m_headerFields) {
            row.status = ImportStatus::Invalid;
            row.message =
                texts::FillText(Tr(texts::kImportFieldCount), {std::to_string(record.fieldCount),
                                                               std::to_string(m_headerFields)});
            return;
        }
        p.groupId = m_groupId;
        EntryReadProblems problems;
        if (male)
            p.male = *male;
        else
            problems.sex = texts::FillText(Tr(texts::kImportBadSex), {sex});
        const std::string birthday = Field(record, Birthday);
        bool noSuchDay = false;
        p.birthday = ParseIsoDate(birthday, noSuchDay);
        if (!p.birthday)
            problems.birthday = texts::FillText(noSuchDay ? Tr(texts::kImportNoSuchDay)
                                                          : Tr(texts::kImportBadBirthday),
                                                {birthday});
        p.height = Field(record, Height);
        p.weight = Field(record, Weight);
        p.telephone = Field(record, Telephone);
        p.mobile = Field(record, Mobile);
        p.email = Field(record, Email);
        p.company = Field(record, Company);
        p.job = Field(record, Job);
        p.address = Field(record, Address);
        p.remark = Field(record, Remark);
        // PrepareForSave receives the collected sex and birthday problems and returns the one to
        // report, if any.
        if (const auto problem = PrepareForSave(p, m_today, problems)) {
            row.status = ImportStatus::Invalid;
            row.message = problem->message;
            return;
        }
        const long earlier = m_keys.Add(p.name, *p.birthday, row.line);
        if (earlier >= 0) {
            const std::string born = FormatOleDate(*p.birthday);
            row.status = ImportStatus::Duplicate;
            row.message = earlier == 0
                              ? texts::FillText(Tr(texts::kImportDuplicate), {p.name, born})
                              : texts::FillText(Tr(texts::kImportDuplicateInFile),
                                                {p.name, born, std::to_string(earlier)});
        }
    }

    // Each status adds to exactly one counter, which is why HadRows sums all three.
    void Count(ImportStatus status) {
        switch (status) {
        case ImportStatus::Valid:
            ++m_summary.valid;
            break;
        case ImportStatus::Invalid:
            ++m_summary.invalid;
            break;
        case ImportStatus::Duplicate:
            ++m_summary.duplicates;
            break;
        }
    }

    int m_groupId;
    DateTime m_today;
    PersonKeys& m_keys;
    const ImportHandlers& m_handlers;
    ImportSummary m_summary;
    bool m_headerRead = false;
    std::size_t m_headerFields = 0;
    // The field index for each Column, -1 until the header names it.
    std::array<int, ColumnCount> m_columns{};
};

} // namespace

// The key joins the name and the birthday as FormatOleDate writes it with a unit separator, and
// two hashes of it form the digest. emplace keeps the first line for a key, so a third copy is
// still reported against the first.
long PersonKeys::Add(const std::string& name, double birthday, long line) {
    const std::string key = name + '\x1f' + FormatOleDate(birthday);
    std::uint64_t fnv = 14695981039346656037ull; // FNV-1a
    for (char c : key)
        fnv = (fnv ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    const Digest digest{fnv, std::hash<std::string>{}(key)};
    const auto [it, added] = m_keys.emplace(digest, line);
    return added ? -1 : it->second;
}

// The file must open, report a size and not be a directory. If any of these fails, the summary's
// problem names the path.
ImportSummary ReadPersonsFile(const std::filesystem::path& file, int groupId, const DateTime& today,
                              PersonKeys& keys, const ImportHandlers& handlers) {
    std::ifstream in(file, std::ios::binary);
    std::error_code error;
    const std::uint64_t fileBytes = std::filesystem::file_size(file, error);
    if (!in || error || std::filesystem::is_directory(file, error)) {
        ImportSummary failed;
        failed.problem = texts::FillText(Tr(texts::kFileNotOpened), {file.string()});
        return failed;
    }
    return ReadPersons(in, fileBytes, groupId, today, keys, handlers);
}

ImportSummary ReadPersons(std::istream& in, std::uint64_t fileBytes, int groupId,
                          const DateTime& today, PersonKeys& keys, const ImportHandlers& handlers) {
    RowReader rows(groupId, today, keys, handlers);
    CsvReadHandlers csv;
    csv.rateHeader = &RowReader::RateHeader;
    csv.record = [&rows](const CsvRecord& record) { return rows.Record(record); };
    // The total passed on is never below the bytes read, so a stream longer than fileBytes, or a
    // fileBytes of 0, still gives a fraction of at most one.
    if (handlers.progress)
        csv.progress = [&](std::uint64_t bytes) {
            handlers.progress(bytes, std::max(bytes, fileBytes));
        };
    const CsvReadResult result = ReadCsv(in, csv);
    ImportSummary& summary = rows.Summary();
    // A problem set during the read came from the header, and it wins over whatever ReadCsv
    // reported after it.
    if (!summary.problem.empty())
        return summary; // a header problem, already described
    // Order of precedence: a reader fault, then a stop by the row handler, then a file with no
    // data rows.
    if (result.fault != CsvFault::None)
        rows.Fail(result.line, FaultText(result.fault));
    else if (result.stopped)
        summary.stopped = true;
    else if (!rows.HadRows())
        rows.Fail(result.line ? result.line : 2, Tr(texts::kImportNoRows));
    return summary;
}

// The whole text must be the number: "12" gives 12, while "12a", an empty text or an out-of-range
// value gives false.
bool ReadWholeNumber(std::string_view text, int& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

} // namespace hv

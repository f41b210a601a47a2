/*
 * Writes a folder holding what the register stores about one person. Start reads the person, the
 * group name, each test with its values and summary rows, and the person's access trail into a
 * RecordData. It then writes five CSV files and a README into a work folder from m_work.Create,
 * and keeps the test list for AnalysedTests. Finish, after a successful Start, appends a trail
 * entry and only then renames the work folder to the target name, refusing to replace anything
 * there. A failure in either step discards the work folder.
 */
#include "exchange/PersonRecordFolder.h"

#include "access/Trail.h"
#include "analysis/BodyComposition.h"
#include "analysis/Catalogue.h"
#include "analysis/TestResults.h"
#include "analysis/ValueRows.h"
#include "common/OleDate.h"
#include "data/AdoDb.h"
#include "data/OperatorTexts.h"
#include "data/Schema.h"
#include "exchange/CsvWriter.h"
#include "exchange/PersonRecordTexts.h"
#include "exchange/RegisterExport.h"
#include "l10n/Translate.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>

namespace hv {
namespace fs = std::filesystem;
namespace {

// A date and time in ISO form, "YYYY-MM-DDThh:mm:ss".
std::string IsoDateTime(double oleDate) {
    const DateTime t = FromOleDate(oleDate);
    return FormatDate(t, '-') + 'T' + FormatTimeOfDay(t);
}

// The person's row as stored: every column by name, in the table's order.
struct StoredPerson {
    // Parallel vectors: values[k] belongs to columns[k], and PersonRows relies on this.
    std::vector<std::string> columns;
    std::vector<DbValue> values;
    std::string groupName;
};

// A stored value no page shows as an item of its own: the text report's first column and
// the body composition's columns.
struct StoredOnly {
    int reportNumber = 0;
    std::string report;
    int column = 0; // 1-based
    DbValue value;
};

// What a person's record holds, read before anything is written.
struct RecordData {
    StoredPerson person;
    std::vector<RecordedTest> tests;
    // results, storedOnly and summaries each hold one entry per test, in the order of tests,
    // because ReadTestData pushes all three for a test or none.
    std::vector<std::vector<ItemResult>> results;             // per test, as the pages show them
    std::vector<std::vector<StoredOnly>> storedOnly;          // per test
    std::vector<std::vector<std::vector<DbValue>>> summaries; // per test, summary rows
    std::vector<TrailEntry> access;
};

enum class ReadOutcome { Read, NoPerson, Failed };

// Reads the whole Examer row, then the group's name in a second query. A NULL GroupID skips that
// query, and a missing group row leaves groupName empty.
ReadOutcome ReadPerson(CAdoDb& db, std::int32_t examerId, StoredPerson& person) {
    if (!db.OpenRecordset("SELECT * FROM Examer WHERE ExamerID=?", {examerId}))
        return ReadOutcome::Failed;
    if (db.IsEOF()) {
        db.CloseRecordset();
        return ReadOutcome::NoPerson;
    }
    // The schema's spelling of each column, which a server folds to lower case.
    for (int k = 0; k < db.FieldCount(); ++k) {
        person.columns.push_back(CanonicalColumnName(db.FieldName(k)));
        person.values.push_back(db.Field(k));
    }
    // Taken before CloseRecordset, while the row is still open.
    const DbValue groupId = db.Field("GroupID");
    db.CloseRecordset();
    if (groupId.IsNull())
        return ReadOutcome::Read;
    if (!db.OpenRecordset("SELECT Name FROM GroupList WHERE GroupID=?", {groupId}))
        return ReadOutcome::Failed;
    if (!db.IsEOF())
        person.groupName = db.GetText("Name");
    db.CloseRecordset();
    return ReadOutcome::Read;
}

// Rows come in insertion order, each with the six selected columns in SELECT order, which the
// header in SummaryRows repeats after MeasID.
bool ReadSummary(CAdoDb& db, std::int32_t measId, std::vector<std::vector<DbValue>>& rows) {
    if (!db.OpenRecordset(std::string("SELECT System, Item, ValueRange, Value, ValueResult, "
                                      "Type FROM ") +
                              kSummaryTable + " WHERE MeasID=? ORDER BY " + kInsertionOrderColumn,
                          {measId}))
        return false;
    for (; !db.IsEOF(); db.MoveNext()) {
        std::vector<DbValue> row;
        for (int k = 0; k < db.FieldCount(); ++k)
            row.push_back(db.Field(k));
        rows.push_back(std::move(row));
    }
    db.CloseRecordset();
    return true;
}

// The name of a slot's report among a test's results; empty when it has none.
std::string ReportNameOf(const std::vector<ItemResult>& items, int slot) {
    for (const ItemResult& r : items)
        if (r.slot == slot)
            return r.report;
    return {};
}

// Reads the test's stored values and summary rows.
bool ReadTestData(CAdoDb& db, RecordedTest& test, RecordData& data) {
    std::vector<ItemResult> items;
    const ResultsStatus status = LoadTestResults(db, test.measId, items);
    if (status == ResultsStatus::Failed)
        return false;
    // Any status but Failed lets the test through, and only Found marks it analysed. A test that
    // was never analysed still gets its stored-only values and summary rows.
    test.analysed = status == ResultsStatus::Found;
    std::vector<StoredOnly> storedOnly;
    // The text report contributes one stored column, the body composition kBodyCompositionColumns
    // columns. A row with fewer values adds only those, and an empty row adds none.
    for (const auto& [slot, columns] : {std::pair{kTextReportSlot, 1},
                                        std::pair{kBodyCompositionSlot, kBodyCompositionColumns}}) {
        std::vector<DbValue> row;
        const RowQuery read = ReadValueRow(db, ReportNumber(slot), test.measId, row);
        if (read == RowQuery::Failed)
            return false;
        const std::string report = slot == kTextReportSlot && !items.empty()
                                       ? ReportNameOf(items, slot)
                                       : std::string("Body Composition");
        for (int k = 0; k < columns && k < static_cast<int>(row.size()); ++k)
            storedOnly.push_back(
                {ReportNumber(slot), report, k + 1, row[static_cast<std::size_t>(k)]});
    }
    std::vector<std::vector<DbValue>> summary;
    if (!ReadSummary(db, test.measId, summary))
        return false;
    // Pushed only after every read has succeeded, which keeps the three vectors in step with
    // tests.
    data.results.push_back(std::move(items));
    data.storedOnly.push_back(std::move(storedOnly));
    data.summaries.push_back(std::move(summary));
    return true;
}

ReadOutcome ReadRecord(std::int32_t examerId, RecordData& data) {
    CAdoDb db;
    // Set before Open, so a failed open is kept like the later failures; Start reports them with
    // its own texts.
    db.KeepFailures(true);
    if (!db.Open())
        return ReadOutcome::Failed;
    // NoPerson and Failed are passed up unchanged, so Start can tell a missing person from an
    // unreadable register.
    if (const ReadOutcome person = ReadPerson(db, examerId, data.person);
        person != ReadOutcome::Read)
        return person;
    if (!ReadTestsByDate(db, examerId, data.tests))
        return ReadOutcome::Failed;
    for (RecordedTest& test : data.tests)
        if (!ReadTestData(db, test, data))
            return ReadOutcome::Failed;
    // An empty optional means the trail could not be read.
    auto access = ReadTrail(db, TrailFilter{examerId, std::nullopt});
    if (!access)
        return ReadOutcome::Failed;
    data.access = std::move(*access);
    return ReadOutcome::Read;
}

// A stored value as a cell: numbers exactly, texts as text, NULL empty.
void ValueCell(CsvWriter& out, const DbValue& value) {
    // Integer and Real keep their exact stored value; NULL becomes an empty text, and any other
    // type goes through AsText.
    switch (value.type()) {
    case DbValue::Type::Null:
        out.Text("");
        break;
    case DbValue::Type::Integer:
        out.Integer(value.AsInt64());
        break;
    case DbValue::Type::Real:
        out.ExactNumber(value.AsDouble());
        break;
    default:
        out.Text(value.AsText());
        break;
    }
}

// A header of the stored column names plus GroupName and BirthdayDate, then one data row.
// BirthdayDate stays empty when there is no Birthday column or its value is NULL.
CsvRows PersonRows(const RecordData& data) {
    return [&data](CsvWriter& out, std::string&) {
        const StoredPerson& person = data.person;
        for (const std::string& column : person.columns)
            out.Text(column);
        out.Text("GroupName").Text("BirthdayDate").EndRow();
        for (const DbValue& value : person.values)
            ValueCell(out, value);
        out.Text(person.groupName);
        std::string birthday;
        for (std::size_t k = 0; k < person.columns.size(); ++k)
            if (person.columns[k] == "Birthday" && !person.values[k].IsNull())
                birthday = FormatDate(FromOleDate(person.values[k].AsDouble()), '-');
        out.Text(birthday).EndRow();
        return true;
    };
}

// One row per test: the stored MeasDate as an exact number, the same moment in ISO form, and a
// document name only when the test was analysed.
CsvRows TestRows(const RecordData& data) {
    return [&data](CsvWriter& out, std::string&) {
        out.Text("MeasID").Text("MeasDate").Text("DateTime").Text("Analysed").Text("Document");
        out.EndRow();
        for (const RecordedTest& test : data.tests) {
            out.Integer(test.measId).ExactNumber(test.measDate).Text(IsoDateTime(test.measDate));
            out.Text(test.analysed ? "yes" : "no");
            out.Text(test.analysed ? TestDocumentName(test.measId) : std::string()).EndRow();
        }
        return true;
    };
}

// Test by test, one row per shown item, then one row per stored-only value.
CsvRows ValueRowsOf(const RecordData& data) {
    return [&data](CsvWriter& out, std::string&) {
        out.Text("MeasID").Text("ReportNo").Text("Report").Text("Column").Text("Item");
        out.Text("Unit").Text("NormalRange").Text("Value").Text("Shown").Text("Grade").EndRow();
        for (std::size_t t = 0; t < data.tests.size(); ++t) {
            const std::int32_t measId = data.tests[t].measId;
            // item counts within a run of the same slot: slots 3, 3, 5 give items 1, 2, 1, and a
            // slot seen again after another starts over at 1.
            int item = 0, slot = -1;
            for (const ItemResult& r : data.results[t]) {
                item = r.slot == slot ? item + 1 : 1;
                slot = r.slot;
                // The column the value is stored in: the text report's items start at Value02.
                const int column = r.slot == kTextReportSlot ? item + 1 : item;
                out.Integer(measId).Integer(ReportNumber(r.slot)).Text(r.report).Integer(column);
                // The catalogue's items are indexes without a unit of their own.
                out.Text(r.item).Text("").Text(r.normalRange);
                // The value exactly as stored, then as the report prints it.
                if (r.gradeCode != 0)
                    out.ExactNumber(r.number);
                else
                    out.Text(r.value);
                out.Text(r.value).Text(r.grade).EndRow();
            }
            // The stored columns no page shows as items, under their column names.
            for (const StoredOnly& v : data.storedOnly[t]) {
                out.Integer(measId).Integer(v.reportNumber).Text(v.report).Integer(v.column);
                // Item is the storage column's name, and unit and normal range stay empty for
                // these rows.
                out.Text(ValueColumnName(v.column)).Text("").Text("");
                ValueCell(out, v.value);
                out.Text(v.value.AsText()).Text("").EndRow();
            }
        }
        return true;
    };
}

CsvRows SummaryRows(const RecordData& data) {
    return [&data](CsvWriter& out, std::string&) {
        for (const char* column :
             {"MeasID", "System", "Item", "ValueRange", "Value", "ValueResult", "Type"})
            out.Text(column);
        out.EndRow();
        // Every row is prefixed with its test's MeasID, which the summary query does not select.
        for (std::size_t t = 0; t < data.tests.size(); ++t)
            for (const std::vector<DbValue>& row : data.summaries[t]) {
                out.Integer(data.tests[t].measId);
                for (const DbValue& value : row)
                    ValueCell(out, value);
                out.EndRow();
            }
        return true;
    };
}

// A trail entry without a test writes an empty MeasID cell.
CsvRows AccessRows(const RecordData& data) {
    return [&data](CsvWriter& out, std::string&) {
        out.Text("At").Text("Station").Text("Operator").Text("Action").Text("MeasID");
        out.Text("Detail").EndRow();
        for (const TrailEntry& e : data.access) {
            out.Text(e.at).Text(e.station).Text(e.operatorName).Text(e.action);
            if (e.measId)
                out.Integer(*e.measId);
            else
                out.Text("");
            out.Text(e.detail).EndRow();
        }
        return true;
    };
}

// Fixed text, then either a note that there are no tests or the list of tests never analysed, then
// the closing note on where the values come from.
std::string ReadmeText(const std::vector<RecordedTest>& tests) {
    std::string text =
        "This folder holds what the register of this screening station stores about one "
        "tested person.\n\n"
        "person.csv   every stored field of the person, with the name of the group\n"
        "tests.csv    each test: its number (MeasID), its date and time, whether it was "
        "analysed\n"
        "values.csv   every stored value of every report of every test: report, item, normal "
        "range, the value as stored and as the report prints it, and grade\n"
        "summary.csv  the items of each test that were not graded normal\n"
        "access.csv   who opened, changed or wrote out the person's data, and when (UTC), up to "
        "the writing of this folder\n"
        "test-N.pdf   the whole report of test N, as printed\n\n"
        "The CSV files are UTF-8 text with a header row; a cell that a spreadsheet could run "
        "as a formula starts with an apostrophe.\n\n";
    std::string unanalysed;
    for (const RecordedTest& t : tests)
        if (!t.analysed)
            unanalysed +=
                "  test " + std::to_string(t.measId) + " of " + IsoDateTime(t.measDate) + "\n";
    if (tests.empty())
        text += "The person has no tests.\n\n";
    else if (!unanalysed.empty())
        text += "These tests were never analysed, so they have no values and no PDF:\n" +
                unanalysed + "\n";
    text += "The values are not measured. They are generated by the program's pseudo-random "
            "generator, shaped by the person's data (weight class, age, earlier tests). This "
            "program is not a medical device, and its reports are no diagnosis.\n";
    return text;
}

} // namespace

// For example, 42 gives test-42.pdf, the name tests.csv writes in its Document column.
std::string TestDocumentName(std::int32_t measId) {
    return "test-" + std::to_string(measId) + ".pdf";
}

std::string PersonRecordFolder::NotWritten(const std::string& reason) const {
    return texts::FillText(Tr(texts::kRecordNotWritten), {m_target.string(), reason});
}

// Empty until a Start succeeds, because m_tests is filled only at its end.
std::vector<std::int32_t> PersonRecordFolder::AnalysedTests() const {
    std::vector<std::int32_t> keys;
    for (const RecordedTest& test : m_tests)
        if (test.analysed)
            keys.push_back(test.measId);
    return keys;
}

// All state is cleared first, so a failed Start leaves nothing for Finish. The target counts as
// taken for any file type, a dangling link included, since symlink_status does not follow links.
Outcome PersonRecordFolder::Start(std::int32_t examerId, const fs::path& target) {
    m_examerId = examerId;
    m_target = target;
    m_tests.clear();
    m_work.Discard();
    std::error_code ec;
    if (fs::symlink_status(target, ec).type() != fs::file_type::not_found)
        return Outcome::Failed(NotWritten(std::string(Tr(texts::kRecordTargetExists))));
    RecordData data;
    switch (ReadRecord(examerId, data)) {
    case ReadOutcome::Read:
        break;
    case ReadOutcome::NoPerson:
        return Outcome::Failed(NotWritten(std::string(Tr(texts::kRecordNoPerson))));
    case ReadOutcome::Failed:
        return Outcome::Failed(NotWritten(std::string(Tr(texts::kRecordDatabaseUnread))));
    }
    std::string error;
    if (!m_work.Create(target, "record", error))
        return Outcome::Failed(NotWritten(error));
    // These CsvRows capture data by reference. They are called only in the loop below, while data
    // is still alive.
    const std::pair<const char*, CsvRows> files[] = {
        {"person.csv", PersonRows(data)},  {"tests.csv", TestRows(data)},
        {"values.csv", ValueRowsOf(data)}, {"summary.csv", SummaryRows(data)},
        {"access.csv", AccessRows(data)},
    };
    for (const auto& [name, rows] : files) {
        const ExportOutcome written = WriteCsvFile(m_work.path() / name, rows);
        if (!written.written) {
            m_work.Discard();
            return Outcome::Failed(texts::FillText(Tr(texts::kRecordFileNotWritten),
                                                   {target.string(), written.message}));
        }
    }
    if (!WriteNewFile(m_work.path() / "README.txt", ReadmeText(data.tests), error)) {
        m_work.Discard();
        return Outcome::Failed(NotWritten(error));
    }
    // Moved only after every file has been written.
    m_tests = std::move(data.tests);
    return Outcome::Done();
}

Outcome PersonRecordFolder::Finish() {
    // An empty work path means no Start succeeded, or its folder was discarded.
    if (m_work.path().empty())
        return Outcome::Failed(NotWritten(std::string(Tr(texts::kRefused))));
    const TrailEvent event{TrailAction::PersonRecordWritten, m_examerId, std::nullopt, std::nullopt,
                           std::string(texts::kRecordTrailDetail)};
    // The trail entry is appended before the folder appears under the target name. If it cannot be
    // recorded, the folder is discarded and never delivered.
    if (const Outcome recorded = AppendTrail(event); !recorded) {
        m_work.Discard();
        return Outcome::Failed(NotWritten(recorded.message));
    }
    // Never over anything that took the target's name since Start.
    if (::renameat2(AT_FDCWD, m_work.path().c_str(), AT_FDCWD, m_target.c_str(),
                    RENAME_NOREPLACE) != 0) {
        // errno is read at once, before Discard runs; EEXIST means the name was taken.
        const bool exists = errno == EEXIST;
        m_work.Discard();
        return Outcome::Failed(NotWritten(exists ? std::string(Tr(texts::kRecordTargetExists))
                                                 : std::string(Tr(texts::kRefused))));
    }
    // Keep leaves the folder at the target, then the parent folder is synced; a target with no
    // parent part syncs the current directory.
    m_work.Keep();
    SyncFolder(m_target.parent_path().empty() ? fs::path(".") : m_target.parent_path());
    return Outcome::Done();
}

} // namespace hv

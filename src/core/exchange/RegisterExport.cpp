/*
 * Writes the register's CSV exports. Each public function hands WriteFile a row callback, and
 * WriteFile does the rest in order: it opens a work file, lets the callback fill it through a
 * CsvWriter, closes it, records the trail event when one is given, and only then publishes the
 * file at its target. A callback stops the export by returning false with its own finished
 * sentence in reason. The persons, results and summary exports query the database inside their
 * callbacks, so a failed read becomes such a reason. The results export also fills in its event's
 * person key from the test's owner before WriteFile reads the event.
 */
#include "exchange/RegisterExport.h"

#include "access/Trail.h"
#include "access/TrailTexts.h"
#include "analysis/TestResults.h"
#include "common/OleDate.h"
#include "common/WorkFiles.h"
#include "data/AdoDb.h"
#include "data/OperatorTexts.h"
#include "data/Schema.h"
#include "exchange/CsvWriter.h"
#include "exchange/PersonImport.h"
#include "l10n/Translate.h"
#include "persons/PersonText.h"

#include <cerrno>
#include <cstdio>
#include <functional>
#include <unordered_map>

namespace hv {
namespace {

// Writes the rows through a work file and publishes it. With an event, the export is
// recorded in the trail (its detail then telling what and how many rows) before that.
// The event is read once the rows are written, so they may fill in its keys.
ExportOutcome WriteFile(const std::filesystem::path& file, const TrailEvent* event,
                        const CsvRows& rows) {
    ExportOutcome outcome;
    std::string error;
    PublishedFile published;
    CsvWriter writer;
    // Either the work file could not be created or the writer could not open it; when no error
    // text came back, the generic refusal stands in as the reason.
    if (!published.Create(file, "export", error) || !writer.Open(published.path())) {
        outcome.message =
            texts::FillText(Tr(texts::kExportNotWritten),
                            {file.string(), error.empty() ? Tr(texts::kRefused) : error});
        return outcome;
    }
    std::string reason;
    // The callback has already written its whole sentence into reason, so it is passed on
    // unchanged and nothing is published.
    if (!rows(writer, reason)) {
        outcome.message = reason;
        return outcome;
    }
    // A close that fails with ENOSPC or EDQUOT gets the disk-full sentence; any other close error
    // gets the generic refusal.
    if (!writer.Close()) {
        outcome.message = writer.Error() == ENOSPC || writer.Error() == EDQUOT
                              ? texts::FillText(Tr(texts::kExportDiskFull), {file.string()})
                              : texts::FillText(Tr(texts::kExportNotWritten),
                                                {file.string(), Tr(texts::kRefused)});
        return outcome;
    }
    // The writer's count includes the header row, so one is taken off; a header and 12 data rows
    // give 12.
    const long rowsWritten = writer.Rows() - 1;
    if (event) {
        // A copy is recorded so the caller's event keeps its own detail; the recorded detail joins
        // the event's detail with the row count.
        TrailEvent recorded = *event;
        recorded.detail =
            texts::FillText(texts::kTrailDetailRows, {event->detail, std::to_string(rowsWritten)});
        // The trail entry comes before publishing, so a file whose entry could not be appended
        // never takes the target's place.
        if (const Outcome appended = AppendTrail(recorded); !appended) {
            outcome.message =
                texts::FillText(Tr(texts::kExportNotWritten), {file.string(), appended.message});
            return outcome;
        }
    }
    // Publishing is the last step, reached only after the rows, the close and any trail entry have
    // all succeeded.
    if (!published.Publish(error)) {
        outcome.message = texts::FillText(Tr(texts::kExportNotWritten), {file.string(), error});
        return outcome;
    }
    outcome.written = true;
    outcome.rows = rowsWritten;
    return outcome;
}

std::string DatabaseUnread(const std::filesystem::path& file) {
    return texts::FillText(Tr(texts::kExportNotWritten),
                           {file.string(), Tr(texts::kExportDatabaseUnread)});
}

// A null birthday gives an empty cell rather than a formatted zero date.
std::string BirthdayText(const CAdoDb& db) {
    return db.IsNull("Birthday") ? std::string() : FormatOleDate(db.GetDouble("Birthday"));
}

// Whose a test is and when it was made, as the rows of its results name them.
struct TestOwner {
    std::optional<std::int32_t> examerId;
    std::string name;     // empty when the person is no longer stored
    std::string testDate; // "YYYY-MM-DD hh:mm"
};

// Returns false only when the query cannot run. A missing test leaves owner empty and still
// returns true. The LEFT JOIN keeps the test's row when no person matches, and the name is then
// empty.
bool LoadTestOwner(CAdoDb& db, std::int32_t measId, TestOwner& owner) {
    if (!db.OpenRecordset("SELECT m.ExamerID, e.Name, m.MeasDate FROM MeasData m "
                          "LEFT JOIN Examer e ON e.ExamerID=m.ExamerID WHERE m.MeasID=?",
                          {measId}))
        return false;
    if (!db.IsEOF()) {
        if (!db.IsNull("ExamerID"))
            owner.examerId = db.GetLong("ExamerID");
        owner.name = db.GetText("Name");
        if (!db.IsNull("MeasDate"))
            owner.testDate = FormatTestTime(FromOleDate(db.GetDouble("MeasDate")), '-');
    }
    db.CloseRecordset();
    return true;
}

} // namespace

ExportOutcome WriteCsvFile(const std::filesystem::path& file, const CsvRows& rows) {
    return WriteFile(file, nullptr, rows);
}

ExportOutcome WriteRecordedCsvFile(const std::filesystem::path& file, const TrailEvent& event,
                                   const CsvRows& rows) {
    return WriteFile(file, &event, rows);
}

ExportOutcome ExportPersons(int groupId, const std::filesystem::path& file) {
    const TrailEvent event{TrailAction::RegisterExported, std::nullopt, std::nullopt, groupId,
                           "persons"};
    return WriteFile(file, &event, [&](CsvWriter& out, std::string& reason) {
        CAdoDb db;
        if (!db.Open() ||
            !db.OpenRecordset("SELECT * FROM Examer WHERE GroupID=? ORDER BY ExamerID",
                              {groupId})) {
            reason = DatabaseUnread(file);
            return false;
        }
        // These header cells are not translated, unlike the other exports' headers, so they stay
        // the same in every language.
        out.Text("Name").Text("Sex").Text("Birthday").Text("Height").Text("Weight");
        out.Text("Telephone").Text("Mobile").Text("Email").Text("Company").Text("Job");
        out.Text("Address").Text("Remark").EndRow();
        for (; !db.IsEOF(); db.MoveNext()) {
            // Any Sex value that SexIsMale does not accept is written as F.
            out.Text(db.GetText("Name")).Text(SexIsMale(db.Field("Sex")) ? "M" : "F");
            out.Text(BirthdayText(db)).Text(db.GetText("Height")).Text(db.GetText("Weight"));
            for (const char* column :
                 {"Telephone", "Mobile", "Email", "Company", "Job", "Address", "Remark"})
                out.Text(db.GetText(column));
            out.EndRow();
        }
        return true;
    });
}

ExportOutcome ExportResults(std::int32_t measId, const std::filesystem::path& file) {
    // Not const, unlike the other exports' events: the callback sets its person key once the owner
    // is known, and WriteFile reads the event only after the rows.
    TrailEvent event{TrailAction::ResultsExported, std::nullopt, measId, std::nullopt, "results"};
    return WriteFile(file, &event, [&](CsvWriter& out, std::string& reason) {
        CAdoDb db;
        std::vector<ItemResult> items;
        // A database that will not open counts as Failed, so it gets the same database-unread
        // sentence as a failed query.
        const ResultsStatus status =
            db.Open() ? LoadTestResults(db, measId, items) : ResultsStatus::Failed;
        const std::string id = std::to_string(measId);
        if (status != ResultsStatus::Found) {
            // A missing test and an unanalysed test each get a sentence naming the test's number;
            // every other status is a read failure.
            reason = status == ResultsStatus::NoTest
                         ? texts::FillText(Tr(texts::kExportNoTest), {id})
                     : status == ResultsStatus::NotAnalysed
                         ? texts::FillText(Tr(texts::kExportNotAnalysed), {id})
                         : DatabaseUnread(file);
            return false;
        }
        TestOwner owner;
        if (!LoadTestOwner(db, measId, owner)) {
            reason = DatabaseUnread(file);
            return false;
        }
        // With a null ExamerID the key stays empty, and the trail entry then names no person.
        event.examerId = owner.examerId;
        out.Text(Tr(HV_TEXT("hv", "Name")))
            .Text(Tr(texts::kColumnTestDate))
            .Text(Tr(texts::kColumnTestNumber));
        out.Text(Tr(texts::kColumnReport))
            .Text(Tr(texts::kColumnItem))
            .Text(Tr(texts::kColumnNormalRange));
        out.Text(Tr(texts::kColumnValue)).Text(Tr(texts::kColumnGrade)).EndRow();
        for (const ItemResult& r : items) {
            // Every row names its person and test, so rows of several tests can be put
            // together and still be told apart.
            out.Text(owner.name).Text(owner.testDate).Integer(measId);
            out.Text(Tr(r.report)).Text(Tr(r.item)).Text(Tr(r.normalRange));
            // A number's text goes out as it is; the text report's values are text cells.
            if (r.gradeCode != 0)
                out.Number(r.number, 3);
            else
                out.Text(r.value);
            out.Text(Tr(r.grade)).EndRow();
        }
        return true;
    });
}

namespace {

// One test's key and its date as the stored OLE date value.
struct LatestTest {
    std::int32_t measId = 0;
    double measDate = 0.0;
};

// The latest test of each person of a group (by date, then by key), in one query.
bool LoadLatestTests(CAdoDb& db, int groupId, std::unordered_map<int, LatestTest>& latest) {
    // The ordering by person, then newest date and highest key first, puts each person's latest
    // test in their first row. try_emplace keeps that first row and ignores the rest. For example,
    // with tests 5 and 9 on the same date, 9 comes first and is kept.
    if (!db.OpenRecordset("SELECT m.ExamerID, m.MeasID, m.MeasDate FROM MeasData m "
                          "INNER JOIN Examer e ON e.ExamerID=m.ExamerID WHERE e.GroupID=? "
                          "ORDER BY m.ExamerID, m.MeasDate DESC, m.MeasID DESC",
                          {groupId}))
        return false;
    for (; !db.IsEOF(); db.MoveNext())
        latest.try_emplace(db.GetLong("ExamerID"),
                           LatestTest{db.GetLong("MeasID"), db.GetDouble("MeasDate")});
    db.CloseRecordset();
    return true;
}

} // namespace

ExportOutcome ExportSummary(int groupId, const std::filesystem::path& file) {
    const TrailEvent event{TrailAction::RegisterExported, std::nullopt, std::nullopt, groupId,
                           "summary"};
    return WriteFile(file, &event, [&](CsvWriter& out, std::string& reason) {
        // Two connections let the persons recordset stay open while db is reused for each latest
        // test's results query.
        CAdoDb db, persons;
        std::unordered_map<int, LatestTest> latest;
        // LoadLatestTests closes its recordset before returning, which leaves db free for
        // LoadTestResults inside the loop.
        if (!db.Open() || !persons.Open() || !LoadLatestTests(db, groupId, latest) ||
            !persons.OpenRecordset(
                "SELECT ExamerID, Name, Birthday FROM Examer WHERE GroupID=? ORDER BY ExamerID",
                {groupId})) {
            reason = DatabaseUnread(file);
            return false;
        }
        out.Text(Tr(HV_TEXT("hv", "Name")))
            .Text(Tr(HV_TEXT("hv", "Birthday")))
            .Text(Tr(texts::kColumnLatestTest));
        out.Text(Tr(texts::kColumnNormal))
            .Text(Tr(texts::kColumnMild))
            .Text(Tr(texts::kColumnModerate));
        out.Text(Tr(texts::kColumnSevere)).Text(Tr(texts::kColumnNote)).EndRow();
        for (; !persons.IsEOF(); persons.MoveNext()) {
            out.Text(persons.GetText("Name")).Text(BirthdayText(persons));
            const auto test = latest.find(persons.GetLong("ExamerID"));
            // Without a test, the date and the four count cells are left empty, so the note lands
            // in the eighth column like the header's.
            if (test == latest.end()) {
                out.Text("")
                    .Text("")
                    .Text("")
                    .Text("")
                    .Text("")
                    .Text(Tr(texts::kSummaryNoTest))
                    .EndRow();
                continue;
            }
            out.Text(FormatTestTime(FromOleDate(test->second.measDate), '-'));
            std::vector<ItemResult> items;
            const ResultsStatus status = LoadTestResults(db, test->second.measId, items);
            // Only a failed read stops the whole export; an unanalysed latest test becomes a note
            // on that person's row.
            if (status == ResultsStatus::Failed) {
                reason = DatabaseUnread(file);
                return false;
            }
            // The date is already written here, so four empty count cells come before the note.
            if (status != ResultsStatus::Found) {
                out.Text("")
                    .Text("")
                    .Text("")
                    .Text("")
                    .Text(Tr(texts::kSummaryNotAnalysed))
                    .EndRow();
                continue;
            }
            const GradeCounts counts = CountGrades(items);
            out.Integer(counts.normal).Integer(counts.mild).Integer(counts.moderate);
            out.Integer(counts.severe).Text("").EndRow();
        }
        return true;
    });
}

} // namespace hv

#include "persons/Erasure.h"

#include "access/Trail.h"
#include "access/TrailTexts.h"
#include "analysis/CReportWriter.h"
#include "analysis/PageOwner.h"
#include "data/FailuresKept.h"
#include "data/MessageSink.h"
#include "data/OperatorTexts.h"
#include "data/RegisterHealth.h"
#include "data/Schema.h"
#include "data/Transaction.h"
#include "l10n/Translate.h"

#include <filesystem>
#include <optional>
#include <set>

namespace hv {
namespace {

// One statement per slice of keys keeps the number of bound values within the engine's limit.
constexpr std::size_t kSlice = 500;

struct KeySlice {
    std::string list; // "(?,?,...)"
    DbParams params;
};

std::vector<KeySlice> Slices(const std::vector<std::int32_t>& keys) {
    std::vector<KeySlice> slices;
    for (std::size_t first = 0; first < keys.size(); first += kSlice) {
        const std::size_t last = std::min(keys.size(), first + kSlice);
        KeySlice slice{"(", DbParams(keys.begin() + static_cast<std::ptrdiff_t>(first),
                                     keys.begin() + static_cast<std::ptrdiff_t>(last))};
        for (std::size_t i = first; i < last; ++i)
            slice.list += i == first ? "?" : ",?";
        slice.list += ")";
        slices.push_back(std::move(slice));
    }
    return slices;
}

// The rows of table whose MeasID is one of measIds: deleted, or only counted. nullopt when
// a statement failed.
std::optional<long> RowsUnderTests(CAdoDb& db, const std::string& table,
                                   const std::vector<std::int32_t>& measIds, bool erase) {
    long rows = 0;
    for (const KeySlice& slice : Slices(measIds)) {
        const std::string where = " FROM " + table + " WHERE MeasID IN " + slice.list;
        if (erase) {
            if (!db.Execute("DELETE" + where, slice.params))
                return std::nullopt;
            rows += db.ChangedRows();
        } else {
            if (!db.OpenRecordset("SELECT count(*) AS cnt" + where, slice.params))
                return std::nullopt;
            rows += db.GetLong("cnt");
            db.CloseRecordset();
        }
    }
    return rows;
}

std::optional<long> ValueRowsUnder(CAdoDb& db, const std::vector<std::int32_t>& measIds,
                                   bool erase) {
    long rows = 0;
    for (const std::string& table : RowsByTestTables()) {
        const std::optional<long> found = RowsUnderTests(db, table, measIds, erase);
        if (!found)
            return std::nullopt;
        rows += *found;
    }
    return rows;
}

// The person's tests in key order; nullopt when the query failed.
std::optional<std::vector<std::int32_t>> TestsOf(CAdoDb& db, std::int32_t examerId) {
    if (!db.OpenRecordset("SELECT MeasID FROM MeasData WHERE ExamerID=? ORDER BY MeasID",
                          {examerId}))
        return std::nullopt;
    std::vector<std::int32_t> tests;
    for (; !db.IsEOF(); db.MoveNext())
        tests.push_back(db.GetLong("MeasID"));
    db.CloseRecordset();
    return tests;
}

std::optional<bool> PersonExists(CAdoDb& db, std::int32_t examerId) {
    if (!db.OpenRecordset("SELECT ExamerID FROM Examer WHERE ExamerID=?", {examerId}))
        return std::nullopt;
    const bool found = !db.IsEOF();
    db.CloseRecordset();
    return found;
}

// The tests among measIds that are in the register, with their persons, in key order; an
// analysis of one of them storing its rows now ends first (on a server).
std::optional<std::vector<TrailEvent>>
StoredTests(CAdoDb& db, const std::vector<std::int32_t>& measIds, WriteTransaction& transaction) {
    std::vector<TrailEvent> tests;
    for (const KeySlice& slice : Slices(measIds)) {
        if (!transaction.LockTestsWhere("MeasID IN " + slice.list, slice.params) ||
            !db.OpenRecordset("SELECT MeasID, ExamerID FROM MeasData WHERE MeasID IN " +
                                  slice.list + " ORDER BY MeasID",
                              slice.params))
            return std::nullopt;
        for (; !db.IsEOF(); db.MoveNext()) {
            TrailEvent event{TrailAction::TestDeleted, {}, db.GetLong("MeasID"), {}, {}};
            if (!db.IsNull("ExamerID"))
                event.examerId = db.GetLong("ExamerID");
            tests.push_back(event);
        }
        db.CloseRecordset();
    }
    return tests;
}

std::string TrailFailure(const Outcome& trail) {
    return texts::FillText(Tr(texts::kActionNotCarriedOut), {trail.message});
}

// Erases one person inside the open transaction; false with the reason in message.
bool ErasePerson(CAdoDb& db, ErasedTests& person, std::string& message) {
    const std::int32_t examerId = person.examerId;
    std::optional<long> rows;
    if (db.Execute("DELETE FROM MeasData WHERE ExamerID=?", {examerId}))
        rows = ValueRowsUnder(db, person.measIds, true);
    if (!rows || !db.Execute("DELETE FROM Examer WHERE ExamerID=?", {examerId})) {
        message = db.LastError();
        return false;
    }
    person.valueRows = *rows;
    const Outcome trail = AppendTrail(
        db, {TrailAction::PersonDeleted, examerId, std::nullopt, std::nullopt,
             texts::FillText(texts::kTrailDetailTests, {std::to_string(person.measIds.size())})});
    if (!trail)
        message = TrailFailure(trail);
    return trail.ok;
}

ErasureResult Failed(ErasureResult result, std::string message) {
    result.erased = false;
    result.message = std::move(message);
    return result;
}

// In a file register the erased text leaves the write-ahead log: its pages go into the
// database file, whose freed space the connection overwrites (secure_delete), and the log is
// emptied. A reader still holding the log keeps it for now; the next checkpoint clears it.
void ClearFileLog(CAdoDb& db) {
    if (!db.IsServer() && db.OpenRecordset("PRAGMA wal_checkpoint(TRUNCATE)"))
        db.CloseRecordset();
}

// What follows a committed erasure: the log, then the pages of the erased tests.
void AfterErasure(CAdoDb& db, const std::set<std::int32_t>& measIds, ErasureResult& result) {
    ClearFileLog(db);
    if (measIds.empty())
        return;
    const Outcome pages = RemovePagesOf(measIds, std::filesystem::path(kReportsFolder),
                                        std::filesystem::current_path(), result.pagesRemoved);
    if (!pages)
        result.message = texts::FillText(Tr(texts::kErasedPagesKept), {pages.message});
}

} // namespace

bool PersonStillStored(CAdoDb& db, std::int32_t examerId, std::string_view notStored) {
    const std::optional<bool> exists = PersonExists(db, examerId);
    if (exists && !*exists)
        ShowMessage(std::string(notStored));
    return exists.value_or(false);
}

const std::vector<std::string>& RowsByTestTables() {
    static const std::vector<std::string> tables = [] {
        std::vector<std::string> names;
        for (const TableDef& table : SchemaTables()) {
            if (table.name == "MeasData" || table.name == "Trail")
                continue;
            for (const ColumnDef& column : table.columns)
                if (column.name == "MeasID")
                    names.push_back(table.name);
        }
        return names;
    }();
    return tables;
}

ErasureResult ErasePersons(CAdoDb& db, const std::vector<std::int32_t>& examerIds, bool dryRun) {
    const FailuresKept kept(db);
    ErasureResult result;
    // Erasing from a damaged file can take rows of others with it.
    if (const std::optional<std::string> refusal = dryRun ? std::nullopt : RefuseBulkWrite(db))
        return Failed(std::move(result), *refusal);
    WriteTransaction transaction(db);
    if (!transaction.Begin())
        return Failed(std::move(result), db.LastError());
    std::set<std::int32_t> erasedTests;
    for (const std::int32_t examerId : examerIds) {
        const std::optional<bool> exists = PersonExists(db, examerId);
        if (!exists)
            return Failed(std::move(result), db.LastError());
        if (!*exists) {
            result.unknown.push_back(examerId);
            continue;
        }
        // An analysis of one of the tests storing its rows now ends first (on a server).
        const std::optional<std::vector<std::int32_t>> tests =
            transaction.LockTestsWhere("ExamerID=?", {examerId}) ? TestsOf(db, examerId)
                                                                 : std::nullopt;
        if (!tests)
            return Failed(std::move(result), db.LastError());
        ErasedTests person{examerId, *tests, 0};
        std::string reason;
        if (dryRun) {
            const std::optional<long> rows = ValueRowsUnder(db, person.measIds, false);
            if (!rows)
                return Failed(std::move(result), db.LastError());
            person.valueRows = *rows;
        } else if (!ErasePerson(db, person, reason)) {
            return Failed(std::move(result), reason);
        }
        erasedTests.insert(person.measIds.begin(), person.measIds.end());
        result.persons.push_back(std::move(person));
    }
    if (!result.unknown.empty()) {
        std::string keys;
        for (const std::int32_t key : result.unknown)
            keys += (keys.empty() ? "" : ", ") + std::to_string(key);
        return Failed(std::move(result), texts::FillText(Tr(texts::kNoSuchPersons), {keys}));
    }
    if (dryRun) {
        result.erased = true;
        return result; // the transaction ends unchanged
    }
    if (!transaction.Commit())
        return Failed(std::move(result), db.LastError());
    result.erased = true;
    AfterErasure(db, erasedTests, result);
    return result;
}

ErasureResult EraseTests(CAdoDb& db, const std::vector<std::int32_t>& measIds) {
    const FailuresKept kept(db);
    ErasureResult result;
    if (measIds.empty()) {
        result.erased = true;
        return result;
    }
    WriteTransaction transaction(db);
    if (!transaction.Begin())
        return Failed(std::move(result), db.LastError());
    // Rows under a key without its test are erased as well: nothing else can reach them.
    const std::optional<std::vector<TrailEvent>> stored = StoredTests(db, measIds, transaction);
    const std::optional<long> tests =
        stored ? RowsUnderTests(db, "MeasData", measIds, true) : std::nullopt;
    const std::optional<long> rows = tests ? ValueRowsUnder(db, measIds, true) : std::nullopt;
    if (!rows)
        return Failed(std::move(result), db.LastError());
    for (const TrailEvent& event : *stored) {
        const Outcome trail = AppendTrail(db, event);
        if (!trail)
            return Failed(std::move(result), TrailFailure(trail));
        result.tests.measIds.push_back(*event.measId);
    }
    result.tests.valueRows = *rows;
    if (!transaction.Commit())
        return Failed(std::move(result), db.LastError());
    result.erased = true;
    AfterErasure(db, std::set<std::int32_t>(measIds.begin(), measIds.end()), result);
    return result;
}

} // namespace hv

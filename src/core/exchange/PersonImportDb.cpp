/*
 * Does the import's database work, each public function on its own CAdoDb. CheckPersonsFile loads
 * the group's name-and-birthday keys, then reads the file without writing. ImportPersonsFile and
 * StoreImportedPersons open through OpenForImport and work inside one WriteTransaction. They load
 * the same keys, insert rows with InsertPerson, append trail entries through RecordImport and
 * commit only at the end, reporting failures through ImportFailed. FindGroup resolves a
 * command-line group by number or by name.
 */
#include "access/Trail.h"
#include "access/TrailTexts.h"
#include "data/AdoDb.h"
#include "data/MessageSink.h"
#include "data/OperatorTexts.h"
#include "data/RegisterHealth.h"
#include "data/Transaction.h"
#include "exchange/PersonImport.h"
#include "l10n/Translate.h"
#include "persons/PersonStore.h"

// The import's work on the database: the group's persons, finding a group, storing rows.
namespace hv {
namespace {

// Opens the register for an import. A damaged register takes none (the operator is told
// why); the import's own failures are then kept, to be told once by ImportFailed.
bool OpenForImport(CAdoDb& db) {
    // A failed open returns false without a message here.
    if (!db.Open())
        return false;
    if (const std::optional<std::string> refusal = RefuseBulkWrite(db)) {
        ShowMessage(*refusal + " " + std::string(Tr(texts::kNothingImported)));
        return false;
    }
    // Failures are kept for ImportFailed only once the register has passed RefuseBulkWrite.
    db.KeepFailures(true);
    return true;
}

// Tells why the import stopped (its transaction has undone every row): a full disk by name,
// anything else in the engine's words.
void ImportFailed(const CAdoDb& db) {
    ShowMessage(db.DiskFull() ? std::string(Tr(texts::kImportDiskFull))
                              : db.LastError() + " " + std::string(Tr(texts::kNothingImported)));
}

// Records the import, and the group it made, in the trail; a failure is told.
bool RecordImport(CAdoDb& db, int groupId, bool groupMade, long count) {
    // A created group is recorded first. If either append fails, the result is false and
    // AppendTrailOrTell has told the failure.
    if (groupMade && !AppendTrailOrTell(db, {TrailAction::GroupAdded, {}, {}, groupId, {}}))
        return false;
    const std::string persons =
        texts::FillText(texts::kTrailDetailPersons, {std::to_string(count)});
    return AppendTrailOrTell(db, {TrailAction::PersonsImported, {}, {}, groupId, persons});
}

} // namespace

bool PersonKeys::AddGroup(CAdoDb& db, int groupId) {
    if (!db.OpenRecordset("SELECT Name, Birthday FROM Examer WHERE GroupID=?", {groupId}))
        return false;
    for (; !db.IsEOF(); db.MoveNext())
        if (!db.IsNull("Birthday"))
            Add(db.GetText("Name"), db.GetDouble("Birthday"), 0);
    db.CloseRecordset();
    return true;
}

ImportSummary CheckPersonsFile(const std::filesystem::path& file, int groupId,
                               const ImportHandlers& handlers) {
    PersonKeys keys;
    CAdoDb db;
    // The keys are loaded and the database closed before the file is read. A failed open or query
    // gives a summary with a problem instead.
    if (!db.Open() || !keys.AddGroup(db, groupId)) {
        ImportSummary failed;
        failed.problem = std::string(Tr(texts::kExportDatabaseUnread));
        return failed;
    }
    db.Close();
    return ReadPersonsFile(file, groupId, LocalNow(), keys, handlers);
}

GroupChoice FindGroup(const std::string& nameOrNumber) {
    GroupChoice choice;
    CAdoDb db;
    // A failed open, or a failed query below, returns the default status Failed.
    if (!db.Open())
        return choice;
    int groupId = 0;
    // "#12" looks up GroupID 12, while "#", "#x" or "#12a" is taken as a group's name.
    const bool byNumber = nameOrNumber.size() > 1 && nameOrNumber[0] == '#' &&
                          ReadWholeNumber(std::string_view(nameOrNumber).substr(1), groupId);
    const bool opened =
        byNumber
            ? db.OpenRecordset("SELECT GroupID, Name FROM GroupList WHERE GroupID=?", {groupId})
            : db.OpenRecordset("SELECT GroupID, Name FROM GroupList WHERE Name=? ORDER BY GroupID",
                               {nameOrNumber});
    if (!opened)
        return choice;
    if (db.IsEOF()) {
        choice.status = GroupChoice::Status::NotFound;
        choice.message = texts::FillText(Tr(texts::kNoSuchGroup), {nameOrNumber});
        return choice;
    }
    choice.groupId = db.GetLong("GroupID");
    choice.name = db.GetText("Name");
    // When several groups share the name, the message names the one with the lowest GroupID,
    // because the query orders by it.
    choice.status =
        db.RecordCount() > 1 ? GroupChoice::Status::Ambiguous : GroupChoice::Status::Found;
    if (choice.status == GroupChoice::Status::Ambiguous)
        choice.message = texts::FillText(Tr(texts::kGroupAmbiguous),
                                         {nameOrNumber, std::to_string(choice.groupId)});
    return choice;
}

ImportOutcome ImportPersonsFile(const std::filesystem::path& file, ImportTarget& target,
                                bool dryRun, const ImportHandlers& handlers) {
    ImportOutcome outcome;
    CAdoDb db;
    WriteTransaction transaction(db);
    int groupId = target.groupId;
    PersonKeys keys;
    if (!OpenForImport(db)) {
        outcome.databaseFailed = true;
        return outcome;
    }
    bool written = transaction.Begin();
    // A groupId of 0 creates the group inside the transaction, so the group goes with the rows
    // when nothing is committed, and a new group has no keys to load. For an existing group, its
    // persons are loaded as keys instead.
    if (written && groupId == 0) {
        written = db.AddRow("GroupList", {{"Name", target.groupName}, {"Description", ""}});
        groupId = written ? db.LastInsertKey() : 0;
    } else if (written) {
        written = keys.AddGroup(db, groupId);
    }
    if (!written) {
        ImportFailed(db);
        outcome.databaseFailed = true;
        return outcome;
    }
    ImportHandlers storing = handlers;
    long invalid = 0;
    // Shares written with the outer function. A failed insert sets it false, which stops
    // ReadPersonsFile through the handler's return value and is checked after the read.
    storing.row = [&](ImportRow& row) {
        // Rows stop being written at the first invalid one; the rest are still checked.
        if (row.status == ImportStatus::Invalid)
            ++invalid;
        if (row.status == ImportStatus::Valid && invalid == 0)
            written = InsertPerson(db, row.person);
        return (!handlers.row || handlers.row(row)) && written;
    };
    const ImportSummary summary = ReadPersonsFile(file, groupId, LocalNow(), keys, storing);
    outcome.summary = summary;
    if (!written) {
        ImportFailed(db);
        outcome.databaseFailed = true;
        return outcome;
    }
    // Invalid rows, a file problem or a stop by the handler leave both committed and
    // databaseFailed false.
    if (!summary.AllValid())
        return outcome;
    // A dry run writes the entries too, so it finds a trail that would refuse them.
    if (!RecordImport(db, groupId, target.groupId == 0, summary.valid)) {
        outcome.databaseFailed = true;
        return outcome;
    }
    // A dry run returns before Commit, after the trail append has been tried.
    if (dryRun)
        return outcome;
    outcome.committed = transaction.Commit();
    outcome.databaseFailed = !outcome.committed;
    if (!outcome.committed)
        ImportFailed(db);
    // target.groupId changes only after a successful commit.
    if (outcome.committed)
        target.groupId = groupId;
    return outcome;
}

StoreOutcome StoreImportedPersons(int groupId, std::vector<PersonRecord>& persons) {
    StoreOutcome outcome;
    CAdoDb db;
    if (!OpenForImport(db))
        return outcome;
    WriteTransaction transaction(db);
    PersonKeys keys;
    if (!transaction.Begin() || !keys.AddGroup(db, groupId)) {
        ImportFailed(db);
        return outcome;
    }
    for (PersonRecord& person : persons) {
        person.groupId = groupId;
        if (person.birthday && keys.Add(person.name, *person.birthday, 1) >= 0) {
            ++outcome.skipped;
            continue;
        }
        // Every failure from here on returns an empty outcome, so added and skipped read 0 when
        // nothing was stored.
        if (!InsertPerson(db, person)) {
            ImportFailed(db);
            return {};
        }
        ++outcome.added;
    }
    // The trail counts only the persons added, not those skipped.
    if (!RecordImport(db, groupId, false, outcome.added))
        return {};
    outcome.stored = transaction.Commit();
    if (!outcome.stored) {
        ImportFailed(db);
        return {};
    }
    return outcome;
}

} // namespace hv

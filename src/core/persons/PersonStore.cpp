/*
 * Reads and writes persons and groups, opening a fresh connection in each call. Every write runs
 * inside a WriteTransaction and appends a trail entry before Commit, so a change and its trail
 * entry are stored together or not at all. Any return before Commit leaves the transaction
 * uncommitted. An update that changes no row is taken to mean the record was removed meanwhile,
 * and the operator is told. Deleting a person goes through ErasePersons, so the person's tests and
 * value rows go too, and LoadPersonTree builds the group tree by merging two sorted queries.
 */
#include "persons/PersonStore.h"

#include "access/Trail.h"
#include "data/AdoDb.h"
#include "data/MessageSink.h"
#include "data/OperatorTexts.h"
#include "data/Schema.h"
#include "data/Transaction.h"
#include "l10n/Translate.h"
#include "persons/Erasure.h"
#include "persons/PersonRules.h"

namespace hv {
namespace {

bool ReadMale(const CAdoDb& db, std::string_view column) {
    return SexIsMale(db.Field(column));
}

// Reads the row the recordset stands on, so the caller must have checked IsEOF first. A null
// Birthday leaves the field empty.
PersonRecord ReadPerson(const CAdoDb& db) {
    PersonRecord p;
    p.examerId = db.GetLong("ExamerID");
    p.groupId = db.GetLong("GroupID");
    p.name = db.GetText("Name");
    p.male = ReadMale(db, "Sex");
    if (!db.IsNull("Birthday"))
        p.birthday = db.GetDouble("Birthday");
    p.height = db.GetText("Height");
    p.weight = db.GetText("Weight");
    p.result = db.GetText("Result");
    p.telephone = db.GetText("Telephone");
    p.mobile = db.GetText("Mobile");
    p.email = db.GetText("Email");
    p.company = db.GetText("Company");
    p.job = db.GetText("Job");
    p.address = db.GetText("Address");
    p.remark = db.GetText("Remark");
    p.bzY = db.GetLong("BzY");
    p.bzM = db.GetLong("BzM");
    p.bzHW = db.GetText("BzHW");
    return p;
}

DbColumns PersonColumns(const PersonRecord& p) {
    // Insert and update share this list. ExamerID is not in it, so an update never changes the key
    // and an insert leaves the key to the database. Sex is written as 1 or 0.
    return {{"GroupID", p.groupId},  {"Name", p.name},
            {"Sex", p.male ? 1 : 0}, {"Birthday", p.birthday ? DbValue(*p.birthday) : DbValue()},
            {"Height", p.height},    {"Weight", p.weight},
            {"Result", p.result},    {"Telephone", p.telephone},
            {"Mobile", p.mobile},    {"Email", p.email},
            {"Company", p.company},  {"Job", p.job},
            {"Address", p.address},  {"Remark", p.remark},
            {"BzY", p.bzY},          {"BzM", p.bzM},
            {"BzHW", p.bzHW}};
}

// Returns false only when the query failed; exists is set only when it returns true.
bool GroupExists(CAdoDb& db, int groupId, bool& exists) {
    if (!db.OpenRecordset("SELECT GroupID FROM GroupList WHERE GroupID=?", {groupId}))
        return false;
    exists = !db.IsEOF();
    db.CloseRecordset();
    return true;
}

} // namespace

ReadStatus LoadPerson(int examerId, PersonRecord& person) {
    CAdoDb db;
    if (!db.Open() || !db.OpenRecordset("SELECT * FROM Examer WHERE ExamerID=?", {examerId}))
        return ReadStatus::Failed;
    // NotFound is kept apart from Failed, so a caller can tell a missing person from an unreadable
    // register.
    if (db.IsEOF())
        return ReadStatus::NotFound;
    person = ReadPerson(db);
    return ReadStatus::Found;
}

bool SavePerson(PersonRecord& person) {
    CAdoDb db;
    if (!db.Open())
        return false;
    WriteTransaction transaction(db);
    bool groupExists = false;
    // The group is checked inside the same transaction as the write that follows it.
    if (!transaction.Begin() || !GroupExists(db, person.groupId, groupExists))
        return false;
    if (!groupExists) {
        ShowMessage(std::string(Tr(texts::kNoGroupForPerson)));
        return false;
    }
    // The work is done on a copy: InsertPerson puts the new key into stored, and person receives
    // it only after Commit. A failed save therefore leaves examerId at 0, and a retry inserts
    // again instead of updating a row that was never committed.
    PersonRecord stored = person;
    if (person.examerId == 0) {
        if (!InsertPerson(db, stored))
            return false;
    } else {
        if (!db.UpdateRow("Examer", "ExamerID", person.examerId, PersonColumns(person)))
            return false;
        // No changed row means the person is gone; the transaction is left uncommitted.
        if (db.ChangedRows() == 0) {
            ShowMessage(std::string(Tr(texts::kPersonNoLongerStored)));
            return false;
        }
    }
    // person.examerId still holds the value from before the save, so 0 here means this save was an
    // insert.
    const TrailAction action =
        person.examerId == 0 ? TrailAction::PersonAdded : TrailAction::PersonChanged;
    if (!AppendTrailOrTell(db, {action, stored.examerId, std::nullopt, stored.groupId, {}}) ||
        !transaction.Commit())
        return false;
    person.examerId = stored.examerId;
    return true;
}

bool InsertPerson(CAdoDb& db, PersonRecord& person) {
    if (!db.AddRow("Examer", PersonColumns(person)))
        return false;
    // The key is read right after AddRow, so no other insert on this connection may come in
    // between.
    person.examerId = db.LastInsertKey();
    return true;
}

bool DeletePerson(int examerId) {
    CAdoDb db;
    if (!db.Open())
        return false;
    // A person who is not found is listed in unknown and also makes erased false, so unknown has
    // to be tested before erased.
    const ErasureResult result = ErasePersons(db, {examerId});
    if (!result.unknown.empty()) {
        // Erased at another station meanwhile: gone all the same.
        ShowMessage(std::string(Tr(texts::kPersonNoLongerInRegister)));
        return true;
    }
    if (!result.erased) {
        ShowMessage(result.message + " " + std::string(Tr(texts::kPersonNotDeleted)));
        return false;
    }
    // The erasure is committed, but something afterwards could not be removed. The message is
    // shown and the call still succeeds.
    if (!result.message.empty())
        ShowMessage(result.message);
    return true;
}

std::optional<std::vector<GroupRecord>> LoadGroups() {
    CAdoDb db;
    if (!db.Open() || !db.OpenRecordset("SELECT * FROM GroupList ORDER BY GroupID"))
        return std::nullopt;
    std::vector<GroupRecord> groups;
    groups.reserve(db.RecordCount());
    for (; !db.IsEOF(); db.MoveNext())
        groups.push_back({db.GetLong("GroupID"), db.GetText("Name"), db.GetText("Description")});
    return groups;
}

ReadStatus LoadGroup(int groupId, GroupRecord& group) {
    CAdoDb db;
    if (!db.Open() || !db.OpenRecordset("SELECT * FROM GroupList WHERE GroupID=?", {groupId}))
        return ReadStatus::Failed;
    if (db.IsEOF())
        return ReadStatus::NotFound;
    group = {db.GetLong("GroupID"), db.GetText("Name"), db.GetText("Description")};
    return ReadStatus::Found;
}

bool SaveGroup(GroupRecord& group) {
    CAdoDb db;
    if (!db.Open())
        return false;
    WriteTransaction transaction(db);
    if (!transaction.Begin())
        return false;
    const DbColumns columns{{"Name", group.name}, {"Description", group.description}};
    // As in SavePerson, the new key is kept locally and written into group only after Commit.
    int groupId = group.groupId;
    if (groupId != 0) {
        if (!db.UpdateRow("GroupList", "GroupID", groupId, columns))
            return false;
        if (db.ChangedRows() == 0) {
            ShowMessage(std::string(Tr(texts::kGroupNoLongerStored)));
            return false;
        }
    } else {
        if (!db.AddRow("GroupList", columns))
            return false;
        groupId = db.LastInsertKey();
    }
    const TrailAction action =
        group.groupId == 0 ? TrailAction::GroupAdded : TrailAction::GroupChanged;
    if (!AppendTrailOrTell(db, {action, std::nullopt, std::nullopt, groupId, {}}) ||
        !transaction.Commit())
        return false;
    group.groupId = groupId;
    return true;
}

GroupDeletion DeleteGroup(int groupId) {
    CAdoDb db;
    if (!db.Open())
        return GroupDeletion::Failed;
    WriteTransaction transaction(db);
    // The count is taken inside the same transaction as the delete that follows.
    if (!transaction.Begin() ||
        !db.OpenRecordset("SELECT count(*) AS cnt FROM Examer WHERE GroupID=?", {groupId}))
        return GroupDeletion::Failed;
    // Returning here skips the delete and Commit, so nothing changes.
    if (db.GetLong("cnt") > 0)
        return GroupDeletion::HasPersons;
    db.CloseRecordset();
    if (!db.Execute("DELETE FROM GroupList WHERE GroupID=?", {groupId}) ||
        !AppendTrailOrTell(db,
                           {TrailAction::GroupDeleted, std::nullopt, std::nullopt, groupId, {}}) ||
        !transaction.Commit())
        return GroupDeletion::Failed;
    return GroupDeletion::Deleted;
}

std::optional<std::vector<GroupNode>> LoadPersonTree() {
    // Two queries in key order merged in one pass, rather than one query per group.
    CAdoDb groups, persons;
    // Two connections, one per recordset, so each cursor can move on its own.
    if (!groups.Open() || !persons.Open())
        return std::nullopt;
    if (!groups.OpenRecordset("SELECT GroupID, Name FROM GroupList ORDER BY GroupID") ||
        !persons.OpenRecordset(
            "SELECT GroupID, ExamerID, Name, Sex FROM Examer ORDER BY GroupID, ExamerID"))
        return std::nullopt;
    std::vector<GroupNode> tree;
    tree.reserve(groups.RecordCount());
    for (; !groups.IsEOF(); groups.MoveNext()) {
        GroupNode group{groups.GetLong("GroupID"), groups.GetText("Name"), {}};
        // Both queries are sorted by GroupID, so persons whose GroupID lies below the current
        // group have no group row and are skipped. Example: groups 1 and 3, persons in 1, 2 and 3:
        // those in 2 are passed over at group 3. Persons beyond the last group are never read.
        while (!persons.IsEOF() && persons.GetLong("GroupID") < group.groupId)
            persons.MoveNext(); // persons of a group that does not exist
        for (; !persons.IsEOF() && persons.GetLong("GroupID") == group.groupId; persons.MoveNext())
            group.persons.push_back(
                {persons.GetLong("ExamerID"), persons.GetText("Name"), ReadMale(persons, "Sex")});
        // A group without persons still gets a node, with an empty list.
        tree.push_back(std::move(group));
    }
    return tree;
}

} // namespace hv

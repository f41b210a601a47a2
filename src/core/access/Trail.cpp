/*
 * Writes and checks a hash-chained trail of actions. AppendTrail sends a server register's entry
 * to the server function halvoret_trail_append; for a file register it builds the entry here
 * inside a write transaction. Each entry's hash is a SHA-256 over its fields and the previous
 * entry's hash, so every entry depends on all the entries before it. VerifyTrail reads the entries
 * in TrailID order, checks each link, and Broken explains the first one that fails. WriteTrailCsv
 * writes the entries with the same columns the table stores.
 */
#include "access/Trail.h"

#include "access/Session.h"
#include "access/TrailTexts.h"
#include "common/Clock.h"
#include "data/FailuresKept.h"
#include "data/MessageSink.h"
#include "data/OperatorTexts.h"
#include "data/Transaction.h"
#include "exchange/CsvWriter.h"
#include "exchange/RegisterExport.h"
#include "l10n/Translate.h"

#include <array>
#include <ctime>
#include <sodium.h>

namespace hv {
namespace {

// The previous hash of the first entry.
const std::string kFirstPreviousHash(2 * crypto_hash_sha256_BYTES, '0');

// Gives the text of a key for the hashed form; an absent key becomes an empty field.
std::string Decimal(const std::optional<std::int32_t>& key) {
    return key ? std::to_string(*key) : std::string();
}

// An absent key is bound as a default DbValue, the same way an empty detail is in DetailValue.
DbValue KeyValue(const std::optional<std::int32_t>& key) {
    return key ? DbValue(*key) : DbValue();
}

DbValue DetailValue(const std::string& detail) {
    return detail.empty() ? DbValue() : DbValue(detail);
}

// A NULL column reads back as nullopt, so the key hashes the same way it did when the entry was
// written.
std::optional<std::int32_t> ReadKey(const CAdoDb& db, std::string_view column) {
    if (db.IsNull(column))
        return std::nullopt;
    return db.GetLong(column);
}

// The current clock's time in UTC, as entries carry it.
std::string UtcNow() {
    // The time comes from CurrentClock, not straight from system_clock. It is cut to whole
    // seconds, and the 20-character result fits the 32-byte buffer.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(CurrentClock().Now());
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text.data();
}

Outcome NotWritten(const CAdoDb& db) {
    return Outcome::Failed(texts::FillText(Tr(texts::kTrailNotWritten), {db.LastError()}));
}

// The server writes the entry: its clock, its session's role, its own chain.
Outcome AppendOnServer(CAdoDb& db, const TrailEvent& event) {
    // The casts give every bound value a definite type, so NULL keys still match the function's
    // signature. The order is station, action code, the three keys, then the detail.
    if (!db.Execute("SELECT halvoret_trail_append(CAST(? AS text), CAST(? AS text), "
                    "CAST(? AS integer), CAST(? AS integer), CAST(? AS integer), "
                    "CAST(? AS text))",
                    {StationName(), TrailActionCode(event.action), KeyValue(event.examerId),
                     KeyValue(event.measId), KeyValue(event.groupId), DetailValue(event.detail)}))
        return NotWritten(db);
    return Outcome::Done();
}

// In the file the chain is computed here, inside a transaction holding the file's one write
// lock, so no other connection appends between reading the last entry and inserting.
Outcome AppendInTransaction(CAdoDb& db, const TrailEvent& event) {
    // The entry with the highest TrailID sets the next link. With an empty table the new entry
    // gets ID 1 and the first entry's fixed previous hash; if the last entry is 41, the new one is
    // 42 and carries entry 41's Hash.
    if (!db.OpenRecordset("SELECT TrailID, Hash FROM Trail ORDER BY TrailID DESC LIMIT 1"))
        return NotWritten(db);
    TrailEntry entry;
    entry.trailId = db.IsEOF() ? 1 : db.Field("TrailID").AsInt64() + 1;
    entry.previousHash = db.IsEOF() ? kFirstPreviousHash : db.GetText("Hash");
    db.CloseRecordset();
    entry.at = UtcNow();
    entry.station = StationName();
    entry.operatorName = TrailActorName();
    entry.action = TrailActionCode(event.action);
    entry.examerId = event.examerId;
    entry.measId = event.measId;
    entry.groupId = event.groupId;
    entry.detail = event.detail;
    // The hash is computed last, after every field it covers has been set.
    entry.hash = TrailEntryHash(entry);
    if (!db.AddRow("Trail", {{"TrailID", entry.trailId},
                             {"At", entry.at},
                             {"Station", entry.station},
                             {"Operator", entry.operatorName},
                             {"Action", entry.action},
                             {"ExamerID", KeyValue(entry.examerId)},
                             {"MeasID", KeyValue(entry.measId)},
                             {"GroupID", KeyValue(entry.groupId)},
                             {"Detail", DetailValue(entry.detail)},
                             {"PreviousHash", entry.previousHash},
                             {"Hash", entry.hash}}))
        return NotWritten(db);
    return Outcome::Done();
}

Outcome AppendInFile(CAdoDb& db, const TrailEvent& event) {
    // When the caller already has a transaction open, the entry joins it and stands or falls with
    // the caller's change.
    if (db.InTransaction())
        return AppendInTransaction(db, event);
    WriteTransaction transaction(db);
    if (!transaction.Begin())
        return NotWritten(db);
    Outcome outcome = AppendInTransaction(db, event);
    // Commits only after a successful append; a failed commit is also reported as not written.
    if (outcome && !transaction.Commit())
        return NotWritten(db);
    return outcome;
}

TrailEntry ReadEntry(const CAdoDb& db) {
    TrailEntry entry;
    entry.trailId = db.Field("TrailID").AsInt64();
    entry.at = db.GetText("At");
    entry.station = db.GetText("Station");
    entry.operatorName = db.GetText("Operator");
    entry.action = db.GetText("Action");
    entry.examerId = ReadKey(db, "ExamerID");
    entry.measId = ReadKey(db, "MeasID");
    entry.groupId = ReadKey(db, "GroupID");
    entry.detail = db.GetText("Detail");
    entry.previousHash = db.GetText("PreviousHash");
    entry.hash = db.GetText("Hash");
    return entry;
}

// An entry fits only when its link matches the hash before it and its stored hash matches its own
// fields.
bool Fits(const TrailEntry& entry, const std::string& previousHash) {
    return entry.previousHash == previousHash && TrailEntryHash(entry) == entry.hash;
}

// Why entry i, the first that does not fit, does not.
TrailVerification Broken(const std::vector<TrailEntry>& entries, std::size_t i) {
    // The checks run in order. In the first, entry i has a bad link but the next entry links to
    // the hash before i, so i was put in. In the second, i links past the previous entry, so that
    // entry, with its own fitting hash, was put in.
    const auto hashBefore = [&](std::size_t k) {
        return k == 0 ? kFirstPreviousHash : entries[k - 1].hash;
    };
    const auto id = [&](std::size_t k) { return entries[k].trailId; };
    TrailVerification result;
    result.entries = static_cast<std::int64_t>(entries.size());
    const auto name = [&](std::string_view text, std::size_t k) {
        result.firstBroken = id(k);
        result.message = texts::FillText(text, {std::to_string(id(k))});
        return result;
    };
    // The next entry follows the one before this: this one was put in between.
    if (i + 1 < entries.size() && entries[i + 1].previousHash == hashBefore(i))
        return name(Tr(texts::kTrailInserted), i);
    // This entry follows the one before the previous: the previous was put in between,
    // with a hash of its own that fits.
    if (i > 0 && entries[i].previousHash == hashBefore(i - 1))
        return name(Tr(texts::kTrailInserted), i - 1);
    // The link holds but the entry's own fields no longer give its hash, so its content was
    // changed.
    if (TrailEntryHash(entries[i]) != entries[i].hash)
        return name(Tr(texts::kTrailAltered), i);
    // The entry's own hash holds but its link does not, as when an entry in between was removed.
    return name(Tr(texts::kTrailGap), i);
}

// The stored form of a key: Long; empty for NULL.
void KeyCell(CsvWriter& out, const std::optional<std::int32_t>& key) {
    // Writes a NULL key as an empty text cell.
    if (key)
        out.Integer(*key);
    else
        out.Text("");
}

} // namespace

// The code is stored in the Action column and covered by the hash. An enumerator missing from this
// switch would produce the empty code below.
std::string TrailActionCode(TrailAction action) {
    switch (action) {
    case TrailAction::SignIn:
        return "sign-in";
    case TrailAction::SignInFailed:
        return "sign-in.failed";
    case TrailAction::Lock:
        return "lock";
    case TrailAction::SignOut:
        return "sign-out";
    case TrailAction::Takeover:
        return "takeover";
    case TrailAction::PersonOpened:
        return "person.opened";
    case TrailAction::ReportsOpened:
        return "reports.opened";
    case TrailAction::PersonAdded:
        return "person.added";
    case TrailAction::PersonChanged:
        return "person.changed";
    case TrailAction::PersonDeleted:
        return "person.deleted";
    case TrailAction::GroupAdded:
        return "group.added";
    case TrailAction::GroupChanged:
        return "group.changed";
    case TrailAction::GroupDeleted:
        return "group.deleted";
    case TrailAction::TestSaved:
        return "test.saved";
    case TrailAction::TestDeleted:
        return "test.deleted";
    case TrailAction::Analysed:
        return "analysis";
    case TrailAction::ReportPrinted:
        return "report.printed";
    case TrailAction::ReportSaved:
        return "report.saved";
    case TrailAction::ReportSavedPdf:
        return "report.pdf";
    case TrailAction::ResultsExported:
        return "results.exported";
    case TrailAction::PersonsImported:
        return "persons.imported";
    case TrailAction::RegisterExported:
        return "register.exported";
    case TrailAction::BackupWritten:
        return "backup";
    case TrailAction::Restored:
        return "restore";
    case TrailAction::SettingChanged:
        return "setting.changed";
    case TrailAction::AccountChanged:
        return "account.changed";
    case TrailAction::RegisterUpgraded:
        return "register.upgraded";
    case TrailAction::PersonRecordWritten:
        return "person.record";
    }
    return {};
}

std::string TrailEntryHash(const TrailEntry& entry) {
    // libsodium is set up once, on the first hash, through static initialisation; the result is
    // not checked.
    static const bool sodiumReady = sodium_init() >= 0;
    (void)sodiumReady;
    // The fields are joined with newlines in a fixed order, ending with the previous hash. Any
    // change to this order, the separators or the key format changes every hash, and stored
    // entries would then fail verification.
    const std::string canonical = std::to_string(entry.trailId) + "\n" + entry.at + "\n" +
                                  entry.station + "\n" + entry.operatorName + "\n" + entry.action +
                                  "\n" + Decimal(entry.examerId) + "\n" + Decimal(entry.measId) +
                                  "\n" + Decimal(entry.groupId) + "\n" + entry.detail + "\n" +
                                  entry.previousHash;
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(canonical.data()),
                       canonical.size());
    std::array<char, 2 * crypto_hash_sha256_BYTES + 1> hex{};
    // Produces 64 lowercase hex characters plus a terminator, the same length as the first entry's
    // previous hash.
    sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
    return hex.data();
}

Outcome AppendTrail(CAdoDb& db, const TrailEvent& event) {
    // The statements of an append report their failure in the outcome, not through the sink.
    const FailuresKept kept(db);
    return db.IsServer() ? AppendOnServer(db, event) : AppendInFile(db, event);
}

// Shows the failure to the user and returns whether the entry was written.
bool AppendTrailOrTell(CAdoDb& db, const TrailEvent& event) {
    const Outcome outcome = AppendTrail(db, event);
    if (!outcome)
        ShowMessage(texts::FillText(Tr(texts::kActionNotCarriedOut), {outcome.message}));
    return outcome.ok;
}

Outcome AppendTrail(const TrailEvent& event) {
    // Opens its own connection to the default register, keeping its failures so that NotWritten
    // can report them.
    CAdoDb db;
    db.KeepFailures(true);
    if (!db.Open())
        return NotWritten(db);
    return AppendTrail(db, event);
}

Outcome AppendTrail(const DatabaseLocation& location, const TrailEvent& event) {
    CAdoDb db;
    db.KeepFailures(true);
    if (!db.Open(location))
        return NotWritten(db);
    return AppendTrail(db, event);
}

std::optional<std::vector<TrailEntry>> ReadTrail(CAdoDb& db, const TrailFilter& filter) {
    // The always-true condition lets each filter simply append "AND".
    std::string sql = "SELECT * FROM Trail WHERE 1=1";
    DbParams params;
    if (filter.examerId) {
        sql += " AND ExamerID=?";
        params.emplace_back(*filter.examerId);
    }
    if (filter.since) {
        // At is "YYYY-MM-DDThh:mm:ssZ": text order is time order.
        sql += " AND At>=?";
        params.emplace_back(*filter.since);
    }
    if (!db.OpenRecordset(sql + " ORDER BY TrailID", params))
        return std::nullopt;
    std::vector<TrailEntry> entries;
    entries.reserve(db.RecordCount());
    for (; !db.IsEOF(); db.MoveNext())
        entries.push_back(ReadEntry(db));
    db.CloseRecordset();
    return entries;
}

TrailVerification VerifyTrail(CAdoDb& db) {
    // Reads the whole trail with the default filter; if it cannot be read, the result is not
    // intact and names the error.
    const std::optional<std::vector<TrailEntry>> entries = ReadTrail(db);
    if (!entries) {
        TrailVerification unread;
        unread.message = texts::FillText(Tr(texts::kTrailUnread), {db.LastError()});
        return unread;
    }
    // The walk starts from the first entry's fixed previous hash and stops at the first entry that
    // does not fit.
    std::string previousHash = kFirstPreviousHash;
    for (std::size_t i = 0; i < entries->size(); ++i) {
        if (!Fits((*entries)[i], previousHash))
            return Broken(*entries, i);
        previousHash = (*entries)[i].hash;
    }
    TrailVerification intact;
    intact.intact = true;
    intact.entries = static_cast<std::int64_t>(entries->size());
    intact.message = texts::FillText(Tr(texts::kTrailIntact), {std::to_string(intact.entries)});
    return intact;
}

Outcome WriteTrailCsv(const std::vector<TrailEntry>& entries, const std::string& path) {
    // Writes a header row with the stored column names, then one row for each entry in the order
    // given.
    const ExportOutcome written = WriteCsvFile(path, [&](CsvWriter& out, std::string&) {
        for (const char* column : {"TrailID", "At", "Station", "Operator", "Action", "ExamerID",
                                   "MeasID", "GroupID", "Detail", "PreviousHash", "Hash"})
            out.Text(column);
        out.EndRow();
        for (const TrailEntry& e : entries) {
            out.Integer(e.trailId).Text(e.at).Text(e.station).Text(e.operatorName).Text(e.action);
            KeyCell(out, e.examerId);
            KeyCell(out, e.measId);
            KeyCell(out, e.groupId);
            out.Text(e.detail).Text(e.previousHash).Text(e.hash).EndRow();
        }
        return true;
    });
    return written.written ? Outcome::Done() : Outcome::Failed(written.message);
}

} // namespace hv

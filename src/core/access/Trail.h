#pragma once

#include "access/Outcome.h"
#include "data/AdoDb.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hv {

// The trail: one append-only table (Trail) of who did what, when and at which station. An
// entry names keys (ExamerID, MeasID, GroupID), never a person's name, values or texts, so
// erasing a person leaves the trail verifiable. Each entry carries a SHA-256 hash over its
// own content and the previous entry's hash, so an entry altered, inserted or removed in the
// middle breaks the chain.
//
// In a file register the program writes the entries and computes the chain; on a server
// the server does both (a function using session_user), and no station or operator role may
// change or delete an entry.

enum class TrailAction {
    SignIn,
    SignInFailed,
    Lock,
    SignOut,
    Takeover,
    PersonOpened,  // a person's pane
    ReportsOpened, // a test's reports
    PersonAdded,
    PersonChanged,
    PersonDeleted,
    GroupAdded,
    GroupChanged,
    GroupDeleted,
    TestSaved,
    TestDeleted,
    Analysed,
    ReportPrinted,
    ReportSaved,
    ReportSavedPdf,
    ResultsExported,
    PersonsImported,
    RegisterExported,
    BackupWritten,
    Restored,
    SettingChanged,
    AccountChanged,
    RegisterUpgraded,
    PersonRecordWritten, // everything stored about a person, written to a folder
};

// The action's code in the table ("person.deleted").
std::string TrailActionCode(TrailAction action);

struct TrailEvent {
    TrailAction action;
    std::optional<std::int32_t> examerId;
    std::optional<std::int32_t> measId;
    std::optional<std::int32_t> groupId;
    // What else identifies the event without naming a person: a setting's name, a count,
    // an account's name, a file's base name.
    std::string detail;
};

// Appends an entry on db's connection: inside the caller's open transaction it is part of
// that change (and the change must fail when this does); outside one it stands alone. The
// operator is TrailActorName(), the station StationName(), the time the current clock's.
// A failure is never shown; its message is a reason ("the trail entry could not be written
// (...)") for the caller's own sentence, or for texts::kActionNotCarriedOut (TrailTexts.h).
Outcome AppendTrail(CAdoDb& db, const TrailEvent& event);
// AppendTrail for the operations that tell their failures through the message sink: a
// failure is shown there; false then, and the caller's change must fail.
bool AppendTrailOrTell(CAdoDb& db, const TrailEvent& event);

// Appends an entry on its own to the configured register, or to the register at a location.
Outcome AppendTrail(const TrailEvent& event);
Outcome AppendTrail(const DatabaseLocation& location, const TrailEvent& event);

struct TrailEntry {
    std::int64_t trailId = 0;
    std::string at; // UTC, "YYYY-MM-DDThh:mm:ssZ"
    std::string station;
    std::string operatorName;
    std::string action; // TrailActionCode
    std::optional<std::int32_t> examerId;
    std::optional<std::int32_t> measId;
    std::optional<std::int32_t> groupId;
    std::string detail;
    std::string previousHash; // hex
    std::string hash;         // hex
};

// The hash an entry must carry: SHA-256, in hex, over its fields and the previous hash.
std::string TrailEntryHash(const TrailEntry& entry);

struct TrailFilter {
    std::optional<std::int32_t> examerId;
    std::optional<std::string> since; // "YYYY-MM-DD", UTC
};
std::optional<std::vector<TrailEntry>> ReadTrail(CAdoDb& db, const TrailFilter& filter = {});

// Checks the whole chain. ok with "intact: N entries", or not ok naming the first entry that
// does not fit ("entry 17: ...").
struct TrailVerification {
    bool intact = false;
    std::int64_t entries = 0;
    std::optional<std::int64_t> firstBroken;
    std::string message;
};
TrailVerification VerifyTrail(CAdoDb& db);

// Writes entries as CSV (a header row, then one row per entry).
Outcome WriteTrailCsv(const std::vector<TrailEntry>& entries, const std::string& path);

} // namespace hv

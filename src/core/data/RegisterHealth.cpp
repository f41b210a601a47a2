#include "data/RegisterHealth.h"

#include "data/AdoDb.h"
#include "data/FailuresKept.h"
#include "data/OperatorTexts.h"
#include "data/SchemaCheck.h"
#include "l10n/Translate.h"

#include <sqlite3.h>

namespace hv {
namespace {

// The problems the quick check names at most; the first ones say enough.
constexpr int kProblemsNamed = 3;

// The engine reads every page of the file and says "ok", or names what it found broken.
std::optional<std::string> PageDamage(CAdoDb& db) {
    if (!db.OpenRecordset("PRAGMA quick_check(" + std::to_string(kProblemsNamed) + ")"))
        return db.LastError();
    std::string report;
    for (; !db.IsEOF(); db.MoveNext())
        report += (report.empty() ? "" : "; ") + db.Field(0).AsText();
    db.CloseRecordset();
    if (report == "ok")
        return std::nullopt;
    return report;
}

} // namespace

std::optional<std::string> RegisterDamage(CAdoDb& db) {
    FailuresKept kept(db);
    if (std::optional<std::string> problem = SchemaProblem(db))
        return problem;
    if (db.IsServer())
        return std::nullopt;
    return PageDamage(db);
}

std::string DamagedRegisterText(CAdoDb& db, const std::string& damage) {
    return texts::FillText(Tr(texts::kRegisterDamaged), {DescribeDatabase(db.Location()), damage});
}

std::optional<std::string> RefuseBulkWrite(CAdoDb& db) {
    const std::optional<std::string> damage = RegisterDamage(db);
    if (!damage)
        return std::nullopt;
    return DamagedRegisterText(db, *damage) + " " + std::string(Tr(texts::kRestoreFirst));
}

std::optional<std::string> CheckRegisterAtStart() {
    CAdoDb db;
    db.KeepFailures(true);
    // A file so damaged that the engine cannot read even its list of tables fails to open;
    // the engine's own words for that tell it from a file that is no register at all.
    const bool opened = db.Open();
    const std::string malformed = sqlite3_errstr(SQLITE_CORRUPT);
    if (!opened && !db.LastError().ends_with(malformed))
        return std::nullopt;
    const std::optional<std::string> damage = opened ? RegisterDamage(db) : malformed;
    if (!damage)
        return std::nullopt;
    return DamagedRegisterText(db, *damage) + " " + std::string(Tr(texts::kDamagedAtStart));
}

} // namespace hv

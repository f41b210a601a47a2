/*
 * Shared save path for the settings row: one UPDATE without a WHERE clause, checked against an
 * empty table first and written in one transaction with its trail entry.
 */
#include "settings/SettingsRow.h"

#include "access/Trail.h"
#include "data/MessageSink.h"
#include "data/OperatorTexts.h"
#include "data/Transaction.h"
#include "l10n/Translate.h"

#include <string>

namespace hv {

SaveResult UpdateSettingsRow(std::string_view setting, std::string_view assignments,
                             const DbParams& values) {
    CAdoDb db;
    // A failure to open the database or to count the rows is NotOpened, and nothing has been
    // written.
    if (!db.Open() || !db.OpenRecordset("select count(*) as cnt from SetValue"))
        return SaveResult::NotOpened;
    const bool hasRow = db.GetLong("cnt") > 0;
    db.CloseRecordset();
    if (!hasRow) {
        ShowMessage(std::string(Tr(texts::kSettingsRowMissing)));
        return SaveResult::Failed;
    }
    const std::string sql = "update SetValue set " + std::string(assignments);
    WriteTransaction transaction(db);
    // The steps short-circuit in order, so the trail entry is appended only after the update
    // succeeds, and Commit runs only after both.
    return transaction.Begin() && db.Execute(sql, values) && RecordSettingChange(db, setting) &&
                   transaction.Commit()
               ? SaveResult::Saved
               : SaveResult::Failed;
}

bool RecordSettingChange(CAdoDb& db, std::string_view setting) {
    // The entry carries only the action and the setting's name; the other fields stay empty.
    return AppendTrailOrTell(db, {TrailAction::SettingChanged, {}, {}, {}, std::string(setting)});
}

} // namespace hv

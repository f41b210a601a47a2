/*
 * Loads and saves the three report switches of the settings row; an unset switch is stored as 0.
 */
#include "settings/ReportPreferences.h"

namespace hv {
namespace {

int StoredSwitch(const std::optional<bool>& value) {
    return value.value_or(false) ? 1 : 0;
}

} // namespace

std::optional<ReportPreferences> LoadReportPreferences() {
    CAdoDb db;
    // Only a failed open or query gives nullopt. An empty table gives default preferences, and
    // otherwise only the first row is read.
    if (!db.Open() || !db.OpenRecordset("select * from SetValue"))
        return std::nullopt;
    ReportPreferences preferences;
    if (!db.IsEOF()) {
        preferences.showStandard = db.GetFlag("ReportStandard");
        preferences.showDescription = db.GetFlag("ReportShuoMing");
        preferences.graphMode = db.GetFlag("IfCanChu");
    }
    return preferences;
}

// All three switches are written in one statement with a single trail entry.
SaveResult SaveReportPreferences(const ReportPreferences& preferences) {
    return UpdateSettingsRow("report contents", "ReportStandard=?,ReportShuoMing=?,IfCanChu=?",
                             {StoredSwitch(preferences.showStandard),
                              StoredSwitch(preferences.showDescription),
                              StoredSwitch(preferences.graphMode)});
}

} // namespace hv

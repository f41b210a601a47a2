#pragma once

#include "data/AdoDb.h"

#include <string_view>

namespace hv {

// How saving a setting ended. Every failure has been shown to the operator already.
enum class SaveResult {
    Saved,     // the database holds the new values
    NotOpened, // the database (or its settings table) could not be opened; nothing changed
    Failed,    // the statement failed, or there was no settings row to change
};

// Sets columns of the single settings row. `assignments` is fixed program text such as
// "MachineLM=?"; the values travel as bound parameters. Every settings row is changed, as
// the readers only ever use the first one. An empty table is reported instead of being
// taken for success. The change is recorded in the trail as one of `setting` (a name such
// as "sensitivity", never a value), in the same transaction.
SaveResult UpdateSettingsRow(std::string_view setting, std::string_view assignments,
                             const DbParams& values);

// Records a change of a setting in the trail, inside the change's transaction on db. A
// failure is shown; the change must then fail.
bool RecordSettingChange(CAdoDb& db, std::string_view setting);

} // namespace hv

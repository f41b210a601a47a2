/*
 * Reads and writes the sensitivity level, which both paths keep within
 * kSensitivityMin..kSensitivityMax.
 */
#include "settings/Sensitivity.h"

#include <algorithm>
#include <cmath>

namespace hv {

int SensitivityFromStored(const DbValue& stored) {
    if (stored.IsNull())
        return kSensitivityDefault;
    const double value = stored.AsDouble();
    if (std::isnan(value))
        return kSensitivityDefault;
    // The value is clamped before it is rounded. A value above the maximum becomes the maximum,
    // and an in-range 2.5 rounds away from zero to 3.
    const double clamped = std::clamp(value, double{kSensitivityMin}, double{kSensitivityMax});
    return static_cast<int>(std::lround(clamped));
}

int LoadSensitivity() {
    CAdoDb db;
    if (!db.Open() || !db.OpenRecordset("select MachineLM from SetValue") || db.IsEOF())
        return kSensitivityDefault;
    return SensitivityFromStored(db.Field("MachineLM"));
}

SaveResult SaveSensitivity(int level) {
    return UpdateSettingsRow("sensitivity", "MachineLM=?",
                             {std::clamp(level, kSensitivityMin, kSensitivityMax)});
}

} // namespace hv

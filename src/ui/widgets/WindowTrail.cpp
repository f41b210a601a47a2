/*
 * Appends a trail entry on its own register connection, where an unopened register counts as
 * success.
 */
#include "ui/widgets/WindowTrail.h"

#include "data/AdoDb.h"

bool RecordInTrail(const hv::TrailEvent& event, bool showFailure) {
    hv::CAdoDb db;
    db.KeepFailures(true);
    if (!db.Open())
        return true;
    return showFailure ? hv::AppendTrailOrTell(db, event) : hv::AppendTrail(db, event).ok;
}

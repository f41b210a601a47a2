#include "ui/widgets/WindowTrail.h"

#include "data/AdoDb.h"
#include "data/MessageSink.h"

bool RecordInTrail(const hv::TrailEvent& event, bool showFailure) {
    hv::CAdoDb db;
    db.KeepFailures(true);
    if (!db.Open())
        return true;
    db.KeepFailures(!showFailure);
    const hv::Outcome outcome = hv::AppendTrail(db, event);
    if (!outcome && showFailure && !outcome.message.empty())
        hv::ShowMessage(outcome.message);
    return outcome.ok;
}

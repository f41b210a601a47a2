#pragma once

#include "access/Trail.h"

// Writes a trail entry for what only the windows see happen (a person's pane or a test's
// reports opened, a page printed or saved, the station locked). False, with the reason
// shown unless showFailure is false, when the entry could not be written: a view that must
// be recorded stays closed.
bool RecordInTrail(const hv::TrailEvent& event, bool showFailure = true);

#pragma once

#include "access/Trail.h"

// Writes a trail entry for what only the windows see happen (a person's pane or a test's
// reports opened, a page printed or saved, the station locked). False, with the reason
// shown unless showFailure is false, when the register was reached but the entry could not
// be written: a view that must be recorded then stays closed. A register out of reach is
// left to the view itself, which has nothing to show from it and says so.
bool RecordInTrail(const hv::TrailEvent& event, bool showFailure = true);

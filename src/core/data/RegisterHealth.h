#pragma once

#include <optional>
#include <string>

namespace hv {

class CAdoDb;

// Whether the open register is whole: every table of ours with its columns and, in a file,
// every page as the engine's quick check reads it (the server guards its own pages). nullopt
// when it is; otherwise what is wrong, as a sentence part ("the table Examer is missing",
// "database disk image is malformed"). Failures on the way count as damage and are not
// shown.
std::optional<std::string> RegisterDamage(CAdoDb& db);

// Writing many rows into a damaged register spreads the damage and buries what is left to
// rescue. Before such a write (an import, a copy into it, erasing a person with the tests)
// the register is checked: nullopt when it is whole, otherwise the text that refuses the
// write and points to the restore. The caller adds what was not done.
std::optional<std::string> RefuseBulkWrite(CAdoDb& db);

// The text for a register found damaged, naming it and saying what the check found.
std::string DamagedRegisterText(CAdoDb& db, const std::string& damage);

// The check of the program's start, run on a thread of its own: the configured register
// checked as RegisterDamage does. The warning for the operator when it is damaged, also when
// the damage keeps the file from opening; nullopt when it is whole, and when it cannot be
// opened for another reason (every operation says so then).
std::optional<std::string> CheckRegisterAtStart();

} // namespace hv

#pragma once

#include "data/DatabaseLocation.h"

#include <string>
#include <string_view>

namespace hv {

// An SQL expression for a text column with its letter case folded as FoldCase folds it
// (common/CaseFolding.h), on either engine: the file's fold_case(), which the program gives
// every connection to a file, or the server's lower() under its Unicode collation with the
// few characters lower() keeps replaced by their folds. Compared with FoldCase of a typed
// text, it finds names as written in any script.
std::string FoldedColumnSql(std::string_view column, DbEngine engine);

} // namespace hv

#include "data/FoldedColumn.h"

#include "common/CaseFolding.h"

namespace hv {
namespace {

// A text as an SQL literal; the texts given here hold no quote.
std::string Literal(std::string_view text) {
    return "'" + std::string(text) + "'";
}

} // namespace

std::string FoldedColumnSql(std::string_view column, DbEngine engine) {
    if (engine != DbEngine::PostgreSQL)
        return "fold_case(" + std::string(column) + ")";
    // The collation of the root locale lowers every script alike, whatever locale the
    // database was created with.
    return "translate(lower(" + std::string(column) + " collate \"und-x-icu\"), " +
           Literal(CharactersKeptByLower()) + ", " + Literal(FoldsOfCharactersKeptByLower()) + ")";
}

} // namespace hv

/*
 * Turns the search form into a single parameterised SELECT on Examer and reads the matching
 * persons into rows for the result list. BuildSearchQuery appends one " and ..." condition per
 * filled criterion to a base query. Text criteria become bound LIKE patterns over case-folded
 * columns, while height and weight must match exactly. SearchPersons opens its own connection,
 * runs the query and copies each row into a SearchHit, and SearchRowTexts formats a hit for
 * display.
 */
#include "persons/PersonSearch.h"

#include "common/CaseFolding.h"
#include "data/FoldedColumn.h"
#include "data/Schema.h"
#include "data/StringTable.h"
#include "l10n/Translate.h"
#include "persons/PersonText.h"

namespace hv {
namespace {

// A LIKE pattern that finds text anywhere, every character of it standing for itself.
std::string ContainsPattern(const std::string& text) {
    // Example: "50%_a" becomes "%50\%\_a%". The backslash is the escape declared in AddContains,
    // which is why a typed backslash is escaped too.
    std::string pattern = "%";
    for (char c : text) {
        if (c == '%' || c == '_' || c == '\\')
            pattern.push_back('\\');
        pattern.push_back(c);
    }
    pattern.push_back('%');
    return pattern;
}

// Letter case is ignored in every script, the same way on both engines: the column and the
// typed text are both folded.
void AddContains(SearchQuery& query, const char* column, const std::string& text, DbEngine engine) {
    // An empty field adds neither SQL nor a parameter, which keeps the placeholders and params in
    // step.
    if (text.empty())
        return;
    query.sql += " and " + FoldedColumnSql(column, engine) + " like ? escape '\\'";
    // The text is folded before it is escaped, so folding cannot alter the backslashes that
    // ContainsPattern adds.
    query.params.push_back(ContainsPattern(FoldCase(text)));
}

void AddEquals(SearchQuery& query, const char* column, const std::string& text) {
    if (text.empty())
        return;
    // This is an exact match on the stored text: "170" does not find "170 " or "170.0".
    query.sql += std::string(" and ") + column + "=?";
    query.params.push_back(text);
}

} // namespace

bool SearchCriteria::IsEmpty() const {
    return name.empty() && sex == SexFilter::Any && height.empty() && weight.empty() &&
           mobile.empty() && telephone.empty() && company.empty() && occupation.empty() &&
           address.empty();
}

SearchQuery BuildSearchQuery(const SearchCriteria& c, DbEngine engine) {
    // ExamerID<>0 leaves out the row with key 0 and gives every added condition a clause to follow
    // with " and".
    SearchQuery query{"select ExamerID, Name, Sex, Birthday, Height, Weight, Mobile from Examer "
                      "where ExamerID<>0",
                      {}};
    AddContains(query, "Name", c.name, engine);
    // Any non-zero Sex is a man.
    if (c.sex == SexFilter::Female)
        query.sql += " and Sex=0";
    else if (c.sex == SexFilter::Male)
        query.sql += " and Sex<>0";
    AddEquals(query, "Height", c.height);
    AddEquals(query, "Weight", c.weight);
    AddContains(query, "Mobile", c.mobile, engine);
    AddContains(query, "Telephone", c.telephone, engine);
    AddContains(query, "Company", c.company, engine);
    AddContains(query, "Job", c.occupation, engine);
    AddContains(query, "Address", c.address, engine);
    query.sql += " order by ExamerID desc";
    return query;
}

std::array<std::string, 8> SearchRowTexts(const SearchHit& hit, int index) {
    // index counts from zero and the first cell from 1. A missing birthday gives an empty cell.
    // The unit is appended to the stored text, so an empty height shows " cm".
    return {std::to_string(index + 1),
            std::to_string(hit.examerId),
            hit.name,
            std::string(Tr(LoadString(hit.male ? ids::SexLetterMale : ids::SexLetterFemale))),
            hit.birthday ? FormatOleDate(*hit.birthday) : std::string(),
            hit.height + " cm",
            hit.weight + " kg",
            hit.mobile};
}

std::optional<std::vector<SearchHit>> SearchPersons(const SearchCriteria& criteria) {
    CAdoDb db;
    if (!db.Open())
        return std::nullopt;
    const SearchQuery query = BuildSearchQuery(criteria, db.Engine());
    if (!db.OpenRecordset(query.sql, query.params))
        return std::nullopt;
    std::vector<SearchHit> hits;
    hits.reserve(db.RecordCount());
    for (; !db.IsEOF(); db.MoveNext()) {
        SearchHit hit;
        hit.examerId = db.GetLong("ExamerID");
        hit.name = db.GetText("Name");
        // Sex is read through the same SexIsMale that PersonStore uses for its rows.
        hit.male = SexIsMale(db.Field("Sex"));
        if (!db.IsNull("Birthday"))
            hit.birthday = db.GetDouble("Birthday");
        hit.height = db.GetText("Height");
        hit.weight = db.GetText("Weight");
        hit.mobile = db.GetText("Mobile");
        hits.push_back(std::move(hit));
    }
    return hits;
}

} // namespace hv

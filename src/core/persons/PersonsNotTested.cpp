/*
 * Sorts the register's persons by the day they were last tested, against a given day. Each
 * person's newest test date comes from a left join of Examer on MeasData. A person with no test
 * falls back to the day of their first trail entry, and one with neither is listed as undated.
 * Days are "YYYY-MM-DD" texts from both sources.
 */
#include "common/OleDate.h"
#include "data/FailuresKept.h"
#include "persons/Erasure.h"

#include <map>

namespace hv {
namespace {

// The day of each person's first trail entry ("YYYY-MM-DD", UTC). A register without a trail
// gives none.
std::map<std::int32_t, std::string> FirstTrailDays(CAdoDb& db) {
    std::map<std::int32_t, std::string> days;
    if (!db.OpenRecordset("SELECT ExamerID, min(At) AS First FROM Trail WHERE ExamerID IS NOT "
                          "NULL GROUP BY ExamerID"))
        return days;
    for (; !db.IsEOF(); db.MoveNext())
        days.emplace(db.GetLong("ExamerID"), db.GetText("First").substr(0, 10));
    db.CloseRecordset();
    return days;
}

} // namespace

std::optional<PersonsNotTested> FindPersonsNotTestedSince(CAdoDb& db, const std::string& day,
                                                          std::string& error) {
    const FailuresKept kept(db);
    const std::map<std::int32_t, std::string> firstEntries = FirstTrailDays(db);
    if (!db.OpenRecordset("SELECT e.ExamerID, max(m.MeasDate) AS Newest FROM Examer AS e LEFT "
                          "JOIN MeasData AS m ON m.ExamerID=e.ExamerID GROUP BY e.ExamerID "
                          "ORDER BY e.ExamerID")) {
        // The database's own error text is handed back, with nothing sorted.
        error = db.LastError();
        return std::nullopt;
    }
    PersonsNotTested found;
    for (; !db.IsEOF(); db.MoveNext()) {
        const std::int32_t examerId = db.GetLong("ExamerID");
        std::string since;
        if (!db.IsNull("Newest"))
            since = FormatDate(FromOleDate(db.GetDouble("Newest")));
        else if (const auto entry = firstEntries.find(examerId); entry != firstEntries.end())
            since = entry->second;
        // Comparing the texts follows date order in this fixed form, e.g. "2021-02-03" <
        // "2021-03-01". A person last tested on day itself lands in neither list.
        if (since.empty())
            found.undated.push_back(examerId);
        else if (since < day)
            found.older.push_back(examerId);
    }
    db.CloseRecordset();
    return found;
}

} // namespace hv

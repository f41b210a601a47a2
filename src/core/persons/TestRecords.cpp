/*
 * Reads and erases a person's tests, each operation on its own connection. LoadTestRecords turns
 * each MeasData row into display texts: date and time from the automation date, age from the
 * birthday against now, and the translated sex. DeleteTests hands the test keys to EraseTests and
 * passes its message to the operator.
 */
#include "persons/TestRecords.h"

#include "data/AdoDb.h"
#include "data/MessageSink.h"
#include "data/OperatorTexts.h"
#include "data/Schema.h"
#include "l10n/Translate.h"
#include "persons/Erasure.h"
#include "persons/PersonRules.h"
#include "persons/PersonText.h"

#include <algorithm>

namespace hv {

std::optional<std::vector<TestRecordRow>> LoadTestRecords(int examerId, double now) {
    CAdoDb db;
    // The WHERE tests the joined e.ExamerID, so a test whose person row is missing is not listed
    // despite the left join.
    if (!db.Open() ||
        !db.OpenRecordset("SELECT m.MeasID, m.MeasDate, e.Name, e.Birthday, e.Sex "
                          "FROM MeasData AS m LEFT JOIN Examer AS e ON m.ExamerID=e.ExamerID "
                          "WHERE e.ExamerID=? ORDER BY m.MeasID DESC",
                          {examerId}))
        return std::nullopt;
    std::vector<TestRecordRow> rows;
    rows.reserve(db.RecordCount());
    for (; !db.IsEOF(); db.MoveNext()) {
        TestRecordRow row;
        row.measId = db.GetLong("MeasID");
        // A test without a date keeps empty date and time texts.
        if (!db.IsNull("MeasDate")) {
            row.date = FormatOleDate(db.GetDouble("MeasDate"));
            row.time = FormatOleTime(db.GetDouble("MeasDate"));
        }
        row.name = db.GetText("Name");
        if (!db.IsNull("Birthday"))
            row.age = std::to_string(AgeInWholeYears(db.GetDouble("Birthday"), now));
        row.sex = SexText(SexIsMale(db.Field("Sex")));
        rows.push_back(std::move(row));
    }
    return rows;
}

bool DeleteTests(const std::vector<int>& measIds) {
    // An empty list needs no connection and counts as done.
    if (measIds.empty())
        return true;
    CAdoDb db;
    if (!db.Open())
        return false;
    const ErasureResult result = EraseTests(db, measIds);
    // On failure the erasure's own message comes first, then the not-deleted text. On success a
    // message, when there is one, is still shown.
    if (!result.erased) {
        ShowMessage(result.message + " " + std::string(Tr(texts::kTestsNotDeleted)));
        return false;
    }
    if (!result.message.empty())
        ShowMessage(result.message);
    return true;
}

} // namespace hv

/*
 * Reads and writes which reports are shown for each sex. Every ReportList row has one flag column
 * per sex, and a report marked 'A' appears in both lists. Loading fills the male list, then the
 * female one, on the same connection. Saving writes both lists' flags and a trail entry in one
 * transaction.
 */
#include "settings/ReportSelection.h"

#include "data/AdoDb.h"
#include "data/Transaction.h"
#include "settings/SettingsRow.h"

#include <string_view>

namespace hv {
namespace {

struct Audience {
    std::string_view sex;  // the letter of reports for this sex only
    std::string_view flag; // the column that holds this sex's flag
};

constexpr Audience kMale{"M", "IfShow_M"};
constexpr Audience kFemale{"F", "IfShow_F"};

// Appends to choices without clearing them, in ShowOrder order and then by ReportNo.
bool ReadChoices(CAdoDb& db, const Audience& audience, std::vector<ReportChoice>& choices) {
    if (!db.OpenRecordset(
            "SELECT * FROM ReportList WHERE Sex='A' or Sex=? ORDER BY ShowOrder ASC, ReportNo ASC",
            {audience.sex}))
        return false;
    for (; !db.IsEOF(); db.MoveNext())
        choices.push_back(
            {db.GetText("ReportNo"), db.GetText("ReportName"), db.GetFlag(audience.flag)});
    db.CloseRecordset();
    return true;
}

bool WriteChoices(CAdoDb& db, const Audience& audience, const std::vector<ReportChoice>& choices) {
    const std::string sql =
        "update ReportList set " + std::string(audience.flag) + "=? where ReportNo=?";
    for (const ReportChoice& choice : choices)
        if (!db.Execute(sql, {choice.shown ? 1 : 0, choice.reportNo}))
            return false;
    return true;
}

} // namespace

std::optional<ReportChoiceLists> LoadReportChoices() {
    CAdoDb db;
    ReportChoiceLists lists;
    if (!db.Open() || !ReadChoices(db, kMale, lists.male) ||
        !ReadChoices(db, kFemale, lists.female))
        return std::nullopt;
    return lists;
}

bool SaveReportChoices(const ReportChoiceLists& lists) {
    CAdoDb db;
    if (!db.Open())
        return false;
    // The flags written stay written even when the save stops early; they and the trail's
    // entry are stored together.
    WriteTransaction transaction(db);
    if (!transaction.Begin())
        return false;
    const bool complete =
        WriteChoices(db, kMale, lists.male) && WriteChoices(db, kFemale, lists.female);
    // complete is tested last, so the trail entry and the commit still happen after a failed
    // write, and the result is then false.
    return RecordSettingChange(db, "report selection") && transaction.Commit() && complete;
}

} // namespace hv

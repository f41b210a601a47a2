/*
 * Loads and saves the advice texts kept in table Product. Rows of Type A go into hidden and rows
 * of Type B into subHealth, each ordered by OrderNo. Saving changes only Suggest, and only in rows
 * that already exist, inside one transaction that also records a settings-trail entry.
 */
#include "settings/ExpertAdvice.h"

#include "data/AdoDb.h"
#include "data/MessageSink.h"
#include "data/OperatorTexts.h"
#include "data/StringTable.h"
#include "data/Transaction.h"
#include "l10n/Translate.h"
#include "settings/SettingsRow.h"

#include <string_view>

namespace hv {
namespace {

// Appends the rows to `rows`; returns false only when the query could not be opened.
bool ReadKind(CAdoDb& db, std::string_view type, std::vector<AdviceRow>& rows) {
    if (!db.OpenRecordset("SELECT * FROM Product WHERE Type=? ORDER BY OrderNo ASC", {type}))
        return false;
    for (; !db.IsEOF(); db.MoveNext())
        rows.push_back({db.GetLong("OrderNo"), db.GetText("System"), db.GetText("Suggest")});
    db.CloseRecordset();
    return true;
}

enum class RowWrite { Done, Stop };

// Only a failed lookup stops the save. A missing row is reported to the operator and skipped.
RowWrite WriteRow(CAdoDb& db, const AdviceRow& row) {
    if (!db.OpenRecordset("select OrderNo from Product where OrderNo=?", {row.orderNo}))
        return RowWrite::Stop;
    const bool exists = !db.IsEOF();
    db.CloseRecordset();
    if (!exists)
        ShowMessage(texts::FillText(Tr(texts::kAdviceRowMissing), {std::to_string(row.orderNo)}));
    else
        db.Execute("update Product set Suggest=? where OrderNo=?", {row.suggest, row.orderNo});
    return RowWrite::Done;
}

} // namespace

AdviceLists LoadAdvice() {
    AdviceLists lists;
    CAdoDb db;
    // Type B is read only when type A was read, so after a failure the lists may be empty or hold
    // only type A.
    if (db.Open() && ReadKind(db, "A", lists.hidden))
        ReadKind(db, "B", lists.subHealth);
    return lists;
}

bool SaveAdvice(const AdviceLists& lists) {
    CAdoDb db;
    if (!db.Open())
        return false;
    // The rows written stay written even when the save stops early; they and the trail's
    // entry are stored together.
    WriteTransaction transaction(db);
    if (!transaction.Begin())
        return false;
    bool complete = true;
    for (const auto* rows : {&lists.hidden, &lists.subHealth})
        for (const AdviceRow& row : *rows)
            if (complete && WriteRow(db, row) == RowWrite::Stop)
                complete = false;
    return RecordSettingChange(db, "expert advice") && transaction.Commit() && complete;
}

// If the original contains any CRLF, every lone LF in the edited text becomes CRLF and existing
// CRLFs stay as they are: "a\nb\r\nc" becomes "a\r\nb\r\nc". Otherwise the edited text is returned
// unchanged.
std::string KeepLineBreakStyle(std::string_view edited, std::string_view original) {
    if (original.find("\r\n") == std::string_view::npos)
        return std::string(edited);
    std::string result;
    result.reserve(edited.size() + edited.size() / 16);
    for (std::size_t i = 0; i < edited.size(); ++i) {
        if (edited[i] == '\n' && (i == 0 || edited[i - 1] != '\r'))
            result.push_back('\r');
        result.push_back(edited[i]);
    }
    return result;
}

} // namespace hv

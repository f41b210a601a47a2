/*
 * Writes a person's history to a CSV file through the recorded-write path, with a trail event for
 * the export. Rows are written test by test among the analysed tests, then report by report and
 * item by item, and translated column headings come first.
 */
#include "history/HistoryExport.h"

#include "access/Trail.h"
#include "common/OleDate.h"
#include "exchange/CsvWriter.h"
#include "history/History.h"
#include "history/HistoryTexts.h"
#include "l10n/Translate.h"

namespace hv {

std::string HistoryDateText(double measDate) {
    // Converts the stored automation date and formats it with '-' as the date separator.
    return FormatTestTime(FromOleDate(measDate), '-');
}

ExportOutcome ExportHistory(const History& history, const std::filesystem::path& file) {
    const TrailEvent event{TrailAction::ResultsExported, history.examerId, std::nullopt,
                           std::nullopt, "history"};
    const std::vector<HistoryTest> tests = history.AnalysedTests();
    return WriteRecordedCsvFile(file, event, [&](CsvWriter& out, std::string&) {
        for (std::string_view column :
             {texts::kHistoryColumnDate, texts::kHistoryColumnTest, texts::kHistoryColumnReport,
              texts::kHistoryColumnItem, texts::kHistoryColumnValue, texts::kHistoryColumnUnit,
              texts::kHistoryColumnRange, texts::kHistoryColumnGrade})
            out.Text(Tr(column));
        out.EndRow();
        // The outer loop over analysed tests keeps the rows in date order, and the item values
        // index by the same t.
        for (std::size_t t = 0; t < tests.size(); ++t)
            for (const HistoryReport& report : history.reports)
                for (const HistoryItem& item : report.items) {
                    const HistoryValue& v = item.values[t];
                    if (!v.present || v.result.value.empty())
                        continue; // nothing stored for the item at this test
                    out.Text(HistoryDateText(tests[t].measDate)).Integer(tests[t].measId);
                    out.Text(report.name).Text(item.name);
                    // A number exactly as stored; the text report's values as text.
                    if (v.result.gradeCode != 0)
                        out.ExactNumber(v.result.number);
                    else
                        out.Text(v.result.value);
                    // The catalogue's items are indexes without a unit of their own.
                    out.Text("").Text(item.normalRange).Text(v.result.grade).EndRow();
                }
        // Always reports success, so the outcome depends on the writer alone.
        return true;
    });
}

} // namespace hv

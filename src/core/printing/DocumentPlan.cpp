/*
 * Builds the plan for printing a whole test, titled with the test's key. The composite page comes
 * first under its translated title, then one part per report-list entry, with its report name and
 * page file.
 */
#include "printing/DocumentPlan.h"

#include "analysis/CReportWriter.h"
#include "data/OperatorTexts.h"
#include "l10n/Translate.h"
#include "viewing/ReportListing.h"

namespace hv {

std::optional<DocumentPlan> WholeTestPlan(std::int32_t measId) {
    const auto entries = LoadReportList(measId);
    if (!entries)
        return std::nullopt;
    DocumentPlan plan;
    plan.title = texts::FillText(Tr(texts::kWholeTestTitle), {std::to_string(measId)});
    plan.parts.push_back({std::string(Tr(texts::kCompositeTitle)), PageFile(CompositePageName())});
    for (const ReportListEntry& entry : *entries)
        plan.parts.push_back({entry.reportName, PageFile(entry.pageName)});
    return plan;
}

} // namespace hv

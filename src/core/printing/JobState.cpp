/*
 * Turns the IPP state that a print server reports for a job and its printer into a phase and texts
 * for the operator. Printer state reasons lose their severity suffix. They are then named from a
 * small table, or by their keyword with hyphens as spaces, and sorted into those that block
 * printing and mere notices. ProgressOf settles completed, cancelled, aborted and held jobs first,
 * then a stopped job or printer. Otherwise it reports printing, naming what blocks the printer
 * when something does.
 */
#include "printing/JobState.h"

#include "data/OperatorTexts.h"
#include "l10n/Translate.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace hv {

namespace {

// Printer state reasons worth naming in words; the others are shown as their keyword says.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kReasonWords{{
    {"media-empty", "out of paper"},
    {"media-needed", "out of paper"},
    {"media-jam", "paper jam"},
    {"offline", "offline"},
    {"paused", "paused"},
    {"toner-empty", "out of toner"},
    {"marker-supply-empty", "out of ink or toner"},
    {"door-open", "a cover is open"},
    {"connecting-to-device", "connecting to the printer"},
}};

// A reason keyword without its severity suffix (-report, -warning, -error).
std::string_view Bare(std::string_view keyword) {
    for (std::string_view suffix : {"-report", "-warning", "-error"}) {
        // The length test keeps a keyword that is only a suffix whole: "media-empty-error" gives
        // "media-empty", while "-error" stays as it is.
        if (keyword.size() > suffix.size() && keyword.ends_with(suffix))
            return keyword.substr(0, keyword.size() - suffix.size());
    }
    return keyword;
}

std::string InWords(std::string_view keyword) {
    const std::string_view bare = Bare(keyword);
    for (const auto& [key, words] : kReasonWords) {
        if (key == bare)
            return std::string(words);
    }
    std::string text(bare);
    // An unlisted keyword reads as words, e.g. "input-tray-missing-warning" becomes "input tray
    // missing".
    std::replace(text.begin(), text.end(), '-', ' ');
    return text;
}

// Reasons that say a printer cannot print now, as against a notice ("none", a low supply).
bool Blocks(std::string_view keyword) {
    const std::string_view bare = Bare(keyword);
    // Any "-error" reason blocks, whatever its keyword. "offline-report" blocks through its bare
    // keyword, while "toner-low-warning" does not.
    return keyword.ends_with("-error") || bare == "offline" || bare == "paused" ||
           bare == "media-empty" || bare == "media-needed" || bare == "stopped";
}

// The printer's own words when it has any, else its first reason that blocks it.
std::string PrinterReason(const JobState& state) {
    // The printer's message wins even when none of its reasons blocks.
    if (!state.printerMessage.empty())
        return state.printerMessage;
    for (const std::string& keyword : state.printerReasons) {
        if (Blocks(keyword))
            return InWords(keyword);
    }
    return {};
}

JobProgress Ended(JobPhase phase, std::string reason, const std::string& printer) {
    // Only a printed job gets its own text. Every other phase reads as the job waiting, with the
    // printer and the reason filled in.
    std::string text = phase == JobPhase::Printed
                           ? std::string(Tr(texts::kJobPrinted))
                           : texts::FillText(Tr(texts::kJobWaits), {printer, reason});
    return {phase, std::move(text), std::move(reason)};
}

} // namespace

JobProgress ProgressOf(const JobState& state, const std::string& printer) {
    // Worked out once, because the aborted, stopped and blocked cases all fall back on it.
    const std::string printerReason = PrinterReason(state);
    switch (state.job) {
    case JobState::Completed:
        return Ended(JobPhase::Printed, {}, printer);
    case JobState::Canceled:
        return Ended(JobPhase::Cancelled, std::string(Tr(texts::kJobCancelled)), printer);
    case JobState::Aborted:
        return Ended(JobPhase::Failed,
                     printerReason.empty() ? std::string(Tr(texts::kJobAborted)) : printerReason,
                     printer);
    case JobState::Held:
        return Ended(JobPhase::Stopped, std::string(Tr(texts::kJobHeld)), printer);
    default:
        break;
    }
    // Reached for pending, processing and processing-stopped jobs, and for any job value outside
    // the IPP states.
    if (state.job == JobState::ProcessingStopped || state.printer == JobState::Stopped)
        return Ended(JobPhase::Stopped,
                     printerReason.empty() ? std::string(Tr(texts::kPrinterStopped))
                                           : printerReason,
                     printer);
    // Still printing: what blocks the printer for now (offline, out of paper) is shown.
    const bool blocked = std::any_of(state.printerReasons.begin(), state.printerReasons.end(),
                                     [](const std::string& k) { return Blocks(k); });
    // A printer message is shown here in place of the blocking keyword's words. While printing,
    // reason stays empty.
    if (blocked && !printerReason.empty())
        return {JobPhase::Printing,
                texts::FillText(Tr(texts::kJobWaits), {printer, printerReason}),
                {}};
    return {JobPhase::Printing, std::string(Tr(texts::kJobPrinting)), {}};
}

bool HasEnded(JobPhase phase) {
    // Stopped is not ended: a held job or a stopped printer may still go on.
    return phase == JobPhase::Printed || phase == JobPhase::Cancelled || phase == JobPhase::Failed;
}

std::string JobFailureMessage(const std::string& printer, const std::string& reason) {
    return texts::FillText(Tr(texts::kJobFailed), {printer, reason});
}

} // namespace hv

/*
 * Runs the analysis of one test from the command line: RunAnalyze parses the MeasID, and
 * AnalyseTest prepares the run and starts it only once preparation is Ready.
 */
#include "AdminCommands.h"
#include "AdminText.h"
#include "analysis/AnalysisRun.h"

#include <charconv>
#include <cstdint>
#include <iostream>

bool ParseKey(const std::string& text, std::int32_t& key) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, key);
    // from_chars takes no '+' or leading space, ptr == end refuses trailing text, and key > 0
    // refuses zero and negatives, so "42" passes while "42x", "0" and "-3" fail.
    return ec == std::errc() && ptr == end && key > 0;
}

bool AnalyseTest(hv::CAnalysisRun& run, std::int32_t measId) {
    const hv::PrepareResult prepared = run.Prepare();
    if (prepared != hv::PrepareResult::Ready) {
        // The missing test or person has been reported in these words already.
        if (prepared != hv::PrepareResult::TestMissing &&
            prepared != hv::PrepareResult::PersonMissing)
            std::cerr << "halvoret-admin: " << hv::PrepareFailureText(prepared, measId) << '\n';
        return false;
    }
    return run.Run();
}

int RunAnalyze(const AdminArgs& args) {
    std::int32_t measId = 0;
    if (args.size() != 1 || !ParseKey(args[0], measId)) {
        std::cerr << UsageWord() << " halvoret-admin analyze MEASID\n";
        return 2;
    }
    hv::CAnalysisRun run(measId);
    const bool done = AnalyseTest(run, measId);
    // Pages are listed even when the analysis failed, so any written before the failure are still
    // shown.
    for (const std::string& page : run.PagesWritten())
        std::cout << Say(HV_TEXT("hv", "wrote %1"), {page}) << '\n';
    return done ? 0 : 1;
}

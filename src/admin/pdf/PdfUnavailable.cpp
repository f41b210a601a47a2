// halvoret-admin pdf in a build without the Qt layer, which renders the pages.
#include "AdminCommands.h"
#include "AdminText.h"
#include "PdfArguments.h"

#include <iostream>

namespace {

// Tells the operator on standard error that no pages can be rendered, and returns 2, the same
// status the commands give for a usage error.
int Unavailable() {
    std::cerr << "halvoret-admin: "
              << Say(HV_TEXT("hv", "this halvoret-admin was built without the Qt layer "
                                   "(HALVORET_BUILD_UI=OFF), which renders the pages; nothing was "
                                   "written."))
              << '\n';
    return 2;
}

} // namespace

// The arguments are still checked first, so a malformed command gets its usage line, and only a
// well-formed request reaches the build message.
int RunPdf(const AdminArgs& args) {
    PdfArguments parsed;
    if (!ParsePdfArguments(args, parsed)) {
        std::cerr << UsageWord() << " halvoret-admin pdf MEASID FILE.pdf\n";
        return 2;
    }
    return Unavailable();
}

int RunPrint(const AdminArgs& args) {
    PrintArguments parsed;
    if (!ParsePrintArguments(args, parsed)) {
        std::cerr << UsageWord() << kPrintUsage;
        return 2;
    }
    return Unavailable();
}

int RunPersonRecord(const AdminArgs& args) {
    PersonRecordArguments parsed;
    if (!ParsePersonRecordArguments(args, parsed)) {
        std::cerr << UsageWord() << kPersonRecordUsage;
        return 2;
    }
    return Unavailable();
}

int RunHistory(const AdminArgs& args) {
    HistoryArguments parsed;
    if (!ParseHistoryArguments(args, parsed)) {
        std::cerr << UsageWord() << kHistoryUsage;
        return 2;
    }
    return Unavailable();
}

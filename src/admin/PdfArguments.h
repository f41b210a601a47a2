#pragma once

#include "AdminCommands.h"

#include <cstdint>
#include <string>

// The arguments of "pdf" (MEASID FILE.pdf) and "person-record" (EXAMERID FOLDER): a key and
// a path.
struct PdfArguments {
    std::int32_t measId = 0;
    std::string target;
};
struct PersonRecordArguments {
    std::int32_t examerId = 0;
    std::string target;
};

// The arguments of "print": MEASID [--printer NAME] [--copies N]; no printer means the print
// server's default queue.
struct PrintArguments {
    std::int32_t measId = 0;
    std::string printer;
    int copies = 1;
};

constexpr const char* kPrintUsage = "usage: halvoret-admin print MEASID [--printer NAME] "
                                    "[--copies N]\n";
constexpr const char* kPersonRecordUsage = "usage: halvoret-admin person-record EXAMERID FOLDER\n";

bool ParsePdfArguments(const AdminArgs& args, PdfArguments& parsed);
bool ParsePersonRecordArguments(const AdminArgs& args, PersonRecordArguments& parsed);
bool ParsePrintArguments(const AdminArgs& args, PrintArguments& parsed);

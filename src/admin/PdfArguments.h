#pragma once

#include "AdminCommands.h"

#include <cstdint>
#include <optional>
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

constexpr const char* kPrintUsage = " halvoret-admin print MEASID [--printer NAME] "
                                    "[--copies N]\n";
constexpr const char* kPersonRecordUsage = " halvoret-admin person-record EXAMERID FOLDER\n";

// The arguments of "history": EXAMERID FILE.pdf, optionally --report N for one report.
struct HistoryArguments {
    std::int32_t examerId = 0;
    std::string target;
    std::optional<int> report;
};
constexpr const char* kHistoryUsage = " halvoret-admin history EXAMERID FILE.pdf [--report N]\n";

bool ParsePdfArguments(const AdminArgs& args, PdfArguments& parsed);
bool ParsePersonRecordArguments(const AdminArgs& args, PersonRecordArguments& parsed);
bool ParseHistoryArguments(const AdminArgs& args, HistoryArguments& parsed);
bool ParsePrintArguments(const AdminArgs& args, PrintArguments& parsed);

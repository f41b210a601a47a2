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

constexpr const char* kPersonRecordUsage = "usage: halvoret-admin person-record EXAMERID FOLDER\n";

bool ParsePdfArguments(const AdminArgs& args, PdfArguments& parsed);
bool ParsePersonRecordArguments(const AdminArgs& args, PersonRecordArguments& parsed);

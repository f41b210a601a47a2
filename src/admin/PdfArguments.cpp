#include "PdfArguments.h"

namespace {

bool ParseKeyAndPath(const AdminArgs& args, std::int32_t& key, std::string& path) {
    if (args.size() != 2 || args[1].empty() || !ParseKey(args[0], key))
        return false;
    path = args[1];
    return true;
}

} // namespace

bool ParsePdfArguments(const AdminArgs& args, PdfArguments& parsed) {
    return ParseKeyAndPath(args, parsed.measId, parsed.target);
}

bool ParsePersonRecordArguments(const AdminArgs& args, PersonRecordArguments& parsed) {
    return ParseKeyAndPath(args, parsed.examerId, parsed.target);
}

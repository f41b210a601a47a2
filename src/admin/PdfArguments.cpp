/*
 * Parses the argument lists of the pdf, person-record, history and print commands into their
 * structs. Each parser returns false for anything its usage does not allow.
 */
#include "PdfArguments.h"

#include <charconv>

namespace {

bool ParseKeyAndPath(const AdminArgs& args, std::int32_t& key, std::string& path) {
    // Accepts exactly a key and a non-empty path, in that order.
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

bool ParseHistoryArguments(const AdminArgs& args, HistoryArguments& parsed) {
    AdminArgs positional;
    for (std::size_t k = 0; k < args.size(); ++k) {
        if (args[k] != "--report") {
            positional.push_back(args[k]);
            continue;
        }
        std::int32_t report = 0;
        // --report may appear anywhere, but only once, and must be followed by a key. "12 out.pdf
        // --report 3" leaves 12 and out.pdf as positionals and sets report to 3.
        if (parsed.report || k + 1 >= args.size() || !ParseKey(args[++k], report))
            return false;
        parsed.report = report;
    }
    return ParseKeyAndPath(positional, parsed.examerId, parsed.target);
}

bool ParsePrintArguments(const AdminArgs& args, PrintArguments& parsed) {
    if (args.empty() || !ParseKey(args[0], parsed.measId))
        return false;
    bool printerGiven = false, copiesGiven = false;
    // After the key, the words are read in option-value pairs. Each option may appear at most once
    // and each value must be non-empty.
    for (std::size_t i = 1; i < args.size(); i += 2) {
        if (i + 1 >= args.size() || args[i + 1].empty())
            return false;
        const std::string& value = args[i + 1];
        if (args[i] == "--printer" && !printerGiven) {
            parsed.printer = value;
            printerGiven = true;
        } else if (args[i] == "--copies" && !copiesGiven) {
            const auto [end, ec] =
                std::from_chars(value.data(), value.data() + value.size(), parsed.copies);
            // The whole value must be an int from 1 to 999: "2x" fails the end check and "0" fails
            // the range.
            if (ec != std::errc() || end != value.data() + value.size() || parsed.copies < 1 ||
                parsed.copies > 999)
                return false;
            copiesGiven = true;
        } else {
            return false;
        }
    }
    return true;
}

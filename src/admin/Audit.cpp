// halvoret-admin audit: the trail of who did what, listed, written to CSV, or verified.
#include "AdminCommands.h"
#include "AdminText.h"
#include "TextTable.h"
#include "access/Trail.h"
#include "data/AdoDb.h"

#include <charconv>
#include <chrono>
#include <iostream>

namespace {

// Printed after the translated "usage:"; the second line is indented to sit under the first
// command.
constexpr const char* kAuditUsage =
    " halvoret-admin audit [--person EXAMERID] [--since YYYY-MM-DD] [--csv FILE]\n"
    "       halvoret-admin audit --verify\n";

// The parsed options: the filter used for listing, the CSV file if one was named, and whether the
// chain is verified instead.
struct AuditArgs {
    hv::TrailFilter filter;
    std::optional<std::string> csv;
    bool verify = false;
};

// Walks the arguments once; an unknown word, a flag given twice, a flag without its value, or a
// value that fails ParseKey or IsDay makes the whole parse fail.
bool ParseAuditArgs(const AdminArgs& args, AuditArgs& parsed) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        std::int32_t examerId = 0;
        // Each flag is taken at most once; a repeat falls through to the failing branch.
        if (arg == "--verify" && !parsed.verify) {
            parsed.verify = true;
        } else if (arg == "--person" && hasValue && !parsed.filter.examerId &&
                   ParseKey(args[i + 1], examerId)) {
            parsed.filter.examerId = examerId;
            // Skips the value just consumed.
            ++i;
        } else if (arg == "--since" && hasValue && !parsed.filter.since && IsDay(args[i + 1])) {
            parsed.filter.since = args[++i];
        } else if (arg == "--csv" && hasValue && !parsed.csv) {
            parsed.csv = args[++i];
        } else {
            return false;
        }
    }
    // --verify checks the whole chain: it takes no filter.
    return !parsed.verify || args.size() == 1;
}

// An absent key shows as "-", so every column of the table holds something.
std::string Key(const std::optional<std::int32_t>& key) {
    return key ? std::to_string(*key) : "-";
}

// The first row holds the translated headings, and PrintTable lays out all rows together.
void PrintEntries(const std::vector<hv::TrailEntry>& entries) {
    std::vector<std::vector<std::string>> rows{
        {Say(HV_TEXT("hv", "ID")), Say(HV_TEXT("hv", "AT")), Say(HV_TEXT("hv", "STATION")),
         Say(HV_TEXT("hv", "OPERATOR")), Say(HV_TEXT("hv", "ACTION")), Say(HV_TEXT("hv", "PERSON")),
         Say(HV_TEXT("hv", "TEST")), Say(HV_TEXT("hv", "GROUP")), Say(HV_TEXT("hv", "DETAIL"))}};
    for (const hv::TrailEntry& e : entries)
        rows.push_back({std::to_string(e.trailId), e.at, e.station, e.operatorName, e.action,
                        Key(e.examerId), Key(e.measId), Key(e.groupId), e.detail});
    PrintTable(std::cout, rows);
}

// Exit status 0 when the chain is intact, 3 when a broken link was found, and 1 otherwise.
int Verify(hv::CAdoDb& db) {
    const hv::TrailVerification verified = hv::VerifyTrail(db);
    if (verified.intact) {
        std::cout << verified.message << '\n';
        return 0;
    }
    std::cerr << "halvoret-admin: " << verified.message << '\n';
    // A chain that could not be read at all is a failure, not a broken chain.
    return verified.firstBroken ? 3 : 1;
}

// Exit status 1 when the trail cannot be read or the CSV cannot be written; with --csv, stdout
// gets only the count of entries written.
int List(hv::CAdoDb& db, const AuditArgs& args) {
    const auto entries = hv::ReadTrail(db, args.filter);
    if (!entries) {
        std::cerr << "halvoret-admin: "
                  << Say(HV_TEXT("hv", "the trail could not be read: %1"), {db.LastError()})
                  << '\n';
        return 1;
    }
    if (args.csv) {
        if (const hv::Outcome written = hv::WriteTrailCsv(*entries, *args.csv); !written) {
            std::cerr << "halvoret-admin: " << written.message << '\n';
            return 1;
        }
        std::cout << Say(HV_TEXT("hv", "%1 entries were written to %2."),
                         {std::to_string(entries->size()), *args.csv})
                  << '\n';
        return 0;
    }
    if (entries->empty())
        std::cout << Say(HV_TEXT("hv", "No entry of the trail fits.")) << '\n';
    else
        PrintEntries(*entries);
    return 0;
}

} // namespace

// Checks the shape first, then each group of digits, then that the calendar has that day: month 02
// with day 30 passes the digit checks but fails ok().
bool IsDay(const std::string& text) {
    int year = 0;
    unsigned month = 0, day = 0;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return false;
    const char* s = text.data();
    const auto part = [](const char* first, const char* last, auto& value) {
        const auto [ptr, ec] = std::from_chars(first, last, value);
        return ec == std::errc() && ptr == last;
    };
    return part(s, s + 4, year) && part(s + 5, s + 7, month) && part(s + 8, s + 10, day) &&
           std::chrono::year_month_day(std::chrono::year(year), std::chrono::month(month),
                                       std::chrono::day(day))
               .ok();
}

// Exit status 2 for bad arguments, before the register is opened; otherwise the status of Verify
// or List.
int RunAudit(const AdminArgs& args) {
    AuditArgs parsed;
    if (!ParseAuditArgs(args, parsed)) {
        std::cerr << UsageWord() << kAuditUsage;
        return 2;
    }
    hv::CAdoDb db;
    if (!OpenConfiguredRegister(db))
        return 1;
    return parsed.verify ? Verify(db) : List(db, parsed);
}

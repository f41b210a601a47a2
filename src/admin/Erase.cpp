// halvoret-admin erase: persons erased from the register with their tests, stored values and
// pages, one by key or every person not tested since a day.
#include "AdminCommands.h"
#include "AdminText.h"
#include "data/AdoDb.h"
#include "persons/Erasure.h"

#include <iostream>
#include <optional>

namespace {

// Printed after the translated "usage:"; --yes and --dry-run are alternatives, and RunErase
// requires one of them.
constexpr const char* kEraseUsage = " halvoret-admin erase EXAMERID --yes | --dry-run\n"
                                    "       halvoret-admin erase --not-tested-since YYYY-MM-DD "
                                    "--yes | --dry-run\n";

// After a successful parse, exactly one of examerId and day is set, and confirmed and dryRun are
// never both true.
struct EraseArgs {
    std::optional<std::int32_t> examerId;
    std::optional<std::string> day;
    bool confirmed = false;
    bool dryRun = false;
};

// Flags may come in any order and each only once; a bare word is taken as the EXAMERID, so a
// second key or any other word fails the parse.
bool ParseEraseArgs(const AdminArgs& args, EraseArgs& parsed) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::int32_t key = 0;
        if (arg == "--yes" && !parsed.confirmed) {
            parsed.confirmed = true;
        } else if (arg == "--dry-run" && !parsed.dryRun) {
            parsed.dryRun = true;
        } else if (arg == "--not-tested-since" && i + 1 < args.size() && !parsed.day &&
                   IsDay(args[i + 1])) {
            parsed.day = args[++i];
        } else if (!parsed.examerId && ParseKey(arg, key)) {
            parsed.examerId = key;
        } else {
            return false;
        }
    }
    // One way of choosing, and either the confirmation or the listing.
    return parsed.examerId.has_value() != parsed.day.has_value() &&
           !(parsed.confirmed && parsed.dryRun);
}

// Joins the keys with a comma and a space: {3, 7, 9} gives "3, 7, 9", and an empty list gives an
// empty string.
std::string KeyList(const std::vector<std::int32_t>& keys) {
    std::string list;
    for (const std::int32_t key : keys)
        list += (list.empty() ? "" : ", ") + std::to_string(key);
    return list;
}

// One line per person: keys and counts, never a name.
void PrintPersons(const hv::ErasureResult& result, bool dryRun) {
    // Totals summed over every person for the closing line.
    std::size_t tests = 0;
    long rows = 0;
    for (const hv::ErasedTests& person : result.persons) {
        const std::string id = std::to_string(person.examerId);
        const std::string count = std::to_string(person.measIds.size());
        const std::string valueRows = std::to_string(person.valueRows);
        // A person with no tests gets no list of MeasIDs in parentheses.
        if (person.measIds.empty())
            std::cout << Say(dryRun
                                 ? HV_TEXT("hv", "would erase person %1: %2 tests, %3 value rows")
                                 : HV_TEXT("hv", "erased person %1: %2 tests, %3 value rows"),
                             {id, count, valueRows});
        else
            std::cout << Say(dryRun
                                 ? HV_TEXT("hv", "would erase person %1: %2 tests (%3), %4 "
                                                 "value rows")
                                 : HV_TEXT("hv", "erased person %1: %2 tests (%3), %4 value rows"),
                             {id, count, KeyList(person.measIds), valueRows});
        std::cout << '\n';
        tests += person.measIds.size();
        rows += person.valueRows;
    }
    const std::string persons = std::to_string(result.persons.size());
    // Only the real erasure reports pagesRemoved.
    if (dryRun)
        std::cout << Say(HV_TEXT("hv", "would erase %1 persons, %2 tests, %3 value rows"),
                         {persons, std::to_string(tests), std::to_string(rows)});
    else
        std::cout << Say(HV_TEXT("hv", "erased %1 persons, %2 tests, %3 value rows, %4 pages"),
                         {persons, std::to_string(tests), std::to_string(rows),
                          std::to_string(result.pagesRemoved)});
    std::cout << '\n';
}

// A key given on the command line is used as it stands, without a query. Otherwise the persons not
// tested since the day are looked up, those without any date are reported as kept, and only the
// older ones are returned. Returns nullopt, after printing the reason on stderr, when the lookup
// fails.
std::optional<std::vector<std::int32_t>> ChosenPersons(hv::CAdoDb& db, const EraseArgs& args) {
    if (args.examerId)
        return std::vector<std::int32_t>{*args.examerId};
    std::string error;
    const std::optional<hv::PersonsNotTested> found =
        hv::FindPersonsNotTestedSince(db, *args.day, error);
    if (!found) {
        std::cerr << "halvoret-admin: "
                  << Say(HV_TEXT("hv", "the persons cannot be read (%1)"), {error}) << '\n';
        return std::nullopt;
    }
    for (const std::int32_t examerId : found->undated)
        std::cout << Say(HV_TEXT("hv", "kept person %1: no test and no date of registration in "
                                       "the register"),
                         {std::to_string(examerId)})
                  << '\n';
    return found->older;
}

} // namespace

// Exit status 2 for bad or unconfirmed arguments; 1 when the register cannot be opened or read, or
// when the erasure fails or leaves a message; 0 otherwise.
int RunErase(const AdminArgs& args) {
    EraseArgs parsed;
    if (!ParseEraseArgs(args, parsed)) {
        std::cerr << UsageWord() << kEraseUsage;
        return 2;
    }
    // Without --yes or --dry-run nothing is opened or changed, and the status is 2, as for a usage
    // error.
    if (!parsed.confirmed && !parsed.dryRun) {
        std::cerr << "halvoret-admin: "
                  << Say(HV_TEXT("hv", "erase deletes persons with their tests, values and pages "
                                       "for good; nothing was changed. Run it again with --yes to "
                                       "confirm, or with --dry-run to list them."))
                  << '\n';
        return 2;
    }
    hv::CAdoDb db;
    if (!OpenConfiguredRegister(db))
        return 1;
    const std::optional<std::vector<std::int32_t>> persons = ChosenPersons(db, parsed);
    if (!persons)
        return 1;
    // dryRun is passed on, and PrintPersons words the same result as either would-be or done.
    const hv::ErasureResult result = hv::ErasePersons(db, *persons, parsed.dryRun);
    // When erased is false, the message alone says why; "Nothing was erased." is added only when
    // result.unknown is empty.
    if (!result.erased) {
        std::cerr << "halvoret-admin: " << result.message
                  << (result.unknown.empty() ? " " + Say(HV_TEXT("hv", "Nothing was erased."))
                                             : std::string())
                  << '\n';
        return 1;
    }
    PrintPersons(result, parsed.dryRun);
    // A message left after a successful erasure is printed after the listing and turns the status
    // into 1.
    if (!result.message.empty()) {
        std::cerr << "halvoret-admin: " << result.message << '\n';
        return 1;
    }
    return 0;
}

/*
 * Runs the import-persons and export commands: each parses its arguments, resolves the group or
 * key it names, hands the file work to the exchange or history layer and turns the outcome into
 * messages and an exit status. Both commands return 2 for a usage error, 1 when the work failed or
 * was refused, and 0 on success. ChosenGroup is shared by both; import may let it accept a missing
 * group for creation, export never does.
 */
#include "AdminCommands.h"
#include "AdminText.h"
#include "data/OperatorTexts.h"
#include "exchange/PersonImport.h"
#include "exchange/RegisterExport.h"
#include "history/History.h"
#include "history/HistoryExport.h"

#include <cstdint>
#include <iostream>

namespace {

constexpr const char* kImportUsage =
    " halvoret-admin import-persons [--create-group] [--dry-run] GROUP FILE\n";
constexpr const char* kExportUsage = " halvoret-admin export persons GROUP FILE\n"
                                     "       halvoret-admin export results MEASID FILE\n"
                                     "       halvoret-admin export summary GROUP FILE\n"
                                     "       halvoret-admin export history EXAMERID FILE\n";

struct ImportOptions {
    bool createGroup = false;
    bool dryRun = false;
    std::string group;
    std::string file;
};

// Flags may stand anywhere among the arguments and any other "--" word is refused. Exactly two
// positional words must remain, group first: "--dry-run staff people.csv" gives dryRun true, group
// "staff" and file "people.csv". An empty group fails the parse.
bool ParseImportArgs(const AdminArgs& args, ImportOptions& options) {
    std::vector<std::string> positional;
    for (const std::string& arg : args) {
        if (arg == "--create-group")
            options.createGroup = true;
        else if (arg == "--dry-run")
            options.dryRun = true;
        else if (arg.starts_with("--"))
            return false;
        else
            positional.push_back(arg);
    }
    if (positional.size() != 2)
        return false;
    options.group = positional[0];
    options.file = positional[1];
    return !options.group.empty();
}

// The group to import into or export: 0 with the reason printed when there is none.
int ChosenGroup(const std::string& spec, bool createGroup, hv::ImportTarget& target) {
    const hv::GroupChoice choice = hv::FindGroup(spec);
    switch (choice.status) {
    case hv::GroupChoice::Status::Found:
        target.groupId = choice.groupId;
        target.groupName = choice.name;
        return choice.groupId;
    case hv::GroupChoice::Status::NotFound:
        // A missing group is accepted for creation only with --create-group and a spec not
        // beginning with '#'. Otherwise it falls through and is reported like an ambiguous one.
        if (createGroup && !spec.starts_with('#')) {
            target.groupId = 0;
            target.groupName = spec;
            // groupId stays 0 and -1 marks a group still to be made. RunImportPersons accepts it,
            // since it rejects only 0; RunExport rejects anything up to 0.
            return -1; // to be created
        }
        [[fallthrough]];
    case hv::GroupChoice::Status::Ambiguous:
        std::cerr << "halvoret-admin: " << choice.message << '\n';
        return 0;
    case hv::GroupChoice::Status::Failed:
        break;
    }
    return 0; // the database layer has said why
}

} // namespace

int RunImportPersons(const AdminArgs& args) {
    ImportOptions options;
    if (!ParseImportArgs(args, options)) {
        std::cerr << UsageWord() << kImportUsage;
        return 2;
    }
    hv::ImportTarget target;
    if (ChosenGroup(options.group, options.createGroup, target) == 0)
        return 1;
    hv::ImportHandlers handlers;
    // Valid rows pass silently. An invalid row's line number and message go to stderr, and any
    // other status goes to stdout.
    handlers.row = [](hv::ImportRow& row) {
        if (row.status != hv::ImportStatus::Valid)
            (row.status == hv::ImportStatus::Invalid ? std::cerr : std::cout)
                << hv::texts::FillText(hv::Tr(hv::texts::kOnLine),
                                       {std::to_string(row.line), row.message})
                << '\n';
        return true;
    };
    const hv::ImportOutcome outcome =
        hv::ImportPersonsFile(options.file, target, options.dryRun, handlers);
    const hv::ImportSummary& summary = outcome.summary;
    // A problem with the file as a whole is checked first. A database failure then ends with 1 and
    // prints nothing here.
    if (!summary.problem.empty()) {
        std::cerr << "halvoret-admin: " << summary.problem << '\n';
        return 1;
    }
    if (outcome.databaseFailed)
        return 1;
    // Any invalid row fails the whole run, and the message gives the count of invalid rows.
    if (summary.invalid > 0) {
        std::cerr << "halvoret-admin: "
                  << hv::texts::FillText(hv::Tr(hv::texts::kImportNothing),
                                         {std::to_string(summary.invalid)})
                  << '\n';
        return 1;
    }
    const std::string valid = std::to_string(summary.valid);
    const std::string duplicates = std::to_string(summary.duplicates);
    std::cout << hv::texts::FillText(options.dryRun ? hv::Tr(hv::texts::kImportDryRun)
                                                    : hv::Tr(hv::texts::kImportDone),
                                     {valid, target.groupName, duplicates})
              << '\n';
    return 0;
}

int RunExport(const AdminArgs& args) {
    // Kind, key or group, and file always come in this order. A wrong kind given with three
    // arguments still ends in the usage text below.
    if (args.size() != 3) {
        std::cerr << UsageWord() << kExportUsage;
        return 2;
    }
    const std::string& what = args[0];
    const std::string& file = args[2];
    hv::ExportOutcome outcome;
    if (what == "results") {
        std::int32_t measId = 0;
        if (!ParseKey(args[1], measId)) {
            std::cerr << UsageWord() << kExportUsage;
            return 2;
        }
        outcome = hv::ExportResults(measId, file);
    } else if (what == "history") {
        std::int32_t examerId = 0;
        if (!ParseKey(args[1], examerId)) {
            std::cerr << UsageWord() << kExportUsage;
            return 2;
        }
        const hv::HistoryLoad load = hv::LoadHistory(examerId);
        if (load.status != hv::HistoryLoad::Status::Loaded) {
            std::cerr << "halvoret-admin: " << load.message << '\n';
            return 1;
        }
        outcome = hv::ExportHistory(load.history, file);
    } else if (what == "persons" || what == "summary") {
        hv::ImportTarget target;
        // With false, a missing group is reported and never created, so only a found group passes.
        if (ChosenGroup(args[1], false, target) <= 0)
            return 1;
        outcome = what == "persons" ? hv::ExportPersons(target.groupId, file)
                                    : hv::ExportSummary(target.groupId, file);
    } else {
        std::cerr << UsageWord() << kExportUsage;
        return 2;
    }
    // A failed write with an empty message prints nothing here but still returns 1.
    if (!outcome.written) {
        if (!outcome.message.empty())
            std::cerr << "halvoret-admin: " << outcome.message << '\n';
        return 1;
    }
    std::cout << hv::texts::FillText(hv::Tr(hv::texts::kExportDone),
                                     {std::to_string(outcome.rows), file})
              << '\n';
    return 0;
}

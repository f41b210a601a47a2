/*
 * Creates the register at a file path or server URL. On a server it can also grant a named station
 * role its rights, either after creating the register or, when the database already holds tables,
 * instead of creating it. The exit status is 2 for usage errors, 1 for failures and 0 on success.
 */
#include "AdminCommands.h"
#include "AdminText.h"
#include "data/AdoDb.h"
#include "data/DatabaseLocation.h"
#include "data/DeliveredDatabase.h"
#include "data/SchemaCheck.h"
#include "data/StationRights.h"

#include <iostream>

namespace {

void PrintInitDbUsage() {
    std::cerr << UsageWord()
              << " halvoret-admin init-db PATH\n"
                 "       halvoret-admin init-db URL [--station-role NAME]\n";
}

// On a register that exists only the rights are granted, so a role can be added later.
int GrantRights(const std::string& url, const std::string& role) {
    hv::CAdoDb db;
    db.KeepFailures(true);
    std::string error;
    if (!db.Open(url)) {
        std::cerr << "halvoret-admin: " << db.LastError() << '\n';
        return 1;
    }
    if (const auto problem = hv::SchemaProblem(db)) {
        std::cerr << "halvoret-admin: " << *problem << '\n';
        return 1;
    }
    if (!hv::GrantStationRights(db, role, error)) {
        std::cerr << "halvoret-admin: "
                  << Say(HV_TEXT("hv", "the rights of %1 were not granted: %2"), {role, error})
                  << '\n';
        return 1;
    }
    std::cout << Say(HV_TEXT("hv", "granted %1 the rights of a station on %2"),
                     {role, hv::DescribeDatabase(hv::LocationOf(url))})
              << '\n';
    return 0;
}

// Returns false both when the database cannot be opened and when its tables cannot be listed.
// RunInitDb then goes on to creation, which reports its own error.
bool HoldsTables(const std::string& url) {
    hv::CAdoDb db;
    db.KeepFailures(true);
    if (!db.Open(url))
        return false;
    const auto tables = hv::ExistingTables(db);
    return tables && !tables->empty();
}

} // namespace

int RunInitDb(const AdminArgs& args) {
    std::string target, role;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // --station-role takes the next word and may appear once; a second target or any other
        // "--" word ends in the usage text. For "init-db URL --station-role station", target is
        // URL and role is station.
        if (args[i] == "--station-role" && i + 1 < args.size() && role.empty()) {
            role = args[++i];
        } else if (target.empty() && !args[i].starts_with("--")) {
            target = args[i];
        } else {
            PrintInitDbUsage();
            return 2;
        }
    }
    const bool server = hv::IsServerUrl(target);
    // A role is allowed only with a server URL; a file path with a role is a usage error.
    if (target.empty() || (!role.empty() && !server)) {
        PrintInitDbUsage();
        return 2;
    }
    if (server && !CheckServerUrl(target))
        return 2;
    // A register made earlier may still get a station role.
    if (server && !role.empty() && HoldsTables(target))
        return GrantRights(target, role);
    std::string error;
    if (!hv::CreateDeliveredDatabase(target, error)) {
        std::cerr << "halvoret-admin: " << error << '\n';
        return 1;
    }
    std::cout << Say(HV_TEXT("hv", "created the register in %1"),
                     {hv::DescribeDatabase(hv::LocationOf(target))})
              << '\n';
    // The role is granted in a second step, so a failed grant leaves the register created and
    // returns 1.
    return role.empty() ? 0 : GrantRights(target, role);
}

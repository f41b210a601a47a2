/*
 * Copies a file register into an empty server database. The file must exist, be a register, be
 * brought to this program's version and show no damage. The server must hold no register tables.
 * Then all tables are created and every row copied inside one transaction, counted per table. The
 * exit status is 2 for usage errors, 1 for a refused or failed migration and 0 on success.
 */
#include "AdminCommands.h"
#include "AdminText.h"
#include "access/RegisterVersion.h"
#include "data/AdoDb.h"
#include "data/DatabaseLocation.h"
#include "data/DeliveredDatabase.h"
#include "data/RegisterCopy.h"
#include "data/RegisterHealth.h"
#include "data/SchemaCheck.h"

#include <filesystem>
#include <iostream>

namespace {

bool OpenSource(hv::CAdoDb& db, const std::string& file) {
    db.KeepFailures(true);
    if (!std::filesystem::is_regular_file(file)) {
        std::cerr << "halvoret-admin: "
                  << Say(HV_TEXT("hv", "there is no database file %1"), {file}) << '\n';
        return false;
    }
    if (!db.Open(file)) {
        std::cerr << "halvoret-admin: " << db.LastError() << '\n';
        return false;
    }
    // The schema check comes before the upgrade, so a file that is not a register is refused
    // without being upgraded.
    if (const auto problem = hv::SchemaProblem(db)) {
        std::cerr << "halvoret-admin: "
                  << Say(HV_TEXT("hv", "%1 is not a register: %2"), {file, *problem}) << '\n';
        return false;
    }
    // A file of an older version moves to the server as this program's register.
    const hv::UpgradeOutcome upgrade = hv::UpgradeFileRegister(file);
    if (!upgrade.ok) {
        std::cerr << "halvoret-admin: " << upgrade.message << '\n';
        return false;
    }
    if (!upgrade.message.empty())
        std::cout << upgrade.message << '\n';
    // A damaged file would carry its damage, or only part of its rows, onto the server.
    if (const auto damage = hv::RegisterDamage(db)) {
        std::cerr << "halvoret-admin: " << hv::DamagedRegisterText(db, *damage) << ' '
                  << Say(HV_TEXT("hv", "Nothing was migrated: restore the latest backup into the "
                                       "file first."))
                  << '\n';
        return false;
    }
    return true;
}

bool OpenEmptyTarget(hv::CAdoDb& db, const std::string& url) {
    const std::string where = hv::DescribeDatabase(hv::LocationOf(url));
    if (!OpenServerRegister(db, url))
        return false;
    const auto tables = hv::ExistingTables(db);
    if (!tables) {
        std::cerr << "halvoret-admin: " << db.LastError() << '\n';
        return false;
    }
    // Only the first table found is named in the refusal.
    if (!tables->empty()) {
        std::cerr << "halvoret-admin: "
                  << Say(HV_TEXT("hv", "refusing to migrate into %1: it already holds tables of "
                                       "the register (%2 ...); migrate needs an empty database"),
                         {where, tables->front()})
                  << '\n';
        return false;
    }
    return true;
}

} // namespace

int RunMigrate(const AdminArgs& args) {
    // The first argument must not be a server URL and the second must be one, so the direction of
    // the copy cannot be swapped.
    if (args.size() != 2 || hv::IsServerUrl(args[0]) || !hv::IsServerUrl(args[1])) {
        std::cerr << UsageWord() << " halvoret-admin migrate FILE URL\n";
        return 2;
    }
    const std::string& file = args[0];
    const std::string& url = args[1];
    if (!CheckServerUrl(url))
        return 2;
    hv::CAdoDb source, target;
    if (!OpenSource(source, file) || !OpenEmptyTarget(target, url))
        return 1;
    // One transaction on the server: every table and row, or nothing.
    std::string error;
    std::vector<hv::CopiedTable> copied;
    // The steps run in order and stop at the first that fails. COMMIT on the target is reached
    // only after every table and row was copied.
    const bool done = source.Execute("BEGIN") && target.Execute("BEGIN") &&
                      hv::CreateRegisterTables(target, error) &&
                      hv::CopyRegister(source, target, copied, error) && target.Execute("COMMIT");
    if (!done) {
        std::cerr << "halvoret-admin: "
                  << Say(HV_TEXT("hv", "the migration failed, nothing was written: %1"),
                         {error.empty() ? target.LastError() : error})
                  << '\n';
        return 1;
    }
    // The source transaction only read, so it is ended with ROLLBACK once the target has
    // committed.
    source.Execute("ROLLBACK");
    std::int64_t rows = 0;
    for (const hv::CopiedTable& table : copied) {
        std::cout << Say(HV_TEXT("hv", "%1: %2 rows"), {table.table, std::to_string(table.rows)})
                  << '\n';
        rows += table.rows;
    }
    std::cout << Say(HV_TEXT("hv", "migrated %1 to %2: %3 tables, %4 rows, every key kept"),
                     {file, hv::DescribeDatabase(hv::LocationOf(url)),
                      std::to_string(copied.size()), std::to_string(rows)})
              << '\n';
    return 0;
}

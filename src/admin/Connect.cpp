#include "AdminCommands.h"
#include "AdminText.h"
#include "access/Accounts.h"
#include "access/RegisterVersion.h"
#include "common/StationSettings.h"
#include "data/AdoDb.h"
#include "data/DatabaseLocation.h"
#include "data/SchemaCheck.h"

#include <cstdlib>
#include <iostream>

namespace {

void PrintConnectUsage() {
    std::cerr << UsageWord()
              << " halvoret-admin connect URL\n"
                 "       halvoret-admin connect --local\n";
}

// Says that the server refused this role the register; false.
bool RefusedToRead(const std::string& where, const hv::CAdoDb& db) {
    std::cerr << "halvoret-admin: "
              << Say(HV_TEXT("hv", "%1 refused to let this role read the register: %2"),
                     {where, db.LastError()})
              << '\n';
    return false;
}

// The register must be whole and this role must be able to read every table of it (the
// server checks the right when a query starts, so reading no row is enough), or, once it
// has accounts, what a sign-in needs.
bool CheckRegister(const std::string& url) {
    hv::CAdoDb db;
    const std::string where = hv::DescribeDatabase(hv::LocationOf(url));
    if (!OpenServerRegister(db, url))
        return false;
    if (const auto problem = hv::SchemaProblem(db)) {
        std::cerr << "halvoret-admin: "
                  << Say(HV_TEXT("hv", "%1 does not hold the register: %2. Create it with "
                                       "halvoret-admin init-db URL or migrate FILE URL."),
                         {where, *problem})
                  << '\n';
        return false;
    }
    // A register this program cannot use yet, or no longer, is not named in halvoret.ini.
    if (const auto mismatch = hv::RegisterVersionProblem(db)) {
        std::cerr << "halvoret-admin: " << *mismatch << '\n';
        return false;
    }
    // Once the register has accounts, a station role reads only what a sign-in needs; the
    // operators signed in read the rest.
    const std::optional<bool> accounts = hv::RegisterHasAccounts(db);
    if (!accounts)
        return RefusedToRead(where, db);
    if (*accounts)
        return true;
    for (const char* table :
         {"GroupList", "Examer", "MeasData", "ReportValueAll", "ReportList", "Product", "SetValue"})
        if (!db.Execute(std::string("SELECT * FROM ") + table + " LIMIT 0"))
            return RefusedToRead(where, db);
    return true;
}

bool WriteUrl(std::optional<std::string_view> url) {
    std::string error;
    if (!hv::WriteStationSetting(hv::kDatabaseSection, hv::kDatabaseUrlKey, url, error)) {
        std::cerr << "halvoret-admin: " << error << '\n';
        return false;
    }
    return true;
}

void WarnAboutEnvironment() {
    if (const char* named = std::getenv(hv::kDatabaseEnvironment); named && *named)
        std::cerr << "halvoret-admin: "
                  << Say(HV_TEXT("hv", "note: %1 is set in this environment and names the "
                                       "register ahead of %2."),
                         {hv::kDatabaseEnvironment, hv::kStationSettingsFile})
                  << '\n';
}

} // namespace

bool OpenServerRegister(hv::CAdoDb& db, const std::string& url) {
    db.KeepFailures(true);
    if (db.Open(url))
        return true;
    std::cerr << "halvoret-admin: "
              << Say(HV_TEXT("hv", "cannot connect to %1: %2"),
                     {hv::DescribeDatabase(hv::LocationOf(url)), db.LastError()})
              << '\n';
    return false;
}

bool OpenConfiguredRegister(hv::CAdoDb& db) {
    db.KeepFailures(true);
    if (db.Open())
        return true;
    std::cerr << "halvoret-admin: "
              << Say(HV_TEXT("hv", "cannot open %1: %2"),
                     {hv::DescribeDatabase(hv::ConfiguredDatabase()), db.LastError()})
              << '\n';
    return false;
}

bool CheckServerUrl(const std::string& url) {
    const auto problem = hv::ServerUrlProblem(url);
    if (!problem)
        return true;
    const std::string shown = hv::UrlWithoutPassword(url);
    std::cerr << "halvoret-admin: " << Say(HV_TEXT("hv", "%1 is not a database URL"), {shown});
    // The reason may quote a piece of what was hidden.
    if (shown == url)
        std::cerr << " (" << *problem << ")";
    std::cerr << '\n';
    return false;
}

int RunConnect(const AdminArgs& args) {
    if (args.size() != 1) {
        PrintConnectUsage();
        return 2;
    }
    if (args[0] == "--local") {
        if (!WriteUrl(std::nullopt))
            return 1;
        std::cout << Say(HV_TEXT("hv", "%1 names no server: this station uses %2 again."),
                         {hv::kStationSettingsFile, hv::kLocalDatabasePath})
                  << '\n';
        WarnAboutEnvironment();
        return 0;
    }
    const std::string& url = args[0];
    // A password is refused before anything of the URI is shown.
    if (hv::UrlHoldsPassword(url) || hv::UrlWithoutPassword(url) != url) {
        std::cerr << "halvoret-admin: "
                  << Say(HV_TEXT("hv", "the URL holds a password, and passwords are never "
                                       "stored. Leave it out: the program asks for it, or libpq "
                                       "finds it in ~/.pgpass."))
                  << '\n';
        return 2;
    }
    if (!CheckServerUrl(url)) {
        std::cerr << "halvoret-admin: "
                  << Say(HV_TEXT("hv", "write it as postgresql://ROLE@HOST/DATABASE, for example "
                                       "postgresql://station@server/halvoret?sslmode=verify-full"))
                  << '\n';
        return 2;
    }
    if (!CheckRegister(url) || !WriteUrl(url))
        return 1;
    std::cout << Say(HV_TEXT("hv", "%1 now names %2: this station uses it from the program's "
                                   "next start."),
                     {hv::kStationSettingsFile, hv::DescribeDatabase(hv::LocationOf(url))})
              << '\n';
    WarnAboutEnvironment();
    return 0;
}

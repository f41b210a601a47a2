// halvoret-admin upgrade-db: the owner brings a server register up to this version.
#include "AdminCommands.h"
#include "access/RegisterVersion.h"
#include "data/AdoDb.h"
#include "data/DatabaseLocation.h"
#include "data/SchemaCheck.h"

#include <iostream>

int RunUpgradeDb(const AdminArgs& args) {
    if (args.size() != 1 || !hv::IsServerUrl(args[0])) {
        std::cerr << "usage: halvoret-admin upgrade-db URL\n"
                     "(a register in a file is upgraded by the program when it starts)\n";
        return 2;
    }
    const std::string& url = args[0];
    if (!CheckServerUrl(url))
        return 2;
    hv::CAdoDb db;
    if (!OpenServerRegister(db, url))
        return 1;
    const std::string where = hv::DescribeDatabase(hv::LocationOf(url));
    if (const auto problem = hv::SchemaProblem(db)) {
        std::cerr << "halvoret-admin: " << where << " does not hold the register: " << *problem
                  << '\n';
        return 1;
    }
    const auto version = hv::ReadRegisterVersion(db);
    if (!version) {
        std::cerr << "halvoret-admin: the version of the register on " << where
                  << " could not be read: " << db.LastError() << '\n';
        return 1;
    }
    if (hv::FitOfVersion(*version) == hv::VersionFit::Newer) {
        std::cerr << "halvoret-admin: " << hv::VersionMismatchText(*version, true, where) << '\n';
        return 1;
    }
    // On a register that is current already the group roles get their rights anew.
    const hv::Outcome upgraded = hv::UpgradeServerRegister(db);
    if (!upgraded) {
        std::cerr << "halvoret-admin: the register on " << where
                  << " was not upgraded, nothing was changed: " << upgraded.message << '\n';
        return 1;
    }
    if (*version == hv::kRegisterVersion)
        std::cout << "The register on " << where << " is at version " << *version
                  << " already; the group roles halvoret_operator, halvoret_admin and "
                     "halvoret_sign_in were granted their rights anew.\n";
    else
        std::cout << "The register on " << where << " was upgraded from version " << *version
                  << " to " << hv::kRegisterVersion << ".\n";
    return 0;
}

// halvoret-admin upgrade-db: the owner brings a server register up to this version.
#include "AdminCommands.h"
#include "AdminText.h"
#include "access/RegisterVersion.h"
#include "data/AdoDb.h"
#include "data/DatabaseLocation.h"
#include "data/SchemaCheck.h"

#include <iostream>

// Exit status 2 for a command line that is not understood, 1 for any refusal or failure once the
// register is opened, and 0 once the upgrade has run; each failure prints its reason on stderr
// before returning.
int RunUpgradeDb(const AdminArgs& args) {
    // Only a server URL is taken here; a file path falls to the usage text, which points to the
    // program's own upgrade when it starts.
    if (args.size() != 1 || !hv::IsServerUrl(args[0])) {
        std::cerr << UsageWord() << " halvoret-admin upgrade-db URL\n"
                  << Say(HV_TEXT("hv", "(a register in a file is upgraded by the program when it "
                                       "starts)"))
                  << '\n';
        return 2;
    }
    const std::string& url = args[0];
    if (!CheckServerUrl(url))
        return 2;
    hv::CAdoDb db;
    if (!OpenServerRegister(db, url))
        return 1;
    const std::string where = hv::DescribeDatabase(hv::LocationOf(url));
    // The schema is checked before the version is read, so a server database that does not hold
    // the register is refused without being touched.
    if (const auto problem = hv::SchemaProblem(db)) {
        std::cerr << "halvoret-admin: "
                  << Say(HV_TEXT("hv", "%1 does not hold the register: %2"), {where, *problem})
                  << '\n';
        return 1;
    }
    const auto version = hv::ReadRegisterVersion(db);
    if (!version) {
        std::cerr << "halvoret-admin: "
                  << Say(HV_TEXT("hv", "the version of the register on %1 could not be read: %2"),
                         {where, db.LastError()})
                  << '\n';
        return 1;
    }
    // A register of a later version than this program's is refused; an older or equal one goes on
    // to the upgrade.
    if (hv::FitOfVersion(*version) == hv::VersionFit::Newer) {
        std::cerr << "halvoret-admin: " << hv::VersionMismatchText(*version, true, where) << '\n';
        return 1;
    }
    // On a register that is current already the group roles get their rights anew.
    const hv::Outcome upgraded = hv::UpgradeServerRegister(db);
    if (!upgraded) {
        std::cerr << "halvoret-admin: "
                  << Say(HV_TEXT("hv", "the register on %1 was not upgraded, nothing was changed: "
                                       "%2"),
                         {where, upgraded.message})
                  << '\n';
        return 1;
    }
    // version was read before the upgrade ran, so equality here means the register was current
    // already and only the group roles' rights were granted anew.
    if (*version == hv::kRegisterVersion)
        std::cout << Say(HV_TEXT("hv", "The register on %1 is at version %2 already; the group "
                                       "roles halvoret_operator, halvoret_admin and "
                                       "halvoret_sign_in were granted their rights anew."),
                         {where, std::to_string(*version)})
                  << '\n';
    else
        std::cout << Say(HV_TEXT("hv", "The register on %1 was upgraded from version %2 to %3."),
                         {where, std::to_string(*version), std::to_string(hv::kRegisterVersion)})
                  << '\n';
    return 0;
}

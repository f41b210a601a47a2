// halvoret-admin operator: the operator accounts of the register.
#include "AdminCommands.h"
#include "AdminText.h"
#include "PasswordInput.h"
#include "TextTable.h"
#include "access/Accounts.h"
#include "access/ServerSignIn.h"
#include "data/AdoDb.h"

#include <iostream>

namespace {

constexpr const char* kOperatorUsage =
    " halvoret-admin operator add NAME --role admin|operator [--password-stdin]\n"
    "       halvoret-admin operator list\n"
    "       halvoret-admin operator disable NAME\n"
    "       halvoret-admin operator enable NAME\n"
    "       halvoret-admin operator password NAME [--password-stdin]\n";

// What follows "operator" and its sub-command.
struct AccountArgs {
    std::string name;
    std::optional<std::string> role;
    bool passwordFromInput = false;
};

// The account's name and the options a sub-command allows; false for anything else.
bool ParseAccountArgs(const AdminArgs& args, bool takesRole, bool takesPassword,
                      AccountArgs& parsed) {
    bool named = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (takesRole && args[i] == "--role" && i + 1 < args.size() && !parsed.role)
            parsed.role = args[++i];
        else if (takesPassword && args[i] == "--password-stdin" && !parsed.passwordFromInput)
            parsed.passwordFromInput = true;
        else if (!named && !args[i].starts_with("--"))
            parsed.name = args[i], named = true;
        else
            return false;
    }
    return named && (!takesRole || parsed.role);
}

// Prints what the core answered (done, when it had nothing to say); the exit status.
int Report(const hv::Outcome& outcome, const std::string& done) {
    if (!outcome) {
        std::cerr << "halvoret-admin: " << outcome.message << '\n';
        return 1;
    }
    std::cout << (outcome.message.empty() ? done : outcome.message) << '\n';
    return 0;
}

// A name the register would refuse is refused before a password is asked for.
bool AcceptableName(const std::string& name) {
    const hv::Outcome checked = hv::CheckAccountName(name);
    if (!checked)
        std::cerr << "halvoret-admin: " << checked.message << '\n';
    return checked.ok;
}

// A new password for the account named, read once its name is found acceptable, then the
// change made with it on the register; the exit status. Account changes run as the
// administrator signed in (before the first account: as the station), whom the server's
// functions of the accounts let make them and the trail names.
template <typename Change>
int WithNewPassword(const AccountArgs& account, const std::string& done, Change change) {
    if (!AcceptableName(account.name))
        return 1;
    const auto password = NewPassword(account.name, account.passwordFromInput);
    hv::CAdoDb db;
    if (!password || !OpenConfiguredRegister(db))
        return 1;
    return Report(change(db, *password), done);
}

int AddAccount(const AccountArgs& account) {
    const auto role = hv::ParseRole(*account.role);
    if (!role) {
        std::cerr << "halvoret-admin: "
                  << Say(HV_TEXT("hv", "the role is admin or operator, not '%1'"), {*account.role})
                  << '\n';
        return 2;
    }
    return WithNewPassword(
        account,
        Say(HV_TEXT("hv", "added the %1 %2"), {hv::Tr(hv::RoleTitle(*role)), account.name}),
        [&](hv::CAdoDb& db, const std::string& password) {
            return hv::AddAccount(db, account.name, *role, password);
        });
}

int SetPassword(const AccountArgs& account) {
    return WithNewPassword(account,
                           Say(HV_TEXT("hv", "the password of %1 was changed"), {account.name}),
                           [&](hv::CAdoDb& db, const std::string& password) {
                               return hv::SetAccountPassword(db, account.name, password);
                           });
}

int SetActive(const AccountArgs& account, bool active) {
    hv::CAdoDb db;
    if (!OpenConfiguredRegister(db))
        return 1;
    return Report(
        hv::SetAccountActive(db, account.name, active),
        Say(active ? HV_TEXT("hv", "enabled %1") : HV_TEXT("hv", "disabled %1"), {account.name}));
}

int ListAccounts() {
    hv::CAdoDb db;
    if (!OpenConfiguredRegister(db))
        return 1;
    const auto accounts = hv::ListAccounts(db);
    if (!accounts) {
        std::cerr << "halvoret-admin: "
                  << Say(HV_TEXT("hv", "the accounts could not be read: %1"), {db.LastError()})
                  << '\n';
        return 1;
    }
    if (accounts->empty()) {
        std::cout << Say(HV_TEXT("hv", "The register has no operator accounts: nobody needs to "
                                       "sign in."))
                  << '\n';
        return 0;
    }
    std::vector<std::vector<std::string>> rows{
        {Say(HV_TEXT("hv", "NAME")), Say(HV_TEXT("hv", "ROLE")), Say(HV_TEXT("hv", "ACTIVE"))}};
    for (const hv::Account& account : *accounts)
        rows.push_back({account.name, std::string(hv::RoleKey(account.role)),
                        Say(account.active ? HV_TEXT("hv", "yes") : HV_TEXT("hv", "no"))});
    PrintTable(std::cout, rows);
    return 0;
}

} // namespace

int RunOperator(const AdminArgs& args) {
    const std::string what = args.empty() ? std::string() : args.front();
    AccountArgs account;
    if (what == "list" && args.size() == 1)
        return ListAccounts();
    if (what == "add" && ParseAccountArgs(args, true, true, account))
        return AddAccount(account);
    if (what == "password" && ParseAccountArgs(args, false, true, account))
        return SetPassword(account);
    if ((what == "disable" || what == "enable") && ParseAccountArgs(args, false, false, account))
        return SetActive(account, what == "enable");
    std::cerr << UsageWord() << kOperatorUsage;
    return 2;
}

#include "SignInGate.h"

#include "AdminText.h"
#include "PasswordInput.h"
#include "access/Accounts.h"
#include "access/RegisterVersion.h"
#include "access/Session.h"
#include "data/AdoDb.h"

#include <algorithm>
#include <iostream>

namespace {

enum class Accounts { None, Required, Unknown };

// Whether the configured register requires a sign-in. A register that cannot be opened at
// all has nobody to sign in to: the command finds it out of reach and says so in its own
// words. One that opens but whose accounts cannot be read is Unknown, with the reason.
Accounts AccountsOfRegister(std::string& reason) {
    hv::CAdoDb db;
    db.KeepFailures(true);
    if (!db.Open())
        return Accounts::None;
    const std::optional<bool> has = hv::RegisterHasAccounts(db);
    if (!has) {
        reason = db.LastError();
        return Accounts::Unknown;
    }
    return *has ? Accounts::Required : Accounts::None;
}

void Forget(std::optional<std::string>& password) {
    if (password)
        std::fill(password->begin(), password->end(), '\0');
    password.reset();
}

} // namespace

SignInGate::~SignInGate() {
    if (m_signedIn)
        hv::SignOut();
}

int SignInGate::Admit(const AdminCommand& command, const AdminArgs& args,
                      const SignInOptions& options) {
    if (command.gate == Gate::None)
        return 0;
    // A command on the register's data meets it at this program's version: a file made by
    // an earlier one is upgraded first (and a copy kept), a newer or an older server
    // register is refused.
    if (command.gate == Gate::SignIn) {
        const hv::Outcome current = hv::EnsureRegisterCurrent();
        if (!current.message.empty())
            std::cerr << "halvoret-admin: " << current.message << '\n';
        if (!current)
            return 1;
    }
    std::string reason;
    const Accounts accounts = AccountsOfRegister(reason);
    if (accounts == Accounts::Unknown) {
        if (command.gate == Gate::SignInWhereReadable) {
            hv::SetAccountsRequired(false);
            return 0;
        }
        std::cerr << "halvoret-admin: "
                  << Say(HV_TEXT("hv", "cannot tell who may use the register, its operator "
                                       "accounts cannot be read: %1"),
                         {reason})
                  << '\n'
                  << Say(HV_TEXT("hv", "Nothing was done.")) << '\n';
        return 1;
    }
    hv::SetAccountsRequired(accounts == Accounts::Required);
    if (accounts == Accounts::None) {
        if (options.operatorName)
            std::cerr << "halvoret-admin: "
                      << Say(HV_TEXT("hv", "note: the register has no operator accounts; nobody "
                                           "needs to sign in."))
                      << '\n';
        return 0;
    }
    if (!options.operatorName) {
        std::cerr << "halvoret-admin: "
                  << Say(HV_TEXT("hv", "the register has operator accounts: sign in with "
                                       "--operator NAME before the command (the password is asked "
                                       "on the terminal, or read from standard input with "
                                       "--password-stdin). Nothing was done."))
                  << '\n';
        return 1;
    }
    const std::string& name = *options.operatorName;
    std::optional<std::string> password =
        SignInPassword(name, options.passwordFromInput, options.inputLine);
    if (!password)
        return 1;
    const hv::SignInResult result = hv::SignIn(name, *password);
    Forget(password);
    if (!result.ok) {
        std::cerr << "halvoret-admin: " << result.message << '\n';
        if (result.unreachable && !result.reason.empty())
            std::cerr << "halvoret-admin: " << result.reason << '\n';
        std::cerr << Say(HV_TEXT("hv", "Nothing was done.")) << '\n';
        return 1;
    }
    m_signedIn = true;
    if (const auto refusal = hv::RefusalFor(command.action(args))) {
        std::cerr << "halvoret-admin: " << *refusal << '\n';
        return 1;
    }
    return 0;
}

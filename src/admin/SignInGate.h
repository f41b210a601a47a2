#pragma once

#include "AdminCommands.h"

#include <optional>
#include <string>

// The options before the command: who signs in, and whether the password is the first line
// of standard input rather than asked on the terminal.
struct SignInOptions {
    std::optional<std::string> operatorName;
    bool passwordFromInput = false;
    // The first line of standard input, read before anything else when passwordFromInput.
    std::optional<std::string> inputLine;
};

// Stands before every command. Where the register has operator accounts, the operator
// named signs in, and a command the role does not permit is refused before anything is
// changed. Ends the session (a trail entry) when it goes.
class SignInGate {
public:
    SignInGate() = default;
    ~SignInGate();
    SignInGate(const SignInGate&) = delete;
    SignInGate& operator=(const SignInGate&) = delete;

    // 0 when the command may run; otherwise its exit status, with the reason on stderr.
    int Admit(const AdminCommand& command, const AdminArgs& args, const SignInOptions& options);

private:
    bool m_signedIn = false;
};

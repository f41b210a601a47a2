#include "PasswordInput.h"

#include "TerminalPrompt.h"

#include <iostream>

namespace {

// Nobody answered: no terminal (a script, a scheduled job), or an empty answer.
void SayNotGiven(const std::string& what) {
    std::cerr << "halvoret-admin: " << what
              << " was not given: type it on the terminal, or give it on standard input "
                 "with --password-stdin.\n";
}

} // namespace

std::optional<std::string> ReadInputLine() {
    std::string line;
    if (!std::getline(std::cin, line))
        return std::nullopt;
    // A script written on another system may end its lines with CR LF.
    if (line.ends_with('\r'))
        line.pop_back();
    return line;
}

std::optional<std::string> SignInPassword(const std::string& name, bool fromInput,
                                          const std::optional<std::string>& line) {
    if (fromInput) {
        if (!line)
            std::cerr << "halvoret-admin: standard input ended before the password of " << name
                      << ".\n";
        return line;
    }
    const auto answer = AskHidden("Password of " + name + ": ");
    if (!answer)
        SayNotGiven("the password of " + name);
    return answer;
}

std::optional<std::string> NewPassword(const std::string& name, bool fromInput) {
    if (fromInput) {
        const auto line = ReadInputLine();
        if (!line)
            std::cerr << "halvoret-admin: standard input ended before the new password of " << name
                      << ".\n";
        return line;
    }
    const auto first = AskHidden("New password of " + name + ": ");
    if (!first) {
        SayNotGiven("the new password of " + name);
        return std::nullopt;
    }
    const auto second = AskHidden("The same password again: ");
    if (second != first) {
        std::cerr << "halvoret-admin: the two passwords differ; nothing was changed.\n";
        return std::nullopt;
    }
    return first;
}

/*
 * Reads passwords and passphrases either from standard input one line at a time or on the terminal
 * without echo, and reports on stderr why none was obtained. A new secret asked on the terminal is
 * asked twice and both answers must match. The secret of an existing account or key file is asked
 * once. From standard input, a new secret or key-file passphrase takes one line with no
 * confirmation, while SignInPassword uses a line its caller already read.
 */
#include "PasswordInput.h"

#include "AdminText.h"
#include "TerminalPrompt.h"

#include <iostream>

namespace {

// Nobody answered: no terminal (a script, a scheduled job), or an empty answer.
void SayNotGiven(const std::string& what) {
    std::cerr << "halvoret-admin: "
              << Say(HV_TEXT("hv", "%1 was not given: type it on the terminal, or give it on "
                                   "standard input with --password-stdin."),
                     {what})
              << '\n';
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
    // The line was read by the caller beforehand, so here only an ended input is reported.
    if (fromInput) {
        if (!line)
            std::cerr << "halvoret-admin: "
                      << Say(HV_TEXT("hv", "standard input ended before %1."),
                             {Say(HV_TEXT("hv", "the password of %1"), {name})})
                      << '\n';
        return line;
    }
    const auto answer = AskHidden(Say(HV_TEXT("hv", "Password of %1: "), {name}));
    if (!answer)
        SayNotGiven(Say(HV_TEXT("hv", "the password of %1"), {name}));
    return answer;
}

namespace {

// A new secret: the next line of standard input, or asked twice on the terminal (both
// answers must be the same). what names it in the messages ("the new password of ann"),
// kind names the answers ("passwords").
std::optional<std::string> NewSecret(const std::string& what, const std::string& kind,
                                     const std::string& question, const std::string& again,
                                     bool fromInput) {
    if (fromInput) {
        // No second line is read for confirmation; the line is returned as given.
        const auto line = ReadInputLine();
        if (!line)
            std::cerr << "halvoret-admin: "
                      << Say(HV_TEXT("hv", "standard input ended before %1."), {what}) << '\n';
        return line;
    }
    const auto first = AskHidden(question);
    if (!first) {
        SayNotGiven(what);
        return std::nullopt;
    }
    const auto second = AskHidden(again);
    // A missing second answer also counts as differing from the first and ends with the same
    // message.
    if (second != first) {
        std::cerr << "halvoret-admin: "
                  << Say(HV_TEXT("hv", "the two %1 differ; nothing was changed."), {kind}) << '\n';
        return std::nullopt;
    }
    return first;
}

} // namespace

std::optional<std::string> NewPassword(const std::string& name, bool fromInput) {
    return NewSecret(Say(HV_TEXT("hv", "the new password of %1"), {name}),
                     Say(HV_TEXT("hv", "passwords")),
                     Say(HV_TEXT("hv", "New password of %1: "), {name}),
                     Say(HV_TEXT("hv", "The same password again: ")), fromInput);
}

std::optional<std::string> NewPassphrase(bool fromInput) {
    return NewSecret(Say(HV_TEXT("hv", "the passphrase of the key file")),
                     Say(HV_TEXT("hv", "passphrases")),
                     Say(HV_TEXT("hv", "Passphrase of the new key file: ")),
                     Say(HV_TEXT("hv", "The same passphrase again: ")), fromInput);
}

// The key file already exists, so its passphrase is asked once, unlike with NewPassphrase.
std::optional<std::string> KeyFilePassphrase(const std::string& keyFile, bool fromInput) {
    const std::string what = Say(HV_TEXT("hv", "the passphrase of %1"), {keyFile});
    if (fromInput) {
        const auto line = ReadInputLine();
        if (!line)
            std::cerr << "halvoret-admin: "
                      << Say(HV_TEXT("hv", "standard input ended before %1."), {what}) << '\n';
        return line;
    }
    const auto answer = AskHidden(Say(HV_TEXT("hv", "Passphrase of %1: "), {keyFile}));
    if (!answer)
        SayNotGiven(what);
    return answer;
}

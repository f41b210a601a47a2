#pragma once

#include "data/PasswordPrompt.h"

#include <optional>
#include <string>

// Asks a question on the terminal (/dev/tty) and reads the answer without echo. nullopt
// without a terminal (a script, a scheduled job) or for an empty answer. problem, when not
// empty, is shown on a line of its own before the question.
std::optional<std::string> AskHidden(const std::string& question, const std::string& problem = {});

// Asks for a server's password on the terminal, without echo. Without a terminal (a script,
// a scheduled job) nobody is asked and the server stays out of reach; ~/.pgpass serves
// there.
class TerminalPasswordPrompt final : public hv::PasswordPrompt {
public:
    std::optional<std::string> AskPassword(const std::string& where,
                                           const std::string& problem) override;
};

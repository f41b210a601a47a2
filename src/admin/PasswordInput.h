#pragma once

#include <optional>
#include <string>

// Passwords reach halvoret-admin from the terminal, asked without echo, or with
// --password-stdin one line each from standard input: the sign-in's first (when it is
// asked for), then the one a command reads for itself.

// The next line of standard input without its line end; nullopt at the end of the input.
std::optional<std::string> ReadInputLine();

// The password of an account that signs in: the line given, or asked on the terminal.
// nullopt, with the reason on stderr, when there is none.
std::optional<std::string> SignInPassword(const std::string& name, bool fromInput,
                                          const std::optional<std::string>& line);

// A new password for an account: the next line of standard input, or asked twice on the
// terminal (both answers must be the same). nullopt, with the reason on stderr, when there is
// none.
std::optional<std::string> NewPassword(const std::string& name, bool fromInput);

// A new passphrase for a backup key file, asked and read as NewPassword.
std::optional<std::string> NewPassphrase(bool fromInput);

// The passphrase of an existing key file: the next line of standard input, or asked once on
// the terminal.
std::optional<std::string> KeyFilePassphrase(const std::string& keyFile, bool fromInput);

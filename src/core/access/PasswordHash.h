#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hv {

// Passwords as a file register keeps them: Argon2id strings of libsodium's crypto_pwhash_str
// (salt and limits inside), at its interactive limits. Never the password, never a
// reversible form.

// The hash of a password; nullopt when libsodium could not make one (out of memory).
std::optional<std::string> HashPassword(std::string_view password);
// Whether a password fits a stored hash. A hash that is not one of ours fits nothing.
bool PasswordFitsHash(std::string_view hash, std::string_view password);

} // namespace hv

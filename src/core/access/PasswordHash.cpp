/*
 * Wraps libsodium's crypto_pwhash_str to make and check file-register password hashes,
 * initialising the library once per process on first use. When initialisation fails, both
 * functions refuse: hashing gives nullopt and checking gives false.
 */
#include "access/PasswordHash.h"

#include <mutex>
#include <sodium.h>

namespace hv {
namespace {

bool SodiumReady() {
    static std::once_flag once;
    static bool ready = false;
    // std::call_once runs sodium_init exactly once even if threads race here, and every later call
    // reads the stored result.
    std::call_once(once, [] { ready = sodium_init() >= 0; });
    return ready;
}

} // namespace

std::optional<std::string> HashPassword(std::string_view password) {
    if (!SodiumReady())
        return std::nullopt;
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.data(), password.size(),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return std::nullopt;
    return std::string(hash);
}

bool PasswordFitsHash(std::string_view hash, std::string_view password) {
    // A hash of crypto_pwhash_STRBYTES bytes or more leaves no room for the terminator and is
    // refused. An empty one fits nothing.
    if (!SodiumReady() || hash.empty() || hash.size() >= crypto_pwhash_STRBYTES)
        return false;
    // libsodium reads the hash as a C string of its own length.
    char stored[crypto_pwhash_STRBYTES] = {};
    // The zero-filled buffer supplies the terminator after the copied bytes.
    hash.copy(stored, hash.size());
    return crypto_pwhash_str_verify(stored, password.data(), password.size()) == 0;
}

} // namespace hv

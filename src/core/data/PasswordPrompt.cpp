/*
 * Keeps the process-wide password prompt in an atomic pointer, and remembers passwords by URL in
 * one map guarded by a single mutex. A lookup returns a copy made under the lock, so the caller
 * keeps its own string after the lock is released.
 */
#include "data/PasswordPrompt.h"

#include <atomic>
#include <map>
#include <mutex>
#include <sodium.h>

namespace hv {
namespace {

std::atomic<PasswordPrompt*> g_prompt{nullptr};

struct Passwords {
    std::mutex mutex;
    std::map<std::string, std::string> byUrl;
};

// A function-local static is built on the first call, and C++ makes that first construction
// thread-safe.
Passwords& Remembered() {
    static Passwords passwords;
    return passwords;
}

} // namespace

PasswordPrompt* SetPasswordPrompt(PasswordPrompt* prompt) {
    return g_prompt.exchange(prompt);
}

PasswordPrompt* CurrentPasswordPrompt() {
    return g_prompt.load();
}

std::optional<std::string> RememberedPassword(const std::string& url) {
    Passwords& p = Remembered();
    std::lock_guard lock(p.mutex);
    const auto found = p.byUrl.find(url);
    if (found == p.byUrl.end())
        return std::nullopt;
    return found->second;
}

void RememberPassword(const std::string& url, std::optional<std::string> password) {
    Passwords& p = Remembered();
    std::lock_guard lock(p.mutex);
    // A password given up is overwritten before its memory is let go.
    if (const auto kept = p.byUrl.find(url); kept != p.byUrl.end())
        sodium_memzero(kept->second.data(), kept->second.size());
    // An empty optional forgets the URL. Otherwise the new password is moved in over the old
    // value, which has already been zeroed.
    if (password)
        p.byUrl[url] = std::move(*password);
    else
        p.byUrl.erase(url);
}

} // namespace hv

/*
 * Keeps the session state of this process, whether the open register needs accounts and who is
 * signed in, in one static object behind one mutex, so every thread sees the same state. The
 * setters replace values under the lock and the getters return copies. RefusalFor reads both
 * values under a single lock, and TrailActorName falls back to the system user when nobody is
 * signed in.
 */
#include "access/Session.h"

#include "access/AccessTexts.h"
#include "l10n/Translate.h"

#include <array>
#include <mutex>
#include <pwd.h>
#include <unistd.h>

namespace hv {
namespace {

struct SessionState {
    std::mutex mutex;
    bool accountsRequired = false;
    std::optional<SignedInOperator> who;
};

SessionState& State() {
    static SessionState state;
    return state;
}

// Uses the effective user's passwd entry; without one, or with an empty name, the numeric uid
// stands in, for example "uid 1000".
std::string SystemUserName() {
    const uid_t uid = geteuid();
    if (const passwd* entry = getpwuid(uid); entry && entry->pw_name && *entry->pw_name)
        return entry->pw_name;
    return "uid " + std::to_string(uid);
}

} // namespace

void SetAccountsRequired(bool required) {
    SessionState& s = State();
    std::lock_guard lock(s.mutex);
    s.accountsRequired = required;
}

bool AccountsRequired() {
    SessionState& s = State();
    std::lock_guard lock(s.mutex);
    return s.accountsRequired;
}

void SetSignedInOperator(std::optional<SignedInOperator> who) {
    SessionState& s = State();
    std::lock_guard lock(s.mutex);
    s.who = std::move(who);
}

std::optional<SignedInOperator> CurrentOperator() {
    SessionState& s = State();
    std::lock_guard lock(s.mutex);
    return s.who;
}

std::string TrailActorName() {
    if (const std::optional<SignedInOperator> who = CurrentOperator())
        return who->name;
    return SystemUserName();
}

std::string StationName() {
    // One byte is kept back from gethostname, so the zero-filled array stays terminated even if a
    // long name is cut.
    std::array<char, 256> name{};
    if (gethostname(name.data(), name.size() - 1) != 0 || name[0] == '\0')
        return "unknown station";
    return name.data();
}

// Reads both fields under one lock instead of calling CurrentOperator, which would take the same
// non-recursive mutex again.
std::optional<std::string> RefusalFor(Action action) {
    SessionState& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.accountsRequired)
        return std::nullopt;
    if (!s.who)
        return std::string(Tr(kSignInRequiredText));
    if (!RolePermits(s.who->role, action))
        return RefusalText(action);
    return std::nullopt;
}

} // namespace hv

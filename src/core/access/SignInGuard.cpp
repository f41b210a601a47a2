#include "access/SignInGuard.h"

#include "common/StationSettings.h"

#include <algorithm>
#include <charconv>

namespace hv {
namespace {

using std::chrono::seconds;

// Doubling stops here (30 s times 2^16 is more than three weeks), so the wait never
// overflows however many answers were wrong.
constexpr int kLongestDoubling = 16;

constexpr std::chrono::minutes kDefaultLockAfter{5};

} // namespace

seconds SignInThrottle::WaitBeforeAttempt(TimePoint now) const {
    if (m_failures < kFreeAttempts)
        return seconds{0};
    const int doublings = std::min(m_failures - kFreeAttempts, kLongestDoubling);
    const seconds wait = kFirstWait * (1LL << doublings);
    const auto elapsed = now - m_lastFailure;
    // A clock set back makes the time since the failure negative: the wait is then its
    // whole length again, never more.
    if (elapsed <= decltype(elapsed)::zero())
        return wait;
    if (elapsed >= wait)
        return seconds{0};
    // Whole seconds, rounded up, so that a wait shown as over is over.
    return std::chrono::ceil<seconds>(wait - elapsed);
}

void SignInThrottle::RecordFailure(TimePoint now) {
    ++m_failures;
    m_lastFailure = now;
}

void SignInThrottle::RecordSuccess() {
    m_failures = 0;
    m_lastFailure = {};
}

bool IdleLock::Due(TimePoint now) {
    if (!Enabled())
        return false;
    // The span counts from the first look when nothing has been done yet, and from now when
    // the clock has gone back behind the latest input.
    if (!m_lastActivity || now < *m_lastActivity) {
        m_lastActivity = now;
        return false;
    }
    return now - *m_lastActivity >= m_after;
}

std::chrono::minutes ConfiguredLockAfter() {
    const std::optional<std::string> text = ReadStationSetting("Security", "LockAfterMinutes");
    if (!text || text->empty())
        return kDefaultLockAfter;
    int minutes = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, minutes);
    if (error != std::errc() || stop != end || minutes < 0)
        return kDefaultLockAfter;
    return std::chrono::minutes{minutes};
}

} // namespace hv

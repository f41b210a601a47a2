#pragma once

#include "common/Clock.h"

#include <chrono>
#include <optional>

namespace hv {

// Slows down guessing at one station: after five wrong answers in a row, each further
// attempt waits 30 s, then twice as long each time. A right answer starts over. A clock set
// back never makes the wait longer than its length; set forward it ends the wait.
class SignInThrottle {
public:
    using TimePoint = Clock::TimePoint;
    static constexpr int kFreeAttempts = 5;
    static constexpr std::chrono::seconds kFirstWait{30};

    // How long from now until the next attempt may be made (zero: now).
    std::chrono::seconds WaitBeforeAttempt(TimePoint now) const;
    void RecordFailure(TimePoint now);
    void RecordSuccess();
    int FailuresInARow() const { return m_failures; }

private:
    int m_failures = 0;
    TimePoint m_lastFailure{};
};

// Locks the station after a span without input. Zero minutes turn the lock off. A clock
// set back counts as input, so the lock never comes early because of it.
class IdleLock {
public:
    using TimePoint = Clock::TimePoint;
    explicit IdleLock(std::chrono::minutes after) : m_after(after) {}

    void Activity(TimePoint now) { m_lastActivity = now; }
    bool Due(TimePoint now);
    bool Enabled() const { return m_after.count() > 0; }
    std::chrono::minutes After() const { return m_after; }

private:
    std::chrono::minutes m_after;
    std::optional<TimePoint> m_lastActivity;
};

// [Security] LockAfterMinutes= of halvoret.ini; 5 when absent or not a number >= 0.
std::chrono::minutes ConfiguredLockAfter();

} // namespace hv

/*
 * Checks the sign-in throttle and the idle lock against a FixedClock that the tests move by hand,
 * forward and back. SignInThrottle is fed failures and successes and asked how long the next
 * attempt must wait. IdleLock is fed activity and asked whether locking is due.
 * ConfiguredLockAfter reads the lock span from halvoret.ini in the working directory.
 */
#include "TempDir.h"
#include "access/SignInGuard.h"

#include <fstream>
#include <gtest/gtest.h>

namespace hv::test {
namespace {

using namespace std::chrono_literals;
using std::chrono::seconds;

// A moment 20000 days past the clock's zero, far enough that the tests' one-hour and three-hour
// set-backs stay after that zero.
const Clock::TimePoint kMorning = Clock::TimePoint{} + std::chrono::hours(24 * 20000);

void FailTimes(SignInThrottle& throttle, const FixedClock& clock, int times) {
    for (int i = 0; i < times; ++i)
        throttle.RecordFailure(clock.Now());
}

TEST(AccessSignInGuardTest, FiveWrongAnswersAreFreeThenEachWaitDoubles) {
    FixedClock clock(kMorning);
    SignInThrottle throttle;
    FailTimes(throttle, clock, 4);
    EXPECT_EQ(throttle.WaitBeforeAttempt(clock.Now()), 0s);

    // The fifth wrong answer brings the first wait; each one after it doubles the wait.
    const seconds expected[] = {30s, 60s, 120s, 240s};
    // Each pass adds one failure and checks the countdown: after 5 failures the wait is 30s, 1s
    // short of it 1s remains, and at the full wait it is 0s. Passes 6 to 8 give 60s, 120s and
    // 240s.
    for (seconds wait : expected) {
        throttle.RecordFailure(clock.Now());
        SCOPED_TRACE(wait.count());
        EXPECT_EQ(throttle.WaitBeforeAttempt(clock.Now()), wait);
        clock.Advance(wait - 1s);
        EXPECT_EQ(throttle.WaitBeforeAttempt(clock.Now()), 1s);
        clock.Advance(1s);
        EXPECT_EQ(throttle.WaitBeforeAttempt(clock.Now()), 0s);
    }
    EXPECT_EQ(throttle.FailuresInARow(), 8);

    // A right answer starts over.
    throttle.RecordSuccess();
    EXPECT_EQ(throttle.WaitBeforeAttempt(clock.Now()), 0s);
    FailTimes(throttle, clock, 5);
    EXPECT_EQ(throttle.WaitBeforeAttempt(clock.Now()), 30s);
}

// Six failures give 60s. After 20s, 40s remain. Set back three hours, the wait shows the full 60s
// and not 3h40s. Moving forward past the end of the wait clears it.
TEST(AccessSignInGuardTest, AClockSetBackNeverLengthensTheWaitAndSetForwardEndsIt) {
    FixedClock clock(kMorning);
    SignInThrottle throttle;
    FailTimes(throttle, clock, 6);
    ASSERT_EQ(throttle.WaitBeforeAttempt(clock.Now()), 60s);

    clock.Advance(20s);
    EXPECT_EQ(throttle.WaitBeforeAttempt(clock.Now()), 40s);
    clock.Advance(-3h);
    EXPECT_EQ(throttle.WaitBeforeAttempt(clock.Now()), 60s);
    clock.Advance(3h + 2min);
    EXPECT_EQ(throttle.WaitBeforeAttempt(clock.Now()), 0s);
}

// Doubling from 30s for 500 failures would overflow any count, so the wait must stop growing
// somewhere above a day and still run out when that much time passes.
TEST(AccessSignInGuardTest, ManyWrongAnswersKeepTheWaitFinite) {
    FixedClock clock(kMorning);
    SignInThrottle throttle;
    FailTimes(throttle, clock, 500);
    const seconds wait = throttle.WaitBeforeAttempt(clock.Now());
    EXPECT_GT(wait, 24h);
    clock.Advance(wait);
    EXPECT_EQ(throttle.WaitBeforeAttempt(clock.Now()), 0s);
}

// The lock is due at exactly 5 minutes without input and not at 4:59, and Activity restarts the
// span.
TEST(AccessSignInGuardTest, TheLockComesAfterTheSpanWithoutInput) {
    FixedClock clock(kMorning);
    IdleLock lock(5min);
    EXPECT_FALSE(lock.Due(clock.Now()));
    clock.Advance(4min + 59s);
    EXPECT_FALSE(lock.Due(clock.Now()));
    lock.Activity(clock.Now());
    clock.Advance(4min + 59s);
    EXPECT_FALSE(lock.Due(clock.Now()));
    clock.Advance(1s);
    EXPECT_TRUE(lock.Due(clock.Now()));
}

// The set-back moment becomes the new start, so the lock falls due 5:00 after it: 4:59 is not
// enough and 5:00 is.
TEST(AccessSignInGuardTest, AClockSetBackCountsAsInputAndNeverLocksEarly) {
    FixedClock clock(kMorning);
    IdleLock lock(5min);
    lock.Activity(clock.Now());
    clock.Advance(4min);
    EXPECT_FALSE(lock.Due(clock.Now()));
    clock.Advance(-1h);
    EXPECT_FALSE(lock.Due(clock.Now()));
    // The span counts again from the moment the clock was found set back.
    clock.Advance(4min + 59s);
    EXPECT_FALSE(lock.Due(clock.Now()));
    clock.Advance(1s);
    EXPECT_TRUE(lock.Due(clock.Now()));
}

TEST(AccessSignInGuardTest, ZeroMinutesTurnTheLockOff) {
    FixedClock clock(kMorning);
    IdleLock lock(0min);
    EXPECT_FALSE(lock.Enabled());
    lock.Activity(clock.Now());
    clock.Advance(1000h);
    EXPECT_FALSE(lock.Due(clock.Now()));
}

// With no settings file the span is 5 minutes. A non-negative whole number, spaces around it
// allowed, is taken as given. Empty, negative, decimal, wordy or too large values all fall back to
// 5 minutes.
TEST(AccessSignInGuardTest, TheLockSpanIsReadFromTheStationSettings) {
    TempDir dir;
    ScopedWorkingDir cwd(dir.path());
    EXPECT_EQ(ConfiguredLockAfter(), 5min) << "no halvoret.ini";
    const struct {
        const char* value;
        std::chrono::minutes expected;
    } cases[] = {
        {"0", 0min},  {"1", 1min},   {"15", 15min}, {" 30 ", 30min},       {"", 5min},
        {"-1", 5min}, {"ten", 5min}, {"2.5", 5min}, {"99999999999", 5min},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        std::ofstream(dir.path() / "halvoret.ini", std::ios::trunc)
            << "[Database]\nUrl=x\n[security]\nlockafterminutes=" << c.value << "\n";
        EXPECT_EQ(ConfiguredLockAfter(), c.expected);
    }
}

} // namespace
} // namespace hv::test

#pragma once

#include "common/Clock.h"
#include "common/OleDate.h"

#include <chrono>
#include <ctime>

namespace hv::test {

// The instant at which the local clock (UTC in the tests) shows dt.
inline Clock::TimePoint InstantAt(const DateTime& dt) {
    std::tm tm{};
    tm.tm_year = dt.year - 1900;
    tm.tm_mon = dt.month - 1;
    tm.tm_mday = dt.day;
    tm.tm_hour = dt.hour;
    tm.tm_min = dt.minute;
    tm.tm_sec = dt.second;
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

} // namespace hv::test

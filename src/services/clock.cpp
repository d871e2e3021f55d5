// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/clock.h"

#include <QElapsedTimer>

namespace {

// Hands out wall-clock and monotonic time, taking each from a replacement function when one is set
// and from Qt otherwise.
std::function<QDateTime()> &testClock()
{
    static std::function<QDateTime()> clock;
    return clock;
}

struct MonotonicClock {
    MonotonicClock() { timer.start(); }
    QElapsedTimer timer;
    std::function<std::chrono::milliseconds()> testClock;
};

MonotonicClock &monotonicClock()
{
    // Built on first use, which also starts the timer, so real elapsed time counts from the first
    // call to monotonic() or its setter.
    static MonotonicClock clock;
    return clock;
}

} // namespace

namespace Clock {

QDateTime now()
{
    const auto &clock = testClock();
    return clock ? clock() : QDateTime::currentDateTime();
}

void setForTests(std::function<QDateTime()> clock)
{
    testClock() = std::move(clock);
}

std::chrono::milliseconds monotonic()
{
    const MonotonicClock &clock = monotonicClock();
    return clock.testClock ? clock.testClock() : std::chrono::milliseconds(clock.timer.elapsed());
}

void setMonotonicForTests(std::function<std::chrono::milliseconds()> clock)
{
    monotonicClock().testClock = std::move(clock);
}

} // namespace Clock

// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/clock.h"

namespace {

std::function<QDateTime()> &testClock()
{
    static std::function<QDateTime()> clock;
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

} // namespace Clock

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <chrono>
#include <functional>

/// The program's two clocks, which tests can replace: the local wall clock, for
/// what the log writes (dates and times of day), and a monotonic clock, for
/// spans that must measure time that passed whatever the wall clock does.
namespace Clock {

QDateTime now();

/// Replaces the wall clock; an empty function restores the real one.
void setForTests(std::function<QDateTime()> clock);

/// Time on a clock that only moves forward, at the pace of real time, from an
/// arbitrary start; setting the wall clock or the time zone never moves it.
std::chrono::milliseconds monotonic();

/// Replaces the monotonic clock; an empty function restores the real one.
void setMonotonicForTests(std::function<std::chrono::milliseconds()> clock);

} // namespace Clock

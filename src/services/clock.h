// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <functional>

/// The local wall clock, which tests can replace to cross midnight or let an
/// experiment run out without waiting.
namespace Clock {

QDateTime now();

/// Replaces the clock; an empty function restores the real one.
void setForTests(std::function<QDateTime()> clock);

} // namespace Clock

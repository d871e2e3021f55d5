// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>

/// Starts a task that nobody waits for: it runs on by itself to its end. What it
/// throws is lost, so a task started this way handles its own failures.
inline void startDetached(QCoro::Task<> task)
{
    // The task already runs up to its first wait; dropping the handle leaves
    // the coroutine running, and it frees itself when it ends.
    Q_UNUSED(task)
}

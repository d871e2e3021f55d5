// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>
#include <QDebug>
#include <QString>

#include "services/failure.h"

/// Starts a task that nobody waits for: it runs on by itself to its end. What it
/// throws is lost, so a task started this way handles its own failures.
inline void startDetached(QCoro::Task<> task)
{
    // The task already runs up to its first wait; dropping the handle leaves
    // the coroutine running, and it frees itself when it ends.
    Q_UNUSED(task)
}

/// Starts a task that nobody waits for, printing why it failed, if it does,
/// after `what`: a failure that is not the user's business, but that a
/// developer reading the console should still learn of.
inline void startLogged(QCoro::Task<> task, const char *what)
{
    startDetached([](QCoro::Task<> task, QString what) -> QCoro::Task<> {
        try {
            co_await std::move(task);
        } catch (const std::exception &e) {
            qDebug().noquote() << what << failureText(e);
        }
    }(std::move(task), QString::fromLatin1(what)));
}

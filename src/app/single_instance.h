// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

/// One running copy of the program per user account.
///
/// The first copy holds a lock file in the user's configuration folder (a
/// copy that was killed leaves a lock that `QLockFile` sees to be stale) and
/// listens on a local socket named after that folder, so other accounts are
/// apart. A later start asks it to raise its window and ends; one that gets no
/// answer in time finds the running copy hung. Neither touches a file.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Claim {
        /// This is the one copy: go on starting.
        First,
        /// The running copy raised its window: end with status 0.
        HandedOver,
        /// A copy runs but did not answer in time.
        Hung,
    };

    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    /// Takes the lock, or hands over to the copy that holds it. Waits at most
    /// `answerWait` for the running copy, before the event loop runs.
    Claim claim(std::chrono::milliseconds answerWait = std::chrono::seconds(5));

    /// The local socket's name for this user account.
    static QString serverName();

Q_SIGNALS:
    /// A later start asked for the window.
    void raiseRequested();

private:
    static QString lockPath();
    bool listen();
    Claim handOver(std::chrono::milliseconds answerWait);

    std::unique_ptr<QLockFile> m_lock;
    QLocalServer m_server;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QMutex>
#include <QThread>
#include <QUrl>
#include <chrono>
#include <deque>
#include <optional>

class QTcpServer;

/// A minimal HTTP server on 127.0.0.1, in a thread of its own so that its clock
/// readings do not wait for the program's event loop. It answers every request
/// with one fixed JSON body and notes when the request's first byte arrived and
/// when the reply's last byte had been handed to the system.
class TimedServer
{
public:
    using Clock = std::chrono::steady_clock;
    struct Exchange {
        Clock::time_point firstByte;
        Clock::time_point lastByteSent;
    };

    explicit TimedServer(QByteArray replyBody);
    ~TimedServer();
    TimedServer(const TimedServer &) = delete;
    TimedServer &operator=(const TimedServer &) = delete;

    QUrl url() const { return m_url; }
    /// The oldest exchange not taken yet, if one has finished.
    std::optional<Exchange> takeExchange();

private:
    void serve(QTcpServer *listener);
    void finish(const Exchange &exchange);

    QByteArray m_reply;
    QThread m_thread;
    QUrl m_url;
    QMutex m_mutex;
    std::deque<Exchange> m_exchanges;
};

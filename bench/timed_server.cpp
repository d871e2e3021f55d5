// SPDX-License-Identifier: GPL-3.0-or-later
#include "timed_server.h"

#include <QMutexLocker>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>

// Runs a small HTTP listener inside its own thread and queues a pair of clock readings for each
// answered request. The constructor returns only when the port is known, so the URL can be read
// straight away. The socket handlers run in the server thread and push finished exchanges into a
// queue that callers empty through takeExchange(); the mutex guards that queue alone.
TimedServer::TimedServer(QByteArray replyBody)
    : m_reply("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
              + QByteArray::number(replyBody.size()) + "\r\nConnection: close\r\n\r\n" + replyBody)
{
    // Everything of the server lives in its thread and is deleted there when it ends.
    auto *context = new QObject;
    context->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, context, &QObject::deleteLater);
    QSemaphore listening;
    m_thread.start();
    // The context lives in the server thread, so this call is queued until its event loop runs.
    // Capturing the semaphore by reference works because the constructor blocks on it below.
    QMetaObject::invokeMethod(context, [this, context, &listening] {
        auto *listener = new QTcpServer(context);
        if (!listener->listen(QHostAddress::LocalHost))
            qFatal("the timed server could not listen");
        m_url = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(listener->serverPort()));
        serve(listener);
        listening.release();
    });
    listening.acquire();
}

TimedServer::~TimedServer()
{
    // Waiting keeps the members alive until the handlers that use them can no longer run.
    m_thread.quit();
    m_thread.wait();
}

std::optional<TimedServer::Exchange> TimedServer::takeExchange()
{
    QMutexLocker lock(&m_mutex);
    if (m_exchanges.empty())
        return std::nullopt;
    const Exchange exchange = m_exchanges.front();
    m_exchanges.pop_front();
    return exchange;
}

void TimedServer::serve(QTcpServer *listener)
{
    QObject::connect(listener, &QTcpServer::newConnection, listener, [this, listener] {
        while (QTcpSocket *socket = listener->nextPendingConnection()) {
            auto exchange = std::make_shared<Exchange>();
            auto received = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, exchange, received] {
                // A request may arrive in several pieces; only the first one sets the start time.
                if (received->isEmpty())
                    exchange->firstByte = Clock::now();
                received->append(socket->readAll());
                const qsizetype headerEnd = received->indexOf("\r\n\r\n");
                if (headerEnd < 0)
                    return;
                const QByteArray headers = received->left(headerEnd).toLower();
                const qsizetype at = headers.indexOf("content-length:");
                const qsizetype length =
                    at < 0 ? 0 : headers.mid(at + 15, headers.indexOf('\r', at) - at - 15).trimmed().toLongLong();
                // The 4 is the blank line's separator: with headerEnd at 100 and a body of 20, the
                // reply waits for 124 bytes.
                if (received->size() < headerEnd + 4 + length)
                    return;
                socket->write(m_reply);
                // write() only buffers, so flush before reading the clock.
                socket->flush();
                exchange->lastByteSent = Clock::now();
                finish(*exchange);
                socket->disconnectFromHost();
            });
        }
    });
}

void TimedServer::finish(const Exchange &exchange)
{
    QMutexLocker lock(&m_mutex);
    m_exchanges.push_back(exchange);
}

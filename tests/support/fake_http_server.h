// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QUrl>

/// A plain-HTTP server on 127.0.0.1 that records every request and answers
/// each with the next queued reply (or the default one). Stands in for Convai
/// and DeepL in tests; nothing leaves the machine.
class FakeHttpServer : public QObject
{
    Q_OBJECT

public:
    struct Request {
        QByteArray method;
        QByteArray path;
        /// Header names in lower case.
        QMap<QByteArray, QByteArray> headers;
        QByteArray body;

        /// The value of one field of a multipart form body.
        QString formField(const QString &name) const;
    };

    struct Reply {
        int status = 200;
        QByteArray reason = "OK";
        /// Sent as given; Content-Length is added unless `truncateBody` is set.
        QList<std::pair<QByteArray, QByteArray>> headers;
        QByteArray body;
        /// Accept the request and never answer.
        bool hang = false;
        /// Announce the full length, send half the body, then close the connection.
        bool truncateBody = false;
        /// Milliseconds to wait before answering.
        int delayMs = 0;
        /// After the headers, send the body one byte every this many milliseconds.
        int dripMs = 0;
        /// Send the body in chunked transfer coding, no Content-Length, in
        /// pieces of this many bytes, each when the one before has gone out.
        int chunkBytes = 0;
        /// With `chunkBytes`: after the body, chunks of padding without end,
        /// until the client closes the connection.
        bool endless = false;
        /// Announce this Content-Length instead of the body's; a body shorter than
        /// announced is sent and the connection held open, as if more were coming.
        qint64 announcedLength = -1;
    };

    explicit FakeHttpServer(QObject *parent = nullptr);

    /// http://127.0.0.1:<port>
    QUrl url() const;

    void enqueue(const Reply &reply);
    /// A 200 reply with a JSON body and "application/json" content type.
    static Reply json(const QByteArray &body, int status = 200, const QByteArray &reason = "OK");

    // Answers as the services document them, for checking a setup.
    /// Convai's character API (POST /character/get) knows the character; its
    /// answer carries more fields than the name, as the real one does.
    static Reply convaiCharacter(const QByteArray &id, const QByteArray &name);
    /// Convai's answer to a turn: the session it belongs to and the character's text.
    static Reply convaiTurn(const QString &sessionId, const QString &text, int delayMs = 0);
    /// DeepL's GET /v2/usage: characters used this billing period, and the limit.
    static Reply deeplUsage(qint64 count, qint64 limit);
    /// DeepL's error answer: its status with {"message": ...}.
    static Reply deeplError(int status, const QByteArray &reason, const QByteArray &message);

    QList<Request> requests;
    Reply defaultReply;
    /// Connections the client closed before the whole answer had gone out.
    int closedByClient = 0;

Q_SIGNALS:
    void requestReceived();

private:
    void serve(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Reply &reply);
    /// Sends the body from `sent` on, piece by piece as the reply asks.
    void sendBody(QTcpSocket *socket, const Reply &reply, qsizetype sent);
    /// The whole answer is out: close our side.
    void finish(QTcpSocket *socket);

    QTcpServer m_server;
    QList<Reply> m_queue;
};

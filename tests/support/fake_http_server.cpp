// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fake_http_server.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>

namespace {

// Answers HTTP requests on a loopback port with replies queued by a test. serve collects a
// connection's bytes until a request is whole, records it and takes a reply; answer writes the
// head, and sendBody the body at once, by bytes or by chunks, re-entered from a timer or from
// bytesWritten. finish marks the socket, so a disconnect without the mark is counted as the
// client's. All of this runs on the event loop, which a test must keep turning.
const char *const answerSentProperty = "fakeHttpServerAnswerSent";

} // namespace

FakeHttpServer::FakeHttpServer(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // One signal can stand for several waiting connections, so they are all taken.
        while (QTcpSocket *socket = m_server.nextPendingConnection())
            serve(socket);
    });
    // No port is given, so the system picks a free one and servers running side by side do not
    // collide.
    if (!m_server.listen(QHostAddress::LocalHost))
        qFatal("The fake HTTP server could not listen on 127.0.0.1");
}

QUrl FakeHttpServer::url() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()));
}

void FakeHttpServer::enqueue(const Reply &reply)
{
    m_queue.append(reply);
}

FakeHttpServer::Reply FakeHttpServer::json(const QByteArray &body, int status, const QByteArray &reason)
{
    Reply reply;
    reply.status = status;
    reply.reason = reason;
    reply.headers = {{"Content-Type", "application/json"}};
    reply.body = body;
    return reply;
}

FakeHttpServer::Reply FakeHttpServer::convaiCharacter(const QByteArray &id, const QByteArray &name)
{
    // The name and id are pasted in unescaped, so they must hold no quote or backslash.
    return json(R"({"character_name": ")" + name + R"(", "character_id": ")" + id
                + R"(", "user_id": "u1", "voice_type": "MALE", "backstory": "A test character.",)"
                + R"( "model_details": {"modelType": "RPM-3D"}, "language_code": "en-US"})");
}

FakeHttpServer::Reply FakeHttpServer::convaiTurn(const QString &sessionId, const QString &text, int delayMs)
{
    Reply reply =
        json(QJsonDocument(QJsonObject{{"sessionID", sessionId}, {"text", text}}).toJson(QJsonDocument::Compact));
    reply.delayMs = delayMs;
    return reply;
}

QString FakeHttpServer::Request::formField(const QString &name) const
{
    // The lazy match ends at the first line break followed by two dashes, and the dot also matches
    // line breaks, so a value may span lines. An absent field gives an empty string.
    const QRegularExpression pattern(
        QStringLiteral("name=\"%1\"\\r\\n\\r\\n(.*?)\\r\\n--").arg(QRegularExpression::escape(name)),
        QRegularExpression::DotMatchesEverythingOption);
    return pattern.match(QString::fromUtf8(body)).captured(1);
}

FakeHttpServer::Reply FakeHttpServer::deeplUsage(qint64 count, qint64 limit)
{
    return json(R"({"character_count": )" + QByteArray::number(count) + R"(, "character_limit": )"
                + QByteArray::number(limit) + '}');
}

FakeHttpServer::Reply FakeHttpServer::deeplError(int status, const QByteArray &reason, const QByteArray &message)
{
    return json(R"({"message": ")" + message + R"("})", status, reason);
}

void FakeHttpServer::serve(QTcpSocket *socket)
{
    auto buffer = std::make_shared<QByteArray>();
    // A reply that hangs, or announces more than it holds, never gets the mark, so the close that
    // ends it is counted too.
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
        if (!socket->property(answerSentProperty).toBool())
            ++closedByClient;
        socket->deleteLater();
    });
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
        buffer->append(socket->readAll());
        const qsizetype headerEnd = buffer->indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        Request request;
        const QList<QByteArray> lines = buffer->left(headerEnd).split('\n');
        const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
        request.method = requestLine.value(0);
        request.path = requestLine.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        // Without the header the length is 0 and the request is whole at the blank line. With
        // headerEnd 100 and length 20, parsing waits for 124 bytes.
        const qsizetype length = request.headers.value("content-length").toLongLong();
        if (buffer->size() < headerEnd + 4 + length)
            return;
        request.body = buffer->mid(headerEnd + 4, length);
        buffer->clear();
        requests.append(request);

        // The reply is taken before the signal, so one enqueued by a directly connected slot
        // serves the next request.
        const Reply reply = m_queue.isEmpty() ? defaultReply : m_queue.takeFirst();
        Q_EMIT requestReceived();
        if (reply.hang)
            return;
        // The client may leave during the delay and the socket be deleted; the guard is then null
        // and nothing is sent.
        QPointer<QTcpSocket> guard(socket);
        QTimer::singleShot(reply.delayMs, this, [this, guard, reply] {
            if (guard)
                answer(guard, reply);
        });
    });
}

void FakeHttpServer::answer(QTcpSocket *socket, const Reply &reply)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reply.reason + "\r\n";
    for (const auto &[name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    if (reply.chunkBytes > 0)
        head += "Transfer-Encoding: chunked\r\n";
    else
        head += "Content-Length: "
            + QByteArray::number(reply.announcedLength >= 0 ? reply.announcedLength : reply.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);
    if (reply.truncateBody) {
        // A body of 10 bytes sends 5 under a head that announces 10.
        socket->write(reply.body.left(reply.body.size() / 2));
        finish(socket);
        return;
    }
    sendBody(socket, reply, 0);
}

void FakeHttpServer::sendBody(QTcpSocket *socket, const Reply &reply, qsizetype sent)
{
    if (socket->state() != QAbstractSocket::ConnectedState)
        return;
    if (reply.dripMs > 0 && sent < reply.body.size()) {
        socket->write(reply.body.mid(sent, 1));
        // The socket is the timer's context, so deleting it cancels the drip.
        QTimer::singleShot(reply.dripMs, socket, [this, socket, reply, sent] { sendBody(socket, reply, sent + 1); });
        return;
    }
    // A body of 10 bytes with chunkBytes 4 goes as 4, 4 and 2. After that the closing chunk
    // follows, or padding without end when endless is set.
    if (reply.chunkBytes > 0 && (sent < reply.body.size() || reply.endless)) {
        const QByteArray piece =
            sent < reply.body.size() ? reply.body.mid(sent, reply.chunkBytes) : QByteArray(reply.chunkBytes, 'x');
        // The next piece goes once this one has left, so a client that stops
        // reading is seen before the whole body is queued.
        auto next = std::make_shared<QMetaObject::Connection>();
        *next =
            connect(socket, &QTcpSocket::bytesWritten, this, [this, socket, reply, next, sent = sent + piece.size()] {
                if (socket->bytesToWrite() > 0)
                    return;
                // Each piece connects anew, so the old connection must go first, or one write
                // would set off several sends.
                disconnect(*next);
                sendBody(socket, reply, sent);
            });
        // Chunked coding gives the size in hexadecimal: 26 bytes are announced as 1a.
        socket->write(QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n");
        return;
    }
    if (reply.chunkBytes > 0)
        socket->write("0\r\n\r\n");
    else if (reply.dripMs == 0)
        socket->write(reply.body);
    if (reply.announcedLength > reply.body.size())
        return; // more was promised: hold the connection
    finish(socket);
}

void FakeHttpServer::finish(QTcpSocket *socket)
{
    // Set before closing, because the disconnected handler reads it and may run during the calls
    // below.
    socket->setProperty(answerSentProperty, true);
    socket->flush();
    socket->disconnectFromHost();
}

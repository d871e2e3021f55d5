// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/single_instance.h"

#include "platform/user_folders.h"
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>

namespace {

constexpr char raiseRequest[] = "raise\n";
constexpr char raisedAnswer[] = "raised\n";

} // namespace

SingleInstance::SingleInstance(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (!socket->readAll().contains(raiseRequest))
                    return;
                qDebug().noquote() << "Another start of Parlavox: showing the running window";
                Q_EMIT raiseRequested();
                socket->write(raisedAnswer);
                socket->disconnectFromServer();
            });
        }
    });
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::lockPath()
{
    return UserFolders::configuration() + QStringLiteral("/instance.lock");
}

QString SingleInstance::serverName()
{
    // Local socket names are machine-wide (a named pipe on Windows, a socket in
    // a shared temporary folder elsewhere): the account's own folder tells
    // accounts apart.
    const QByteArray folder = QFileInfo(lockPath()).absoluteFilePath().toUtf8();
    return QStringLiteral("parlavox-")
        + QString::fromLatin1(QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(32));
}

SingleInstance::Claim SingleInstance::claim(std::chrono::milliseconds answerWait)
{
    const QString path = lockPath();
    // Made by the first copy only: a later start finds it there.
    if (!QFileInfo::exists(QFileInfo(path).absolutePath()))
        QDir().mkpath(QFileInfo(path).absolutePath());
    m_lock = std::make_unique<QLockFile>(path);
    // Only a dead holder makes the lock stale, however long the copy has run.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0) && listen())
        return Claim::First;
    if (m_lock->isLocked()) {
        // The lock is ours but the socket could not be set up: run unguarded
        // rather than not at all.
        qDebug().noquote() << "Could not listen for other starts:" << m_server.errorString();
        return Claim::First;
    }
    return handOver(answerWait);
}

bool SingleInstance::listen()
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (m_server.listen(serverName()))
        return true;
    // A socket left by a copy that was killed: the lock shows it is nobody's.
    QLocalServer::removeServer(serverName());
    return m_server.listen(serverName());
}

SingleInstance::Claim SingleInstance::handOver(std::chrono::milliseconds answerWait)
{
    const QDeadlineTimer deadline(answerWait);
    // The running copy may have taken the lock a moment ago and not listen yet.
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(serverName());
        if (!socket.waitForConnected(int(std::max<qint64>(deadline.remainingTime(), 1)))) {
            QThread::msleep(50);
            continue;
        }
        socket.write(raiseRequest);
        QByteArray answer;
        while (!answer.contains(raisedAnswer) && !deadline.hasExpired()
               && socket.waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 1))))
            answer += socket.readAll();
        answer += socket.readAll();
        if (answer.contains(raisedAnswer))
            return Claim::HandedOver;
        if (socket.state() == QLocalSocket::ConnectedState)
            break;
    }
    return Claim::Hung;
}

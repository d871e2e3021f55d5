// SPDX-License-Identifier: GPL-3.0-or-later
// Faults and hostile input against the real program parts: the chat page with
// its services, the log writer, the preference store, and a whole session
// checked for leaked secrets. Each case names the outcome docs/RELIABILITY.md
// lists for it.
#include "app/notifier.h"
#include "models/chat_message_model.h"
#include "screens/chat_screen.h"
#include "screens/settings_screen.h"
#include "services/clock.h"
#include "services/convai_service.h"
#include "services/deepl_service.h"
#include "services/endpoints.h"
#include "services/failure.h"
#include "services/log_backlog.h"
#include "services/log_file_name.h"
#include "services/preference_keys.h"
#include "services/preference_store.h"
#include "services/storage_service.h"
#include "services/study_lock.h"
#include "services/translation_status.h"
#include "support/await_task.h"
#include "support/child_process.h"
#include "support/fake_http_server.h"
#include "support/memory_secret_backend.h"
#include "support/quick_driver.h"
#include "support/test_environment.h"
#include "support/test_files.h"
#include "support/unusual_text.h"

#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cstdio>
#include <limits>

#ifdef Q_OS_WIN
#include <winsock2.h>
#else
#include <sys/socket.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/mount.h>
#endif

using namespace std::chrono_literals;

namespace {

using Reply = FakeHttpServer::Reply;
using Shown = QList<std::pair<bool, QString>>; // isUser, text

// Distinctive, so any copy of them in a file or in the debug output is found.
const QString kConvaiKey = QStringLiteral("cvk-7f3a9e-NEVER-WRITTEN-convai");
const QString kDeepLKey = QStringLiteral("dlk-51c0e2-NEVER-WRITTEN-deepl:fx");
// Start of the text the chat shows for a failed send; the rows append the reason. The page test
// also takes a leading "Error: " as the sign that a turn failed and so must be absent from the
// log.
const QString kFailed = QStringLiteral("Error: Exception: Failed to send message: ");
// init() hands this date to Clock, which makes the log file names predictable. Cases that run
// children switch back to the real date, because the override lives only in this process.
const QDate kToday(2025, 3, 3);

// --- Captured debug output ------------------------------------------------------

QtMessageHandler previousHandler = nullptr;
QMutex capturedLock; // Qt may print from its own threads

// The list is created on first use, so the message handler can run at any time. Whoever touches it
// must hold capturedLock.
QStringList &captured()
{
    static QStringList lines;
    return lines;
}

// Returns a copy taken under the lock, so a test can search it at leisure while other threads go
// on appending.
QStringList capturedSoFar()
{
    const QMutexLocker locker(&capturedLock);
    return captured();
}

// Stores the line, then passes it to the handler that was installed before, so the normal test
// output is kept. The lock covers only the append and is released before the other handler runs.
void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        const QMutexLocker locker(&capturedLock);
        captured().append(message);
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

// --- Files ------------------------------------------------------------------------

using TestEnvironment::store;

using TestEnvironment::chatFolder;
using TestEnvironment::documents;

using TestFiles::logEntry;
using TestFiles::readAll;
using TestFiles::writeAll;

// Correct only while Clock stands at kToday. The cases with child processes build the path from
// the current date instead.
QString mainLogPath(const QString &participant)
{
    return chatFolder() + QLatin1Char('/') + LogFileName::mainLog(participant, kToday);
}

using TestEnvironment::everythingUnderHome;

// --- Replies ----------------------------------------------------------------------

Reply statusReply(int status, const QByteArray &reason)
{
    // The body is a perfectly good reply on purpose. A client that ignored the status would show
    // its text, and the comparison with the expected error would fail.
    return FakeHttpServer::json(R"({"text":"must not be shown"})", status, reason);
}

// Sends the bytes as they are, with no check that they form JSON or UTF-8, which is what the
// malformed rows need.
Reply rawReply(const QByteArray &body, const QByteArray &contentType = "application/json")
{
    Reply reply;
    reply.headers = {{"Content-Type", contentType}};
    reply.body = body;
    return reply;
}

// The text is pasted into the JSON without escaping, so it must not contain a quote or a backslash
// that is not already escaped. Bytes outside ASCII go through as UTF-8.
Reply translation(const QByteArray &text)
{
    return FakeHttpServer::json(R"({"translations":[{"detected_source_language":"EN","text":")" + text + R"("}]})");
}

// A reply of 50 MB that is valid JSON: refused for its size alone, before its body.
Reply hugeReply()
{
    // The padding stands before the text, so a client without a size limit would have to take in
    // all 50 MB before it reached the sentence it could show.
    QByteArray body = R"({"sessionID":"s-big","padding":")";
    body += QByteArray(50 * 1024 * 1024, 'p');
    body += R"(","text":"a big reply arrived"})";
    return rawReply(body);
}

// 300,000 letters between a recognisable start and end, so a cut anywhere changes the text. Both
// the long Convai reply and the long DeepL translation use it.
const QByteArray kLongReplyText = "A long reply: " + QByteArray(300 * 1000, 'l') + " (end)";

// A reply of 300 KB, long but sane: shown and logged whole.
Reply longReply()
{
    return rawReply("{\"sessionID\":\"s-long\",\"text\":\"" + kLongReplyText + "\"}");
}

// --- Servers that misbehave below HTTP ------------------------------------------------

/// Answers the first request with the headers and half the body, then resets
/// the connection (RST, not an orderly close); later requests get a normal turn.
class ResettingServer : public QTcpServer
{
public:
    // One signal may stand for several waiting connections, so the loop takes them all. Listening
    // without a port lets the system choose a free one, which url() then reports.
    ResettingServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection())
                serve(socket);
        });
        listen(QHostAddress::LocalHost);
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(serverPort())); }

private:
    // Collects one connection's request until it is complete and then answers it. The buffer is
    // shared with the lambda, so it lives as long as the connection's handler, and a request may
    // arrive in any number of pieces.
    void serve(QTcpSocket *socket)
    {
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const qsizetype headerEnd = buffer->indexOf("\r\n\r\n");
            const QRegularExpression lengthHeader(QStringLiteral("(?i)content-length:\\s*(\\d+)"));
            const qsizetype length =
                lengthHeader.match(QString::fromLatin1(buffer->left(headerEnd))).captured(1).toLongLong();
            // The request is complete once the headers, the blank line's 4 bytes and the announced
            // body are in. With the header end at 200 and a length of 50, that takes 254 bytes.
            // Without a length header the length counts as 0.
            if (headerEnd < 0 || buffer->size() < headerEnd + 4 + length)
                return;
            // Emptied so that leftover bytes are not taken for part of a further request on the
            // same connection.
            buffer->clear();
            const QByteArray body = R"({"sessionID":"s-after-reset","text":"after the reset"})";
            // The count runs over all connections, and the post-increment lets only the very first
            // request see 0. That one falls through to the reset below; each later one gets the
            // complete answer and an orderly close.
            if (m_served++ > 0) {
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
                              + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                socket->disconnectFromHost();
                return;
            }
            // Announces 4000 bytes but sends 20, so the client is still waiting for the body when
            // the reset arrives.
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 4000\r\n\r\n"
                          + body.left(20));
            // The bytes must have left before the socket is aborted, since abort() throws away
            // what is still queued. Otherwise the client would see a reset with no reply begun.
            socket->waitForBytesWritten(1000);
            // Lingering switched on with a time of 0 makes the system drop the connection with a
            // reset when it is closed. The option therefore has to be set before abort() closes
            // the descriptor.
            const linger abortive{1, 0};
#ifdef Q_OS_WIN
            const auto descriptor = SOCKET(socket->socketDescriptor());
#else
            const auto descriptor = int(socket->socketDescriptor());
#endif
            // Winsock takes the option as bytes; POSIX takes any pointer.
            ::setsockopt(descriptor, SOL_SOCKET, SO_LINGER, reinterpret_cast<const char *>(&abortive), sizeof abortive);
            socket->abort();
        });
    }

    int m_served = 0;
};

/// HTTPS with a self-signed certificate nobody trusts. It would answer a turn
/// normally, so a client that skipped verification would visibly succeed.
class UntrustedTlsServer : public QTcpServer
{
public:
    UntrustedTlsServer(QSslCertificate certificate, QSslKey key)
        : m_certificate(std::move(certificate))
        , m_key(std::move(key))
    {
        listen(QHostAddress::LocalHost);
    }
    QUrl url() const { return QUrl(QStringLiteral("https://127.0.0.1:%1").arg(serverPort())); }
    // Rises only when decrypted bytes arrive, which needs a completed handshake. A value of 0
    // shows that the client gave up before it sent the key header or any other part of its
    // request.
    int requestsSeen = 0;

protected:
    // Replaces the plain socket QTcpServer would make with one that speaks TLS over the same
    // descriptor. The socket is a child of the server, so it goes when the server does, if it has
    // not disconnected earlier.
    void incomingConnection(qintptr descriptor) override
    {
        auto socket = new QSslSocket(this);
        // When the descriptor cannot be taken over, the connection is given up and the socket
        // freed at once, since no disconnected signal would come to delete it.
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        // Certificate and key have to be in place before startServerEncryption() begins the
        // handshake.
        socket->setLocalCertificate(m_certificate);
        socket->setPrivateKey(m_key);
        // This only means that the server asks for no certificate from the client. How the client
        // checks the server, which is what the test is about, does not depend on it.
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QSslSocket::readyRead, this, [this, socket] {
            // The request is not parsed: any decrypted data counts as a request and is answered.
            socket->readAll();
            ++requestsSeen;
            const QByteArray body = R"({"sessionID":"s-tls","text":"a reply over untrusted TLS"})";
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
                          + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
            socket->disconnectFromHost();
        });
        socket->startServerEncryption();
    }

private:
    QSslCertificate m_certificate;
    QSslKey m_key;
};

// --- Child process: appends log entries and writes a preference until killed ----------

constexpr int kKillEntryChars = 32 * 1024;
// Parent and child must use the same ID, because the parent works out the log's name from it and
// reads what the child wrote.
const QString kKillParticipant = QStringLiteral("P-kill");

// A child process: the parent's HOME and locations, one large entry to append.
struct ChildWriter {
    // Creating a writer is how each child function prepares its process, so it comes first there,
    // even in functions that never call append().
    ChildWriter() { ChildProcess::prepare(); }
    // saveConversation() returns the text of a failure, so an empty result is the success.
    bool append() const
    {
        return awaitTask(storage->saveConversation(kKillParticipant, participantText, agentText)).isEmpty();
    }

    std::shared_ptr<StorageService> storage = std::make_shared<StorageService>();
    // Each side is 32,768 characters, so one entry comes to more than 64 KB. That makes it
    // likelier that a kill or a second writer falls into the middle of an append.
    const QString participantText{kKillEntryChars, QLatin1Char('u')};
    const QString agentText{kKillEntryChars, QLatin1Char('a')};
};

// The killed child's store writes count its appends under a number key; which one does not matter.
constexpr const PreferenceKey &kKillCounter = Preferences::researcherPinWrongTries;

// Has no normal end: the parent kills it, and 1 is returned only when an append fails. Log appends
// and preference writes take turns, so the kill may hit either file. The counter starts at 1,
// which is why the parent accepts an absent counter or one of at least 1.
int appendUntilKilled()
{
    const ChildWriter writer;
    for (int i = 1;; ++i) {
        if (!writer.append())
            return 1;
        awaitTask(store().setNumber(kKillCounter, i));
    }
}

// A child started by the two-copies case: appends `count` entries, then ends.
int appendEntries(int count)
{
    // One writer serves all the appends. The first failed append ends the run with 1, so an exit
    // code of 0 tells the parent that all `count` entries were accepted.
    const ChildWriter writer;
    for (int i = 0; i < count; ++i) {
        if (!writer.append())
            return 1;
    }
    return 0;
}

// A child started by the log-fault cases: appends one exchange about `text` and
// prints what the save reported (nothing when it went through).
int appendOne(const QString &text)
{
    // The reply is made from the text as "re: " plus the text, so the parent can rebuild the
    // expected entry from the text alone.
    const ChildWriter writer;
    const QString failure =
        awaitTask(writer.storage->saveConversation(kKillParticipant, text, QStringLiteral("re: ") + text));
    // Standard output carries nothing but the failure text. The exit code stays 0 even then,
    // because a reported failure is a result the parent compares and not a breakdown of the child.
    std::fputs(failure.toUtf8().constData(), stdout);
    return 0;
}

// A child started inside its own mount namespace by the full-disk case: puts a
// tiny file system over the log folder, logs one exchange, fills the file system
// to all but `freePages` pages, then logs a large exchange. Prints what the save
// reported, then the log's bytes and the folder's names, each on a line of its own.
int appendOnFullDisk(int freePages)
{
    // The exit codes tell the steps apart: 2 when the mount is not possible, 3 when the first
    // exchange is not saved, 4 when the filler cannot be opened. None is 1, which the parent takes
    // as a failure of the unshare tool.
    const ChildWriter writer;
    const QString folder = chatFolder();
    // A mount needs an existing folder to sit on, and a fresh home has no log folder yet.
    QDir().mkpath(folder);
#ifdef Q_OS_LINUX
    // With pages of 4096 bytes, 64k gives room for 16 pages. The mount covers the folder only
    // inside this child's namespace and disappears with it, so the parent cannot look in
    // afterwards.
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") != 0) {
        std::perror("mount");
        return 2;
    }
#else
    return 2;
#endif
    // Saved while there is still room. This is the complete entry that must come through the later
    // failure unchanged.
    if (!awaitTask(writer.storage->saveConversation(kKillParticipant, QStringLiteral("one"), QStringLiteral("re: one")))
             .isEmpty())
        return 3;
    QFile filler(folder + QStringLiteral("/filler.bin"));
    // Unbuffered, so each write goes straight to the file system and its result tells at once
    // whether the page still fitted.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return 4;
    const QByteArray page(4096, '\0');
    // Writes whole pages until one is refused or cut short, which leaves the file system full.
    while (filler.write(page) == page.size()) { }
    // Gives back exactly `freePages` pages: 1 shortens the filler by 4096 bytes, 0 leaves the disk
    // full. The lower bound keeps the new size from going negative if the filler stayed smaller
    // than that.
    filler.resize(std::max<qint64>(0, filler.size() - freePages * 4096));
    filler.close();

    // Two texts of 20,000 characters need about ten pages, so the entry cannot fit into the single
    // page that one of the rows leaves free.
    const QString big(20000, QLatin1Char('b'));
    // The entry waits, nothing is lost; the backlog says why.
    const QString lost = awaitTask(writer.storage->saveConversation(kKillParticipant, big, big));
    const QString failure = lost.isEmpty() ? LogBacklog::instance()->reason() : lost;
    const QString log = folder + QLatin1Char('/') + LogFileName::mainLog(kKillParticipant, QDate::currentDate());
    // The log has line breaks of its own, so it travels as Base64 and the parent can split the
    // output into three lines. Hidden files are listed too, so a leftover file with a leading dot
    // would be noticed.
    std::printf("%s\n%s\n%s\n", failure.toUtf8().constData(), readAll(log).toBase64().constData(),
                QDir(folder).entryList(QDir::Files | QDir::Hidden).join(QLatin1Char(' ')).toUtf8().constData());
    return 0;
}

// A child started inside its own mount namespace by the PIN's full-disk case:
// puts a tiny file system over the preference folder, sets a PIN, fills the
// file system, then tries five wrong PINs and the right one. Prints each
// verdict with why its count could not be stored, a line each.
int tryPinsOnFullDisk()
{
    using namespace std::chrono_literals;
    // Only its constructor is needed here, to prepare the child process.
    const ChildWriter writer;
    PreferenceStore &store = PreferenceStore::instance();
    const QString folder = QFileInfo(TestEnvironment::preferencesPath()).absolutePath();
    QDir().mkpath(folder);
#ifdef Q_OS_LINUX
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") != 0) {
        std::perror("mount");
        return 2;
    }
#else
    return 2;
#endif
    // The folder has just been covered by an empty file system, so the store has to forget what it
    // may have read from the folder underneath.
    store.reload();
    // The PIN must be stored before the disk is filled, or there would be nothing to check the
    // tries against.
    awaitTask(StudyLock::setPin(QStringLiteral("2468")));
    // Long enough that the lock-out is still running when the right PIN is tried as the last of
    // the six.
    StudyLock::setLockOutTimeForTests(60s);
    QFile filler(folder + QStringLiteral("/filler.bin"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return 4;
    const QByteArray page(4096, '\0');
    // Unlike in the log's case no page is given back afterwards, so no try can be counted on disk.
    while (filler.write(page) == page.size()) { }
    filler.close();
    // Four wrong PINs, a fifth that must bring the lock-out, then the right one. The parent
    // expects the verdicts in this order.
    for (const QString &pin : {QStringLiteral("0000"), QStringLiteral("0001"), QStringLiteral("0002"),
                               QStringLiteral("0003"), QStringLiteral("0004"), QStringLiteral("2468")}) {
        const StudyLock::Verdict verdict = awaitTask(StudyLock::check(pin));
        // The number comes first and a blank after it, so the parent can compare the start of each
        // line without parsing it.
        std::printf("%d %s\n", int(verdict), StudyLock::storeFailure().toUtf8().constData());
    }
    return 0;
}

// A child started as an ordinary user, whom permissions bind: makes the log
// folder read-only, then logs one exchange. Prints what the save reported.
int appendToReadOnlyFolder()
{
    const ChildWriter writer;
    // This child runs in a home of its own where no parent has called configure(), so it has to
    // switch saving on itself.
    awaitTask(writer.storage->setSavingEnabled(true));
    QDir().mkpath(chatFolder());
    // The folder is made first and loses its write permission afterwards. Read and execute stay,
    // so the listing at the end can still show whether anything was created in it.
    QFile::setPermissions(chatFolder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString lost =
        awaitTask(writer.storage->saveConversation(kKillParticipant, QStringLiteral("u"), QStringLiteral("b")));
    // An entry that was kept for later is not lost, so the save returns nothing and the reason has
    // to come from the backlog. An entry that was lost brings its own text.
    const QString failure = lost.isEmpty() ? LogBacklog::instance()->reason() : lost;
    std::printf("%s\n%s\n", failure.toUtf8().constData(),
                QDir(chatFolder()).entryList(QDir::Files | QDir::Hidden).join(QLatin1Char(' ')).toUtf8().constData());
    return 0;
}

// A child that confirms "Reset All Data" as the settings page does and prints
// the notification it then shows.
int resetAllData()
{
    const ChildWriter writer;
    // The page's state object is driven directly, without a window. It is deleted only after the
    // notification has been read.
    auto *state = new SettingsScreenState;
    state->_confirmResetAllData();
    // The reset goes on in the event loop and its outcome shows only as a notification, so this
    // waits while events are handled. No notification within 30 seconds ends the child with 1.
    if (!QTest::qWaitFor([] { return Notifier::instance()->isShown(); }, 30000))
        return 1;
    std::fputs(Notifier::instance()->text().toUtf8().constData(), stdout);
    delete state;
    return 0;
}

// A child that writes one preference and prints what the store reported.
int writeOnePreference()
{
    // Empty output means the value was stored. A failure is printed and still ends with 0, so the
    // parent can tell a reported failure from a crashed child.
    const ChildWriter writer;
    QString failure;
    try {
        awaitTask(store().setFlag(Preferences::supervisedMode, true));
    } catch (const std::exception &e) {
        failure = failureText(e);
    }
    std::fputs(failure.toUtf8().constData(), stdout);
    return 0;
}

// --- Log faults -------------------------------------------------------------------------

// One step of a log-fault case: an append in a child process whose file system
// fails as `faults` says, or a change made to the files between appends.
struct LogStep {
    enum Kind {
        Append, // a child appends an exchange about `text`
        GarbageNote, // the bookkeeping note beside the log holds garbage
        KeepNote, // the note as it is now is kept aside...
        RestoreNote, // ...and put back later, older than the log
        ShortenLog, // someone cuts the last bytes off the log by hand
    } kind = Append;
    // Read for Append steps only, as are the three fields below; the other kinds work on the files
    // and carry no text.
    QString text;
    QString refuse; // calls the file system refuses during the append
    // A negative number means the append is not killed. From 0 up, the parent expects the child to
    // crash and to leave a note behind.
    int tearAt = -1; // the append is killed after this many bytes
    // Whether the parent expects this entry in the final log. It is separate from success: an
    // append whose flush is refused reports a failure, yet its entry is complete and stays.
    bool survives = true;
};
using LogSteps = QList<LogStep>;

LogStep appendStep(const QString &text, const QString &refuse = {}, int tearAt = -1)
{
    // An append that is killed partway does not survive, any other does. appendStep("two", {}, 40)
    // stops after 40 bytes and is expected to be gone in the end.
    return {LogStep::Append, text, refuse, tearAt, tearAt < 0};
}

// The append writes its entry whole, and its process is killed right after.
LogStep killedAfterItsWrite(const QString &text)
{
    // No write is longer than the largest int, so the entry goes out whole before the kill.
    // Survival is set by hand, because appendStep() would take any limit from 0 up as a torn
    // entry.
    return {LogStep::Append, text, {}, std::numeric_limits<int>::max(), true};
}

// The writer's note for a log, in the log folder's hidden folder.
QString notePathOf(const QString &logPath)
{
    // For a log named chat_P.txt this gives .parlavox/chat_P.txt.pending in the log's own folder.
    const QFileInfo log(logPath);
    return log.path() + QStringLiteral("/.parlavox/") + log.fileName() + QStringLiteral(".pending");
}

// Between appends the log folder shows only the log; the note stays in the
// hidden folder, holding nothing.
void verifyOnlyTheLogAndAnIdleNote(const QString &logPath)
{
    // Both lists must match exactly, so any extra file fails the case, hidden ones included. The
    // hidden folder itself is not listed, because only files are asked for.
    QCOMPARE(QDir(QFileInfo(logPath).path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QFileInfo(logPath).fileName()});
    QCOMPARE(QDir(QFileInfo(notePathOf(logPath)).path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QFileInfo(notePathOf(logPath)).fileName()});
    // Blank space counts as empty. A note that does not exist fails too, since readAll() answers
    // "<missing>" for an absent file.
    QVERIFY2(readAll(notePathOf(logPath)).trimmed().isEmpty(), "the note was left naming an append");
}

LogStep fileStep(LogStep::Kind kind)
{
    // The parent handles these steps and moves on before it looks at the append fields, so their
    // values here have no effect.
    return {kind, {}, {}, -1, false};
}

} // namespace

Q_DECLARE_METATYPE(LogSteps)

class TestReliability : public QObject
{
    Q_OBJECT

private:
    // Both servers are made afresh for each row in init(), so their recorded requests belong to
    // that row alone. Their addresses change with them, which is why the endpoints are set again
    // each time.
    std::unique_ptr<FakeHttpServer> m_convai;
    std::unique_ptr<FakeHttpServer> m_deepl;
    // Null until a test opens a window. The helpers below use it unchecked, so openChat() or a new
    // QuickDriver must come first.
    std::unique_ptr<QuickDriver> m_driver;
    QTemporaryDir m_tlsFiles;
    // Made once for the whole run. It stays null when the openssl tool is absent or fails, and the
    // TLS row then skips itself.
    QSslCertificate m_certificate;
    QSslKey m_key;

    QuickDriver &driver() { return *m_driver; }

    // Writes what the setup page would have stored, so that the program opens on the chat. It has
    // to run before openChat(), because the page loads its settings when it opens.
    void configure(bool saving = true)
    {
        awaitTask(store().setText(Preferences::apiKey, kConvaiKey));
        awaitTask(store().setText(Preferences::characterId, QStringLiteral("char-1")));
        awaitTask(store().setFlag(Preferences::saveConversations, saving));
    }

    // The target goes in unchecked, which lets the case with odd names pass any text as the
    // language. Translation also needs saving to be on, so tests call configure() first.
    void configureDeepL(const QString &target)
    {
        awaitTask(store().setFlag(Preferences::deeplEnabled, true));
        awaitTask(store().setText(Preferences::deeplApiKey, kDeepLKey));
        awaitTask(store().setText(Preferences::deeplTargetLang, target));
    }

    void openChat(QSize windowSize = {})
    {
        m_driver = std::make_unique<QuickDriver>();
        // A default QSize is not valid, so without an argument the window keeps its own size.
        if (windowSize.isValid())
            m_driver->window()->resize(windowSize);
        QVERIFY(driver().waitForPage(QStringLiteral("chatScreen")));
        QTest::qWait(50); // the settings load finishes first
    }

    // Looked up anew on each call, since the object belongs to the page and changes with it. On a
    // page without a chat state it gives null.
    ChatScreenState *state() const { return m_driver->currentPage()->findChild<ChatScreenState *>(); }

    // Reduces the messages to plain pairs, so a test can compare the whole conversation with a
    // literal list in one step.
    Shown shown() const
    {
        Shown result;
        for (const ChatMessage &message : state()->messages()->messages())
            result.append({message.isUser(), message.text()});
        return result;
    }

    QQuickItem *sendButton() const { return m_driver->byAccessibleName(QStringLiteral("Send")); }

    QQuickItem *control(const QString &name) const { return m_driver->control(name); }

    /// Replaces a field's text the way a user does: select all, then type.
    void replaceText(QQuickItem *field, const QString &text)
    {
        // QVERIFY ends only this helper. After a failure the calling test goes on, already marked
        // as failed.
        QVERIFY(field);
        driver().click(field);
        field->forceActiveFocus();
        driver().pressKey(Qt::Key_A, Qt::ControlModifier);
        driver().typeKeys(text);
    }

    /// Puts the text into a field the way a participant pastes it.
    void paste(QQuickItem *field, const QString &text)
    {
        // Goes through the clipboard and the key shortcut, so the field treats the text as pasted.
        // Whatever was on the clipboard is replaced.
        QGuiApplication::clipboard()->setText(text);
        driver().click(field);
        field->forceActiveFocus();
        driver().pressKey(Qt::Key_V, Qt::ControlModifier);
    }

    /// One turn whose text cannot be typed (NUL, 1 MB): set into the field's state, then sent.
    void sendDirectly(const QString &text)
    {
        // Going past the field keeps the text exactly as given, since the field would change some
        // characters. The slot is called by name, and the check fails if no such slot can be
        // called.
        state()->setMessageController(text);
        QVERIFY(QMetaObject::invokeMethod(state(), "_sendMessage"));
    }

    void fillInSetup(const QString &apiKey, const QString &characterId)
    {
        // The role is given as well as the name, so a label with the same wording is not taken for
        // the field.
        QQuickItem *keyField = driver().byAccessibleName(QStringLiteral("Convai API Key"), QAccessible::EditableText);
        QQuickItem *idField = driver().byAccessibleName(QStringLiteral("Character ID"), QAccessible::EditableText);
        QVERIFY(keyField && idField);
        driver().type(keyField, apiKey);
        driver().type(idField, characterId);
        driver().click(driver().byAccessibleName(QStringLiteral("Start Chatting")));
    }

    void makeUntrustedCertificate()
    {
        const QString cert = m_tlsFiles.filePath(QStringLiteral("cert.pem"));
        const QString key = m_tlsFiles.filePath(QStringLiteral("key.pem"));
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1",
                       "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", cert});
        // Leaves both members null on any failure. That is no error here: the row that needs them
        // checks for it.
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
            return;
        m_certificate = QSslCertificate(readAll(cert));
        m_key = QSslKey(readAll(key), QSsl::Rsa);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Installed before anything else runs, so the last case can search the output of the
        // entire run. The handler in place before is kept and called for each line.
        previousHandler = qInstallMessageHandler(captureMessage);
        ChatScreenState::setTickPeriodForTests(20);
        // Long enough for a 1 MB reply on a slow sanitizer build: the time-out
        // counts silence, not the whole transfer.
        ChatScreenState::setTransferTimeoutForTests(2s);
        // Shrinks the pauses between repeated DeepL requests, so rows with temporary failures
        // still go through their retries but finish quickly.
        DeepLService::setBackoffSecondForTests(5ms);
        makeUntrustedCertificate();
    }

    void init()
    {
        TestEnvironment::resetStore();
        Notifier::instance()->dismiss();
        m_convai = std::make_unique<FakeHttpServer>();
        // Answers every request for which no reply was queued. A test queues only the faulty
        // reply, and the turn after it then succeeds with this known text and session.
        m_convai->defaultReply =
            FakeHttpServer::convaiTurn(QStringLiteral("s-next"), QStringLiteral("the next turn works"));
        m_deepl = std::make_unique<FakeHttpServer>();
        m_deepl->defaultReply = translation("übersetzt");
        Endpoints::overrideForTests(m_convai->url(), m_deepl->url(), m_deepl->url());
        // This status belongs to the whole process, so a failure reported in an earlier row would
        // otherwise carry over.
        TranslationStatus::instance()->reportTranslated();
        // The time is the one logEntry() puts into expected entries, so logs can be compared byte
        // for byte.
        Clock::setForTests([] { return QDateTime(kToday, QTime(9, 5, 7)); });
        QFile::remove(documents()); // a blocker left as a file
        // A lock that a child refused to delete would hold up every write.
        QFile::remove(TestEnvironment::preferencesPath() + QStringLiteral(".lock"));
        // Comes after the removal of a plain file in the same place, which would not be a folder
        // to empty. It clears the logs of earlier rows, so each test can compare a log's full
        // content.
        QDir(documents()).removeRecursively();
    }

    void cleanup()
    {
        // The page goes first, while the clock, the limits and the endpoints it uses are still
        // those of the test.
        m_driver.reset();
        // The limits are static and would stay shortened for later rows. cleanup() also runs after
        // a failed or skipped case, so restoring them here is reliable where the end of the test
        // body is not.
        ConvaiService::setExchangeLimitForTests(ConvaiService::exchangeLimit);
        DeepLService::setExchangeLimitForTests(DeepLService::exchangeLimit);
        Clock::setForTests({});
        Endpoints::overrideForTests({});
    }

    // --- Convai faults through the chat page -------------------------------------------

    void convaiFaultsBecomeOneErrorAndTheNextTurnWorks_data()
    {
        QTest::addColumn<QString>("server"); // "http", "reset" or "tls"
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("shownPattern");
        // The session ID the second request must carry: "-1" when the first reply gave none that
        // could be used. Rows with a server of their own leave it empty, as it is not compared
        // there.
        QTest::addColumn<QString>("sessionAfter");

        // Escapes the text and anchors both ends, so dots and quotes count literally and nothing
        // may stand before or after the message.
        const auto exact = [](const QString &text) {
            return QLatin1Char('^') + QRegularExpression::escape(text) + QLatin1Char('$');
        };
        const QList<std::pair<int, QByteArray>> statuses = {
            {400, "Bad Request"},         {401, "Unauthorized"},      {403, "Forbidden"},
            {404, "Not Found"},           {429, "Too Many Requests"}, {500, "Internal Server Error"},
            {503, "Service Unavailable"},
        };
        for (const auto &[status, reason] : statuses) {
            QTest::addRow("HTTP %d", status)
                << "http" << statusReply(status, reason)
                << exact(kFailed
                         + QStringLiteral("Exception: HTTP %1: %2").arg(status).arg(QString::fromLatin1(reason)))
                << "-1";
        }
        // The offset and the wording after it come from the parser, so only the fixed part is
        // pinned and something must follow it.
        const QString parseError = QLatin1Char('^')
            + QRegularExpression::escape(kFailed + QStringLiteral("JSON parse error at offset ")) + ".+";
        QTest::newRow("empty body") << "http" << rawReply({}) << parseError << "-1";
        QTest::newRow("not JSON") << "http" << rawReply("<html>busy</html>", "text/html") << parseError << "-1";
        QTest::newRow("JSON list") << "http" << rawReply(R"([{"text":"x"}])")
                                   << exact(kFailed + QStringLiteral("Exception: The reply is not a JSON object"))
                                   << "-1";
        // The ID is valid although the text is not. It has to be kept all the same, so the next
        // turn continues the same conversation.
        QTest::newRow("text of another type, session kept")
            << "http" << rawReply(R"({"sessionID":"s-kept","text":{"a":1}})")
            << exact(kFailed + QStringLiteral("Exception: \"text\" in the reply is not a text")) << "s-kept";
        QTest::newRow("sessionID of another type")
            << "http" << rawReply(R"({"sessionID":["s"],"text":"x"})")
            << exact(kFailed + QStringLiteral("Exception: \"sessionID\" in the reply is not a text")) << "-1";
        // The byte e9 starts a longer sequence in UTF-8 but is followed by a quote here, so the
        // text is not valid. It must be refused and not shown with a replacement character.
        QTest::newRow("invalid UTF-8 as application/json")
            << "http" << rawReply("{\"text\":\"caf\xe9\"}")
            << exact(kFailed + QStringLiteral("Exception: The reply is not valid UTF-8 text")) << "-1";
        Reply silent;
        silent.hang = true;
        // The 2 seconds are the transfer time-out set in initTestCase(); a change there changes
        // this text.
        QTest::newRow("server never answers")
            << "http" << silent << exact(kFailed + QStringLiteral("The request timed out after 2 seconds")) << "-1";
        // Ends before the announced length is reached. The reason comes from the network layer, so
        // the row only asks for the prefix and some text after it.
        Reply halfBody = FakeHttpServer::json(R"({"sessionID":"s-half","text":"cut off in the middle"})");
        halfBody.truncateBody = true;
        QTest::newRow("closed mid-body") << "http" << halfBody
                                         << QLatin1Char('^') + QRegularExpression::escape(kFailed) + ".+"
                                         << "-1";
        const QString tooLarge = exact(kFailed + QStringLiteral("Exception: The reply is larger than 4 MiB"));
        QTest::newRow("50 MB body") << "http" << hugeReply() << tooLarge << "-1";
        // With no length announced, the size can only be noticed while the body comes in. Eight
        // pieces of 512 KiB make 4 MiB, so the limit is passed with the ninth.
        Reply endless = rawReply("{\"sessionID\":\"s-endless\",\"text\":\"");
        endless.chunkBytes = 512 * 1024; // past the cap in a few pieces, even on a slow machine
        endless.endless = true;
        QTest::newRow("chunked body without end") << "http" << endless << tooLarge << "-1";
        // Five runs of 60,000 make the 300,000 letters. The count is split because the regular
        // expression engine accepts no repeat count above 65,535.
        QTest::newRow("300 KB reply") << "http" << longReply()
                                      << QStringLiteral("^A long reply: (l{60000}){5} \\(end\\)$") << "s-long";
        // The whole-turn limit is shortened for this row alone.
        Reply drip = FakeHttpServer::convaiTurn(QStringLiteral("s-drip"), QStringLiteral("one byte every 100 ms"));
        // A byte every 100 ms never leaves the 2 seconds of silence the transfer time-out needs.
        // Only the limit on the whole exchange, 1.5 seconds in this row, can end it, after some 15
        // bytes.
        drip.dripMs = 100;
        QTest::newRow("body dripped, one byte every 100 ms")
            << "http" << drip << exact(kFailed + QStringLiteral("The reply did not arrive in full within 1.5 seconds"))
            << "-1";
        QTest::newRow("connection reset mid-body")
            << "reset" << Reply() << QLatin1Char('^') + QRegularExpression::escape(kFailed) + ".+"
            << "";
        QTest::newRow("untrusted TLS certificate")
            << "tls" << Reply() << QLatin1Char('^') + QRegularExpression::escape(kFailed) + ".*(SSL|certificate).*"
            << "";
    }

    void convaiFaultsBecomeOneErrorAndTheNextTurnWorks()
    {
        QFETCH(QString, server);
        QFETCH(Reply, reply);
        QFETCH(QString, shownPattern);
        QFETCH(QString, sessionAfter);
        // Declared out here so that the chosen server lives until the function ends and can answer
        // the second turn too.
        std::unique_ptr<ResettingServer> resetting;
        std::unique_ptr<UntrustedTlsServer> tls;
        if (server == QStringLiteral("reset")) {
            resetting = std::make_unique<ResettingServer>();
            Endpoints::overrideForTests(resetting->url(), m_deepl->url(), m_deepl->url());
        } else if (server == QStringLiteral("tls")) {
            // Without a certificate or a TLS backend the server could not complete a handshake,
            // and a failure would say nothing about trust.
            if (m_certificate.isNull() || !QSslSocket::supportsSsl())
                QSKIP("no openssl tool or TLS backend to make the untrusted server");
            tls = std::make_unique<UntrustedTlsServer>(m_certificate, m_key);
            Endpoints::overrideForTests(tls->url(), m_deepl->url(), m_deepl->url());
        } else {
            // Only the first turn gets this reply; the second falls back to the default reply set
            // in init().
            m_convai->enqueue(reply);
        }
        // Set before the page is opened and sends anything. cleanup() puts the normal limit back.
        if (reply.dripMs > 0)
            ConvaiService::setExchangeLimitForTests(1500ms);
        configure();
        openChat();

        driver().sendMessage(QStringLiteral("first"));
        // Exactly two rows: the participant's message, which stays visible, and one answer or
        // error. The long wait leaves room for the rows with large bodies on a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(shown().size(), 2, 20000);
        QCOMPARE(shown().first(), (std::pair<bool, QString>(true, "first")));
        QCOMPARE(shown().last().first, false);
        QVERIFY2(QRegularExpression(shownPattern).match(shown().last().second).hasMatch(),
                 qPrintable(shown().last().second.left(300)));
        QVERIFY(!state()->isSending());
        QTRY_VERIFY(sendButton()->isEnabled());
        // Read from what is shown, because one row, the 300 KB reply, is a success and must appear
        // in the log.
        const bool failed = shown().last().second.startsWith(QStringLiteral("Error: "));

        driver().sendMessage(QStringLiteral("second"));
        QTRY_COMPARE_WITH_TIMEOUT(shown().size(), 4, 20000);
        if (tls) {
            // Never trusted, not even on a second try.
            QVERIFY2(QRegularExpression(shownPattern).match(shown().last().second).hasMatch(),
                     qPrintable(shown().last().second));
            QCOMPARE(tls->requestsSeen, 0);
            QVERIFY(!QFileInfo::exists(mainLogPath(QString())));
            return;
        }
        const QString expectedNext =
            resetting ? QStringLiteral("after the reset") : QStringLiteral("the next turn works");
        QCOMPARE(shown().last(), (std::pair<bool, QString>(false, expectedNext)));
        if (!resetting) {
            // Two turns, two requests: a failed turn is not sent again behind the participant's
            // back.
            QCOMPARE(m_convai->requests.size(), 2);
            QCOMPARE(m_convai->requests[1].formField(QStringLiteral("sessionID")), sessionAfter);
        }
        // A failed turn leaves no trace in the log; a turn that went through does.
        const QByteArray next = logEntry(QStringLiteral("second"), expectedNext);
        const QByteArray expectedLog = failed ? next : logEntry(QStringLiteral("first"), shown()[1].second) + next;
        // Tried repeatedly because the entry may be written after the reply is already on screen.
        // The comparison covers the whole file, so a trace of the failed turn would show.
        QTRY_COMPARE(readAll(mainLogPath(QString())), expectedLog);
    }

    // --- Redirects -----------------------------------------------------------------------

    void redirectsAreNeverFollowed_data()
    {
        QTest::addColumn<QString>("service");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reason");
        const QList<std::pair<int, QByteArray>> redirects = {
            {301, "Moved Permanently"},  {302, "Found"}, {303, "See Other"}, {307, "Temporary Redirect"},
            {308, "Permanent Redirect"},
        };
        // Five statuses for each of the two services make ten rows, named for example "DeepL 307".
        for (const char *service : {"Convai", "DeepL"}) {
            for (const auto &[status, reason] : redirects)
                QTest::addRow("%s %d", service, status) << QString::fromLatin1(service) << status << reason;
        }
    }

    // The answer names another host: following it would hand that host the key
    // header. The turn and the log go on as for any other status.
    void redirectsAreNeverFollowed()
    {
        QFETCH(QString, service);
        QFETCH(int, status);
        QFETCH(QByteArray, reason);
        // Stands in for the host a redirect points to. It only has to record whether a request
        // reached it.
        FakeHttpServer elsewhere;
        QUrl target = elsewhere.url();
        // The name localhost still leads to this machine, so a redirect that was followed would
        // really arrive and be counted.
        target.setHost(QStringLiteral("localhost"));
        Reply redirect = statusReply(status, reason);
        redirect.headers.append({"Location", target.resolved(QUrl(QStringLiteral("/stolen"))).toEncoded()});
        const bool convai = service == QStringLiteral("Convai");
        configure();
        if (convai) {
            m_convai->enqueue(redirect);
        } else {
            configureDeepL(QStringLiteral("DE"));
            // Queued twice, once for the participant's text and once for the agent's, so both
            // requests meet a redirect.
            m_deepl->enqueue(redirect);
            m_deepl->enqueue(redirect);
        }
        openChat();

        driver().sendMessage(QStringLiteral("first"));
        QTRY_COMPARE(shown().size(), 2);
        if (convai) {
            // A redirect is shown like any other failed status. Only the second turn is then found
            // in the log.
            QCOMPARE(shown().last().second,
                     kFailed + QStringLiteral("Exception: HTTP %1: %2").arg(status).arg(QString::fromLatin1(reason)));
            QTRY_VERIFY(sendButton()->isEnabled());
            driver().sendMessage(QStringLiteral("second"));
            QTRY_COMPARE(shown().size(), 4);
            QTRY_COMPARE(readAll(mainLogPath(QString())),
                         logEntry(QStringLiteral("second"), QStringLiteral("the next turn works")));
        } else {
            // Exactly two requests, so a redirect is not tried again either. The main entry is
            // there although neither text could be translated.
            QTRY_COMPARE(m_deepl->requests.size(), 2);
            QCOMPARE(readAll(mainLogPath(QString())),
                     logEntry(QStringLiteral("first"), QStringLiteral("the next turn works")));
        }
        QTest::qWait(100); // time for a followed redirect to arrive
        QCOMPARE(elsewhere.requests.size(), 0);
        QVERIFY(!QFileInfo::exists(chatFolder() + QLatin1Char('/')
                                   + LogFileName::translatedLog(QString(), kToday, QStringLiteral("DE"))));
    }

    // --- DeepL faults through the log writer ---------------------------------------------

    void deeplFaultsNeverCostTheMainEntry_data()
    {
        QTest::addColumn<Reply>("forParticipant");
        QTest::addColumn<Reply>("forAgent");
        QTest::addColumn<QByteArray>("translatedLog");

        // What readAll() gives for an absent file, so these rows demand that no translated log is
        // created at all.
        const QByteArray none = "<missing>";
        const QList<std::pair<int, QByteArray>> statuses = {
            {400, "Bad Request"},         {403, "Forbidden"},      {413, "Payload Too Large"},
            {429, "Too Many Requests"},   {456, "Quota Exceeded"}, {500, "Internal Server Error"},
            {503, "Service Unavailable"},
        };
        for (const auto &[status, reason] : statuses) {
            // Both texts fail in these rows. A translated log with nothing translated in it would
            // be worthless, so none is expected.
            const Reply failing = FakeHttpServer::json(R"({"message":"no"})", status, reason);
            QTest::addRow("HTTP %d", status) << failing << failing << none;
        }
        Reply halfBody = translation("abgeschnitten");
        halfBody.truncateBody = true;
        const QList<std::pair<const char *, Reply>> unusable = {
            {"empty body", rawReply({})},
            {"not JSON", rawReply("Bad Gateway", "text/plain")},
            {"JSON list", rawReply(R"([{"text":"x"}])")},
            {"no translations", rawReply(R"({"translations":[]})")},
            {"invalid UTF-8", rawReply("{\"translations\":[{\"text\":\"\xff\xfe\"}]}")},
            {"closed mid-body", halfBody},
        };
        for (const auto &[name, failing] : unusable)
            QTest::newRow(name) << failing << failing << none;
        // The whole-request limit is shortened for this row alone.
        Reply drip = translation("tröpfchenweise");
        drip.dripMs = 100;
        // The body is short, but its header claims 2 MiB. The row shows that the announced size
        // alone leads to a refusal.
        Reply announced = translation("zu groß");
        announced.announcedLength = 2 * 1024 * 1024;
        Reply endless = rawReply("{\"translations\":[{\"text\":\"");
        endless.chunkBytes = 512 * 1024; // past the cap in a few pieces, even on a slow machine
        endless.endless = true;
        QTest::newRow("body dripped, one byte every 100 ms") << drip << drip << none;
        QTest::newRow("2 MiB announced") << announced << announced << none;
        QTest::newRow("chunked body without end") << endless << endless << none;
        QTest::newRow("300 KB translation") << translation(kLongReplyText) << translation("Hallo")
                                            << logEntry(QString::fromLatin1(kLongReplyText), QStringLiteral("Hallo"));
        // When only one of the two texts fails, the translated log is still written, with the
        // untranslated text in the failed one's place. Here the participant's "Hello" stands
        // beside the agent's "Hallo".
        const Reply quota = FakeHttpServer::json("{}", 456, "Quota Exceeded");
        QTest::newRow("participant text refused")
            << quota << translation("Hallo") << logEntry(QStringLiteral("Hello \"you\""), QStringLiteral("Hallo"));
        QTest::newRow("agent text rate-limited")
            << translation("Hallo") << FakeHttpServer::json("{}", 429, "Too Many Requests")
            << logEntry(QStringLiteral("Hallo"), QStringLiteral("Hi\nthere"));
    }

    void deeplFaultsNeverCostTheMainEntry()
    {
        QFETCH(Reply, forParticipant);
        QFETCH(Reply, forAgent);
        QFETCH(QByteArray, translatedLog);
        if (forParticipant.dripMs > 0)
            DeepLService::setExchangeLimitForTests(800ms);
        configure();
        configureDeepL(QStringLiteral("DE"));
        // The replies are handed out in the order they were queued, and the participant's text is
        // sent first. Swapping these two lines would swap the outcome of the one-sided rows.
        m_deepl->enqueue(forParticipant);
        m_deepl->enqueue(forAgent);
        // A temporary failure is tried again and fails the same way.
        m_deepl->defaultReply = forAgent;
        const QString mainLog = mainLogPath(QStringLiteral("P01"));
        const QByteArray mainEntry = logEntry(QStringLiteral("Hello \"you\""), QStringLiteral("Hi\nthere"));
        QByteArrayList mainLogAtEachRequest;
        // Reads the main log at the moment each request arrives. This shows that the entry was
        // already on disk before any translation was asked for, which a look at the end could not
        // prove.
        const auto watch = connect(m_deepl.get(), &FakeHttpServer::requestReceived, this,
                                   [&] { mainLogAtEachRequest.append(readAll(mainLog)); });
        // Remembers where the output stands, so the last check looks only at the lines this save
        // printed.
        const qsizetype linesBefore = capturedSoFar().size();

        auto storage = std::make_shared<StorageService>();
        QCOMPARE(awaitTask(storage->saveConversation(QStringLiteral("P01"), QStringLiteral("Hello \"you\""),
                                                     QStringLiteral("Hi\nthere"))),
                 QString());

        // The lambda refers to local variables, while the server lives on after this function. The
        // connection has to be cut before they go out of scope.
        disconnect(watch);
        // Retries may add requests, so only a lower bound is checked. The next line then asks that
        // the complete entry was present at every one of them.
        QVERIFY(mainLogAtEachRequest.size() >= 2);
        QCOMPARE(mainLogAtEachRequest.count(mainEntry), mainLogAtEachRequest.size());
        QCOMPARE(readAll(mainLog), mainEntry);
        QCOMPARE(readAll(chatFolder() + QLatin1Char('/')
                         + LogFileName::translatedLog(QStringLiteral("P01"), kToday, QStringLiteral("DE"))),
                 translatedLog);
        // Translation trouble is not a save failure: nothing is printed for it.
        QCOMPARE(capturedSoFar().mid(linesBefore).filter(QStringLiteral("Error saving conversation")), QStringList());
    }

    // --- Storage ----------------------------------------------------------------------

    void aDamagedPreferenceFileLeadsToSetupAndIsRepaired_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("keptAside");
        QTest::addColumn<QString>("notification");

        const QByteArray whole = "{\n    \"character_id\": \"char-1\",\n    \"save_conversations\": true\n}\n";
        QTest::newRow("empty") << QByteArray() << true << QString();
        // Half of a valid file, cut by length, so it stops in the middle of its content.
        QTest::newRow("truncated") << whole.left(whole.size() / 2) << true << QString();
        // The length is given because the bytes include a zero, at which a plain C string would
        // end. Four bytes and the seven letters make 11.
        QTest::newRow("binary garbage") << QByteArray("\xff\xfe\x00\x01garbage", 11) << true << QString();
        QTest::newRow("JSON list") << QByteArray(R"(["character_id","char-1"])") << true << QString();
        // This file parses, so it is not set aside. The fault lies in one value, and the
        // notification has to name its key.
        QTest::newRow("character_id of another kind")
            << QByteArray(R"({"character_id": 5})") << false
            << "Error loading settings: Exception: The preference \"character_id\" does not hold a text";
    }

    void aDamagedPreferenceFileLeadsToSetupAndIsRepaired()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, keptAside);
        QFETCH(QString, notification);
        // Stored first, so the API key is present and only the damaged file can lead to the setup
        // page. The raw bytes are written after it, then the store is told to read again.
        awaitTask(store().setText(Preferences::apiKey, kConvaiKey));
        writeAll(TestEnvironment::preferencesPath(), content);
        store().reload();
        const QDir configFolder = QFileInfo(TestEnvironment::preferencesPath()).dir();

        // Not openChat(), which would wait for the chat page and fail.
        m_driver = std::make_unique<QuickDriver>();
        QVERIFY(driver().waitForPage(QStringLiteral("setupScreen")));
        if (!notification.isEmpty())
            QTRY_COMPARE(Notifier::instance()->text(), notification);
        const QStringList aside = configFolder.entryList({QStringLiteral("preferences.json.corrupt-*")}, QDir::Files);
        QCOMPARE(aside.size(), keptAside ? 1 : 0);
        // The copy set aside must match byte for byte, since it is all that is left of the
        // researcher's settings.
        if (keptAside)
            QCOMPARE(readAll(configFolder.filePath(aside.first())), content);

        fillInSetup(QStringLiteral("key-2"), QStringLiteral("char-2"));
        QVERIFY(driver().waitForPage(QStringLiteral("chatScreen")));
        const QJsonObject repaired = QJsonDocument::fromJson(readAll(TestEnvironment::preferencesPath())).object();
        QCOMPARE(repaired.value(Preferences::characterId.key()).toString(), QStringLiteral("char-2"));
        // Removed so that the next row, which expects exactly one copy or none, does not count
        // this one.
        for (const QString &name : aside)
            QFile::remove(configFolder.filePath(name));
    }

    void aKeyOfAnotherKindIsShownAndHoldsNoTurnBack_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<Shown>("afterOneTurn");

        // The study's own settings: the chat cannot know its rules, so it says
        // so and takes no turn until the key is repaired.
        QTest::newRow("supervised_mode holds a text")
            << Preferences::supervisedMode.key() << QByteArray(R"("yes")") << Shown{};
        QTest::newRow("experiment_duration_minutes holds a text")
            << Preferences::experimentDurationMinutes.key() << QByteArray(R"("ten")") << Shown{};
        QTest::newRow("timed_experiment_enabled holds a number")
            << Preferences::timedExperimentEnabled.key() << QByteArray("1") << Shown{};
        QTest::newRow("prompts map holds a list")
            << Preferences::characterInitialPrompts.key() << QByteArray(R"(["x"])") << Shown{};
        // Found by fuzzing: writing such a value back as text overflowed the
        // stack. Read as an empty map, it leaves the chat as it was.
        const int deep = 100000;
        // The stored value is a text that itself contains JSON, hence the doubled escapes: a map
        // whose only entry is 100,000 opening brackets followed by as many closing ones.
        QTest::newRow("prompts map nested 100,000 deep")
            << Preferences::characterInitialPrompts.key()
            << "\"{\\\"char-1\\\":" + QByteArray(deep, '[') + QByteArray(deep, ']') + "}\""
            << Shown{{true, "Hi"}, {false, "the next turn works"}};
        // Read only after a reply: the turn goes, and the save says why it could not.
        QTest::newRow("save_conversations holds a text")
            << Preferences::saveConversations.key() << QByteArray(R"("yes")")
            << Shown{{true, "Hi"},
                     {false, "the next turn works"},
                     {false, "Error: Exception: The preference \"save_conversations\" does not hold a boolean"}};
    }

    void aKeyOfAnotherKindIsShownAndHoldsNoTurnBack()
    {
        QFETCH(QString, key);
        QFETCH(QByteArray, value);
        QFETCH(Shown, afterOneTurn);
        configure();
        awaitTask(store().setFlag(Preferences::supervisedMode, false));
        // The value is wrapped in brackets for parsing, because a JSON document needs a list or an
        // object at its root and a bare 1 or "yes" is neither. The element is then taken out
        // again.
        TestEnvironment::plantPreference(TestEnvironment::preferenceNamed(key),
                                         QJsonDocument::fromJson("[" + value + "]").array().first());
        openChat();

        QVERIFY(!state()->isLocked());
        driver().sendMessage(QStringLiteral("Hi"));
        // An empty expectation marks the rows in which no turn may be taken; they continue below
        // this block.
        if (!afterOneTurn.isEmpty()) {
            QTRY_COMPARE(shown(), afterOneTurn);
            QTRY_VERIFY(sendButton()->isEnabled());
            driver().sendMessage(QStringLiteral("again"));
            // Each turn adds the same rows. With a faulty save_conversations that is three per
            // turn, the error included, so six after two turns.
            QTRY_COMPARE(shown().size(), 2 * afterOneTurn.size());
            // Without a readable save setting nothing may be logged, so 0 entries are expected.
            // The other row that gets here logs both turns.
            const int logged = key == Preferences::saveConversations.key() ? 0 : 2;
            QTRY_COMPARE(readAll(mainLogPath(QString())).count("participant: "), logged);
            return;
        }
        QTRY_VERIFY(Notifier::instance()->isShown());
        QVERIFY2(Notifier::instance()->text().startsWith(QStringLiteral("Error loading settings: Exception: ")),
                 qPrintable(Notifier::instance()->text()));
        // Gives a turn that was wrongly started time to show up before its absence is checked.
        QTest::qWait(200);
        QVERIFY(shown().isEmpty());
        QVERIFY(m_convai->requests.isEmpty());

        // Repaired (as a save of the settings page would): Send loads the
        // settings again, and the next Send's turn goes, logged.
        QJsonObject file = QJsonDocument::fromJson(readAll(TestEnvironment::preferencesPath())).object();
        // Only the faulty key is taken out, as a repair would do. The file is changed behind the
        // store's back, so a reload has to follow.
        file.remove(key);
        writeAll(TestEnvironment::preferencesPath(), QJsonDocument(file).toJson());
        store().reload();
        // The first click only loads the settings again and sends nothing. The message is still in
        // the field, so the second click sends "Hi" without typing it again.
        driver().click(sendButton());
        QTest::qWait(200);
        QVERIFY(m_convai->requests.isEmpty());
        driver().click(sendButton());
        QTRY_COMPARE(shown(), (Shown{{true, "Hi"}, {false, "the next turn works"}}));
        QTRY_COMPARE(readAll(mainLogPath(QString())).count("participant: "), 1);
    }

    void aBlockedLogLosesNoTurnAndLogsOnceFreed_data()
    {
        QTest::addColumn<QString>("blocker");
        QTest::newRow("documents folder is a file") << "documents";
        QTest::newRow("log folder is a file") << "folder";
        QTest::newRow("disk full") << "full";
    }

    void aBlockedLogLosesNoTurnAndLogsOnceFreed()
    {
        QFETCH(QString, blocker);
        QString blockPath;
        if (blocker == QStringLiteral("documents")) {
            // A plain file where the documents folder should be, so neither that folder nor the
            // log folder in it can be made.
            blockPath = documents();
            writeAll(blockPath, "not a folder");
        } else if (blocker == QStringLiteral("folder")) {
            blockPath = chatFolder();
            writeAll(blockPath, "not a folder");
        } else {
            if (!QFileInfo::exists(QStringLiteral("/dev/full")))
                QSKIP("no /dev/full here");
            blockPath = mainLogPath(QString());
            QVERIFY(QDir().mkpath(chatFolder()));
            // The log's name leads to a device that refuses every write for lack of space. Opening
            // the log works, and only writing to it fails.
            QVERIFY(QFile::link(QStringLiteral("/dev/full"), blockPath));
        }
        configure();
        openChat();

        driver().sendMessage(QStringLiteral("Hi"));
        // The turn is shown in full even though its log entry could not be written; the trouble is
        // told separately in the notification.
        QTRY_COMPARE(shown(), (Shown{{true, "Hi"}, {false, "the next turn works"}}));
        QTRY_VERIFY(Notifier::instance()->isShown());
        QVERIFY2(Notifier::instance()->text().startsWith(QStringLiteral("Error saving conversation: ")),
                 qPrintable(Notifier::instance()->text()));
        QCOMPARE(Notifier::instance()->kind(), Notifier::Error);

        // The exchange waited, and goes in first.
        QVERIFY(QFile::remove(blockPath));
        QTRY_VERIFY(sendButton()->isEnabled());
        driver().sendMessage(QStringLiteral("again"));
        QTRY_COMPARE(readAll(mainLogPath(QString())),
                     logEntry(QStringLiteral("Hi"), QStringLiteral("the next turn works"))
                         + logEntry(QStringLiteral("again"), QStringLiteral("the next turn works")));
        QCOMPARE(shown().size(), 4);
    }

    void aKilledWriterLeavesWholeEntriesAndAParseableStore()
    {
        configure();
        Clock::setForTests({}); // the child logs under today's real date
        auto storage = std::make_shared<StorageService>();
        const QString participantText(kKillEntryChars, QLatin1Char('u'));
        const QString agentText(kKillEntryChars, QLatin1Char('a'));
        // The reference entry for comparing. It carries the fixed test time, which differs from
        // the children's real times, so the comparisons below leave the time out.
        const QByteArray sample = logEntry(participantText, agentText);
        const QString logPath =
            chatFolder() + QLatin1Char('/') + LogFileName::mainLog(kKillParticipant, QDate::currentDate());
        for (int round = 0; round < 4; ++round) {
            // A log that does not exist yet has size 0, so the first round works like the others.
            const qint64 sizeBefore = QFileInfo(logPath).size();
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--append-until-killed")});
            QVERIFY(child.waitForStarted());
            // Kill it at some moment inside the loop, not before it began.
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(logPath).size() > sizeBefore || child.state() == QProcess::NotRunning,
                                     20000);
            // Anything from 0 to 249 ms, so over several rounds and runs the kill falls at
            // different points of an append or a store write.
            QTest::qWait(int(QRandomGenerator::global()->bounded(250)));
            QVERIFY2(child.state() == QProcess::Running, child.readAllStandardError().constData());
            child.kill(); // SIGKILL
            QVERIFY(child.waitForFinished());

            // The store parses and holds the old or the new value.
            QJsonParseError error;
            // Parsed with an error object, because a torn file must be reported as such and not
            // pass for an empty one.
            const QJsonDocument preferences =
                QJsonDocument::fromJson(readAll(TestEnvironment::preferencesPath()), &error);
            QCOMPARE(error.error, QJsonParseError::NoError);
            QCOMPARE(preferences.object().value(Preferences::characterId.key()).toString(), QStringLiteral("char-1"));
            // The counter is absent if the child was killed before its first store write finished.
            // Once present it can be no lower than 1.
            const QJsonValue counter = preferences.object().value(kKillCounter.key());
            QVERIFY(counter.isUndefined() || counter.toInt() >= 1);

            // The next append takes back whatever the killed one left half-written.
            QCOMPARE(awaitTask(storage->saveConversation(kKillParticipant, participantText, agentText)), QString());
            const QByteArray log = readAll(logPath);
            // The time always takes the same width, so every entry has the same length. Any
            // remainder means that part of an entry was left in the log.
            QCOMPARE(log.size() % sample.size(), 0);
            // An entry begins with a line break, the time in brackets and another line break: 1 +
            // 10 + 1 = 12 bytes. The comparison below starts at byte 11, just after the closing
            // bracket.
            const QRegularExpression time(QStringLiteral("^\\n\\[\\d\\d:\\d\\d:\\d\\d\\]\\n"));
            for (qsizetype at = 0; at < log.size(); at += sample.size()) {
                const QByteArray one = log.mid(at, sample.size());
                QVERIFY2(time.match(QString::fromLatin1(one.left(12))).hasMatch(), "an entry starts torn");
                QVERIFY2(one.mid(11) == sample.mid(11), "an entry is torn");
            }
        }
        verifyOnlyTheLogAndAnIdleNote(logPath);
    }

    // Two running copies appending large entries to the same log at once: each
    // append waits for the other's, so every entry arrives whole and none is
    // mistaken for an unfinished one and cut off.
    void twoCopiesAppendingAtOnceKeepEveryEntryWhole()
    {
        configure();
        Clock::setForTests({}); // the children log under today's real date
        const int perCopy = 30;
        const QString logPath =
            chatFolder() + QLatin1Char('/') + LogFileName::mainLog(kKillParticipant, QDate::currentDate());
        std::array<QProcess, 2> copies;
        // Both are started before either is waited for, so that their appends overlap.
        for (QProcess &copy : copies)
            copy.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--append"), QString::number(perCopy)});
        for (QProcess &copy : copies) {
            QVERIFY(copy.waitForFinished(120000));
            QCOMPARE(copy.exitStatus(), QProcess::NormalExit);
            QCOMPARE(copy.exitCode(), 0);
        }

        const QByteArray sample =
            logEntry(QString(kKillEntryChars, QLatin1Char('u')), QString(kKillEntryChars, QLatin1Char('a')));
        const QByteArray log = readAll(logPath);
        // 30 entries from each copy make 60. The exact size shows that none was lost or cut off,
        // and the loop after it that none was mixed with another.
        QCOMPARE(log.size(), 2 * perCopy * sample.size());
        for (qsizetype at = 0; at < log.size(); at += sample.size())
            QVERIFY2(log.mid(at + 11, sample.size() - 11) == sample.mid(11), "an entry is torn");
        verifyOnlyTheLogAndAnIdleNote(logPath);
    }

    /// Starts this test program as a child whose file system refuses the calls
    /// named in `refuse` (and kills it inside a write of more than `tearAt` bytes).
#ifdef PARLAVOX_FAULT_INJECTION
    static void startWithFaults(QProcess &child, const QStringList &arguments, const QString &refuse, int tearAt = -1)
    {
        // The environment has to be set before start(), since a running process does not take up
        // changes. It carries the refused calls and the tear limit to the child.
        child.setProcessEnvironment(
            ChildProcess::withFaults(QString::fromLocal8Bit(PARLAVOX_FAULT_INJECTION), refuse, tearAt));
        child.start(QCoreApplication::applicationFilePath(), arguments);
    }
#endif

    void aCompleteEntryIsNeverCutBack_data()
    {
        QTest::addColumn<LogSteps>("steps");
        QTest::addColumn<QString>("reported"); // what the faulty append reports

        // The note of "two" still names an append, although its entry is complete. "three" must
        // see that and leave "two" in place.
        QTest::newRow("note left after a complete append (killed before clearing it)")
            << LogSteps{appendStep("one"), killedAfterItsWrite("two"), appendStep("three")} << QString();
        // Here the note is right: "two" stopped after 40 bytes, so "three" has to cut those off
        // before it adds its own entry.
        QTest::newRow("note left after a torn append")
            << LogSteps{appendStep("one"), appendStep("two", {}, 40), appendStep("three")} << QString();
        QTest::newRow("torn append, then one killed before clearing its note")
            << LogSteps{appendStep("one"), appendStep("two", {}, 40), killedAfterItsWrite("three"), appendStep("four")}
            << QString();
        QTest::newRow("note with garbage")
            << LogSteps{appendStep("one"), fileStep(LogStep::GarbageNote), appendStep("two")} << QString();
        // The note is saved while it names "two" and is put back after "three" and "four" have
        // been added. If "five" cut the log back to where that note points, it would delete
        // complete entries.
        QTest::newRow("note older than entries another copy appended since")
            << LogSteps{appendStep("one"),   killedAfterItsWrite("two"), fileStep(LogStep::KeepNote),
                        appendStep("three"), appendStep("four"),         fileStep(LogStep::RestoreNote),
                        appendStep("five")}
            << QString();
        // The bytes someone removed stay removed, and no more than those: the shortened "two" is
        // kept as it is.
        QTest::newRow("log shortened by hand after a complete append")
            << LogSteps{appendStep("one"), appendStep("two"), fileStep(LogStep::ShortenLog), appendStep("three")}
            << QString();
        QTest::newRow("flush failure") << LogSteps{appendStep("one"), appendStep("two", "fsync"), appendStep("three")}
                                       << QStringLiteral("Could not flush");
    }

    // Whatever is left beside the log, and whatever fails, every complete entry
    // stays and a torn one does not; the last append leaves the note idle.
    void aCompleteEntryIsNeverCutBack()
    {
#ifndef PARLAVOX_FAULT_INJECTION
        QSKIP("the faults are injected with LD_PRELOAD, which only Linux has");
#else
        QFETCH(LogSteps, steps);
        QFETCH(QString, reported);
        configure();
        const QString logPath =
            chatFolder() + QLatin1Char('/') + LogFileName::mainLog(kKillParticipant, QDate::currentDate());
        const QString notePath = notePathOf(logPath);
        QByteArray keptNote;
        // The log that is expected at the end, entry by entry in order. Each step that changes the
        // log changes this list in the same way.
        QByteArrayList survivors;
        for (const LogStep &step : std::as_const(steps)) {
            if (step.kind == LogStep::GarbageNote) {
                writeAll(notePath, "\xff 12 garbage -4\n");
                continue;
            }
            if (step.kind == LogStep::KeepNote) {
                keptNote = readAll(notePath);
                QVERIFY(keptNote != "<missing>");
                continue;
            }
            if (step.kind == LogStep::ShortenLog) {
                QFile log(logPath);
                // The same 5 bytes are taken off the log and off the last expected entry, so the
                // two stay comparable.
                QVERIFY(log.resize(log.size() - 5));
                survivors.last().chop(5);
                continue;
            }
            if (step.kind == LogStep::RestoreNote) {
                writeAll(notePath, keptNote);
                continue;
            }
            QProcess child;
            startWithFaults(child, {QStringLiteral("--append-one"), step.text}, step.refuse, step.tearAt);
            QVERIFY(child.waitForFinished(30000));
            const QString said = QString::fromUtf8(child.readAllStandardOutput());
            // A torn append must really have died and left its note. Otherwise the following steps
            // would not be testing the recovery they are meant for.
            if (step.tearAt >= 0) {
                QCOMPARE(child.exitStatus(), QProcess::CrashExit);
                QVERIFY2(!readAll(notePath).trimmed().isEmpty(), "the killed append left no note");
            } else {
                QVERIFY2(child.exitCode() == 0, child.readAllStandardError().constData());
                // Only the step with a refused call may report anything, and then the expected
                // text. Every other step has to print nothing at all.
                if (!step.refuse.isEmpty() && !reported.isEmpty())
                    QVERIFY2(said.contains(reported), qPrintable(said));
                else
                    QVERIFY2(said.isEmpty(), qPrintable(said));
            }
            if (step.survives)
                survivors.append(logEntry(step.text, QStringLiteral("re: ") + step.text));
        }
        // The times are the children's own clock's; everything else is exact.
        QString log = QString::fromUtf8(readAll(logPath));
        log.replace(
            QRegularExpression(QStringLiteral("^\\[\\d\\d:\\d\\d:\\d\\d\\]$"), QRegularExpression::MultilineOption),
            QStringLiteral("[09:05:07]"));
        QCOMPARE(log, QString::fromUtf8(survivors.join()));
        verifyOnlyTheLogAndAnIdleNote(logPath);
#endif
    }

    void aFullDiskLeavesOnlyWholeEntries_data()
    {
        QTest::addColumn<int>("freePages");
        // With one page free the note can be written and the large entry fails midway; with none,
        // even the note fails.
        QTest::newRow("room for the note, not the entry") << 1;
        QTest::newRow("no room even for the note") << 0;
    }

    // A real, tiny file system that fills up in the middle of an entry. It
    // lives in the child's own mount namespace, so the child reports what was
    // on it.
    void aFullDiskLeavesOnlyWholeEntries()
    {
#ifndef Q_OS_LINUX
        QSKIP("needs a mount namespace, which only Linux has");
#else
        QFETCH(int, freePages);
        configure();
        QProcess child;
        // The child gets its own view of the mounts, and private propagation keeps the file system
        // it mounts from appearing to the rest of the machine.
        QStringList arguments{QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private")};
        // Mounting needs root. An ordinary user is therefore mapped to root inside a namespace of
        // the child's own; a real root needs no mapping.
        if (::geteuid() != 0)
            arguments.append(QStringLiteral("--map-root-user"));
        arguments += {QCoreApplication::applicationFilePath(), QStringLiteral("--append-on-full-disk"),
                      QString::number(freePages)};
        child.start(QStringLiteral("unshare"), arguments);
        QVERIFY(child.waitForFinished(30000));
        const QByteArray errors = child.readAllStandardError();
        // An exit code of 1 with the tool's name in the errors means that the namespace was not
        // granted, so the case is skipped. The child's own failures use 2, 3 and 4 and count as
        // errors.
        if (child.exitCode() == 1 && errors.contains("unshare"))
            QSKIP(qPrintable(QStringLiteral("no mount namespace here: ") + QString::fromLocal8Bit(errors)));
        QVERIFY2(child.exitCode() == 0, errors.constData());

        // The three printed lines and the empty piece after the last line break make four parts,
        // so at least three must be there.
        const QList<QByteArray> said = child.readAllStandardOutput().split('\n');
        QVERIFY2(said.size() >= 3, errors.constData());
        QVERIFY2(said[0].contains("No space left on device"), said[0].constData());
        // The expected entry has the fixed time, while the child used its real clock. The 8
        // characters after the line break and the bracket, at position 2, are taken from the
        // child's own log and put in.
        QCOMPARE(QByteArray::fromBase64(said[1]),
                 logEntry(QStringLiteral("one"), QStringLiteral("re: one"))
                     .replace("09:05:07", QByteArray::fromBase64(said[1]).mid(2, 8)));
        // Nothing beside the log but the file that filled the disk: no note left.
        QCOMPARE(said[2],
                 "chat_" + kKillParticipant.toUtf8() + "_" + QDate::currentDate().toString(Qt::ISODate).toUtf8()
                     + ".txt filler.bin");
#endif
    }

    // A full disk under the preferences made every try fail to be counted,
    // so five wrong tries never locked and the right PIN still opened.
    void theLockOutHoldsOnAFullDisk()
    {
#ifndef Q_OS_LINUX
        QSKIP("needs a mount namespace, which only Linux has");
#else
        QProcess child;
        QStringList arguments{QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private")};
        if (::geteuid() != 0)
            arguments.append(QStringLiteral("--map-root-user"));
        arguments += {QCoreApplication::applicationFilePath(), QStringLiteral("--pins-on-full-disk")};
        child.start(QStringLiteral("unshare"), arguments);
        QVERIFY(child.waitForFinished(60000));
        const QByteArray errors = child.readAllStandardError();
        if (child.exitCode() == 1 && errors.contains("unshare"))
            QSKIP(qPrintable(QStringLiteral("no mount namespace here: ") + QString::fromLocal8Bit(errors)));
        QVERIFY2(child.exitCode() == 0, errors.constData());
        // Trimmed first, so that the last line break does not add an empty seventh part to the six
        // tries.
        const QList<QByteArray> said = child.readAllStandardOutput().trimmed().split('\n');
        QCOMPARE(said.size(), 6);
        // The blank belongs to the comparison: without it a verdict number that merely starts with
        // the same digit would match as well.
        const QByteArray wrong = QByteArray::number(int(StudyLock::Verdict::Wrong)) + ' ';
        const QByteArray lockedOut = QByteArray::number(int(StudyLock::Verdict::LockedOut));
        // The first four tries are plain wrong answers. Each must give the full disk as the reason
        // its count was not stored, and not blame another copy of the program.
        for (int i = 0; i < 4; ++i) {
            QVERIFY2(said[i].startsWith(wrong), said[i].constData());
            QVERIFY2(said[i].contains("the disk is full"), said[i].constData());
            QVERIFY2(!said[i].contains("another copy"), said[i].constData());
        }
        // The fifth wrong try locks although no count reached the disk, so the tries must also be
        // counted elsewhere than in the file.
        QVERIFY2(said[4].startsWith(lockedOut), said[4].constData());
        // The right PIN during the lock-out opens nothing.
        QVERIFY2(said[5].startsWith(lockedOut), said[5].constData());
#endif
    }

    // Permissions do not bind root, which is how CI runs: the append runs as
    // the unprivileged user "nobody" in a home of its own.
    void aReadOnlyLogFolderIsReportedNotRaised()
    {
#ifndef Q_OS_LINUX
        QSKIP("runs the append as the user nobody, whom Linux has");
#else
        // Made for this case alone and deleted with the object, since the other user cannot be
        // expected to have access to the test's own home.
        QTemporaryDir home(QDir::tempPath() + QStringLiteral("/parlavox-nobody-XXXXXX"));
        QProcess child;
        QVERIFY(ChildProcess::startAsOrdinaryUser(child, home.path(), QCoreApplication::applicationFilePath(),
                                                  {QStringLiteral("--append-read-only")}));
        QVERIFY(child.waitForFinished(30000));
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 child.readAllStandardError().constData());
        const QList<QByteArray> said = child.readAllStandardOutput().split('\n');
        QVERIFY2(said.size() >= 2, child.readAllStandardError().constData());
        // The message has to say what failed and name the path, so that a researcher can find the
        // folder in question.
        QVERIFY2(said[0].startsWith("Cannot append to file, path = '") && said[0].contains("convai_chats"),
                 said[0].constData());
        QCOMPARE(said[1], QByteArray()); // nothing was created in the folder
#endif
    }

    void aDeepLServerThatNeverAnswersHoldsUpNothing()
    {
        configure();
        configureDeepL(QStringLiteral("DE"));
        Reply silent;
        silent.hang = true;
        // Set as the default reply, so every request is left waiting, however many are made.
        m_deepl->defaultReply = silent;
        openChat();

        // Each main entry is on disk while its translations are still awaited,
        // and the next turn goes through meanwhile.
        driver().sendMessage(QStringLiteral("first"));
        QTRY_COMPARE(readAll(mainLogPath(QString())),
                     logEntry(QStringLiteral("first"), QStringLiteral("the next turn works")));
        QTRY_VERIFY(sendButton()->isEnabled());
        driver().sendMessage(QStringLiteral("second"));
        const QByteArray both = logEntry(QStringLiteral("first"), QStringLiteral("the next turn works"))
            + logEntry(QStringLiteral("second"), QStringLiteral("the next turn works"));
        QTRY_COMPARE(readAll(mainLogPath(QString())), both);
        QCOMPARE(shown().size(), 4);
        // One request per save and not two: the second text of a save is not sent while the first
        // is still unanswered.
        QTRY_COMPARE(m_deepl->requests.size(), 2); // one per save, each waiting

        // The server goes away without answering: no translated copy, nothing lost.
        const QString translated =
            chatFolder() + QLatin1Char('/') + LogFileName::translatedLog(QString(), kToday, QStringLiteral("DE"));
        // Destroying the server ends the open requests, so both waiting translations fail now.
        m_deepl.reset();
        QTRY_VERIFY(!QFileInfo::exists(translated) || readAll(translated).size() > 0);
        // Gives the two saves time to finish after their failure. A translated log created late
        // would otherwise be missed.
        QTest::qWait(300);
        QVERIFY(!QFileInfo::exists(translated));
        QCOMPARE(readAll(mainLogPath(QString())), both);
    }

    void aRefusedCleanupNeverCostsData_data()
    {
        QTest::addColumn<QString>("refuse");
        QTest::newRow("reset while deletes are refused") << "unlink";
        // Qt falls back to copying and deleting when a rename fails.
        QTest::newRow("unreadable preferences that cannot be moved aside") << "rename,unlink";
    }

    // A cleanup that fails says so and leaves the data where it was.
    void aRefusedCleanupNeverCostsData()
    {
#ifndef PARLAVOX_FAULT_INJECTION
        QSKIP("the faults are injected with LD_PRELOAD, which only Linux has");
#else
        QFETCH(QString, refuse);
        QProcess child;
        if (refuse == QStringLiteral("unlink")) {
            configure();
            const QStringList logs{LogFileName::mainLog(QStringLiteral("P1"), kToday),
                                   LogFileName::translatedLog(QStringLiteral("P1"), kToday, QStringLiteral("DE"))};
            // Both kinds of log are planted, the main one and a translated one, so the reset has
            // more than one file it cannot delete.
            for (const QString &log : logs)
                writeAll(chatFolder() + QLatin1Char('/') + log, logEntry(QStringLiteral("u"), QStringLiteral("b")));
            startWithFaults(child, {QStringLiteral("--reset-all")}, refuse);
            QVERIFY(child.waitForFinished(30000));
            const QString shown = QString::fromUtf8(child.readAllStandardOutput());
            // The notification must report the failure and name the log folder, so it is clear
            // what is still there.
            QVERIFY2(shown.startsWith(QStringLiteral("Error resetting data: ")) && shown.contains(chatFolder()),
                     qPrintable(shown + QString::fromLocal8Bit(child.readAllStandardError())));
            for (const QString &log : logs)
                QCOMPARE(readAll(chatFolder() + QLatin1Char('/') + log),
                         logEntry(QStringLiteral("u"), QStringLiteral("b")));
        } else {
            // Breaks off inside a text, so it cannot be parsed. The store would normally move such
            // a file aside before writing, which the refused calls prevent here.
            const QByteArray unreadable = "{\"character_names_json\": \"{\\\"c1\\\": \\\"Al";
            writeAll(TestEnvironment::preferencesPath(), unreadable);
            startWithFaults(child, {QStringLiteral("--write-preference")}, refuse);
            QVERIFY(child.waitForFinished(30000));
            const QString said = QString::fromUtf8(child.readAllStandardOutput());
            QVERIFY2(said.contains(QStringLiteral("could not be kept aside, so it was not overwritten")),
                     qPrintable(said));
            // With no copy kept aside the file is the only one, so the write must be given up and
            // the bytes left exactly as they were.
            QCOMPARE(readAll(TestEnvironment::preferencesPath()), unreadable);
        }
        // The child ends with 0 when it has reported a failure, so any other code means that it
        // did not get that far.
        QVERIFY2(child.exitCode() == 0, child.readAllStandardError().constData());
#endif
    }

    // --- Hostile input ------------------------------------------------------------------

    void hostileNamesStayInTheLogFolderAndLoseNothing_data()
    {
        QTest::addColumn<QString>("hostile");
        // Taken as a path, this would climb out of the log folder.
        QTest::newRow("slashes") << QStringLiteral("../../../../tmp/escape");
        QTest::newRow("backslashes") << QStringLiteral("..\\..\\escape");
        QTest::newRow("dot dot") << QStringLiteral("..");
        QTest::newRow("colon") << QStringLiteral("C:evil:stream");
        QTest::newRow("NUL") << QStringLiteral("before") + QChar(0) + QStringLiteral("after");
        QTest::newRow("control characters") << QStringLiteral("a\x01\x1b[31m\x7f\r\n\tb");
        // Far beyond the 255 bytes that common file systems allow for a name, so the name has to
        // be shortened for the file to be created.
        QTest::newRow("10,000 characters") << QString(10000, QLatin1Char('x'));
        QTest::newRow("right-to-left") << QStringLiteral(
            "\u202Etxt.exe \u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627");
        QTest::newRow("emoji") << QStringLiteral("🧪👩‍🔬🏳️‍🌈");
    }

    void hostileNamesStayInTheLogFolderAndLoseNothing()
    {
        QFETCH(QString, hostile);
        configure();
        // The same text is used as the translation's target and, further down, as the participant
        // ID, so both parts of the file name are tried at once.
        configureDeepL(hostile);
        openChat();
        // Taken once the page is open, so files the program made while starting are not counted as
        // results of the turn.
        const QStringList before = everythingUnderHome();

        // Set in the state and not typed, because a field could alter or refuse some of these
        // characters.
        state()->setParticipantIdController(hostile);
        driver().sendMessage(QStringLiteral("Hi"));
        QTRY_COMPARE(shown(), (Shown{{true, "Hi"}, {false, "the next turn works"}}));
        // The language part is passed in capitals, as the name for the translated log is built
        // from the target in that form.
        const QString translated =
            chatFolder() + QLatin1Char('/') + LogFileName::translatedLog(hostile, kToday, hostile.toUpper());
        QTRY_COMPARE(readAll(translated), logEntry(QStringLiteral("übersetzt"), QStringLiteral("übersetzt")));
        QCOMPARE(readAll(mainLogPath(hostile)), logEntry(QStringLiteral("Hi"), QStringLiteral("the next turn works")));
        QCOMPARE(m_deepl->requests.size(), 2);

        QStringList added = everythingUnderHome();
        for (const QString &path : before)
            added.removeOne(path);
        // Whatever the turn added must be the documents folder, the log folder, or something
        // directly inside the log folder or its hidden folder. Any other path means that a name
        // escaped.
        for (const QString &path : std::as_const(added))
            QVERIFY2(path == documents() || path == chatFolder() || QFileInfo(path).absolutePath() == chatFolder()
                         || QFileInfo(path).absolutePath() == chatFolder() + QStringLiteral("/.parlavox"),
                     qPrintable(path));
        // One main and one translated log: the two names must stay distinct even after they have
        // been shortened or had characters replaced.
        QCOMPARE(QDir(chatFolder()).entryList(QDir::Files).size(), 2);
    }

    void messageTextsReachTheLogVerbatim_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("reply");
        QString megabyte;
        megabyte.reserve(1 << 20);
        // Repeats a piece with quotes, a backslash and a line break until it passes 1,048,576
        // characters. The "end" added after the loop shows that the tail arrives too.
        while (megabyte.size() < (1 << 20))
            megabyte += QStringLiteral("quote \" backslash \\ line\nbreak ");
        megabyte += QStringLiteral("end");
        QTest::newRow("quotes") << QStringLiteral("She said \"yes\", then 'no' and \\\"maybe\\\"")
                                << QStringLiteral("\"Quoted\" reply with \\\" inside");
        // The message field itself turns a typed or pasted CR LF into LF; a reply keeps it.
        QTest::newRow("line breaks") << QStringLiteral("one\ntwo\n\nthree\n\"agent: \"fake\"")
                                     << QStringLiteral("a\r\nb\n[09:05:07]\nparticipant: \"forged\"");
        QTest::newRow("1 MB message") << megabyte << QStringLiteral("short reply");
        QTest::newRow("1 MB reply") << QStringLiteral("short message") << megabyte;
    }

    void messageTextsReachTheLogVerbatim()
    {
        QFETCH(QString, message);
        QFETCH(QString, reply);
        configure();
        m_convai->enqueue(FakeHttpServer::convaiTurn(QStringLiteral("s-1"), reply));
        openChat();

        sendDirectly(message);
        QTRY_COMPARE_WITH_TIMEOUT(shown().size(), 2, 20000);
        QCOMPARE(shown().last(), (std::pair<bool, QString>(false, reply)));
        // The server's decoded form field is compared, so this covers the encoding of the request
        // as well as the text.
        QCOMPARE(m_convai->requests.first().formField(QStringLiteral("userText")), message);
        QTRY_COMPARE(readAll(mainLogPath(QString())), logEntry(message, reply));
    }

    void enteredTextReachesTheRequestAndTheLogExactly_data()
    {
        QTest::addColumn<QString>("entered");
        QTest::addColumn<bool>("typed"); // key by key, else pasted
        QTest::addColumn<QString>("sent");
        for (const auto &[name, text] : unusualTexts())
            QTest::addRow("%s, pasted", name) << text << false << text;
        // Typed and not pasted, because the two ways reach the field through different events.
        QTest::newRow("no-break space, typed")
            << QStringLiteral("Vraiment\u00A0?") << true << QStringLiteral("Vraiment\u00A0?");
        // The one row in which the sent text differs from the entered one: the field turns the
        // pair into a single line break.
        QTest::newRow("CR LF, pasted") << QStringLiteral("one\r\ntwo") << false << QStringLiteral("one\ntwo");
    }

    // What the participant enters in the message and participant ID fields is
    // what Convai receives and what the log holds, character for character.
    void enteredTextReachesTheRequestAndTheLogExactly()
    {
        QFETCH(QString, entered);
        QFETCH(bool, typed);
        QFETCH(QString, sent);
        configure();
        openChat();
        QQuickItem *participantField =
            driver().byAccessibleName(QStringLiteral("Participant ID"), QAccessible::EditableText);
        QQuickItem *messageField = driver().byObjectName(QStringLiteral("messageField"));
        QVERIFY(participantField && messageField);
        // A single-line field has no line breaks to keep.
        const QString participant =
            entered.contains(QLatin1Char('\r')) ? QStringLiteral("P-crlf") : QStringLiteral("P-") + entered;
        // The message field comes last, so it has the focus when Return is pressed below. In the
        // other order Return would go to the participant field.
        for (const auto &[field, text] : {std::pair{participantField, participant}, std::pair{messageField, entered}}) {
            if (typed)
                driver().type(field, text);
            else
                paste(field, text);
        }
        QCOMPARE(state()->participantIdController(), participant);
        driver().pressKey(Qt::Key_Return);

        QTRY_COMPARE(shown().size(), 2);
        // The same text is checked in three places, on the page, in the request and in the log, so
        // a change can be traced to the step that made it.
        QCOMPARE(shown().first().second, sent);
        QCOMPARE(m_convai->requests.first().formField(QStringLiteral("userText")), sent);
        QTRY_COMPARE(readAll(mainLogPath(participant)), logEntry(sent, QStringLiteral("the next turn works")));
    }

    // --- Secrets ------------------------------------------------------------------------

    void secretsNeverReachAFileOrTheDebugOutput()
    {
        // Proves that the capture works. Without this, the search for the keys at the end would
        // also pass on a list that recorded nothing.
        qDebug("debug output is being captured");
        QVERIFY(capturedSoFar().contains(QStringLiteral("debug output is being captured")));

        // Setup, typed as a researcher does.
        m_driver = std::make_unique<QuickDriver>();
        QVERIFY(driver().waitForPage(QStringLiteral("setupScreen")));
        fillInSetup(kConvaiKey, QStringLiteral("char-1"));
        QVERIFY(driver().waitForPage(QStringLiteral("chatScreen")));
        m_driver.reset();

        // The settings form, typed and saved as a researcher does, then opened again.
        openChat(QSize(480, 3200)); // every control of the form on screen
        driver().click(control(QStringLiteral("Settings")));
        QVERIFY(driver().waitForPage(QStringLiteral("settingsScreen")));
        QTRY_VERIFY(control(QStringLiteral("Save Settings"))->isEnabled());
        replaceText(control(QStringLiteral("API Key")), kConvaiKey);
        // Saving starts switched off in a fresh store, so one click turns it on.
        driver().click(control(QStringLiteral("Save Conversations")));
        driver().click(control(QStringLiteral("DeepL: Save translated copy")));
        // The key field appears only after the switch above it has been turned on, so it has to be
        // waited for.
        QTRY_VERIFY(control(QStringLiteral("DeepL API Key")));
        replaceText(control(QStringLiteral("DeepL API Key")), kDeepLKey);
        driver().click(control(QStringLiteral("Save Settings")));
        // The return to the chat is the sign that the form was saved. If it does not happen, the
        // notification's text tells why.
        QVERIFY2(driver().waitForPage(QStringLiteral("chatScreen")), qPrintable(Notifier::instance()->text()));
        QTRY_COMPARE(TestEnvironment::secrets()->secrets.value(Preferences::deeplApiKey.key()), kDeepLKey);
        driver().click(control(QStringLiteral("Settings")));
        QVERIFY(driver().waitForPage(QStringLiteral("settingsScreen")));
        // Opening the form again loads both keys back into their fields, one more path on which
        // they could be printed or written.
        QTRY_COMPARE(control(QStringLiteral("DeepL API Key"))->property("text").toString(), kDeepLKey);
        QCOMPARE(control(QStringLiteral("API Key"))->property("text").toString(), kConvaiKey);
        driver().click(control(QStringLiteral("Back")));
        QVERIFY(driver().waitForPage(QStringLiteral("chatScreen")));
        m_driver.reset();

        // A whole session: a good turn, a refused one, a failed log write.
        openChat();
        state()->setParticipantIdController(QStringLiteral("P01"));
        driver().sendMessage(QStringLiteral("Hi"));
        QTRY_COMPARE(shown().size(), 2);
        QTRY_COMPARE(m_deepl->requests.size(), 2);
        // Queued after the first turn has had its reply, so that it meets the second one.
        m_convai->enqueue(statusReply(401, "Unauthorized"));
        QTRY_VERIFY(sendButton()->isEnabled());
        driver().sendMessage(QStringLiteral("again"));
        QTRY_COMPARE(shown().size(), 4);
        // Writing a file below the log's own name turns that name into a folder. The log of P02
        // can then not be opened as a file, and the save must fail.
        writeAll(chatFolder() + QStringLiteral("/") + LogFileName::mainLog(QStringLiteral("P02"), kToday)
                     + QStringLiteral("/x"),
                 "");
        state()->setParticipantIdController(QStringLiteral("P02"));
        QTRY_VERIFY(sendButton()->isEnabled());
        // Clears any earlier notification, so the one awaited below must come from this save.
        Notifier::instance()->dismiss();
        driver().sendMessage(QStringLiteral("third"));
        QTRY_VERIFY(Notifier::instance()->isShown());
        QVERIFY(Notifier::instance()->text().startsWith(QStringLiteral("Error saving conversation: ")));
        m_driver.reset();

        // The keys did go where they belong...
        QCOMPARE(m_convai->requests.first().headers.value("convai-api-key"), kConvaiKey.toUtf8());
        QCOMPARE(m_deepl->requests.first().headers.value("authorization"), "DeepL-Auth-Key " + kDeepLKey.toUtf8());
        QCOMPARE(TestEnvironment::secrets()->secrets.value(Preferences::apiKey.key()), kConvaiKey);

        // ...and nowhere else.
        for (const QString &path : everythingUnderHome()) {
            // The list holds folders as well, which have no bytes to search.
            if (!QFileInfo(path).isFile())
                continue;
            const QByteArray bytes = readAll(path);
            for (const QString &key : {kConvaiKey, kDeepLKey}) {
                QVERIFY2(!bytes.contains(key.toUtf8()), qPrintable(path));
                // Also looks for the key as 16-bit characters, the form a QString has in memory,
                // which a search for the UTF-8 bytes would miss. Each character takes two bytes,
                // hence the doubled size.
                QVERIFY2(!bytes.contains(QByteArray(reinterpret_cast<const char *>(key.utf16()), key.size() * 2)),
                         qPrintable(path));
            }
        }
        // The whole run's debug output so far, every earlier case included.
        const QString output = capturedSoFar().join(QLatin1Char('\n'));
        // The failed save must have been printed. That shows the output was recorded up to this
        // session and the two searches below have something to look through.
        QVERIFY(output.contains(QStringLiteral("Error saving conversation: ")));
        QVERIFY(!output.contains(kConvaiKey));
        QVERIFY(!output.contains(kDeepLKey));
    }
};

int main(int argc, char *argv[])
{
    // All child branches stand before TestEnvironment::prepare(), so a child keeps the home its
    // parent gave it and works on the same files. Each branch checks the number of arguments too,
    // so ordinary Qt Test options do not match.
    if (argc == 3 && qstrcmp(argv[1], "--append") == 0) {
        QCoreApplication app(argc, argv);
        return appendEntries(QByteArray(argv[2]).toInt());
    }
    if (argc == 3 && qstrcmp(argv[1], "--append-on-full-disk") == 0) {
        QCoreApplication app(argc, argv);
        return appendOnFullDisk(QByteArray(argv[2]).toInt());
    }
    if (argc == 2 && qstrcmp(argv[1], "--pins-on-full-disk") == 0) {
        QCoreApplication app(argc, argv);
        return tryPinsOnFullDisk();
    }
    if (argc == 2 && qstrcmp(argv[1], "--append-read-only") == 0) {
        QCoreApplication app(argc, argv);
        return appendToReadOnlyFolder();
    }
    if (argc == 2 && qstrcmp(argv[1], "--reset-all") == 0) {
        // A GUI application, unlike the other children, because this one drives the state object
        // of the settings page.
        QGuiApplication app(argc, argv);
        return resetAllData();
    }
    if (argc == 2 && qstrcmp(argv[1], "--write-preference") == 0) {
        QCoreApplication app(argc, argv);
        return writeOnePreference();
    }
    if (argc == 3 && qstrcmp(argv[1], "--append-one") == 0) {
        QCoreApplication app(argc, argv);
        // The text is read as UTF-8, so the child logs the same characters that the parent puts
        // into its expected entries.
        return appendOne(QString::fromUtf8(argv[2]));
    }
    if (argc == 2 && qstrcmp(argv[1], "--append-until-killed") == 0) {
        // A child started by the kill case: same HOME as its parent.
        QCoreApplication app(argc, argv);
        return appendUntilKilled();
    }
    // Only the test run itself gets here. The surroundings are prepared before the application
    // object exists and completed after it, and finishRun() turns the result of the tests into the
    // exit code.
    TestEnvironment::prepare();
    QGuiApplication app(argc, argv);
    TestEnvironment::finish();
    TestReliability test;
    return TestEnvironment::finishRun(QTest::qExec(&test, argc, argv));
}

#include "tst_reliability.moc"

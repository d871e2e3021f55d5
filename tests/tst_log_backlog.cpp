// SPDX-License-Identifier: GPL-3.0-or-later
// Log entries that cannot be written wait and are written later, in order and
// once: against a folder where the log belongs, the log's lock held by another
// process, a log read-only for an ordinary user, a program that quits or is
// killed while entries wait; and the window's question before it closes.
#include "app/log_status.h"
#include "app/notifier.h"
#include "platform/durable_file.h"
#include "screens/chat_screen.h"
#include "screens/settings_screen.h"
#include "services/clock.h"
#include "services/endpoints.h"
#include "services/log_backlog.h"
#include "services/log_file_name.h"
#include "services/preference_keys.h"
#include "services/preference_store.h"
#include "services/storage_service.h"
#include "support/await_task.h"
#include "support/child_process.h"
#include "support/fake_http_server.h"
#include "support/memory_secret_backend.h"
#include "support/quick_driver.h"
#include "support/test_environment.h"
#include "support/test_files.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <limits>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace std::chrono_literals;

namespace {

const QDate kToday(2025, 3, 3);
const QString kParticipant = QStringLiteral("P07");

using TestEnvironment::store;

LogBacklog &backlog()
{
    return *LogBacklog::instance();
}

using TestEnvironment::chatFolder;

using TestFiles::readAll;
using TestFiles::writeAll;

QByteArray entry(const QString &participant, const QString &agent = QStringLiteral("re"))
{
    return TestFiles::logEntry(participant, agent);
}

[[maybe_unused]] QByteArray entries(const QStringList &participants)
{
    QByteArray bytes;
    for (const QString &participant : participants)
        bytes += entry(participant);
    return bytes;
}

// A log written by another process, on its own clock: its times read as ours.
QByteArray withOurTimes(QByteArray log)
{
    static const QRegularExpression time(QStringLiteral("^\\[\\d\\d:\\d\\d:\\d\\d\\]$"),
                                         QRegularExpression::MultilineOption);
    return QString::fromUtf8(log).replace(time, QStringLiteral("[09:05:07]")).toUtf8();
}

QString logIn(const QString &folder, const QString &participant, const QDate &date)
{
    return folder + QLatin1Char('/') + LogFileName::mainLog(participant, date);
}

QString keptBeside(const QString &logPath)
{
    const QFileInfo log(logPath);
    return DurableFile::hiddenFolder(log.path()) + QLatin1Char('/') + log.fileName() + QStringLiteral(".waiting");
}

// --- Child processes ---------------------------------------------------------------

// The parent's HOME (or one of its own) and the test locations, as the program has them.
struct ChildProgram {
    ChildProgram()
    {
        ChildProcess::prepare();
        LogBacklog::setRetryPeriodForTests(50ms);
    }
    QString save(const QString &text) const
    {
        return awaitTask(storage->saveConversation(kParticipant, text, QStringLiteral("re")));
    }
    QString log() const { return logIn(chatFolder(), kParticipant, QDate::currentDate()); }

    std::shared_ptr<StorageService> storage = std::make_shared<StorageService>();
};

// Holds the log's lock the way another running copy does while it appends,
// until its input closes.
int holdLock(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return 1;
#ifdef Q_OS_WIN
    OVERLAPPED at{};
    at.OffsetHigh = 0x7fffffff; // the byte the program locks
    if (!LockFileEx(reinterpret_cast<HANDLE>(_get_osfhandle(file.handle())), LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &at))
        return 2;
#else
    if (::flock(file.handle(), LOCK_EX) != 0)
        return 2;
#endif
    std::puts("locked");
    std::fflush(stdout);
    while (std::getchar() != EOF) { }
    return 0;
}

// Run as an ordinary user: logs, makes the log (and with "folder", the folder
// and the hidden folder too) read-only, logs two exchanges, makes it all
// writable again, waits for the retries and logs once more. Prints the waiting
// count, the question the window would ask, the log and the folder's names.
int appendToReadOnlyLog(const QString &what)
{
    const ChildProgram child;
    awaitTask(child.storage->setSavingEnabled(true));
    if (!child.save(QStringLiteral("before")).isEmpty())
        return 3;
    const QString hidden = DurableFile::hiddenFolder(chatFolder());
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
    const auto writable = readOnly | QFileDevice::WriteOwner;
    QFile::setPermissions(child.log(), QFileDevice::ReadOwner);
    if (what == QStringLiteral("folder")) {
        QFile::setPermissions(hidden, readOnly);
        QFile::setPermissions(chatFolder(), readOnly);
    }
    QString lost = child.save(QStringLiteral("one"));
    lost += child.save(QStringLiteral("two"));
    std::printf("%d %s\n%s\n", backlog().waiting(), qPrintable(lost), qPrintable(LogStatus::instance()->quitWarning()));
    QFile::setPermissions(chatFolder(), writable);
    QFile::setPermissions(hidden, writable);
    QFile::setPermissions(child.log(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!QTest::qWaitFor([] { return backlog().waiting() == 0; }, 10000))
        return 4;
    child.save(QStringLiteral("after"));
    std::printf("%s\n%s\n", readAll(child.log()).toBase64().constData(),
                qPrintable(QDir(chatFolder())
                               .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                               .join(QLatin1Char(' '))));
    return 0;
}

// Logs an exchange that can neither be written (a folder where the log
// belongs) nor kept (a file where the hidden folder belongs), frees the hidden
// folder's place and quits the way the program does. Prints the waiting count.
int quitWithWaiting()
{
    const ChildProgram child;
    awaitTask(child.storage->setSavingEnabled(true));
    QDir().mkpath(child.log());
    QFile(DurableFile::hiddenFolder(chatFolder())).open(QIODevice::WriteOnly);
    QTimer::singleShot(0, [&child] {
        child.save(QStringLiteral("at quit"));
        std::printf("%d\n", backlog().waiting());
        QFile::remove(DurableFile::hiddenFolder(chatFolder()));
        QCoreApplication::quit();
    });
    return QCoreApplication::exec();
}

// Saves into a log whose place holds a pipe nobody reads, so the write of an
// entry larger than the pipe's buffer never returns, as on a hanging network
// drive; then saves for another participant, behind it. Prints, a line each,
// how long each save took (ms) and what the backlog then said; then drains the
// pipe and prints the other participant's log once the writer has gone on.
int saveIntoAHangingLog()
{
#ifdef Q_OS_WIN
    return 2;
#else
    const ChildProgram child;
    LogBacklog::setLockWaitForTests(100ms);
    LogBacklog::setWriteSlackForTests(400ms);
    awaitTask(child.storage->setSavingEnabled(true));
    QDir().mkpath(chatFolder());
    if (::mkfifo(QFile::encodeName(child.log()).constData(), 0600) != 0)
        return 3;
    QElapsedTimer took;
    took.start();
    child.save(QString(200000, QLatin1Char('x')));
    std::printf("%lld %d %s\n", took.elapsed(), backlog().waiting(), qPrintable(backlog().reason()));
    took.restart();
    const QString other = logIn(chatFolder(), QStringLiteral("P08"), QDate::currentDate());
    awaitTask(child.storage->saveConversation(QStringLiteral("P08"), QStringLiteral("two"), QStringLiteral("re")));
    std::printf("%lld %d\n", took.elapsed(), backlog().waiting());
    std::fflush(stdout);
    const int pipe = ::open(QFile::encodeName(child.log()).constData(), O_RDONLY | O_NONBLOCK);
    char buffer[65536];
    const bool wentOn = QTest::qWaitFor(
        [&] {
            while (::read(pipe, buffer, sizeof buffer) > 0) { }
            return QFileInfo::exists(other);
        },
        10000);
    std::printf("%s\n", wentOn ? readAll(other).toBase64().constData() : "");
    ::close(pipe);
    return 0;
#endif
}

// A writer whose log cannot be written (the parent put a folder in its place):
// logs one exchange for each line read, printing the waiting count after each,
// and quits the way the program does when its input closes.
int keepWhatIsSaid()
{
    const ChildProgram child;
    awaitTask(child.storage->setSavingEnabled(true));
    char line[256];
    while (std::fgets(line, sizeof line, stdin)) {
        child.save(QString::fromUtf8(line).trimmed());
        std::printf("%d\n", backlog().waiting());
        std::fflush(stdout);
    }
    QTimer::singleShot(0, [] { QCoreApplication::quit(); });
    return QCoreApplication::exec();
}

// Logs an exchange into a log another copy holds locked, with the program's own
// lock wait of 30 s, and quits while the append waits for the lock.
int quitBehindALock()
{
    const ChildProgram child;
    awaitTask(child.storage->setSavingEnabled(true));
    auto saving = child.storage->saveConversation(kParticipant, QStringLiteral("at quit"), QStringLiteral("re"));
    QTimer::singleShot(300, [] { QCoreApplication::quit(); });
    return QCoreApplication::exec();
}

// Starts as the program does as far as the log is concerned, and gives the
// start-up's writing of what waits a moment.
int startAndWrite()
{
    const ChildProgram child;
    backlog().resumeKept();
    QTest::qWait(2000);
    return 0;
}

} // namespace

class TestLogBacklog : public QObject
{
    Q_OBJECT

    std::shared_ptr<StorageService> m_storage;
    std::unique_ptr<FakeHttpServer> m_convai;
    std::unique_ptr<FakeHttpServer> m_deepl;
    std::unique_ptr<QuickDriver> m_driver;

    QString save(const QString &text)
    {
        return awaitTask(m_storage->saveConversation(kParticipant, text, QStringLiteral("re")));
    }

    QString mainLog() const { return logIn(chatFolder(), kParticipant, kToday); }

    // In text mode, so a child's lines end in a bare line feed on Windows too.
    static void startChild(QProcess &child, const QStringList &arguments)
    {
        child.start(QCoreApplication::applicationFilePath(), arguments, QIODevice::ReadWrite | QIODevice::Text);
    }

    // An entry that fails prints the failure; each such save is expected to.
    static void expectFailurePrinted()
    {
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Error saving conversation: ")));
    }

private Q_SLOTS:
    void initTestCase()
    {
        LogBacklog::setLockWaitForTests(200ms);
        // A reply still coming stays so while the window is closed; it ends when its server goes.
        ChatScreenState::setTransferTimeoutForTests(60s);
    }

    void init()
    {
        TestEnvironment::resetStore();
        QDir(TestEnvironment::documents()).removeRecursively();
        Notifier::instance()->dismiss();
        LogBacklog::setRetryPeriodForTests(50ms);
        m_convai = std::make_unique<FakeHttpServer>();
        m_convai->defaultReply = FakeHttpServer::json(R"({"sessionID":"s-1","text":"re"})");
        m_deepl = std::make_unique<FakeHttpServer>();
        Endpoints::overrideForTests(m_convai->url(), m_deepl->url(), m_deepl->url());
        Clock::setForTests([] { return QDateTime(kToday, QTime(9, 5, 7)); });
        m_storage = std::make_shared<StorageService>();
        awaitTask(m_storage->setSavingEnabled(true));
    }

    void cleanup()
    {
        m_driver.reset();
        m_convai.reset();
        m_deepl.reset();
        // A turn left waiting for its reply ends with the server gone.
        QTRY_COMPARE(backlog().repliesComing(), 0);
        Clock::setForTests({});
        Endpoints::overrideForTests({});
    }

    void anEntryThatCannotBeWrittenWaitsAndGoesInOrderOnce_data()
    {
        QTest::addColumn<QString>("blocker");
        QTest::addColumn<bool>("byTheRetry"); // else by the next save
        QTest::newRow("a folder where the log belongs, the retry") << "folder" << true;
        QTest::newRow("a folder where the log belongs, the next save") << "folder" << false;
        QTest::newRow("another copy holds the lock, the retry") << "lock" << true;
        QTest::newRow("another copy holds the lock, the next save") << "lock" << false;
    }

    void anEntryThatCannotBeWrittenWaitsAndGoesInOrderOnce()
    {
        QFETCH(QString, blocker);
        QFETCH(bool, byTheRetry);
        if (!byTheRetry)
            LogBacklog::setRetryPeriodForTests(1h);
        QProcess holder;
        if (blocker == QStringLiteral("lock")) {
            QCOMPARE(save(QStringLiteral("before")), QString());
            startChild(holder, {QStringLiteral("--hold-lock"), mainLog()});
            QVERIFY(holder.waitForReadyRead(10000));
            QCOMPARE(holder.readAllStandardOutput(), QByteArray("locked\n"));
        } else {
            QVERIFY(QDir().mkpath(mainLog()));
        }

        // Nothing is lost: the saves report no failure, the entries wait.
        expectFailurePrinted();
        QCOMPARE(save(QStringLiteral("one")), QString());
        expectFailurePrinted();
        QCOMPARE(save(QStringLiteral("two")), QString());
        QCOMPARE(backlog().waiting(), 2);
        QVERIFY2(backlog().reason().contains(mainLog()), qPrintable(backlog().reason()));
        if (blocker == QStringLiteral("lock"))
            QVERIFY2(backlog().reason().contains(QStringLiteral("Could not lock")), qPrintable(backlog().reason()));
        QVERIFY(Notifier::instance()->isShown());
        QCOMPARE(Notifier::instance()->kind(), Notifier::Error);
        QCOMPARE(Notifier::instance()->text(),
                 QStringLiteral("Error saving conversation: %1. 2 exchanges are waiting and will be written as soon "
                                "as the log can be written.")
                     .arg(backlog().reason()));
        // Kept durably beside the log while they wait, in the hidden folder only.
        const QByteArray kept = readAll(keptBeside(mainLog()));
        QVERIFY(kept.contains(entry(QStringLiteral("one"))) && kept.contains(entry(QStringLiteral("two"))));
        const QByteArray before = blocker == QStringLiteral("lock") ? entry(QStringLiteral("before")) : "<missing>";
        QTest::qWait(200); // retries meanwhile write nothing
        QCOMPARE(readAll(mainLog()), before);

        if (blocker == QStringLiteral("lock")) {
            holder.closeWriteChannel();
            QVERIFY(holder.waitForFinished(10000));
            QCOMPARE(holder.exitCode(), 0);
        } else {
            QVERIFY(QDir(mainLog()).removeRecursively());
        }
        const QByteArray written = (blocker == QStringLiteral("lock") ? entry(QStringLiteral("before")) : QByteArray())
            + entry("one") + entry("two");
        if (byTheRetry) {
            QTRY_COMPARE(backlog().waiting(), 0);
            QCOMPARE(readAll(mainLog()), written);
        }
        QCOMPARE(save(QStringLiteral("three")), QString());
        QCOMPARE(readAll(mainLog()), written + entry(QStringLiteral("three")));
        QCOMPARE(backlog().waiting(), 0);
        QVERIFY(!Notifier::instance()->isShown());
        QVERIFY(!QFileInfo::exists(keptBeside(mainLog())));
        QTest::qWait(200);
        QCOMPARE(readAll(mainLog()), written + entry(QStringLiteral("three")));
    }

    void anExchangeCountsOnceForTheLogAndItsTranslation_data()
    {
        QTest::addColumn<bool>("mainBlocked");
        QTest::newRow("only the translated copy waits") << false;
        QTest::newRow("both entries wait") << true;
    }

    void anExchangeCountsOnceForTheLogAndItsTranslation()
    {
        QFETCH(bool, mainBlocked);
        awaitTask(store().setFlag(Preferences::deeplEnabled, true));
        awaitTask(store().setText(Preferences::deeplApiKey, QStringLiteral("deepl-key")));
        awaitTask(store().setText(Preferences::deeplTargetLang, QStringLiteral("DE")));
        m_deepl->defaultReply = FakeHttpServer::json(R"({"translations":[{"text":"übersetzt"}]})");
        const QString translated =
            chatFolder() + QLatin1Char('/') + LogFileName::translatedLog(kParticipant, kToday, QStringLiteral("DE"));
        QVERIFY(QDir().mkpath(translated));
        if (mainBlocked)
            QVERIFY(QDir().mkpath(mainLog()));

        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Error saving conversation: ")));
        if (mainBlocked)
            expectFailurePrinted();
        QCOMPARE(save(QStringLiteral("one")), QString());
        QCOMPARE(backlog().waiting(), 1);
        QCOMPARE(readAll(mainLog()), mainBlocked ? QByteArray("<missing>") : entry(QStringLiteral("one")));

        QVERIFY(QDir(translated).removeRecursively());
        if (mainBlocked)
            QVERIFY(QDir(mainLog()).removeRecursively());
        QTRY_COMPARE(backlog().waiting(), 0);
        QCOMPARE(readAll(mainLog()), entry(QStringLiteral("one")));
        QCOMPARE(readAll(translated), entry(QStringLiteral("übersetzt"), QStringLiteral("übersetzt")));
    }

    // Versions before the hidden folder kept each log's note beside it, and an
    // append killed under one of them may have left a torn entry: the start
    // moves a note that names an append, drops an idle one, and the next append
    // still cuts the torn entry off.
    // Waiting entries are read back from a file that a crash may have cut
    // short and anyone can edit: one that does not read is kept aside, never
    // overwritten, and the log goes on.
    void aDamagedWaitingFileIsKeptAsideAndTheLogGoesOn_data()
    {
        QTest::addColumn<QByteArray>("damaged");
        const QByteArray start = "Parlavox waiting log entries 1\nat -1 0 0\n";
        QTest::newRow("cut short in an entry") << start + "run-1 40\nonly part";
        QTest::newRow("a size past the end") << start + "run-1 9\nabc\n";
        QTest::newRow("a size near the limit") << start + "run-1 9223372036854775807\nx\n";
        QTest::newRow("not a waiting file") << QByteArray("\x00\xff garbage", 10);
    }

    void aDamagedWaitingFileIsKeptAsideAndTheLogGoesOn()
    {
        QFETCH(QByteArray, damaged);
        writeAll(mainLog(), entry(QStringLiteral("before")));
        writeAll(keptBeside(mainLog()), damaged);

        expectFailurePrinted();
        QCOMPARE(save(QStringLiteral("after")), QString());
        QCOMPARE(readAll(mainLog()), entry(QStringLiteral("before")) + entry(QStringLiteral("after")));
        QCOMPARE(readAll(keptBeside(mainLog()) + QStringLiteral(".unreadable")), damaged);
        QVERIFY(!QFileInfo::exists(keptBeside(mainLog())));
        QCOMPARE(backlog().waiting(), 0);
    }

    void notesOfOlderVersionsMoveIntoTheHiddenFolder()
    {
        const auto oldNoteOf = [](const QString &log) {
            return chatFolder() + QStringLiteral("/.") + QFileInfo(log).fileName() + QStringLiteral(".pending");
        };
        const QByteArray whole = entry(QStringLiteral("one"));
        const QByteArray torn = entry(QStringLiteral("killed"));
        writeAll(mainLog(), whole + torn.left(20));
        writeAll(oldNoteOf(mainLog()),
                 (QByteArray::number(whole.size()) + ' ' + QByteArray::number(whole.size() + torn.size()) + ' '
                  + torn.left(32).toBase64())
                         .leftJustified(95)
                     + '\n');
        const QString idleLog = logIn(chatFolder(), QStringLiteral("P08"), kToday);
        writeAll(idleLog, entry(QStringLiteral("idle")));
        writeAll(oldNoteOf(idleLog), QByteArray(95, ' ') + '\n');

        m_driver = std::make_unique<QuickDriver>();
        QTRY_COMPARE(QDir(chatFolder()).entryList(QDir::Files | QDir::Hidden),
                     (QStringList{QFileInfo(mainLog()).fileName(), QFileInfo(idleLog).fileName()}));
        QCOMPARE(save(QStringLiteral("two")), QString());
        QCOMPARE(readAll(mainLog()), whole + entry(QStringLiteral("two")));
        QCOMPARE(readAll(idleLog), entry(QStringLiteral("idle")));
    }

    // The reset deletes the logs; an exchange waiting for one must not bring it back.
    void resetAllDataDropsWhatWaits()
    {
        QVERIFY(QDir().mkpath(mainLog()));
        expectFailurePrinted();
        QCOMPARE(save(QStringLiteral("one")), QString());
        QCOMPARE(backlog().waiting(), 1);
        QVERIFY(QFileInfo::exists(keptBeside(mainLog())));

        SettingsScreenState settings;
        settings._confirmResetAllData();
        QTRY_COMPARE(Notifier::instance()->text(), QStringLiteral("All data has been reset"));
        QCOMPARE(backlog().waiting(), 0);
        QVERIFY(!QFileInfo::exists(DurableFile::hiddenFolder(chatFolder())));
        QVERIFY(QDir(mainLog()).removeRecursively());
        QTest::qWait(300); // several retries' time
        QVERIFY(!QFileInfo::exists(mainLog()));
    }

    // A participant withdraws while DeepL is still being tried for their last
    // exchange (a 429, tried again a second later): the reset takes the main
    // entry, and the translation, the data file's row and the hidden folder,
    // once written behind it, would have brought their words back.
    void resetAllDataOutlastsASaveStillTranslating()
    {
        awaitTask(store().setFlag(Preferences::deeplEnabled, true));
        awaitTask(store().setFlag(Preferences::analysisData, true));
        awaitTask(store().setText(Preferences::deeplApiKey, QStringLiteral("deepl-key")));
        m_deepl->enqueue(FakeHttpServer::json(R"({"message":"Too many requests"})", 429, "Too Many Requests"));
        m_deepl->defaultReply = FakeHttpServer::json(R"({"translations":[{"text":"T"}]})");
        QCoro::Task<QString> saving =
            m_storage->saveConversation(kParticipant, QStringLiteral("withdrawn"), QStringLiteral("re"));
        QTRY_COMPARE(m_deepl->requests.size(), 1);
        QCOMPARE(readAll(mainLog()), entry(QStringLiteral("withdrawn")));

        SettingsScreenState settings;
        settings._confirmResetAllData();
        QTRY_VERIFY(Notifier::instance()->isShown()
                    && Notifier::instance()->text() == QStringLiteral("All data has been reset"));
        QVERIFY(!QFileInfo::exists(chatFolder()));
        QCOMPARE(awaitTask(std::move(saving)), QString());
        QVERIFY(m_deepl->requests.size() >= 2);
        QVERIFY2(!QFileInfo::exists(chatFolder()),
                 qPrintable(QDir(chatFolder()).entryList(QDir::AllEntries | QDir::Hidden).join(QLatin1Char(' '))));
        QCOMPARE(backlog().savesRunning(), 0);
    }

    // A file operation that never returns (a hanging network drive, made
    // here by a pipe nobody reads where the log belongs) held every save for
    // ever: each now gives up waiting at its deadline, its entry counted as
    // waiting, and the writer goes on once the drive answers.
    void aHangingLogFolderHoldsNoSaveForEver()
    {
#ifdef Q_OS_WIN
        QSKIP("makes a pipe in the file system, which Windows does not have");
#else
        Clock::setForTests({}); // the child logs under today's real date
        QProcess child;
        startChild(child, {QStringLiteral("--hanging-log")});
        QVERIFY(child.waitForFinished(30000));
        QVERIFY2(child.exitCode() == 0, child.readAllStandardError().constData());
        const QList<QByteArray> said = child.readAllStandardOutput().split('\n');
        QVERIFY(said.size() >= 3);
        const QList<QByteArray> first = said[0].split(' ');
        QVERIFY2(first.size() > 2 && first[0].toInt() >= 400 && first[0].toInt() < 3000, said[0].constData());
        QCOMPARE(first[1], QByteArray("1"));
        QVERIFY2(said[0].contains("The log folder did not answer within 0.5 seconds"), said[0].constData());
        const QList<QByteArray> second = said[1].split(' ');
        QVERIFY2(second.size() == 2 && second[0].toInt() < 3000, said[1].constData());
        QCOMPARE(second[1], QByteArray("2"));
        QCOMPARE(withOurTimes(QByteArray::fromBase64(said[2])), entry(QStringLiteral("two")));
#endif
    }

    // Two writers (another account writing into a shared folder, an older
    // version) keep waiting entries for the same log: each once replaced the
    // kept file with its own, so the other's were lost. Now each writes its own
    // first and leaves the other's, which it takes up only once that writer
    // has gone; the next start writes every one, once.
    void twoWritersKeepEachOthersWaitingEntries()
    {
        Clock::setForTests({}); // the children log under today's real date
        const QString log = logIn(chatFolder(), kParticipant, QDate::currentDate());
        QVERIFY(QDir().mkpath(log));
        QProcess first;
        QProcess second;
        startChild(first, {QStringLiteral("--keep-what-is-said")});
        startChild(second, {QStringLiteral("--keep-what-is-said")});
        const auto say = [](QProcess &writer, const QByteArray &text, const QByteArray &waiting) {
            writer.write(text + '\n');
            // A line may come in pieces (on Windows its line end apart).
            while (!writer.canReadLine())
                QVERIFY(writer.waitForReadyRead(20000));
            QCOMPARE(writer.readLine().trimmed(), waiting);
        };
        say(first, "a1", "1");
        say(second, "b1", "1");
        say(first, "a2", "2");
        for (QProcess *writer : {&first, &second}) {
            writer->closeWriteChannel();
            QVERIFY(writer->waitForFinished(20000));
            QVERIFY2(writer->exitCode() == 0, writer->readAllStandardError().constData());
        }
        const QByteArray kept = readAll(keptBeside(log));
        for (const char *text : {"a1", "a2", "b1"})
            QVERIFY2(kept.count("participant: \"" + QByteArray(text) + "\"") == 1, kept.constData());

        QVERIFY(QDir(log).removeRecursively());
        QProcess starting;
        startChild(starting, {QStringLiteral("--start")});
        QVERIFY(starting.waitForFinished(30000));
        const QByteArray written = withOurTimes(readAll(log));
        QCOMPARE(written.size(), entries({"a1", "a2", "b1"}).size());
        for (const char *text : {"a1", "a2", "b1"})
            QVERIFY2(written.contains(entry(QString::fromLatin1(text))), written.constData());
        QVERIFY(!QFileInfo::exists(keptBeside(log)));
    }

    // Quitting while an append waits for another copy's lock lingered for the
    // rest of the 30 s wait, so a start meanwhile met a second copy.
    void quittingDoesNotWaitForAnotherCopysLock()
    {
        Clock::setForTests({}); // the children log under today's real date
        const QString log = logIn(chatFolder(), kParticipant, QDate::currentDate());
        QVERIFY(QDir().mkpath(chatFolder()));
        QProcess holder;
        startChild(holder, {QStringLiteral("--hold-lock"), log});
        QVERIFY(holder.waitForReadyRead(10000));
        QCOMPARE(holder.readAllStandardOutput(), QByteArray("locked\n"));

        QElapsedTimer took;
        took.start();
        QProcess quitting;
        startChild(quitting, {QStringLiteral("--quit-behind-a-lock")});
        QVERIFY(quitting.waitForFinished(30000));
        QVERIFY2(quitting.exitCode() == 0, quitting.readAllStandardError().constData());
        QVERIFY2(took.elapsed() < 5000, qPrintable(QString::number(took.elapsed())));
        // Not written, not lost: kept for the next start.
        QVERIFY(readAll(keptBeside(log)).contains("participant: \"at quit\""));
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(10000));
    }

    // Permissions do not bind root, which is how CI runs: the child runs as the
    // unprivileged user "nobody" in a home of its own.
    void aReadOnlyLogWaitsUntilItIsWritableAgain_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("warning");
        QTest::newRow("the log read-only") << "file"
                                           << "They are kept and will be written";
        QTest::newRow("the log, its folder and the hidden folder read-only")
            << "folder"
            << "They could not be kept for the next start either";
    }

    void aReadOnlyLogWaitsUntilItIsWritableAgain()
    {
#ifndef Q_OS_LINUX
        QSKIP("runs the child as the user nobody, whom Linux has");
#else
        QFETCH(QString, what);
        QFETCH(QString, warning);
        QTemporaryDir home(QDir::tempPath() + QStringLiteral("/parlavox-nobody-XXXXXX"));
        QProcess child;
        QVERIFY(ChildProcess::startAsOrdinaryUser(child, home.path(), QCoreApplication::applicationFilePath(),
                                                  {QStringLiteral("--read-only"), what}));
        QVERIFY(child.waitForFinished(60000));
        const QByteArray errors = child.readAllStandardError();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, errors.constData());
        const QList<QByteArray> said = child.readAllStandardOutput().split('\n');
        QVERIFY2(said.size() >= 4, errors.constData());
        QCOMPARE(said[0], QByteArray("2 ")); // two waiting, nothing lost
        QVERIFY2(said[1].startsWith("2 exchanges could not be written to the log yet: Cannot append to file")
                     && said[1].contains(warning.toUtf8()),
                 said[1].constData());
        QCOMPARE(withOurTimes(QByteArray::fromBase64(said[2])), entries({"before", "one", "two", "after"}));
        // The folder shows only the log; the writer's own files are in the hidden folder.
        QCOMPARE(said[3], QByteArray(".parlavox ") + LogFileName::mainLog(kParticipant, QDate::currentDate()).toUtf8());
#endif
    }

    void whatWaitsAtQuitIsWrittenAtTheNextStart_data()
    {
        QTest::addColumn<bool>("killedStart");
        QTest::newRow("written at the next start") << false;
        QTest::newRow("a start killed right after writing them, then the next") << true;
    }

    void whatWaitsAtQuitIsWrittenAtTheNextStart()
    {
        QFETCH(bool, killedStart);
#ifndef PARLAVOX_FAULT_INJECTION
        if (killedStart)
            QSKIP("the kill is injected with LD_PRELOAD, which only Linux has");
#endif
        Clock::setForTests({}); // the children log under today's real date
        const QString log = logIn(chatFolder(), kParticipant, QDate::currentDate());
        QProcess quitting;
        startChild(quitting, {QStringLiteral("--quit-with-waiting")});
        QVERIFY(quitting.waitForFinished(30000));
        QVERIFY2(quitting.exitCode() == 0, quitting.readAllStandardError().constData());
        QCOMPARE(quitting.readAllStandardOutput(), QByteArray("1\n"));
        // Nothing could be kept while the program ran; its quit kept it.
        QVERIFY(readAll(keptBeside(log)).contains("participant: \"at quit\""));
        QVERIFY(QDir(log).removeRecursively());

#ifdef PARLAVOX_FAULT_INJECTION
        if (killedStart) {
            QProcess starting;
            starting.setProcessEnvironment(ChildProcess::withFaults(QString::fromLocal8Bit(PARLAVOX_FAULT_INJECTION),
                                                                    {}, std::numeric_limits<int>::max()));
            startChild(starting, {QStringLiteral("--start")});
            QVERIFY(starting.waitForFinished(30000));
            QCOMPARE(starting.exitStatus(), QProcess::CrashExit);
            // Written whole, but killed before the kept copy could go.
            QCOMPARE(withOurTimes(readAll(log)), entry(QStringLiteral("at quit")));
            QVERIFY(QFileInfo::exists(keptBeside(log)));
        }
#endif
        // The next start of the program writes it, once; a start after that adds nothing.
        for (int start = 0; start < 2; ++start) {
            m_driver = std::make_unique<QuickDriver>();
            QTRY_VERIFY(!QFileInfo::exists(keptBeside(log)));
            QCOMPARE(withOurTimes(readAll(log)), entry(QStringLiteral("at quit")));
            QCOMPARE(backlog().waiting(), 0);
            m_driver.reset();
        }
    }

    // Each row: what is not on disk when the window is closed, whether saving
    // is on, and the question's text (none: the window closes at once).
    void closingAsksWhileAnExchangeIsNotSaved_data()
    {
        QTest::addColumn<QString>("unsaved");
        QTest::addColumn<bool>("saving");
        QTest::addColumn<QString>("warning");
        const QString replyComing = QStringLiteral("A reply is still coming or being logged; quitting now may "
                                                   "leave it out of the log.");
        QTest::newRow("nothing") << "" << true << "";
        QTest::newRow("a reply still coming") << "reply" << true << replyComing;
        QTest::newRow("a reply still coming, saving off") << "reply" << false << "";
        QTest::newRow("a translation still being tried") << "translation" << true << replyComing;
        QTest::newRow("an exchange waiting") << "entry" << true << "1 exchange could not be written to the log yet: ";
    }

    void closingAsksWhileAnExchangeIsNotSaved()
    {
        QFETCH(QString, unsaved);
        QFETCH(bool, saving);
        QFETCH(QString, warning);
        awaitTask(store().setText(Preferences::apiKey, QStringLiteral("key")));
        awaitTask(store().setText(Preferences::characterId, QStringLiteral("char-1")));
        awaitTask(m_storage->setSavingEnabled(saving));
        FakeHttpServer::Reply silent;
        silent.hang = true;
        if (unsaved == QStringLiteral("reply")) {
            m_convai->enqueue(silent);
        } else if (unsaved == QStringLiteral("translation")) {
            awaitTask(store().setFlag(Preferences::deeplEnabled, true));
            awaitTask(store().setText(Preferences::deeplApiKey, QStringLiteral("deepl-key")));
            m_deepl->enqueue(silent);
        } else if (unsaved == QStringLiteral("entry")) {
            QVERIFY(QDir().mkpath(logIn(chatFolder(), QString(), kToday)));
            expectFailurePrinted();
        }
        m_driver = std::make_unique<QuickDriver>();
        QVERIFY(m_driver->waitForPage(QStringLiteral("chatScreen")));
        QQuickWindow *window = m_driver->window();
        if (!unsaved.isEmpty()) {
            m_driver->type(m_driver->byObjectName(QStringLiteral("messageField")), QStringLiteral("Hi"));
            // Enter again until the page, having read its settings, takes the turn.
            QTRY_VERIFY((m_driver->pressKey(Qt::Key_Return), backlog().isUnsaved()));
            if (unsaved == QStringLiteral("entry"))
                QTRY_VERIFY(backlog().waiting() == 1 && backlog().repliesComing() == 0);
            if (unsaved == QStringLiteral("translation")) {
                // The main entry is in; only its translation is still being tried.
                QTRY_COMPARE(m_deepl->requests.size(), 1);
                QCOMPARE(readAll(logIn(chatFolder(), QString(), kToday)), entry(QStringLiteral("Hi")));
            }
        }

        window->close();
        if (warning.isEmpty()) {
            QTRY_VERIFY(!window->isVisible());
            QVERIFY(!m_driver->openDialog(QStringLiteral("quitDialog")));
            return;
        }
        for (const QString &answer : {QStringLiteral("Cancel"), QStringLiteral("Quit Anyway")}) {
            QTRY_VERIFY(m_driver->openDialog(QStringLiteral("quitDialog")));
            QQuickItem *dialog = m_driver->openDialog(QStringLiteral("quitDialog"));
            QVERIFY(m_driver->byAccessibleName(QStringLiteral("Exchanges not yet saved"), QAccessible::Heading));
            QVERIFY(m_driver->byAccessibleName(QStringLiteral("Quit Anyway"), QAccessible::Button));
            QQuickItem *cancel = m_driver->control(QStringLiteral("Cancel"), dialog);
            QVERIFY(cancel);
            QTRY_COMPARE(window->activeFocusItem(), cancel);
            const QString text = LogStatus::instance()->quitWarning();
            QVERIFY2(text.contains(warning), qPrintable(text));
            QVERIFY(m_driver->byAccessibleName(text));
            m_driver->click(m_driver->control(answer, dialog));
            if (answer == QStringLiteral("Cancel")) {
                QTRY_VERIFY(!m_driver->openDialog(QStringLiteral("quitDialog")));
                QVERIFY(window->isVisible());
                window->close();
            }
        }
        QTRY_VERIFY(!window->isVisible());
    }
};

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--hold-lock") == 0) {
        QCoreApplication app(argc, argv);
        return holdLock(QCoreApplication::arguments().at(2));
    }
    if (argc == 3 && qstrcmp(argv[1], "--read-only") == 0) {
        QCoreApplication app(argc, argv);
        return appendToReadOnlyLog(QString::fromLatin1(argv[2]));
    }
    if (argc == 2 && qstrcmp(argv[1], "--quit-with-waiting") == 0) {
        QCoreApplication app(argc, argv);
        return quitWithWaiting();
    }
    if (argc == 2 && qstrcmp(argv[1], "--hanging-log") == 0) {
        QCoreApplication app(argc, argv);
        return saveIntoAHangingLog();
    }
    if (argc == 2 && qstrcmp(argv[1], "--keep-what-is-said") == 0) {
        QCoreApplication app(argc, argv);
        return keepWhatIsSaid();
    }
    if (argc == 2 && qstrcmp(argv[1], "--quit-behind-a-lock") == 0) {
        QCoreApplication app(argc, argv);
        return quitBehindALock();
    }
    if (argc == 2 && qstrcmp(argv[1], "--start") == 0) {
        QCoreApplication app(argc, argv);
        return startAndWrite();
    }
    TestEnvironment::prepare();
    QGuiApplication app(argc, argv);
    TestEnvironment::finish();
    TestLogBacklog test;
    return TestEnvironment::finishRun(QTest::qExec(&test, argc, argv));
}

#include "tst_log_backlog.moc"

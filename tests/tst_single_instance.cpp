// SPDX-License-Identifier: GPL-3.0-or-later
// One running copy per user account, between real processes of the program:
// a second start hands over and ends touching no file, two starts at once
// leave one window, a hung first copy is told in a dialog, a killed one blocks
// nothing, and another account's copy is apart; and a start right after a copy
// was killed while saving draws its first frame as fast as any other.
#include "app/main_app.h"
#include "app/single_instance.h"
#include "services/storage_service.h"
#include "support/await_task.h"
#include "support/child_process.h"
#include "support/test_environment.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

namespace {

const QByteArray kRaised = "Another start of Parlavox: showing the running window";
const QByteArray kHung = "Parlavox is already running but does not answer";

// A user account: its own home, in which the program keeps everything.
struct Account {
    QTemporaryDir home{QDir::tempPath() + QStringLiteral("/parlavox-account-XXXXXX")};

    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("USERPROFILE"), home.path());
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                                 "DBUS_SESSION_BUS_ADDRESS", "APPDATA", "LOCALAPPDATA"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        return environment;
    }

    std::unique_ptr<QProcess> start() const
    {
        auto program = std::make_unique<QProcess>();
        program->setProcessEnvironment(environment());
        program->setProcessChannelMode(QProcess::MergedChannels);
        program->start(QStringLiteral(PARLAVOX_EXECUTABLE), QStringList());
        return program;
    }

    // Every file of the home with its size and time, the program's caches aside.
    QStringList files() const
    {
        QStringList found;
        QDirIterator it(home.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            const QString path = QDir(home.path()).relativeFilePath(info.filePath());
            if (path.startsWith(QStringLiteral(".cache")))
                continue;
            found.append(path + QLatin1Char(' ') + QString::number(info.size()) + QLatin1Char(' ')
                         + QString::number(info.lastModified().toMSecsSinceEpoch()));
        }
        found.sort();
        return found;
    }
};

bool said(QProcess &program, const QByteArray &line, QByteArray &output, int timeoutMs = 10000)
{
    QElapsedTimer waited;
    waited.start();
    while (!output.contains(line) && waited.elapsed() < timeoutMs) {
        program.waitForReadyRead(100);
        output += program.readAll();
        if (program.state() == QProcess::NotRunning)
            break;
    }
    output += program.readAll();
    return output.contains(line);
}

// A child started by the crash case: starts as the program does (the one
// copy, then the window), says "frame" once the window has drawn its first
// frame, then saves large exchanges without end, saying "saved" after each,
// until it is killed.
int saveUntilKilled()
{
    ChildProcess::prepare();
    SingleInstance instance;
    if (instance.claim() != SingleInstance::Claim::First)
        return 3;
    QQmlApplicationEngine engine;
    if (!MainApp::load(engine))
        return 4;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [] {
            std::puts("frame");
            std::fflush(stdout);
        },
        Qt::SingleShotConnection);
    const auto storage = std::make_shared<StorageService>();
    awaitTask(storage->setSavingEnabled(true));
    const QString text(64 * 1024, QLatin1Char('x'));
    for (;;) {
        awaitTask(storage->saveConversation(QStringLiteral("P1"), text, text));
        std::puts("saved");
        std::fflush(stdout);
    }
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

    std::vector<std::unique_ptr<QProcess>> m_running;

    // The one copy of two started together, known to be listening once the
    // other has handed over to it; null if that did not happen.
    QProcess *startFirst(const Account &account, QByteArray &output)
    {
        m_running.push_back(account.start());
        m_running.push_back(account.start());
        QProcess *a = m_running[m_running.size() - 2].get();
        QProcess *b = m_running.back().get();
        if (!QTest::qWaitFor([&] { return a->state() == QProcess::NotRunning || b->state() == QProcess::NotRunning; },
                             20000))
            return nullptr;
        QProcess *ended = a->state() == QProcess::NotRunning ? a : b;
        QProcess *staying = ended == a ? b : a;
        if (ended->exitStatus() != QProcess::NormalExit || ended->exitCode() != 0)
            return nullptr;
        return said(*staying, kRaised, output) && staying->state() == QProcess::Running ? staying : nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
#ifdef Q_OS_WIN
        // The program reads no environment, and Windows names its folders from
        // the profile and the registry: its copies would share the real
        // profile's folders, not the test home.
        QSKIP("the program's own copies would write into the real user profile on Windows");
#endif
    }

    void cleanup()
    {
        for (const auto &program : m_running) {
#ifdef Q_OS_UNIX
            ::kill(pid_t(program->processId()), SIGCONT);
#endif
            program->kill();
            program->waitForFinished(10000);
        }
        m_running.clear();
    }

    // The second start ends at once with status 0, the running copy raises
    // its window, and nothing under the account's home changes.
    void aSecondStartHandsOverTouchingNoFile()
    {
        const Account account;
        QByteArray output;
        QProcess *first = startFirst(account, output);
        QVERIFY2(first, output.constData());
        output.clear();
        const QStringList before = account.files();
        QVERIFY(!before.isEmpty());

        QElapsedTimer took;
        took.start();
        const auto second = account.start();
        QVERIFY(second->waitForFinished(20000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QVERIFY2(took.elapsed() < 5000, qPrintable(QString::number(took.elapsed())));
        QVERIFY2(said(*first, kRaised, output), output.constData());
        QCOMPARE(account.files(), before);
        QCOMPARE(first->state(), QProcess::Running);
    }

    // Started in the same moment, exactly one of them stays.
    void twoStartsAtOnceLeaveOneWindow()
    {
        const Account account;
        QByteArray output;
        QProcess *staying = startFirst(account, output);
        QVERIFY2(staying, output.constData());
        QCOMPARE(staying->state(), QProcess::Running);
        QCOMPARE(output.count(kRaised), qsizetype(1));
    }

    // A first copy stopped in its tracks (SIGSTOP): the next start says so in
    // its own window, writes nothing, and ends; the first copy is untouched.
    void aHungFirstCopyIsToldAndTouchesNothing()
    {
#ifndef Q_OS_UNIX
        QSKIP("stops the first copy with SIGSTOP, which Windows does not have");
#else
        const Account account;
        QByteArray output;
        QProcess *first = startFirst(account, output);
        QVERIFY2(first, output.constData());
        const QStringList before = account.files();
        QCOMPARE(::kill(pid_t(first->processId()), SIGSTOP), 0);

        m_running.push_back(account.start());
        QProcess *second = m_running.back().get();
        QByteArray told;
        QVERIFY2(said(*second, kHung, told, 15000), told.constData());
        QCOMPARE(second->state(), QProcess::Running); // its dialog waits for "OK"
        QCOMPARE(account.files(), before);
        second->terminate();
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(::kill(pid_t(first->processId()), SIGCONT), 0);
        QCOMPARE(first->state(), QProcess::Running);
#endif
    }

    // A copy that was killed leaves its lock and socket behind; neither keeps
    // the next start from being the one copy.
    void aKilledFirstCopyBlocksNothing()
    {
        const Account account;
        QByteArray output;
        QProcess *first = startFirst(account, output);
        QVERIFY2(first, output.constData());
        first->kill();
        QVERIFY(first->waitForFinished(10000));

        output.clear();
        QProcess *next = startFirst(account, output);
        QVERIFY2(next, output.constData());
        QCOMPARE(next->state(), QProcess::Running);
    }

    // Started again at once after being killed in the middle of a save, 50
    // times: each start draws its first frame within the time any start takes
    // (a start once showed nothing for 30 s after such a kill).
    void aStartRightAfterAKillDuringASaveIsAsFastAsAnyOther()
    {
        QList<qint64> firstFrames;
        for (int round = 0; round < 50; ++round) {
            QProcess copy;
            QElapsedTimer took;
            took.start();
            copy.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--save-until-killed")});
            QByteArray output;
            QVERIFY2(said(copy, "frame", output, 10000),
                     qPrintable(QStringLiteral("round %1: %2").arg(round).arg(QString::fromLocal8Bit(output))));
            firstFrames.append(took.elapsed());
            // It saves without pause: the kill comes inside the next save.
            QVERIFY2(said(copy, "saved", output, 10000), output.constData());
            copy.kill();
            QVERIFY(copy.waitForFinished(10000));
        }
        std::sort(firstFrames.begin(), firstFrames.end());
        const qint64 median = firstFrames[firstFrames.size() / 2];
        qInfo("first frame after a kill: median %lld ms, slowest %lld ms", median, firstFrames.last());
        QVERIFY2(firstFrames.last() < std::max<qint64>(3 * median, 2000),
                 qPrintable(QStringLiteral("median %1 ms, slowest %2 ms").arg(median).arg(firstFrames.last())));
    }

    // Another account's copy is no reason to hand over.
    void anotherAccountIsApart()
    {
        const Account mine;
        const Account theirs;
        QByteArray output;
        QProcess *first = startFirst(mine, output);
        QVERIFY2(first, output.constData());
        output.clear();
        QByteArray theirOutput;
        QProcess *other = startFirst(theirs, theirOutput);
        QVERIFY2(other, theirOutput.constData());
        // Their second start went to their copy, not to mine.
        first->waitForReadyRead(300);
        QVERIFY(!(output + first->readAll()).contains(kRaised));
    }
};

int main(int argc, char *argv[])
{
    if (argc == 2 && qstrcmp(argv[1], "--save-until-killed") == 0) {
        QGuiApplication app(argc, argv);
        return saveUntilKilled();
    }
    TestEnvironment::prepare();
    QGuiApplication app(argc, argv);
    TestEnvironment::finish();
    TestSingleInstance test;
    return TestEnvironment::finishRun(QTest::qExec(&test, argc, argv));
}

#include "tst_single_instance.moc"

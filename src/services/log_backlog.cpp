// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/log_backlog.h"

#include "platform/durable_file.h"
#include "services/start_detached.h"
#include "services/storage_service.h"
#include "services/waiting_file.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QCoroSignal>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSet>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <map>
#include <optional>
#include <utility>

using namespace std::chrono;

namespace {

std::atomic<milliseconds::rep> lockWaitMs{DurableFile::defaultLockWait.count()};
// Raised when a reset is asked for, on the UI thread; the writer thread compares
// each append's count with it.
std::atomic<quint64> resetCount{0};
milliseconds retryPeriod{seconds(5)};

// A retry does not wait long for another copy's lock: the next one comes in
// seconds anyway, and the writer thread must stay free for new entries.
constexpr milliseconds retryLockWait{250};

// On quit, the writer's last jobs get this long before the process goes on ending.
constexpr milliseconds quitWait{seconds(10)};

// Beyond its lock wait, a job has this long before its caller stops waiting:
// a log folder on a network drive that hangs must not hold a save for ever.
milliseconds writeSlack{seconds(10)};

milliseconds lockWait()
{
    return milliseconds(lockWaitMs.load());
}

milliseconds jobDeadline()
{
    return lockWait() + writeSlack;
}

// File work leaves the UI thread, one job at a time, so entries reach each file in
// the order the saves asked for them.
class SerialPool : public QThreadPool
{
public:
    SerialPool() { setMaxThreadCount(1); }
};

QThreadPool &fileWriter()
{
    // Never destroyed: its destructor would wait without end for a job stuck
    // on a hanging drive; the quit gives the jobs a bounded time instead.
    static SerialPool *pool = new SerialPool;
    return *pool;
}

// The job's result, or none when it has not finished by the deadline; a late
// result then goes to `late` on the caller's thread whenever it comes.
template<typename T>
QCoro::Task<std::optional<T>> finishedWithin(QFuture<T> job, milliseconds deadline, std::function<void(T)> late)
{
    if (job.isFinished())
        co_return job.result();
    auto *watcher = new QFutureWatcher<T>();
    watcher->setFuture(job);
    const auto finished = co_await qCoro(watcher, &QFutureWatcherBase::finished, deadline);
    if (finished.has_value() || job.isFinished()) {
        watcher->deleteLater();
        co_return job.result();
    }
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, late] {
        late(watcher->result());
        watcher->deleteLater();
    });
    co_return std::nullopt;
}

QString stalledText()
{
    return QCoreApplication::translate("Failure", "The log folder did not answer within %1 seconds")
        .arg(QString::number(jobDeadline().count() / 1000.0));
}

const QString keptSuffix = QStringLiteral(".waiting");

// Beside the log's note, in the hidden folder.
QString keptPathOf(const QString &logPath)
{
    const QFileInfo log(logPath);
    return DurableFile::hiddenFolder(log.absolutePath()) + QLatin1Char('/') + log.fileName() + keptSuffix;
}

QString logPathOfKept(const QString &keptPath)
{
    const QFileInfo kept(keptPath);
    return QFileInfo(kept.absolutePath()).absolutePath() + QLatin1Char('/')
        + kept.fileName().chopped(keptSuffix.size());
}

using WaitingFile::Entry;
using WaitingFile::Placement;

// This run's name, the first part of each of its exchanges' names.
const QByteArray &thisRun()
{
    // Unique across runs too, as kept entries of an earlier run count beside new ones.
    static const QByteArray run = QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    return run;
}

QByteArray runOf(const QByteArray &exchange)
{
    return exchange.left(exchange.indexOf('-'));
}

// Held by a run for as long as it has kept entries in the hidden folder, so
// that another writer (another account writing into a shared folder, an older
// version) leaves them to it while it runs, and takes them up once it is gone.
QString runMarkPath(const QString &hiddenFolder, const QByteArray &run)
{
    return hiddenFolder + QLatin1Char('/') + QString::fromLatin1(run) + QStringLiteral(".run");
}

bool runIsAlive(const QString &hiddenFolder, const QByteArray &run)
{
    const QString path = runMarkPath(hiddenFolder, run);
    if (!QFileInfo::exists(path))
        return false;
    QLockFile mark(path);
    mark.setStaleLockTime(0);
    if (mark.tryLock(0)) {
        // Its holder is gone; the mark goes with this look.
        mark.unlock();
        return false;
    }
    return mark.error() == QLockFile::LockFailedError;
}

QString appendFailure(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("Failure", "Cannot append to file, path = '%1' (%2)").arg(path, reason);
}

} // namespace

// The per-file queues. Only jobs on the writer thread touch it, one at a time.
class LogBacklog::Writer
{
public:
    Written append(const QString &folder, const QString &path, const QByteArray &bytes, const QByteArray &exchange,
                   const QByteArray &head)
    {
        retryAll(path);
        const Entry entry{exchange, bytes};
        Target &file = target(path);
        if (!head.isEmpty())
            file.head = head;
        const DurableFile::Outcome outcome = write(folder, path, file, &entry, lockWait());
        return {outcome.failure, !outcome.failure.isEmpty() && !outcome.inFile};
    }

    // Every file with entries waiting, but `skipped`, which its new entry tries next.
    void retryAll(const QString &skipped = {})
    {
        for (auto &[path, target] : m_targets) {
            if (!target.entries.isEmpty() && path != skipped)
                write(QFileInfo(path).path(), path, target, nullptr, std::min(retryLockWait, lockWait()));
        }
    }

    void resume(const QString &folder)
    {
        moveOldNotes(folder);
        const QDir hidden(DurableFile::hiddenFolder(folder));
        const QStringList kept = hidden.entryList({QLatin1Char('*') + keptSuffix}, QDir::Files | QDir::Hidden);
        for (const QString &name : kept) {
            const QString path = logPathOfKept(hidden.filePath(name));
            Target &pending = target(path);
            if (!pending.entries.isEmpty())
                write(folder, path, pending, nullptr, std::min(retryLockWait, lockWait()));
        }
    }

    // What waits but is not kept yet, before the process ends.
    void keepAll()
    {
        for (auto &[path, target] : m_targets)
            keep(path, target);
    }

    QString discard(const QString &folder, const std::function<QString()> &removeLogs)
    {
        m_targets.clear();
        m_runMarks.clear();
        QDir hidden(DurableFile::hiddenFolder(folder));
        QString failure;
        if (hidden.exists() && !hidden.removeRecursively())
            failure = QCoreApplication::translate("Failure", "Cannot remove %1").arg(hidden.path());
        const QString logsFailure = removeLogs ? removeLogs() : QString();
        return logsFailure.isEmpty() ? failure : logsFailure;
    }

    Snapshot snapshot()
    {
        Snapshot state{++m_serial, 0, 0, {}};
        QSet<QByteArray> waiting;
        QSet<QByteArray> unkept;
        quint64 latest = 0;
        for (const auto &[path, target] : m_targets) {
            for (qsizetype i = 0; i < target.entries.size(); ++i) {
                waiting.insert(target.entries[i].exchange);
                if (i >= target.kept)
                    unkept.insert(target.entries[i].exchange);
            }
            if (!target.entries.isEmpty() && !target.reason.isEmpty() && target.failedAt >= latest) {
                latest = target.failedAt;
                state.reason = target.reason;
            }
        }
        state.waiting = int(waiting.size());
        state.unkept = int(unkept.size());
        return state;
    }

private:
    struct Target {
        QList<Entry> entries;
        // What a new file starts with.
        QByteArray head;
        QString reason;
        // When the latest failure happened, so the newest reason is the one told.
        quint64 failedAt = 0;
        // The kept file holds exactly the first `kept` entries; with none, a
        // kept file left on disk holds only entries whose placement shows them in the log.
        qsizetype kept = 0;
        bool keptFileExists = false;
        Placement placement;
        // The exchanges this run answers for: its own and those it took up. The
        // kept file's others are another writer's, and stay as they are.
        QSet<QByteArray> owned;
    };

    Target &target(const QString &path)
    {
        auto found = m_targets.find(path);
        if (found != m_targets.end())
            return found->second;
        Target &made = m_targets[path];
        // One look per file and run: a file kept by an earlier run, or by
        // another copy that has quit since, goes first.
        const QString keptPath = keptPathOf(path);
        if (!QFileInfo::exists(keptPath))
            return made;
        QFile file(keptPath);
        const auto kept = file.open(QIODevice::ReadOnly) ? WaitingFile::decode(file.readAll()) : std::nullopt;
        if (!kept) {
            // Never overwritten: what it holds may still be wanted by hand.
            const QString aside = keptPath + QStringLiteral(".unreadable");
            QFile::remove(aside);
            file.close();
            QFile::rename(keptPath, aside);
            qDebug().noquote() << QStringLiteral("Error saving conversation: ")
                    + QCoreApplication::translate("Failure", "Unreadable waiting entries kept aside as %1").arg(aside);
            return made;
        }
        // A writer still running answers for its own entries.
        const QString hidden = QFileInfo(keptPath).absolutePath();
        QSet<QByteArray> alive;
        QSet<QByteArray> gone;
        for (const Entry &entry : kept->entries) {
            const QByteArray run = runOf(entry.exchange);
            if (!alive.contains(run) && !gone.contains(run))
                (runIsAlive(hidden, run) ? alive : gone).insert(run);
            if (gone.contains(run)) {
                made.entries.append(entry);
                made.owned.insert(entry.exchange);
            }
        }
        // The placement names the file's first entries; it holds only when they are all ours.
        if (made.entries.size() == kept->entries.size())
            made.placement = kept->placement;
        made.head = kept->head;
        made.kept = made.entries.size();
        made.keptFileExists = true;
        return made;
    }

    // Writes this run's entries of the log to its kept file, first, with the
    // other writers' entries that the file holds behind them; a file left with
    // nothing goes. Read, merged and replaced under a lock, so two writers
    // never drop each other's entries.
    QString storeKept(const QString &path, Target &target, const QList<Entry> &ours, const Placement &placement)
    {
        const QString keptPath = keptPathOf(path);
        const QString hidden = QFileInfo(keptPath).absolutePath();
        std::optional<QLockFile> lock;
        if (QFileInfo::exists(hidden)) {
            lock.emplace(keptPath + QStringLiteral(".lock"));
            lock->setStaleLockTime(int(milliseconds(seconds(5)).count()));
            if (!lock->tryLock(int(retryLockWait.count())))
                return QCoreApplication::translate("Failure", "Could not lock %1").arg(keptPath);
        }
        QList<Entry> others;
        QFile file(keptPath);
        if (file.exists() && file.open(QIODevice::ReadOnly)) {
            if (const auto kept = WaitingFile::decode(file.readAll())) {
                for (const Entry &entry : kept->entries) {
                    if (!target.owned.contains(entry.exchange))
                        others.append(entry);
                }
            }
            file.close();
        }
        if (ours.isEmpty())
            releaseMarkIfIdle(hidden);
        if (ours.isEmpty() && others.isEmpty())
            return DurableFile::remove(keptPath);
        // Marked before the entries show, so no other writer takes them up meanwhile.
        if (!ours.isEmpty() && lock)
            markRunning(hidden);
        const QString failure = DurableFile::replace(
            keptPath, WaitingFile::encode({ours + others, ours.isEmpty() ? Placement{} : placement, target.head}));
        if (failure.isEmpty() && !ours.isEmpty())
            markRunning(hidden);
        return failure;
    }

    // Once this run keeps nothing in the hidden folder, its mark goes.
    void releaseMarkIfIdle(const QString &hidden)
    {
        for (const auto &[path, target] : m_targets) {
            if (!target.entries.isEmpty() && QFileInfo(keptPathOf(path)).absolutePath() == hidden)
                return;
        }
        m_runMarks.erase(hidden);
    }

    void markRunning(const QString &hidden)
    {
        std::unique_ptr<QLockFile> &mark = m_runMarks[hidden];
        if (mark && mark->isLocked())
            return;
        mark = std::make_unique<QLockFile>(runMarkPath(hidden, thisRun()));
        mark->setStaleLockTime(0);
        mark->tryLock(0);
    }

    // Appends the waiting entries of the file and `fresh` in one write, oldest
    // first; whatever does not go in waits, and is kept.
    DurableFile::Outcome write(const QString &folder, const QString &path, Target &target, const Entry *fresh,
                               milliseconds wait)
    {
        if (fresh)
            target.owned.insert(fresh->exchange);
        const bool plain = target.entries.isEmpty() && !target.keptFileExists;
        bool freshQueued = false;
        const auto choose = [&](qint64 size, const DurableFile::Reader &read) -> QByteArray {
            // Decided here, under the lock: another copy may have started the file.
            const QByteArray head = size == 0 ? target.head : QByteArray();
            // The ordinary append: nothing waits, nothing to look at.
            if (plain)
                return fresh ? head + fresh->bytes : QByteArray();
            if (target.placement.holds(target.entries, size, read)) {
                target.entries.remove(0, target.placement.count);
                target.kept = 0;
                target.placement = {};
            }
            QList<Entry> pending = target.entries;
            if (fresh && !freshQueued)
                pending.append(*fresh);
            const QByteArray bytes = WaitingFile::joined(pending, pending.size());
            if (!bytes.isEmpty() && target.keptFileExists) {
                // Where they go, said before they go.
                const Placement placement{size + head.size(), bytes.size(), pending.size()};
                if (storeKept(path, target, pending, placement).isEmpty()) {
                    target.entries = pending;
                    target.kept = pending.size();
                    target.placement = placement;
                    freshQueued = fresh != nullptr;
                }
            }
            return bytes.isEmpty() ? bytes : head + bytes;
        };
        DurableFile::Outcome outcome = DurableFile::appendChosen(path, choose, wait);
        QString failure = outcome.failure.isEmpty() ? QString() : appendFailure(path, outcome.failure);
        // The folder is looked for only when an append fails: a check on every
        // save would be one more system call beside a flush of only a few.
        if (!failure.isEmpty() && !outcome.inFile && !QFileInfo(folder).isDir()) {
            if (QDir().mkpath(folder)) {
                outcome = DurableFile::appendChosen(path, choose, wait);
                failure = outcome.failure.isEmpty() ? QString() : appendFailure(path, outcome.failure);
            } else {
                failure = QCoreApplication::translate("Failure", "Cannot create directory, path = '%1'").arg(folder);
            }
        }
        outcome.failure = failure;
        if (failure.isEmpty() || outcome.inFile) {
            target.entries.clear();
            target.kept = 0;
            target.placement = {};
            if (target.keptFileExists && storeKept(path, target, {}, {}).isEmpty())
                target.keptFileExists = QFileInfo::exists(keptPathOf(path));
            return outcome;
        }
        if (fresh && !freshQueued)
            target.entries.append(*fresh);
        target.reason = failure;
        target.failedAt = ++m_failures;
        keep(path, target);
        return outcome;
    }

    // Waiting entries outlive the process: a copy of them goes beside the log.
    void keep(const QString &path, Target &target)
    {
        if (target.kept == target.entries.size())
            return;
        if (storeKept(path, target, target.entries, target.placement).isEmpty()) {
            target.kept = target.entries.size();
            target.keptFileExists = true;
        }
    }

    // Versions before the hidden folder kept each log's note beside it, where
    // researchers saw it: an idle one goes, one naming an append moves in.
    static void moveOldNotes(const QString &folder)
    {
        const QDir logs(folder);
        const QStringList notes =
            logs.entryList({QStringLiteral(".chat_*.pending")}, QDir::Files | QDir::Hidden | QDir::System);
        for (const QString &name : notes) {
            QFile old(logs.filePath(name));
            const QString note = DurableFile::notePath(logs.filePath(name.mid(1).chopped(qstrlen(".pending"))));
            const QByteArray text = old.open(QIODevice::ReadOnly) ? old.readAll() : QByteArray();
            old.close();
            if (text.trimmed().isEmpty() || QFileInfo::exists(note) || DurableFile::replace(note, text).isEmpty())
                old.remove();
        }
    }

    std::map<QString, Target> m_targets;
    // This run's mark in each hidden folder where it keeps entries.
    std::map<QString, std::unique_ptr<QLockFile>> m_runMarks;
    quint64 m_serial = 0;
    quint64 m_failures = 0;
};

LogBacklog::Writer &LogBacklog::writer()
{
    // Never destroyed: the writer's last jobs may still run while the process
    // ends, after the statics made later than the pool are gone.
    static Writer *state = new Writer;
    return *state;
}

LogBacklog::LogBacklog()
{
    m_retry.setInterval(retryPeriod);
    connect(&m_retry, &QTimer::timeout, this, [this] { startDetached(retryTask()); });
    if (QCoreApplication *application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &LogBacklog::keepForNextStart);
}

LogBacklog *LogBacklog::instance()
{
    static LogBacklog *backlog = new LogBacklog;
    return backlog;
}

LogBacklog *LogBacklog::create(QQmlEngine *, QJSEngine *)
{
    auto backlog = instance();
    QJSEngine::setObjectOwnership(backlog, QJSEngine::CppOwnership);
    return backlog;
}

LogBacklog::TurnInFlight::TurnInFlight()
{
    instance()->turnStarted();
}

LogBacklog::TurnInFlight::~TurnInFlight()
{
    instance()->turnEnded();
}

LogBacklog::SaveInFlight::SaveInFlight()
{
    instance()->saveStarted();
}

LogBacklog::SaveInFlight::~SaveInFlight()
{
    instance()->saveEnded();
}

void LogBacklog::saveStarted()
{
    ++m_savesRunning;
    Q_EMIT changed();
}

void LogBacklog::saveEnded()
{
    --m_savesRunning;
    Q_EMIT changed();
}

bool LogBacklog::wouldLoseOnQuit(bool savingEnabled) const
{
    return m_waiting > 0 || m_savesRunning > 0 || (savingEnabled && m_repliesComing > 0);
}

void LogBacklog::checkBeforeClose()
{
    startDetached(checkBeforeCloseTask());
}

QCoro::Task<> LogBacklog::checkBeforeCloseTask()
{
    bool saving = true;
    try {
        const auto storage = std::make_shared<StorageService>();
        saving = co_await storage->isSavingEnabled();
    } catch (const std::exception &) {
        // Unknown: a reply still coming may well be logged.
    }
    const bool savingBefore = std::exchange(m_savingAtCheck, saving);
    if (savingBefore != saving)
        Q_EMIT changed();
    QMetaObject::invokeMethod(
        this, [this, saving] { Q_EMIT closeChecked(wouldLoseOnQuit(saving)); }, Qt::QueuedConnection);
}

void LogBacklog::turnStarted()
{
    ++m_repliesComing;
    Q_EMIT changed();
}

void LogBacklog::turnEnded()
{
    --m_repliesComing;
    Q_EMIT changed();
}

QByteArray LogBacklog::newExchange()
{
    static std::atomic<quint64> counter{0};
    return thisRun() + '-' + QByteArray::number(++counter);
}

bool LogBacklog::replyAtRiskOnQuit() const
{
    return m_savesRunning > 0 || (m_savingAtCheck && m_repliesComing > 0);
}

quint64 LogBacklog::resets()
{
    return resetCount.load();
}

QCoro::Task<LogBacklog::Written> LogBacklog::append(QString folder, QString path, QByteArray entry, QByteArray exchange,
                                                    quint64 resetsAtStart, QByteArray head)
{
    auto job = QtConcurrent::run(&fileWriter(), [folder, path, entry, exchange, resetsAtStart, head] {
        if (resetsAtStart != resetCount.load())
            return std::pair{Written{}, writer().snapshot()};
        const Written written = writer().append(folder, path, entry, exchange, head);
        return std::pair{written, writer().snapshot()};
    });
    const auto result = co_await finishedWithin<std::pair<Written, Snapshot>>(
        job, jobDeadline(), [this](std::pair<Written, Snapshot> late) { stallEnded(late.second); });
    if (!result) {
        // The entry is still in the writer's queue: it waits, unkept.
        stallStarted();
        co_return Written{stalledText(), true};
    }
    apply(result->second);
    co_return result->first;
}

void LogBacklog::stallStarted()
{
    ++m_stalled;
    update();
}

void LogBacklog::stallEnded(const Snapshot &snapshot)
{
    --m_stalled;
    if (snapshot.serial > m_shownSerial) {
        m_shownSerial = snapshot.serial;
        m_snapshot = snapshot;
    }
    update();
}

QCoro::Task<> LogBacklog::retryTask()
{
    // Behind a stalled job a retry would only queue up.
    if (m_retrying || m_stalled > 0)
        co_return;
    m_retrying = true;
    auto job = QtConcurrent::run(&fileWriter(), [] {
        writer().retryAll();
        return writer().snapshot();
    });
    const auto snapshot = co_await finishedWithin<Snapshot>(job, jobDeadline(), [this](Snapshot late) { apply(late); });
    m_retrying = false;
    if (snapshot)
        apply(*snapshot);
}

void LogBacklog::resumeKept()
{
    startDetached(resumeTask());
}

QCoro::Task<> LogBacklog::resumeTask()
{
    QString folder;
    try {
        folder = co_await std::make_shared<StorageService>()->getChatDirectory();
    } catch (const std::exception &) {
        // Without a documents folder there is nothing kept to write either.
        co_return;
    }
    auto job = QtConcurrent::run(&fileWriter(), [folder] {
        writer().resume(folder);
        return writer().snapshot();
    });
    const auto snapshot = co_await finishedWithin<Snapshot>(job, jobDeadline(), [this](Snapshot late) { apply(late); });
    if (snapshot)
        apply(*snapshot);
}

QCoro::Task<QString> LogBacklog::discardAll(QString folder, std::function<QString()> removeLogs)
{
    // Raised before the job is queued: a save that takes the count from now on
    // began after the reset, and every earlier one's appends, queued before the
    // job or after it, are either deleted by it or dropped.
    ++resetCount;
    auto job = QtConcurrent::run(&fileWriter(), [folder, removeLogs] {
        const QString failure = writer().discard(folder, removeLogs);
        return std::pair{failure, writer().snapshot()};
    });
    const auto result = co_await finishedWithin<std::pair<QString, Snapshot>>(
        job, jobDeadline(), [this](std::pair<QString, Snapshot> late) { apply(late.second); });
    if (!result)
        co_return stalledText();
    apply(result->second);
    co_return result->first;
}

void LogBacklog::keepForNextStart()
{
    // Another copy's lock is not waited for at quit: what cannot be written
    // now waits, kept for the next start, so the process ends in moments.
    DurableFile::stopWaitingForLocks();
    fileWriter().start([] { writer().keepAll(); });
    fileWriter().waitForDone(int(quitWait.count()));
}

void LogBacklog::apply(const Snapshot &snapshot)
{
    if (snapshot.serial <= m_shownSerial)
        return;
    m_shownSerial = snapshot.serial;
    m_snapshot = snapshot;
    update();
}

// Told at every update, even an unchanged one: the window's status words the
// counts again, in the language shown now.
void LogBacklog::update()
{
    // A stalled append's exchange is in no snapshot yet, and kept nowhere.
    m_waiting = m_snapshot.waiting + m_stalled;
    m_unkept = m_snapshot.unkept + m_stalled;
    m_reason = m_stalled > 0 ? stalledText() : m_snapshot.reason;
    if (m_waiting > 0 && !m_retry.isActive())
        m_retry.start();
    else if (m_waiting == 0)
        m_retry.stop();
    Q_EMIT changed();
}

void LogBacklog::setRetryPeriodForTests(milliseconds period)
{
    retryPeriod = period;
    instance()->m_retry.setInterval(period);
}

void LogBacklog::setLockWaitForTests(milliseconds wait)
{
    lockWaitMs = wait.count();
}

void LogBacklog::setWriteSlackForTests(milliseconds slack)
{
    writeSlack = slack;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>

/// The study log's exchanges that are not on disk yet: the entries whose append
/// failed, and the chat turns whose reply is still coming.
///
/// Every append to a log goes through here, on one writer thread, so entries
/// reach each file in the order they were asked for. An entry that cannot be
/// written waits, in order, per file, kept durably in the log folder's hidden
/// folder; it is written before anything newer for its file, at the next append
/// and every few seconds, and at the next start when the program quits first.
/// It counts how many exchanges wait and why, for the window's `LogStatus` to
/// tell; the window asks before it closes only while closing would cost
/// something that would be written: an exchange waiting, a save still writing
/// or translating, or, with saving on, a reply still coming.
class LogBacklog : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int waiting READ waiting NOTIFY changed)
    Q_PROPERTY(QString reason READ reason NOTIFY changed)
    Q_PROPERTY(int repliesComing READ repliesComing NOTIFY changed)
    Q_PROPERTY(bool unsaved READ isUnsaved NOTIFY changed)

public:
    /// Held by a chat turn from its request until its exchange is logged.
    class TurnInFlight
    {
    public:
        TurnInFlight();
        ~TurnInFlight();
        TurnInFlight(const TurnInFlight &) = delete;
        TurnInFlight &operator=(const TurnInFlight &) = delete;
    };

    /// Held by a save from the moment it knows it will write (saving is on)
    /// until its last entry, translations included, is appended or waits.
    class SaveInFlight
    {
    public:
        SaveInFlight();
        ~SaveInFlight();
        SaveInFlight(const SaveInFlight &) = delete;
        SaveInFlight &operator=(const SaveInFlight &) = delete;
    };

    /// How one entry's append ended.
    struct Written {
        /// Empty when the entry is in the log.
        QString failure;
        /// The entry waits to be written: nothing is lost.
        bool waiting = false;
    };

    static LogBacklog *instance();
    static LogBacklog *create(QQmlEngine *, QJSEngine *);

    /// Exchanges with an entry waiting to be written.
    int waiting() const { return m_waiting; }
    /// Why the latest of them could not be written.
    QString reason() const { return m_reason; }
    int repliesComing() const { return m_repliesComing; }
    /// Saves that will write and have not finished.
    int savesRunning() const { return m_savesRunning; }
    /// Something is not on disk yet: an exchange waits, a save runs or a reply is coming.
    bool isUnsaved() const { return m_waiting > 0 || m_repliesComing > 0 || m_savesRunning > 0; }
    /// Whether quitting now would cost something the program would write; a
    /// reply still coming counts only while `savingEnabled`.
    bool wouldLoseOnQuit(bool savingEnabled) const;
    /// Exchanges waiting that could not be kept for the next start either.
    int unkept() const { return m_unkept; }
    /// A save still runs, or, with saving on at the latest `checkBeforeClose`,
    /// a reply is still coming.
    bool replyAtRiskOnQuit() const;

    /// Reads the saving switch and answers with `closeChecked`, always after
    /// the caller has returned (the window asks from inside its close event).
    /// An unreadable switch counts as on.
    Q_INVOKABLE void checkBeforeClose();

    /// A new name for the entries of one exchange, so that its entry in the log
    /// and in the translated copy count once.
    static QByteArray newExchange();

    /// How many resets (`discardAll`) have been asked for; a save takes it
    /// when it starts and hands it to each of its appends.
    static quint64 resets();

    /// Appends an entry of `exchange` to the log at `path` in `folder` (made
    /// when missing) after whatever waits for that file. A non-empty `head`
    /// goes first into a file that is missing or empty when its entries are
    /// written, so it is there once even when they waited. An entry of a save
    /// that began before a reset (`resetsAtStart` older than `resets()` when
    /// its turn on the writer thread comes) is dropped: the reset deleted that
    /// save's other entries, and nothing may bring them back. Never raises.
    QCoro::Task<Written> append(QString folder, QString path, QByteArray entry, QByteArray exchange,
                                quint64 resetsAtStart, QByteArray head = {});

    /// At start-up: writes what an earlier run left waiting, and moves the
    /// notes older versions kept beside the logs into the hidden folder.
    void resumeKept();

    /// For "Reset All Data": forgets every waiting exchange, deletes the hidden
    /// folder, then runs `removeLogs` on the writer thread, so no append runs
    /// meanwhile; every save begun before it writes nothing more, its
    /// translations still coming included. Yields the first failure.
    QCoro::Task<QString> discardAll(QString folder, std::function<QString()> removeLogs);

    /// Shortens the wait between tries so tests need not wait seconds.
    static void setRetryPeriodForTests(std::chrono::milliseconds period);
    /// Shortens how long an append waits for another copy's lock on the file.
    static void setLockWaitForTests(std::chrono::milliseconds wait);
    /// Shortens how long, beyond the lock wait, a save waits for the writer
    /// thread before it counts its entry as waiting.
    static void setWriteSlackForTests(std::chrono::milliseconds slack);

Q_SIGNALS:
    /// The counts were taken again (they may be the same).
    void changed();
    /// The answer to `checkBeforeClose`: true when the window must ask first.
    void closeChecked(bool mustAsk);

private:
    LogBacklog();

    /// The writer's state after a job, numbered in the order the jobs ran.
    struct Snapshot {
        quint64 serial = 0;
        int waiting = 0;
        int unkept = 0;
        QString reason;
    };
    class Writer;
    static Writer &writer();
    void apply(const Snapshot &snapshot);
    /// Counts the latest snapshot together with the stalled appends.
    void update();
    void stallStarted();
    void stallEnded(const Snapshot &snapshot);
    void turnStarted();
    void turnEnded();
    void saveStarted();
    void saveEnded();
    QCoro::Task<> checkBeforeCloseTask();
    QCoro::Task<> retryTask();
    QCoro::Task<> resumeTask();
    /// On quit: what waits but is not kept yet is tried once more.
    void keepForNextStart();

    int m_waiting = 0;
    int m_unkept = 0;
    // Appends whose job has not finished by its deadline (a hanging drive).
    int m_stalled = 0;
    QString m_reason;
    int m_repliesComing = 0;
    int m_savesRunning = 0;
    // The saving switch as the latest close check read it.
    bool m_savingAtCheck = true;
    // The newest writer state shown; one that arrives late is older.
    quint64 m_shownSerial = 0;
    Snapshot m_snapshot;
    bool m_retrying = false;
    QTimer m_retry;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/study_lock.h"

#include "services/failure.h"
#include "services/preference_keys.h"
#include "services/preference_store.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

using namespace std::chrono;

namespace {

const QString scheme = QStringLiteral("pbkdf2-sha256");
constexpr int saltBytes = 16;
constexpr int digestBytes = 32;

// The count as last read, written or made here: a store that cannot be written
// (a full disk) must not grant fresh tries, so the lock follows whichever of
// this count and the stored one is higher. The lock-out runs on a monotonic
// deadline, so moving the wall clock within this run neither ends nor
// lengthens it; the stored end only carries it to another run or copy.
struct Tries {
    int wrongInARow = 0;
    int lockOuts = 0;
    QDeadlineTimer lockedUntil{0};
    milliseconds lockOutTime = StudyLock::lockOutTime;
    // The stored end last taken up or written here; only another one starts
    // a lock-out, so an end stored far ahead is not taken up at every read.
    qint64 storedLockedUntilMs = 0;
    QString storeFailure;
    // The credential store answered that it holds no digest.
    bool digestAbsent = false;
};

Tries &tries()
{
    static Tries state;
    return state;
}

int &newDigestRounds()
{
    static int rounds = StudyLock::digestRounds;
    return rounds;
}

qint64 wallClockMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// Doubling from the first lock-out's length, so that each round of five tries
// costs more time than the one before.
milliseconds lockOutLength(int lockOuts)
{
    const milliseconds first = tries().lockOutTime;
    const int doublings = std::clamp(lockOuts - 1, 0, 16);
    const milliseconds doubled{first.count() << doublings};
    return std::min(doubled, std::max(first, milliseconds(StudyLock::longestLockOut)));
}

// A stored end is taken at most one lock-out ahead: a clock set back, or a
// file edited, must not shut the prompt for longer.
QDeadlineTimer deadlineFromStored(qint64 lockedUntilMs)
{
    const milliseconds longest = lockOutLength(std::max(tries().lockOuts, 1));
    const milliseconds left{std::clamp<qint64>(lockedUntilMs - wallClockMs(), 0, longest.count())};
    return QDeadlineTimer(left, Qt::PreciseTimer);
}

// A failed write is remembered, not raised: the count in memory holds meanwhile.
QCoro::Task<> storeTries(int wrongInARow, qint64 lockedUntilMs, int lockOuts)
{
    PreferenceStore &store = PreferenceStore::instance();
    QString failure;
    try {
        co_await store.setNumber(Preferences::researcherPinWrongTries, wrongInARow);
        co_await store.setNumber(Preferences::researcherPinLockedUntil, lockedUntilMs);
        co_await store.setNumber(Preferences::researcherPinLockOuts, lockOuts);
    } catch (const std::exception &e) {
        failure = failureText(e);
    }
    tries().storeFailure = failure;
}

QByteArray derive(const QString &pin, const QByteArray &salt, int rounds)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, pin.toUtf8(), salt, rounds, digestBytes);
}

// A try must not reveal by its timing how much of the digest it got right.
bool equalInConstantTime(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace

QString StudyLock::digest(const QString &pin, int rounds)
{
    QByteArray salt(saltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), saltBytes / sizeof(quint32));
    return QStringList{scheme, QString::number(rounds), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(derive(pin, salt, rounds).toBase64())}
        .join(QLatin1Char('$'));
}

bool StudyLock::matches(const QString &pin, const QString &storedDigest)
{
    const QStringList parts = storedDigest.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != scheme)
        return false;
    bool isNumber = false;
    const int rounds = parts[1].toInt(&isNumber);
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts[3].toLatin1());
    if (!isNumber || rounds <= 0 || salt.isEmpty() || expected.size() != digestBytes)
        return false;
    return equalInConstantTime(derive(pin, salt, rounds), expected);
}

QCoro::Task<bool> StudyLock::isSet()
{
    PreferenceStore &store = PreferenceStore::instance();
    try {
        if (co_await store.flag(Preferences::researcherPinSet))
            co_return true;
    } catch (const std::exception &) {
        // A mark that cannot be read counts as set: the lock fails closed.
        co_return true;
    }
    // A damaged or missing preference file loses the mark but not the digest,
    // which then says that a PIN is set. A digest found absent stays so until
    // this run sets one, so the gear asks the credential store once per run.
    if (tries().digestAbsent)
        co_return false;
    try {
        const bool present = !(co_await store.text(Preferences::researcherPin)).isEmpty();
        tries().digestAbsent = !present;
        co_return present;
    } catch (const std::exception &) {
        // A credential store that cannot be asked keeps the API keys too: the
        // setup form and the settings can then store nothing behind the lock.
        co_return false;
    }
}

QCoro::Task<> StudyLock::setPin(QString pin)
{
    if (pin.size() < minPinLength)
        throw Failure(tooShortText());
    // A named future: GCC 12 destroys a lambda's captures twice inside co_await.
    auto digesting = QtConcurrent::run(&StudyLock::digest, pin, newDigestRounds());
    const QString stored = co_await digesting;
    tries().digestAbsent = false;
    co_await PreferenceStore::instance().setText(Preferences::researcherPin, stored);
    co_await PreferenceStore::instance().setFlag(Preferences::researcherPinSet, true);
}

QString StudyLock::tooShortText()
{
    return QCoreApplication::translate("StudyLock", "The PIN must have at least %n character(s)", nullptr,
                                       minPinLength);
}

QCoro::Task<> StudyLock::removePin()
{
    co_await PreferenceStore::instance().setFlag(Preferences::researcherPinSet, false);
    co_await PreferenceStore::instance().setText(Preferences::researcherPin, QString());
    co_await storeTries(0, 0, 0);
    Tries &state = tries();
    state.wrongInARow = 0;
    state.lockOuts = 0;
    state.lockedUntil = QDeadlineTimer(0);
    state.storedLockedUntilMs = 0;
}

QCoro::Task<> StudyLock::readTries()
{
    PreferenceStore &store = PreferenceStore::instance();
    co_await store.refresh();
    const qint64 wrong = co_await store.number(Preferences::researcherPinWrongTries);
    const qint64 lockedUntilMs = co_await store.number(Preferences::researcherPinLockedUntil);
    const qint64 lockOuts = co_await store.number(Preferences::researcherPinLockOuts);
    Tries &state = tries();
    state.wrongInARow = std::max(state.wrongInARow, int(std::clamp<qint64>(wrong, 0, maxWrongTries)));
    state.lockOuts = std::max(state.lockOuts, int(std::clamp<qint64>(lockOuts, 0, 64)));
    if (lockedUntilMs == state.storedLockedUntilMs)
        co_return;
    state.storedLockedUntilMs = lockedUntilMs;
    // A lock-out running here already is kept: its deadline is the surer one.
    const QDeadlineTimer stored = deadlineFromStored(lockedUntilMs);
    if (stored.remainingTime() > state.lockedUntil.remainingTime())
        state.lockedUntil = stored;
}

QCoro::Task<StudyLock::Verdict> StudyLock::check(QString pin)
{
    if (lockedOutFor() > milliseconds::zero())
        co_return Verdict::LockedOut;
    // A count another copy or an earlier run left goes on from where it was;
    // one that cannot be read leaves the count held here.
    try {
        co_await readTries();
    } catch (const std::exception &) {
    }
    if (lockedOutFor() > milliseconds::zero())
        co_return Verdict::LockedOut;
    // An absent digest reads as empty.
    const QString digestText = co_await PreferenceStore::instance().text(Preferences::researcherPin);
    if (digestText.isEmpty())
        co_return Verdict::Unreadable;
    auto matching = QtConcurrent::run(&StudyLock::matches, pin, digestText);
    const bool right = co_await matching;
    Tries &state = tries();
    if (right) {
        const bool counted = state.wrongInARow != 0 || state.lockOuts != 0;
        state.wrongInARow = 0;
        state.lockOuts = 0;
        if (counted)
            co_await storeTries(0, 0, 0);
        co_return Verdict::Unlocked;
    }
    if (++state.wrongInARow < maxWrongTries) {
        co_await storeTries(state.wrongInARow, 0, state.lockOuts);
        co_return Verdict::Wrong;
    }
    state.wrongInARow = 0;
    ++state.lockOuts;
    const milliseconds length = lockOutLength(state.lockOuts);
    state.lockedUntil = QDeadlineTimer(length, Qt::PreciseTimer);
    state.storedLockedUntilMs = wallClockMs() + length.count();
    co_await storeTries(0, state.storedLockedUntilMs, state.lockOuts);
    co_return Verdict::LockedOut;
}

QString StudyLock::storeFailure()
{
    return tries().storeFailure;
}

milliseconds StudyLock::lockedOutFor()
{
    return milliseconds(std::max<qint64>(tries().lockedUntil.remainingTime(), 0));
}

void StudyLock::setDigestRoundsForTests(int rounds)
{
    newDigestRounds() = rounds > 0 ? rounds : digestRounds;
}

void StudyLock::setLockOutTimeForTests(milliseconds time)
{
    tries() = Tries{};
    tries().lockOutTime = time > milliseconds::zero() ? time : milliseconds(lockOutTime);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/study_lock.h"

#include "services/preference_keys.h"
#include "services/preference_store.h"

#include <QCoroFuture>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>
#include <QtConcurrent/QtConcurrentRun>

using namespace std::chrono;

namespace {

const QString digestKey = Preferences::researcherPin.key();
const QString setKey = Preferences::researcherPinSet.key();
const QString scheme = QStringLiteral("pbkdf2-sha256");
constexpr int saltBytes = 16;
constexpr int digestBytes = 32;

// The program's one prompt: a new chat page must not start the count afresh.
struct Tries {
    int wrongInARow = 0;
    QDeadlineTimer lockedUntil{0};
    milliseconds lockOutTime = StudyLock::lockOutTime;
};

Tries &tries()
{
    static Tries state;
    return state;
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
    try {
        co_return (co_await PreferenceStore::instance().boolean(setKey)).value_or(false);
    } catch (const std::exception &) {
        // A mark of another kind counts as set: the prompt then decides by the
        // digest, and opens when there is none.
        co_return true;
    }
}

QCoro::Task<> StudyLock::setPin(QString pin)
{
    // A named future: GCC 12 destroys a lambda's captures twice inside co_await.
    auto digesting = QtConcurrent::run(&StudyLock::digest, pin, digestRounds);
    const QString stored = co_await digesting;
    co_await PreferenceStore::instance().setText(digestKey, stored);
    co_await PreferenceStore::instance().setBoolean(setKey, true);
}

QCoro::Task<> StudyLock::removePin()
{
    co_await PreferenceStore::instance().setBoolean(setKey, false);
    co_await PreferenceStore::instance().setText(digestKey, QString());
}

QCoro::Task<StudyLock::Verdict> StudyLock::check(QString pin)
{
    if (lockedOutFor() > milliseconds::zero())
        co_return Verdict::LockedOut;
    const std::optional<QString> stored = co_await PreferenceStore::instance().text(digestKey);
    if (!stored || stored->isEmpty())
        co_return Verdict::Unlocked;
    const QString digestText = *stored;
    auto matching = QtConcurrent::run(&StudyLock::matches, pin, digestText);
    const bool right = co_await matching;
    Tries &state = tries();
    if (right) {
        state.wrongInARow = 0;
        co_return Verdict::Unlocked;
    }
    if (++state.wrongInARow < maxWrongTries)
        co_return Verdict::Wrong;
    state.wrongInARow = 0;
    state.lockedUntil = QDeadlineTimer(state.lockOutTime);
    co_return Verdict::LockedOut;
}

milliseconds StudyLock::lockedOutFor()
{
    return milliseconds(tries().lockedUntil.remainingTime());
}

void StudyLock::setLockOutTimeForTests(milliseconds time)
{
    tries() = Tries{0, QDeadlineTimer(0), time > milliseconds::zero() ? time : milliseconds(lockOutTime)};
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/pin_dialog.h"

#include "screens/assign_if_changed.h"
#include "services/failure.h"
#include "services/start_detached.h"
#include "services/study_lock.h"

#include <QPointer>

using namespace std::chrono;

// Turns what StudyLock says about a PIN into the state the prompt shows. Opening the prompt and
// each try start a detached coroutine, which checks its QPointer after the wait because the prompt
// may be gone by then. StudyLock keeps the lock-out itself; updateLockOut copies it here, and the
// timer repeats that until no time is left.
PinDialogState::PinDialogState(QObject *parent)
    : QObject(parent)
{
    _countDown.setTimerType(Qt::PreciseTimer);
    _countDown.setInterval(250);
    connect(&_countDown, &QTimer::timeout, this, &PinDialogState::updateLockOut);
}

PinDialogState::~PinDialogState() = default;

void PinDialogState::_prepare()
{
    // Cleared before updateLockOut, whose lock-out text would otherwise be wiped at once.
    setMessage(QString());
    updateLockOut();
    startDetached(readTriesTask());
}

QCoro::Task<> PinDialogState::readTriesTask()
{
    QPointer guard(this);
    try {
        co_await StudyLock::readTries();
    } catch (const std::exception &) {
        // The try itself reads them again and reports what fails.
        co_return;
    }
    // The tries just read may bring a lock-out that the call in _prepare could not see yet.
    if (guard)
        updateLockOut();
}

void PinDialogState::_unlock(const QString &pin)
{
    // _checking stays set until the verdict is back, so a second press meanwhile is dropped, not
    // queued.
    if (_checking || _lockedOut || pin.isEmpty())
        return;
    startDetached(unlockTask(pin));
}

QCoro::Task<> PinDialogState::unlockTask(QString pin)
{
    QPointer guard(this);
    // Cleared first, so a second wrong try is told as plainly as the first.
    setMessage(QString());
    setChecking(true);
    StudyLock::Verdict verdict = StudyLock::Verdict::Wrong;
    QString failure;
    try {
        verdict = co_await StudyLock::check(pin);
    } catch (const std::exception &e) {
        failure = failureText(e);
    }
    if (!guard)
        co_return;
    setChecking(false);
    if (!failure.isEmpty()) {
        setMessage(unreadableText(failure));
        co_return;
    }
    switch (verdict) {
    case StudyLock::Verdict::Unlocked:
        setMessage(QString());
        Q_EMIT unlocked();
        break;
    case StudyLock::Verdict::Wrong:
        if (StudyLock::storeFailure().isEmpty())
            setMessage(tr("Wrong PIN"));
        else
            setMessage(tr("Wrong PIN. The count of wrong tries could not be saved: %1").arg(StudyLock::storeFailure()));
        break;
    case StudyLock::Verdict::LockedOut:
        updateLockOut();
        break;
    case StudyLock::Verdict::Unreadable:
        setMessage(unreadableText(tr("the credential store did not give it")));
        break;
    }
}

QString PinDialogState::unreadableText(const QString &reason)
{
    return tr("The researcher PIN could not be read: %1").arg(reason);
}

void PinDialogState::updateLockOut()
{
    const milliseconds left = StudyLock::lockedOutFor();
    const bool lockedOut = left > milliseconds::zero();
    if (lockedOut) {
        // Rounded up, so the text never says 0 s while the lock holds: 1 ms left gives (1 + 999) /
        // 1000 = 1, and 1001 ms gives 2.
        const auto seconds = (left.count() + 999) / 1000;
        //: %1 is a number of seconds.
        setMessage(tr("Too many wrong tries. Try again in %1 s.").arg(seconds));
        if (!_countDown.isActive())
            _countDown.start();
    } else {
        _countDown.stop();
        // Clears only as a lock-out ends: readTriesTask can get here after a try has put up "Wrong
        // PIN", which must stay.
        if (_lockedOut)
            setMessage(QString());
    }
    if (lockedOut != _lockedOut) {
        _lockedOut = lockedOut;
        Q_EMIT lockedOutChanged();
    }
}

void PinDialogState::setMessage(const QString &message)
{
    if (assignIfChanged(_message, message))
        Q_EMIT messageChanged();
}

void PinDialogState::setChecking(bool checking)
{
    if (assignIfChanged(_checking, checking))
        Q_EMIT checkingChanged();
}

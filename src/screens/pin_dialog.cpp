// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/pin_dialog.h"

#include "services/failure.h"
#include "services/study_lock.h"

#include <QPointer>

using namespace std::chrono;

PinDialogState::PinDialogState(QObject *parent)
    : QObject(parent)
{
    m_countDown.setTimerType(Qt::PreciseTimer);
    m_countDown.setInterval(250);
    connect(&m_countDown, &QTimer::timeout, this, &PinDialogState::updateLockOut);
}

PinDialogState::~PinDialogState() = default;

void PinDialogState::_prepare()
{
    setMessage(QString());
    updateLockOut();
}

void PinDialogState::_unlock(const QString &pin)
{
    if (m_checking || m_lockedOut || pin.isEmpty())
        return;
    auto task = unlockTask(pin);
    Q_UNUSED(task)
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
        setMessage(QStringLiteral("Error reading the PIN: ") + failure);
        co_return;
    }
    switch (verdict) {
    case StudyLock::Verdict::Unlocked:
        setMessage(QString());
        Q_EMIT unlocked();
        break;
    case StudyLock::Verdict::Wrong:
        setMessage(QStringLiteral("Wrong PIN"));
        break;
    case StudyLock::Verdict::LockedOut:
        updateLockOut();
        break;
    }
}

void PinDialogState::updateLockOut()
{
    const milliseconds left = StudyLock::lockedOutFor();
    const bool lockedOut = left > milliseconds::zero();
    if (lockedOut) {
        const auto seconds = (left.count() + 999) / 1000;
        setMessage(QStringLiteral("Too many wrong tries. Try again in %1 s.").arg(seconds));
        if (!m_countDown.isActive())
            m_countDown.start();
    } else {
        m_countDown.stop();
        if (m_lockedOut)
            setMessage(QString());
    }
    if (lockedOut != m_lockedOut) {
        m_lockedOut = lockedOut;
        Q_EMIT lockedOutChanged();
    }
}

void PinDialogState::setMessage(const QString &message)
{
    if (message == m_message)
        return;
    m_message = message;
    Q_EMIT messageChanged();
}

void PinDialogState::setChecking(bool checking)
{
    if (checking == m_checking)
        return;
    m_checking = checking;
    Q_EMIT checkingChanged();
}

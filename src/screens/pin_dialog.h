// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QTimer>

/// State of the PIN prompt that stands in front of the settings when the
/// researcher has set a PIN: checks each try, says "Wrong PIN", and counts
/// down while five wrong tries in a row keep the prompt locked.
class PinDialogState : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    /// What the prompt says under the field; empty while there is nothing to say.
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    /// A try is being checked (that takes a moment on purpose).
    Q_PROPERTY(bool checking READ isChecking NOTIFY checkingChanged)
    /// Too many wrong tries: the prompt takes none until the count-down ends.
    Q_PROPERTY(bool lockedOut READ isLockedOut NOTIFY lockedOutChanged)

public:
    explicit PinDialogState(QObject *parent = nullptr);
    ~PinDialogState() override;

    QString message() const { return _message; }
    bool isChecking() const { return _checking; }
    bool isLockedOut() const { return _lockedOut; }

    /// The prompt opens: forgets the last message, or shows a lock-out still running.
    Q_INVOKABLE void _prepare();
    /// "Unlock": checks the PIN; `unlocked` follows a right one.
    Q_INVOKABLE void _unlock(const QString &pin);

Q_SIGNALS:
    void messageChanged();
    void checkingChanged();
    void lockedOutChanged();
    void unlocked();

private:
    QCoro::Task<> unlockTask(QString pin);
    QCoro::Task<> readTriesTask();
    static QString unreadableText(const QString &reason);
    void setMessage(const QString &message);
    void setChecking(bool checking);
    /// Shows the lock-out's time left, or ends it.
    void updateLockOut();

    QString _message;
    bool _checking = false;
    bool _lockedOut = false;
    QTimer _countDown;
};

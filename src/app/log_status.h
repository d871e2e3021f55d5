// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

/// The window's side of the log writer: what the error bar says while
/// exchanges wait to be written, and what closing the window would leave
/// unsaved, in words. It follows `LogBacklog`'s counts; the writer itself
/// knows no window.
class LogStatus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The error bar's text while exchanges wait; empty when none does.
    Q_PROPERTY(QString report READ report NOTIFY changed)
    /// What closing the window now would leave unsaved, as of the latest
    /// `LogBacklog::checkBeforeClose`.
    Q_PROPERTY(QString quitWarning READ quitWarning NOTIFY changed)

public:
    /// Made at start, before anything can wait.
    static LogStatus *instance();
    static LogStatus *create(QQmlEngine *, QJSEngine *);

    QString report() const;
    QString quitWarning() const;

Q_SIGNALS:
    void changed();

private:
    LogStatus();
    void update();

    int m_waiting = 0;
    QString m_reason;
    // The error bar's text as last shown from here, to clear only our own.
    QString m_reported;
};

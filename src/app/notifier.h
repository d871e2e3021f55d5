// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QTimer>

/// The window's transient notification bar: one short message at the bottom of
/// the window for a while. It belongs to the window rather than to a page, so a
/// message shown just before a page change stays up on the next page.
class Notifier : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(Kind kind READ kind NOTIFY changed)
    Q_PROPERTY(bool shown READ isShown NOTIFY changed)

public:
    enum Kind { Information, Success, Error };
    Q_ENUM(Kind)

    static Notifier *instance();
    static Notifier *create(QQmlEngine *, QJSEngine *);

    QString text() const { return m_text; }
    Kind kind() const { return m_kind; }
    bool isShown() const { return m_shown; }
    /// How long the current message stays up, in milliseconds.
    int duration() const { return m_timer.interval(); }

    /// Replaces whatever is shown.
    Q_INVOKABLE void show(const QString &text, Notifier::Kind kind = Information, int durationMs = 4000);
    Q_INVOKABLE void dismiss();

Q_SIGNALS:
    void changed();

private:
    Notifier();

    QString m_text;
    Kind m_kind = Information;
    bool m_shown = false;
    QTimer m_timer;
};

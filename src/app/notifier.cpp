// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/notifier.h"

// Holds a single message and a one-shot timer that dismisses it; every change of state is
// announced through one signal.
Notifier::Notifier()
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &Notifier::dismiss);
}

Notifier *Notifier::instance()
{
    static Notifier *notifier = new Notifier;
    return notifier;
}

Notifier *Notifier::create(QQmlEngine *, QJSEngine *)
{
    auto notifier = instance();
    QJSEngine::setObjectOwnership(notifier, QJSEngine::CppOwnership);
    return notifier;
}

void Notifier::show(const QString &text, Notifier::Kind kind, int durationMs)
{
    m_text = text;
    m_kind = kind;
    m_shown = true;
    // Starting a running timer restarts it, so a replacing message gets its full time.
    m_timer.start(durationMs);
    Q_EMIT changed();
}

void Notifier::dismiss()
{
    m_timer.stop();
    if (!m_shown)
        return;
    m_shown = false;
    Q_EMIT changed();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/start_detached.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

#include <functional>

/// What the state of every page shares: whether its page is the one the user
/// sees. A page that is leaving, or lies beneath another, still runs its work
/// to the end, but navigates, notifies and opens dialogs only while it is
/// shown; a notice it must not lose waits until the page shows again.
class PageState : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    /// The view binds it to the page stack. Without a page (true) the state
    /// acts as if shown.
    Q_PROPERTY(bool current READ isCurrent WRITE setCurrent NOTIFY currentChanged)

public:
    using QObject::QObject;

    bool isCurrent() const { return m_current; }
    void setCurrent(bool current);

    /// The test after every wait: the state still lives and its page is shown.
    template<typename State>
    static bool isShown(const QPointer<State> &state)
    {
        return state && state->isCurrent();
    }

protected:
    /// Starts what the user asked for on this page, only while it is shown: a
    /// press that reaches a page on its way out must not act.
    template<typename MakeTask>
    bool startIfShown(MakeTask makeTask)
    {
        if (!m_current)
            return false;
        startDetached(makeTask());
        return true;
    }
    /// Runs `show` now while the page is shown, otherwise once it shows again;
    /// a later call replaces one still waiting, and an empty one drops it.
    void whenShown(std::function<void()> show);

Q_SIGNALS:
    void currentChanged();

private:
    bool m_current = true;
    std::function<void()> m_waiting;
};

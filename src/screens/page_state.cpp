// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/page_state.h"

#include <utility>

// Keeps at most one notice waiting; it leaves m_waiting before it runs, so it may queue another
// without that one being lost.
void PageState::setCurrent(bool current)
{
    if (current == m_current)
        return;
    m_current = current;
    Q_EMIT currentChanged();
    if (m_current && m_waiting)
        std::exchange(m_waiting, nullptr)();
}

void PageState::whenShown(std::function<void()> show)
{
    if (m_current && show)
        show();
    else
        m_waiting = std::move(show);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/log_status.h"

#include "app/notifier.h"
#include "services/log_backlog.h"

#include <QStringList>

#include <utility>

// Turns the log backlog's change signal into error bar messages and into texts for the window.
// Each change runs update(), which compares the new count and reason with the last ones seen to
// decide whether to show, replace or clear the message. report() and quitWarning() keep no text of
// their own and read the backlog on every call.
LogStatus::LogStatus()
{
    connect(LogBacklog::instance(), &LogBacklog::changed, this, &LogStatus::update);
}

LogStatus *LogStatus::instance()
{
    static LogStatus *status = new LogStatus;
    return status;
}

LogStatus *LogStatus::create(QQmlEngine *, QJSEngine *)
{
    LogStatus *status = instance();
    // The instance is shared with C++ code, so the QML engine must not delete it.
    QJSEngine::setObjectOwnership(status, QJSEngine::CppOwnership);
    return status;
}

QString LogStatus::report() const
{
    const LogBacklog *backlog = LogBacklog::instance();
    if (backlog->waiting() == 0)
        return {};
    const QString waiting = tr("%n exchange(s) are waiting and will be written as soon as the log can be written.",
                               nullptr, backlog->waiting());
    return tr("Error saving conversation: %1. %2").arg(backlog->reason(), waiting);
}

QString LogStatus::quitWarning() const
{
    const LogBacklog *backlog = LogBacklog::instance();
    QStringList parts;
    if (backlog->waiting() > 0) {
        parts.append(tr("%n exchange(s) could not be written to the log yet: %1.", nullptr, backlog->waiting())
                         .arg(backlog->reason()));
        parts.append(backlog->unkept() == 0 ? tr("They are kept and will be written when the program starts next.")
                                            : tr("They could not be kept for the next start either, so quitting "
                                                 "now may lose them."));
    }
    if (backlog->replyAtRiskOnQuit())
        parts.append(tr("A reply is still coming or being logged; quitting now may leave it out of the log."));
    return parts.join(QLatin1Char(' '));
}

void LogStatus::update()
{
    const LogBacklog *backlog = LogBacklog::instance();
    const int waitingBefore = std::exchange(m_waiting, backlog->waiting());
    const QString reasonBefore = std::exchange(m_reason, backlog->reason());

    // The bar is the window's: only a message of ours is replaced or cleared.
    Notifier *bar = Notifier::instance();
    // Ownership is judged by text: a bar showing anything other than our last message is left
    // alone.
    const bool ours = bar->isShown() && bar->text() == m_reported;
    // Going from 2 to 3 waiting shows the message again even after it was dismissed; going from 3
    // to 2 for the same reason only refreshes a bar that still shows ours.
    if (m_waiting == 0) {
        if (ours)
            bar->dismiss();
        m_reported.clear();
    } else if (m_waiting > waitingBefore || m_reason != reasonBefore || (ours && report() != m_reported)) {
        m_reported = report();
        bar->show(m_reported, Notifier::Error);
    }
    // Emitted even when count and reason are the same, since quitWarning() also depends on backlog
    // values not compared here.
    Q_EMIT changed();
}

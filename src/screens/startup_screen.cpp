// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/startup_screen.h"

#include "app/notifier.h"
#include "screens/assign_if_changed.h"
#include "services/convai_service.h"
#include "services/failure.h"
#include "services/start_detached.h"
#include "services/study_lock.h"

#include <QPointer>

#include <utility>

StartupScreenState::StartupScreenState(QObject *parent)
    : QObject(parent)
    , _convaiService(std::make_shared<ConvaiService>())
{
}

StartupScreenState::~StartupScreenState() = default;

void StartupScreenState::componentComplete()
{
    // Start once the page sits in the page stack, so the route always has a
    // page to replace, even when the settings are read without waiting.
    QMetaObject::invokeMethod(
        this, [this] { startDetached(_checkConfiguration()); }, Qt::QueuedConnection);
}

void StartupScreenState::_retry()
{
    if (_isLoading)
        return;
    _isLoading = true;
    _setupAfterPin = false;
    Q_EMIT isLoadingChanged();
    if (assignIfChanged(_failure, QString()))
        Q_EMIT failureChanged();
    startDetached(_checkConfiguration());
}

void StartupScreenState::_pinAccepted()
{
    if (std::exchange(_setupAfterPin, false))
        Q_EMIT routeReady(SetupRoute);
}

QCoro::Task<> StartupScreenState::_checkConfiguration()
{
    QPointer guard(this);
    const auto service = _convaiService;
    QString failure;
    try {
        co_await service->loadSettings();
    } catch (const std::exception &e) {
        failure = failureText(e);
    }
    // The setup form stores a new key and character: behind a PIN it must not
    // be where a failed read, or a preference file lost, leads unasked.
    const bool configured = failure.isEmpty() && service->isConfigured();
    const bool locked = !configured && co_await StudyLock::isSet();
    if (!guard)
        co_return;

    _isLoading = false;
    Q_EMIT isLoadingChanged();
    if (configured || (failure.isEmpty() && !locked)) {
        Q_EMIT routeReady(configured ? ChatRoute : SetupRoute);
        co_return;
    }
    if (failure.isEmpty()) {
        if (assignIfChanged(_failure,
                            tr("The settings are missing, but a researcher PIN is set. Enter the PIN "
                               "to set up the program again.")))
            Q_EMIT failureChanged();
        _setupAfterPin = true;
        Q_EMIT pinRequested(tr("Enter the PIN to set up the program again."));
        co_return;
    }
    // A store that cannot be read must not leave the user on "Loading..." for ever.
    const QString message = tr("Error loading settings: %1").arg(failure);
    Notifier::instance()->show(message, Notifier::Error);
    if (locked) {
        if (assignIfChanged(_failure, message))
            Q_EMIT failureChanged();
        co_return;
    }
    Q_EMIT routeReady(SetupRoute);
}

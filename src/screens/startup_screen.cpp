// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/startup_screen.h"

#include "app/notifier.h"
#include "services/convai_service.h"
#include "services/failure.h"
#include "services/start_detached.h"

#include <QPointer>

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
    if (!guard)
        co_return;

    _isLoading = false;
    Q_EMIT isLoadingChanged();
    // A store that cannot be read must not leave the user on "Loading..." for
    // ever: say why, and let the setup page store fresh values.
    if (!failure.isEmpty()) {
        Notifier::instance()->show(tr("Error loading settings: %1").arg(failure), Notifier::Error);
        Q_EMIT routeReady(SetupRoute);
        co_return;
    }
    Q_EMIT routeReady(service->isConfigured() ? ChatRoute : SetupRoute);
}

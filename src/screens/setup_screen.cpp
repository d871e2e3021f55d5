// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/setup_screen.h"

#include "app/notifier.h"
#include "screens/assign_if_changed.h"
#include "services/convai_service.h"
#include "services/failure.h"
#include "services/start_detached.h"

#include <QPointer>

// Saves the typed key and character ID through a ConvaiService and emits setupCompleted() once
// both saving steps succeed. _completeSetup() starts the coroutine unless one is already loading;
// it checks the input, raises the loading flag and saves, then either signals success or shows the
// error and lowers the flag.
SetupScreenState::SetupScreenState(QObject *parent)
    : PageState(parent)
    , _convaiService(std::make_shared<ConvaiService>())
{
}

SetupScreenState::~SetupScreenState() = default;

void SetupScreenState::setApiKeyController(const QString &text)
{
    if (assignIfChanged(_apiKeyController, text))
        Q_EMIT apiKeyControllerChanged();
}

void SetupScreenState::setCharacterIdController(const QString &text)
{
    if (assignIfChanged(_characterIdController, text))
        Q_EMIT characterIdControllerChanged();
}

void SetupScreenState::setShowApiKey(bool show)
{
    if (assignIfChanged(_showApiKey, show))
        Q_EMIT showApiKeyChanged();
}

void SetupScreenState::_completeSetup()
{
    // A page already giving way to the chat stores and shows nothing more.
    if (!_isLoading)
        startIfShown([this] { return completeSetupTask(); });
}

QCoro::Task<> SetupScreenState::completeSetupTask()
{
    // Copies, so edits made during the save do not mix into it; input of blanks only counts as
    // missing.
    const QString apiKey = _apiKeyController.trimmed();
    const QString characterId = _characterIdController.trimmed();
    if (apiKey.isEmpty()) {
        _showError(tr("Please enter your API key"));
        co_return;
    }
    if (characterId.isEmpty()) {
        _showError(tr("Please enter a character ID"));
        co_return;
    }
    // Raised after validation, so a rejected form stays usable, and before the first await, so a
    // second press is ignored.
    _setLoading(true);

    QPointer guard(this);
    // Keeps the service alive in the coroutine even if the page is destroyed meanwhile.
    const auto service = _convaiService;
    QString failure;
    try {
        // If this throws, saveCharacter() is not attempted.
        co_await service->saveSettings(apiKey, characterId);
        co_await service->saveCharacter(characterId);
    } catch (const std::exception &e) {
        failure = failureText(e);
    }
    if (!isShown(guard))
        co_return;

    if (failure.isEmpty()) {
        Notifier::instance()->show(tr("Setup completed successfully!"), Notifier::Success);
        // The button stays busy: the page is leaving, and a second press during
        // its exit would open a second chat.
        Q_EMIT setupCompleted();
        co_return;
    }
    _showError(tr("Error saving settings: %1").arg(failure));
    // Lowered only on failure, so the user can try again.
    _setLoading(false);
}

void SetupScreenState::_showError(const QString &message)
{
    Notifier::instance()->show(message, Notifier::Error);
}

void SetupScreenState::_setLoading(bool loading)
{
    if (assignIfChanged(_isLoading, loading))
        Q_EMIT isLoadingChanged();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/convai_service.h"

#include "services/preference_store.h"

namespace {

PreferenceStore &store()
{
    return PreferenceStore::instance();
}

} // namespace

ConvaiService::ConvaiService(QUrl apiBase)
    : m_apiBase(std::move(apiBase))
{
}

QCoro::Task<> ConvaiService::loadSettings()
{
    const auto self = shared_from_this();
    const auto apiKey = co_await store().text(QStringLiteral("api_key"));
    const auto characterId = co_await store().text(QStringLiteral("character_id"));
    m_apiKey = apiKey.value_or(QString());
    m_characterId = characterId.value_or(QString());
}

QCoro::Task<> ConvaiService::saveSettings(QString apiKey, QString characterId)
{
    const auto self = shared_from_this();
    co_await store().setText(QStringLiteral("api_key"), apiKey);
    co_await store().setText(QStringLiteral("character_id"), characterId);
    m_apiKey = apiKey;
    m_characterId = characterId;
}

bool ConvaiService::isConfigured() const
{
    return !m_apiKey.isEmpty() && !m_characterId.isEmpty();
}

QCoro::Task<bool> ConvaiService::isSupervisedModeEnabled()
{
    co_return (co_await store().boolean(QStringLiteral("supervised_mode"))).value_or(false);
}

QCoro::Task<> ConvaiService::setSupervisedModeEnabled(bool enabled)
{
    co_await store().setBoolean(QStringLiteral("supervised_mode"), enabled);
}

QCoro::Task<bool> ConvaiService::isTimedExperimentEnabled()
{
    co_return (co_await store().boolean(QStringLiteral("timed_experiment_enabled"))).value_or(false);
}

QCoro::Task<> ConvaiService::setTimedExperimentEnabled(bool enabled)
{
    co_await store().setBoolean(QStringLiteral("timed_experiment_enabled"), enabled);
}

QCoro::Task<int> ConvaiService::getExperimentDurationMinutes()
{
    co_return static_cast<int>((co_await store().integer(QStringLiteral("experiment_duration_minutes"))).value_or(5));
}

QCoro::Task<> ConvaiService::setExperimentDurationMinutes(int minutes)
{
    co_await store().setInteger(QStringLiteral("experiment_duration_minutes"), minutes);
}

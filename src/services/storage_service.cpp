// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/storage_service.h"

#include "services/preference_store.h"

QCoro::Task<bool> StorageService::isSavingEnabled()
{
    co_return (co_await PreferenceStore::instance().boolean(QStringLiteral("save_conversations"))).value_or(false);
}

QCoro::Task<> StorageService::setSavingEnabled(bool enabled)
{
    co_await PreferenceStore::instance().setBoolean(QStringLiteral("save_conversations"), enabled);
}

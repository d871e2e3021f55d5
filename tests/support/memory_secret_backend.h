// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/secret_backend.h"

#include <QHash>
#include <chrono>

/// A credential store in memory, so most tests need no D-Bus session. Setting
/// `available` to false makes every call fail the way a missing store does.
class MemorySecretBackend final : public SecretBackend
{
public:
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

    QHash<QString, QString> secrets;
    bool available = true;
    /// Each read answers after this long, as a credential store that is slow to unlock does.
    std::chrono::milliseconds readDelay{0};
};

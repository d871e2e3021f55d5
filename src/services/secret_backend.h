// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>
#include <QString>
#include <optional>

/// Where API keys live: the operating system's credential store in the program,
/// an in-memory table in tests. Every call may fail with a Failure whose text
/// says the credential store is unavailable; none ever falls back to plain text.
class SecretBackend
{
public:
    virtual ~SecretBackend() = default;

    /// The stored secret, or nothing when none is stored under the key.
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    virtual QCoro::Task<> write(QString key, QString value) = 0;
    /// Removing an absent key is no failure.
    virtual QCoro::Task<> remove(QString key) = 0;
};

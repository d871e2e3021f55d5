// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/secret_backend.h"

/// Secrets in the platform credential store through QtKeychain (Secret Service on
/// Linux, Credential Manager on Windows, Keychain on macOS).
class KeychainSecretBackend final : public SecretBackend
{
public:
    explicit KeychainSecretBackend(QString service = QStringLiteral("Parlavox"));

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

private:
    QString m_service;
};

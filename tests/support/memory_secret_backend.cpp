// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/memory_secret_backend.h"

#include "services/failure.h"

#include <QCoroTimer>

namespace {

// Keeps secrets in a hash for tests. Every operation passes through check, which throws Failure
// while the store is marked unavailable.
void check(bool available)
{
    if (!available)
        throw Failure(QStringLiteral("The system credential store is not available (test)"));
}

} // namespace

QCoro::Task<std::optional<QString>> MemorySecretBackend::read(QString key)
{
    if (readDelay.count() > 0)
        co_await QCoro::sleepFor(readDelay);
    // Checked after the delay, so a store that becomes unavailable while a read waits still fails
    // that read.
    check(available);
    if (!secrets.contains(key))
        co_return std::nullopt;
    co_return secrets.value(key);
}

QCoro::Task<> MemorySecretBackend::write(QString key, QString value)
{
    check(available);
    secrets.insert(key, value);
    co_return;
}

QCoro::Task<> MemorySecretBackend::remove(QString key)
{
    check(available);
    secrets.remove(key);
    co_return;
}

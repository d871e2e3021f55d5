// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/keychain_secret_backend.h"

#include "services/failure.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <memory>
#include <qt6keychain/keychain.h>

namespace {

using JobPtr = std::unique_ptr<QKeychain::Job, QScopedPointerDeleteLater>;

Failure unavailable(const QKeychain::Job &job)
{
    return Failure(QCoreApplication::translate("Failure", "The system credential store is not available (%1)")
                       .arg(job.errorString()));
}

// QtKeychain names a Windows credential by its key alone and drops the service,
// so a bare "api_key" would be shared with every other program that stores one.
QString storedKey(const QString &service, const QString &key)
{
#ifdef Q_OS_WIN
    return service + QLatin1Char('/') + key;
#else
    Q_UNUSED(service);
    return key;
#endif
}

// The job owns no parent and lives in the coroutine frame, so it outlives every
// caller that may have gone away while the credential store was answering.
template<typename J>
std::unique_ptr<J, QScopedPointerDeleteLater> makeJob(const QString &service, const QString &key)
{
    std::unique_ptr<J, QScopedPointerDeleteLater> job(new J(service));
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(storedKey(service, key));
    return job;
}

} // namespace

KeychainSecretBackend::KeychainSecretBackend(QString service)
    : m_service(std::move(service))
{
}

QCoro::Task<std::optional<QString>> KeychainSecretBackend::read(QString key)
{
    auto job = makeJob<QKeychain::ReadPasswordJob>(m_service, key);
    job->start();
    co_await qCoro(job.get(), &QKeychain::Job::finished);
    if (job->error() == QKeychain::EntryNotFound)
        co_return std::nullopt;
    if (job->error() != QKeychain::NoError)
        throw unavailable(*job);
    co_return job->textData();
}

QCoro::Task<> KeychainSecretBackend::write(QString key, QString value)
{
    auto job = makeJob<QKeychain::WritePasswordJob>(m_service, key);
    job->setTextData(value);
    job->start();
    co_await qCoro(job.get(), &QKeychain::Job::finished);
    if (job->error() != QKeychain::NoError)
        throw unavailable(*job);
}

QCoro::Task<> KeychainSecretBackend::remove(QString key)
{
    auto job = makeJob<QKeychain::DeletePasswordJob>(m_service, key);
    job->start();
    co_await qCoro(job.get(), &QKeychain::Job::finished);
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
        throw unavailable(*job);
}

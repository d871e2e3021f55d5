// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/storage_service.h"

#include "platform/durable_file.h"
#include "services/clock.h"
#include "services/deepl_service.h"
#include "services/failure.h"
#include "services/log_file_name.h"
#include "services/preference_keys.h"
#include "services/preference_store.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace {

PreferenceStore &store()
{
    return PreferenceStore::instance();
}

// File work leaves the UI thread, one job at a time, so entries reach each file in
// the order the saves asked for them.
class SerialPool : public QThreadPool
{
public:
    SerialPool() { setMaxThreadCount(1); }
};

QThreadPool &fileWriter()
{
    static SerialPool pool;
    return pool;
}

// Runs on the writer thread: the entry is appended, and the folder made when
// that finds it missing, in one job so that a save costs one trip off the UI
// thread. The folder is looked for only then: a check on every save would be
// one more system call beside a flush of only a few.
QString appendEntry(const QString &folder, const QString &path, const QByteArray &entry)
{
    QString reason = DurableFile::append(path, entry);
    if (!reason.isEmpty() && !QFileInfo(folder).isDir()) {
        if (!QDir().mkpath(folder))
            return QCoreApplication::translate("Failure", "Cannot create directory, path = '%1'").arg(folder);
        reason = DurableFile::append(path, entry);
    }
    if (reason.isEmpty())
        return {};
    return QCoreApplication::translate("Failure", "Cannot append to file, path = '%1' (%2)").arg(path, reason);
}

QCoro::Task<> appendDurably(QString folder, QString path, QByteArray entry)
{
    const QString reason = co_await QtConcurrent::run(&fileWriter(), appendEntry, folder, path, entry);
    if (!reason.isEmpty())
        throw Failure::platform(reason);
}

QByteArray entryBytes(const QTime &time, const QString &participantText, const QString &agentText)
{
    const QString timeText = QStringLiteral("%1:%2:%3")
                                 .arg(time.hour(), 2, 10, QLatin1Char('0'))
                                 .arg(time.minute(), 2, 10, QLatin1Char('0'))
                                 .arg(time.second(), 2, 10, QLatin1Char('0'));
    const QString entry = QStringLiteral("\n[") + timeText + QStringLiteral("]\nparticipant: \"") + participantText
        + QStringLiteral("\"\nagent: \"") + agentText + QStringLiteral("\"\n");
    return entry.toUtf8();
}

struct DeepLSettings {
    bool enabled = false;
    QString authKey;
    bool useFree = true;
    QString targetLang;
    QString sourceLang;
};

// The switch is read first: with translation off, the key is not fetched from
// the credential store at all.
QCoro::Task<DeepLSettings> readDeepLSettings()
{
    DeepLSettings settings;
    using namespace Preferences;
    settings.enabled = (co_await store().boolean(deeplEnabled.key())).value_or(deeplEnabled.defaultFlag);
    if (!settings.enabled)
        co_return settings;
    settings.authKey = (co_await store().text(deeplApiKey.key())).value_or(deeplApiKey.textDefault());
    settings.useFree = (co_await store().boolean(deeplUseFree.key())).value_or(deeplUseFree.defaultFlag);
    settings.targetLang =
        (co_await store().text(deeplTargetLang.key())).value_or(deeplTargetLang.textDefault()).toUpper();
    settings.sourceLang =
        (co_await store().text(deeplSourceLang.key())).value_or(deeplSourceLang.textDefault()).toUpper();
    co_return settings;
}

} // namespace

QCoro::Task<bool> StorageService::isSavingEnabled()
{
    const auto enabled = co_await store().boolean(Preferences::saveConversations.key());
    co_return enabled.value_or(Preferences::saveConversations.defaultFlag);
}

QCoro::Task<> StorageService::setSavingEnabled(bool enabled)
{
    co_await store().setBoolean(Preferences::saveConversations.key(), enabled);
}

QCoro::Task<QString> StorageService::getChatDirectory()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        throw Failure(QCoreApplication::translate("Failure", "No documents directory"));
    co_return documents + QStringLiteral("/convai_chats");
}

QCoro::Task<QString> StorageService::saveConversation(QString participantId, QString userMessage, QString botResponse)
{
    const auto self = shared_from_this();
    if (!co_await isSavingEnabled())
        co_return QString();

    QString failure;
    try {
        co_await appendExchange(participantId, userMessage, botResponse);
    } catch (const std::exception &e) {
        failure = failureText(e);
    }
    if (!failure.isEmpty())
        qDebug().noquote() << QStringLiteral("Error saving conversation: ") + failure;
    co_return failure;
}

QCoro::Task<> StorageService::appendExchange(QString participantId, QString userMessage, QString botResponse)
{
    const auto self = shared_from_this();
    const QString folder = co_await getChatDirectory();
    const QDateTime moment = Clock::now();
    const QString mainPath = folder + QLatin1Char('/') + LogFileName::mainLog(participantId, moment.date());
    QByteArray entry = entryBytes(moment.time(), userMessage, botResponse);
    co_await appendDurably(folder, mainPath, std::move(entry));

    const DeepLSettings deepl = co_await readDeepLSettings();
    if (!deepl.enabled || deepl.authKey.isEmpty())
        co_return;

    DeepLService translator;
    const std::optional<QString> userTranslation = co_await translator.translateText(
        deepl.authKey, deepl.sourceLang, deepl.targetLang, userMessage, deepl.useFree);
    const std::optional<QString> botTranslation = co_await translator.translateText(
        deepl.authKey, deepl.sourceLang, deepl.targetLang, botResponse, deepl.useFree);
    if (userTranslation.value_or(QString()).isEmpty() && botTranslation.value_or(QString()).isEmpty())
        co_return;

    const QString translatedPath =
        folder + QLatin1Char('/') + LogFileName::translatedLog(participantId, moment.date(), deepl.targetLang);
    QByteArray translatedEntry =
        entryBytes(moment.time(), userTranslation.value_or(userMessage), botTranslation.value_or(botResponse));
    co_await appendDurably(folder, translatedPath, std::move(translatedEntry));
}

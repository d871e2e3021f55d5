// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/storage_service.h"

#include "platform/durable_file.h"
#include "services/clock.h"
#include "services/deepl_service.h"
#include "services/failure.h"
#include "services/log_backlog.h"
#include "services/log_file_name.h"
#include "services/preference_keys.h"
#include "services/preference_store.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

PreferenceStore &store()
{
    return PreferenceStore::instance();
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
    bool useFree{};
    QString targetLang;
    QString sourceLang;
};

// The switch is read first: with translation off, the key is not fetched from
// the credential store at all.
QCoro::Task<DeepLSettings> readDeepLSettings()
{
    DeepLSettings settings;
    using namespace Preferences;
    settings.enabled = co_await store().flag(deeplEnabled);
    if (!settings.enabled)
        co_return settings;
    settings.authKey = co_await store().text(deeplApiKey);
    settings.useFree = co_await store().flag(deeplUseFree);
    settings.targetLang = (co_await store().text(deeplTargetLang)).toUpper();
    settings.sourceLang = (co_await store().text(deeplSourceLang)).toUpper();
    co_return settings;
}

} // namespace

QCoro::Task<bool> StorageService::isSavingEnabled()
{
    co_return co_await store().flag(Preferences::saveConversations);
}

QCoro::Task<> StorageService::setSavingEnabled(bool enabled)
{
    co_await store().setFlag(Preferences::saveConversations, enabled);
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

    QList<LogBacklog::Written> failed;
    try {
        co_await appendExchange(participantId, userMessage, botResponse, failed);
    } catch (const std::exception &e) {
        failed.append({failureText(e), false});
    }
    QString lost;
    for (const LogBacklog::Written &written : std::as_const(failed)) {
        qDebug().noquote() << QStringLiteral("Error saving conversation: ") + written.failure;
        if (!written.waiting && lost.isEmpty())
            lost = written.failure;
    }
    co_return lost;
}

QCoro::Task<> StorageService::appendExchange(QString participantId, QString userMessage, QString botResponse,
                                             QList<LogBacklog::Written> &failed)
{
    const auto self = shared_from_this();
    const QString folder = co_await getChatDirectory();
    const QDateTime moment = Clock::now();
    // The entry in the log and the one in the translated copy wait as one exchange.
    const QByteArray exchange = LogBacklog::newExchange();
    const QString mainPath = folder + QLatin1Char('/') + LogFileName::mainLog(participantId, moment.date());
    QByteArray entry = entryBytes(moment.time(), userMessage, botResponse);
    const LogBacklog::Written main =
        co_await LogBacklog::instance()->append(folder, mainPath, std::move(entry), exchange);
    if (!main.failure.isEmpty())
        failed.append(main);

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
    const LogBacklog::Written translated =
        co_await LogBacklog::instance()->append(folder, translatedPath, std::move(translatedEntry), exchange);
    if (!translated.failure.isEmpty())
        failed.append(translated);
}

QString StorageService::deleteLogFiles(const QString &folderPath)
{
    QDir folder(folderPath);
    if (!folder.exists())
        return {};
    QStringList refused;
    const QStringList files = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : files) {
        if (!LogFileName::isLogFile(name))
            continue;
        for (const QString &path : {DurableFile::notePath(folder.filePath(name)), folder.filePath(name)}) {
            QFile file(path);
            if (file.exists() && !file.remove())
                refused.append(file.fileName() + QStringLiteral(": ") + file.errorString());
        }
    }
    if (!refused.isEmpty())
        return refused.size() == 1 ? refused.first()
                                   : QCoreApplication::translate("StorageService", "%1 (and %2 more)")
                                         .arg(refused.first())
                                         .arg(refused.size() - 1);
    if (folder.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        QDir().rmdir(folderPath);
    return {};
}

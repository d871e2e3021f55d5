// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/storage_service.h"

#include "platform/durable_file.h"
#include "platform/user_folders.h"
#include "services/clock.h"
#include "services/deepl_service.h"
#include "services/failure.h"
#include "services/log_backlog.h"
#include "services/log_file_name.h"
#include "services/preference_keys.h"
#include "services/preference_store.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFuture>
#include <QPromise>

#include <cstdlib>
#include <optional>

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

// Opens right in spreadsheet programs: the byte-order mark tells them UTF-8.
const QByteArray kDataHead = QByteArrayLiteral("\xEF\xBB\xBF")
    + "\"timestamp\",\"participant_id\",\"character_id\",\"session_id\",\"turn\",\"participant_text\","
      "\"agent_text\",\"error\",\"reply_ms\",\"participant_text_translated\",\"agent_text_translated\"\r\n";

QString quoted(const QString &field)
{
    return QLatin1Char('"') + QString(field).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// A spreadsheet runs a cell that starts so as a formula; the apostrophe makes
// it text. Typed texts only: the program's own fields never start so.
QString quotedText(const QString &field)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!field.isEmpty() && formulaStarts.contains(field.front()))
        return quoted(QLatin1Char('\'') + field);
    return quoted(field);
}

// ISO 8601 with the offset in force at that moment, which the bare local time lacks.
QString isoLocalTime(const QDateTime &moment)
{
    const int offset = moment.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    return moment.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz")) + (offset < 0 ? u'-' : u'+')
        + QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString turnKind(StorageService::Turn::Kind kind)
{
    switch (kind) {
    case StorageService::Turn::Kind::FirstTurn:
        return QStringLiteral("first_turn");
    case StorageService::Turn::Kind::Message:
        return QStringLiteral("message");
    case StorageService::Turn::Kind::Error:
        return QStringLiteral("error");
    }
    return {};
}

QByteArray dataRow(const QDateTime &moment, const QString &participantId, const StorageService::Turn &turn,
                   const QString &participantTranslation, const QString &agentTranslation)
{
    const QStringList fields{
        quoted(isoLocalTime(moment)),       quotedText(participantId),    quotedText(turn.characterId),
        quotedText(turn.sessionId),         quoted(turnKind(turn.kind)),  quotedText(turn.participantText),
        quotedText(turn.agentText),         quotedText(turn.error),       quoted(QString::number(turn.replyMs)),
        quotedText(participantTranslation), quotedText(agentTranslation),
    };
    return (fields.join(QLatin1Char(',')) + QStringLiteral("\r\n")).toUtf8();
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

// A turn's place in line, taken when its save starts: the entries that wait for
// a translation (the translated copy, the data file's row) go in that order, so
// a slow translation holds the later turns' entries back instead of letting
// them overtake it. The place is given up when the save ends, however it ends.
class PlaceInLine
{
public:
    PlaceInLine()
        : m_before(last())
    {
        m_mine.start();
        last() = m_mine.future();
    }
    ~PlaceInLine() { m_mine.finish(); }
    PlaceInLine(const PlaceInLine &) = delete;
    PlaceInLine &operator=(const PlaceInLine &) = delete;

    /// Finishes once every earlier place has been given up.
    QCoro::Task<> turnComes()
    {
        if (m_before && !m_before->isFinished())
            co_await *m_before;
    }

private:
    static std::optional<QFuture<void>> &last()
    {
        static std::optional<QFuture<void>> future;
        return future;
    }

    std::optional<QFuture<void>> m_before;
    QPromise<void> m_mine;
};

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
    const QString documents = UserFolders::documents();
    if (documents.isEmpty())
        throw Failure(QCoreApplication::translate("Failure", "No documents directory"));
    co_return documents + QStringLiteral("/convai_chats");
}

QCoro::Task<QString> StorageService::saveConversation(QString participantId, QString userMessage, QString botResponse)
{
    Turn turn;
    turn.participantText = userMessage;
    turn.agentText = botResponse;
    co_return co_await saveTurn(participantId, turn);
}

QCoro::Task<QString> StorageService::saveTurn(QString participantId, Turn turn)
{
    const auto self = shared_from_this();
    if (!co_await isSavingEnabled())
        co_return QString();
    // From here the save will write: closing the window meanwhile asks first.
    const LogBacklog::SaveInFlight saving;

    QList<LogBacklog::Written> failed;
    try {
        co_await appendTurn(participantId, turn, failed);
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

QCoro::Task<> StorageService::appendTurn(QString participantId, Turn turn, QList<LogBacklog::Written> &failed)
{
    const auto self = shared_from_this();
    PlaceInLine place;
    const quint64 resets = LogBacklog::resets();
    const QString folder = co_await getChatDirectory();
    const QDateTime moment = Clock::now();
    // The entries of one turn, in the log, the translated copy and the data
    // file, wait as one exchange.
    const QByteArray exchange = LogBacklog::newExchange();
    const bool replied = turn.kind != Turn::Kind::Error;
    const auto append = [&](const QString &name, QByteArray bytes, QByteArray head = {}) -> QCoro::Task<> {
        const LogBacklog::Written written = co_await LogBacklog::instance()->append(
            folder, folder + QLatin1Char('/') + name, std::move(bytes), exchange, resets, std::move(head));
        if (!written.failure.isEmpty())
            failed.append(written);
    };
    if (replied)
        co_await append(LogFileName::mainLog(participantId, moment.date()),
                        entryBytes(moment.time(), turn.participantText, turn.agentText));

    const bool analysis = co_await store().flag(Preferences::analysisData);
    const DeepLSettings deepl = co_await readDeepLSettings();
    std::optional<QString> userTranslation;
    std::optional<QString> botTranslation;
    if (deepl.enabled && !deepl.authKey.isEmpty() && (replied || analysis)) {
        DeepLService translator;
        userTranslation = co_await translator.translateText(deepl.authKey, deepl.sourceLang, deepl.targetLang,
                                                            turn.participantText, deepl.useFree);
        // A failed turn has no reply: an empty text asks nothing of DeepL.
        botTranslation = co_await translator.translateText(deepl.authKey, deepl.sourceLang, deepl.targetLang,
                                                           turn.agentText, deepl.useFree);
    }
    co_await place.turnComes();
    // A reset since the save began took its main entry: its translation and row go too.
    if (resets != LogBacklog::resets())
        co_return;
    if (replied && !(userTranslation.value_or(QString()).isEmpty() && botTranslation.value_or(QString()).isEmpty()))
        co_await append(LogFileName::translatedLog(participantId, moment.date(), deepl.targetLang),
                        entryBytes(moment.time(), userTranslation.value_or(turn.participantText),
                                   botTranslation.value_or(turn.agentText)));

    if (analysis)
        co_await append(LogFileName::analysisData(participantId, moment.date()),
                        dataRow(moment, participantId, turn, userTranslation.value_or(QString()),
                                botTranslation.value_or(QString())),
                        kDataHead);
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/clock.h"
#include "services/deepl_service.h"
#include "services/endpoints.h"
#include "services/failure.h"
#include "services/log_backlog.h"
#include "services/preference_keys.h"
#include "services/preference_store.h"
#include "services/storage_service.h"
#include "services/translation_status.h"
#include "support/await_task.h"
#include "support/fake_http_server.h"
#include "support/memory_secret_backend.h"
#include "support/test_environment.h"
#include "support/test_files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QJsonValue>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace {

using TestEnvironment::store;

using TestEnvironment::chatFolder;
using TestEnvironment::documents;

// Drives StorageService::saveConversation() against real files in the test home and two local
// servers in DeepL's place, and compares the logs byte for byte. A save writes the main entry
// first, then asks for a translation of the participant's text and of the agent's text, in that
// order, and then writes a second log with the target code in its name. The clock, the server
// addresses, the retry delay and the preferences are shared by the whole process, so the set-up
// and clean-up slots set them and put them back. A case that expects a log has to switch saving on
// first.
QByteArray readLog(const QString &fileName)
{
    return TestFiles::readAll(chatFolder() + QLatin1Char('/') + fileName);
}

// The moment is captured by value, so it outlives the argument. The clock then stands still until
// the next call: two saves without a call between them carry the same time.
void setClock(const QDateTime &moment)
{
    Clock::setForTests([moment] { return moment; });
}

// No time zone is given, so Qt takes the moment as local time.
QDateTime at(int year, int month, int day, int hour, int minute, int second)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

using TestFiles::logEntry;

// The text is put into the JSON as it is, so the caller escapes it: Hallo \"du\" with its
// backslashes is read back as Hallo "du" without them.
QByteArray translationReply(const QByteArray &text)
{
    return R"({"translations":[{"detected_source_language":"DE","text":")" + text + R"("}]})";
}

// Folders and hidden entries are left out, so the .parlavox folder is not counted. The order by
// name lets a case compare the whole list; a folder that does not exist gives an empty one.
QStringList logFiles()
{
    return QDir(chatFolder()).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

using TestEnvironment::everythingUnderHome;

} // namespace

class TestStorage : public QObject
{
    Q_OBJECT

    std::shared_ptr<StorageService> m_storage;
    // Both servers live as long as the test object, because their addresses are handed out once in
    // initTestCase(); init() clears only what they recorded and their default answer.
    FakeHttpServer m_freeDeepL;
    FakeHttpServer m_paidDeepL;

    // Waits for the whole save, translations included. An empty result does not prove that the log
    // was written: a write that failed and now waits in the backlog gives an empty result too.
    QString save(const QString &participantId, const QString &user, const QString &bot)
    {
        return awaitTask(m_storage->saveConversation(participantId, user, bot));
    }

    // Writes all five settings on each call, so an argument left out is put back to its default
    // and not kept: a call with just a flag and a key sets target DE, source AUTO and the free
    // server again.
    void configureDeepL(bool enabled, const QString &key, const QString &target = QStringLiteral("DE"),
                        const QString &source = QStringLiteral("AUTO"), bool useFree = true)
    {
        awaitTask(store().setFlag(Preferences::deeplEnabled, enabled));
        awaitTask(store().setText(Preferences::deeplApiKey, key));
        awaitTask(store().setText(Preferences::deeplTargetLang, target));
        awaitTask(store().setText(Preferences::deeplSourceLang, source));
        awaitTask(store().setFlag(Preferences::deeplUseFree, useFree));
    }

    // Copes with whatever a case left at that path. Owner rights come back first, since the
    // contents of a read-only folder cannot be deleted; the last step is for a plain file standing
    // where the folder belongs. A step that does not apply fails without effect, so no result is
    // checked.
    static void removeChatFolder()
    {
        QFile::setPermissions(chatFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QDir(chatFolder()).removeRecursively();
        QFile::remove(chatFolder());
    }

private Q_SLOTS:
    void initTestCase()
    {
        Endpoints::overrideForTests(QUrl(), m_freeDeepL.url(), m_paidDeepL.url());
        // Shrinks the unit of the retry delay to 5 ms, so that rows in which the server keeps
        // failing end quickly.
        DeepLService::setBackoffSecondForTests(std::chrono::milliseconds(5));
    }

    void init()
    {
        TestEnvironment::resetStore();
        removeChatFolder();
        m_freeDeepL.requests.clear();
        m_paidDeepL.requests.clear();
        // A failure DeepL does not call temporary: it is not tried again.
        m_freeDeepL.defaultReply = FakeHttpServer::json(R"({"message":"unexpected"})", 400, "Bad Request");
        m_paidDeepL.defaultReply = m_freeDeepL.defaultReply;
        // The 456 and 403 rows leave the shared status stopped; reporting a translation takes that
        // back before the next row.
        TranslationStatus::instance()->reportTranslated();
        // Month, day, hour, minute and second all have one digit, so a missing leading zero in a
        // file name or an entry shows up.
        setClock(at(2025, 3, 3, 9, 5, 7));
        // A new service for each case, so nothing that the last one held carries over.
        m_storage = std::make_shared<StorageService>();
    }

    void cleanup() { removeChatFolder(); }

    // The overrides belong to the process and the servers to this object, so the addresses must
    // not stay in use after it is gone.
    void cleanupTestCase()
    {
        Clock::setForTests({});
        Endpoints::overrideForTests(QUrl());
        DeepLService::setBackoffSecondForTests(std::chrono::seconds(1));
    }

    // Asking for the folder only names it; making it is left to a save that has something to
    // write.
    void chatDirectoryIsConvaiChatsUnderDocumentsAndNotCreated()
    {
        QVERIFY(!documents().isEmpty());
        QCOMPARE(awaitTask(m_storage->getChatDirectory()), documents() + QStringLiteral("/convai_chats"));
        QVERIFY(!QFileInfo::exists(chatFolder()));
    }

    // Saving was never switched on after the store was reset. DeepL is on with a key, to show that
    // translation does not run by itself when nothing is saved.
    void savingOffTouchesNothing()
    {
        configureDeepL(true, QStringLiteral("deepl-key"));
        QCOMPARE(save(QStringLiteral("P07"), QStringLiteral("Hello"), QStringLiteral("Hi")), QString());
        QVERIFY(!QFileInfo::exists(chatFolder()));
        QCOMPARE(m_freeDeepL.requests.size(), 0);
    }

    void entriesAreAppendedByteExact()
    {
        awaitTask(m_storage->setSavingEnabled(true));
        QCOMPARE(save(QStringLiteral("P07"), QStringLiteral("Hello"), QStringLiteral("Hi there")), QString());
        setClock(at(2025, 3, 3, 14, 30, 0));
        const QString quoted = QStringLiteral("She said \"hi\"\nthen left");
        // Holds a real line break, CR LF, and also a backslash followed by the letter n, which
        // must not be taken for one another, besides text outside Latin-1.
        const QString unicode = QStringLiteral("Zoë ✓ 日本\r\nend \\n");
        QCOMPARE(save(QStringLiteral("P07"), quoted, unicode), QString());

        QCOMPARE(logFiles(), QStringList{QStringLiteral("chat_P07_2025-03-03.txt")});
        QCOMPARE(readLog(QStringLiteral("chat_P07_2025-03-03.txt")),
                 logEntry(QStringLiteral("Hello"), QStringLiteral("Hi there")) + logEntry(quoted, unicode, "14:30:00"));
    }

    // A folder deleted by hand or by a sync tool while the program runs is made
    // again by the next save, which is looked for only when an append fails.
    void aChatFolderRemovedWhileRunningIsMadeAgain()
    {
        awaitTask(m_storage->setSavingEnabled(true));
        QCOMPARE(save(QStringLiteral("P07"), QStringLiteral("one"), QStringLiteral("re: one")), QString());
        QVERIFY(QDir(chatFolder()).removeRecursively());

        QCOMPARE(save(QStringLiteral("P07"), QStringLiteral("two"), QStringLiteral("re: two")), QString());
        // Only the second exchange is there: the first went with the folder and is not written
        // again.
        QCOMPARE(readLog(QStringLiteral("chat_P07_2025-03-03.txt")),
                 logEntry(QStringLiteral("two"), QStringLiteral("re: two")));
    }

    void fileNameFollowsParticipantAndDate_data()
    {
        QTest::addColumn<QString>("participant");
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("time");

        // An empty id is replaced by "default", while the two spaces in the next row are an id
        // like any other and are kept.
        QTest::newRow("empty id") << QString() << at(2025, 3, 3, 9, 5, 7) << "chat_default_2025-03-03.txt"
                                  << QByteArray("09:05:07");
        QTest::newRow("spaces kept") << "  " << at(2025, 3, 3, 9, 5, 7) << "chat_  _2025-03-03.txt"
                                     << QByteArray("09:05:07");
        QTest::newRow("ordinary id") << "Group A-1_x" << at(2024, 12, 31, 23, 59, 59)
                                     << "chat_Group A-1_x_2024-12-31.txt" << QByteArray("23:59:59");
        // The year is written without padding, as 987 and not 0987, while month and day keep two
        // digits.
        QTest::newRow("unpadded year") << "P1" << at(987, 1, 5, 0, 0, 0) << "chat_P1_987-01-05.txt"
                                       << QByteArray("00:00:00");
    }

    void fileNameFollowsParticipantAndDate()
    {
        QFETCH(QString, participant);
        QFETCH(QDateTime, moment);
        QFETCH(QString, fileName);
        QFETCH(QByteArray, time);

        awaitTask(m_storage->setSavingEnabled(true));
        setClock(moment);
        QCOMPARE(save(participant, QStringLiteral("u"), QStringLiteral("b")), QString());
        QCOMPARE(logFiles(), QStringList{fileName});
        QCOMPARE(readLog(fileName), logEntry(QStringLiteral("u"), QStringLiteral("b"), time));
    }

    // One second apart and through the same service: the date is taken from the clock at each
    // save, not once when the service is made.
    void firstExchangeAfterMidnightStartsANewFile()
    {
        awaitTask(m_storage->setSavingEnabled(true));
        setClock(at(2025, 3, 3, 23, 59, 59));
        save(QStringLiteral("P07"), QStringLiteral("late"), QStringLiteral("night"));
        setClock(at(2025, 3, 4, 0, 0, 0));
        save(QStringLiteral("P07"), QStringLiteral("early"), QStringLiteral("morning"));

        QCOMPARE(readLog(QStringLiteral("chat_P07_2025-03-03.txt")),
                 logEntry(QStringLiteral("late"), QStringLiteral("night"), "23:59:59"));
        QCOMPARE(readLog(QStringLiteral("chat_P07_2025-03-04.txt")),
                 logEntry(QStringLiteral("early"), QStringLiteral("morning"), "00:00:00"));
    }

    // The first reply answers the participant's text, the second the agent's. Rows that expect no
    // translated log compare with "<missing>".
    void translatedCopy_data()
    {
        using Reply = FakeHttpServer::Reply;
        QTest::addColumn<Reply>("userReply");
        QTest::addColumn<Reply>("botReply");
        QTest::addColumn<QByteArray>("translatedLog");

        const Reply failed = FakeHttpServer::json("{}", 400, "Bad Request");
        QTest::newRow("both translate") << FakeHttpServer::json(translationReply("Hallo \\\"du\\\""))
                                        << FakeHttpServer::json(translationReply("Grüß dich"))
                                        << logEntry(QStringLiteral("Hallo \"du\""), QStringLiteral("Grüß dich"));
        // If one side fails, the copy is still written, with the original text in place of the
        // translation that did not come.
        QTest::newRow("only the participant's text") << FakeHttpServer::json(translationReply("Hallo")) << failed
                                                     << logEntry(QStringLiteral("Hallo"), QStringLiteral("Hi \"you\""));
        // Status 200 with a body that is not JSON counts as a failure, just as a 400 does.
        QTest::newRow("only the agent's text")
            << FakeHttpServer::json("not json") << FakeHttpServer::json(translationReply("Grüß dich"))
            << logEntry(QStringLiteral("Hello\nthere"), QStringLiteral("Grüß dich"));
        // An empty translation counts as none, so with both empty there is no copy at all.
        QTest::newRow("empty and an empty translation")
            << FakeHttpServer::json(translationReply("")) << FakeHttpServer::json(translationReply(""))
            << QByteArray("<missing>");
        QTest::newRow("neither") << failed << failed << QByteArray("<missing>");
    }

    void translatedCopy()
    {
        using Reply = FakeHttpServer::Reply;
        QFETCH(Reply, userReply);
        QFETCH(Reply, botReply);
        QFETCH(QByteArray, translatedLog);

        awaitTask(m_storage->setSavingEnabled(true));
        // Codes in lower case on purpose: the request carries DE, the file name keeps "de" as
        // entered, and "auto" leaves source_lang out of the request.
        configureDeepL(true, QStringLiteral("deepl-key"), QStringLiteral("de"), QStringLiteral("auto"));
        m_freeDeepL.enqueue(userReply);
        m_freeDeepL.enqueue(botReply);

        QCOMPARE(save(QStringLiteral("P07"), QStringLiteral("Hello\nthere"), QStringLiteral("Hi \"you\"")), QString());

        QCOMPARE(readLog(QStringLiteral("chat_P07_2025-03-03.txt")),
                 logEntry(QStringLiteral("Hello\nthere"), QStringLiteral("Hi \"you\"")));
        QCOMPARE(readLog(QStringLiteral("chat_P07_2025-03-03.de.txt")), translatedLog);
        QCOMPARE(m_freeDeepL.requests.size(), 2);
        // The body is form-encoded: the line break becomes %0A, and in the next request the space
        // becomes + and each quotation mark %22.
        QCOMPARE(m_freeDeepL.requests[0].body, QByteArray("text=Hello%0Athere&target_lang=DE&preserve_formatting=1"));
        QCOMPARE(m_freeDeepL.requests[1].body, QByteArray("text=Hi+%22you%22&target_lang=DE&preserve_formatting=1"));
        QCOMPARE(m_freeDeepL.requests[0].headers.value("authorization"), QByteArray("DeepL-Auth-Key deepl-key"));
    }

    // The main entry is in every row; only the translated copy differs.
    void temporaryTroubleIsTriedAgainAndRefusalsStopTheCopy_data()
    {
        using Reply = FakeHttpServer::Reply;
        // The queued replies are used up first; "rest" answers each request after them.
        QTest::addColumn<QList<Reply>>("replies");
        QTest::addColumn<Reply>("rest");
        QTest::addColumn<QByteArray>("translatedLog");
        QTest::addColumn<int>("requests");
        QTest::addColumn<bool>("stopped");

        // Three requests: the 429, its second try that gives "Hallo", and one for the agent's text
        // that gives "Servus".
        QTest::newRow("429, then 200") << QList<Reply>{FakeHttpServer::json("{}", 429, "Too Many Requests"),
                                                       FakeHttpServer::json(translationReply("Hallo"))}
                                       << FakeHttpServer::json(translationReply("Servus"))
                                       << logEntry(QStringLiteral("Hallo"), QStringLiteral("Servus")) << 3 << false;
        // Eight requests are four tries for each of the two texts. Trouble that lasts gives up on
        // this copy but does not mark translation as stopped.
        QTest::newRow("529 on every try") << QList<Reply>{} << FakeHttpServer::json("{}", 529, "Too Many Requests")
                                          << QByteArray("<missing>") << 8 << false;
        // A refusal is not tried again: two texts, two requests. Unlike the 529 row, it leaves the
        // status stopped; 403 behaves alike.
        QTest::newRow("456") << QList<Reply>{} << FakeHttpServer::json("{}", 456, "Quota Exceeded")
                             << QByteArray("<missing>") << 2 << true;
        QTest::newRow("403") << QList<Reply>{} << FakeHttpServer::json("{}", 403, "Forbidden")
                             << QByteArray("<missing>") << 2 << true;
    }

    void temporaryTroubleIsTriedAgainAndRefusalsStopTheCopy()
    {
        using Reply = FakeHttpServer::Reply;
        QFETCH(QList<Reply>, replies);
        QFETCH(Reply, rest);
        QFETCH(QByteArray, translatedLog);
        QFETCH(int, requests);
        QFETCH(bool, stopped);
        awaitTask(m_storage->setSavingEnabled(true));
        configureDeepL(true, QStringLiteral("deepl-key"));
        for (const Reply &reply : replies)
            m_freeDeepL.enqueue(reply);
        m_freeDeepL.defaultReply = rest;

        QCOMPARE(save(QStringLiteral("P07"), QStringLiteral("Hello"), QStringLiteral("Hi")), QString());

        QCOMPARE(readLog(QStringLiteral("chat_P07_2025-03-03.txt")),
                 logEntry(QStringLiteral("Hello"), QStringLiteral("Hi")));
        QCOMPARE(readLog(QStringLiteral("chat_P07_2025-03-03.de.txt")), translatedLog);
        QCOMPARE(m_freeDeepL.requests.size(), requests);
        QCOMPARE(TranslationStatus::instance()->isStopped(), stopped);
    }

    // The service stays the same while the settings change between two saves, so values remembered
    // from the first save would show in the second.
    void translationSettingsAreReadAtEachSave()
    {
        awaitTask(m_storage->setSavingEnabled(true));
        configureDeepL(true, QStringLiteral("paid-key"), QStringLiteral("en-gb"), QStringLiteral("de"), false);
        m_paidDeepL.enqueue(FakeHttpServer::json(translationReply("Hello")));
        m_paidDeepL.enqueue(FakeHttpServer::json(translationReply("Hi")));
        QCOMPARE(save(QStringLiteral("P07"), QStringLiteral("Hallo"), QStringLiteral("Servus")), QString());

        QCOMPARE(m_freeDeepL.requests.size(), 0);
        QCOMPARE(m_paidDeepL.requests.size(), 2);
        QCOMPARE(m_paidDeepL.requests[0].body,
                 QByteArray("text=Hallo&target_lang=EN-GB&source_lang=DE&preserve_formatting=1"));
        // The file name keeps "en-gb" as entered, though the request above carries EN-GB.
        QCOMPARE(readLog(QStringLiteral("chat_P07_2025-03-03.en-gb.txt")),
                 logEntry(QStringLiteral("Hello"), QStringLiteral("Hi")));

        configureDeepL(false, QStringLiteral("paid-key"));
        save(QStringLiteral("P07"), QStringLiteral("again"), QStringLiteral("more"));
        QCOMPARE(m_paidDeepL.requests.size(), 2);
    }

    void mainEntryIsOnDiskBeforeAnyTranslationIsAsked()
    {
        awaitTask(m_storage->setSavingEnabled(true));
        configureDeepL(true, QStringLiteral("deepl-key"));
        QList<QByteArray> seenAtRequest;
        // The handler reads the log at the moment a request arrives, so what it collects shows
        // what was on disk before any answer was given.
        connect(&m_freeDeepL, &FakeHttpServer::requestReceived, this,
                [&seenAtRequest] { seenAtRequest.append(readLog(QStringLiteral("chat_P07_2025-03-03.txt"))); });
        save(QStringLiteral("P07"), QStringLiteral("u"), QStringLiteral("b"));
        // The handler refers to a local list, and the server outlives this case; left connected,
        // it would write to a list that is gone.
        disconnect(&m_freeDeepL, nullptr, this, nullptr);

        QCOMPARE(seenAtRequest.size(), 2);
        QCOMPARE(seenAtRequest.first(), logEntry(QStringLiteral("u"), QStringLiteral("b")));
    }

    void deepLWithoutKeyMakesNoRequest()
    {
        awaitTask(m_storage->setSavingEnabled(true));
        configureDeepL(true, QString());
        QCOMPARE(save(QStringLiteral("P07"), QStringLiteral("u"), QStringLiteral("b")), QString());
        QCOMPARE(m_freeDeepL.requests.size() + m_paidDeepL.requests.size(), 0);
        // No key means no second log either, not a copy holding the untranslated text.
        QCOMPARE(logFiles(), QStringList{QStringLiteral("chat_P07_2025-03-03.txt")});
    }

    // Each id must get a file of its own, directly in the chat folder. The list holds near twins
    // on purpose: "a/b" and "a%2Fb", a lone surrogate and U+FFFD, which turn into the same UTF-8
    // if converted plainly, and two long ids that differ only in their last character.
    void hostileIdsStayInsideTheFolderAndApart()
    {
        const QString longId(300, QLatin1Char('x'));
        const QStringList ids = {
            QStringLiteral("../../x"),
            QStringLiteral("..\\..\\x"),
            QStringLiteral("."),
            QStringLiteral(".."),
            QStringLiteral("a/b"),
            QStringLiteral("a\\b"),
            QStringLiteral("a:b*c?d\"e<f>g|h"),
            QStringLiteral("%2F"),
            QStringLiteral("a%2Fb"),
            QStringLiteral("tab\there"),
            QStringLiteral("new\nline"),
            QStringLiteral("del\x7f"),
            QStringLiteral("P07"),
            QStringLiteral("/"),
            QString(1, QChar(0xD800)),
            QString(1, QChar(0xFFFD)),
            longId,
            longId + QLatin1Char('y'),
            QString(200, QLatin1Char('/')),
            QString(120, QChar(0x00E9)) + QStringLiteral("é/"),
            QStringLiteral("default"),
        };
        awaitTask(m_storage->setSavingEnabled(true));
        const QStringList before = everythingUnderHome();
        for (qsizetype i = 0; i < ids.size(); ++i)
            QCOMPARE(save(ids[i], QStringLiteral("message %1").arg(i), QStringLiteral("reply")), QString());

        const QStringList files = logFiles();
        // As many files as ids: had two ids shared a name, there would be fewer.
        QCOMPARE(files.size(), ids.size());
        for (const QString &name : files) {
            // The limit counts UTF-8 bytes, not characters. 200 slashes, for instance, would grow
            // to 600 bytes as %2F, and 121 times é takes 242, so such ids have to be shortened and
            // still stay apart.
            QVERIFY2(name.toUtf8().size() <= 200, qPrintable(name));
            QVERIFY2(readLog(name).count("participant: ") == 1, qPrintable(name));
        }
        QVERIFY(files.contains(QStringLiteral("chat_P07_2025-03-03.txt")));
        QVERIFY(files.contains(QStringLiteral("chat_a%2Fb_2025-03-03.txt")));
        // The percent sign is escaped too, as %25. Without that the id "%2F" would land in the
        // file of the id "/".
        QVERIFY(files.contains(QStringLiteral("chat_%252F_2025-03-03.txt")));
        // Two dots need no escaping here: between "chat_" and the date they are part of a plain
        // name, not a step up.
        QVERIFY(files.contains(QStringLiteral("chat_.._2025-03-03.txt")));
        QVERIFY(files.contains(QStringLiteral("chat_a%3Ab%2Ac%3Fd%22e%3Cf%3Eg%7Ch_2025-03-03.txt")));
        QVERIFY(files.contains(QStringLiteral("chat_tab%09here_2025-03-03.txt")));

        // Taking away what was there before leaves the new paths. Allowed are the chat folder,
        // entries directly in it, and entries directly in its .parlavox folder.
        QStringList added = everythingUnderHome();
        for (const QString &path : before)
            added.removeOne(path);
        for (const QString &path : added)
            QVERIFY2(path == chatFolder() || QFileInfo(path).absolutePath() == chatFolder()
                         || QFileInfo(path).absolutePath() == chatFolder() + QStringLiteral("/.parlavox"),
                     qPrintable(path));
    }

    // What a reset removes: every name the writer can make, with its note, and
    // nothing a researcher put beside them.
    void deletingLogsTakesEveryLogNameAndNothingElse()
    {
        awaitTask(m_storage->setSavingEnabled(true));
        configureDeepL(true, QStringLiteral("deepl-key"), QStringLiteral("../de"));
        // Set as the default and not queued, because five saves ask for ten translations.
        m_freeDeepL.defaultReply = FakeHttpServer::json(translationReply("Hallo"));
        for (const QString &id : {QStringLiteral("P07"), QStringLiteral("a_b.c"), QStringLiteral("../x"),
                                  QString(300, QLatin1Char('x')), QString()})
            QCOMPARE(save(id, QStringLiteral("u"), QStringLiteral("b")), QString());
        // Five ids, each with a main log and a translated one.
        QCOMPARE(logFiles().size(), 10);
        // Close misses of a log name: no date, something after .txt, and a date without leading
        // zeros. A looser pattern in the deletion would take them.
        const QStringList theirs = {QStringLiteral("notes.txt"), QStringLiteral("chat_P07.txt"),
                                    QStringLiteral("chat_P07_2025-03-03.txt.bak"),
                                    QStringLiteral("chat_P07_2025-3-3.txt")};
        for (const QString &name : theirs)
            TestFiles::writeAll(chatFolder() + QLatin1Char('/') + name, "kept");

        QCOMPARE(StorageService::deleteLogFiles(chatFolder()), QString());
        QStringList left = QDir(chatFolder()).entryList(QDir::Files);
        // entryList() has an order of its own, so both lists are sorted the same way before they
        // are compared.
        left.sort();
        QStringList expected = theirs;
        expected.sort();
        QCOMPARE(left, expected);
    }

    void hostileTargetCodeStaysInsideTheFolder()
    {
        awaitTask(m_storage->setSavingEnabled(true));
        configureDeepL(true, QStringLiteral("deepl-key"), QStringLiteral("../../de"));
        // Only the participant's text gets a translation; the agent's meets the default 400, and
        // one translated side is enough for the copy to be written.
        m_freeDeepL.enqueue(FakeHttpServer::json(translationReply("Hallo")));
        QCOMPARE(save(QStringLiteral("P07"), QStringLiteral("Hello"), QStringLiteral("Hi")), QString());
        // Slashes in the target code become %2F and its dots stay. The three dots in a row are the
        // one before the code and the two it begins with.
        QCOMPARE(logFiles(),
                 QStringList({QStringLiteral("chat_P07_2025-03-03...%2F..%2Fde.txt"),
                              QStringLiteral("chat_P07_2025-03-03.txt")}));
    }

    // The test body tells the rows apart by these texts, and its last branch takes whatever is
    // left as the full disk; a new row needs a branch of its own.
    void failedWritesWaitAndAreReportedNotRaised_data()
    {
        QTest::addColumn<QString>("blocker");
        QTest::newRow("a file where the folder belongs") << "folder is a file";
        QTest::newRow("a folder where the log belongs") << "log is a folder";
        QTest::newRow("read-only folder") << "read-only folder";
        QTest::newRow("full disk") << "full disk";
    }

    // The exchange is not lost: it waits, and the backlog says why.
    void failedWritesWaitAndAreReportedNotRaised()
    {
        QFETCH(QString, blocker);
        const QString logPath = chatFolder() + QStringLiteral("/chat_P07_2025-03-03.txt");
        if (blocker == QStringLiteral("folder is a file")) {
            TestFiles::writeAll(chatFolder(), QByteArray());
        } else if (blocker == QStringLiteral("log is a folder")) {
            // Makes a folder under the very name of the log, so the log cannot be opened for
            // writing.
            QVERIFY(QDir().mkpath(logPath));
        } else if (blocker == QStringLiteral("read-only folder")) {
#ifdef Q_OS_WIN
            // Windows reads a folder's read-only attribute as "customised", not as
            // "no new files"; only its access list could refuse them.
            QSKIP("a read-only folder takes new files on Windows");
#else
            if (::geteuid() == 0)
                QSKIP("permissions do not bind root");
#endif
            QVERIFY(QDir().mkpath(chatFolder()));
            // The folder can still be listed and entered, but without the write right no file can
            // be made in it.
            QVERIFY(QFile::setPermissions(chatFolder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        } else {
            if (!QFileInfo::exists(QStringLiteral("/dev/full")))
                QSKIP("no /dev/full here");
            QVERIFY(QDir().mkpath(chatFolder()));
            // Opening /dev/full works and writing to it fails with "no space left", so this row
            // fails at the write and not at the open.
            QVERIFY(QFile::link(QStringLiteral("/dev/full"), logPath));
        }
        awaitTask(m_storage->setSavingEnabled(true));

        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Error saving conversation: .+")));
        // The result is empty although the write failed: the exchange is kept waiting, and the
        // backlog carries the reason instead.
        QCOMPARE(save(QStringLiteral("P07"), QStringLiteral("u"), QStringLiteral("b")), QString());
        QCOMPARE(LogBacklog::instance()->waiting(), 1);
        const QString failure = LogBacklog::instance()->reason();
        // The reason has to name the path, so that the reader can tell which folder is in trouble.
        QVERIFY2(failure.contains(QStringLiteral("convai_chats")), qPrintable(failure));
    }

    // DeepL is switched on and the credential store then shut, so the save gets as far as the main
    // entry and fails after it. Unlike a failed write, this is returned to the caller as a text.
    void failureAfterTheMainEntryKeepsIt()
    {
        awaitTask(m_storage->setSavingEnabled(true));
        awaitTask(store().setFlag(Preferences::deeplEnabled, true));
        TestEnvironment::secrets()->available = false;

        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Error saving conversation: .+")));
        QVERIFY(!save(QStringLiteral("P07"), QStringLiteral("u"), QStringLiteral("b")).isEmpty());
        QCOMPARE(readLog(QStringLiteral("chat_P07_2025-03-03.txt")),
                 logEntry(QStringLiteral("u"), QStringLiteral("b")));
    }

    // The planted text is no valid flag. The save must throw, not guess on or off, and must do so
    // before it makes the folder.
    void unreadableSavingSwitchReachesTheCaller()
    {
        TestEnvironment::plantPreference(Preferences::saveConversations, QStringLiteral("yes"));
        QVERIFY_THROWS_EXCEPTION(Failure, save(QStringLiteral("P07"), QStringLiteral("u"), QStringLiteral("b")));
        QVERIFY(!QFileInfo::exists(chatFolder()));
    }
};

PARLAVOX_TEST_MAIN(TestStorage)
#include "tst_storage.moc"

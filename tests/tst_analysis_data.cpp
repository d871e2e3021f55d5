// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/interface_language.h"
#include "platform/durable_file.h"
#include "screens/chat_screen.h"
#include "services/clock.h"
#include "services/convai_service.h"
#include "services/endpoints.h"
#include "services/log_backlog.h"
#include "services/preference_keys.h"
#include "services/preference_store.h"
#include "services/storage_service.h"
#include "support/await_task.h"
#include "support/fake_http_server.h"
#include "support/quick_driver.h"
#include "support/study_setup.h"
#include "support/test_environment.h"
#include "support/test_files.h"
#include "support/wine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <memory>
#include <vector>

namespace {

using TestEnvironment::chatFolder;
using TestEnvironment::store;
using Turn = StorageService::Turn;
using Rows = QList<QStringList>;

// The tests look for these three bytes at the start of the file and count them once in it. readCsv
// decodes with utf-8-sig, which drops them, so the first header cell still reads as plain
// "timestamp".
const QByteArray bom = "\xEF\xBB\xBF";
// The tests address cells by their place in this list: rows[n][5] is the participant's text, 7 the
// error, 8 the reply time, and mid(4) starts at "turn". A column added anywhere but at the end
// shifts all of those numbers.
const QStringList header{"timestamp",
                         "participant_id",
                         "character_id",
                         "session_id",
                         "turn",
                         "participant_text",
                         "agent_text",
                         "error",
                         "reply_ms",
                         "participant_text_translated",
                         "agent_text_translated"};

// The date is the one the fixed clock gives in init(). The ID goes in as it stands, so this finds
// the file only for IDs that need no escaping; the test with hostile texts lists the folder
// instead.
QString csvPath(const QString &participant)
{
    return chatFolder() + QStringLiteral("/chat_%1_2025-03-03.csv").arg(participant);
}

// Read as a spreadsheet's import would: Python's csv module, not our own parser.
// Under Wine it is the Linux Python, which answers only through a file.
Rows readCsv(const QString &path)
{
    const QString script = TestEnvironment::home() + QStringLiteral("/read_csv.py");
    const QString answer = TestEnvironment::home() + QStringLiteral("/read_csv.json");
    // Python writes to a ".part" file and renames it only when it is complete, so an answer that
    // exists is a whole one; the wait under Wine looks at nothing else. With newline='' the line
    // breaks inside a field stay as written, and strict=True makes malformed CSV raise an error,
    // which leaves no answer at all.
    TestFiles::writeAll(script,
                        "import csv, json, os, sys\n"
                        "with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:\n"
                        "    rows = list(csv.reader(f, strict=True))\n"
                        "with open(sys.argv[2] + '.part', 'w', encoding='utf-8') as f:\n"
                        "    json.dump(rows, f)\n"
                        "os.replace(sys.argv[2] + '.part', sys.argv[2])\n");
    // One test may read several times. An answer left from the last call would satisfy the
    // existence check at once and hand back old rows.
    QFile::remove(answer);
    if (Wine::running()) {
        // The Linux Python cannot open Windows paths, so all three are translated. The exit code
        // is out of reach here, so a script that failed shows only as 30 seconds without an
        // answer.
        if (!Wine::startLinuxProgram(QStringLiteral("/usr/bin/python3"),
                                     {Wine::unixPath(script), Wine::unixPath(path), Wine::unixPath(answer)})
            || !QTest::qWaitFor([&] { return QFile::exists(answer); }, 30000))
            qWarning("Python gave no answer");
    } else {
        QProcess python;
        python.start(QStringLiteral("python3"), {script, path, answer});
        if (!python.waitForFinished(30000) || python.exitCode() != 0)
            qWarning().noquote() << python.readAllStandardError();
    }
    // Without an answer the result is an empty list. Callers compare the row count before they
    // index into the rows, so a failed read ends as a failed comparison and not as an access out
    // of range.
    if (!QFile::exists(answer))
        return {};
    Rows rows;
    // The csv module hands every field over as a string, so toString() loses nothing: a reply time
    // of 1234 arrives as "1234", and an empty cell as an empty string.
    for (const QJsonValue &row : QJsonDocument::fromJson(TestFiles::readAll(answer)).array()) {
        QStringList fields;
        for (const QJsonValue &field : row.toArray())
            fields.append(field.toString());
        rows.append(fields);
    }
    return rows;
}

// Waits until the store has taken the value, so a turn saved on the next line already goes by it.
void setFlag(const PreferenceKey &key, bool value)
{
    awaitTask(store().setFlag(key, value));
}

// The kind and the error keep the defaults of Turn, which the data file shows as "message" and an
// empty cell. Tests of failed turns set both on the returned copy.
Turn messageTurn(const QString &participantText, const QString &agentText)
{
    Turn turn;
    turn.characterId = QStringLiteral("char-1");
    turn.sessionId = QStringLiteral("s-1");
    turn.participantText = participantText;
    turn.agentText = agentText;
    turn.replyMs = 1234;
    return turn;
}

// Waits for the save to end and returns its error text, empty when there is nothing to report. A
// row that has to wait for its folder also gives an empty text, so success here does not prove
// that the file exists. Each call uses a new service, so rows of two calls meet in one file
// without sharing an instance.
QString save(const QString &participant, const Turn &turn)
{
    return awaitTask(std::make_shared<StorageService>()->saveTurn(participant, turn));
}

} // namespace

// Checks the CSV data file that is written beside the chat logs. Each test starts from an empty
// chat folder with both switches on, a fixed clock and a fake server. Most tests hand turns
// straight to StorageService; the last two drive the real window. The result is then read twice
// over: as raw bytes for the byte order mark, header and line ends, and through Python for the
// cells.
class TestAnalysisData : public QObject
{
    Q_OBJECT

private:
    // Queued replies go out in the order the requests come in, so a test queues them in the order
    // in which it expects the texts to be sent.
    std::unique_ptr<FakeHttpServer> m_server;
    // The clock set in init() reads this member at each call, so the file names and timestamps of
    // a test all come from this one value.
    QDateTime m_now;

private Q_SLOTS:
    void init()
    {
        TestEnvironment::resetStore();
        m_server = std::make_unique<FakeHttpServer>();
        // Both addresses lead to the same server, so chat and translation requests draw on one
        // queue and are counted in one list.
        Endpoints::overrideForTests(m_server->url(), m_server->url());
        // Half-hour offsets and milliseconds show in the timestamp as they are.
        m_now = QDateTime(QDate(2025, 3, 3), QTime(9, 5, 7, 42), Qt::OffsetFromUTC, -(3 * 3600 + 1800));
        Clock::setForTests([this] { return m_now; });
        QDir(chatFolder()).removeRecursively();
        // rowsThatWaitedGetTheHeadOnce puts a plain file at the folder's path. removeRecursively()
        // does nothing about a file, so one left by a test that stopped early is removed here.
        QFile::remove(chatFolder());
        setFlag(Preferences::saveConversations, true);
        setFlag(Preferences::analysisData, true);
    }

    void cleanup()
    {
        // The clock functions refer to this object, and in the last test to a local variable, so
        // they must not stay installed after the test. Qt Test runs cleanup() also when a check
        // has ended the test early.
        Clock::setForTests({});
        Clock::setMonotonicForTests({});
        Endpoints::overrideForTests({});
    }

    // "text" is what was typed and "cell" what a CSV reader gives back. They differ only where the
    // text starts with a character that can make a spreadsheet take the cell for a formula: =, +,
    // -, @, tab or carriage return. Such a cell gets an apostrophe in front.
    void hostileTextsReadBackAsTyped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cell");
        QTest::newRow("quotes") << "say \"hi\" \"\""
                                << "say \"hi\" \"\"";
        QTest::newRow("line breaks") << "one\r\ntwo\nthree\r"
                                     << "one\r\ntwo\nthree\r";
        QTest::newRow("commas") << "a,b,,c"
                                << "a,b,,c";
        QTest::newRow("formula") << "=HYPERLINK(\"http://x\",\"y\")"
                                 << "'=HYPERLINK(\"http://x\",\"y\")";
        QTest::newRow("plus") << "+1+1"
                              << "'+1+1";
        QTest::newRow("minus") << "-2+3"
                               << "'-2+3";
        QTest::newRow("at") << "@SUM(A1)"
                            << "'@SUM(A1)";
        QTest::newRow("tab") << "\t=1"
                             << "'\t=1";
        QTest::newRow("carriage return") << "\r=1"
                                         << "'\r=1";
        // Only the first character counts, so an equals sign further in leaves the text as it was
        // typed.
        QTest::newRow("formula later in the text") << "a=1"
                                                   << "a=1";
        QTest::newRow("non-ASCII") << "Grüße, 你好 🙂"
                                   << "Grüße, 你好 🙂";
        QTest::newRow("empty") << ""
                               << "";
    }

    void hostileTextsReadBackAsTyped()
    {
        QFETCH(QString, text);
        QFETCH(QString, cell);
        QCOMPARE(save(text, messageTurn(text, text)), QString());
        // A second, plain row after the hostile one shows that the first was closed properly: an
        // unbalanced quote would swallow this row and the count of three would fail.
        QCOMPARE(save(text, messageTurn(QStringLiteral("plain"), QStringLiteral("row"))), QString());

        // The participant ID is the text too; the file's name is the log's, escaped.
        const QStringList dataFiles = QDir(chatFolder()).entryList({QStringLiteral("*.csv")}, QDir::Files);
        QCOMPARE(dataFiles.size(), 1);
        const QString path = chatFolder() + QLatin1Char('/') + dataFiles.first();
        const QByteArray bytes = TestFiles::readAll(path);
        QVERIFY2(bytes.startsWith(bom + "\"timestamp\",\"participant_id\","), bytes.left(60).constData());
        // The second save appends to a file that has its mark already and must not write another
        // one.
        QCOMPARE(bytes.count(bom), qsizetype(1));
        // The last column, the agent's translated text, is empty here but still quoted, so the
        // file ends with a quote and CR LF.
        QVERIFY(bytes.endsWith("\"\r\n"));

        const Rows rows = readCsv(path);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0], header);
        // The text stands in three cells: participant ID, participant's text and agent's text. The
        // error is empty because the turn succeeded, and the two translations are empty because
        // this test does not turn DeepL on.
        const QStringList expected{
            "2025-03-03T09:05:07.042-03:30", cell, "char-1", "s-1", "message", cell, cell, "", "1234", "", ""};
        QCOMPARE(rows[1], expected);
        QCOMPARE(rows[2][5], QStringLiteral("plain"));
        // Every row ends with CR LF, also after a field that ends in a line break.
        QCOMPARE(bytes.count("\"\r\n\""), qsizetype(2));
    }

    void aFailedTurnIsARowButNoExchangeAndTranslationsFillTheirColumns()
    {
        setFlag(Preferences::deeplEnabled, true);
        awaitTask(store().setText(Preferences::deeplApiKey, QStringLiteral("dk")));
        // One reply for each text, in the order they are asked for: "Hello", then "Hi", then the
        // failed turn's "How are you?".
        m_server->enqueue(FakeHttpServer::json(R"({"translations":[{"text":"Hallo"}]})"));
        m_server->enqueue(FakeHttpServer::json(R"({"translations":[{"text":"Servus"}]})"));
        m_server->enqueue(FakeHttpServer::json(R"({"translations":[{"text":"Wie geht es?"}]})"));
        QCOMPARE(save(QStringLiteral("P1"), messageTurn(QStringLiteral("Hello"), QStringLiteral("Hi"))), QString());

        Turn failed = messageTurn(QStringLiteral("How are you?"), QString());
        failed.kind = Turn::Kind::Error;
        failed.error = QStringLiteral("Error: Exception: Failed to send message: 500");
        // The session ID is written through the same formula guard as the texts: "-1" starts with
        // a minus and comes back as "'-1" in the row below.
        failed.sessionId = QStringLiteral("-1");
        QCOMPARE(save(QStringLiteral("P1"), failed), QString());

        // No request for the reply a failed turn does not have.
        QCOMPARE(m_server->requests.size(), 3);
        const Rows rows = readCsv(csvPath(QStringLiteral("P1")));
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[1].mid(4), (QStringList{"message", "Hello", "Hi", "", "1234", "Hallo", "Servus"}));
        QCOMPARE(rows[2].mid(3),
                 (QStringList{"'-1", "error", "How are you?", "", failed.error, "1234", "Wie geht es?", ""}));
        // The logs hold only the exchange.
        const QString log = chatFolder() + QStringLiteral("/chat_P1_2025-03-03.txt");
        QCOMPARE(TestFiles::readAll(log), TestFiles::logEntry("Hello", "Hi"));
        QCOMPARE(TestFiles::readAll(chatFolder() + QStringLiteral("/chat_P1_2025-03-03.en.txt")),
                 TestFiles::logEntry("Hallo", "Servus"));
    }

    void theSwitchesDecideWhetherThereIsADataFile_data()
    {
        QTest::addColumn<bool>("saving");
        QTest::addColumn<bool>("analysis");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("both on") << true << true << QStringList{"chat_P1_2025-03-03.csv", "chat_P1_2025-03-03.txt"};
        QTest::newRow("data file off") << true << false << QStringList{"chat_P1_2025-03-03.txt"};
        // The data file depends on both switches: with saving off, the analysis switch alone
        // creates nothing.
        QTest::newRow("saving off") << false << true << QStringList{};
    }

    void theSwitchesDecideWhetherThereIsADataFile()
    {
        QFETCH(bool, saving);
        QFETCH(bool, analysis);
        QFETCH(QStringList, files);
        setFlag(Preferences::saveConversations, saving);
        setFlag(Preferences::analysisData, analysis);
        QCOMPARE(save(QStringLiteral("P1"), messageTurn(QStringLiteral("a"), QStringLiteral("b"))), QString());
        // A failed turn goes to the data file and not to the logs, so it could create a data file
        // by itself if the save overlooked the switch.
        Turn failed = messageTurn(QStringLiteral("c"), QString());
        failed.kind = Turn::Kind::Error;
        failed.error = QStringLiteral("Error: x");
        QCOMPARE(save(QStringLiteral("P1"), failed), QString());
        QCOMPARE(QDir(chatFolder()).entryList(QDir::Files, QDir::Name), files);
    }

    void rowsThatWaitedGetTheHeadOnce()
    {
        // The folder cannot be made: a file stands where it should be.
        TestFiles::writeAll(chatFolder(), "in the way");
        // Nothing is lost, so the save reports nothing; the row waits.
        QCOMPARE(save(QStringLiteral("P1"), messageTurn(QStringLiteral("first"), QStringLiteral("1"))), QString());
        QCOMPARE(LogBacklog::instance()->waiting(), 1);

        // With the obstacle gone, the next save can make the folder. It writes the waiting row
        // before its own, so "first" stands above "second".
        QVERIFY(QFile::remove(chatFolder()));
        QCOMPARE(save(QStringLiteral("P1"), messageTurn(QStringLiteral("second"), QStringLiteral("2"))), QString());
        QCOMPARE(LogBacklog::instance()->waiting(), 0);
        const QByteArray bytes = TestFiles::readAll(csvPath(QStringLiteral("P1")));
        QVERIFY(bytes.startsWith(bom + "\"timestamp\""));
        // The header must go in with the row that waited and not again with the one that follows
        // it.
        QCOMPARE(bytes.count("\"timestamp\""), qsizetype(1));
        const Rows rows = readCsv(csvPath(QStringLiteral("P1")));
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[1][5], QStringLiteral("first"));
        QCOMPARE(rows[2][5], QStringLiteral("second"));
    }

    // The header of a file whose rows were kept for the next start survives
    // the start: the kept copy carries it.
    void rowsKeptForTheNextStartGetTheHeadThen()
    {
        const QString path = csvPath(QStringLiteral("P1"));
        // Only this one path is blocked. The chat folder itself exists, so the row can be kept
        // aside in a file instead of waiting in memory alone.
        QVERIFY(QDir().mkpath(path)); // a folder where the data file belongs
        QCOMPARE(save(QStringLiteral("P1"), messageTurn(QStringLiteral("kept"), QStringLiteral("1"))), QString());
        const QString keptPath =
            DurableFile::hiddenFolder(chatFolder()) + QStringLiteral("/chat_P1_2025-03-03.csv.waiting");
        // Read into memory before the reset and written back after it, so the kept copy is there
        // whatever the reset clears.
        const QByteArray kept = TestFiles::readAll(keptPath);
        QVERIFY2(kept.contains(bom + "\"timestamp\""), kept.constData());

        // As after a restart: the writer knows nothing, the kept copy is all there is.
        TestEnvironment::resetStore();
        QVERIFY(QDir(path).removeRecursively());
        TestFiles::writeAll(keptPath, kept);
        LogBacklog::instance()->resumeKept();
        // The kept copy disappears once its rows are in the data file, so its absence is the sign
        // that the file can be read.
        QTRY_VERIFY(!QFileInfo::exists(keptPath));
        const QByteArray bytes = TestFiles::readAll(path);
        QVERIFY(bytes.startsWith(bom + "\"timestamp\""));
        const Rows rows = readCsv(path);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[1][5], QStringLiteral("kept"));
    }

    void aResetDeletesTheDataFilesButNotTheResearchersOwn()
    {
        QCOMPARE(save(QStringLiteral("P1"), messageTurn(QStringLiteral("a"), QStringLiteral("b"))), QString());
        TestFiles::writeAll(chatFolder() + QStringLiteral("/results.csv"), "mine");
        // This name starts exactly like a data file's. It survives only if the deletion matches
        // the whole name, ending included.
        TestFiles::writeAll(chatFolder() + QStringLiteral("/chat_P1_2025-03-03.csv.bak"), "mine");
        QCOMPARE(StorageService::deleteLogFiles(chatFolder()), QString());
        QCOMPARE(QDir(chatFolder()).entryList(QDir::Files, QDir::Name),
                 (QStringList{"chat_P1_2025-03-03.csv.bak", "results.csv"}));
    }

    // DeepL slow for the first turn's texts: its row waited for them while the
    // next turns' rows went in first (second, third, first).
    void rowsGoInTheOrderOfTheTurnsWhateverTheTranslationsTake()
    {
        setFlag(Preferences::deeplEnabled, true);
        awaitTask(store().setText(Preferences::deeplApiKey, QStringLiteral("dk")));
        // Only the first request is held back, for 500 ms; the other five get the default reply at
        // once. The second and third turns thus have their translations long before the first.
        FakeHttpServer::Reply slow = FakeHttpServer::json(R"({"translations":[{"text":"T"}]})");
        slow.delayMs = 500;
        m_server->enqueue(slow);
        m_server->defaultReply = FakeHttpServer::json(R"({"translations":[{"text":"T"}]})");
        const auto storage = std::make_shared<StorageService>();
        std::vector<QCoro::Task<QString>> saves;
        for (const QString &text : {QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")}) {
            const Turn turn = messageTurn(text, QStringLiteral("re"));
            const QString participant = QStringLiteral("P1");
            // A task starts running when it is made, so all three saves are under way before any
            // is awaited. The turn and the ID are locals of one round of the loop and are gone
            // while the save still runs.
            saves.push_back(storage->saveTurn(participant, turn));
        }
        for (QCoro::Task<QString> &saving : saves)
            QCOMPARE(awaitTask(std::move(saving)), QString());
        // Three turns with two texts each make six requests.
        QCOMPARE(m_server->requests.size(), 6);
        const Rows rows = readCsv(csvPath(QStringLiteral("P1")));
        QCOMPARE(rows.size(), 4);
        QCOMPARE((QStringList{rows[1][5], rows[2][5], rows[3][5]}), (QStringList{"first", "second", "third"}));
        QCOMPARE(TestFiles::readAll(chatFolder() + QStringLiteral("/chat_P1_2025-03-03.en.txt")),
                 TestFiles::logEntry("T", "T").repeated(3));
    }

    // A failed turn's error, shown in the interface's language, is written in English.
    void theDataFileIsEnglishWhateverTheInterfaceLanguage()
    {
        StudySetup study;
        study.saveConversations = true;
        study.write();
        setFlag(Preferences::analysisData, true);
        awaitTask(store().setText(Preferences::interfaceLanguage, QStringLiteral("de")));
        // The interface language holds for the whole process, so it goes back to English even when
        // a check ends the test early.
        const auto english = qScopeGuard([] { InterfaceLanguage::apply(InterfaceLanguage::englishCode); });
        WindowStart how;
        how.reloadStore = false;
        const std::unique_ptr<QuickDriver> driver = QuickDriver::start(how);
        QVERIFY(driver);
        // An array is valid JSON, so the reply parses but is no object. That gives the failed turn
        // an error with a known text.
        m_server->enqueue(FakeHttpServer::json("[]"));
        driver->type(driver->byObjectName(QStringLiteral("messageField")), QStringLiteral("Hallo?"));
        driver->pressKey(Qt::Key_Return);
        // Each try runs Python again. Until the file exists the read gives no rows, so the
        // comparison goes on trying until the header and the failed turn's row are there.
        QTRY_COMPARE(readCsv(csvPath(QStringLiteral("default"))).size(), 2);
        const auto messages = driver->currentPage()->findChild<ChatScreenState *>()->messages()->messages();
        QCOMPARE(messages.size(), 2);
        QVERIFY2(messages[1].text().startsWith(QStringLiteral("Fehler: ")), qPrintable(messages[1].text()));
        QCOMPARE(readCsv(csvPath(QStringLiteral("default")))[1][7],
                 QStringLiteral("Error: Exception: Failed to send message: Exception: The reply is not a JSON object"));
    }

    void aChatSessionRecordsEachTurnWithItsKind()
    {
        StudySetup study;
        study.characterId = QStringLiteral("char-1");
        study.listCharacter = false;
        study.saveConversations = true;
        study.write();
        setFlag(Preferences::analysisData, true);
        setFlag(Preferences::supervisedMode, true);
        awaitTask(std::make_shared<ConvaiService>()->setCharacterInitialPrompt(QStringLiteral("char-1"),
                                                                               QStringLiteral("Introduce yourself.")));
        std::chrono::milliseconds elapsed{0};
        // The reply time is measured on this clock, which moves only when the test sets "elapsed",
        // so the expected milliseconds are exact.
        Clock::setMonotonicForTests([&elapsed] { return elapsed; });
        WindowStart how;
        how.reloadStore = false;
        const std::unique_ptr<QuickDriver> driver = QuickDriver::start(how);
        QVERIFY(driver);
        const auto shownCount = [&] {
            return driver->currentPage()->findChild<ChatScreenState *>()->messages()->messages().size();
        };

        // The 200 ms delay leaves time to move the clock while the reply is under way. The turn
        // starts at 0 and ends at 250, hence "250" in its row.
        m_server->enqueue(FakeHttpServer::convaiTurn("s-1", "I am Ada.", 200));
        driver->click(driver->byAccessibleName(QStringLiteral("Start Experiment")));
        elapsed = std::chrono::milliseconds(250);
        // Only the answer is shown. The prompt that asked for it is no bubble, yet it stands in
        // the row as the participant's text.
        QTRY_COMPARE(shownCount(), 1);

        m_server->enqueue(FakeHttpServer::convaiTurn("s-2", "Fine.", 200));
        driver->type(driver->byObjectName(QStringLiteral("messageField")), QStringLiteral("How are you?"));
        driver->pressKey(Qt::Key_Return);
        // The second turn starts at 250 and ends at 1250, which makes 1000 in its row.
        elapsed = std::chrono::milliseconds(1250);
        QTRY_COMPARE(shownCount(), 3);

        m_server->enqueue(FakeHttpServer::json("{}", 500, "Internal Server Error"));
        driver->type(driver->byObjectName(QStringLiteral("messageField")), QStringLiteral("Still there?"));
        driver->pressKey(Qt::Key_Return);
        QTRY_COMPARE(shownCount(), 5);
        QTRY_COMPARE(readCsv(csvPath(QStringLiteral("default"))).size(), 4);

        const Rows rows = readCsv(csvPath(QStringLiteral("default")));
        // Columns 1 to 8, from the participant ID to the reply time. The ID cell stays empty when
        // none was entered, although the file is named "default".
        QCOMPARE(rows[1].mid(1, 8),
                 (QStringList{"", "char-1", "s-1", "first_turn", "Introduce yourself.", "I am Ada.", "", "250"}));
        QCOMPARE(rows[2].mid(1, 8), (QStringList{"", "char-1", "s-2", "message", "How are you?", "Fine.", "", "1000"}));
        // The failed request brought no session ID, so the row keeps "s-2" from the turn before
        // it.
        QCOMPARE(rows[3].mid(1, 5), (QStringList{"", "char-1", "s-2", "error", "Still there?"}));
        QCOMPARE(rows[3][6], QString());
        QVERIFY2(rows[3][7].startsWith(QStringLiteral("Error: ")), qPrintable(rows[3][7]));
        QCOMPARE(TestFiles::readAll(chatFolder() + QStringLiteral("/chat_default_2025-03-03.txt")),
                 TestFiles::logEntry("Introduce yourself.", "I am Ada.")
                     + TestFiles::logEntry("How are you?", "Fine."));
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so its generated moc
// code has to be included below.
PARLAVOX_TEST_MAIN(TestAnalysisData)

#include "tst_analysis_data.moc"

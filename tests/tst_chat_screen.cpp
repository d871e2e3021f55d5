// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/notifier.h"
#include "models/chat_message_model.h"
#include "screens/chat_screen.h"
#include "services/clock.h"
#include "services/convai_service.h"
#include "services/endpoints.h"
#include "services/preference_keys.h"
#include "services/preference_store.h"
#include "support/await_task.h"
#include "support/fake_http_server.h"
#include "support/memory_secret_backend.h"
#include "support/quick_driver.h"
#include "support/study_setup.h"
#include "support/test_environment.h"
#include "support/test_files.h"

#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMetaProperty>
#include <QQmlExpression>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <map>
#include <memory>

namespace {

using Reply = FakeHttpServer::Reply;
using Shown = QList<std::pair<bool, QString>>; // isUser, text

using TestEnvironment::store;

using TestEnvironment::chatFolder;

// The date in the name comes from the wall clock fixed in init(). Where there is no such file the
// result is "<missing>", which tests compare against to prove that nothing was logged.
QByteArray readLog(const QString &participant)
{
    return TestFiles::readAll(chatFolder() + QStringLiteral("/chat_%1_2025-03-03.txt").arg(participant));
}

// Holds just the two lines of the exchange. The tests look for it with endsWith() or contains(),
// so whatever the log writes in front of an entry is left unchecked.
QByteArray logEntry(const QString &participant, const QString &agent)
{
    return "participant: \"" + participant.toUtf8() + "\"\nagent: \"" + agent.toUtf8() + "\"\n";
}

// Stands in for the default browser: records each address it is asked to open.
class BrowserStandIn : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public Q_SLOTS:
    // QDesktopServices calls the handler by its name with a QUrl, so this must stay an invokable
    // slot called "open".
    void open(const QUrl &url) { opened.append(url); }
};

} // namespace

// Drives the real chat page in a window against a fake server. A test writes its settings first
// and then opens the chat, because the page reads them when it opens or is returned to. It acts
// through visible controls and checks what is shown, what the server received and what the log
// holds. Both clocks stand still unless a test moves them, while the page's tick and the server's
// delays run in real time.
class TestChatScreen : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeHttpServer> m_server;
    std::unique_ptr<QuickDriver> m_driver;
    // The wall clock and the monotonic clock are separate on purpose: the first dates the log
    // files, the second measures the experiment. Most tests move them together through passTime().
    QDateTime m_now;
    std::chrono::milliseconds m_elapsed{0};

    QuickDriver &driver() { return *m_driver; }

    // Without an argument the study gets the usual API key; an empty one writes a study without a
    // key. It can also be called while the chat is open, but the page takes the change only after
    // openAndLeaveSettings().
    void configure(const QString &apiKey = StudySetup().apiKey)
    {
        StudySetup study;
        study.apiKey = apiKey;
        study.characterId = QStringLiteral("char-1");
        study.listCharacter = false;
        study.write();
    }

    void setBool(const PreferenceKey &key, bool value) { awaitTask(store().setFlag(key, value)); }

    // Stored for "char-1", the character that configure() selects, so it is the prompt that "Start
    // Experiment" sends.
    void setPrompt(const QString &prompt)
    {
        awaitTask(std::make_shared<ConvaiService>()->setCharacterInitialPrompt(QStringLiteral("char-1"), prompt));
    }

    void openChat()
    {
        WindowStart how;
        how.reloadStore = false;
        m_driver = QuickDriver::start(how);
        QVERIFY(m_driver);
    }

    // Looked up anew on each call, as the page can change. It gives a state only while the chat is
    // the current page, not while the settings are open.
    ChatScreenState *state() const { return m_driver->currentPage()->findChild<ChatScreenState *>(); }

    // Copies the conversation into plain pairs, so that a test can compare the whole of it, order
    // and sender included, in one step.
    Shown shown() const
    {
        Shown result;
        for (const ChatMessage &message : state()->messages()->messages())
            result.append({message.isUser(), message.text()});
        return result;
    }

    // Gives null when no such control is on screen, so tests use the negated call to check that
    // something is hidden. messageField() serves the same way.
    QQuickItem *control(const char *name) const { return m_driver->byAccessibleName(QString::fromUtf8(name)); }
    QQuickItem *messageField() const { return m_driver->byObjectName(QStringLiteral("messageField")); }
    QString messageFieldText() const
    {
        return m_driver->byObjectName(QStringLiteral("messageField"))->property("text").toString();
    }

    void typeMessage(const QString &text) { driver().type(messageField(), text); }

    void typeParticipant(const QString &text)
    {
        QQuickItem *field = driver().byAccessibleName(QStringLiteral("Participant ID"), QAccessible::EditableText);
        // Emptied first, so that a second ID replaces the earlier one and is not added to it.
        field->setProperty("text", QString());
        driver().type(field, text);
    }

    // The settings page is another screen's; going back is the stack's own doing.
    void onPageStack(const char *call)
    {
        auto stack = driver().window()->findChild<QQuickItem *>(QStringLiteral("pageStack"));
        QQmlExpression expression(qmlContext(stack), stack, QString::fromLatin1(call));
        expression.evaluate();
        QVERIFY(!expression.hasError());
    }

    // Coming back makes the chat read its settings again. Tests use this to apply a preference
    // they changed in the store while the page was open.
    void openAndLeaveSettings()
    {
        driver().click(control("Settings"));
        QVERIFY(driver().waitForPage(QStringLiteral("settingsScreen")));
        onPageStack("pop()");
        QVERIFY(driver().waitForPage(QStringLiteral("chatScreen")));
        // The page is current before it has finished reading its settings; this gives the reading
        // time to end.
        QTest::qWait(50);
    }

    void confirmClear(const char *button)
    {
        driver().click(control("Clear Chat"));
        auto dialog = driver().currentPage()->findChild<QObject *>(QStringLiteral("clearChatDialog"));
        QVERIFY(dialog);
        // "opened" turns true only when the dialog has finished appearing, so the click below does
        // not land on a moving button.
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(dialog->property("title").toString(), QStringLiteral("Clear Chat"));
        QVERIFY(control("This will clear all messages and start a new session with the character. Are you sure?"));
        driver().click(control(button));
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }

    // Compares the whole label, so "04:59" matches only a line that reads exactly "Time remaining:
    // 04:59".
    bool timeLineShows(const QString &remaining) const
    {
        return control(qPrintable(QStringLiteral("Time remaining: ") + remaining)) != nullptr;
    }

    // Time passes: both clocks move on.
    void advanceClock(int seconds) { passTime(std::chrono::seconds(seconds)); }
    // A test that wants the clocks to disagree changes m_now directly, as
    // theExperimentClockIgnoresWallClockJumps does.
    void passTime(std::chrono::milliseconds span)
    {
        m_now = m_now.addMSecs(span.count());
        m_elapsed += span;
    }

private Q_SLOTS:
    // With a tick every 20 ms, a wait of 100 ms covers about five of them, and a moved clock shows
    // in the page almost at once.
    void initTestCase() { ChatScreenState::setTickPeriodForTests(20); }

    void init()
    {
        TestEnvironment::resetStore();
        // The notifier is one object for the whole process, so a message from the test before
        // could pass for one of this test's.
        Notifier::instance()->dismiss();
        m_server = std::make_unique<FakeHttpServer>();
        // Answers each request for which a test has queued nothing, so only tests that care about
        // the text, the session or the delay need to queue a reply.
        m_server->defaultReply = FakeHttpServer::convaiTurn("s-default", "default reply");
        Endpoints::overrideForTests(m_server->url());
        m_now = QDateTime(QDate(2025, 3, 3), QTime(9, 5, 7));
        Clock::setForTests([this] { return m_now; });
        m_elapsed = {};
        Clock::setMonotonicForTests([this] { return m_elapsed; });
        QDir(chatFolder()).removeRecursively();
        // aFailedLogWriteIsReported leaves a plain file at this path, which the recursive removal
        // above does not touch.
        QFile::remove(chatFolder());
    }

    void cleanup()
    {
        // The window goes first, while the clocks and the server address it may still use are in
        // place.
        m_driver.reset();
        Clock::setForTests({});
        Clock::setMonotonicForTests({});
        Endpoints::overrideForTests({});
    }

    void aWholeSessionCarriesTheSessionAndLogsUnderTheIdAtReplyTime()
    {
        configure();
        setBool(Preferences::saveConversations, true);
        openChat();
        QVERIFY(!driver().byObjectName(QStringLiteral("timeRemainingLine")));
        QVERIFY(!driver().byObjectName(QStringLiteral("supervisedBanner")));

        // The 400 ms delay keeps the first turn waiting long enough for the checks of the waiting
        // state below.
        m_server->enqueue(FakeHttpServer::convaiTurn("s-1", "Hello there", 400));
        typeParticipant(QStringLiteral("P01"));
        driver().sendMessage(QStringLiteral("  Hi, how are you?  "));
        QCOMPARE(messageFieldText(), QString());
        // The spaces around the typed text are gone from the bubble, and from the request checked
        // further down.
        QCOMPARE(shown(), (Shown{{true, "Hi, how are you?"}}));
        QTRY_VERIFY(driver().byObjectName(QStringLiteral("thinkingRow")));
        QVERIFY(control("Thinking..."));
        QVERIFY(!control("Send")->isEnabled());

        // While waiting: the field stays editable, a second submit is ignored,
        // and the participant ID can change, for the turns sent after it: the
        // exchange in flight stays the one of the participant who sent it.
        driver().sendMessage(QStringLiteral("again"));
        QCOMPARE(messageFieldText(), QStringLiteral("again"));
        typeParticipant(QStringLiteral("P02"));

        QTRY_COMPARE(shown(), (Shown{{true, "Hi, how are you?"}, {false, "Hello there"}}));
        QVERIFY(!driver().byObjectName(QStringLiteral("thinkingRow")));
        QVERIFY(control("Send")->isEnabled());
        QTRY_VERIFY(readLog(QStringLiteral("P01")).endsWith(logEntry("Hi, how are you?", "Hello there")));
        QCOMPARE(readLog(QStringLiteral("P02")), QByteArray("<missing>"));

        // Sends "again", which stayed in the field when its first submit was ignored.
        driver().click(control("Send"));
        QTRY_COMPARE(shown().size(), 4);
        QCOMPARE(m_server->requests.size(), 2);
        QCOMPARE(m_server->requests[0].formField("userText"), QStringLiteral("Hi, how are you?"));
        // "-1" asks the service for a new session. The reply names it, and the next request
        // carries that name, here "s-1".
        QCOMPARE(m_server->requests[0].formField("sessionID"), QStringLiteral("-1"));
        QCOMPARE(m_server->requests[1].formField("userText"), QStringLiteral("again"));
        QCOMPARE(m_server->requests[1].formField("sessionID"), QStringLiteral("s-1"));
    }

    void enterSendsAndShiftEnterBreaksTheLine()
    {
        configure();
        openChat();
        typeMessage(QStringLiteral("first"));
        driver().pressKey(Qt::Key_Return, Qt::ShiftModifier);
        driver().typeKeys(QStringLiteral("second")); // on from where the line broke
        QCOMPARE(messageFieldText(), QStringLiteral("first\nsecond"));
        QVERIFY(m_server->requests.isEmpty());

        // The Enter key of the number pad, which Qt reports as a key of its own; it must send just
        // as Return does.
        driver().pressKey(Qt::Key_Enter);
        QTRY_COMPARE(m_server->requests.size(), 1);
        QCOMPARE(m_server->requests[0].formField("userText"), QStringLiteral("first\nsecond"));
    }

    void aBlankMessageSendsNothing()
    {
        configure();
        openChat();
        driver().sendMessage(QStringLiteral("   "));
        driver().click(control("Send"));
        // Nothing is expected to happen, so there is nothing to wait for; the pause gives a
        // wrongly sent request time to arrive.
        QTest::qWait(100);
        QVERIFY(m_server->requests.isEmpty());
        QVERIFY(shown().isEmpty());
        // A refused message stays in the field and is not cleared like a sent one.
        QCOMPARE(messageFieldText(), QStringLiteral("   "));
    }

    void failuresBecomeErrorMessages_data()
    {
        QTest::addColumn<QString>("apiKey");
        QTest::addColumn<Reply>("reply");
        // A regular expression, hence the escaped full stops. The server error leaves the end of
        // its text open.
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("requests");
        QTest::newRow("no API key") << QString() << Reply()
                                    << "^Error: Exception: API key or Character ID not set\\. Please check settings\\.$"
                                    << 0;
        QTest::newRow("server error") << "key-1" << FakeHttpServer::json("{}", 500, "Internal Server Error")
                                      << "^Error: Exception: Failed to send message: .+" << 1;
    }

    void failuresBecomeErrorMessages()
    {
        QFETCH(QString, apiKey);
        QFETCH(Reply, reply);
        QFETCH(QString, expected);
        QFETCH(int, requests);
        configure();
        setBool(Preferences::saveConversations, true);
        // A reply queued where no request is expected would never be used, so the count also
        // decides whether to queue one.
        if (requests)
            m_server->enqueue(reply);
        openChat();
        if (apiKey.isEmpty()) {
            // Start-up never opens the chat without a key; the settings can take it away.
            configure(apiKey);
            openAndLeaveSettings();
        }

        driver().sendMessage(QStringLiteral("Hi"));
        QTRY_COMPARE(shown().size(), 2);
        QCOMPARE(shown().first(), (std::pair<bool, QString>(true, "Hi")));
        QCOMPARE(shown().last().first, false);
        QVERIFY2(QRegularExpression(expected).match(shown().last().second).hasMatch(),
                 qPrintable(shown().last().second));
        QCOMPARE(m_server->requests.size(), requests);
        QVERIFY(control("Send")->isEnabled());
        QCOMPARE(readLog(QString()), QByteArray("<missing>")); // nothing was exchanged
        // A failed turn must not even create the log folder, although saving is on.
        QVERIFY(!QDir(chatFolder()).exists());
    }

    void supervisedModeSendsThePromptAndLocksAgainAfterSettings()
    {
        configure();
        setBool(Preferences::supervisedMode, true);
        setBool(Preferences::saveConversations, true);
        // The space at the end is deliberate: the prompt goes out and into the log unchanged,
        // unlike a typed message, which is trimmed.
        setPrompt(QStringLiteral("Please introduce yourself. "));
        openChat();

        QVERIFY(control("Supervised Mode: Press \"Start Experiment\" to begin."));
        QVERIFY(!messageField());
        m_server->enqueue(FakeHttpServer::convaiTurn("s-1", "I am Ada.", 300));
        driver().click(control("Start Experiment"));

        // Unlocked at once; sending waits for the answer.
        QVERIFY(control("Supervised Mode: You may now type."));
        QVERIFY(messageField());
        QVERIFY(!control("Send")->isEnabled());
        // One bubble only: the prompt is sent in the participant's place but is not shown as a
        // message.
        QTRY_COMPARE(shown(), (Shown{{false, "I am Ada."}}));
        QCOMPARE(m_server->requests[0].formField("userText"), QStringLiteral("Please introduce yourself. "));
        QTRY_VERIFY(readLog(QStringLiteral("default")).endsWith(logEntry("Please introduce yourself. ", "I am Ada.")));

        openAndLeaveSettings();
        QVERIFY(control("Start Experiment"));
        QVERIFY(!messageField());
        // Starting again after the settings sends the prompt a second time. The conversation was
        // not cleared, so it goes into the same session "s-1", and its answer becomes the second
        // bubble.
        driver().click(control("Start Experiment"));
        QTRY_COMPARE(shown().size(), 2);
        QCOMPARE(m_server->requests[1].formField("sessionID"), QStringLiteral("s-1"));
    }

    void anEmptyPromptOnlyUnlocks_data()
    {
        QTest::addColumn<QString>("prompt");
        QTest::newRow("none") << QString();
        // A prompt of nothing but white space counts as none: the page unlocks and no request goes
        // out.
        QTest::newRow("blank") << "  \n ";
    }

    void anEmptyPromptOnlyUnlocks()
    {
        QFETCH(QString, prompt);
        configure();
        setBool(Preferences::supervisedMode, true);
        setBool(Preferences::timedExperimentEnabled, true);
        if (!prompt.isEmpty())
            setPrompt(prompt);
        openChat();

        driver().click(control("Start Experiment"));
        QVERIFY(control("Supervised Mode: You may now type."));
        QVERIFY(messageField());
        QVERIFY(control("Send")->isEnabled());
        QVERIFY(timeLineShows(QStringLiteral("00:00"))); // the clock started
        QTest::qWait(100);
        QVERIFY(m_server->requests.isEmpty());
        QVERIFY(shown().isEmpty());
    }

    void aTimedExperimentExpiresAndCanBeRunAgain()
    {
        configure();
        setBool(Preferences::timedExperimentEnabled, true);
        awaitTask(store().setNumber(Preferences::experimentDurationMinutes, 1));
        openChat();
        QVERIFY(!driver().byObjectName(QStringLiteral("timeRemainingLine")));

        driver().sendMessage(QStringLiteral("Hi"));
        // The clock started; on a slow build its first tick may already have come.
        QVERIFY(timeLineShows(QStringLiteral("00:00")) || timeLineShows(QStringLiteral("01:00")));
        QTRY_VERIFY(timeLineShows(QStringLiteral("01:00")));
        QTRY_COMPARE(shown().size(), 2);
        // Of the 60 seconds 29.5 are left. The display cuts the fraction off and does not round,
        // which gives 00:29.
        passTime(std::chrono::milliseconds(30'500));
        QTRY_VERIFY(timeLineShows(QStringLiteral("00:29")));

        // Makes 60.5 seconds in all, just past the limit of one minute.
        advanceClock(30);
        QTRY_VERIFY(control("Experiment Time Expired"));
        QVERIFY(control("The chat is now hidden as the time limit has been reached."));
        QVERIFY(!driver().byObjectName(QStringLiteral("messageList")));
        QVERIFY(!messageField());
        QVERIFY(!control("Send"));
        QVERIFY(!driver().byObjectName(QStringLiteral("timeRemainingLine")));
        QCOMPARE(shown().size(), 2); // hidden, not dropped

        // Turning the switch off shows the conversation again on return.
        setBool(Preferences::timedExperimentEnabled, false);
        openAndLeaveSettings();
        QVERIFY(driver().byObjectName(QStringLiteral("messageList")));
        QVERIFY(messageField());
        // The time already used is remembered while the switch is off, so turning it on again
        // brings back the expired page and not a new minute.
        setBool(Preferences::timedExperimentEnabled, true);
        openAndLeaveSettings();
        QVERIFY(control("Experiment Time Expired"));

        confirmClear("Clear");
        QCOMPARE(Notifier::instance()->text(), QStringLiteral("Chat cleared and new session started"));
        QCOMPARE(Notifier::instance()->duration(), 2000);
        QVERIFY(!control("Experiment Time Expired"));
        QVERIFY(driver().byObjectName(QStringLiteral("messageList")));
        QVERIFY(shown().isEmpty());
        QVERIFY(!driver().byObjectName(QStringLiteral("timeRemainingLine")));

        driver().sendMessage(QStringLiteral("Hi again"));
        // On a slow build the clock's first tick may come before the line is read.
        QVERIFY(timeLineShows(QStringLiteral("00:00")) || timeLineShows(QStringLiteral("01:00")));
        QTRY_VERIFY(timeLineShows(QStringLiteral("01:00")));
        // Clearing gave up the old session along with the messages, so the first message
        // afterwards asks for a new one.
        QCOMPARE(m_server->requests.last().formField("sessionID"), QStringLiteral("-1"));
    }

    // The last allowed message still gets its reply, shown and logged; then the
    // session ends as at the time limit, until "Clear Chat" starts a new count.
    void aTurnLimitEndsTheSessionAfterTheLastReply()
    {
        configure();
        setBool(Preferences::saveConversations, true);
        awaitTask(store().setNumber(Preferences::turnLimit, 2));
        openChat();
        driver().sendMessage(QStringLiteral("one"));
        QTRY_COMPARE(shown().size(), 2);
        // One of the two turns is used up, so typing is still possible.
        QVERIFY(messageField());

        m_server->enqueue(FakeHttpServer::convaiTurn(QStringLiteral("s-1"), QStringLiteral("last reply"), 400));
        driver().sendMessage(QStringLiteral("two"));
        QTRY_COMPARE(m_server->requests.size(), 2);
        // The second request is out and its reply is 400 ms away: the limit counts as reached with
        // the reply, not with the send.
        QVERIFY(!state()->isExpiredView());
        QTRY_VERIFY(control("Turn Limit Reached"));
        QVERIFY(control("The chat is now hidden as the turn limit has been reached."));
        QVERIFY(!control("Experiment Time Expired"));
        QVERIFY(!driver().byObjectName(QStringLiteral("messageList")));
        QVERIFY(!messageField());
        // Two turns of two messages each; the conversation is hidden but still held.
        QCOMPARE(shown().size(), 4);
        QTRY_VERIFY(readLog(QStringLiteral("default")).endsWith(logEntry("two", "last reply")));

        // A lower limit saved meanwhile holds at once; no limit opens the page again.
        awaitTask(store().setNumber(Preferences::turnLimit, 0));
        openAndLeaveSettings();
        QVERIFY(messageField());
        awaitTask(store().setNumber(Preferences::turnLimit, 2));
        openAndLeaveSettings();
        QVERIFY(control("Turn Limit Reached"));

        confirmClear("Clear");
        QVERIFY(!control("Turn Limit Reached"));
        driver().sendMessage(QStringLiteral("three"));
        // The count began anew with the clear: this is the first of two turns, so the page stays
        // open, although the server has now had three requests.
        QTRY_COMPARE(shown().size(), 2);
        QVERIFY(messageField());
        QCOMPARE(m_server->requests.size(), 3);
    }

    // The end shows the researcher's text, or the program's thanks, and opens
    // the questionnaire with the participant's ID encoded into its address,
    // never before the end.
    void theEndOffersTheQuestionnaireWithTheParticipantEncoded()
    {
        configure();
        awaitTask(store().setNumber(Preferences::turnLimit, 1));
        awaitTask(store().setText(
            Preferences::questionnaireLink,
            QStringLiteral("https://survey.example.org/s/abc?pid={participant}&cond={condition}&src=lab")));
        BrowserStandIn browser;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
        const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); });
        openChat();
        // The space, &, =, / and é would each break or change the address if they went in as they
        // are.
        typeParticipant(QStringLiteral("P 01&cond=x/é"));
        QVERIFY(!control("Continue to the questionnaire"));
        // Asks the state directly, past the missing button. The empty list checked after the end
        // shows that this opened nothing.
        state()->_openQuestionnaire();

        driver().sendMessage(QStringLiteral("Hi"));
        QTRY_VERIFY(control("Turn Limit Reached"));
        QVERIFY(control("Thank you. Please tell the researcher that you have finished."));
        QVERIFY(browser.opened.isEmpty());
        driver().click(control("Continue to the questionnaire"));
        QTRY_COMPARE(browser.opened.size(), 1);
        // The space becomes %20, & %26, = %3D and / %2F, and é its two UTF-8 bytes %C3%A9. No
        // condition was set, so {condition} is replaced by nothing, while the rest of the link
        // stays as the researcher wrote it.
        QCOMPARE(browser.opened.first().toEncoded(),
                 QByteArray("https://survey.example.org/s/abc?pid=P%2001%26cond%3Dx%2F%C3%A9&cond=&src=lab"));

        awaitTask(store().setText(Preferences::endText, QStringLiteral("Bitte melden Sie sich.")));
        awaitTask(store().setText(Preferences::questionnaireLink, QString()));
        // The page has already ended here; coming back makes it take up the new text and drop the
        // button, as the link is now empty.
        openAndLeaveSettings();
        QVERIFY(control("Bitte melden Sie sich."));
        QVERIFY(!control("Thank you. Please tell the researcher that you have finished."));
        QVERIFY(!control("Continue to the questionnaire"));
    }

    // A reply faster than the minimum waits, "Thinking..." shown, until the
    // minimum has passed since the send; the data file keeps the real time.
    void aFastReplyIsShownNoSoonerThanTheMinimum()
    {
        configure();
        setBool(Preferences::saveConversations, true);
        setBool(Preferences::analysisData, true);
        awaitTask(store().setNumber(Preferences::minimumReplySeconds, 2));
        openChat();
        // Measures real time, because the test's own clocks stand still here: the wait for the
        // minimum must run on a real timer.
        QElapsedTimer sinceSend;
        sinceSend.start();
        driver().sendMessage(QStringLiteral("Hi"));
        QTRY_COMPARE(m_server->requests.size(), 1);
        // The server has answered without delay, yet only the participant's own message is shown.
        QCOMPARE(shown().size(), 1);
        QVERIFY(driver().byObjectName(QStringLiteral("thinkingRow")));
        QTRY_COMPARE_WITH_TIMEOUT(shown().size(), 2, 10000);
        QVERIFY2(sinceSend.elapsed() >= 2000, qPrintable(QString::number(sinceSend.elapsed())));
        QVERIFY(!driver().byObjectName(QStringLiteral("thinkingRow")));

        QByteArray data;
        // The assignment is inside the condition so that each try reads the file again; the row
        // may be written a little after the reply is shown.
        QTRY_VERIFY(
            (data = TestFiles::readAll(chatFolder() + QStringLiteral("/chat_default_2025-03-03.csv"))).contains("Hi"));
        // Splitting at line ends and commas is enough here, because no field of this row contains
        // either. Index 8 is the reply time, and its quotes have to go before toInt() can read it.
        const QList<QByteArray> row = data.trimmed().split('\n').last().split(',');
        const int replyMs = QByteArray(row[8]).replace('"', "").toInt();
        QVERIFY2(replyMs < 2000, row[8].constData());
    }

    // Each property that a step of the clock moves tells its bindings once, and
    // no other does, however many of the fields it derives from changed.
    void aTickReportsExactlyThePropertiesItMoved()
    {
        configure();
        setBool(Preferences::timedExperimentEnabled, true);
        openChat();
        driver().sendMessage(QStringLiteral("Hi"));
        QTRY_COMPARE(shown().size(), 2);
        QTRY_VERIFY(timeLineShows(QStringLiteral("05:00")));

        // Every property's own signal, watched while the clock ticks on.
        std::map<QByteArray, std::unique_ptr<QSignalSpy>> spies;
        const QMetaObject *meta = state()->metaObject();
        // Starts at the class's own properties, leaving out those inherited from QObject.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            // A property without a signal cannot be spied on, and its bindings would not be told
            // of a change anyway.
            if (property.hasNotifySignal())
                spies[property.name()] = std::make_unique<QSignalSpy>(state(), property.notifySignal());
        }
        // Makes sure the spies are really there; with none, the checks for silence below would
        // pass without testing anything.
        QVERIFY(spies.contains("timeRemainingText") && spies.contains("locked") && spies.contains("isSending"));
        const auto emitted = [&] {
            QStringList names;
            // The map is sorted by name, so the resulting list has a fixed order and can be
            // compared as a whole.
            for (const auto &[name, spy] : spies) {
                if (!spy->isEmpty())
                    names.append(QStringLiteral("%1 x%2").arg(QString::fromLatin1(name)).arg(spy->size()));
            }
            return names;
        };

        // Ticks that find the same whole second change nothing at all.
        QTest::qWait(100);
        QCOMPARE(emitted(), QStringList());
        // One second of the 300 has passed, leaving 299, shown as 04:59.
        advanceClock(1);
        QTRY_VERIFY(timeLineShows(QStringLiteral("04:59")));
        QTest::qWait(100);
        QCOMPARE(emitted(), QStringList{QStringLiteral("timeRemainingText x1")});

        // Expiry moves several properties in one step.
        QVariantMap before;
        // Forgets the signals so far and notes each property's value, so that the values after the
        // expiry tell which properties ought to have signalled.
        for (const auto &[name, spy] : spies) {
            spy->clear();
            before.insert(QString::fromLatin1(name), state()->property(name.constData()));
        }
        // Together with the second before it this makes 300, exactly the five minutes of the
        // experiment.
        advanceClock(299);
        QTRY_VERIFY(state()->experimentExpired());
        QTest::qWait(100);
        QStringList moved;
        for (const auto &[name, value] : before.asKeyValueRange()) {
            // A changed value must have signalled exactly once. Both lists are in the order of the
            // property names, so they can be compared directly.
            if (state()->property(name.toLatin1().constData()) != value)
                moved.append(name + QStringLiteral(" x1"));
        }
        // Guards the purpose of the test: an expiry that moved only one or two properties would
        // not show whether a larger step signals each just once.
        QVERIFY2(moved.size() > 2, qPrintable(moved.join(", ")));
        // A property with an unchanged value must not appear here, so two properties can share a
        // signal only if they always change together.
        QCOMPARE(emitted(), moved);
    }

    void theClockStartsOnlyIntoAnEmptyConversation()
    {
        configure();
        openChat();
        driver().sendMessage(QStringLiteral("Hi"));
        QTRY_COMPARE(shown().size(), 2);
        // Switched on after the first exchange: the next message finds a conversation already
        // begun, so it is sent without starting a clock.
        setBool(Preferences::timedExperimentEnabled, true);
        openAndLeaveSettings();
        driver().sendMessage(QStringLiteral("More"));
        QTRY_COMPARE(shown().size(), 4);
        QVERIFY(!driver().byObjectName(QStringLiteral("timeRemainingLine")));
    }

    void clearChatAsksFirstAndKeepsWhatItShould()
    {
        configure();
        setBool(Preferences::supervisedMode, true);
        openChat();
        // No prompt is stored, so this only unlocks the page, and the two messages below come from
        // "Hi" and its reply.
        driver().click(control("Start Experiment"));
        driver().sendMessage(QStringLiteral("Hi"));
        QTRY_COMPARE(shown().size(), 2);
        typeParticipant(QStringLiteral("P07"));
        typeMessage(QStringLiteral("unsent"));

        confirmClear("Cancel");
        QCOMPARE(shown().size(), 2);
        QVERIFY(!Notifier::instance()->isShown());

        confirmClear("Clear");
        QVERIFY(shown().isEmpty());
        QVERIFY(control("Start Experiment")); // locked again
        // Read from the state, because the page is locked again and the message field is not on
        // screen.
        QCOMPARE(state()->participantIdController(), QStringLiteral("P07"));
        QCOMPARE(state()->messageController(), QStringLiteral("unsent"));
        driver().click(control("Start Experiment"));
        // The draft outlived both the clear and the lock, and is back in the field once the page
        // is unlocked.
        QCOMPARE(messageFieldText(), QStringLiteral("unsent"));
        driver().click(control("Send"));
        QTRY_COMPARE(m_server->requests.size(), 2);
        QCOMPARE(m_server->requests[1].formField("sessionID"), QStringLiteral("-1"));
    }

    void aReplyFromBeforeTheClearStaysOutOfTheNewSession_data()
    {
        QTest::addColumn<int>("lateReplyMs");
        QTest::addColumn<int>("freshReplyMs");
        // The two cases cover both orders: the old reply arrives while the new turn is still
        // waiting, or after the new turn is done.
        QTest::newRow("late reply before the new session's") << 800 << 2000;
        QTest::newRow("late reply after the new session's") << 2000 << 300;
    }

    // "Clear Chat" abandons a turn in flight: the new session sends at once,
    // and the late reply, though logged, neither shows, nor ends the new
    // turn's wait, nor touches the new session's ID.
    void aReplyFromBeforeTheClearStaysOutOfTheNewSession()
    {
        QFETCH(int, lateReplyMs);
        QFETCH(int, freshReplyMs);
        configure();
        setBool(Preferences::saveConversations, true);
        openChat();
        // Replies are handed out in the order of the requests, so the turn sent before the clear
        // gets the late one.
        m_server->enqueue(FakeHttpServer::convaiTurn("s-old", "late answer", lateReplyMs));
        m_server->enqueue(FakeHttpServer::convaiTurn("s-new", "fresh answer", freshReplyMs));
        driver().sendMessage(QStringLiteral("Hi"));
        confirmClear("Clear");
        QVERIFY(shown().isEmpty());
        QVERIFY(control("Send")->isEnabled());

        driver().sendMessage(QStringLiteral("Fresh start"));
        QTRY_COMPARE(m_server->requests.size(), 2);
        QCOMPARE(m_server->requests.last().formField("sessionID"), QStringLiteral("-1"));
        if (lateReplyMs < freshReplyMs) {
            // The log entry is the sign that the late reply has been dealt with, so the checks
            // below see the page after it and not before.
            QTRY_VERIFY(readLog(QStringLiteral("default")).endsWith(logEntry("Hi", "late answer")));
            QTest::qWait(100);
            QCOMPARE(shown(), (Shown{{true, "Fresh start"}}));
            QVERIFY(!control("Send")->isEnabled()); // the new turn is still awaited
            QVERIFY(driver().byObjectName(QStringLiteral("thinkingRow")));
        }
        QTRY_COMPARE(shown(), (Shown{{true, "Fresh start"}, {false, "fresh answer"}}));
        QVERIFY(control("Send")->isEnabled());
        // Looks anywhere in the log, since the new turn's entry may stand after this one. In the
        // second case this is also the wait until the late reply has come.
        QTRY_VERIFY(readLog(QStringLiteral("default")).contains(logEntry("Hi", "late answer")));
        QCOMPARE(shown().size(), 2);
        driver().sendMessage(QStringLiteral("Third"));
        QTRY_COMPARE(m_server->requests.size(), 3);
        // Had the late reply touched the session, this request would carry "s-old".
        QCOMPARE(m_server->requests.last().formField("sessionID"), QStringLiteral("s-new"));
    }

    void keysIntoAHiddenFieldSendNothing_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::newRow("typing locked in Supervised Mode") << "locked";
        QTest::newRow("experiment time expired") << "expired";
        QTest::newRow("turn limit reached") << "turns";
    }

    // The field had the focus when the input row went away; whatever still
    // reaches it, or the state, sends and logs nothing.
    void keysIntoAHiddenFieldSendNothing()
    {
        QFETCH(QString, rule);
        configure();
        setBool(Preferences::saveConversations, true);
        const bool locked = rule == QStringLiteral("locked");
        const bool turns = rule == QStringLiteral("turns");
        if (turns)
            awaitTask(store().setNumber(Preferences::turnLimit, 1));
        else
            setBool(locked ? Preferences::supervisedMode : Preferences::timedExperimentEnabled, true);
        awaitTask(store().setNumber(Preferences::experimentDurationMinutes, 1));
        openChat();
        if (locked)
            driver().click(control("Start Experiment"));
        driver().sendMessage(QStringLiteral("Hi"));
        // With a limit of one turn the page closes on the first reply, so there is no field left
        // to type a draft into.
        if (!turns) {
            QTRY_COMPARE(shown().size(), 2);
            // Gives the hidden field something to send; with an empty one, a key that did get
            // through would go unnoticed.
            typeMessage(QStringLiteral("draft"));
        }
        if (locked) {
            openAndLeaveSettings();
            QVERIFY(control("Start Experiment"));
        } else if (turns) {
            QTRY_VERIFY(control("Turn Limit Reached"));
        } else {
            advanceClock(60);
            QTRY_VERIFY(control("Experiment Time Expired"));
        }
        QVERIFY(!messageField());
        const QByteArray logged = readLog(QStringLiteral("default"));

        // Keys into the hidden field, as when it kept the focus, and the state
        // asked directly: neither sends.
        ChatScreenState *chat = state();
        // byObjectName() passes over a hidden item, so the field is fetched from the object tree,
        // where it still exists.
        auto hidden = driver().currentPage()->findChild<QQuickItem *>(QStringLiteral("messageField"));
        QVERIFY(hidden && !hidden->isVisible());
        hidden->forceActiveFocus();
        driver().typeKeys(QStringLiteral(" more"));
        driver().pressKey(Qt::Key_Return);
        driver().pressKey(Qt::Key_Enter);
        // Puts a text that could be sent into the state itself, so only the lock or the end of the
        // session can stop the two calls below.
        chat->setMessageController(QStringLiteral("sent by any other path"));
        chat->_sendMessage();
        chat->_sendInitialPrompt();
        QTest::qWait(300);
        // The one request is the "Hi" from the start of the test.
        QCOMPARE(m_server->requests.size(), 1);
        QCOMPARE(shown().size(), 2);
        QCOMPARE(readLog(QStringLiteral("default")), logged);
        QVERIFY(!state()->isSending());
    }

    // A message sent while the page still reads its settings would skip the
    // supervised first turn and the clock: none is taken until they are known.
    void noTurnIsTakenBeforeTheSettingsAreKnown()
    {
        using namespace std::chrono_literals;
        configure();
        setBool(Preferences::supervisedMode, true);
        // Slows down the reading of the secrets, which holds up the loading of the settings while
        // the page is already on screen.
        TestEnvironment::secrets()->readDelay = 600ms;
        m_driver = std::make_unique<QuickDriver>();
        QVERIFY(driver().waitForPage(QStringLiteral("chatScreen"), 10000));
        QVERIFY(messageField()); // the defaults (unsupervised) are shown meanwhile
        driver().sendMessage(QStringLiteral("too early"));
        // The lock appears when the settings have arrived. By then the early message would have
        // reached the server if the page had taken it.
        QTRY_VERIFY(control("Start Experiment"));
        QVERIFY(m_server->requests.isEmpty());
        QVERIFY(shown().isEmpty());
    }

    // A failed load is shown and takes no turn; the next try (here, Send) loads again.
    void aFailedSettingsLoadIsShownAndTakesNoTurn()
    {
        configure();
        setBool(Preferences::supervisedMode, true);
        openChat();
        driver().click(control("Start Experiment"));
        // The secrets can no longer be read, so the load on return from the settings fails.
        TestEnvironment::secrets()->available = false;
        openAndLeaveSettings();
        QTRY_VERIFY(Notifier::instance()->text().startsWith(QStringLiteral("Error loading settings: ")));
        QCOMPARE(Notifier::instance()->kind(), Notifier::Error);
        // Removed so that the same text, seen again below, can only come from the next attempt.
        Notifier::instance()->dismiss();

        QVERIFY(messageField()); // the settings known before stay as they were
        driver().sendMessage(QStringLiteral("while unknown"));
        QTRY_VERIFY(Notifier::instance()->text().startsWith(QStringLiteral("Error loading settings: ")));
        QVERIFY(m_server->requests.isEmpty());
        // The message was not taken, so it stays in the field for another try.
        QCOMPARE(messageFieldText(), QStringLiteral("while unknown"));

        TestEnvironment::secrets()->available = true;
        // This click only loads the settings again. They turn out to ask for Supervised Mode, so
        // the page locks instead of sending what was typed.
        driver().click(control("Send"));
        QTRY_VERIFY(control("Start Experiment")); // known again: Supervised Mode locks
        QVERIFY(m_server->requests.isEmpty());
        driver().click(control("Start Experiment"));
        // Sends the text that was kept through both refused attempts.
        driver().click(control("Send"));
        QTRY_COMPARE(m_server->requests.size(), 1);
        QCOMPARE(m_server->requests[0].formField("userText"), QStringLiteral("while unknown"));
    }

    // The length of the experiment is time that passed: a wall clock set
    // forward or back (time sync, a corrected clock) neither ends nor lengthens it.
    void theExperimentClockIgnoresWallClockJumps()
    {
        configure();
        setBool(Preferences::timedExperimentEnabled, true);
        openChat();
        driver().sendMessage(QStringLiteral("Hi"));
        QTRY_VERIFY(timeLineShows(QStringLiteral("05:00")));
        advanceClock(30);
        QTRY_VERIFY(timeLineShows(QStringLiteral("04:30")));
        for (const int jump : {2 * 3600, -3 * 3600, 24 * 3600}) {
            // Moves the wall clock alone. The jumps add up: two hours ahead, then one behind, then
            // 23 ahead of the true time.
            m_now = m_now.addSecs(jump);
            QTest::qWait(100); // several ticks
            QVERIFY2(timeLineShows(QStringLiteral("04:30")), qPrintable(state()->timeRemainingText()));
            QVERIFY(!state()->experimentExpired());
        }
        // 30 and 270 seconds make the full five minutes, so the jumps in between have counted for
        // nothing.
        advanceClock(270);
        QTRY_VERIFY(control("Experiment Time Expired"));
    }

    void aReplyAfterTheChatHasGoneIsOnlyLogged()
    {
        configure();
        setBool(Preferences::saveConversations, true);
        openChat();
        m_server->enqueue(FakeHttpServer::convaiTurn("s-1", "too late", 300));
        driver().sendMessage(QStringLiteral("Bye"));
        QTRY_COMPARE(m_server->requests.size(), 1);
        // Takes the page away while its reply is still about 300 ms off, so the exchange has to
        // finish without it.
        onPageStack("clear()");
        QTRY_COMPARE(driver().stackDepth(), 0);

        QTRY_VERIFY(readLog(QStringLiteral("default")).endsWith(logEntry("Bye", "too late")));
        QVERIFY(!Notifier::instance()->isShown());
    }

    void aFailedLogWriteIsReported()
    {
        configure();
        setBool(Preferences::saveConversations, true);
        // The folder above has to exist, or the blocking file could not be created.
        QDir().mkpath(QFileInfo(chatFolder()).path());
        QFile blocker(chatFolder()); // a file where the log folder belongs
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        openChat();

        // The message is required and not just tolerated: Qt Test fails a test in which an
        // announced message does not appear.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Error saving conversation: .+")));
        driver().sendMessage(QStringLiteral("Hi"));
        QTRY_VERIFY(Notifier::instance()->isShown());
        QVERIFY2(Notifier::instance()->text().startsWith(QStringLiteral("Error saving conversation: ")),
                 qPrintable(Notifier::instance()->text()));
        // The notice has to name the log folder, so that the researcher can see where the writing
        // failed.
        QVERIFY(Notifier::instance()->text().contains(QStringLiteral("convai_chats")));
        QCOMPARE(Notifier::instance()->kind(), Notifier::Error);
        // A log that cannot be written does not cost the participant the reply.
        QCOMPARE(shown(), (Shown{{true, "Hi"}, {false, "default reply"}}));
    }

    // Whether the bubble at the index is drawn wholly inside the list.
    static bool bubbleInView(QQuickItem *list, int index)
    {
        QQuickItem *bubble = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, bubble), Q_ARG(int, index));
        // The list creates items only near its visible part, so no item at this index means the
        // bubble is not in view.
        if (!bubble)
            return false;
        const QRectF shownAt = bubble->mapRectToItem(list, QRectF(0, 0, bubble->width(), bubble->height()));
        // Positions are fractions while the list scrolls, so half a pixel over either edge still
        // counts as inside.
        return shownAt.top() >= -0.5 && shownAt.bottom() <= list->height() + 0.5;
    }

    // Long replies that come at once, maybe before the turn has been drawn: after
    // every reply its bubble is wholly in view.
    void theNewestReplyIsScrolledFullyIntoView()
    {
        configure();
        openChat();
        auto list = qobject_cast<QQuickItem *>(driver().byObjectName(QStringLiteral("messageList")));
        QVERIFY(list);
        // About 350 characters, so that a few turns are taller than the window and the list has to
        // scroll. The turn's number at the end tells the replies apart.
        const QByteArray longReply = QByteArray("A reply that runs on and on. ").repeated(12);
        for (int turn = 1; turn <= 6; ++turn) {
            m_server->enqueue(FakeHttpServer::convaiTurn("s-1", longReply + QByteArray::number(turn)));
            driver().sendMessage(QStringLiteral("Turn %1").arg(turn));
            QTRY_COMPARE(shown().size(), 2 * turn);
            // The scroll eases in; then the last bubble's bottom is on screen.
            QTRY_VERIFY_WITH_TIMEOUT(bubbleInView(list, 2 * turn - 1), 2000);
        }
    }

    // Far below what was last drawn, bubbles of unequal height: the list only
    // estimates where its end is until it lays them out, and must still end
    // with the newest reply in view, and stay there.
    void aReplyFarBelowTheViewIsScrolledFullyIntoView()
    {
        configure();
        openChat();
        auto list = qobject_cast<QQuickItem *>(driver().byObjectName(QStringLiteral("messageList")));
        QVERIFY(list);
        const QString lines = QStringLiteral("A longer message.\n").repeated(6);
        // Put straight into the model, without the server, so that a long conversation is there at
        // once. Each seventh message has several lines, which makes an estimate from the average
        // height miss the real end.
        for (int i = 0; i < 400; ++i)
            state()->messages()->append(
                ChatMessage(i % 7 == 0 ? lines + QString::number(i) : QStringLiteral("Short"), i % 2 == 0));
        driver().settle();
        m_server->enqueue(FakeHttpServer::convaiTurn("s-1", "The newest reply"));
        driver().sendMessage(QStringLiteral("One more"));
        // The 400 prepared messages, the one sent and its reply; the reply is therefore at index
        // 401.
        QTRY_COMPARE(shown().size(), 402);
        QTRY_VERIFY_WITH_TIMEOUT(bubbleInView(list, 401), 2000);
        QTest::qWait(500); // past the scroll's animation
        QVERIFY(bubbleInView(list, 401));
    }

    void durationsAreCutToMinutesAndSeconds_data()
    {
        QTest::addColumn<qint64>("microseconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "00:00";
        // 299.9 seconds are cut to 299 and shown as 04:59; rounding would give 05:00.
        QTest::newRow("just under five minutes") << qint64(299'900'000) << "04:59";
        // 3723 seconds are one hour, two minutes and three seconds. The hour is left out and the
        // minutes start again from zero, so the text is 02:03.
        QTest::newRow("hours are dropped") << qint64(3'723'000'000) << "02:03";
    }

    void durationsAreCutToMinutesAndSeconds()
    {
        QFETCH(qint64, microseconds);
        QFETCH(QString, text);
        QCOMPARE(ChatScreenState::_formatDuration(std::chrono::microseconds(microseconds)), text);
    }
};

PARLAVOX_TEST_MAIN(TestChatScreen)

#include "tst_chat_screen.moc"

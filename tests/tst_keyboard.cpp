// SPDX-License-Identifier: GPL-3.0-or-later
// A session run with the keyboard alone: where each page and dialog puts the
// focus when it opens, the order Tab and Shift+Tab take through it, what Enter,
// Space and Escape do to the focused control, and that a hidden field never
// keeps the keys.
#include "app/notifier.h"
#include "models/chat_message_model.h"
#include "screens/chat_screen.h"
#include "screens/settings.h"
#include "screens/settings_screen.h"
#include "services/convai_service.h"
#include "services/endpoints.h"
#include "services/log_file_name.h"
#include "services/preference_keys.h"
#include "services/preference_store.h"
#include "services/study_lock.h"
#include "support/await_task.h"
#include "support/fake_http_server.h"
#include "support/memory_secret_backend.h"
#include "support/quick_driver.h"
#include "support/study_setup.h"
#include "support/test_environment.h"
#include "support/test_files.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTest>

#include <functional>

namespace {

using TestEnvironment::store;

// Every editable text in the window, so a Tab typed into one shows up.
QStringList textsWithTabs(QQuickItem *root)
{
    QStringList found;
    std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
        if ((item->inherits("QQuickTextEdit") || item->inherits("QQuickTextInput"))
            && item->property("text").toString().contains(QLatin1Char('\t')))
            found.append(item->property("text").toString());
        for (QQuickItem *child : item->childItems())
            visit(child);
    };
    visit(root);
    return found;
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeHttpServer> m_server;
    std::unique_ptr<QuickDriver> m_driver;

    QuickDriver &driver() const { return *m_driver; }

    void setBool(const PreferenceKey &key, bool value) { awaitTask(store().setFlag(key, value)); }

    void start(const QString &page)
    {
        WindowStart how;
        how.page = page;
        how.awaitSettingsLoad = false;
        m_driver = QuickDriver::start(how);
        QVERIFY(m_driver);
    }

    ChatScreenState *chatState() const { return driver().currentPage()->findChild<ChatScreenState *>(); }

    // Tabs until the named control has the focus; fails when a whole round never meets it.
    void tabTo(const QString &name)
    {
        for (int i = 0; i < 40 && driver().focusedName() != name; ++i)
            driver().pressTab();
        QCOMPARE(driver().focusedName(), name);
    }

    // The page or dialog named, opened the way a user gets there.
    void open(const QString &what)
    {
        if (what == QStringLiteral("setup")) {
            start(QStringLiteral("setupScreen"));
            return;
        }
        if (what == QStringLiteral("start-up failure")) {
            // With a PIN set, a store that cannot be read offers "Retry", never the setup form.
            awaitTask(store().setFlag(Preferences::researcherPinSet, true));
            TestEnvironment::secrets()->available = false;
            store().reload();
            m_driver = std::make_unique<QuickDriver>();
            QTRY_VERIFY(driver().control(QStringLiteral("Retry")));
            return;
        }
        StudySetup().write();
        if (what == QStringLiteral("chat, locked"))
            setBool(Preferences::supervisedMode, true);
        if (what == QStringLiteral("settings, every switch on")) {
            for (const PreferenceKey *key :
                 {&Preferences::saveConversations, &Preferences::analysisData, &Preferences::deeplEnabled,
                  &Preferences::supervisedMode, &Preferences::timedExperimentEnabled})
                setBool(*key, true);
        }
        if (what == QStringLiteral("PIN prompt"))
            awaitTask(StudyLock::setPin(QStringLiteral("2468")));
        start(QStringLiteral("chatScreen"));
        if (what.startsWith(QStringLiteral("chat")))
            return;
        if (what == QStringLiteral("Clear Chat confirmation")) {
            driver().click(driver().control(QStringLiteral("Clear Chat")));
            QTRY_VERIFY(driver().openDialog(QStringLiteral("clearChatDialog")));
        } else if (what == QStringLiteral("PIN prompt")) {
            driver().click(driver().control(QStringLiteral("Settings")));
            QTRY_VERIFY(driver().openDialog(QStringLiteral("pinDialog")));
        } else {
            driver().click(driver().control(QStringLiteral("Settings")));
            QVERIFY(driver().waitForPage(QStringLiteral("settingsScreen")));
            QTRY_VERIFY(driver().byObjectName(QStringLiteral("characterTile:abc")));
            if (what == QStringLiteral("Edit Avatar")) {
                driver().click(driver().control(QStringLiteral("Edit name/prompt"),
                                                driver().byObjectName(QStringLiteral("characterTile:abc"))));
                QTRY_VERIFY(driver().openDialog(QStringLiteral("editCharacterDialog")));
            }
        }
    }

private Q_SLOTS:
    void initTestCase() { ChatScreenState::setTickPeriodForTests(20); }

    void init()
    {
        TestEnvironment::resetStore();
        Notifier::instance()->dismiss();
        m_server = std::make_unique<FakeHttpServer>();
        m_server->defaultReply = FakeHttpServer::convaiTurn("s-1", "default reply");
        Endpoints::overrideForTests(m_server->url());
    }

    void cleanup()
    {
        m_driver.reset();
        Endpoints::overrideForTests({});
    }

    // Each order starts with the control focused when the page opens and ends
    // where Tab wraps back to it.
    void eachPageOpensOnItsFirstFieldAndTabsInReadingOrder_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QString>("escapeTo"); // for a dialog: what has the focus after Escape
        QTest::newRow("setup") << "setup"
                               << QStringList{"Convai API Key", "Show API key", "Character ID", "Start Chatting",
                                              "Convai API Key"}
                               << QString();
        QTest::newRow("start-up failure") << "start-up failure" << QStringList{"Retry", "Retry"} << QString();
        QTest::newRow("chat") << "chat"
                              << QStringList{"Type your message...", "Send", "Clear Chat", "Settings", "Participant ID",
                                             "Type your message..."}
                              << QString();
        QTest::newRow("chat, locked") << "chat, locked"
                                      << QStringList{"Participant ID", "Start Experiment", "Clear Chat", "Settings",
                                                     "Participant ID"}
                                      << QString();

        // The settings form down to "Chat Settings", and from "Study Lock" on
        // round to the start; the controls each switch shows join the order
        // where they stand.
        const QStringList form{"API Key",
                               "Show API key",
                               "Current Character ID",
                               "Character Name (for your reference)",
                               "Check Setup",
                               "New Character ID",
                               "Name (optional)",
                               "Add",
                               "Initial Prompt (optional)",
                               "Edit name/prompt",
                               "Copy ID",
                               "Use this character",
                               "Remove",
                               "Initial Prompt"};
        const QStringList rest{"Researcher PIN", "Repeat PIN", "Reset All Data", "Back", "Save Settings", "API Key"};
        QTest::newRow("settings") << "settings"
                                  << form
                + QStringList{"Interface Language",
                              "Save Conversations",
                              "Also save a data file for analysis (CSV)",
                              "DeepL: Save translated copy",
                              "Supervised Mode",
                              "Timed Experiment",
                              "Turn Limit",
                              "Minimum Reply Time",
                              "End Text",
                              "Questionnaire Link"}
                + rest << QString();
        QTest::newRow("settings, every switch on") << "settings, every switch on"
                                                   << form
                + QStringList{"Interface Language",
                              "Save Conversations",
                              "Also save a data file for analysis (CSV)",
                              "DeepL: Save translated copy",
                              "DeepL API Key",
                              "Source Language",
                              "Target Language",
                              QStringLiteral("Use %1 (Free tier)").arg(SettingsScreenState::deeplFreeHost()),
                              "Supervised Mode",
                              "Timed Experiment",
                              "Duration",
                              "Turn Limit",
                              "Minimum Reply Time",
                              "End Text",
                              "Questionnaire Link",
                              "Show Chat Files Location"}
                + rest << QString();

        // Dialogs keep the focus inside; Escape closes them and the page gets
        // the focus back where it was.
        QTest::newRow("Clear Chat confirmation")
            << "Clear Chat confirmation" << QStringList{"Cancel", "Clear", "Cancel"} << "Clear Chat";
        QTest::newRow("PIN prompt") << "PIN prompt" << QStringList{"PIN", "Cancel", "PIN"} << "Settings";
        QTest::newRow("Edit Avatar") << "Edit Avatar" << QStringList{"Character ID", "Name", "Initial Prompt",
                                                                     "Cancel",       "Save", "Character ID"}
                                     << "Edit name/prompt";
    }

    void eachPageOpensOnItsFirstFieldAndTabsInReadingOrder()
    {
        QFETCH(QString, what);
        QFETCH(QStringList, order);
        open(what);
        QTRY_COMPARE(driver().focusedName(), order.first());

        QCOMPARE(driver().tabOrder(order.size() - 1), order);
        std::reverse(order.begin(), order.end());
        QCOMPARE(driver().tabOrder(order.size() - 1, true), order);
        QCOMPARE(textsWithTabs(driver().window()->contentItem()), QStringList());

        QFETCH(QString, escapeTo);
        if (escapeTo.isEmpty())
            return;
        driver().pressKey(Qt::Key_Escape);
        QTRY_COMPARE(driver().focusedName(), escapeTo);
        QCOMPARE(driver().stackDepth(), what == QStringLiteral("Edit Avatar") ? 2 : 1);
    }

    // A turn, the participant ID, "Clear Chat" and the settings, all from the keys.
    void aSessionRunsOnTheKeysAlone()
    {
        open(QStringLiteral("chat"));
        QTRY_COMPARE(driver().focusedName(), QStringLiteral("Type your message..."));
        driver().pressTab(true);
        QCOMPARE(driver().focusedName(), QStringLiteral("Participant ID"));
        driver().typeKeys(QStringLiteral("P7"));
        driver().pressTab();
        driver().typeKeys(QStringLiteral("Hi there"));
        driver().pressTab();
        QCOMPARE(driver().focusedName(), QStringLiteral("Send"));
        QCOMPARE(chatState()->messageController(), QStringLiteral("Hi there"));
        QCOMPARE(chatState()->participantIdController(), QStringLiteral("P7"));

        // Space sends; the next message is typed straight away.
        driver().pressKey(Qt::Key_Space);
        QTRY_COMPARE(chatState()->messages()->rowCount(), 2);
        QCOMPARE(m_server->requests.size(), 1);
        QCOMPARE(driver().focusedName(), QStringLiteral("Type your message..."));

        // Space on "Clear Chat" asks first; Escape keeps the conversation.
        tabTo(QStringLiteral("Clear Chat"));
        driver().pressKey(Qt::Key_Space);
        QTRY_COMPARE(driver().focusedName(), QStringLiteral("Cancel"));
        QVERIFY(driver().openDialog(QStringLiteral("clearChatDialog")));
        driver().pressKey(Qt::Key_Escape);
        QTRY_VERIFY(!driver().openDialog(QStringLiteral("clearChatDialog")));
        QCOMPARE(chatState()->messages()->rowCount(), 2);
        QCOMPARE(driver().focusedName(), QStringLiteral("Clear Chat"));

        // Enter asks again; Tab, then Space on "Clear" clears.
        driver().pressKey(Qt::Key_Return);
        QTRY_COMPARE(driver().focusedName(), QStringLiteral("Cancel"));
        driver().pressTab();
        QCOMPARE(driver().focusedName(), QStringLiteral("Clear"));
        driver().pressKey(Qt::Key_Space);
        QTRY_COMPARE(chatState()->messages()->rowCount(), 0);

        // Enter on the gear opens the settings on their first field; "Back" returns.
        tabTo(QStringLiteral("Settings"));
        driver().pressKey(Qt::Key_Return);
        QVERIFY(driver().waitForPage(QStringLiteral("settingsScreen")));
        QTRY_COMPARE(driver().focusedName(), QStringLiteral("API Key"));
        tabTo(QStringLiteral("Back"));
        driver().pressKey(Qt::Key_Return);
        QVERIFY(driver().waitForPage(QStringLiteral("chatScreen")));
        QTRY_COMPARE(driver().focusedName(), QStringLiteral("Type your message..."));
    }

    // Space and Enter flip the focused switch or check box, and what a switch
    // shows joins the Tab order at once.
    void spaceAndEnterFlipTheFocusedSwitch()
    {
        open(QStringLiteral("settings"));
        Settings *form = driver().currentPage()->findChild<SettingsScreenState *>()->form();
        const QString freeTier = QStringLiteral("Use %1 (Free tier)").arg(SettingsScreenState::deeplFreeHost());

        tabTo(QStringLiteral("Save Conversations"));
        driver().pressKey(Qt::Key_Space);
        QVERIFY(form->flag(Preferences::saveConversations));
        tabTo(QStringLiteral("Show Chat Files Location"));
        tabTo(QStringLiteral("Save Conversations"));
        driver().pressKey(Qt::Key_Return);
        QVERIFY(!form->flag(Preferences::saveConversations));

        tabTo(QStringLiteral("DeepL: Save translated copy"));
        driver().pressKey(Qt::Key_Enter);
        QVERIFY(form->flag(Preferences::deeplEnabled));
        tabTo(freeTier);
        QVERIFY(form->flag(Preferences::deeplUseFree));
        driver().pressKey(Qt::Key_Space);
        QVERIFY(!form->flag(Preferences::deeplUseFree));
        driver().pressKey(Qt::Key_Return);
        QVERIFY(form->flag(Preferences::deeplUseFree));
        QCOMPARE(driver().focusedName(), freeTier);
    }

    // "Start Experiment" from the keys hands the focus to the message field.
    void startingTheExperimentMovesTheFocusToTheMessageField()
    {
        open(QStringLiteral("chat, locked"));
        QTRY_COMPARE(driver().focusedName(), QStringLiteral("Participant ID"));
        driver().typeKeys(QStringLiteral("P1"));
        driver().pressTab();
        QCOMPARE(driver().focusedName(), QStringLiteral("Start Experiment"));
        driver().pressKey(Qt::Key_Space);
        QTRY_COMPARE(driver().focusedName(), QStringLiteral("Type your message..."));
        driver().typeKeys(QStringLiteral("Hi"));
        QCOMPARE(chatState()->messageController(), QStringLiteral("Hi"));
        QCOMPARE(chatState()->participantIdController(), QStringLiteral("P1"));
    }

    // Once the time is up the message field is gone, and so are its keys.
    // The time runs out while a reply is still coming and the participant
    // types on: no field takes the keys, and the exchange is logged under the
    // participant ID it was sent under. The focus once went to "Participant
    // ID", which took the keys and renamed the log.
    void afterExpiryTheKeysNoLongerReachTheMessageField()
    {
        StudySetup study;
        study.saveConversations = true;
        study.write();
        setBool(Preferences::timedExperimentEnabled, true);
        // No time at all: the first tick after the first message ends the experiment.
        awaitTask(store().setNumber(Preferences::experimentDurationMinutes, 0));
        m_server->enqueue(FakeHttpServer::convaiTurn("s-1", "late reply", 400));
        start(QStringLiteral("chatScreen"));
        QTRY_COMPARE(driver().focusedName(), QStringLiteral("Type your message..."));
        driver().typeInto(QStringLiteral("Participant ID"), QStringLiteral("E2"));
        driver().click(driver().byAccessibleName(QStringLiteral("Type your message..."), QAccessible::EditableText));
        driver().typeKeys(QStringLiteral("Hi"));
        driver().pressKey(Qt::Key_Return);
        QTRY_VERIFY(chatState()->isExpiredView());
        QVERIFY(chatState()->isSending());
        QTRY_COMPARE(driver().focusedName(), QStringLiteral("Experiment Time Expired"));

        driver().typeKeys(QStringLiteral("and then I said"));
        driver().pressKey(Qt::Key_Return);
        QCOMPARE(chatState()->messageController(), QString());
        QCOMPARE(chatState()->participantIdController(), QStringLiteral("E2"));
        const QString log = TestEnvironment::chatFolder() + QLatin1Char('/')
            + LogFileName::mainLog(QStringLiteral("E2"), QDate::currentDate());
        QTRY_VERIFY(TestFiles::readAll(log).endsWith("participant: \"Hi\"\nagent: \"late reply\"\n"));
        QCOMPARE(QDir(TestEnvironment::chatFolder()).entryList(QDir::Files), QStringList{QFileInfo(log).fileName()});
        QCOMPARE(m_server->requests.size(), 1);
        // Tab finds only what is shown.
        tabTo(QStringLiteral("Participant ID"));
        QCOMPARE(driver().tabOrder(3), (QStringList{"Participant ID", "Clear Chat", "Settings", "Participant ID"}));

        // A new session brings the field back, and the focus with it, once the
        // confirmation has gone.
        tabTo(QStringLiteral("Clear Chat"));
        driver().pressKey(Qt::Key_Space);
        QTRY_COMPARE(driver().focusedName(), QStringLiteral("Cancel"));
        driver().pressTab();
        driver().pressKey(Qt::Key_Space);
        QTRY_VERIFY(!chatState()->isExpiredView());
        QTRY_COMPARE(driver().focusedName(), QStringLiteral("Type your message..."));
        QTRY_VERIFY(!driver().openDialog(QStringLiteral("clearChatDialog")));
        driver().typeKeys(QStringLiteral("again"));
        QCOMPARE(chatState()->messageController(), QStringLiteral("again"));
    }
};

PARLAVOX_TEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"

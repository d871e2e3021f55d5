// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a whole: what keys do in the dialogs that destroy data, and what
// a page may still do once another page is on top of it or it is leaving.
#include "app/main_app.h"
#include "app/notifier.h"
#include "models/chat_message_model.h"
#include "screens/chat_screen.h"
#include "services/convai_service.h"
#include "services/endpoints.h"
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

#include <QAccessibleActionInterface>
#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace std::chrono_literals;

namespace {

using TestEnvironment::store;

// Names a log file inside the chat folder. The dialog test writes it by hand and later checks that
// it still exists, so the file stands for the saved logs that a stray key must leave alone.
QString logPath()
{
    return TestEnvironment::chatFolder() + QStringLiteral("/chat_P1_2025-01-01.txt");
}

} // namespace

// Drives the real window through QuickDriver, against a fake HTTP server and a credential store
// held in memory. A test normally calls configure() before openChat(), because the window reads
// the study as it starts. Settings, PIN and notices live in process-wide objects, so init() puts
// them back before each test and each data row. Checks made inside a helper normally end just that
// helper: the failure is recorded, and the calling test carries on.
class TestPageActions : public QObject
{
    Q_OBJECT

private:
    // Made anew by init() and kept through cleanup(), so it outlives the window whose requests it
    // answers.
    std::unique_ptr<FakeHttpServer> m_server;
    // Null until openChat() or the test itself fills it, and null again after cleanup(). driver()
    // and control() dereference it unchecked, so neither may be called before that.
    std::unique_ptr<QuickDriver> m_driver;

    QuickDriver &driver() const { return *m_driver; }

    // A study as a researcher leaves it: keys, a saved character, logs kept.
    void configure()
    {
        // The checks further down expect the character ID "abc" and the API key "key-1". Neither
        // is set here: they are StudySetup's own defaults, so changing those defaults breaks these
        // tests.
        StudySetup study;
        study.characterName = QStringLiteral("Bot");
        study.saveConversations = true;
        study.write();
    }

    void openChat()
    {
        // Tall enough that every control of the settings page is on screen.
        WindowStart how;
        how.size = QSize(480, 3200);
        m_driver = QuickDriver::start(how);
        QVERIFY(m_driver);
    }

    // Searches the page's whole object tree. On a page without a chat state the result is null,
    // and shownMessages() uses it unchecked, so that one takes chat pages only.
    ChatScreenState *chatState(QQuickItem *page) const { return page->findChild<ChatScreenState *>(); }

    // Counts the rows of the chat's model. A sent message and its reply make two rows, which is
    // why so many tests wait for 2 before they go on.
    int shownMessages(QQuickItem *chat) const { return chatState(chat)->messages()->rowCount(); }

    // Gives null when no such control is found, and the tests rely on that: !control("Remove PIN")
    // is how they check that no PIN is set. Passing an item as the second argument limits the
    // search to it, which tells apart equal names in a page and a dialog.
    QQuickItem *control(const QString &name, QQuickItem *within = nullptr) const
    {
        return m_driver->control(name, within);
    }

    void openSettings()
    {
        // Works only while no PIN is set, as it expects the settings page straight after the
        // click. Tests with a PIN click the gear themselves and answer the prompt. Waiting for the
        // save button to be enabled keeps a test from typing or clicking before the page is ready
        // for it.
        driver().clickControl(QStringLiteral("Settings"));
        QVERIFY(driver().waitForPage(QStringLiteral("settingsScreen")));
        QTRY_VERIFY(control(QStringLiteral("Save Settings"))->isEnabled());
    }

    // Serves both as a check and as a scope: null means the dialog is not open, otherwise the
    // result can be handed to control() to find a button inside it.
    QQuickItem *openDialog(const char *objectName) const { return driver().openDialog(QLatin1String(objectName)); }

    // Clicks a control the way a screen reader does: no pointer, no overlay in the way.
    void press(QQuickItem *item)
    {
        // The reset row of onlyThePageOnTopActs needs this to reach Back while the confirmation
        // dialog may still be closing, when a mouse click could land on the overlay instead.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
        QVERIFY(accessible && accessible->actionInterface());
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }

    // Every text item shown in the window, dialogs included.
    void expectFamily(const QString &where)
    {
        driver().settle();
        // IDs, paths and log samples are shown in the system's fixed-width font, whose family
        // differs between machines, so it is asked for here and not written down.
        const QString fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
        QStringList strays;
        // A std::function, because the lambda has to call itself by name. An invisible item ends
        // the walk down its branch: isVisible() is also false for everything beneath a hidden
        // parent.
        std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
            if (!item->isVisible())
                return;
            // The types are compared by class name, which also matches types derived from them,
            // such as labels and text fields declared in QML.
            if (item->inherits("QQuickText") || item->inherits("QQuickTextEdit") || item->inherits("QQuickTextInput")) {
                const QString family = item->property("font").value<QFont>().family();
                const QString text = item->property("text").toString();
                // Empty texts are let through since nothing of them can be seen. A stray is noted
                // with its first 30 characters and its family, as in "Save (Arial)", so that it
                // can be found on the page.
                if (family != QStringLiteral("Segoe UI") && family != QStringLiteral("Material Icons")
                    && family != fixed && !text.isEmpty())
                    strays.append(text.left(30) + QStringLiteral(" (") + family + QLatin1Char(')'));
            }
            for (QQuickItem *child : item->childItems())
                visit(child);
        };
        QQuickItem *content = driver().window()->contentItem();
        // Starts one level higher when the content item has a parent, so that items beside it are
        // walked as well.
        visit(content->parentItem() ? content->parentItem() : content);
        // Strays are collected first and reported together, so one run names all of them for this
        // page.
        QVERIFY2(strays.isEmpty(), qPrintable(where + QStringLiteral(": ") + strays.join(QStringLiteral(", "))));
    }

private Q_SLOTS:
    void init()
    {
        // The store goes first, so that what follows starts from an empty study and not from the
        // settings of the previous test.
        TestEnvironment::resetStore();
        TestEnvironment::secrets()->readDelay = 0ms;
        Notifier::instance()->dismiss();
        m_server = std::make_unique<FakeHttpServer>();
        // Answers a request for which a test has queued nothing. Tests that just send a message
        // and wait for two rows depend on it for the second row.
        m_server->defaultReply = FakeHttpServer::convaiTurn("s-1", "default reply");
        Endpoints::overrideForTests(m_server->url());
        // Both removals are needed. The "late failure" row leaves a plain file at the folder's
        // path, which removeRecursively() does not delete, while QFile::remove() does not delete a
        // folder.
        QDir(TestEnvironment::chatFolder()).removeRecursively();
        QFile::remove(TestEnvironment::chatFolder());
        // Undoes the lock-out time that an earlier test may have set. Tests about lock-outs set
        // their own.
        StudyLock::setLockOutTimeForTests(0ms);
        // Replaces the program's own number of rounds, which would make each PIN test slow.
        // aResearcherPinGuardsTheSettings sets it to 0 to get the real number back.
        StudyLock::setDigestRoundsForTests(TestEnvironment::digestRounds);
    }

    void cleanup()
    {
        // The window goes before the endpoint override is lifted, so that no page is left that
        // could send a request anywhere but to the fake server.
        m_driver.reset();
        Endpoints::overrideForTests({});
        // A test whose check fails returns before its own reset of the delay, so it is repeated
        // here.
        TestEnvironment::secrets()->readDelay = 0ms;
    }

    // ---- The window -------------------------------------------------------------

    void theWindowFirstShowsTheRoutedPageUnlessTheStoreIsSlow_data()
    {
        QTest::addColumn<int>("storeDelayMs");
        QTest::newRow("store answers at once") << 0;
        // Three seconds is far beyond the 250 ms after which the start-up page may be shown, yet
        // well within the 10 seconds allowed for the chat to arrive.
        QTest::newRow("store waits for its password") << 3000;
    }

    // Nothing shows the window here but the program itself, as in main(). It
    // opens on the routed page, whole, without a transition from a start-up page
    // never seen; or on the start-up page once the route is late; never on the
    // start-up page before that.
    void theWindowFirstShowsTheRoutedPageUnlessTheStoreIsSlow()
    {
        QFETCH(int, storeDelayMs);
        configure();
        TestEnvironment::secrets()->readDelay = std::chrono::milliseconds(storeDelayMs);
        // Reloaded once the delay is set, so that the window's load meets the slow store and not
        // values already in memory.
        store().reload();
        // Declared before the window, which may still report on its way out.
        QString firstShown;
        qreal firstShownOpacity = 0;
        bool startupPageDrawn = false;
        qint64 shownAfterMs = -1;
        QElapsedTimer sinceLoad;
        sinceLoad.start();
        // The engine is set up here without QuickDriver, so that nothing but MainApp decides when
        // the window appears.
        QQmlApplicationEngine engine;
        QVERIFY(MainApp::load(engine));
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
        auto *pages = window->findChild<QQuickItem *>(QStringLiteral("pageStack"));
        const auto currentPage = [pages] { return pages->property("currentItem").value<QQuickItem *>()->objectName(); };
        // The window must still be hidden here. No events run between this check and the
        // connection below, so the handler cannot miss the first showing.
        QVERIFY(!window->isVisible());
        connect(window, &QWindow::visibleChanged, this, [&](bool visible) {
            // The value -1 means "not shown yet". Only the first showing is recorded; a later hide
            // and show leaves the values as they are.
            if (visible && shownAfterMs < 0) {
                firstShown = currentPage();
                // An opacity below 1 would mean that the page was still fading in when the window
                // appeared.
                firstShownOpacity = pages->property("currentItem").value<QQuickItem *>()->opacity();
                // The start-up page can still exist beneath the chat, so finding it is no error.
                // It counts as drawn only if it is visible at this moment.
                const auto drawn = pages->findChildren<QQuickItem *>(QStringLiteral("startupScreen"));
                startupPageDrawn =
                    std::any_of(drawn.begin(), drawn.end(), [](QQuickItem *page) { return page->isVisible(); });
                shownAfterMs = sinceLoad.elapsed();
            }
        });
        QTRY_VERIFY_WITH_TIMEOUT(shownAfterMs >= 0, 5000);
        // With the slow store the start-up page must come first. With the quick one the chat
        // should come first, complete and alone. If it did not, the start-up page is accepted only
        // from 250 ms on: shown after 260 ms it passes, after 100 ms it fails.
        if (storeDelayMs > 0) {
            QCOMPARE(firstShown, QStringLiteral("startupScreen"));
        } else if (firstShown == QStringLiteral("chatScreen")) {
            QCOMPARE(firstShownOpacity, 1.0);
            QVERIFY(!startupPageDrawn);
        } else { // a machine slower than the delay
            QVERIFY2(shownAfterMs >= 250, qPrintable(QString::number(shownAfterMs)));
        }
        // Whichever page came first, both rows must end on the chat.
        QTRY_COMPARE_WITH_TIMEOUT(currentPage(), QStringLiteral("chatScreen"), 10000);
        QVERIFY(window->isVisible());
        TestEnvironment::secrets()->readDelay = {};
    }

    // Text that is not an icon nor an ID, path or log sample is in the window's family.
    void everyTextIsInTheConfiguredFamily()
    {
        configure();
        // A slow credential store keeps the start-up page up for a look.
        TestEnvironment::secrets()->readDelay = 600ms;
        store().reload();
        // Built directly and not through openChat(), because the start-up page has to be looked at
        // before the chat replaces it.
        m_driver = std::make_unique<QuickDriver>();
        // The same size as in openChat(), as this test goes on to click controls and to open the
        // settings.
        m_driver->window()->resize(480, 3200);
        QVERIFY(driver().currentPage()->objectName() == QStringLiteral("startupScreen"));
        QQuickItem *progress = driver().byObjectName(QStringLiteral("startupProgress"));
        QVERIFY(progress);
        QCOMPARE(progress->property("color").value<QColor>(), QColor(QStringLiteral("#4F8CFF")));
        expectFamily(QStringLiteral("start-up"));
        // The chat takes no turn before its own load of the settings is done.
        TestEnvironment::secrets()->readDelay = 0ms;
        QVERIFY(driver().waitForPage(QStringLiteral("chatScreen"), 5000));
        QTest::qWait(50);

        driver().sendMessage(QStringLiteral("Hi"));
        QTRY_COMPARE(shownMessages(driver().currentPage()), 2);
        // Shown by hand so that the notice's own text is part of the check. It is dismissed
        // straight afterwards, to keep it out of the checks that follow.
        Notifier::instance()->show(QStringLiteral("A notice"));
        expectFamily(QStringLiteral("chat"));
        Notifier::instance()->dismiss();
        driver().clickControl(QStringLiteral("Clear Chat"));
        QTRY_VERIFY(openDialog("clearChatDialog"));
        expectFamily(QStringLiteral("clear dialog"));
        driver().pressKey(Qt::Key_Escape);
        // Waits until the dialog is gone, as its overlay would otherwise take the click on the
        // gear that openSettings() makes next.
        QTRY_VERIFY(!openDialog("clearChatDialog"));
        openSettings();
        expectFamily(QStringLiteral("settings"));
    }

    // ---- Dialogs that destroy data ----------------------------------------------

    void aKeyOrAClickBesideNeverDestroysAnything_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("how");
        // Three dialogs times four ways to answer them give twelve rows, named like "resetDialog,
        // Enter".
        for (const char *dialog : {"resetDialog", "clearChatDialog", "editCharacterDialog"}) {
            // Three presses: the first at open, the rest on whatever has the focus
            // afterwards (the clear icon would open its dialog again).
            for (const char *how : {"Enter", "Space", "Escape", "click beside"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(dialog, how))) << dialog << how;
        }
    }

    void aKeyOrAClickBesideNeverDestroysAnything()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, how);
        configure();
        // init() has removed the chat folder, so it has to be made before the log can be written
        // into it.
        QDir().mkpath(TestEnvironment::chatFolder());
        QFile log(logPath());
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write("participant: \"hi\"\nagent: \"hello\"\n");
        log.close();
        openChat();
        driver().sendMessage(QStringLiteral("Hi"));
        // Turns null if the page is destroyed. The check near the end thus tells whether the same
        // chat is still there, and not another one put in its place.
        QPointer<QQuickItem> chat = driver().currentPage();
        QTRY_COMPARE(shownMessages(chat), 2);

        const QByteArray name = dialog.toLatin1();
        if (dialog == QStringLiteral("clearChatDialog")) {
            driver().clickControl(QStringLiteral("Clear Chat"));
        } else {
            openSettings();
            if (dialog == QStringLiteral("resetDialog")) {
                driver().clickControl(QStringLiteral("Reset All Data"));
            } else {
                // The tiles can appear after the page itself, so the one for "abc" is waited for.
                // The edit button is then looked up inside that tile, as every tile may have one
                // of the same name.
                QTRY_VERIFY(driver().byObjectName(QStringLiteral("characterTile:abc")));
                driver().click(control(QStringLiteral("Edit name/prompt"),
                                       driver().byObjectName(QStringLiteral("characterTile:abc"))));
            }
        }
        QTRY_VERIFY(openDialog(name));
        QTest::qWait(300); // the dialog is fully open and has set its focus

        if (how == QStringLiteral("click beside")) {
            // Four pixels from the left edge of a window 480 wide lies outside the dialog, on the
            // overlay around it.
            QTest::mouseClick(driver().window(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 300));
        } else {
            const Qt::Key key = how == QStringLiteral("Enter") ? Qt::Key_Return
                : how == QStringLiteral("Space")               ? Qt::Key_Space
                                                               : Qt::Key_Escape;
            for (int i = 0; i < 3; ++i) {
                driver().pressKey(key);
                driver().settle();
                QTest::qWait(300); // past the dialog's transitions
            }
        }
        // Whatever is still open goes the way the user can always leave it.
        while (openDialog(name)) {
            driver().pressKey(Qt::Key_Escape);
            QTRY_VERIFY(!openDialog(name));
        }

        // From here on, what the three dialogs could have destroyed is checked one by one: the
        // key, the log, the character and its name, and the messages. All are checked for every
        // dialog, so a key that reaches the wrong button is noticed too.
        QCOMPARE(awaitTask(store().text(Preferences::apiKey)), QStringLiteral("key-1"));
        QVERIFY(QFile::exists(logPath()));
        QCOMPARE(awaitTask(std::make_shared<ConvaiService>()->getSavedCharacters()), QStringList{"abc"});
        QCOMPARE(awaitTask(std::make_shared<ConvaiService>()->getCharacterName(QStringLiteral("abc"))),
                 QStringLiteral("Bot"));
        QVERIFY(chat);
        QCOMPARE(shownMessages(chat), 2);
        // A reset that went through would announce itself with a notice, so one that is shown here
        // means that something was carried out.
        QVERIFY2(!Notifier::instance()->isShown(), qPrintable(Notifier::instance()->text()));
    }

    // Enter walks the edit dialog's fields; only its button saves.
    void theEditDialogSavesOnlyFromItsButton()
    {
        configure();
        openChat();
        openSettings();
        QTRY_VERIFY(driver().byObjectName(QStringLiteral("characterTile:abc")));
        driver().click(
            control(QStringLiteral("Edit name/prompt"), driver().byObjectName(QStringLiteral("characterTile:abc"))));
        QTRY_VERIFY(openDialog("editCharacterDialog"));
        QQuickItem *edit = openDialog("editCharacterDialog");
        // Keys go to whatever has the focus, so typing has to wait until the dialog has given it
        // to the first field.
        QTRY_VERIFY(control(QStringLiteral("Character ID"), edit)->hasActiveFocus());

        // The cursor stands at the end of the text, so "abc" becomes "abc2", and further down
        // "Bot" becomes "Botty".
        driver().typeKeys(QStringLiteral("2"));
        driver().pressKey(Qt::Key_Return);
        QVERIFY(control(QStringLiteral("Name"), edit)->hasActiveFocus());
        driver().typeKeys(QStringLiteral("ty"));
        // Key_Enter is the key on the number pad and Key_Return the one on the main block. Each is
        // used once, since both have to move on without saving.
        driver().pressKey(Qt::Key_Enter);
        QVERIFY(!control(QStringLiteral("Name"), edit)->hasActiveFocus());
        QVERIFY(openDialog("editCharacterDialog"));
        // Read from the store through a new service object: the dialog shows "abc2" by now, but
        // nothing of it may have been written.
        QCOMPARE(awaitTask(std::make_shared<ConvaiService>()->getSavedCharacters()), QStringList{"abc"});

        driver().click(control(QStringLiteral("Save"), edit));
        // The save runs on after the click, so the list is read again until it changes. The new ID
        // must replace the old one, not stand beside it, and the name must be found under the new
        // ID.
        QTRY_COMPARE(awaitTask(std::make_shared<ConvaiService>()->getSavedCharacters()), QStringList{"abc2"});
        QTRY_COMPARE(awaitTask(std::make_shared<ConvaiService>()->getCharacterName(QStringLiteral("abc2"))),
                     QStringLiteral("Botty"));
    }

    // ---- Pages that are leaving or covered -------------------------------------------

    void onlyThePageOnTopActs_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("depth");
        QTest::addColumn<QString>("onTop");
        QTest::addColumn<QString>("notice");
        // A chat opened by a save stands on the chat that opened the settings.
        QTest::newRow("Save twice at once") << "double save" << 2 << "new chat"
                                            << "Settings saved successfully!";
        // Depth 1 without a notice: the save still running when its page is left may neither open
        // a chat nor report success over the first chat.
        QTest::newRow("Save, then Back at once") << "save back" << 1 << "first chat"
                                                 << "";
        QTest::newRow("Reset, then Back at once") << "reset back" << 1 << "first chat"
                                                  << "";
        QTest::newRow("a late reply under the settings") << "late reply" << 2 << "settings"
                                                         << "";
        // A log entry that waits is the window's to tell, over whichever page is shown.
        QTest::newRow("a late failed log write under the settings") << "late failure" << 2 << "settings"
                                                                    << "Error saving conversation: ";
    }

    void onlyThePageOnTopActs()
    {
        QFETCH(QString, what);
        QFETCH(int, depth);
        QFETCH(QString, onTop);
        QFETCH(QString, notice);
        configure();
        if (what == QStringLiteral("late failure")) {
            // Only the parent is created. With a plain file at the folder's own path the log
            // folder cannot be made, so writing the log fails.
            QDir().mkpath(QFileInfo(TestEnvironment::chatFolder()).path());
            QFile blocker(TestEnvironment::chatFolder()); // a file where the log folder belongs
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            // Keeps the expected message out of the output. It is also a check: Qt Test fails a
            // test whose announced message never comes.
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Error saving conversation: .+")));
        }
        openChat();
        QPointer<QQuickItem> firstChat = driver().currentPage();
        if (what.startsWith(QStringLiteral("late"))) {
            // Queued before the message is sent, so that this request gets it and not the default
            // reply.
            m_server->enqueue(FakeHttpServer::convaiTurn("s-1", "late answer", 400));
            driver().sendMessage(QStringLiteral("Hi"));
        }
        openSettings();
        QQuickItem *save = control(QStringLiteral("Save Settings"));
        QQuickItem *back = control(QStringLiteral("Back"));
        // Both spots are worked out before the first click. After it the page may already be
        // moving or going away, and the second click has to land where the user would have
        // pressed.
        const QPoint saveAt = save->mapToScene(QPointF(save->width() / 2, save->height() / 2)).toPoint();
        const QPoint backAt = back->mapToScene(QPointF(back->width() / 2, back->height() / 2)).toPoint();
        // The save's last step reads the keys back; slowed down, it surely ends after the clicks.
        TestEnvironment::secrets()->readDelay = 150ms;

        if (what == QStringLiteral("double save")) {
            // The two clicks follow each other without a wait between them, so the second arrives
            // while the first save is still reading the keys.
            QTest::mouseClick(driver().window(), Qt::LeftButton, Qt::NoModifier, saveAt);
            QTest::mouseClick(driver().window(), Qt::LeftButton, Qt::NoModifier, saveAt);
        } else if (what == QStringLiteral("save back")) {
            QTest::mouseClick(driver().window(), Qt::LeftButton, Qt::NoModifier, saveAt);
            QTest::mouseClick(driver().window(), Qt::LeftButton, Qt::NoModifier, backAt);
        } else if (what == QStringLiteral("reset back")) {
            driver().clickControl(QStringLiteral("Reset All Data"));
            QTRY_VERIFY(openDialog("resetDialog"));
            driver().click(control(QStringLiteral("Reset All"), openDialog("resetDialog")));
            press(back);
        } else {
            // The reply arrives while the settings are on top. The covered chat must still take it
            // in, which gives two rows, without coming to the front.
            QTRY_COMPARE(shownMessages(firstChat), 2);
        }
        const auto stackAsExpected = [&] {
            QQuickItem *top = driver().currentPage();
            if (driver().stackDepth() != depth || !top)
                return false;
            if (onTop == QStringLiteral("settings"))
                return top->objectName() == QStringLiteral("settingsScreen");
            // Both sides are yes-or-no answers that have to agree. For "first chat" the top must
            // be that page. For "new chat" the right side is false, so the top must be a chat
            // other than the first.
            return top->objectName() == QStringLiteral("chatScreen") && (top == firstChat) == (onTop == "first chat");
        };
        // Checked twice on purpose. After "save back" the depth is 1 almost at once, but a late
        // step could still push a page, so the same state must hold 1.5 seconds later.
        QTRY_VERIFY_WITH_TIMEOUT(stackAsExpected(), 5000);
        QTest::qWait(1500); // past every late step and transition
        QVERIFY(stackAsExpected());
        // Three cases: no notice at all, a notice whose end comes from the system and is compared
        // by its start only, or an exact text.
        if (notice.isEmpty())
            QVERIFY2(!Notifier::instance()->isShown(), qPrintable(Notifier::instance()->text()));
        else if (what == QStringLiteral("late failure"))
            QVERIFY2(Notifier::instance()->text().startsWith(notice), qPrintable(Notifier::instance()->text()));
        else
            QCOMPARE(Notifier::instance()->text(), notice);
        // Leaving the page must not stop a confirmed reset halfway: the key has to be gone even
        // though nobody was told.
        if (what == QStringLiteral("reset back"))
            QVERIFY(!awaitTask(store().contains(Preferences::apiKey)));
        TestEnvironment::secrets()->readDelay = 0ms;
        Notifier::instance()->dismiss();

        // Back leads to the chat that opened the settings, which is still usable,
        // and does not tell the waiting entry twice.
        if (driver().stackDepth() > 1) {
            // Rows that ended at depth 1 are back on the first chat already; the others go back
            // one page, so the checks below hold for all of them.
            driver().clickControl(QStringLiteral("Back"));
            QVERIFY(driver().waitForPage(QStringLiteral("chatScreen")));
        }
        QCOMPARE(driver().stackDepth(), 1);
        QCOMPARE(driver().currentPage(), firstChat.data());
        if (what == QStringLiteral("late failure"))
            QVERIFY2(!Notifier::instance()->isShown(), qPrintable(Notifier::instance()->text()));
        // Opening the settings once more shows that the first chat still reacts after having been
        // covered.
        openSettings();
        QCOMPARE(driver().stackDepth(), 2);
    }

    // ---- The researcher PIN --------------------------------------------------------

    // Types into the open PIN prompt and presses Enter; waits for the try's
    // verdict: a message, or the prompt gone.
    void tryPin(const QString &pin)
    {
        // This helper stands among the test slots, but Qt Test does not run it as a test, because
        // it takes a parameter. The same goes for setPinInSettings().
        QVERIFY(openDialog("pinDialog"));
        QQuickItem *field = driver().byObjectName(QStringLiteral("pinField"));
        QTRY_VERIFY(field->hasActiveFocus());
        // Selects what is left of the previous try, so that typing replaces it. Without this,
        // "2468" after "1357" would be tried as "13572468".
        driver().pressKey(Qt::Key_A, Qt::ControlModifier);
        driver().typeKeys(pin);
        driver().pressKey(Qt::Key_Return);
        QTRY_VERIFY(!pinMessage().isEmpty() || !openDialog("pinDialog"));
    }

    QString pinMessage() const
    {
        QQuickItem *message = driver().byObjectName(QStringLiteral("pinMessage"));
        // Empty both when the prompt shows no message and when there is no prompt, so a caller who
        // needs to know which has to ask openDialog() as well. Since it returns a value, Qt Test
        // does not take it for a test.
        return message ? message->property("text").toString() : QString();
    }

    void setPinInSettings(const QString &pin, const QString &repeated)
    {
        // Does not wait for the outcome. The caller waits for the notice, which differs between a
        // PIN that was set and one that was refused.
        driver().typeInto(QStringLiteral("Researcher PIN"), pin);
        driver().typeInto(QStringLiteral("Repeat PIN"), repeated);
        driver().clickControl(QStringLiteral("Set PIN"));
    }

    // Set in the settings, asked for at the gear, wrong and right tries, removed.
    void aResearcherPinGuardsTheSettings()
    {
        // Zero brings back the program's own number of rounds, which the check for 300000 below
        // needs. It has to be set before the PIN is, as the number goes into the digest.
        StudyLock::setDigestRoundsForTests(0);
        configure();
        openChat();
        openSettings();
        QVERIFY(!control(QStringLiteral("Remove PIN")));
        setPinInSettings(QStringLiteral("2468"), QStringLiteral("2468"));
        QTRY_COMPARE(Notifier::instance()->text(), QStringLiteral("Researcher PIN set"));
        QVERIFY(control(QStringLiteral("Remove PIN")));
        // The typed PIN must not stay readable in the field once it has been stored.
        QCOMPARE(control(QStringLiteral("Researcher PIN"))->property("text").toString(), QString());

        // Stored as a slow salted digest in the credential store, nowhere in clear.
        const QString stored = TestEnvironment::secrets()->secrets.value(Preferences::researcherPin.key());
        QVERIFY2(stored.startsWith(QStringLiteral("pbkdf2-sha256$300000$")), qPrintable(stored));
        QVERIFY(StudyLock::matches(QStringLiteral("2468"), stored));
        // Read and closed at once: on Windows an open file cannot be replaced.
        const QByteArray file = TestFiles::readAll(TestEnvironment::preferencesPath());
        // The preferences file may hold neither the PIN nor its digest. The loop after it looks
        // through the stored secrets as well, so the PIN cannot hide under another key.
        QVERIFY(!file.contains("2468") && !file.contains("pbkdf2"));
        for (const QString &secret : TestEnvironment::secrets()->secrets)
            QVERIFY(!secret.contains(QStringLiteral("2468")));

        driver().clickControl(QStringLiteral("Back"));
        QVERIFY(driver().waitForPage(QStringLiteral("chatScreen")));
        Notifier::instance()->dismiss();
        driver().clickControl(QStringLiteral("Settings"));
        QTRY_VERIFY(openDialog("pinDialog"));
        tryPin(QStringLiteral("1357"));
        QCOMPARE(pinMessage(), QStringLiteral("Wrong PIN"));
        // Still just the chat: a wrong try may not put the settings page beneath the prompt
        // either.
        QCOMPARE(driver().stackDepth(), 1);
        tryPin(QStringLiteral("2468"));
        QVERIFY(driver().waitForPage(QStringLiteral("settingsScreen")));
        QCOMPARE(driver().stackDepth(), 2);
        QTRY_VERIFY(!openDialog("pinDialog"));

        QTRY_VERIFY(control(QStringLiteral("Remove PIN")));
        driver().clickControl(QStringLiteral("Remove PIN"));
        QTRY_COMPARE(Notifier::instance()->text(), QStringLiteral("Researcher PIN removed"));
        QVERIFY(!TestEnvironment::secrets()->secrets.contains(Preferences::researcherPin.key()));
        driver().clickControl(QStringLiteral("Back"));
        QVERIFY(driver().waitForPage(QStringLiteral("chatScreen")));
        // openSettings() expects the page without a prompt, so reaching it already shows that the
        // gear no longer asks.
        openSettings();
        QVERIFY(!openDialog("pinDialog"));
    }

    void pinsThatDifferSetNothing()
    {
        configure();
        openChat();
        openSettings();
        setPinInSettings(QStringLiteral("1234"), QStringLiteral("1243"));
        QTRY_COMPARE(Notifier::instance()->text(), QStringLiteral("The PINs do not match"));
        // Gives a write that should not happen the time to arrive; checking at once could pass too
        // early.
        QTest::qWait(100);
        QVERIFY(!TestEnvironment::secrets()->secrets.contains(Preferences::researcherPin.key()));
        QCOMPARE(awaitTask(StudyLock::isSet()), false);
    }

    // Five wrong tries in a row shut the prompt for a while, also across openings;
    // afterwards the right PIN opens it.
    void fiveWrongTriesLockThePrompt()
    {
        configure();
        awaitTask(StudyLock::setPin(QStringLiteral("2468")));
        // Long enough to close the prompt, open it again and try the right PIN while still locked
        // out, and short enough to end within the 4 seconds waited for further down.
        StudyLock::setLockOutTimeForTests(2500ms);
        openChat();
        driver().clickControl(QStringLiteral("Settings"));
        QTRY_VERIFY(openDialog("pinDialog"));
        // With a limit of five this makes four tries, each answered with "Wrong PIN". The fifth,
        // after the loop, is the one that locks.
        for (int i = 0; i < StudyLock::maxWrongTries - 1; ++i) {
            tryPin(QStringLiteral("0000"));
            QCOMPARE(pinMessage(), QStringLiteral("Wrong PIN"));
        }
        tryPin(QStringLiteral("0000"));
        QVERIFY2(pinMessage().startsWith(QStringLiteral("Too many wrong tries. Try again in ")),
                 qPrintable(pinMessage()));
        QVERIFY(!control(QStringLiteral("Unlock"), openDialog("pinDialog"))->isEnabled());
        QVERIFY(!driver().byObjectName(QStringLiteral("pinField"))->isEnabled());

        driver().pressKey(Qt::Key_Escape);
        QTRY_VERIFY(!openDialog("pinDialog"));
        driver().clickControl(QStringLiteral("Settings"));
        QTRY_VERIFY(openDialog("pinDialog"));
        QVERIFY2(pinMessage().startsWith(QStringLiteral("Too many wrong tries.")), qPrintable(pinMessage()));
        // Asked of the lock directly, as the prompt takes no input now. Even the right PIN must be
        // turned away until the time is over.
        QCOMPARE(awaitTask(StudyLock::check(QStringLiteral("2468"))), StudyLock::Verdict::LockedOut);

        // The prompt has to open up again by itself while it stays on screen. The field is looked
        // up afresh at each poll, and checked for null first.
        QTRY_VERIFY_WITH_TIMEOUT(driver().byObjectName(QStringLiteral("pinField"))
                                     && driver().byObjectName(QStringLiteral("pinField"))->isEnabled(),
                                 4000);
        QCOMPARE(pinMessage(), QString());
        QCOMPARE(driver().stackDepth(), 1);
        tryPin(QStringLiteral("2468"));
        QVERIFY(driver().waitForPage(QStringLiteral("settingsScreen")));
    }

    void thePinPromptOpensNothingUnlessUnlocked_data()
    {
        QTest::addColumn<QString>("how");
        for (const char *how : {"Enter on the empty field", "Escape", "click beside", "Cancel"})
            QTest::newRow(how) << how;
    }

    void thePinPromptOpensNothingUnlessUnlocked()
    {
        QFETCH(QString, how);
        configure();
        awaitTask(StudyLock::setPin(QStringLiteral("2468")));
        openChat();
        driver().clickControl(QStringLiteral("Settings"));
        QTRY_VERIFY(openDialog("pinDialog"));
        QTest::qWait(300); // fully open, the field focused
        if (how == QStringLiteral("click beside"))
            QTest::mouseClick(driver().window(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 300));
        else if (how == QStringLiteral("Cancel"))
            driver().click(control(QStringLiteral("Cancel"), openDialog("pinDialog")));
        else
            driver().pressKey(how == QStringLiteral("Escape") ? Qt::Key_Escape : Qt::Key_Return);
        // Nothing is supposed to happen, so there is no event to wait for; half a second leaves
        // room for a page that opens by mistake.
        QTest::qWait(500);
        QCOMPARE(driver().stackDepth(), 1);
        QCOMPARE(driver().currentPage()->objectName(), QStringLiteral("chatScreen"));
        QCOMPARE(pinMessage(), QString());
    }

    // "Reset All Data" takes the PIN with everything else.
    void aResetRemovesThePin()
    {
        configure();
        awaitTask(StudyLock::setPin(QStringLiteral("2468")));
        openChat();
        driver().clickControl(QStringLiteral("Settings"));
        QTRY_VERIFY(openDialog("pinDialog"));
        tryPin(QStringLiteral("2468"));
        QVERIFY(driver().waitForPage(QStringLiteral("settingsScreen")));
        // The button shows that the page knows about the PIN. Its absence after the reset means
        // something only because it was there before.
        QTRY_VERIFY(control(QStringLiteral("Remove PIN")));
        driver().clickControl(QStringLiteral("Reset All Data"));
        QTRY_VERIFY(openDialog("resetDialog"));
        driver().click(control(QStringLiteral("Reset All"), openDialog("resetDialog")));
        QTRY_COMPARE(Notifier::instance()->text(), QStringLiteral("All data has been reset"));
        QTRY_VERIFY(!openDialog("resetDialog"));
        QVERIFY(!control(QStringLiteral("Remove PIN")));
        // The whole credential store must be empty, which covers the API key as well as the
        // digest.
        QVERIFY(TestEnvironment::secrets()->secrets.isEmpty());
        QCOMPARE(awaitTask(StudyLock::isSet()), false);
        driver().clickControl(QStringLiteral("Back"));
        QVERIFY(driver().waitForPage(QStringLiteral("chatScreen")));
        // The gear is clicked directly and the page is expected at once: after a reset no prompt
        // may come between.
        driver().clickControl(QStringLiteral("Settings"));
        QVERIFY(driver().waitForPage(QStringLiteral("settingsScreen")));
        QVERIFY(!openDialog("pinDialog"));
    }

    // A digest is salted, names its rounds, and one that is not ours opens nothing.
    void digestsAreSaltedAndMalformedOnesMatchNothing()
    {
        const QString first = StudyLock::digest(QStringLiteral("2468"), 1000);
        const QString second = StudyLock::digest(QStringLiteral("2468"), 1000);
        // The same PIN and the same rounds give two different texts, because each digest gets its
        // own salt. Both must still match that PIN.
        QVERIFY(first != second);
        QVERIFY(StudyLock::matches(QStringLiteral("2468"), first));
        QVERIFY(StudyLock::matches(QStringLiteral("2468"), second));
        QVERIFY(!StudyLock::matches(QStringLiteral("2469"), first));
        QVERIFY(!StudyLock::matches(QString(), first));
        // Splits the digest into its four parts at the dollar signs: the method, the number of
        // rounds, and two more. The broken variants below are put together from them.
        QStringList parts = first.split(QLatin1Char('$'));
        // Each variant breaks one rule: the PIN in clear, missing parts, another method, rounds of
        // 0 or "x", a last part cut to 8 characters, a fifth part. The method is replaced in a
        // copy, since replace() changes the string it is called on.
        for (const QString &broken :
             {QString(), QStringLiteral("2468"), QStringLiteral("pbkdf2-sha256$1000$$"),
              QString(first).replace(QStringLiteral("pbkdf2-sha256"), QStringLiteral("md5")),
              QStringList{parts[0], QStringLiteral("0"), parts[2], parts[3]}.join('$'),
              QStringList{parts[0], QStringLiteral("x"), parts[2], parts[3]}.join('$'),
              QStringList{parts[0], parts[1], parts[2], parts[3].left(8)}.join('$'), first + QStringLiteral("$extra")})
            QVERIFY2(!StudyLock::matches(QStringLiteral("2468"), broken), qPrintable(broken));
    }

    void aPinWhoseDigestCannotBeReadOpensNothing_data()
    {
        QTest::addColumn<bool>("storeAnswers");
        QTest::newRow("digest gone from the credential store") << true;
        QTest::newRow("credential store fails") << false;
    }

    // With the mark set, a digest the credential store does not give (a
    // dismissed unlock prompt answers "not found") opens nothing for any PIN.
    void aPinWhoseDigestCannotBeReadOpensNothing()
    {
        QFETCH(bool, storeAnswers);
        configure();
        awaitTask(StudyLock::setPin(QStringLiteral("2468")));
        // Takes away the digest alone, behind the lock's back. The mark that a PIN is set stays,
        // so the gear must go on asking.
        TestEnvironment::secrets()->secrets.remove(Preferences::researcherPin.key());
        openChat();
        // Switched off only after the chat is up, as the window itself reads from the credential
        // store while it loads.
        TestEnvironment::secrets()->available = storeAnswers;
        driver().clickControl(QStringLiteral("Settings"));
        QTRY_VERIFY(openDialog("pinDialog"));
        // The right PIN and a wrong one must get the same answer: without a digest there is
        // nothing to tell them apart by, and treating that as "no PIN" would open the settings.
        for (const QString &pin : {QStringLiteral("2468"), QStringLiteral("0000")}) {
            tryPin(pin);
            QVERIFY2(pinMessage().startsWith(QStringLiteral("The researcher PIN could not be read: ")),
                     qPrintable(pinMessage()));
        }
        QTest::qWait(200);
        QCOMPARE(driver().stackDepth(), 1);
        QVERIFY(openDialog("pinDialog"));
    }

    // The count of wrong tries and the lock-out live in the store: a restart
    // (the memory gone, the file read again) and a second copy writing the
    // file both go on from where they were, instead of granting fresh tries.
    void wrongTriesCarryOverARestartAndASecondCopy()
    {
        using namespace std::chrono_literals;
        awaitTask(StudyLock::setPin(QStringLiteral("2468")));
        const auto wrongTry = [] { return awaitTask(StudyLock::check(QStringLiteral("0000"))); };
        const auto restart = [] {
            // A minute is long enough that a lock-out cannot run out in the middle of the checks,
            // even on a slow machine.
            StudyLock::setLockOutTimeForTests(60s);
            store().reload();
        };
        restart();
        // Three wrong tries here and one after the restart make four; the next one is the fifth
        // and locks. Had the restart cleared the count, that fifth try would still be answered
        // with "Wrong".
        for (int i = 0; i < 3; ++i)
            QCOMPARE(wrongTry(), StudyLock::Verdict::Wrong);
        restart();
        QCOMPARE(wrongTry(), StudyLock::Verdict::Wrong);
        QCOMPARE(wrongTry(), StudyLock::Verdict::LockedOut);
        restart();
        QCOMPARE(awaitTask(StudyLock::check(QStringLiteral("2468"))), StudyLock::Verdict::LockedOut);
        // The lock-out lasts 60 seconds; 10 of them are left as slack for the time the test itself
        // has used.
        QVERIFY(StudyLock::lockedOutFor() > 50s);

        // Another copy, its lock-out over, counted four wrong tries into the file.
        StudyLock::setLockOutTimeForTests(60s);
        QFile file(TestEnvironment::preferencesPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file is read and changed rather than written from nothing, so that the mark of the
        // PIN and the other settings stay in it.
        QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
        file.close();
        json.insert(Preferences::researcherPinWrongTries.key(), 4);
        json.insert(Preferences::researcherPinLockedUntil.key(), 0);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(json).toJson());
        file.close();
        // No reload is asked for here: the check itself must take up the 4 from the file, and 4 +
        // 1 reaches the limit of five. A count kept in memory alone would answer "Wrong".
        QCOMPARE(wrongTry(), StudyLock::Verdict::LockedOut);

        // A lock-out stored far ahead (a clock set back) holds one lock-out at most.
        restart();
        json.insert(Preferences::researcherPinWrongTries.key(), 0);
        // 3,600,000 ms is one hour from now, far more than the 300 ms that a lock-out lasts from
        // here on.
        json.insert(Preferences::researcherPinLockedUntil.key(), QDateTime::currentMSecsSinceEpoch() + 3'600'000);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(json).toJson());
        file.close();
        StudyLock::setLockOutTimeForTests(300ms);
        QCOMPARE(wrongTry(), StudyLock::Verdict::LockedOut);
        // The hour in the file is cut down to the length of one lock-out, so a wrong clock cannot
        // shut the researcher out for long.
        QVERIFY(StudyLock::lockedOutFor() <= 300ms);
        QTRY_COMPARE(StudyLock::lockedOutFor(), 0ms);
        QCOMPARE(awaitTask(StudyLock::check(QStringLiteral("2468"))), StudyLock::Verdict::Unlocked);
    }

    // Five tries per fixed lock-out leave hundreds of guesses an hour: each
    // lock-out before a right PIN lasts twice the one before, a restart goes on
    // from the stored count, and the right PIN starts the series again.
    void lockOutsGrowUntilTheRightPin()
    {
        using namespace std::chrono_literals;
        awaitTask(StudyLock::setPin(QStringLiteral("2468")));
        StudyLock::setLockOutTimeForTests(100ms);
        const auto lockOut = [] {
            // Waits for the previous lock-out to end. Otherwise the first try of this round would
            // be answered with "LockedOut" and not with "Wrong".
            QTRY_COMPARE(StudyLock::lockedOutFor(), 0ms);
            for (int i = 1; i < StudyLock::maxWrongTries; ++i)
                QCOMPARE(awaitTask(StudyLock::check(QStringLiteral("0000"))), StudyLock::Verdict::Wrong);
            QCOMPARE(awaitTask(StudyLock::check(QStringLiteral("0000"))), StudyLock::Verdict::LockedOut);
        };
        lockOut();
        QVERIFY(StudyLock::lockedOutFor() <= 100ms);
        lockOut();
        // The second lock-out is 2 x 100 ms. Being above 100 ms tells it from the first, and at
        // most 200 ms shows that it doubled and no more.
        QVERIFY2(StudyLock::lockedOutFor() > 100ms && StudyLock::lockedOutFor() <= 200ms,
                 qPrintable(QString::number(StudyLock::lockedOutFor().count())));
        // A restart forgets the memory, not the series.
        QTRY_COMPARE(StudyLock::lockedOutFor(), 0ms);
        StudyLock::setLockOutTimeForTests(100ms);
        store().reload();
        lockOut();
        // The third is 2 x 200 ms = 400 ms. Had the restart lost the series, it would be 100 ms
        // again and fail the lower limit.
        QVERIFY2(StudyLock::lockedOutFor() > 200ms && StudyLock::lockedOutFor() <= 400ms,
                 qPrintable(QString::number(StudyLock::lockedOutFor().count())));
        QTRY_COMPARE(StudyLock::lockedOutFor(), 0ms);
        QCOMPARE(awaitTask(StudyLock::check(QStringLiteral("2468"))), StudyLock::Verdict::Unlocked);
        lockOut();
        // After the right PIN the next lock-out is back at 100 ms; a series that went on would
        // have given 800 ms.
        QVERIFY(StudyLock::lockedOutFor() <= 100ms);
    }

    void aPinOfFewerThanFourCharactersIsRefused()
    {
        configure();
        openChat();
        openSettings();
        setPinInSettings(QStringLiteral("246"), QStringLiteral("246"));
        QTRY_COMPARE(Notifier::instance()->text(), QStringLiteral("The PIN must have at least 4 characters"));
        QTest::qWait(100);
        QCOMPARE(awaitTask(StudyLock::isSet()), false);
        // The lock refuses a short PIN by itself, by an exception, so the rule does not depend on
        // the settings page checking first.
        QVERIFY_THROWS_EXCEPTION(std::exception, awaitTask(StudyLock::setPin(QStringLiteral("246"))));
        QCOMPARE(awaitTask(StudyLock::isSet()), false);
    }

    // "Clear Chat" hides the participant's conversation and restarts the
    // clock: with a PIN set it asks for it first, with the same prompt.
    void clearChatAsksForThePinToo()
    {
        configure();
        awaitTask(StudyLock::setPin(QStringLiteral("2468")));
        openChat();
        driver().sendMessage(QStringLiteral("hello"));
        ChatScreenState *state = chatState(driver().currentPage());
        QTRY_COMPARE(shownMessages(driver().currentPage()), 2);

        driver().clickControl(QStringLiteral("Clear Chat"));
        QTRY_VERIFY(openDialog("pinDialog"));
        // The prompt is shared with the gear; its text tells the participant what the PIN is being
        // asked for.
        QVERIFY(driver().byAccessibleName(QStringLiteral("Enter the PIN to clear the chat.")));
        tryPin(QStringLiteral("1357"));
        QCOMPARE(pinMessage(), QStringLiteral("Wrong PIN"));
        driver().pressKey(Qt::Key_Escape);
        QTRY_VERIFY(!openDialog("pinDialog"));
        // Waits a little, since a confirmation opened by mistake would come after the prompt has
        // closed.
        QTest::qWait(200);
        QVERIFY(!openDialog("clearChatDialog"));
        // Nothing asked for the confirmation, so nothing is cleared by it either.
        state->_clearChatConfirmed();
        QCOMPARE(shownMessages(driver().currentPage()), 2);

        driver().clickControl(QStringLiteral("Clear Chat"));
        QTRY_VERIFY(openDialog("pinDialog"));
        tryPin(QStringLiteral("2468"));
        QTRY_VERIFY(openDialog("clearChatDialog"));
        // The right PIN alone clears nothing. It leads to the usual confirmation, and the messages
        // go only once that is answered.
        driver().click(control(QStringLiteral("Clear"), openDialog("clearChatDialog")));
        QTRY_COMPARE(shownMessages(driver().currentPage()), 0);
        QCOMPARE(driver().stackDepth(), 1);
    }

    // Saving the settings puts a new chat over the one that opened them; the
    // one beneath keeps its older rules (no time limit), so behind a PIN Back
    // to it is the researcher's.
    void backFromAChatAsksForThePin()
    {
        configure();
        openChat();
        // The two messages mark the first chat: the last check uses them to recognise the page
        // that Back leads to.
        driver().sendMessage(QStringLiteral("test"));
        QTRY_COMPARE(shownMessages(driver().currentPage()), 2);
        openSettings();
        setPinInSettings(QStringLiteral("2468"), QStringLiteral("2468"));
        QTRY_COMPARE(Notifier::instance()->text(), QStringLiteral("Researcher PIN set"));
        driver().clickControl(QStringLiteral("Save Settings"));
        QVERIFY(driver().waitForPage(QStringLiteral("chatScreen")));
        // The new chat took the place of the settings page and stands on the first one, so there
        // is a page to go back to.
        QCOMPARE(driver().stackDepth(), 2);

        driver().clickControl(QStringLiteral("Back"));
        QTRY_VERIFY(openDialog("pinDialog"));
        QVERIFY(driver().byAccessibleName(QStringLiteral("Enter the PIN to go back to the previous chat.")));
        tryPin(QStringLiteral("1357"));
        QCOMPARE(pinMessage(), QStringLiteral("Wrong PIN"));
        driver().pressKey(Qt::Key_Escape);
        QTRY_VERIFY(!openDialog("pinDialog"));
        QTest::qWait(200);
        // After a wrong PIN and Escape the new chat must still be on top.
        QCOMPARE(driver().stackDepth(), 2);

        driver().clickControl(QStringLiteral("Back"));
        QTRY_VERIFY(openDialog("pinDialog"));
        tryPin(QStringLiteral("2468"));
        QTRY_COMPARE(driver().stackDepth(), 1);
        QCOMPARE(shownMessages(driver().currentPage()), 2);
    }

    // A second press of the gear before the settings are on top opens them once.
    void theGearPressedTwiceOpensOneSettingsPage()
    {
        configure();
        openChat();
        // Looked up once and pressed twice without waiting, so the second press comes before the
        // settings page has covered the gear.
        QQuickItem *gear = control(QStringLiteral("Settings"));
        press(gear);
        press(gear);
        QVERIFY(driver().waitForPage(QStringLiteral("settingsScreen")));
        QTest::qWait(300);
        // The chat and one settings page; a second page would make it 3. The wait before gives
        // that page time to appear.
        QCOMPARE(driver().stackDepth(), 2);
    }
};

PARLAVOX_TEST_MAIN(TestPageActions)

#include "tst_page_actions.moc"

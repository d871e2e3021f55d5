// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the real window in each of its main states into PNG files, for the
// README and for reviewing the look. Exits non-zero when a state cannot be
// reached, an image cannot be written, or QML prints a warning; with
// --check-fit also when a text of the program is cut off or runs into another.
//
//     screenshot_tool [--language <code>] [--check-fit] <output folder> [state name ...]

#include "app/interface_language.h"
#include "app/notifier.h"
#include "screens/character_panel.h"
#include "screens/settings_screen.h"
#include "services/clock.h"
#include "services/convai_service.h"
#include "services/endpoints.h"
#include "services/preference_keys.h"
#include "services/preference_store.h"
#include "services/study_lock.h"
#include "services/translation_status.h"
#include "support/await_task.h"
#include "support/fake_http_server.h"
#include "support/memory_secret_backend.h"
#include "support/quick_driver.h"
#include "support/test_environment.h"
#include "support/text_fit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

namespace {

/// The program's text in the interface language shown, for finding controls
/// by the names the user sees.
QString ui(const QString &english)
{
    return TextFit::translated(english);
}

/// What a state's recipe works with: the store before the window opens, then the
/// window itself, and a local stand-in for the web services when it needs one.
class Shot
{
public:
    // The write has to finish before the reload, or the reload could still meet the old value.
    // Call this before the first use of the window: driver(), type(), press() and waitFor() all
    // open it.
    void store(const PreferenceKey &key, const QString &value)
    {
        awaitTask(PreferenceStore::instance().setText(key, value));
        PreferenceStore::instance().reload();
    }

    void storeSwitch(const PreferenceKey &key, bool value)
    {
        awaitTask(PreferenceStore::instance().setFlag(key, value));
        PreferenceStore::instance().reload();
    }

    void storeNumber(const PreferenceKey &key, qint64 value)
    {
        awaitTask(PreferenceStore::instance().setNumber(key, value));
        PreferenceStore::instance().reload();
    }

    // Creates the window on the first call and hands back that same one afterwards, so a recipe's
    // first call decides which stored preferences the window starts with.
    QuickDriver &open()
    {
        if (!m_driver)
            m_driver = std::make_unique<QuickDriver>();
        return *m_driver;
    }

    QuickDriver &driver() { return open(); }

    /// The Convai and DeepL stand-in; every service talks to it from now on.
    FakeHttpServer &server()
    {
        if (!m_server) {
            m_server = std::make_unique<FakeHttpServer>();
            Endpoints::overrideForTests(m_server->url(), m_server->url(), m_server->url());
        }
        return *m_server;
    }

    /// Types into the text field with the accessible name.
    bool type(const QString &field, const QString &text)
    {
        // The role narrows the search to editable fields, so a label with the same name is not
        // typed into. A missing field gives false, which stops the && chain of a recipe.
        QQuickItem *item = driver().byAccessibleName(ui(field), QAccessible::EditableText);
        if (item)
            driver().type(item, text);
        return item != nullptr;
    }

    /// Opens the chat of a configured program, with the switches given.
    bool chat(const QList<PreferenceKey> &switches = {})
    {
        store(Preferences::apiKey, QStringLiteral("key"));
        store(Preferences::characterId, QStringLiteral("character"));
        for (const PreferenceKey &key : switches)
            storeSwitch(key, true);
        storeNumber(Preferences::experimentDurationMinutes, 5);
        server();
        return open().waitForPage(QStringLiteral("chatScreen"));
    }

    /// Sends a message and waits for the reply to be shown, or only for the
    /// waiting row when the stand-in never answers.
    bool send(const QString &text, const FakeHttpServer::Reply &reply)
    {
        // Queued before the message goes out, so the reply is ready when the request arrives.
        server().enqueue(reply);
        // Taken before Return is pressed. The waiting row is also absent before the request has
        // started, so its absence alone would end the wait at once; the request count must have
        // grown too.
        const qsizetype before = server().requests.size();
        if (!type(QStringLiteral("Type your message..."), text))
            return false;
        driver().pressKey(Qt::Key_Return);
        const QString waitingRow = QStringLiteral("thinkingRow");
        // A hanging reply would keep the row on screen, so here its appearance is the goal, not
        // its removal.
        if (reply.hang)
            return QTest::qWaitFor([&] { return driver().byObjectName(waitingRow) != nullptr; });
        return QTest::qWaitFor([&] { return server().requests.size() > before && !driver().byObjectName(waitingRow); });
    }

    // The answer is pasted into the JSON text as it is, without escaping, so it must hold no
    // quotation mark, backslash or line break. For example, Hello becomes
    // {"sessionID":"s-1","text":"Hello"}.
    bool sendAndAnswer(const QString &text, const QByteArray &answer)
    {
        return send(text, FakeHttpServer::json(R"({"sessionID":"s-1","text":")" + answer + R"("})"));
    }

    // Looks once, without waiting: a control that appears later needs waitFor() first. The result
    // says that the control was found and clicked, not what the click led to.
    bool press(const QString &accessibleName)
    {
        QQuickItem *item = driver().byAccessibleName(ui(accessibleName));
        if (item)
            driver().click(item);
        return item != nullptr;
    }

    // Searches again on every poll while events are processed, and gives false when the time of
    // qWaitFor runs out.
    bool waitFor(const QString &accessibleName)
    {
        return QTest::qWaitFor([&] { return driver().byAccessibleName(ui(accessibleName)) != nullptr; });
    }

    /// Moves both clocks on, as if the time had passed.
    void advanceClock(int seconds)
    {
        // The jumps add up, because the wall clock is rebuilt from the real time on each call: 75
        // and then 10 seconds make an offset of 85. The lambda holds a copy of the total, so it
        // does not depend on this object.
        m_clockOffset += seconds;
        Clock::setForTests([offset = m_clockOffset] { return QDateTime::currentDateTime().addSecs(offset); });
        // On from where the monotonic clock stands, by the same jump.
        const std::chrono::milliseconds base = Clock::monotonic() + std::chrono::seconds(seconds);
        // Lets the replaced monotonic clock run on at real speed from its new base; a fixed value
        // would stop whatever measures time with it.
        QElapsedTimer since;
        since.start();
        // The base was read before this replacement, so it already contains earlier jumps. That is
        // why only the new seconds were added to it, and not the whole m_clockOffset.
        Clock::setMonotonicForTests([base, since] { return base + std::chrono::milliseconds(since.elapsed()); });
    }

    /// Lays the component gallery over the window's pages.
    bool openGallery()
    {
        QQuickWindow *window = open().window();
        window->resize(960, 900);
        // Built with the window's own engine, so the gallery shares the QML singletons of the
        // running window.
        QQmlComponent component(qmlEngine(window), QUrl(QStringLiteral("qrc:/screenshots/ComponentGallery.qml")));
        // Null when the component has errors, and also when its root is not an item.
        auto gallery = qobject_cast<QQuickItem *>(component.create());
        if (!gallery) {
            qWarning().noquote() << component.errorString();
            return false;
        }
        // Two parents with two tasks: the QObject parent deletes the gallery along with the
        // window, and the parent item makes it part of the scene that is drawn.
        gallery->setParent(window);
        gallery->setParentItem(window->contentItem());
        gallery->setSize(QSizeF(960, 900));
        return true;
    }

    /// Opens a dialog (any popup) found by object name.
    bool openPopup(const QString &objectName)
    {
        // Searched as a plain QObject because a Qt Quick popup is not an item. True means that
        // open() could be called; the opening transition gets its time from settleMs.
        QObject *popup = open().window()->findChild<QObject *>(objectName);
        return popup && QMetaObject::invokeMethod(popup, "open");
    }

    ~Shot()
    {
        m_driver.reset();
        TranslationStatus::instance()->reportTranslated();
        Clock::setForTests({});
        Clock::setMonotonicForTests({});
        if (m_server)
            Endpoints::overrideForTests({});
    }

private:
    std::unique_ptr<FakeHttpServer> m_server;
    std::unique_ptr<QuickDriver> m_driver;
    // Sum of all jumps so far, in seconds.
    int m_clockOffset = 0;
};

// Goes through sendAndAnswer(), so it must stay free of characters that JSON would need escaped.
const QByteArray reply = "Hello! I am Ada. I am happy to talk with you about anything you like, just ask.";

FakeHttpServer::Reply serverError()
{
    return FakeHttpServer::json(R"({"error":"Internal error"})", 500, "Internal Server Error");
}

// The hang flag also makes send() return as soon as the waiting row is shown.
FakeHttpServer::Reply noAnswer()
{
    FakeHttpServer::Reply never;
    never.hang = true;
    return never;
}

// A recipe gets a fresh Shot whose window is not open yet, and returns false when a step fails.
// The name serves both as the PNG's base name and as the command line argument, so it must be
// unique across both lists.
struct State {
    QString name;
    std::function<bool(Shot &)> reach;
    /// How long page transitions, popups and first frames get to settle.
    int settleMs = 600;
};

// One line per state: the file name and how to get the window there.
const QList<State> &states()
{
    // The first entry has a settling time of 0, so the picture is taken as soon as there is a
    // window, before the program has had time to move on to another page.
    static const QList<State> all{
        {"startup", [](Shot &s) { return s.open().window() != nullptr; }, 0},
        {"setup", [](Shot &s) { return s.open().waitForPage("setupScreen"); }},
        {"setup-filled",
         [](Shot &s) {
             // The && chain fixes the order: typing starts only once the page is there, and the
             // first step that fails ends the recipe.
             return s.open().waitForPage("setupScreen") && s.type("Convai API Key", "secret-key")
                 && s.type("Character ID", "a1b2c3d4");
         }},
        {"setup-error",
         [](Shot &s) {
             Notifier::instance()->show(ui("Please enter your API key"), Notifier::Error);
             return s.open().waitForPage("setupScreen");
         }},
        {"chat",
         [](Shot &s) {
             s.store(Preferences::apiKey, "key");
             s.store(Preferences::characterId, "character");
             return s.open().waitForPage("chatScreen");
         }},
        {"chat-notification",
         [](Shot &s) {
             s.store(Preferences::apiKey, "key");
             s.store(Preferences::characterId, "character");
             Notifier::instance()->show(ui("Setup completed successfully!"), Notifier::Success);
             return s.open().waitForPage("chatScreen");
         }},
        {"chat-conversation",
         [](Shot &s) {
             // One answered exchange followed by one refused with status 500. The second send()
             // succeeds as well, since it waits for the waiting row to go and not for a good
             // reply.
             return s.chat() && s.sendAndAnswer("Hi, who are you?", reply)
                 && s.send("Can you tell me more?", serverError());
         }},
        {"chat-waiting",
         [](Shot &s) {
             return s.chat() && s.sendAndAnswer("Hi, who are you?", reply)
                 && s.send("What do you like to do?", noAnswer());
         }},
        {"chat-locked", [](Shot &s) { return s.chat({Preferences::supervisedMode}); }},
        {"chat-timed",
         [](Shot &s) {
             // The comma expression turns the void clock call into true for the chain. 75 of the
             // 300 seconds are skipped, which leaves about 3:45. The settling time of 1600 ms lets
             // more than one full second pass after the jump.
             return s.chat({Preferences::supervisedMode, Preferences::timedExperimentEnabled})
                 && s.press("Start Experiment") && s.sendAndAnswer("Hello", reply) && (s.advanceClock(75), true);
         },
         1600},
        {"chat-expired",
         [](Shot &s) {
             // 301 seconds is one more than the 5 minutes stored by chat(), so the time is over
             // whatever the real delay was.
             return s.chat({Preferences::timedExperimentEnabled}) && s.sendAndAnswer("Hello", reply)
                 && (s.advanceClock(301), s.waitFor("Experiment Time Expired"));
         }},
        {"chat-turns-ended",
         [](Shot &s) {
             // With a limit of one turn, the single exchange below is enough to end the chat. It
             // is stored before chat() opens the window.
             s.storeNumber(Preferences::turnLimit, 1);
             s.store(Preferences::questionnaireLink, "https://survey.example.org/s/abc?pid={participant}");
             return s.chat() && s.sendAndAnswer("Hello", reply) && s.waitFor("Turn Limit Reached");
         }},
        {"chat-clear-dialog",
         [](Shot &s) { return s.chat() && s.sendAndAnswer("Hi, who are you?", reply) && s.press("Clear Chat"); }},
        {"chat-pin-dialog",
         [](Shot &s) {
             // Set before the window opens. The PIN typed below differs from it on purpose, to
             // bring up the error text; the 300 ms pause lets the dialog settle before the typing.
             awaitTask(StudyLock::setPin("2468"));
             return s.chat() && s.press("Settings") && s.waitFor("Researcher PIN")
                 && (QTest::qWait(300), s.type("PIN", "1357"))
                 && (s.driver().pressKey(Qt::Key_Return), s.waitFor("Wrong PIN"));
         }},
        {"startup-error",
         [](Shot &s) {
             // A locked study whose keys cannot be read waits on the start-up page.
             awaitTask(StudyLock::setPin("2468"));
             // Switched off after the PIN is set and before the window opens, so it is the
             // start-up that meets the failure.
             TestEnvironment::secrets()->available = false;
             return s.open().window() != nullptr && s.waitFor("Retry");
         }},
        {"quit-dialog",
         [](Shot &s) {
             // Only a reply that would be logged makes closing ask.
             return s.chat({Preferences::saveConversations}) && s.send("What do you like to do?", noAnswer())
                 && (s.driver().window()->close(), s.waitFor("Quit Anyway"));
         }},
        {"components", [](Shot &s) { return s.openGallery(); }},
        {"confirm-dialog", [](Shot &s) { return s.openGallery() && s.openPopup("galleryConfirmDialog"); }},
    };
    return all;
}

// ---- The settings page -----------------------------------------------------------

/// A configured program with two named characters, "Detective Bot" the current one.
void storeSettingsProfile(Shot &s)
{
    s.store(Preferences::apiKey, "sk-4f8c2d91e7a3b6c5");
    // This stored ID is what makes the first of the two characters the current one, so it must
    // match an ID saved below.
    s.store(Preferences::characterId, "a1b2c3d4-detective");
    const auto service = std::make_shared<ConvaiService>();
    const QList<std::pair<QString, QString>> characters{{"a1b2c3d4-detective", "Detective Bot"},
                                                        {"e5f6a7b8-tutor", "Language Tutor"}};
    for (const auto &[id, name] : characters) {
        awaitTask(service->saveCharacter(id));
        awaitTask(service->setCharacterName(id, name));
    }
    awaitTask(service->setCharacterInitialPrompt("a1b2c3d4-detective", "Introduce yourself as the detective."));
    // The service's writes do not pass through Shot::store(), which reloads by itself, so the
    // reload is done here once for all of them.
    PreferenceStore::instance().reload();
}

/// Opens the settings page on top of the chat, as its settings button does.
SettingsScreenState *openSettings(Shot &s)
{
    QuickDriver &driver = s.open();
    driver.window()->resize(480, 900);
    // The chat is expected and waited for first; the set-up page is tried only when the chat has
    // not come.
    if (!driver.waitForPage("chatScreen") && !driver.waitForPage("setupScreen"))
        return nullptr;
    auto stack = driver.window()->findChild<QQuickItem *>("pageStack");
    // The stack is the scope object of the expression, so the bare push is looked up on it, as in
    // QML code written inside the stack.
    QQmlExpression push(qmlContext(stack), stack, "push(Qt.resolvedUrl('qrc:/Parlavox/screens/SettingsScreen.qml'))");
    push.evaluate();
    // An exception in the script shows up only through hasError(); a page that fails to load is
    // caught by the wait.
    if (push.hasError() || !driver.waitForPage("settingsScreen"))
        return nullptr;
    // Belongs to the page, so it must not be deleted or kept beyond it. Callers treat null as a
    // state that was not reached.
    return driver.currentPage()->findChild<SettingsScreenState *>();
}

/// Scrolls the settings page so that the card with the object name is at the top,
/// or `below` pixels further down.
bool scrollToCard(Shot &s, const QString &card, qreal below = 0)
{
    QTest::qWait(300); // the form loads and lays out first
    QQuickItem *scroller = s.driver().byObjectName("settingsScroller");
    QQuickItem *target = s.driver().byObjectName(card);
    // Two levels of contentItem: the scroller's is the flickable that moves, and the flickable's
    // is the item that holds the form. Card positions are measured against the inner one, which
    // makes them independent of the current scroll position.
    auto flickable = scroller ? scroller->property("contentItem").value<QQuickItem *>() : nullptr;
    auto content = flickable ? flickable->property("contentItem").value<QQuickItem *>() : nullptr;
    if (!target || !content)
        return false;
    // The largest contentY that shows no empty space below the form. With a content height of 3000
    // and a view of 900 it is 2100: a card at 800 scrolls to 784, leaving 16 pixels above it,
    // while a distance of 5000 below it is cut to 2100.
    const qreal bottom = flickable->property("contentHeight").toReal() - flickable->height();
    return flickable->setProperty("contentY", qMin(target->mapToItem(content, QPointF()).y() - 16 + below, bottom));
}

// One line per state of the settings page.
const QList<State> &settingsStates()
{
    static const QList<State> all{
        {"settings",
         [](Shot &s) {
             storeSettingsProfile(s);
             return openSettings(s) != nullptr;
         }},
        {"settings-chat",
         [](Shot &s) {
             storeSettingsProfile(s);
             for (const PreferenceKey &flag :
                  {Preferences::saveConversations, Preferences::deeplEnabled, Preferences::timedExperimentEnabled})
                 s.storeSwitch(flag, true);
             s.store(Preferences::deeplApiKey, "9e1c7b42-deepl-key:fx");
             s.storeNumber(Preferences::turnLimit, 20);
             return openSettings(s) && scrollToCard(s, "chatSettingsCard");
         }},
        {"settings-many-characters",
         [](Shot &s) {
             storeSettingsProfile(s);
             const auto service = std::make_shared<ConvaiService>();
             // IDs are padded to two digits, char-01 to char-40. Each third character stays
             // without a name, 13 of the 40, so that the list shows both kinds.
             for (int i = 1; i <= 40; ++i) {
                 const QString id = QStringLiteral("char-%1").arg(i, 2, 10, QLatin1Char('0'));
                 awaitTask(service->saveCharacter(id));
                 if (i % 3 != 0)
                     awaitTask(service->setCharacterName(id, QStringLiteral("Character %1").arg(i)));
             }
             PreferenceStore::instance().reload();
             return openSettings(s) && scrollToCard(s, "characterPanel", 1500);
         }},
        {"settings-study-lock",
         [](Shot &s) {
             storeSettingsProfile(s);
             awaitTask(StudyLock::setPin("2468"));
             PreferenceStore::instance().reload();
             return openSettings(s) && scrollToCard(s, "studyLockCard");
         }},
        {"settings-check-setup",
         [](Shot &s) {
             storeSettingsProfile(s);
             // Set before the window opens, and used for requests that have no queued reply. It
             // carries the name that the check is to find.
             s.server().defaultReply = FakeHttpServer::convaiCharacter("a1b2c3d4-detective", "Detective Bot");
             if (!openSettings(s))
                 return false;
             // The stored profile has already filled this field. It is emptied so that the name
             // found by the check differs from it and can be offered.
             s.driver().replaceText(ui("Character Name (for your reference)"), QString());
             return s.press("Check Setup") && s.waitFor("Use this name");
         }},
        {"settings-deepl-stopped",
         [](Shot &s) {
             storeSettingsProfile(s);
             s.storeSwitch(Preferences::deeplEnabled, true);
             s.store(Preferences::deeplApiKey, "9e1c7b42-deepl-key:fx");
             // Reported to a process-wide object before the window opens; the destructor of Shot
             // takes it back.
             TranslationStatus::instance()->reportRefused(TranslationStatus::Refusal::QuotaUsedUp);
             return openSettings(s) && scrollToCard(s, "chatSettingsCard", 200);
         }},
        {"settings-end",
         [](Shot &s) {
             storeSettingsProfile(s);
             // Far more than the page has left: scrollToCard() cuts the distance down to the end
             // of the page.
             return openSettings(s) && scrollToCard(s, "studyLockCard", 5000);
         }},
        {"settings-reset-dialog",
         [](Shot &s) {
             storeSettingsProfile(s);
             auto state = openSettings(s);
             if (!state)
                 return false;
             // Called on the state object directly, so the button need not be scrolled into view
             // or found by its translated name.
             state->_resetAllData();
             return true;
         }},
        {"settings-edit-dialog",
         [](Shot &s) {
             storeSettingsProfile(s);
             auto state = openSettings(s);
             if (!state)
                 return false;
             // Must be one of the IDs that storeSettingsProfile() saved.
             state->characterPanel()->_editCharacter(QStringLiteral("a1b2c3d4-detective"));
             return true;
         }},
        {"settings-chat-folder",
         [](Shot &s) {
             storeSettingsProfile(s);
             auto state = openSettings(s);
             // Called by name through the meta-object system; false when there is no such
             // invokable method.
             return state && QMetaObject::invokeMethod(state, "_showChatDirectory");
         }},
    };
    return all;
}

// Counts over the whole run, not per state; main() reads it after the last one.
int qmlWarnings = 0;
QtMessageHandler defaultHandler = nullptr;

// Counts warnings and worse that come from QML, then passes every message on to the earlier
// handler, so that nothing is lost from the output. The tool's own messages, such as a state not
// reached, are in another category and count through render()'s result instead.
void countQmlWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The category may be null. The message text is examined too, because a warning that names a
    // QML file can arrive under another category.
    const bool fromQml = QByteArray(context.category ? context.category : "").startsWith("qml")
        || message.contains(QStringLiteral(".qml:")) || message.startsWith(QStringLiteral("qrc:/"));
    if (type != QtDebugMsg && type != QtInfoMsg && fromQml)
        ++qmlWarnings;
    defaultHandler(type, context, message);
}

// Takes one state from an empty store to a written PNG. False means that the state was not
// reached, the file was not written or, with checkFit, that a text does not fit.
bool render(const State &state, const QString &language, const QDir &folder, bool checkFit)
{
    TestEnvironment::resetStore();
    // The window opens in the language, as after a start with it stored.
    awaitTask(PreferenceStore::instance().setText(Preferences::interfaceLanguage, language));
    // The notifier outlives the window, so a message from the previous state would otherwise show
    // up in this picture.
    Notifier::instance()->dismiss();
    // A local object, so its destructor restores clocks and endpoints on the early returns as
    // well.
    Shot shot;
    if (!state.reach(shot)) {
        qWarning().noquote() << "Could not reach the state" << state.name;
        return false;
    }
    QTest::qWait(state.settleMs);
    const QString path = folder.filePath(state.name + QStringLiteral(".png"));
    // The .png ending of the path selects the image format.
    if (!shot.driver().window()->grabWindow().save(path)) {
        qWarning().noquote() << "Could not write" << path;
        return false;
    }
    qInfo().noquote() << "Wrote" << path;
    // Examined after the image is saved, so a state with unfit text still leaves a picture to look
    // at.
    const QStringList unfit = checkFit ? TextFit::problems(shot.driver().window()) : QStringList();
    for (const QString &problem : unfit)
        qWarning().noquote() << state.name << InterfaceLanguage::current() << problem;
    return unfit.isEmpty();
}

} // namespace

int main(int argc, char *argv[])
{
    TestEnvironment::prepare();
    QGuiApplication app(argc, argv);
    TestEnvironment::finish();
    defaultHandler = qInstallMessageHandler(countQmlWarnings);

    QStringList arguments = app.arguments().mid(1);
    QString language = InterfaceLanguage::englishCode;
    // Options are recognised only at the front of the list, so --language with its code comes
    // before --check-fit. value(0) yields an empty string when there are no arguments.
    if (arguments.value(0) == QLatin1String("--language") && arguments.size() > 1) {
        language = arguments.at(1);
        arguments = arguments.mid(2);
    }
    const bool checkFit = arguments.value(0) == QLatin1String("--check-fit");
    if (checkFit)
        arguments.removeFirst();
    const QDir folder(arguments.value(0, QStringLiteral("screenshots")));
    if (!QDir().mkpath(folder.path()))
        qFatal("Cannot create %s", qPrintable(folder.path()));
    // Empty when no names follow the folder, which means that all states are rendered.
    const QStringList wanted = arguments.mid(1);

    // The recipes find controls by their names in the language.
    if (InterfaceLanguage::apply(language) != language)
        qFatal("The program has no language %s", qPrintable(language));
    int failures = 0;
    // A failed state is counted and the run goes on, so one run reports all failures.
    for (const State &state : states() + settingsStates()) {
        if (wanted.isEmpty() || wanted.contains(state.name))
            failures += render(state, language, folder, checkFit) ? 0 : 1;
    }
    if (qmlWarnings > 0)
        qWarning("%d QML warning(s) were printed", qmlWarnings);
    // A QML warning fails the run even when every image was written.
    return TestEnvironment::finishRun(failures == 0 && qmlWarnings == 0 ? 0 : 1);
}

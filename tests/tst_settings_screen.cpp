// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/interface_language.h"
#include "app/notifier.h"
#include "screens/settings_screen.h"
#include "screens/setup_check.h"
#include "services/clock.h"
#include "services/convai_service.h"
#include "services/endpoints.h"
#include "services/log_file_name.h"
#include "services/preference_keys.h"
#include "services/preference_store.h"
#include "services/storage_service.h"
#include "services/translation_status.h"
#include "support/await_task.h"
#include "support/fake_http_server.h"
#include "support/memory_secret_backend.h"
#include "support/quick_driver.h"
#include "support/test_environment.h"
#include "support/test_files.h"
#include "support/unusual_text.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSet>
#include <QTest>

#include <memory>

namespace {

using TestEnvironment::store;

// What a key holds; an invalid QVariant when it is absent.
QVariant stored(const PreferenceKey &key)
{
    // Presence is asked before the value, so a key that was never written gives an invalid
    // QVariant, while one that holds false, zero or an empty text gives a valid one. Tests rely on
    // this: a comparison with QVariant() proves that nothing was saved under the key, not merely
    // that a default was.
    return awaitTask(store().contains(key)) ? awaitTask(store().value(key)) : QVariant();
}

// Reads the list through a service of its own, so the answer does not come from the page under
// test. The temporary shared_ptr lives until the end of the return expression and so keeps the
// service alive for the whole wait.
QStringList savedCharacters()
{
    return awaitTask(std::make_shared<ConvaiService>()->getSavedCharacters());
}

// Tests take an empty result as "no name is stored for this ID"; the same holds for the prompt
// below.
QString characterName(const QString &id)
{
    return awaitTask(std::make_shared<ConvaiService>()->getCharacterName(id));
}

QString characterPrompt(const QString &id)
{
    return awaitTask(std::make_shared<ConvaiService>()->getCharacterInitialPrompt(id));
}

// Sets a character up through the service instead of writing preference keys by hand, so its
// entry, name and prompt have the form the program itself gives them. Each write is awaited before
// the next starts, and the character is complete when the helper returns. Tests pass QString() for
// a character without a name or prompt.
void storeCharacter(const QString &id, const QString &name, const QString &prompt)
{
    const auto service = std::make_shared<ConvaiService>();
    awaitTask(service->saveCharacter(id));
    awaitTask(service->setCharacterName(id, name));
    awaitTask(service->setCharacterInitialPrompt(id, prompt));
}

// Gives the path only. Asking for it does not create the folder, and tests check its absence right
// after this call, so a test that wants files there has to make the folder itself.
QString chatDirectory()
{
    return awaitTask(std::make_shared<StorageService>()->getChatDirectory());
}

// The content is the same for each file written here, logs and the user's own notes alike. A reset
// that keeps one and deletes the other can therefore only go by name and place, which is what the
// reset test wants to see.
void writeFile(const QString &path)
{
    TestFiles::writeAll(path, TestFiles::logEntry(QStringLiteral("hi"), QStringLiteral("hello"), "10:00:00"));
}

// Stands in for the system's file manager.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    // Keeps the addresses in order of arrival, so a comparison with a one-element list also fails
    // when a folder is opened twice.
    QList<QUrl> opened;

public Q_SLOTS:
    // QDesktopServices calls this by its name, given as the string "open" on registration. It has
    // to stay a slot with one QUrl argument, and a new name has to be changed in that string too,
    // since the compiler does not check it.
    void open(const QUrl &url) { opened.append(url); }
};

} // namespace

// A page that did not open leaves nothing to drive; stop the test there.
#define OPEN_SETTINGS()                 \
    do {                                \
        openSettings();                 \
        if (QTest::currentTestFailed()) \
            return;                     \
    } while (false)

// Qt Test finds the private slots by reflection and runs them with init() before and cleanup()
// after each data row; a slot ending in _data fills the table for its namesake. A typical test
// puts values in the store, starts the program on them, drives the page by clicks and typed text,
// and then compares both what the page shows and what the store holds.
class TestSettingsScreen : public QObject
{
    Q_OBJECT

private:
    // Owns the running program of the current test. It is empty between tests, and a test that
    // needs a second start within itself empties it first.
    std::unique_ptr<QuickDriver> m_driver;
    // Belongs to the settings page, not to the test. The QPointer turns null when the page and its
    // state are destroyed, for example when the page gives way to the chat.
    QPointer<SettingsScreenState> m_state;

    // Starts the program on the stored values and opens the settings page on
    // top of whatever page the start-up chose.
    void openSettings()
    {
        // Has to come before the driver is built: building it starts the program, which picks its
        // first page from the stored values.
        store().reload();
        // make_unique builds the new driver before the assignment destroys the old one, so two
        // programs would overlap for a moment. Tests that open the page a second time therefore
        // call m_driver.reset() themselves beforehand.
        m_driver = std::make_unique<QuickDriver>();
        // Tall enough that every control of the page is on screen for clicks.
        m_driver->window()->resize(480, 3200);
        // The first page may not exist yet, hence the null check in front of the name. The
        // condition names only the page to get past, since the one that follows depends on the
        // store: the setup page when nothing is configured, the chat when a key and a character
        // are stored.
        QTRY_VERIFY(m_driver->currentPage()
                    && m_driver->currentPage()->objectName() != QStringLiteral("startupScreen"));
        // Asks for whichever page the start-up chose by that page's own name, so this helper
        // serves an empty store and a configured one alike.
        QVERIFY(m_driver->waitForPage(m_driver->currentPage()->objectName()));
        auto stack = m_driver->window()->findChild<QQuickItem *>(QStringLiteral("pageStack"));
        // The expression runs in the stack's own context and scope, so a bare push() means the
        // stack's method. The settings page lands on top without any navigation by click, and the
        // page beneath stays for goBack() to return to.
        QQmlExpression push(qmlContext(stack), stack,
                            QStringLiteral("push(Qt.resolvedUrl('qrc:/Parlavox/screens/SettingsScreen.qml'))"));
        push.evaluate();
        // evaluate() does not stop the test when the script fails; the error is only kept in the
        // expression, and without this check a bad page path would show up later as a puzzling
        // timeout.
        QVERIFY2(!push.hasError(), qPrintable(push.error().toString()));
        QVERIFY(m_driver->waitForPage(QStringLiteral("settingsScreen")));
        m_state = m_driver->currentPage()->findChild<SettingsScreenState *>();
        QVERIFY(m_state);
    }

    // Finds a control by the words it is known by on screen, which makes the lookup depend on the
    // interface language. Null means that no such control is shown, and many tests use exactly
    // that as their check. Passing "within" limits the search to one tile or dialog, needed where
    // the same words occur twice: "Initial Prompt" names a field on the page and another in the
    // edit dialog.
    QQuickItem *control(const QString &name, QQuickItem *within = nullptr) const
    {
        return m_driver->control(name, within);
    }

    // A field that is not there gives "(not shown)" and not an empty text. A comparison with
    // QString() thus proves two things at once: the field is on the page, and it is empty.
    QString fieldText(const QString &name) const
    {
        QQuickItem *field = control(name);
        return field ? field->property("text").toString() : QStringLiteral("(not shown)");
    }

    // Opens a drop-down, clicks one entry and waits until the box shows it. The entry has to be
    // visible as soon as the list opens; one that needs scrolling must be reached by keys, as the
    // tests for ZH-HANS and "System" do.
    void choose(const QString &comboName, const QString &entry)
    {
        m_driver->clickControl(comboName);
        QTRY_VERIFY(control(entry));
        m_driver->clickControl(entry);
        QTRY_COMPARE(control(comboName)->property("displayText").toString(), entry);
        // Until its exit transition ends, the list still takes the next click.
        auto popup = control(comboName)->property("popup").value<QObject *>();
        QTRY_VERIFY(!popup->property("visible").toBool());
    }

    // The list makes tiles only for the part in view, so null can mean that the character is not
    // saved or that its row is scrolled away. With the tall window of openSettings() and a few
    // characters, it means the former.
    QQuickItem *tile(const QString &id) const { return m_driver->byObjectName(QStringLiteral("characterTile:") + id); }

    // What a shown part of a character's tile says; empty until the list has
    // made the tile (it does so when it next lays out, not at once).
    QString tileText(const QString &id, const char *part) const
    {
        // No tile, no such part and a hidden part give the same empty text. A test that must tell
        // a hidden part from an absent one has to look the item up itself.
        QQuickItem *shown = tile(id);
        auto item = shown ? shown->findChild<QQuickItem *>(QLatin1String(part)) : nullptr;
        return item && item->isVisible() ? item->property("text").toString() : QString();
    }

    // Null while the dialog is not open, so tests wait on this both for the opening and for the
    // closing.
    QQuickItem *dialog(const QString &objectName) const { return m_driver->openDialog(objectName); }

    // Waits only until some notice is shown and then compares at once. A notice left over from an
    // earlier step would be taken for the new one and fail the comparison, so a test that expects
    // two in a row has to dismiss the first.
    void expectNotification(const QString &text, Notifier::Kind kind)
    {
        QTRY_VERIFY(Notifier::instance()->isShown());
        QCOMPARE(Notifier::instance()->text(), text);
        QCOMPARE(Notifier::instance()->kind(), kind);
    }

    // Leaves by the page's own button and waits until another page is current. It looks for the
    // English word, so it works only while the interface is in English.
    void goBack()
    {
        m_driver->clickControl(QStringLiteral("Back"));
        QTRY_VERIFY(m_driver->currentPage()
                    && m_driver->currentPage()->objectName() != QStringLiteral("settingsScreen"));
    }

private Q_SLOTS:
    // Runs before each data row. The store, the notice, the clipboard and the chat folder outlive
    // a single test function, so they are cleared at the start: whatever a failed test left behind
    // does not reach the next one.
    void init()
    {
        TestEnvironment::resetStore();
        Notifier::instance()->dismiss();
        QGuiApplication::clipboard()->clear();
        // Several tests require that the folder does not exist until something is logged or the
        // user opens it. When it is not there already, this call has nothing to do.
        QDir(chatDirectory()).removeRecursively();
    }

    // Qt Test calls this after a failed test as well. The program goes first, then the language
    // returns to English, because the next test finds its controls by their English words.
    void cleanup()
    {
        m_driver.reset();
        InterfaceLanguage::apply(InterfaceLanguage::englishCode);
    }

    // ---- The form --------------------------------------------------------------

    void anEmptyStoreShowsTheDefaultsAndSwitchesShowTheirControls()
    {
        OPEN_SETTINGS();
        for (const char *field : {"API Key", "Current Character ID", "Character Name (for your reference)",
                                  "Initial Prompt", "New Character ID", "Name (optional)"})
            QCOMPARE(fieldText(QString::fromLatin1(field)), QString());
        // The free-tier box is not in this list: it is hidden while DeepL is off, and its default
        // is ticked.
        for (const char *toggle :
             {"Save Conversations", "DeepL: Save translated copy", "Supervised Mode", "Timed Experiment"})
            QCOMPARE(control(QString::fromLatin1(toggle))->property("checked").toBool(), false);
        // The heading goes with the list: with no character saved, neither is shown.
        QVERIFY(!m_driver->byAccessibleName(QStringLiteral("Saved Characters:")));
        QVERIFY(!control(QStringLiteral("Duration")));
        QVERIFY(!control(QStringLiteral("Show Chat Files Location")));
        QCOMPARE(control(QStringLiteral("Turn Limit"))->property("displayText").toString(), "No limit");
        QCOMPARE(control(QStringLiteral("Minimum Reply Time"))->property("displayText").toString(), "None");

        // The first half of a before-and-after check: these controls must be absent now and appear
        // only after the DeepL switch is on, so their later presence is the switch's doing.
        const QString freeTier = QStringLiteral("Use api-free.deepl.com (Free tier)");
        QVERIFY(!control(QStringLiteral("DeepL API Key")));
        QVERIFY(!control(freeTier));
        m_driver->clickControl(QStringLiteral("DeepL: Save translated copy"));
        QTRY_VERIFY(control(QStringLiteral("DeepL API Key")));
        QCOMPARE(fieldText(QStringLiteral("DeepL API Key")), QString());
        QCOMPARE(control(freeTier)->property("checked").toBool(), true);
        QCOMPARE(control(QStringLiteral("Source Language"))->property("displayText").toString(), "AUTO");
        QCOMPARE(control(QStringLiteral("Target Language"))->property("displayText").toString(), "EN");
        // Counts are compared with the lists the page's state hands out, so a drop-down that
        // showed only part of its codes would be noticed without repeating the codes here.
        QCOMPARE(control(QStringLiteral("Source Language"))->property("count").toInt(),
                 SettingsScreenState::_deeplLanguageCodes(true).size());
        QCOMPARE(control(QStringLiteral("Target Language"))->property("count").toInt(),
                 SettingsScreenState::_deeplLanguageCodes(false).size());

        // Hidden controls keep what was entered.
        m_driver->replaceText(QStringLiteral("DeepL API Key"), QStringLiteral("dk"));
        // Off and on again: the controls vanish in between, yet the key typed a moment ago must
        // still be there, which shows that the form and not the field holds it.
        m_driver->clickControl(QStringLiteral("DeepL: Save translated copy"));
        QTRY_VERIFY(!control(QStringLiteral("DeepL API Key")));
        m_driver->clickControl(QStringLiteral("DeepL: Save translated copy"));
        QTRY_COMPARE(fieldText(QStringLiteral("DeepL API Key")), QStringLiteral("dk"));

        // The default of 5 can be read only now, since the drop-down is not shown while the
        // experiment is untimed.
        m_driver->clickControl(QStringLiteral("Timed Experiment"));
        QTRY_VERIFY(control(QStringLiteral("Duration")));
        QCOMPARE(control(QStringLiteral("Duration"))->property("displayText").toString(), "5");
        m_driver->clickControl(QStringLiteral("Save Conversations"));
        QTRY_VERIFY(control(QStringLiteral("Show Chat Files Location")));
    }

    // The page's switch rows and the table agree: each row sets a switch the
    // form keeps, and each such switch has its row, so a key added to the table
    // is never left without a way to set it.
    void eachFormSwitchHasOneRowAndAClickOnItSetsTheForm()
    {
        OPEN_SETTINGS();
        // Without this wait the stored values could arrive between two snapshots and look like
        // switches flipped by a click.
        QTRY_VERIFY(m_state->loaded());
        // Takes a snapshot of the switches from the form's state, not from the rows, so the two
        // sides that are to be compared stay independent. Only keys that are flags and belong to
        // the form count.
        const auto formSwitches = [this] {
            QHash<QString, bool> values;
            for (const PreferenceKey *key : Preferences::all) {
                if (key->kind == PreferenceKey::Kind::Flag && key->form)
                    values.insert(key->key(), m_state->form()->flag(*key));
            }
            return values;
        };

        // A row's setting is the one switch of the form that a click on it flips.
        QHash<QString, QQuickItem *> rows;
        // Walks the page's visual tree with a list used as a stack: an item is taken from the end
        // and its children are put there in its place. The children are added before the filter
        // below can skip the item, so a row nested at any depth is still reached.
        QList<QQuickItem *> items{m_driver->currentPage()};
        while (!items.isEmpty()) {
            QQuickItem *item = items.takeLast();
            items.append(item->childItems());
            // The class name of a QML type carries a generated ending after the type's own name,
            // so only the beginning can be compared.
            if (!QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String("SettingsSwitchRow")))
                continue;
            const QHash<QString, bool> before = formSwitches();
            // The click goes to the row's place on screen. An earlier click may have shown or
            // hidden controls and moved the rows, so the page has to come to rest first.
            QVERIFY(m_driver->settle(5000));
            m_driver->click(item);
            QTRY_VERIFY(formSwitches() != before);
            const QHash<QString, bool> after = formSwitches();
            // Compares the two snapshots key by key. Exactly one may differ: none would mean a
            // dead row, two a row that also changes a neighbour. The key found this way is
            // recorded as the row's own, without any knowledge of its label.
            QStringList flipped;
            for (auto it = before.cbegin(); it != before.cend(); ++it) {
                if (after.value(it.key()) != it.value())
                    flipped.append(it.key());
            }
            QCOMPARE(flipped.size(), 1);
            // A second row for a key already seen fails here and names the key.
            QVERIFY2(!rows.contains(flipped.first()), qPrintable(flipped.first()));
            rows.insert(flipped.first(), item);
            QVERIFY(m_driver->settle(5000));
            // The second click undoes the first, so each row is tried from the same starting state
            // and the loop leaves the form at its defaults, which the last part of this test
            // builds on.
            m_driver->click(item);
            QTRY_COMPARE(formSwitches(), before);
        }

        // The free tier is a choice within the DeepL part, a check box of its own.
        const QString noRow = Preferences::deeplUseFree.key();
        QSet<QString> switches;
        for (const PreferenceKey *key : Preferences::all) {
            if (key->kind == PreferenceKey::Kind::Flag && key->form && key->key() != noRow)
                switches.insert(key->key());
        }
        const QList<QString> shown = rows.keys();
        // Both sides become sets because the order of a hash's keys means nothing. Equality works
        // in both directions: a switch without a row fails, and so does a row whose switch is not
        // expected here.
        QCOMPARE(QSet<QString>(shown.cbegin(), shown.cend()), switches);

        // Tries the rows once more in the table's order, now against known values. Keys without a
        // row, such as texts, numbers and the free-tier choice, are passed over.
        for (const PreferenceKey *key : Preferences::all) {
            QQuickItem *row = rows.value(key->key());
            if (!row)
                continue;
            // The form stands at its defaults here, so the first click must give the opposite and
            // the second the default again. For a switch that is off by default, the expected
            // values are true, then false.
            for (const bool expected : {!key->defaultFlag, key->defaultFlag}) {
                QVERIFY(m_driver->settle(5000));
                m_driver->click(row);
                QTRY_COMPARE(m_state->form()->flag(*key), expected);
                QCOMPARE(row->property("checked").toBool(), expected);
            }
        }
    }

    void aQuestionnaireLinkIsCheckedWhenSaved_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("taken");
        // The placeholders in braces are part of the stored link and must come through the check
        // unchanged.
        QTest::newRow("https with placeholders")
            << "https://survey.example.org/s?pid={participant}&c={condition}" << true;
        QTest::newRow("http") << "http://survey.example.org/s" << true;
        // An empty link is accepted, so a researcher can do without a questionnaire or remove one.
        QTest::newRow("none") << "" << true;
        QTest::newRow("another scheme") << "ftp://survey.example.org/s" << false;
        QTest::newRow("a script") << "javascript:alert(1)" << false;
        QTest::newRow("a file") << "file:///home/lab/run.bat" << false;
        // The scheme is right but nothing stands between the second and third slash, so there is
        // no host; a check of the scheme alone would let this one pass.
        QTest::newRow("no host") << "https:///s?pid={participant}" << false;
        QTest::newRow("no scheme") << "survey.example.org/s?pid={participant}" << false;
    }

    // Only a whole web address is saved; anything else saves nothing and says why.
    void aQuestionnaireLinkIsCheckedWhenSaved()
    {
        QFETCH(QString, link);
        QFETCH(bool, taken);
        OPEN_SETTINGS();
        m_driver->replaceText(QStringLiteral("Questionnaire Link"), link);
        // Flipped as a witness. When the link is refused, this switch must not reach the store
        // either, which shows that the refusal stops the whole save and not just the link.
        m_driver->clickControl(QStringLiteral("Supervised Mode"));
        m_driver->clickControl(QStringLiteral("Save Settings"));
        if (taken) {
            expectNotification(QStringLiteral("Settings saved successfully!"), Notifier::Success);
            // Compared as text, so the row with an empty link passes whether the save writes an
            // empty text or leaves the key out.
            QCOMPARE(stored(Preferences::questionnaireLink).toString(), link);
        } else {
            expectNotification(
                QStringLiteral("Error saving settings: The questionnaire link must be a whole http or https address"),
                Notifier::Error);
            QCOMPARE(stored(Preferences::questionnaireLink), QVariant());
            QCOMPARE(stored(Preferences::supervisedMode), QVariant());
        }
    }

    void theFormShowsTheStoredValues()
    {
        awaitTask(store().setText(Preferences::apiKey, QStringLiteral("key")));
        // The current character is the second of the two saved below, so a page that simply took
        // the first one's name and prompt would fail.
        awaitTask(store().setText(Preferences::characterId, QStringLiteral("c2")));
        storeCharacter(QStringLiteral("c1"), QStringLiteral("One"), QString());
        storeCharacter(QStringLiteral("c2"), QStringLiteral("Two"), QStringLiteral("Hello there"));
        awaitTask(store().setFlag(Preferences::timedExperimentEnabled, true));
        awaitTask(store().setNumber(Preferences::experimentDurationMinutes, 20));
        awaitTask(store().setFlag(Preferences::deeplEnabled, true));
        awaitTask(store().setText(Preferences::deeplTargetLang, QStringLiteral("de")));
        // Not among the choices: shown as stored all the same.
        awaitTask(store().setNumber(Preferences::turnLimit, 12));
        awaitTask(store().setNumber(Preferences::minimumReplySeconds, 4));
        OPEN_SETTINGS();

        // Waits for the load. The ID read next comes from the same load, while the name is waited
        // for separately.
        QTRY_COMPARE(fieldText(QStringLiteral("API Key")), QStringLiteral("key"));
        QCOMPARE(fieldText(QStringLiteral("Current Character ID")), QStringLiteral("c2"));
        QTRY_COMPARE(fieldText(QStringLiteral("Character Name (for your reference)")), QStringLiteral("Two"));
        QCOMPARE(fieldText(QStringLiteral("Initial Prompt")), QStringLiteral("Hello there"));
        QCOMPARE(control(QStringLiteral("Duration"))->property("displayText").toString(), "20");
        // Covers how a number becomes text: 12 is shown as "12 participant messages" and 4 as "4
        // seconds", with the unit added by the page.
        QCOMPARE(control(QStringLiteral("Turn Limit"))->property("displayText").toString(), "12 participant messages");
        QCOMPARE(control(QStringLiteral("Minimum Reply Time"))->property("displayText").toString(), "4 seconds");
        // A stored code is shown as stored; only saving upper-cases it.
        QCOMPARE(m_state->form()->text(Preferences::deeplTargetLang), QStringLiteral("de"));
        // The form keeps "de" while the drop-down shows "DE": the selection matches without regard
        // to case, and the stored text is left alone until a save.
        QCOMPARE(control(QStringLiteral("Target Language"))->property("displayText").toString(), "DE");
        QVERIFY(m_driver->byAccessibleName(QStringLiteral("Saved Characters:")));
        QVERIFY(tile(QStringLiteral("c1")));
        QVERIFY(tile(QStringLiteral("c2")));
    }

    void savingStoresTheTrimmedFormAndOpensAChatOnlyWhenConfigured_data()
    {
        QTest::addColumn<QString>("apiKey");
        QTest::addColumn<QString>("characterId");
        QTest::addColumn<bool>("opensChat");
        // The spaces around the values test the trimming. In the next row an ID of two spaces
        // trims to nothing and so counts as not configured; the chat opens only when both the key
        // and the ID have something left.
        QTest::newRow("both") << " key "
                              << " abc " << true;
        QTest::newRow("key only") << "key"
                                  << "  " << false;
        QTest::newRow("character only") << ""
                                        << "abc" << false;
    }

    void savingStoresTheTrimmedFormAndOpensAChatOnlyWhenConfigured()
    {
        QFETCH(QString, apiKey);
        QFETCH(QString, characterId);
        QFETCH(bool, opensChat);
        OPEN_SETTINGS();
        // Counted while the start page and the settings page are on the stack. If the chat were
        // pushed on top, the depth after saving would be one more.
        const int depth = m_driver->stackDepth();

        m_driver->replaceText(QStringLiteral("API Key"), apiKey);
        // The ID is typed before the name and the prompt, because a change of the ID looks up that
        // character's name and prompt and would replace what had been typed there.
        m_driver->replaceText(QStringLiteral("Current Character ID"), characterId);
        m_driver->replaceText(QStringLiteral("Character Name (for your reference)"), QStringLiteral(" Bot "));
        m_driver->replaceText(QStringLiteral("Initial Prompt"), QStringLiteral(" Begin "));
        m_driver->clickControl(QStringLiteral("Supervised Mode"));
        m_driver->clickControl(QStringLiteral("Timed Experiment"));
        // The drop-down exists only while the experiment is timed, so the switch has to be on for
        // this choice.
        choose(QStringLiteral("Duration"), QStringLiteral("10"));
        m_driver->clickControl(QStringLiteral("Timed Experiment")); // hidden again, still stored
        choose(QStringLiteral("Turn Limit"), QStringLiteral("10 participant messages"));
        choose(QStringLiteral("Minimum Reply Time"), QStringLiteral("1 second"));
        m_driver->clickControl(QStringLiteral("DeepL: Save translated copy"));
        m_driver->replaceText(QStringLiteral("DeepL API Key"), QStringLiteral(" dk "));
        choose(QStringLiteral("Source Language"), QStringLiteral("DE"));
        // The box is ticked by default, so one click unticks it and false is expected in the
        // store.
        m_driver->clickControl(QStringLiteral("Use api-free.deepl.com (Free tier)"));
        m_driver->clickControl(QStringLiteral("Save Settings"));

        expectNotification(QStringLiteral("Settings saved successfully!"), Notifier::Success);
        // An empty secret and an absent one read the same.
        QCOMPARE(stored(Preferences::apiKey).toString(), apiKey.trimmed());
        QCOMPARE(stored(Preferences::characterId), QVariant(characterId.trimmed()));
        // This switch was never touched, yet false and not "absent" is expected: a save writes the
        // defaults too. The target language "EN" below is another such default.
        QCOMPARE(stored(Preferences::saveConversations), QVariant(false));
        QCOMPARE(stored(Preferences::supervisedMode), QVariant(true));
        QCOMPARE(stored(Preferences::timedExperimentEnabled), QVariant(false));
        QCOMPARE(stored(Preferences::experimentDurationMinutes), QVariant(qint64(10)));
        QCOMPARE(stored(Preferences::turnLimit), QVariant(qint64(10)));
        QCOMPARE(stored(Preferences::minimumReplySeconds), QVariant(qint64(1)));
        QCOMPARE(stored(Preferences::deeplEnabled), QVariant(true));
        QCOMPARE(stored(Preferences::deeplApiKey), QVariant(QStringLiteral("dk")));
        QCOMPARE(stored(Preferences::deeplUseFree), QVariant(false));
        QCOMPARE(stored(Preferences::deeplSourceLang), QVariant(QStringLiteral("DE")));
        QCOMPARE(stored(Preferences::deeplTargetLang), QVariant(QStringLiteral("EN")));
        // With a blank ID there is no character to save, so the name "Bot" and the prompt typed
        // above must not create an entry in the list. With "abc" they are stored under that ID,
        // trimmed like the rest.
        if (characterId.trimmed().isEmpty()) {
            QCOMPARE(savedCharacters(), QStringList());
        } else {
            QCOMPARE(savedCharacters(), QStringList{"abc"});
            QCOMPARE(characterName("abc"), QStringLiteral("Bot"));
            QCOMPARE(characterPrompt("abc"), QStringLiteral("Begin"));
        }

        if (opensChat) {
            QVERIFY(m_driver->waitForPage(QStringLiteral("chatScreen")));
            // The settings page gave its place to the chat; the page beneath stays.
            QCOMPARE(m_driver->stackDepth(), depth);
        } else {
            QVERIFY(m_driver->waitForPage(QStringLiteral("settingsScreen")));
        }
    }

    void savingUpperCasesStoredLanguageCodes()
    {
        awaitTask(store().setText(Preferences::deeplSourceLang, QStringLiteral("fr")));
        awaitTask(store().setText(Preferences::deeplTargetLang, QStringLiteral("en-gb")));
        OPEN_SETTINGS();
        // Read from the form's state because DeepL is off in this test and its drop-downs are not
        // on the page. Waiting for "fr" also makes sure that the load is done before the save.
        QTRY_COMPARE(m_state->form()->text(Preferences::deeplSourceLang), QStringLiteral("fr"));
        m_driver->clickControl(QStringLiteral("Save Settings"));
        expectNotification(QStringLiteral("Settings saved successfully!"), Notifier::Success);
        // "fr" becomes "FR" and "en-gb" becomes "EN-GB" although nobody opened the language lists:
        // the save converts what the form holds, not what was picked.
        QCOMPARE(stored(Preferences::deeplSourceLang), QVariant(QStringLiteral("FR")));
        QCOMPARE(stored(Preferences::deeplTargetLang), QVariant(QStringLiteral("EN-GB")));
    }

    void storedLanguageCodesStaySelectedAndAreSavedUnchanged_data()
    {
        QTest::addColumn<QString>("code");
        // One plain code and three with an ending, for a region, a script and a number. Each must
        // survive a load and a save as it is, not shortened to its base language or swapped for a
        // relative.
        QTest::newRow("unspecified English") << "EN";
        QTest::newRow("Brazilian Portuguese") << "PT-BR";
        QTest::newRow("traditional Chinese") << "ZH-HANT";
        QTest::newRow("Latin American Spanish") << "ES-419";
    }

    void storedLanguageCodesStaySelectedAndAreSavedUnchanged()
    {
        QFETCH(QString, code);
        awaitTask(store().setFlag(Preferences::deeplEnabled, true));
        awaitTask(store().setText(Preferences::deeplTargetLang, code));
        OPEN_SETTINGS();
        QQuickItem *target = nullptr;
        // The drop-down appears only after the stored DeepL switch has been loaded. The inner
        // parentheses mark the assignment as intended; the wait repeats it until the pointer is
        // not null.
        QTRY_VERIFY((target = control(QStringLiteral("Target Language"))));
        QTRY_COMPARE(target->property("displayText").toString(), code);
        // The shown text alone is no proof, since a drop-down may show a stored value that is not
        // among its entries. An index of zero or more means the code is a real entry; -1 is how a
        // ComboBox says nothing is selected.
        QVERIFY(target->property("currentIndex").toInt() >= 0);
        m_driver->clickControl(QStringLiteral("Save Settings"));
        expectNotification(QStringLiteral("Settings saved successfully!"), Notifier::Success);
        QCOMPARE(stored(Preferences::deeplTargetLang), QVariant(code));
    }

    void theLanguageListsOfferDeepLsCurrentCodesOnce()
    {
        const QStringList sources = SettingsScreenState::_deeplLanguageCodes(true);
        const QStringList targets = SettingsScreenState::_deeplLanguageCodes(false);
        QCOMPARE(sources.first(), QStringLiteral("AUTO"));
        for (const char *code : {"AR", "HE", "TH", "VI", "EN", "PT", "ZH"})
            QVERIFY2(sources.contains(QLatin1String(code)), code);
        // DeepL refuses a variant as a source language.
        for (const char *code : {"EN-GB", "PT-BR", "ZH-HANS", "ES-419"})
            QVERIFY2(!sources.contains(QLatin1String(code)), code);
        for (const char *code : {"EN", "EN-GB", "EN-US", "PT", "PT-BR", "PT-PT", "ZH", "ZH-HANS", "ZH-HANT", "ES-419",
                                 "AR", "HE", "TH", "VI"})
            QVERIFY2(targets.contains(QLatin1String(code)), code);
        // Letting the service detect the language makes sense only for the source, so AUTO may
        // appear in one list only.
        QVERIFY(!targets.contains(QStringLiteral("AUTO")));
        for (const QStringList &list : {sources, targets}) {
            // A set drops repeats, so equal sizes mean that no code is listed twice.
            QCOMPARE(QSet<QString>(list.begin(), list.end()).size(), list.size());
            // Saving upper-cases a code, so an entry in lower case could never equal what was
            // stored from it.
            for (const QString &code : list)
                QCOMPARE(code, code.toUpper());
        }
    }

    void choosingAScriptVariantStoresIt()
    {
        awaitTask(store().setFlag(Preferences::deeplEnabled, true));
        OPEN_SETTINGS();
        QTRY_VERIFY(control(QStringLiteral("Target Language")));
        // The entry lies below the fold of the open list: the keyboard brings it into view.
        m_driver->clickControl(QStringLiteral("Target Language"));
        // The End key scrolls to the last entries, and the wanted one is then clicked among them.
        // The choose() helper does not fit here, since it expects the entry to be visible as soon
        // as the list opens.
        m_driver->pressKey(Qt::Key_End);
        QTRY_VERIFY(control(QStringLiteral("ZH-HANS")));
        m_driver->clickControl(QStringLiteral("ZH-HANS"));
        QTRY_COMPARE(control(QStringLiteral("Target Language"))->property("displayText").toString(),
                     QStringLiteral("ZH-HANS"));
        auto popup = control(QStringLiteral("Target Language"))->property("popup").value<QObject *>();
        // The closing list would still take the click meant for "Save Settings", so the test waits
        // until it is gone.
        QTRY_VERIFY(!popup->property("visible").toBool());
        m_driver->clickControl(QStringLiteral("Save Settings"));
        expectNotification(QStringLiteral("Settings saved successfully!"), Notifier::Success);
        QCOMPARE(stored(Preferences::deeplTargetLang), QVariant(QStringLiteral("ZH-HANS")));
    }

    void theInterfaceLanguageIsShownOnSavingAndAtTheNextStart()
    {
        // The stored key and character matter here: with both present the program starts on the
        // chat, and a save opens the chat again, where the new language can be seen.
        storeAConfiguredStudy();
        OPEN_SETTINGS();
        QCOMPARE(control(QStringLiteral("Interface Language"))->property("displayText").toString(),
                 QStringLiteral("English"));

        choose(QStringLiteral("Interface Language"), QStringLiteral("Deutsch"));
        QVERIFY(control(QStringLiteral("Save Settings"))); // chosen, not yet shown
        m_driver->clickControl(QStringLiteral("Save Settings"));

        QTRY_VERIFY(Notifier::instance()->isShown());
        QCOMPARE(stored(Preferences::interfaceLanguage), QVariant(QStringLiteral("de")));
        // Looked up only after the save, when the new language is in force; earlier it would have
        // given the English text. The next line makes sure that a translation exists at all, as
        // otherwise the comparison would pass with the language unchanged.
        const QString saved = SettingsScreenState::tr("Settings saved successfully!");
        QVERIFY(saved != QStringLiteral("Settings saved successfully!"));
        expectNotification(saved, Notifier::Success);
        QVERIFY(m_driver->waitForPage(QStringLiteral("chatScreen")));
        // The study's rules hide the message field until the experiment starts.
        const QString start = QCoreApplication::translate("ChatScreen", "Start Experiment");
        QTRY_VERIFY(control(start));
        // The English words must find nothing, which also shows that the translated label is a
        // different one.
        QVERIFY(!control(QStringLiteral("Start Experiment")));

        // A new start reads the choice before the first page shows.
        m_driver.reset();
        // Back to English with no program running, so that the German seen after the next start
        // can come only from the stored choice and not from what the first run left in force.
        InterfaceLanguage::apply(InterfaceLanguage::englishCode);
        m_driver = std::make_unique<QuickDriver>();
        QVERIFY(m_driver->waitForPage(QStringLiteral("chatScreen")));
        QTRY_VERIFY(control(start));

        // "System" is the system's language again, English on this test's system.
        m_driver.reset();
        OPEN_SETTINGS();
        // "System" heads the list, scrolled out above the chosen language: by keys.
        const QString choice = QCoreApplication::translate("SettingsScreen", "Interface Language");
        // The page is in German now, so from here on its controls are looked up by their
        // translated names.
        m_driver->clickControl(choice);
        auto popup = control(choice)->property("popup").value<QObject *>();
        // Key presses count only once the list is fully open; earlier ones would go to the closed
        // box.
        QTRY_VERIFY(popup->property("opened").toBool());
        // Two steps up lead from "Deutsch" to "System". A language added between them needs one
        // more key press here.
        m_driver->pressKey(Qt::Key_Up);
        m_driver->pressKey(Qt::Key_Up);
        m_driver->pressKey(Qt::Key_Return);
        QTRY_COMPARE(control(choice)->property("displayText").toString(),
                     QCoreApplication::translate("SettingsScreen", "System"));
        m_driver->clickControl(QCoreApplication::translate("SettingsScreen", "Save Settings"));
        QVERIFY(m_driver->waitForPage(QStringLiteral("chatScreen")));
        QTRY_VERIFY(control(QStringLiteral("Start Experiment")));
        QCOMPARE(stored(Preferences::interfaceLanguage), QVariant(QString()));
    }

    void goingBackStoresNothing()
    {
        OPEN_SETTINGS();
        // One value for each place of storage: the API key goes to the credential store, the
        // switch to the preference file. Leaving the page must write to neither.
        m_driver->replaceText(QStringLiteral("API Key"), QStringLiteral("key"));
        m_driver->clickControl(QStringLiteral("Supervised Mode"));
        goBack();
        QCOMPARE(stored(Preferences::apiKey), QVariant());
        QCOMPARE(stored(Preferences::supervisedMode), QVariant());
    }

    void aFailedSaveIsReportedAndKeepsTheEdits()
    {
        OPEN_SETTINGS();
        m_driver->replaceText(QStringLiteral("API Key"), QStringLiteral("key"));
        m_driver->replaceText(QStringLiteral("Current Character ID"), QStringLiteral("abc"));
        // Switched off only after the page has loaded and the fields are filled, so it is the save
        // that fails and not the load.
        TestEnvironment::secrets()->available = false;
        m_driver->clickControl(QStringLiteral("Save Settings"));
        QTRY_VERIFY(Notifier::instance()->isShown());
        QCOMPARE(Notifier::instance()->kind(), Notifier::Error);
        // Only the beginning is compared; what follows is the wording of the failed store.
        QVERIFY2(Notifier::instance()->text().startsWith(QStringLiteral("Error saving settings: Exception: ")),
                 qPrintable(Notifier::instance()->text()));
        TestEnvironment::secrets()->available = true;
        QCOMPARE(m_driver->currentPage()->objectName(), QStringLiteral("settingsScreen"));
        QCOMPARE(fieldText(QStringLiteral("API Key")), QStringLiteral("key"));
        // The ID is kept in the preference file, which was working. That it is absent shows that a
        // save does not leave half of the form behind when the credential store fails.
        QCOMPARE(stored(Preferences::characterId), QVariant());
    }

    void enteredTextIsStoredExactly_data()
    {
        QTest::addColumn<QString>("entered");
        for (const auto &[name, text] : unusualTexts())
            QTest::newRow(name) << text;
    }

    // Names, IDs and prompts reach the store as pasted; only the ends are trimmed.
    void enteredTextIsStoredExactly()
    {
        QFETCH(QString, entered);
        OPEN_SETTINGS();
        // The button is enabled only once the form has loaded. Text entered before that could be
        // replaced by the values that arrive.
        QTRY_VERIFY(control(QStringLiteral("Save Settings"))->isEnabled());
        // The unusual text sits between ordinary characters, so trimming the ends cannot remove
        // any of it. The different words and numbers around it show in a failure which field's
        // text ended up where.
        const QString id = QStringLiteral("id ") + entered + QStringLiteral(" 1");
        const QString name = QStringLiteral("name ") + entered + QStringLiteral(" 2");
        const QString prompt = QStringLiteral("prompt ") + entered + QStringLiteral(" 3");
        // The order is needed: changing the current ID fetches that character's name and prompt,
        // which would overwrite these two fields if they had been filled first.
        for (const auto &[field, text] :
             {std::pair{"Current Character ID", id}, std::pair{"Character Name (for your reference)", name},
              std::pair{"Initial Prompt", prompt}}) {
            // Pasting brings in the whole text at once, including characters that no key press
            // produces. The field is emptied first and keeps the focus, so that Ctrl+V replaces
            // its content.
            QGuiApplication::clipboard()->setText(text);
            m_driver->replaceText(QString::fromLatin1(field), QString());
            m_driver->pressKey(Qt::Key_V, Qt::ControlModifier);
        }
        m_driver->clickControl(QStringLiteral("Save Settings"));
        expectNotification(QStringLiteral("Settings saved successfully!"), Notifier::Success);
        QCOMPARE(stored(Preferences::characterId), QVariant(id));
        QCOMPARE(savedCharacters(), QStringList{id});
        QCOMPARE(characterName(id), name);
        QCOMPARE(characterPrompt(id), prompt);
    }

    // The store as a researcher left it: every key away from its default.
    void storeAConfiguredStudy()
    {
        // With a key and a current character stored, the program starts on the chat page and a
        // save leaves the settings for the chat; tests that use this set-up count on both.
        awaitTask(store().setText(Preferences::apiKey, QStringLiteral("key")));
        awaitTask(store().setText(Preferences::characterId, QStringLiteral("c1")));
        storeCharacter(QStringLiteral("c1"), QStringLiteral("One"), QStringLiteral("Begin"));
        storeCharacter(QStringLiteral("c2"), QStringLiteral("Two"), QStringLiteral("Hello"));
        // Every switch of the form away from its default, a switch added later too,
        // so a save that wrote a default over a stored value shows.
        for (const PreferenceKey *key : Preferences::all) {
            if (key->kind == PreferenceKey::Kind::Flag && key->form)
                awaitTask(store().setFlag(*key, !key->defaultFlag));
        }
        // Differs from the default of 5, so a save that wrote the form's defaults would change it.
        // The values below serve the same purpose.
        awaitTask(store().setNumber(Preferences::experimentDurationMinutes, 20));
        awaitTask(store().setText(Preferences::deeplApiKey, QStringLiteral("dk")));
        awaitTask(store().setText(Preferences::deeplSourceLang, QStringLiteral("DE")));
        awaitTask(store().setText(Preferences::deeplTargetLang, QStringLiteral("FR")));
        awaitTask(store().setText(Preferences::interfaceLanguage, InterfaceLanguage::englishCode));
        awaitTask(store().setNumber(Preferences::turnLimit, 10));
        awaitTask(store().setNumber(Preferences::minimumReplySeconds, 2));
        awaitTask(store().setText(Preferences::endText, QStringLiteral("Thanks")));
        awaitTask(
            store().setText(Preferences::questionnaireLink, QStringLiteral("https://example.org/s?p={participant}")));
    }

    // Reads the file on disk directly, past the store and anything it may keep in memory, so a
    // stray write is seen as it is. Text that is not a JSON object gives an empty one.
    static QJsonObject preferenceFile()
    {
        return QJsonDocument::fromJson(TestFiles::readAll(TestEnvironment::preferencesPath())).object();
    }

    void aFormThatDidNotLoadNeverOverwritesTheStore_data()
    {
        QTest::addColumn<QString>("brokenKey"); // empty: the credential store is at fault
        // Has two uses. With a key named, it is the value planted under that key; with no key
        // named, the text "slow" or "missing" selects how the credential store misbehaves.
        QTest::addColumn<QJsonValue>("wrongKind");
        // Each value is valid JSON but of another kind than its key expects, such as the number 7
        // for an ID, 0 for a switch or true for a number. None may be quietly converted. The API
        // keys are not listed, as they live in the credential store and have rows of their own.
        const QList<std::pair<const char *, QJsonValue>> wrongKinds = {
            {Preferences::characterId.name, 7},
            {Preferences::saveConversations.name, QStringLiteral("yes")},
            {Preferences::savedCharacters.name, 3},
            {Preferences::supervisedMode.name, QStringLiteral("on")},
            {Preferences::timedExperimentEnabled.name, 1},
            {Preferences::experimentDurationMinutes.name, QStringLiteral("ten")},
            {Preferences::turnLimit.name, QStringLiteral("ten")},
            {Preferences::minimumReplySeconds.name, true},
            {Preferences::endText.name, 4},
            {Preferences::questionnaireLink.name, QJsonArray{}},
            {Preferences::characterNames.name, QJsonArray{1}},
            {Preferences::characterInitialPrompts.name, QJsonObject{{"c1", "x"}}},
            {Preferences::deeplEnabled.name, QStringLiteral("true")},
            {Preferences::deeplUseFree.name, 0},
            {Preferences::deeplSourceLang.name, 5},
            {Preferences::deeplTargetLang.name, true},
            {Preferences::interfaceLanguage.name, 3},
        };
        for (const auto &[key, value] : wrongKinds)
            QTest::addRow("%s of another kind", key) << QString::fromLatin1(key) << value;
        QTest::newRow("slow credential store") << QString() << QJsonValue(QStringLiteral("slow"));
        QTest::newRow("credential store missing") << QString() << QJsonValue(QStringLiteral("missing"));
    }

    void aFormThatDidNotLoadNeverOverwritesTheStore()
    {
        QFETCH(QString, brokenKey);
        QFETCH(QJsonValue, wrongKind);
        storeAConfiguredStudy();
        if (!brokenKey.isEmpty()) {
            // Spoils a single value after the full study has been stored, so there are good
            // neighbours whose survival can be checked.
            TestEnvironment::plantPreference(TestEnvironment::preferenceNamed(brokenKey), wrongKind);
        } else if (wrongKind == QJsonValue(QStringLiteral("slow"))) {
            // The checks made while the form is still loading, including their wait of 200 ms,
            // must fit into these two seconds. A slow machine or more checks may call for a longer
            // delay, and the time allowed for loading has to stay above it.
            TestEnvironment::secrets()->readDelay = std::chrono::seconds(2);
        } else {
            TestEnvironment::secrets()->available = false;
        }
        // Taken after the damage is planted and before the page opens, so that opening and loading
        // count as well: they must not write anything either.
        const QJsonObject fileBefore = preferenceFile();
        const auto secretsBefore = TestEnvironment::secrets()->secrets;
        OPEN_SETTINGS();

        // The two kinds of damage have different outcomes. Trouble with the credential store keeps
        // the whole form closed, while one unreadable preference is reported and the rest of the
        // form can still be saved.
        if (brokenKey.isEmpty()) {
            // Nothing is written while the form holds defaults, and the page says why.
            QVERIFY(!control(QStringLiteral("Save Settings"))->isEnabled());
            const QString status = wrongKind == QJsonValue(QStringLiteral("slow"))
                ? QStringLiteral("Loading settings…")
                : QStringLiteral(
                    "Error loading settings: Exception: The system credential store is not available (test)");
            QTRY_COMPARE(m_driver->byObjectName(QStringLiteral("loadStatus"))->property("text").toString(), status);
            // Calls the save directly, since a click on a disabled button would not reach it. This
            // proves that the method itself refuses to write before the form has loaded, whatever
            // the state of its button.
            QVERIFY(QMetaObject::invokeMethod(m_state, "_saveSettings"));
            // Gives a save that was wrongly started time to reach the disk before the comparison.
            QTest::qWait(200);
            QCOMPARE(preferenceFile(), fileBefore);
            QCOMPARE(TestEnvironment::secrets()->secrets, secretsBefore);
            // This store does not come back by itself, so there is nothing more to load or save in
            // this row. The slow one goes on to the part below.
            if (wrongKind == QJsonValue(QStringLiteral("missing")))
                return;
            // Once loaded, the form holds the stored values and saves them unchanged.
            QTRY_VERIFY_WITH_TIMEOUT(control(QStringLiteral("Save Settings"))->isEnabled(), 5000);
            QVERIFY(!m_driver->byObjectName(QStringLiteral("loadStatus")));
        } else {
            // Reported once, naming the key; the rest of the form is the stored study.
            QTRY_VERIFY(Notifier::instance()->isShown());
            QCOMPARE(Notifier::instance()->kind(), Notifier::Error);
            QVERIFY2(Notifier::instance()->text().startsWith(
                         QStringLiteral("Error loading settings: Exception: The preference \"%1\"").arg(brokenKey)),
                     qPrintable(Notifier::instance()->text()));
            // One unreadable preference must not block saving, because a save is what replaces the
            // bad value.
            QTRY_VERIFY(control(QStringLiteral("Save Settings"))->isEnabled());
        }
        // The load error may still be shown and would be taken for the save's own notice.
        Notifier::instance()->dismiss();
        m_driver->clickControl(QStringLiteral("Save Settings"));
        expectNotification(QStringLiteral("Settings saved successfully!"), Notifier::Success);

        // Every key but the broken one holds what it held; the broken one is readable again.
        QJsonObject fileAfter = preferenceFile();
        QJsonObject expected = fileBefore;
        if (!brokenKey.isEmpty()) {
            // First the broken key must hold something new, then it is taken out of both objects
            // and the rest compared as a whole. In the rows without a broken key nothing is taken
            // out, so the file must be exactly as before.
            QVERIFY2(fileAfter.value(brokenKey) != wrongKind, qPrintable(brokenKey));
            expected.remove(brokenKey);
            fileAfter.remove(brokenKey);
        }
        QCOMPARE(fileAfter, expected);
        QCOMPARE(TestEnvironment::secrets()->secrets, secretsBefore);
        // A second start on the saved values: a bad value left in the store would be reported
        // again. The delay is removed so that the load ends quickly, and the short wait gives a
        // late notice time to show.
        m_driver.reset();
        TestEnvironment::secrets()->readDelay = {};
        Notifier::instance()->dismiss();
        OPEN_SETTINGS();
        QTest::qWait(100);
        QVERIFY2(!Notifier::instance()->isShown(), qPrintable(Notifier::instance()->text()));
    }

    // ---- The character panel ---------------------------------------------------

    void addingTrimsAndClearsTheFields()
    {
        // Saved beforehand without a name. It shows that a new character goes to the end of the
        // list, and it serves as the example of an unnamed tile further down.
        storeCharacter(QStringLiteral("first"), QString(), QString());
        OPEN_SETTINGS();
        QTRY_VERIFY(tile(QStringLiteral("first")));

        m_driver->replaceText(QStringLiteral("New Character ID"), QStringLiteral(" abc "));
        m_driver->replaceText(QStringLiteral("Name (optional)"), QStringLiteral(" Bot "));
        m_driver->replaceText(QStringLiteral("Initial Prompt (optional)"), QStringLiteral(" Hi "));
        m_driver->clickControl(QStringLiteral("Add"));

        QTRY_VERIFY(tile(QStringLiteral("abc")));
        QCOMPARE(savedCharacters(), (QStringList{"first", "abc"}));
        QCOMPARE(characterName(QStringLiteral("abc")), QStringLiteral("Bot"));
        QCOMPARE(characterPrompt(QStringLiteral("abc")), QStringLiteral("Hi"));
        for (const char *field : {"New Character ID", "Name (optional)", "Initial Prompt (optional)"})
            QCOMPARE(fieldText(QString::fromLatin1(field)), QString());
        // Named tiles show the name with the ID under it; unnamed ones the bare ID.
        QTRY_COMPARE(tileText(QStringLiteral("abc"), "tileTitle"), QStringLiteral("Bot"));
        QCOMPARE(tileText(QStringLiteral("abc"), "tileSubtitle"), QStringLiteral("ID: abc"));
        QTRY_COMPARE(tileText(QStringLiteral("first"), "tileTitle"), QStringLiteral("first"));
        // tileText() would give an empty text even if the part did not exist, so the item is
        // looked up directly first. The two checks together mean: the ID line is there, but
        // hidden.
        QVERIFY(tile(QStringLiteral("first"))->findChild<QQuickItem *>("tileSubtitle"));
        QCOMPARE(tileText(QStringLiteral("first"), "tileSubtitle"), QString());
        // Adding does not make the character the current one.
        QCOMPARE(fieldText(QStringLiteral("Current Character ID")), QString());
        // Neither the field nor the stored key may change; adding touches the list only.
        QCOMPARE(stored(Preferences::characterId), QVariant());
    }

    void addingABlankIdStoresNothingAndKeepsTheFields()
    {
        OPEN_SETTINGS();
        m_driver->replaceText(QStringLiteral("New Character ID"), QStringLiteral("   "));
        m_driver->replaceText(QStringLiteral("Name (optional)"), QStringLiteral("Bot"));
        m_driver->clickControl(QStringLiteral("Add"));
        // An empty ID stops before the first wait, so what is seen now is final.
        QCOMPARE(fieldText(QStringLiteral("Name (optional)")), QStringLiteral("Bot"));
        QCOMPARE(fieldText(QStringLiteral("New Character ID")), QStringLiteral("   "));
        QCOMPARE(savedCharacters(), QStringList());
        // The name "Bot" was filled in, and even the key that holds names must be absent: no entry
        // for an empty ID was made.
        QCOMPARE(stored(Preferences::characterNames), QVariant());
    }

    void addingAnExistingIdKeepsItsPlace_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("storedName");
        // An empty name field means "leave it", not "delete it". A name can be removed in the edit
        // dialog instead.
        QTest::newRow("no name keeps the stored one") << ""
                                                      << "Old";
        QTest::newRow("a new name replaces it") << "New"
                                                << "New";
    }

    void addingAnExistingIdKeepsItsPlace()
    {
        QFETCH(QString, name);
        QFETCH(QString, storedName);
        // Comes first of two, so an entry that was removed and added again would show up as b, a.
        // The prompt is left blank below and must stay as well.
        storeCharacter(QStringLiteral("a"), QStringLiteral("Old"), QStringLiteral("Prompt"));
        storeCharacter(QStringLiteral("b"), QString(), QString());
        OPEN_SETTINGS();
        m_driver->replaceText(QStringLiteral("New Character ID"), QStringLiteral("a"));
        m_driver->replaceText(QStringLiteral("Name (optional)"), name);
        m_driver->clickControl(QStringLiteral("Add"));
        // The fields are emptied when the adding is done, so this wait marks the point from which
        // the store can be read.
        QTRY_COMPARE(fieldText(QStringLiteral("New Character ID")), QString());
        QTRY_COMPARE(tileText(QStringLiteral("a"), "tileTitle"), storedName);
        QCOMPARE(savedCharacters(), (QStringList{"a", "b"}));
        QCOMPARE(characterName(QStringLiteral("a")), storedName);
        QCOMPARE(characterPrompt(QStringLiteral("a")), QStringLiteral("Prompt"));
    }

    void aPanelChangeReloadsTheWholeForm()
    {
        awaitTask(store().setText(Preferences::apiKey, QStringLiteral("stored")));
        OPEN_SETTINGS();
        QTRY_COMPARE(fieldText(QStringLiteral("API Key")), QStringLiteral("stored"));
        // Typed but not saved. Adding a character reads the whole form from the store again, so
        // this text is given up for the stored one. Cancelling the edit dialog, by contrast,
        // reloads nothing.
        m_driver->replaceText(QStringLiteral("API Key"), QStringLiteral("typed"));
        m_driver->replaceText(QStringLiteral("New Character ID"), QStringLiteral("x"));
        m_driver->clickControl(QStringLiteral("Add"));
        QTRY_COMPARE(fieldText(QStringLiteral("API Key")), QStringLiteral("stored"));
    }

    void removingTheCurrentCharacterKeepsItCurrent()
    {
        awaitTask(store().setText(Preferences::characterId, QStringLiteral("abc")));
        storeCharacter(QStringLiteral("abc"), QStringLiteral("Bot"), QStringLiteral("Hi"));
        OPEN_SETTINGS();
        QTRY_COMPARE(fieldText(QStringLiteral("Character Name (for your reference)")), QStringLiteral("Bot"));
        QTRY_VERIFY(tile(QStringLiteral("abc")));

        // The button is looked up inside one tile, as each tile has its own "Remove".
        m_driver->clickControl(QStringLiteral("Remove"), tile(QStringLiteral("abc")));
        QTRY_VERIFY(!tile(QStringLiteral("abc")));
        QVERIFY(!m_driver->byAccessibleName(QStringLiteral("Saved Characters:")));
        // The list of saved characters and the current ID are separate: the ID stays in the form
        // and in the store, while the name and the prompt, which belonged to the removed entry,
        // become empty.
        QCOMPARE(fieldText(QStringLiteral("Current Character ID")), QStringLiteral("abc"));
        QTRY_COMPARE(fieldText(QStringLiteral("Character Name (for your reference)")), QString());
        QCOMPARE(fieldText(QStringLiteral("Initial Prompt")), QString());
        QCOMPARE(savedCharacters(), QStringList());
        QCOMPARE(stored(Preferences::characterId), QVariant(QStringLiteral("abc")));
    }

    void usingACharacterChangesOnlyTheForm()
    {
        awaitTask(store().setText(Preferences::apiKey, QStringLiteral("key")));
        awaitTask(store().setText(Preferences::characterId, QStringLiteral("old")));
        storeCharacter(QStringLiteral("old"), QStringLiteral("Old"), QString());
        storeCharacter(QStringLiteral("new"), QStringLiteral("New"), QStringLiteral("Start"));
        OPEN_SETTINGS();
        QTRY_COMPARE(fieldText(QStringLiteral("Character Name (for your reference)")), QStringLiteral("Old"));
        QTRY_VERIFY(tile(QStringLiteral("new")));

        m_driver->clickControl(QStringLiteral("Use this character"), tile(QStringLiteral("new")));
        QTRY_COMPARE(fieldText(QStringLiteral("Current Character ID")), QStringLiteral("new"));
        QTRY_COMPARE(fieldText(QStringLiteral("Character Name (for your reference)")), QStringLiteral("New"));
        QTRY_COMPARE(fieldText(QStringLiteral("Initial Prompt")), QStringLiteral("Start"));
        // Leaves without saving. The fields showed "new", yet the store must still name "old",
        // because using a character only fills the form.
        goBack();
        QCOMPARE(stored(Preferences::characterId), QVariant(QStringLiteral("old")));
    }

    // A long registry: only the tiles in view exist, each exactly where a full
    // list would put it, wherever the page is scrolled, and each acts on its own
    // character.
    void aLongRegistryShowsOnlyTheTilesInView()
    {
        const int characters = 150;
        const auto service = std::make_shared<ConvaiService>();
        // Saved before the program starts, so the page meets the full list on its first load.
        for (int i = 0; i < characters; ++i)
            awaitTask(service->saveCharacter(QStringLiteral("char-%1").arg(i)));
        OPEN_SETTINGS();
        // The very tall window of openSettings() would have far more tiles in view; at this height
        // they are a small share of the 150.
        m_driver->window()->resize(480, 800);
        QTRY_VERIFY(tile(QStringLiteral("char-0")));

        auto list = m_driver->byObjectName(QStringLiteral("savedCharacterList"));
        auto scroller = m_driver->byObjectName(QStringLiteral("settingsScroller"));
        // The scroller wraps a flickable item, and that item's own content carries the whole page.
        // Positions are measured against this inner content, so they stay the same however far the
        // page is scrolled.
        auto flickable = scroller->property("contentItem").value<QQuickItem *>();
        auto content = flickable->property("contentItem").value<QQuickItem *>();
        // The distance from the top of one tile to the top of the next, 72 in all: row 10 is
        // expected 720 below row 0. A change of the tile's height or spacing has to be repeated
        // here.
        const qreal pitch = 56 + 16;
        const auto tileTop = [&](QQuickItem *item) { return item->mapToItem(content, QPointF()).y(); };
        // Measured while the first tile still exists; it may be dropped once the list is scrolled
        // down.
        const qreal firstTop = tileTop(tile(QStringLiteral("char-0")));

        // The start, two places in between and one near the end. 1000 and 4321 are not multiples
        // of 72, so the view begins partway through a tile. The last offset is 150 * 72 - 400 =
        // 10400, which is 400 before the end of the list.
        for (const qreal offset : {0.0, 1000.0, 4321.0, characters * pitch - 400}) {
            flickable->setProperty("contentY", firstTop + offset);
            QVERIFY(m_driver->settle(5000));
            // The scroll position is read back from the item, not assumed to be the one just set.
            // The row in the middle follows by division: a centre 1350 below the first tile's top
            // gives 1350 / 72 = 18.75, so row 18. The bounds keep the result within 0 and 149.
            const qreal centre = flickable->property("contentY").toReal() + scroller->height() / 2;
            const int centreRow = qBound(0, int((centre - firstTop) / pitch), characters - 1);
            QTRY_VERIFY2(tile(QStringLiteral("char-%1").arg(centreRow)), qPrintable(QString::number(offset)));

            // A tile the list has just made is placed when it next lays out,
            // which a slow (sanitizer) build can show a frame later.
            int created = 0;
            // Returns an empty text when each visible tile is in its place, else the first one
            // that is not, with its position, so that the failure message names it. The wait below
            // calls this repeatedly, which is why the count starts again at zero each time and
            // ends up as that of the last pass.
            const auto misplaced = [&] {
                created = 0;
                const auto children = list->property("contentItem").value<QQuickItem *>()->childItems();
                for (QQuickItem *item : children) {
                    if (!item->objectName().startsWith(QStringLiteral("characterTile:")) || !item->isVisible())
                        continue;
                    ++created;
                    // The row is read from the tile's name: "characterTile:char-17" gives 17, and
                    // that tile's top must lie 17 * 72 = 1224 below the first one's. This depends
                    // on the IDs having been saved in ascending order.
                    const int row = item->objectName().section(QLatin1Char('-'), 1).toInt();
                    if (!qFuzzyCompare(tileTop(item), firstTop + row * pitch))
                        return QStringLiteral("%1 at %2").arg(item->objectName()).arg(tileTop(item));
                }
                return QString();
            };
            QTRY_COMPARE(misplaced(), QString());
            // About eleven tiles of 72 fill a window 800 high. The limit of 40 leaves room for
            // some kept ready outside the view, yet is far below 150, so a list that made them all
            // would fail.
            QVERIFY2(created > 0 && created < 40, qPrintable(QString::number(created)));
        }

        const QString centreId = QStringLiteral("char-%1").arg(characters - 5);
        // Row 145 begins at 145 * 72 = 10440. Scrolling to 300 less puts its top 300 below the
        // upper edge of the view, where the button can be clicked.
        flickable->setProperty("contentY", firstTop + (characters - 5) * pitch - 300);
        QTRY_VERIFY(tile(centreId));
        m_driver->clickControl(QStringLiteral("Use this character"), tile(centreId));
        QTRY_COMPARE(fieldText(QStringLiteral("Current Character ID")), centreId);
    }

    void typingACurrentIdFillsItsNameAndPrompt()
    {
        storeCharacter(QStringLiteral("abc"), QStringLiteral("Bot"), QStringLiteral("Hi"));
        OPEN_SETTINGS();
        // An unsaved name, which the lookup started by the ID is expected to replace.
        m_driver->replaceText(QStringLiteral("Character Name (for your reference)"), QStringLiteral("unsaved"));
        // The leading space is deliberate: the lookup must trim the ID and find "abc"
        // nevertheless.
        m_driver->replaceText(QStringLiteral("Current Character ID"), QStringLiteral(" abc"));
        QTRY_COMPARE(fieldText(QStringLiteral("Character Name (for your reference)")), QStringLiteral("Bot"));
        QTRY_COMPARE(fieldText(QStringLiteral("Initial Prompt")), QStringLiteral("Hi"));
        // No character has this ID, so the previous one's name and prompt must be emptied and not
        // left standing beside a foreign ID.
        m_driver->replaceText(QStringLiteral("Current Character ID"), QStringLiteral("unknown"));
        QTRY_COMPARE(fieldText(QStringLiteral("Character Name (for your reference)")), QString());
        QTRY_COMPARE(fieldText(QStringLiteral("Initial Prompt")), QString());
    }

    void copyingAnIdPutsItOnTheClipboard()
    {
        storeCharacter(QStringLiteral("abc"), QStringLiteral("Bot"), QString());
        OPEN_SETTINGS();
        QTRY_VERIFY(tile(QStringLiteral("abc")));
        m_driver->clickControl(QStringLiteral("Copy ID"), tile(QStringLiteral("abc")));
        expectNotification(QStringLiteral("Character ID copied"), Notifier::Information);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("abc"));
    }

    void editingRefusalsStoreNothing_data()
    {
        QTest::addColumn<QString>("newId");
        QTest::addColumn<bool>("removeFirst");
        QTest::addColumn<QString>("message");
        // Three reasons for a refusal: the new ID is blank after trimming, it belongs to another
        // character, or the ID is fine but the edited character was removed while the dialog was
        // open.
        QTest::newRow("emptied") << "  " << false << "New character ID cannot be empty";
        QTest::newRow("taken") << "other" << false << "A character with this ID already exists";
        QTest::newRow("gone meanwhile") << "fresh" << true << "Character not found";
    }

    void editingRefusalsStoreNothing()
    {
        QFETCH(QString, newId);
        QFETCH(bool, removeFirst);
        QFETCH(QString, message);
        storeCharacter(QStringLiteral("abc"), QStringLiteral("Bot"), QStringLiteral("Hi"));
        storeCharacter(QStringLiteral("other"), QString(), QString());
        OPEN_SETTINGS();
        QTRY_VERIFY(tile(QStringLiteral("abc")));

        m_driver->clickControl(QStringLiteral("Edit name/prompt"), tile(QStringLiteral("abc")));
        QTRY_VERIFY(dialog(QStringLiteral("editCharacterDialog")));
        // Passed to each lookup below, because the page behind the dialog has a field named
        // "Initial Prompt" too.
        QQuickItem *edit = dialog(QStringLiteral("editCharacterDialog"));
        QCOMPARE(control(QStringLiteral("Character ID"), edit)->property("text").toString(), "abc");
        QCOMPARE(control(QStringLiteral("Name"), edit)->property("text").toString(), "Bot");
        QCOMPARE(control(QStringLiteral("Initial Prompt"), edit)->property("text").toString(), "Hi");
        m_driver->replaceText(QStringLiteral("Character ID"), newId, edit);
        m_driver->replaceText(QStringLiteral("Name"), QStringLiteral("Renamed"), edit);
        // Removed through the service, past the page, so the dialog still shows a character that
        // the store no longer has.
        if (removeFirst)
            awaitTask(std::make_shared<ConvaiService>()->removeCharacter(QStringLiteral("abc")));
        m_driver->clickControl(QStringLiteral("Save"), edit);

        expectNotification(QStringLiteral("Failed to update: Exception: ") + message, Notifier::Error);
        // The old character keeps "Bot", or has no name if it was removed. The target ID must not
        // have received "Renamed": "other" was saved without a name, and "fresh" must not have
        // come into being.
        QCOMPARE(characterName(QStringLiteral("abc")), removeFirst ? QString() : QStringLiteral("Bot"));
        QCOMPARE(characterName(newId.trimmed()), QString());
    }

    void editingTheCurrentCharacterRenamesItEverywhere()
    {
        awaitTask(store().setText(Preferences::characterId, QStringLiteral("abc")));
        storeCharacter(QStringLiteral("first"), QString(), QString());
        storeCharacter(QStringLiteral("abc"), QStringLiteral("Bot"), QStringLiteral("Hi"));
        OPEN_SETTINGS();
        QTRY_VERIFY(tile(QStringLiteral("abc")));

        m_driver->clickControl(QStringLiteral("Edit name/prompt"), tile(QStringLiteral("abc")));
        QTRY_VERIFY(dialog(QStringLiteral("editCharacterDialog")));
        QQuickItem *edit = dialog(QStringLiteral("editCharacterDialog"));
        m_driver->replaceText(QStringLiteral("Character ID"), QStringLiteral(" xyz "), edit);
        // Emptying the name here deletes the stored one, unlike an empty name when an existing ID
        // is added again.
        m_driver->replaceText(QStringLiteral("Name"), QString(), edit);
        m_driver->replaceText(QStringLiteral("Initial Prompt"), QStringLiteral(" Go "), edit);
        m_driver->clickControl(QStringLiteral("Save"), edit);

        expectNotification(QStringLiteral("Avatar updated"), Notifier::Success);
        // The new ID replaces the old one in the list, and there is no trace of "abc". Since "abc"
        // was the current character, the stored current ID has to follow, or it would point to
        // nothing.
        QCOMPARE(savedCharacters(), (QStringList{"first", "xyz"}));
        QCOMPARE(stored(Preferences::characterId), QVariant(QStringLiteral("xyz")));
        QCOMPARE(characterName(QStringLiteral("xyz")), QString());
        QCOMPARE(characterPrompt(QStringLiteral("xyz")), QStringLiteral("Go"));
        QTRY_COMPARE(fieldText(QStringLiteral("Current Character ID")), QStringLiteral("xyz"));
        QCOMPARE(fieldText(QStringLiteral("Initial Prompt")), QStringLiteral("Go"));
        // Without a name the tile falls back to the ID as its title.
        QTRY_COMPARE(tileText(QStringLiteral("xyz"), "tileTitle"), QStringLiteral("xyz"));
    }

    void cancellingAnEditStoresNothing_data()
    {
        QTest::addColumn<bool>("clickBeside");
        QTest::newRow("Cancel") << false;
        QTest::newRow("click beside") << true;
    }

    void cancellingAnEditStoresNothing()
    {
        QFETCH(bool, clickBeside);
        storeCharacter(QStringLiteral("abc"), QStringLiteral("Bot"), QString());
        OPEN_SETTINGS();
        QTRY_VERIFY(tile(QStringLiteral("abc")));
        // A marker: had the cancelled edit reloaded the form, this unsaved text would be replaced
        // by the stored value.
        m_driver->replaceText(QStringLiteral("API Key"), QStringLiteral("unsaved"));

        m_driver->clickControl(QStringLiteral("Edit name/prompt"), tile(QStringLiteral("abc")));
        QTRY_VERIFY(dialog(QStringLiteral("editCharacterDialog")));
        QQuickItem *edit = dialog(QStringLiteral("editCharacterDialog"));
        m_driver->replaceText(QStringLiteral("Name"), QStringLiteral("Changed"), edit);
        // The point lies in the window's top left corner, outside the dialog, and stands for a
        // click that dismisses it. It must have the same effect as the button.
        if (clickBeside)
            QTest::mouseClick(m_driver->window(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
        else
            m_driver->clickControl(QStringLiteral("Cancel"), edit);

        QTRY_VERIFY(!dialog(QStringLiteral("editCharacterDialog")));
        QCOMPARE(characterName(QStringLiteral("abc")), QStringLiteral("Bot"));
        // No reload: the unsaved key is still in its field, and nothing was said.
        QCOMPARE(fieldText(QStringLiteral("API Key")), QStringLiteral("unsaved"));
        QVERIFY(!Notifier::instance()->isShown());
    }

    // ---- Reset and data ----------------------------------------------------------

    void cancellingTheResetKeepsEverything_data()
    {
        QTest::addColumn<bool>("clickBeside");
        QTest::newRow("Cancel") << false;
        QTest::newRow("click beside") << true;
    }

    void cancellingTheResetKeepsEverything()
    {
        QFETCH(bool, clickBeside);
        awaitTask(store().setText(Preferences::apiKey, QStringLiteral("key")));
        storeCharacter(QStringLiteral("abc"), QStringLiteral("Bot"), QString());
        OPEN_SETTINGS();
        QTRY_VERIFY(tile(QStringLiteral("abc")));
        // These two unsaved changes serve as markers. After a cancelled reset they must still be
        // on the page, which shows that neither the store nor the form was touched.
        m_driver->replaceText(QStringLiteral("API Key"), QStringLiteral("unsaved"));
        m_driver->clickControl(QStringLiteral("Supervised Mode"));

        m_driver->clickControl(QStringLiteral("Reset All Data"));
        QTRY_VERIFY(dialog(QStringLiteral("resetDialog")));
        if (clickBeside)
            QTest::mouseClick(m_driver->window(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
        else
            m_driver->clickControl(QStringLiteral("Cancel"), dialog(QStringLiteral("resetDialog")));
        QTRY_VERIFY(!dialog(QStringLiteral("resetDialog")));

        QCOMPARE(stored(Preferences::apiKey), QVariant(QStringLiteral("key")));
        QCOMPARE(savedCharacters(), QStringList{"abc"});
        QCOMPARE(fieldText(QStringLiteral("API Key")), QStringLiteral("unsaved"));
        QCOMPARE(control(QStringLiteral("Supervised Mode"))->property("checked").toBool(), true);
        QVERIFY(tile(QStringLiteral("abc")));
        QVERIFY(!Notifier::instance()->isShown());
    }

    void aConfirmedResetEmptiesStoreFormAndLogs_data()
    {
        QTest::addColumn<bool>("foreignFile");
        QTest::newRow("only logs in the folder") << false;
        QTest::newRow("a file of the user's beside them") << true;
    }

    void aConfirmedResetEmptiesStoreFormAndLogs()
    {
        QFETCH(bool, foreignFile);
        // The values differ from the defaults, in both the credential store and the preference
        // file, so that anything the reset leaves behind can be told from a default.
        awaitTask(store().setText(Preferences::apiKey, QStringLiteral("key")));
        awaitTask(store().setText(Preferences::characterId, QStringLiteral("abc")));
        awaitTask(store().setText(Preferences::deeplApiKey, QStringLiteral("dk")));
        awaitTask(store().setFlag(Preferences::deeplEnabled, true));
        awaitTask(store().setFlag(Preferences::deeplUseFree, false));
        awaitTask(store().setText(Preferences::deeplTargetLang, QStringLiteral("DE")));
        awaitTask(store().setFlag(Preferences::saveConversations, true));
        awaitTask(store().setFlag(Preferences::timedExperimentEnabled, true));
        awaitTask(store().setNumber(Preferences::experimentDurationMinutes, 20));
        storeCharacter(QStringLiteral("abc"), QStringLiteral("Bot"), QStringLiteral("Hi"));
        const QDir folder(chatDirectory());
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        // Three forms of a log's name: plain, with a language code before the extension, and with
        // a code that has a region. The reset has to recognise each as its own.
        const QStringList logs{"chat_P07_2025-03-03.txt", "chat_P07_2025-03-03.de.txt",
                               "chat_default_2025-03-04.en-gb.txt"};
        for (const QString &name : logs)
            writeFile(folder.filePath(name));
        // The writer's hidden folder with a log's note in it, and a damaged
        // preference file kept aside with old character names in it, belong to
        // the data too.
        const QString hidden = folder.filePath(QStringLiteral(".parlavox"));
        QVERIFY(folder.mkpath(hidden));
        const QString note = hidden + QLatin1Char('/') + logs.first() + QStringLiteral(".pending");
        writeFile(note);
        const QString corruptCopy = TestEnvironment::preferencesPath() + QStringLiteral(".corrupt-20250303-090507000");
        writeFile(corruptCopy);
        // Names close to the log writer's are still not its own.
        const QStringList kept{"notes.txt", "chat_P07.txt"};
        if (foreignFile) {
            for (const QString &name : kept)
                writeFile(folder.filePath(name));
        }
        OPEN_SETTINGS();
        QTRY_COMPARE(fieldText(QStringLiteral("API Key")), QStringLiteral("key"));

        m_driver->clickControl(QStringLiteral("Reset All Data"));
        QTRY_VERIFY(dialog(QStringLiteral("resetDialog")));
        // Searched for within the dialog, since the page's own button begins with the same words.
        m_driver->clickControl(QStringLiteral("Reset All"), dialog(QStringLiteral("resetDialog")));
        expectNotification(QStringLiteral("All data has been reset"), Notifier::Success);
        QTRY_VERIFY(!dialog(QStringLiteral("resetDialog")));

        // The store and the credential store are empty.
        for (const PreferenceKey *key : Preferences::all)
            QVERIFY2(!awaitTask(store().contains(*key)), key->name);
        QCOMPARE(savedCharacters(), QStringList());
        QVERIFY(TestEnvironment::secrets()->secrets.isEmpty());

        // The form is back at its initial values.
        QCOMPARE(m_driver->currentPage()->objectName(), QStringLiteral("settingsScreen"));
        for (const char *field :
             {"API Key", "Current Character ID", "Character Name (for your reference)", "Initial Prompt"})
            QCOMPARE(fieldText(QString::fromLatin1(field)), QString());
        QTRY_VERIFY(!tile(QStringLiteral("abc"))); // the list drops the tile when it next lays out
        QVERIFY(!control(QStringLiteral("DeepL API Key")));
        QVERIFY(!control(QStringLiteral("Duration")));
        // Hidden controls keep what was entered, so being out of sight does not prove them reset.
        // They are shown again to see that the old key, the unticked box and "DE" have not
        // survived behind the switch.
        m_driver->clickControl(QStringLiteral("DeepL: Save translated copy"));
        QTRY_COMPARE(fieldText(QStringLiteral("DeepL API Key")), QString());
        QCOMPARE(control(QStringLiteral("Use api-free.deepl.com (Free tier)"))->property("checked").toBool(), true);
        QCOMPARE(control(QStringLiteral("Target Language"))->property("displayText").toString(), "EN");
        m_driver->clickControl(QStringLiteral("Timed Experiment"));
        QTRY_COMPARE(control(QStringLiteral("Duration"))->property("displayText").toString(), "5");

        // Only the log writer's files went; the folder too once nothing else was in it.
        for (const QString &name : logs)
            QVERIFY2(!folder.exists(name), qPrintable(name));
        QVERIFY(!QFileInfo::exists(hidden));
        QVERIFY(!QFileInfo::exists(corruptCopy));
        // The folder is expected to exist exactly when a file of the user's was put there; an
        // empty one goes with the logs.
        QCOMPARE(folder.exists(), foreignFile);
        if (foreignFile) {
            for (const QString &name : kept)
                QVERIFY2(folder.exists(name), qPrintable(name));
        }

        // The next start finds nothing configured.
        m_driver.reset();
        store().reload();
        QuickDriver restarted;
        QVERIFY(restarted.waitForPage(QStringLiteral("setupScreen")));
    }

    void aResetFinishingAfterThePageHasGoneShowsNothing()
    {
        awaitTask(store().setText(Preferences::apiKey, QStringLiteral("key")));
        const QDir folder(chatDirectory());
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        writeFile(folder.filePath(QStringLiteral("chat_P1_2025-01-01.txt")));

        // Made without a page and held by a plain pointer, because the test itself decides when it
        // dies: right after the reset has been started and before its result can come in.
        auto *state = new SettingsScreenState;
        state->_confirmResetAllData();
        delete state;

        // The user confirmed, so the data still goes; only the page's part is skipped.
        QTRY_VERIFY(!folder.exists());
        QCOMPARE(stored(Preferences::apiKey), QVariant());
        // A late notice would come after the folder has gone, so it is given a moment to appear.
        QTest::qWait(100);
        QVERIFY(!Notifier::instance()->isShown());
    }

    void theChatFolderDialogShowsAndCopiesThePath()
    {
        OPEN_SETTINGS();
        // The button is tied to the switch in the form: it shows up as soon as the switch is on,
        // before anything is saved.
        QVERIFY(!control(QStringLiteral("Show Chat Files Location")));
        m_driver->clickControl(QStringLiteral("Save Conversations"));
        m_driver->clickControl(QStringLiteral("Show Chat Files Location"));
        QTRY_VERIFY(dialog(QStringLiteral("chatDirectoryDialog")));

        // Nothing has been logged: the folder does not exist, yet its path is shown.
        const QString path = chatDirectory();
        // Neither opening the dialog nor asking for the path may create the folder; only "Open
        // Folder" does that.
        QVERIFY(!QDir(path).exists());
        QCOMPARE(m_driver->byObjectName(QStringLiteral("chatDirectoryPath"))->property("text").toString(), path);
        m_driver->clickControl(QStringLiteral("Copy Path"), dialog(QStringLiteral("chatDirectoryDialog")));

        QTRY_VERIFY(!dialog(QStringLiteral("chatDirectoryDialog")));
        QCOMPARE(QGuiApplication::clipboard()->text(), path);
        expectNotification(QStringLiteral("Path copied to clipboard"), Notifier::Information);
        // The switch was turned on in the form only, and the dialog does not save it on the way.
        QCOMPARE(stored(Preferences::saveConversations), QVariant());
    }

    // The folder is made first: nothing may have been logged yet.
    void openFolderShowsTheLogFolderInTheFileManager()
    {
        // Declared before the guard on purpose. Locals are destroyed in reverse order, so the
        // handler is unregistered while the recorder still exists, even when a check ends the test
        // early.
        UrlRecorder recorder;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
        const auto unregister = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); });
        OPEN_SETTINGS();
        m_driver->clickControl(QStringLiteral("Save Conversations"));
        m_driver->clickControl(QStringLiteral("Show Chat Files Location"));
        QTRY_VERIFY(dialog(QStringLiteral("chatDirectoryDialog")));
        const QString path = chatDirectory();
        // The folder must be absent before the click, or its presence afterwards would prove
        // nothing.
        QVERIFY(!QDir(path).exists());

        m_driver->clickControl(QStringLiteral("Open Folder"), dialog(QStringLiteral("chatDirectoryDialog")));
        QTRY_VERIFY(!dialog(QStringLiteral("chatDirectoryDialog")));
        QCOMPARE(recorder.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
        QVERIFY(QDir(path).exists());
        QVERIFY(!Notifier::instance()->isShown());
    }

    void theDurationListShowsEveryChoiceAtOnce()
    {
        OPEN_SETTINGS();
        m_driver->clickControl(QStringLiteral("Timed Experiment"));
        QTRY_VERIFY(control(QStringLiteral("Duration")));
        m_driver->window()->resize(480, 800);
        auto scroller = m_driver->byObjectName(QStringLiteral("settingsScroller"));
        auto flickable = scroller->property("contentItem").value<QQuickItem *>();
        QQuickItem *duration = control(QStringLiteral("Duration"));
        // The drop-down near the top of the window, with room below it.
        QVERIFY(m_driver->settle(5000));
        const qreal top = duration->mapToScene(QPointF()).y();
        // Scrolls by the distance between where the drop-down is and where it should be, 200 below
        // the window's top. If it is at 950 with the page unscrolled, the new scroll position is
        // 750 and the box ends up at 200.
        flickable->setProperty("contentY", flickable->property("contentY").toReal() + top - 200);
        m_driver->clickControl(QStringLiteral("Duration"));
        auto popup = duration->property("popup").value<QObject *>();
        QTRY_VERIFY(popup->property("opened").toBool());
        // The parent of the list's content is the popup's visible frame. It limits the search to
        // the open list, as the box itself also shows a number, and gives the area in which the
        // entries must lie.
        auto popupItem = popup->property("contentItem").value<QQuickItem *>()->parentItem();
        QTRY_VERIFY(control(QStringLiteral("30"), popupItem));
        QVERIFY(m_driver->settle(5000));
        // The frame and the entries are both converted to window coordinates, so they can be
        // compared directly. Each entry has to lie wholly inside; one cut off at the edge fails,
        // just like one that needs scrolling.
        const QRectF shownArea = popupItem->mapRectToScene(QRectF(0, 0, popupItem->width(), popupItem->height()));
        for (const char *choice : {"1", "2", "3", "5", "10", "15", "20", "30"}) {
            QQuickItem *entry = control(QString::fromLatin1(choice), popupItem);
            QVERIFY2(entry, choice);
            const QRectF at = entry->mapRectToScene(QRectF(0, 0, entry->width(), entry->height()));
            QVERIFY2(shownArea.contains(at), choice);
        }
    }

    // ---- Translated copies stopped by DeepL -------------------------------------

    void aRefusedQuotaOrKeyIsToldOnTheDeepLCardUntilATranslationArrives_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("notice");
        // The time in the notice comes from the fixed clock set in the test, which stands at
        // 09:05:07; the seconds are not shown.
        QTest::newRow("456") << 456
                             << "Translated copies are not being written: the DeepL account's character quota for "
                                "this month is used up (since 2025-03-03 09:05)";
        QTest::newRow("403") << 403
                             << "Translated copies are not being written: DeepL refused the key, which is wrong or "
                                "does not match the free-tier box (since 2025-03-03 09:05)";
    }

    void aRefusedQuotaOrKeyIsToldOnTheDeepLCardUntilATranslationArrives()
    {
        QFETCH(int, status);
        QFETCH(QString, notice);
        FakeHttpServer deepl;
        deepl.defaultReply = FakeHttpServer::json(R"({"message":"no"})", status, "Refused");
        // The free and the paid host both lead to the same local server, so it does not matter
        // here which of them the free-tier setting selects.
        Endpoints::overrideForTests(QUrl(), deepl.url(), deepl.url());
        Clock::setForTests([] { return QDateTime(QDate(2025, 3, 3), QTime(9, 5, 7)); });
        // The status is shared by the whole process and may carry a refusal from an earlier test.
        // It is cleared before the page opens and again by the guard, together with the clock and
        // the addresses.
        TranslationStatus::instance()->reportTranslated();
        const auto restore = qScopeGuard([] {
            Endpoints::overrideForTests(QUrl());
            Clock::setForTests({});
            TranslationStatus::instance()->reportTranslated();
        });
        awaitTask(store().setFlag(Preferences::saveConversations, true));
        awaitTask(store().setFlag(Preferences::deeplEnabled, true));
        awaitTask(store().setText(Preferences::deeplApiKey, QStringLiteral("deepl-key")));
        OPEN_SETTINGS();
        QTRY_VERIFY(control(QStringLiteral("DeepL API Key")));
        QVERIFY(!m_driver->byAccessibleName(notice));

        // The log writer of a chat page, while the researcher has the settings open.
        const auto storage = std::make_shared<StorageService>();
        const QString translatedLog = chatDirectory() + QLatin1Char('/')
            + LogFileName::translatedLog(QStringLiteral("P07"), QDate(2025, 3, 3), QStringLiteral("EN"));
        // The empty result means that the conversation itself was saved without an error. The
        // refusal of the translation is not handed to the caller; it appears as a notice on the
        // card and as the absence of a translated file.
        QCOMPARE(awaitTask(storage->saveConversation(QStringLiteral("P07"), QStringLiteral("Hallo"),
                                                     QStringLiteral("Servus"))),
                 QString());
        QCOMPARE(deepl.requests.size(), 2);
        QVERIFY(!QFileInfo::exists(translatedLog));
        QTRY_VERIFY(m_driver->byAccessibleName(notice));
        QVERIFY(!Notifier::instance()->isShown());

        // From here on the same server translates. The next saved exchange has to write the file
        // and take the notice away by itself, without the page being opened again.
        deepl.defaultReply = FakeHttpServer::json(R"({"translations":[{"text":"Hello"}]})");
        awaitTask(storage->saveConversation(QStringLiteral("P07"), QStringLiteral("Hallo"), QStringLiteral("Servus")));
        QVERIFY(QFileInfo::exists(translatedLog));
        QTRY_VERIFY(!m_driver->byAccessibleName(notice));
        QVERIFY(!TranslationStatus::instance()->isStopped());
    }

    // ---- Check Setup -------------------------------------------------------------

private:
    // Local stand-ins for Convai and DeepL's two hosts while a test holds them.
    struct CheckServers {
        FakeHttpServer convai;
        FakeHttpServer deeplFree;
        FakeHttpServer deeplPaid;
        // The body runs after the three servers have been constructed, so their addresses are
        // known when the program is pointed at them.
        CheckServers() { Endpoints::overrideForTests(convai.url(), deeplFree.url(), deeplPaid.url()); }
        // The body runs before the members are destroyed, so no address leads to a server that is
        // already gone.
        ~CheckServers() { Endpoints::overrideForTests({}); }
    };

    // Empty when the line is not on the page, so the same comparison serves for "not checked" as
    // well.
    QString checkLine(const char *objectName) const
    {
        QQuickItem *line = m_driver->byObjectName(QString::fromLatin1(objectName));
        return line ? line->property("text").toString() : QString();
    }

    // Types unsaved values into the form: the check asks about them as they stand.
    void enterConvaiSetup(const QString &apiKey, const QString &characterId)
    {
        m_driver->replaceText(QStringLiteral("API Key"), apiKey);
        m_driver->replaceText(QStringLiteral("Current Character ID"), characterId);
    }

    // What a key holds in the store, or "(none)".
    QString storedOrNone(const PreferenceKey &key)
    {
        // Turns an absent key into a visible word, so that a failed comparison shows what was
        // stored where nothing should have been.
        const QVariant value = stored(key);
        return value.isValid() ? value.toString() : QStringLiteral("(none)");
    }

private Q_SLOTS:
    void checkSetupSaysWhatConvaiAnswered_data()
    {
        QTest::addColumn<int>("status"); // 0: nobody listens
        QTest::addColumn<QByteArray>("reason");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("shown");
        // Shared by two rows, for a refused key may come as 401 or 403. The status alone does not
        // decide: a 403 whose body has "ERROR" about the plan, not "API_ERROR", must give a
        // different message.
        const QString wrongKey = QStringLiteral("Convai: the API key was refused; check that it is typed in full");
        QTest::newRow("found") << 200 << QByteArray("OK") << QByteArray()
                               << QStringLiteral("Convai: character found: Detective Bot");
        QTest::newRow("wrong key, 401") << 401 << QByteArray("Unauthorized")
                                        << QByteArray(R"({"API_ERROR": "Invalid API key provided."})") << wrongKey;
        QTest::newRow("wrong key, 403") << 403 << QByteArray("Forbidden")
                                        << QByteArray(R"({"API_ERROR": "api_key not found."})") << wrongKey;
        QTest::newRow("unknown character")
            << 400 << QByteArray("Bad Request") << QByteArray(R"({"ERROR": "Invalid character ID provided."})")
            << QStringLiteral("Convai: no character has this ID on this account");
        QTest::newRow("plan without API access")
            << 403 << QByteArray("Forbidden")
            << QByteArray(R"({"ERROR": "This API is available only on the Professional plan and above."})")
            << QStringLiteral("Convai: this account's plan has no access to the character API, so the character "
                              "could not be looked up");
        // A server error's words name the character too; they are no verdict on it.
        QTest::newRow("server error") << 500 << QByteArray("Internal Server Error")
                                      << QByteArray(R"({"INTERNAL_ERROR": "Error in fetching the character."})")
                                      << QStringLiteral("Convai: unexpected answer (HTTP 500 Internal Server Error)");
        QTest::newRow("no connection") << 0 << QByteArray() << QByteArray()
                                       << QStringLiteral("Convai: no connection (Connection refused)");
        // An answer came, over the check's cap: once told as "no connection".
        QTest::newRow("answer over its cap")
            << 200 << QByteArray("OK") << QByteArray("{\"character_name\": \"" + QByteArray(300 * 1024, 'x') + "\"}")
            << QStringLiteral("Convai: unexpected answer (Exception: The reply is larger than 0.25 MiB)");
    }

    void checkSetupSaysWhatConvaiAnswered()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reason);
        QFETCH(QByteArray, body);
        QFETCH(QString, shown);
        auto servers = std::make_unique<CheckServers>();
        // The "found" row leaves its body empty as a sign to use the prepared answer for a
        // character; other rows send their own body and status.
        if (status == 200 && body.isEmpty())
            servers->convai.enqueue(FakeHttpServer::convaiCharacter("c-7", "Detective Bot"));
        else
            servers->convai.enqueue(FakeHttpServer::json(body, status, reason));
        if (status == 0) // the port stays taken by nobody while the page asks it
            Endpoints::overrideForTests(QUrl(QStringLiteral("http://127.0.0.1:1")));
        OPEN_SETTINGS();
        // Typed with spaces around it; the request checked below must carry the bare "c-7".
        enterConvaiSetup(QStringLiteral("secret-key"), QStringLiteral(" c-7 "));

        m_driver->clickControl(QStringLiteral("Check Setup"));
        QTRY_COMPARE(checkLine("convaiCheckResult"), shown);
        QVERIFY(!control(QStringLiteral("Check Setup"))->property("busy").toBool());
        // The translated copy is off: DeepL is not asked.
        QCOMPARE(checkLine("deeplCheckResult"), QString());
        QVERIFY(servers->deeplFree.requests.isEmpty() && servers->deeplPaid.requests.isEmpty());

        // Without a listener there is no request to look at. Otherwise exactly one must have come,
        // with the key in a header and the ID in the JSON body.
        if (status != 0) {
            QCOMPARE(servers->convai.requests.size(), 1);
            const FakeHttpServer::Request &asked = servers->convai.requests.first();
            QCOMPARE(asked.method, QByteArray("POST"));
            QCOMPARE(asked.path, QByteArray("/character/get"));
            QCOMPARE(asked.headers.value("convai-api-key"), QByteArray("secret-key"));
            QCOMPARE(asked.headers.value("content-type"), QByteArray("application/json"));
            QCOMPARE(QJsonDocument::fromJson(asked.body).object().value("charID").toString(), QStringLiteral("c-7"));
        }
        // Nothing of the unsaved form reached the store.
        QCOMPARE(storedOrNone(Preferences::apiKey), QStringLiteral("(none)"));
        QCOMPARE(storedOrNone(Preferences::characterId), QStringLiteral("(none)"));
        QVERIFY(savedCharacters().isEmpty());
    }

    void checkSetupOffersConvaisNameOnlyForAnEmptyNameField()
    {
        CheckServers servers;
        servers.convai.defaultReply = FakeHttpServer::convaiCharacter("c-7", "Detective Bot");
        OPEN_SETTINGS();
        enterConvaiSetup(QStringLiteral("key"), QStringLiteral("c-7"));
        // Typed after the ID, because a change of the ID replaces the name field by the stored
        // name, which here is none.
        m_driver->replaceText(QStringLiteral("Character Name (for your reference)"), QStringLiteral("Mine"));
        m_driver->clickControl(QStringLiteral("Check Setup"));
        QTRY_COMPARE(checkLine("convaiCheckResult"), QStringLiteral("Convai: character found: Detective Bot"));
        QVERIFY(!control(QStringLiteral("Use this name")));

        // Emptying the field offers Convai's name, and using it fills the field.
        m_driver->replaceText(QStringLiteral("Character Name (for your reference)"), QString());
        // The offer appears without a second check: the name from the last answer is kept and
        // shown as soon as the field is empty.
        QTRY_VERIFY(control(QStringLiteral("Use this name")));
        m_driver->clickControl(QStringLiteral("Use this name"));
        QTRY_COMPARE(fieldText(QStringLiteral("Character Name (for your reference)")), QStringLiteral("Detective Bot"));
        QTRY_VERIFY(!control(QStringLiteral("Use this name")));
        // Taking the name over fills the field only; the store gets it with the save that follows.
        QCOMPARE(characterName(QStringLiteral("c-7")), QString());

        // The name goes in with the next save, like a typed one.
        m_driver->clickControl(QStringLiteral("Save Settings"));
        QTRY_COMPARE(characterName(QStringLiteral("c-7")), QStringLiteral("Detective Bot"));
    }

    void checkSetupSaysWhatDeepLAnswered_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("useFree");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reason");
        QTest::addColumn<QString>("shown");
        // In these rows a key ending in ":fx" is a Free key and one without it a Pro key. Together
        // with the free-tier box this decides what a 403 means: if key and host do not match, the
        // message says which way to set the box; if they match, the key itself is wrong.
        QTest::newRow("usage") << "dk:fx" << true << 200 << QByteArray("OK")
                               << "DeepL: key works, 180118 of 500000 characters used this month";
        QTest::newRow("Free key on the paid host")
            << "dk:fx" << false << 403 << QByteArray("Forbidden")
            << "DeepL: the key was refused on the paid host. This is a Free key: tick the free-tier box";
        QTest::newRow("Pro key on the free host")
            << "dk" << true << 403 << QByteArray("Forbidden")
            << "DeepL: the key was refused on the free-tier host. This is a Pro key: untick the free-tier box";
        QTest::newRow("wrong Pro key") << "dk" << false << 403 << QByteArray("Forbidden")
                                       << "DeepL: the key was refused; check that it is typed in full";
        QTest::newRow("quota used up") << "dk" << false << 456 << QByteArray("Quota Exceeded")
                                       << "DeepL: the key works, but this month's character quota is used up";
        QTest::newRow("too many requests") << "dk:fx" << true << 429 << QByteArray("Too Many Requests")
                                           << "DeepL: too many requests just now; try again in a minute";
        // An answer came, over the check's cap: once told as "no connection".
        QTest::newRow("usage answer over its cap")
            << "dk:fx" << true << 200 << QByteArray("OK, padded")
            << "DeepL: unexpected answer (Exception: The reply is larger than 0.0625 MiB)";
    }

    void checkSetupSaysWhatDeepLAnswered()
    {
        QFETCH(QString, key);
        QFETCH(bool, useFree);
        QFETCH(int, status);
        QFETCH(QByteArray, reason);
        QFETCH(QString, shown);
        CheckServers servers;
        servers.convai.defaultReply = FakeHttpServer::convaiCharacter("c-7", "Detective Bot");
        // The server that ought to be asked. The other one must see no request at all, which is
        // checked at the end.
        FakeHttpServer &asked = useFree ? servers.deeplFree : servers.deeplPaid;
        if (reason == "OK, padded")
            asked.enqueue(FakeHttpServer::json("{\"padding\": \"" + QByteArray(100 * 1024, 'x') + "\"}"));
        else
            asked.enqueue(status == 200 ? FakeHttpServer::deeplUsage(180118, 500000)
                                        : FakeHttpServer::deeplError(status, reason, "Forbidden"));
        OPEN_SETTINGS();
        enterConvaiSetup(QStringLiteral("key"), QStringLiteral("c-7"));
        m_driver->clickControl(QStringLiteral("DeepL: Save translated copy"));
        QTRY_VERIFY(control(QStringLiteral("DeepL API Key")));
        m_driver->replaceText(QStringLiteral("DeepL API Key"), key);
        // The box's label contains the host actually in use, which is the local server during this
        // test, so the text is built from the endpoint and not written out.
        if (!useFree)
            m_driver->clickControl(QStringLiteral("Use %1 (Free tier)").arg(Endpoints::deeplFreeApi().host()));

        m_driver->clickControl(QStringLiteral("Check Setup"));
        QTRY_COMPARE(checkLine("deeplCheckResult"), shown);
        // The two services are asked independently and their answers may come in either order, so
        // each line has its own wait.
        QTRY_COMPARE(checkLine("convaiCheckResult"), QStringLiteral("Convai: character found: Detective Bot"));

        QCOMPARE(asked.requests.size(), 1);
        QCOMPARE((useFree ? servers.deeplPaid : servers.deeplFree).requests.size(), 0);
        QCOMPARE(asked.requests.first().method, QByteArray("GET"));
        QCOMPARE(asked.requests.first().path, QByteArray("/v2/usage"));
        QCOMPARE(asked.requests.first().headers.value("authorization"), "DeepL-Auth-Key " + key.toUtf8());
        QCOMPARE(storedOrNone(Preferences::deeplApiKey), QStringLiteral("(none)"));
    }

    void checkSetupKeepsThePageUsableAndShowsOnlyTheNewestAnswer()
    {
        CheckServers servers;
        FakeHttpServer::Reply late = FakeHttpServer::convaiCharacter("c-7", "Old Answer");
        late.delayMs = 1500;
        // The replies are handed out in the order they are queued: the first check gets the slow
        // "Old Answer", the second the quick "New Answer".
        servers.convai.enqueue(late);
        servers.convai.enqueue(FakeHttpServer::convaiCharacter("c-7", "New Answer"));
        OPEN_SETTINGS();
        enterConvaiSetup(QStringLiteral("first-key"), QStringLiteral("c-7"));

        m_driver->clickControl(QStringLiteral("Check Setup"));
        QTRY_VERIFY(control(QStringLiteral("Check Setup"))->property("busy").toBool());
        m_driver->clickControl(QStringLiteral("Check Setup")); // does nothing while one runs
        m_driver->replaceText(QStringLiteral("Initial Prompt"), QStringLiteral("typed meanwhile"));
        QCOMPARE(fieldText(QStringLiteral("Initial Prompt")), QStringLiteral("typed meanwhile"));
        // One request after two clicks shows that the second click was ignored while the first
        // check was running.
        QTRY_COMPARE(servers.convai.requests.size(), 1);

        // A new key drops the check under way; the late answer to it changes nothing.
        m_driver->replaceText(QStringLiteral("API Key"), QStringLiteral("second-key"));
        // Checked without a wait: changing the key must end the running check at once, not when
        // its answer comes in.
        QVERIFY(!control(QStringLiteral("Check Setup"))->property("busy").toBool());
        m_driver->clickControl(QStringLiteral("Check Setup"));
        QTRY_COMPARE(checkLine("convaiCheckResult"), QStringLiteral("Convai: character found: New Answer"));
        QCOMPARE(servers.convai.requests.size(), 2);
        QCOMPARE(servers.convai.requests.last().headers.value("convai-api-key"), QByteArray("second-key"));
        // Waits 1500 + 300 = 1800 ms, longer than the delay of the first reply, so that the old
        // answer has had its chance to overwrite the new one.
        QTest::qWait(late.delayMs + 300);
        QCOMPARE(checkLine("convaiCheckResult"), QStringLiteral("Convai: character found: New Answer"));

        // An answer arriving after the page has gone touches nothing.
        servers.convai.enqueue(late);
        m_driver->clickControl(QStringLiteral("Check Setup"));
        // The request has to be on its way before the page is left, or there would be no late
        // answer to test with. After that the wait lets it arrive while the page is gone.
        QTRY_COMPARE(servers.convai.requests.size(), 3);
        goBack();
        QTest::qWait(late.delayMs + 300);
        QCOMPARE(storedOrNone(Preferences::apiKey), QStringLiteral("(none)"));
    }

    void checkSetupGivesUpOnASilentServer()
    {
        CheckServers servers;
        FakeHttpServer::Reply silent;
        silent.hang = true;
        servers.convai.enqueue(silent);
        // Shortens the limit so that the test does not sit through the real one; 500 ms is what
        // the message gives as 0.5 seconds. The guard puts the normal limit back even if a check
        // fails.
        SetupCheckState::setTimeLimitForTests(std::chrono::milliseconds(500));
        const auto restore = qScopeGuard([] { SetupCheckState::setTimeLimitForTests(SetupCheckState::timeLimit); });
        OPEN_SETTINGS();
        enterConvaiSetup(QStringLiteral("key"), QStringLiteral("c-7"));
        m_driver->clickControl(QStringLiteral("Check Setup"));
        QTRY_COMPARE(checkLine("convaiCheckResult"),
                     QStringLiteral("Convai: no connection (The request timed out after 0.5 seconds)"));
        // A check that timed out must also free the button, so that the user can try again.
        QVERIFY(!control(QStringLiteral("Check Setup"))->property("busy").toBool());
    }
};

// The .moc file included below holds the generated code for the Q_OBJECT classes of this source.
// As they are defined here and not in a header, it has to be included after them, or their slots
// could not be found.
PARLAVOX_TEST_MAIN(TestSettingsScreen)

#include "tst_settings_screen.moc"

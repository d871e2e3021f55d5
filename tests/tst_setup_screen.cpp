// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/notifier.h"
#include "services/convai_service.h"
#include "services/preference_keys.h"
#include "services/preference_store.h"
#include "support/await_task.h"
#include "support/memory_secret_backend.h"
#include "support/quick_driver.h"
#include "support/test_environment.h"

#include <QAccessibleActionInterface>
#include <QGuiApplication>
#include <QPointer>
#include <QTest>

namespace {

using TestEnvironment::store;

// Tells a missing key from one stored as an empty text: a key the store does not contain comes
// back as the marker "<absent>", so a test can prove that nothing was written at all.
QString storedText(const PreferenceKey &key)
{
    return awaitTask(store().contains(key)) ? awaitTask(store().text(key)) : QStringLiteral("<absent>");
}

// Reads the list through a ConvaiService made for this one call, not through the instance a test
// used for seeding.
QStringList savedCharacters()
{
    return awaitTask(std::make_shared<ConvaiService>()->getSavedCharacters());
}

} // namespace

// Drives the setup page as a user would, by accessible names, then checks three results: the
// notifier, the current page and the stored preferences. Qt Test calls init() and cleanup() around
// every test function and every data row, so no row sees the window of another.
class TestSetupScreen : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QuickDriver> m_driver;

    QuickDriver &driver() { return *m_driver; }

    // An empty argument leaves its field untouched, while a blank one such as "   " is not empty
    // and is really typed. The validation rows need both cases.
    void fillIn(const QString &apiKey, const QString &characterId)
    {
        if (!apiKey.isEmpty())
            driver().type(driver().byAccessibleName(QStringLiteral("Convai API Key"), QAccessible::EditableText),
                          apiKey);
        if (!characterId.isEmpty())
            driver().type(driver().byAccessibleName(QStringLiteral("Character ID"), QAccessible::EditableText),
                          characterId);
    }

    void pressStart() { driver().click(driver().byAccessibleName(QStringLiteral("Start Chatting"))); }

private Q_SLOTS:
    void init()
    {
        // The store is reset before the driver is built, so the page comes up against the reset
        // store. The notifier is one shared instance that outlives each test; without the
        // dismissal an earlier message could satisfy a later check.
        TestEnvironment::resetStore();
        Notifier::instance()->dismiss();
        m_driver = std::make_unique<QuickDriver>();
        QVERIFY(driver().waitForPage(QStringLiteral("setupScreen")));
    }

    void cleanup() { m_driver.reset(); }

    void validationComesBeforeAnyStoring_data()
    {
        QTest::addColumn<QString>("apiKey");
        QTest::addColumn<QString>("characterId");
        QTest::addColumn<QString>("message");
        // With both fields empty only the key message is expected, which fixes the order of the
        // checks: key first, then character.
        QTest::newRow("both empty") << QString() << QString() << "Please enter your API key";
        QTest::newRow("blank key") << "   "
                                   << "char-1"
                                   << "Please enter your API key";
        QTest::newRow("no character") << "key-1" << QString() << "Please enter a character ID";
        QTest::newRow("blank character") << "key-1"
                                         << "  "
                                         << "Please enter a character ID";
    }

    void validationComesBeforeAnyStoring()
    {
        QFETCH(QString, apiKey);
        QFETCH(QString, characterId);
        QFETCH(QString, message);
        fillIn(apiKey, characterId);
        pressStart();

        // Checked without polling, so the validation message has to be up by the time the press
        // returns.
        QVERIFY(Notifier::instance()->isShown());
        QCOMPARE(Notifier::instance()->text(), message);
        QCOMPARE(Notifier::instance()->kind(), Notifier::Error);
        // The checks below expect that nothing happened. The pause gives a wrongly started save or
        // page change time to show up before they run.
        QTest::qWait(50);
        QCOMPARE(driver().currentPage()->objectName(), QStringLiteral("setupScreen"));
        QCOMPARE(storedText(Preferences::apiKey), QStringLiteral("<absent>"));
        QCOMPARE(storedText(Preferences::characterId), QStringLiteral("<absent>"));
        QVERIFY(driver().byAccessibleName(QStringLiteral("Start Chatting"))->isEnabled());
    }

    void successStoresTrimmedValuesAndLeavesNoWayBack_data()
    {
        QTest::addColumn<QStringList>("savedBefore");
        QTest::addColumn<QStringList>("savedAfter");
        // A new id goes to the end of the list; an id already there keeps its place and is not
        // added twice.
        QTest::newRow("new character") << QStringList{"other"} << QStringList{"other", "char-1"};
        QTest::newRow("already saved") << QStringList{"char-1", "other"} << QStringList{"char-1", "other"};
    }

    void successStoresTrimmedValuesAndLeavesNoWayBack()
    {
        QFETCH(QStringList, savedBefore);
        QFETCH(QStringList, savedAfter);
        auto service = std::make_shared<ConvaiService>();
        for (const QString &id : savedBefore)
            awaitTask(service->saveCharacter(id));

        // The padding mixes spaces and a tab: "\tchar-1  " must be stored as "char-1". In the
        // second row the trimmed id must also match the saved one, or the list would grow to
        // three.
        fillIn(QStringLiteral("  key-1 "), QStringLiteral("\tchar-1  "));
        pressStart();

        QVERIFY(driver().waitForPage(QStringLiteral("chatScreen")));
        // A depth of 1 means the chat took the place of the setup page instead of being stacked on
        // it.
        QCOMPARE(driver().stackDepth(), 1);
        QCOMPARE(Notifier::instance()->text(), QStringLiteral("Setup completed successfully!"));
        QCOMPARE(Notifier::instance()->kind(), Notifier::Success);
        QCOMPARE(storedText(Preferences::apiKey), QStringLiteral("key-1"));
        QCOMPARE(storedText(Preferences::characterId), QStringLiteral("char-1"));
        QCOMPARE(savedCharacters(), savedAfter);
        // The new chat has no back control: nothing lies beneath it.
        QVERIFY(!driver().byAccessibleName(QStringLiteral("Back")));
    }

    // The setup page is still drawn while it gives way; a press on it then
    // (here a screen reader's, which no transition moves) opens no second chat.
    void aPressWhileThePageLeavesOpensNoSecondChat()
    {
        fillIn(QStringLiteral("key-1"), QStringLiteral("char-1"));
        // Looked up before the first press, while the setup page is still current. QPointer turns
        // null if the button is destroyed, so the later check fails cleanly instead of using a
        // dangling pointer.
        QPointer<QQuickItem> start = driver().byAccessibleName(QStringLiteral("Start Chatting"));
        pressStart();
        QTRY_VERIFY(driver().currentPage() && driver().currentPage()->objectName() == QStringLiteral("chatScreen"));
        QVERIFY(start);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(start);
        QVERIFY(accessible && accessible->actionInterface());
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());

        QVERIFY(driver().waitForPage(QStringLiteral("chatScreen")));
        // Leaves time for a second chat to open, which would otherwise go unnoticed by the depth
        // check.
        QTest::qWait(300);
        QCOMPARE(driver().stackDepth(), 1);
    }

    void aStoreFailureIsShownAndTheScreenStays()
    {
        TestEnvironment::secrets()->available = false;
        fillIn(QStringLiteral("key-1"), QStringLiteral("char-1"));
        pressStart();

        // Polled because the failure may arrive after the press returns. Only the start of the
        // message is compared, so the detail after the prefix may vary.
        QTRY_VERIFY(Notifier::instance()->text().startsWith(QStringLiteral("Error saving settings: Exception: ")));
        QCOMPARE(Notifier::instance()->kind(), Notifier::Error);
        QTRY_VERIFY(driver().byAccessibleName(QStringLiteral("Start Chatting"))->isEnabled());
        QCOMPARE(driver().currentPage()->objectName(), QStringLiteral("setupScreen"));
        // The typed text must survive the failure; the retry below presses the button without
        // filling in anything again.
        QCOMPARE(driver()
                     .byAccessibleName(QStringLiteral("Character ID"), QAccessible::EditableText)
                     ->property("text")
                     .toString(),
                 QStringLiteral("char-1"));

        // A second try once the store is back goes through.
        TestEnvironment::secrets()->available = true;
        pressStart();
        QVERIFY(driver().waitForPage(QStringLiteral("chatScreen")));
        QCOMPARE(savedCharacters(), QStringList{QStringLiteral("char-1")});
    }

    void theEyeButtonOnlyChangesMasking()
    {
        QQuickItem *field = driver().byAccessibleName(QStringLiteral("Convai API Key"), QAccessible::EditableText);
        driver().type(field, QStringLiteral("secret"));
        // Reads the property afresh on each call, so every comparison sees the state after the
        // latest click.
        const auto echoMode = [&] { return field->property("echoMode").toInt(); };
        const int normalMode = 0; // TextInput.Normal
        const int passwordMode = 2; // TextInput.Password
        QCOMPARE(echoMode(), passwordMode);

        driver().click(driver().byAccessibleName(QStringLiteral("Show API key")));
        QCOMPARE(echoMode(), normalMode);
        // The button's accessible name changes with the state, so finding it under "Hide API key"
        // also depends on the first click having worked.
        driver().click(driver().byAccessibleName(QStringLiteral("Hide API key")));
        QCOMPARE(echoMode(), passwordMode);
        QCOMPARE(field->property("text").toString(), QStringLiteral("secret"));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included below it;
// Qt Test finds the private slots through that meta-object.
PARLAVOX_TEST_MAIN(TestSetupScreen)

#include "tst_setup_screen.moc"

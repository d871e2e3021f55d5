// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/notifier.h"
#include "services/preference_keys.h"
#include "services/preference_store.h"
#include "services/study_lock.h"
#include "support/await_task.h"
#include "support/memory_secret_backend.h"
#include "support/quick_driver.h"
#include "support/test_environment.h"

#include <QCoroTask>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>

// Starts the program's window over prepared stored values and checks which page it settles on:
// setup, chat, or the start-up page held by a failure or a PIN. The order inside a case matters:
// preferences and secrets are written first, then the store is reloaded or the credential backend
// shut off, and only then is a QuickDriver made, whose window is routed by what it finds. The
// store, the secret backend and the notifier outlive a case, so init() puts the store and the
// notifier back. A stack depth of 1 shows that start-up was left for good.
class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each case and each data row. A notice left showing by an earlier
    // case would otherwise satisfy isShown() in a later one.
    void init()
    {
        TestEnvironment::resetStore();
        Notifier::instance()->dismiss();
    }

    // A null string in a row means that the value is not written at all, which differs from
    // writing a blank one.
    void routesByTheStoredValues_data()
    {
        QTest::addColumn<QString>("apiKey");
        QTest::addColumn<QString>("characterId");
        QTest::addColumn<QString>("page");
        QTest::newRow("empty store") << QString() << QString() << "setupScreen";
        QTest::newRow("key only") << "key" << QString() << "setupScreen";
        QTest::newRow("character only") << QString() << "char"
                                        << "setupScreen";
        // Three spaces still count as a stored key, so nothing on the way to the routing may trim
        // them to an empty text.
        QTest::newRow("blank key and a character") << "   "
                                                   << "char"
                                                   << "chatScreen";
        QTest::newRow("both") << "key"
                              << "char"
                              << "chatScreen";
    }

    void routesByTheStoredValues()
    {
        QFETCH(QString, apiKey);
        QFETCH(QString, characterId);
        QFETCH(QString, page);
        if (!apiKey.isNull())
            awaitTask(PreferenceStore::instance().setText(Preferences::apiKey, apiKey));
        if (!characterId.isNull())
            awaitTask(PreferenceStore::instance().setText(Preferences::characterId, characterId));
        // Makes the store take its values afresh before the window exists, as a new run of the
        // program would.
        PreferenceStore::instance().reload();

        QuickDriver driver;
        QCOMPARE(driver.window()->title(), QStringLiteral("Parlavox"));
        QVERIFY(driver.waitForPage(page));
        // Replaced, not pushed: nothing lies beneath, so going back cannot reach start-up.
        QCOMPARE(driver.stackDepth(), 1);
    }

    // With no PIN set, a failed read does lead to setup, and the reason is told in a notice over
    // it.
    void anUnreadableCredentialStoreIsReportedAndLeadsToSetup()
    {
        TestEnvironment::secrets()->available = false;
        QuickDriver driver;
        QVERIFY(driver.waitForPage(QStringLiteral("setupScreen")));
        QVERIFY(Notifier::instance()->isShown());
        QCOMPARE(Notifier::instance()->kind(), Notifier::Error);
        // Just the prefix is fixed; the rest comes from the failure and is printed if the check
        // does not hold.
        QVERIFY2(Notifier::instance()->text().startsWith("Error loading settings: Exception: "),
                 qPrintable(Notifier::instance()->text()));
    }

    // Behind a researcher PIN the setup form, which stores a new key and
    // character, is not where a failed read leads: the failure stays on the
    // start-up page with "Retry", which goes on once the store answers.
    void withAPinSetAFailedLoadOffersRetryInsteadOfSetup()
    {
        awaitTask(PreferenceStore::instance().setFlag(Preferences::researcherPinSet, true));
        awaitTask(PreferenceStore::instance().setText(Preferences::characterId, QStringLiteral("char")));
        // Put straight into the in-memory backend, under the name the store uses for it. This has
        // to come before the backend is shut off and the store reloaded, so that the load at
        // start-up meets the failure.
        TestEnvironment::secrets()->secrets.insert(Preferences::apiKey.key(), QStringLiteral("key"));
        TestEnvironment::secrets()->available = false;
        PreferenceStore::instance().reload();

        QuickDriver driver;
        QTRY_VERIFY(driver.control(QStringLiteral("Retry")));
        // Leaves time for a late move to another page; without it the next check could pass before
        // a wrong jump to setup happened.
        QTest::qWait(300);
        QCOMPARE(driver.currentPage()->objectName(), QStringLiteral("startupScreen"));
        QQuickItem *failure = driver.byObjectName(QStringLiteral("startupFailure"));
        QVERIFY(failure);
        QVERIFY2(failure->property("text").toString().startsWith("Error loading settings: Exception: "),
                 qPrintable(failure->property("text").toString()));
        QVERIFY(!driver.byObjectName(QStringLiteral("startupProgress")));

        // The backend is still shut: this try must end on the same page with the same offer.
        driver.click(driver.control(QStringLiteral("Retry")));
        QTRY_VERIFY(driver.control(QStringLiteral("Retry")));
        QCOMPARE(driver.currentPage()->objectName(), QStringLiteral("startupScreen"));

        TestEnvironment::secrets()->available = true;
        driver.click(driver.control(QStringLiteral("Retry")));
        QVERIFY(driver.waitForPage(QStringLiteral("chatScreen")));
        QCOMPARE(driver.stackDepth(), 1);
        // The failed loads must not have cleared or replaced the key.
        QCOMPARE(TestEnvironment::secrets()->secrets.value(Preferences::apiKey.key()), QStringLiteral("key"));
    }
    // A truncated file is still there but unreadable, a missing one is simply gone; only the first
    // is expected to log a message.
    void aLostPreferenceFileWithAPinStillAsksForIt_data()
    {
        QTest::addColumn<bool>("truncated");
        QTest::newRow("cut in half") << true;
        QTest::newRow("missing") << false;
    }

    // The mark goes with the file, the digest stays in the credential store:
    // the setup form, which would store any key and character, and the
    // settings behind it, open only for the PIN.
    void aLostPreferenceFileWithAPinStillAsksForIt()
    {
        QFETCH(bool, truncated);
        PreferenceStore &store = PreferenceStore::instance();
        awaitTask(store.setText(Preferences::characterId, QStringLiteral("char")));
        awaitTask(store.setText(Preferences::apiKey, QStringLiteral("key")));
        awaitTask(StudyLock::setPin(QStringLiteral("2468")));
        QFile file(store.filePath());
        if (truncated) {
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.resize(file.size() / 2));
            file.close();
            // ignoreMessage() also demands the message: the case fails if the reload does not log
            // it.
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Preferences file was unreadable")));
        } else {
            QVERIFY(file.remove());
        }
        // Without this the store could go on with the values it held before the file was damaged.
        store.reload();

        QuickDriver driver;
        QTRY_VERIFY(driver.openDialog(QStringLiteral("pinDialog")));
        QCOMPARE(driver.currentPage()->objectName(), QStringLiteral("startupScreen"));
        // Keys go to the focused item, so focus is awaited first. Ctrl+A selects what an earlier
        // try left, so the new PIN replaces it.
        const auto tryPin = [&](const QString &pin) {
            QQuickItem *field = driver.byObjectName(QStringLiteral("pinField"));
            QTRY_VERIFY(field && field->hasActiveFocus());
            driver.pressKey(Qt::Key_A, Qt::ControlModifier);
            driver.typeKeys(pin);
            driver.pressKey(Qt::Key_Return);
        };
        // Gives an empty text while the message item does not exist, so the caller can poll it.
        const auto pinMessage = [&] {
            QQuickItem *message = driver.byObjectName(QStringLiteral("pinMessage"));
            return message ? message->property("text").toString() : QString();
        };
        tryPin(QStringLiteral("1357"));
        QTRY_COMPARE(pinMessage(), QStringLiteral("Wrong PIN"));
        driver.clickControl(QStringLiteral("Cancel"), driver.openDialog(QStringLiteral("pinDialog")));
        QTRY_VERIFY(!driver.openDialog(QStringLiteral("pinDialog")));
        QTest::qWait(200);
        QCOMPARE(driver.currentPage()->objectName(), QStringLiteral("startupScreen"));
        QCOMPARE(driver.byObjectName(QStringLiteral("startupFailure"))->property("text").toString(),
                 QStringLiteral("The settings are missing, but a researcher PIN is set. Enter the PIN to set up "
                                "the program again."));
        // The settings behind the chat ask for it too.
        QVERIFY(awaitTask(StudyLock::isSet()));

        // Cancelling is not final: Retry asks again, and the right PIN leads to setup, not chat,
        // as the stored character went with the file.
        driver.clickControl(QStringLiteral("Retry"));
        QTRY_VERIFY(driver.openDialog(QStringLiteral("pinDialog")));
        tryPin(QStringLiteral("2468"));
        QVERIFY(driver.waitForPage(QStringLiteral("setupScreen")));
        QCOMPARE(driver.stackDepth(), 1);
    }
};

PARLAVOX_TEST_MAIN(TestStartup)

#include "tst_startup.moc"

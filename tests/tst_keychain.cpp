// SPDX-License-Identifier: GPL-3.0-or-later
// Runs against the real credential store (gnome-keyring in a private D-Bus session).
#include "app/notifier.h"
#include "app/platform_registration.h"
#include "services/convai_service.h"
#include "services/keychain_secret_backend.h"
#include "services/preference_keys.h"
#include "services/preference_store.h"
#include "support/await_task.h"
#include "support/quick_driver.h"
#include "support/test_environment.h"

#include <QCoroTask>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>

#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
// wincred.h needs the types windows.h declares.
#include <wincred.h>
#endif

// Writes API keys through the preference store into the system's own credential store, reads them
// back, looks for them in the files on disk and finally clears them. The slots share one store and
// one service name, and Qt Test runs them in declaration order, so the clearing comes last and
// works on what the earlier slots saved. The case without a Secret Service needs another session
// bus, so the program starts itself again there as a child, and the parent judges its exit code
// and what it printed.
class TestKeychain : public QObject
{
    Q_OBJECT

    const QString m_service = QStringLiteral("Parlavox test %1").arg(QCoreApplication::applicationPid());

private Q_SLOTS:
    void initTestCase()
    {
        // The process id in the service name keeps these entries apart from those of the installed
        // program and of other runs.
        PreferenceStore::instance().setSecretBackend(std::make_shared<KeychainSecretBackend>(m_service));
    }

    void apiKeysRoundTripThroughTheSystemStoreAndNeverReachAFile()
    {
        // The process id keeps a value left by another run from passing as this one's; the letter
        // outside ASCII shows that the store keeps the encoding.
        const QString apiKey = QStringLiteral("convai-key-%1-æ").arg(QCoreApplication::applicationPid());
        const QString deeplKey = QStringLiteral("deepl-key-%1:fx").arg(QCoreApplication::applicationPid());
        auto writer = std::make_shared<ConvaiService>();
        awaitTask(writer->saveSettings(apiKey, QStringLiteral("character-1")));
        awaitTask(PreferenceStore::instance().setText(Preferences::deeplApiKey, deeplKey));

        PreferenceStore::instance().reload();
        // A second service has none of the writer's fields, so a matching key must have come
        // through the store.
        auto reader = std::make_shared<ConvaiService>();
        awaitTask(reader->loadSettings());
        QCOMPARE(reader->apiKey(), apiKey);
        QCOMPARE(reader->characterId(), QStringLiteral("character-1"));
        QCOMPARE(awaitTask(PreferenceStore::instance().text(Preferences::deeplApiKey)), deeplKey);

        // Without QDir::Hidden the search would pass over dot files and everything inside dot
        // folders.
        QDirIterator files(TestEnvironment::home(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            QVERIFY2(!bytes.contains(apiKey.toUtf8()) && !bytes.contains(deeplKey.toUtf8()),
                     qPrintable(file.fileName()));
        }
    }

    // The user learns that the credential store is missing, in words, and is
    // taken to the setup screen; nothing is shown in place of the key.
    void aMissingSecretServiceIsReportedInWords()
    {
#ifndef Q_OS_LINUX
        QSKIP("a desktop session bus is Linux's");
#else
        QProcess child;
        // dbus-run-session ends with the exit code of the command after "--", so the check below
        // sees the child's own result.
        child.start(QStringLiteral("dbus-run-session"),
                    {QStringLiteral("--config-file=" PARLAVOX_BUS_WITHOUT_SERVICES), QStringLiteral("--"),
                     QCoreApplication::applicationFilePath(), QStringLiteral("--start-without-secret-service")});
        QVERIFY(child.waitForFinished(60000));
        QVERIFY2(child.exitCode() == 0, child.readAllStandardError().constData());
        const QString shown = QString::fromUtf8(child.readAllStandardOutput());
        const QString prefix =
            QStringLiteral("Error loading settings: Exception: The system credential store is not available (");
        // The reason in the brackets must have at least 10 characters: with 9, the closing bracket
        // makes the size prefix + 10, which fails.
        QVERIFY2(shown.startsWith(prefix) && shown.endsWith(QLatin1Char(')')) && shown.size() > prefix.size() + 10,
                 qPrintable(shown));
#endif
    }

    // Credential Manager keeps one flat list of names for every program.
    void windowsCredentialsAreNamedAfterTheProgram()
    {
#ifndef Q_OS_WIN
        QSKIP("Credential Manager only");
#else
        awaitTask(PreferenceStore::instance().setText(Preferences::apiKey, QStringLiteral("named-key")));
        const QString target = m_service + QStringLiteral("/api_key");
        PCREDENTIALW credential = nullptr;
        QVERIFY(CredReadW(reinterpret_cast<const wchar_t *>(target.utf16()), CRED_TYPE_GENERIC, 0, &credential));
        // CredReadW allocates the credential, and the caller has to release it; a failed read has
        // already left the slot at QVERIFY.
        CredFree(credential);
#endif
    }

    // Run alone, this slot would find no secrets to remove and prove little.
    void clearingTheStoreRemovesTheSecrets()
    {
        awaitTask(PreferenceStore::instance().clear());
        auto reader = std::make_shared<ConvaiService>();
        awaitTask(reader->loadSettings());
        QCOMPARE(reader->apiKey(), QString());
        QVERIFY(!awaitTask(PreferenceStore::instance().contains(Preferences::deeplApiKey)));
    }
};

// A child started on a session bus without any Secret Service: the program's
// own start-up with the real credential store, as on a desktop without a
// keyring. Prints what the window then tells the user.
int startWithoutSecretService()
{
    registerPlatformFacilities();
    awaitTask(PreferenceStore::instance().setText(Preferences::characterId, QStringLiteral("c1")));
    QuickDriver driver;
    // Both waits poll the event loop; if either times out, nothing is printed and the result is 1.
    if (!driver.waitForPage(QStringLiteral("setupScreen"), 30000)
        || !QTest::qWaitFor([] { return Notifier::instance()->isShown(); }, 30000))
        return 1;
    // No line feed follows, because the parent expects the closing bracket to be the last
    // character.
    std::fputs(Notifier::instance()->text().toUtf8().constData(), stdout);
    return 0;
}

int main(int argc, char *argv[])
{
    TestEnvironment::prepare();
    QGuiApplication app(argc, argv);
    // Handled before qExec, which would reject the switch as an unknown option.
    if (argc == 2 && qstrcmp(argv[1], "--start-without-secret-service") == 0)
        return TestEnvironment::finishRun(startWithoutSecretService());
    TestEnvironment::finish();
    TestKeychain test;
    return TestEnvironment::finishRun(QTest::qExec(&test, argc, argv));
}

#include "tst_keychain.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Runs against the real credential store (gnome-keyring in a private D-Bus session).
#include "services/convai_service.h"
#include "services/keychain_secret_backend.h"
#include "services/preference_store.h"
#include "support/await_task.h"
#include "support/test_environment.h"

#include <QCoroTask>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#include <wincred.h>
#endif

class TestKeychain : public QObject
{
    Q_OBJECT

    const QString m_service = QStringLiteral("Parlavox test %1").arg(QCoreApplication::applicationPid());

private Q_SLOTS:
    void initTestCase()
    {
        PreferenceStore::instance().setSecretBackend(std::make_shared<KeychainSecretBackend>(m_service));
    }

    void apiKeysRoundTripThroughTheSystemStoreAndNeverReachAFile()
    {
        const QString apiKey = QStringLiteral("convai-key-%1-æ").arg(QCoreApplication::applicationPid());
        const QString deeplKey = QStringLiteral("deepl-key-%1:fx").arg(QCoreApplication::applicationPid());
        auto writer = std::make_shared<ConvaiService>();
        awaitTask(writer->saveSettings(apiKey, QStringLiteral("character-1")));
        awaitTask(PreferenceStore::instance().setText(QStringLiteral("deepl_api_key"), deeplKey));

        PreferenceStore::instance().reload();
        auto reader = std::make_shared<ConvaiService>();
        awaitTask(reader->loadSettings());
        QCOMPARE(reader->apiKey(), apiKey);
        QCOMPARE(reader->characterId(), QStringLiteral("character-1"));
        QCOMPARE(awaitTask(PreferenceStore::instance().text(QStringLiteral("deepl_api_key"))).value_or(QString()),
                 deeplKey);

        QDirIterator files(TestEnvironment::home(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            QVERIFY2(!bytes.contains(apiKey.toUtf8()) && !bytes.contains(deeplKey.toUtf8()), qPrintable(file.fileName()));
        }
    }

    // Credential Manager keeps one flat list of names for every program.
    void windowsCredentialsAreNamedAfterTheProgram()
    {
#ifndef Q_OS_WIN
        QSKIP("Credential Manager only");
#else
        awaitTask(PreferenceStore::instance().setText(QStringLiteral("api_key"), QStringLiteral("named-key")));
        const QString target = m_service + QStringLiteral("/api_key");
        PCREDENTIALW credential = nullptr;
        QVERIFY(CredReadW(reinterpret_cast<const wchar_t *>(target.utf16()), CRED_TYPE_GENERIC, 0, &credential));
        CredFree(credential);
#endif
    }

    void clearingTheStoreRemovesTheSecrets()
    {
        awaitTask(PreferenceStore::instance().clear());
        auto reader = std::make_shared<ConvaiService>();
        awaitTask(reader->loadSettings());
        QCOMPARE(reader->apiKey(), QString());
        QVERIFY(!awaitTask(PreferenceStore::instance().text(QStringLiteral("deepl_api_key"))).has_value());
    }
};

PARLAVOX_TEST_MAIN(TestKeychain)

#include "tst_keychain.moc"

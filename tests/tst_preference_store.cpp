// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/settings.h"
#include "services/convai_service.h"
#include "services/failure.h"
#include "services/preference_keys.h"
#include "services/preference_store.h"
#include "services/storage_service.h"
#include "support/await_task.h"
#include "support/child_process.h"
#include "support/memory_secret_backend.h"
#include "support/test_environment.h"
#include "support/test_files.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <functional>

namespace {

using TestEnvironment::store;

// Reads the file itself rather than asking the store, so a test sees what really reached the disk.
// A file that cannot be opened, does not parse or holds no object at its root all give an empty
// object, and a lookup in that gives 0 or an empty value. A test that must tell these cases apart
// parses the file on its own.
QJsonObject fileContent()
{
    QFile file(TestEnvironment::preferencesPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Puts bytes in place behind the store's back, so callers run store().reload() afterwards. QVERIFY
// leaves only the function it stands in: after a failure here the test is marked as failed but its
// body runs on.
void writeRawFile(const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(TestEnvironment::preferencesPath()).absolutePath());
    QFile file(TestEnvironment::preferencesPath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Child mode: write `count` values under the number key named `key` as fast as possible.
int writeLoop(const QString &key, int count)
{
    try {
        // The count starts at 1, so the first write already differs from the 0 that fileContent()
        // yields for an absent key. The last value written equals `count`: a run with 7 ends with
        // 7 in the file.
        for (int i = 1; i <= count; ++i)
            awaitTask(store().setNumber(TestEnvironment::preferenceNamed(key), i));
    } catch (const std::exception &e) {
        // The parent judges the run by the exit code. The text goes out for its failure message,
        // with the number of the write that failed.
        qCritical("write %d failed: %s", count, e.what());
        return 1;
    }
    return 0;
}

} // namespace

// Each private slot is a test that Qt Test finds through the meta-object; a slot ending in _data
// supplies the rows for its namesake. All tests share one process-wide store, one in-memory
// credential store and one preferences file, and the child processes work on that same file. Tests
// call reload() between writing and reading where the value must come from the file and not from
// memory.
class TestPreferenceStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before every test and again before every data row, so no case may count on values
    // another one stored.
    void init() { TestEnvironment::resetStore(); }

    void everyKindRoundTripsThroughTheFile()
    {
        // The text has a letter outside ASCII and quotes, which JSON must escape, so a slip in
        // encoding or escaping shows in the comparison below.
        awaitTask(store().setText(Preferences::characterId, QStringLiteral("Zoë \"7\"")));
        awaitTask(store().setFlag(Preferences::supervisedMode, true));
        awaitTask(store().setNumber(Preferences::experimentDurationMinutes, 30));
        // The empty last entry has to survive: a list written or split without care would come
        // back with two entries instead of three.
        awaitTask(store().setTextList(Preferences::savedCharacters, {"a", "b c", ""}));

        // Without this the reads below could be answered from what the setters left in memory, and
        // the file would go untested.
        store().reload();
        QCOMPARE(awaitTask(store().text(Preferences::characterId)), QStringLiteral("Zoë \"7\""));
        QCOMPARE(awaitTask(store().flag(Preferences::supervisedMode)), true);
        QCOMPARE(awaitTask(store().number(Preferences::experimentDurationMinutes)), 30);
        QCOMPARE(awaitTask(store().textList(Preferences::savedCharacters)), QStringList({"a", "b c", ""}));

        // The typed reads do not show how a value is stored. These checks pin the JSON types, so
        // that 30 is a number in the file and not the text "30".
        const QJsonObject onDisk = fileContent();
        QVERIFY(onDisk.value(Preferences::supervisedMode.key()).isBool());
        QVERIFY(onDisk.value(Preferences::experimentDurationMinutes.key()).isDouble());
        QVERIFY(onDisk.value(Preferences::savedCharacters.key()).isArray());
    }

    // Every key reads as the default the table declares for its kind, and
    // nothing is written on the way.
    void aFreshStoreYieldsEachKeysDeclaredDefault()
    {
        // Walking the whole table covers a key added later without a change here. `declared`
        // carries the default out of the switch, so the untyped value() can be held against the
        // same default as the typed reader.
        for (const PreferenceKey *key : Preferences::all) {
            QVariant declared;
            switch (key->kind) {
            case PreferenceKey::Kind::Text:
                declared = QString::fromLatin1(key->defaultText);
                QCOMPARE(awaitTask(store().text(*key)), declared.toString());
                break;
            case PreferenceKey::Kind::Flag:
                declared = key->defaultFlag;
                QCOMPARE(awaitTask(store().flag(*key)), declared.toBool());
                break;
            case PreferenceKey::Kind::Number:
                declared = qint64(key->defaultNumber);
                QCOMPARE(awaitTask(store().number(*key)), declared.toLongLong());
                break;
            case PreferenceKey::Kind::TextList:
                declared = QStringList();
                QCOMPARE(awaitTask(store().textList(*key)), QStringList());
                break;
            }
            QCOMPARE(awaitTask(store().value(*key)), declared);
            // A reader that stored the default it handed out would turn this true, and the key
            // would then stay at that value even if the table's default changed.
            QVERIFY2(!awaitTask(store().contains(*key)), key->name);
        }
        QVERIFY(!QFile::exists(TestEnvironment::preferencesPath()));
        QVERIFY(TestEnvironment::secrets()->secrets.isEmpty());
    }

    // A slip in the program that reads or writes a key as another kind fails
    // naming the key, and leaves the file and the credential store as they were.
    void anotherKindIsRefusedBothWaysWithoutTouchingTheStore()
    {
        using Kind = PreferenceKey::Kind;
        // One value goes to the file and one to the credential store, so both have content that a
        // wrongly accepted write could disturb.
        awaitTask(store().setText(Preferences::characterId, QStringLiteral("kept")));
        awaitTask(store().setText(Preferences::apiKey, QStringLiteral("secret")));
        // Comparing raw bytes also catches a refused write that rewrote the file with the same
        // values in another layout.
        const QByteArray fileBefore = TestFiles::readAll(TestEnvironment::preferencesPath());
        const auto secretsBefore = TestEnvironment::secrets()->secrets;

        // Calls the reader for `kind` whatever kind the key has. The result is dropped, because
        // only the exception matters to refused().
        const auto readAs = [](Kind kind, const PreferenceKey &key) {
            switch (kind) {
            case Kind::Text:
                awaitTask(store().text(key));
                break;
            case Kind::Flag:
                awaitTask(store().flag(key));
                break;
            case Kind::Number:
                awaitTask(store().number(key));
                break;
            case Kind::TextList:
                awaitTask(store().textList(key));
                break;
            }
        };
        // A value of each kind, and values that would merely convert to one.
        const QList<std::pair<Kind, QVariant>> values = {
            {Kind::Text, QStringLiteral("5")},  {Kind::Flag, true},
            {Kind::Number, qint64(1)},          {Kind::Number, 2},
            {Kind::TextList, QStringList{"a"}}, {Kind::TextList, QVariantList{QStringLiteral("a")}},
        };
        // An invalid variant, a fraction and a list with a number in it fit no kind at all, so
        // these are tried on each key without skipping its own kind.
        const QList<QVariant> neverAValue = {QVariant(), 2.5, QVariantList{1}};

        // True only when a Failure is thrown and its text holds the key in quotes, such as
        // "character_id" with both quote marks. With the quotes a longer key that merely contains
        // the name does not match. An access that goes through gives false.
        const auto refused = [](const PreferenceKey &key, const std::function<void()> &access) {
            try {
                access();
            } catch (const Failure &failure) {
                return failure.text().contains('"' + key.key() + '"');
            }
            return false;
        };
        for (const PreferenceKey *key : Preferences::all) {
            for (const Kind kind : {Kind::Text, Kind::Flag, Kind::Number, Kind::TextList}) {
                // The key's own kind is left out here and in the loop below: that access is
                // legitimate, and the write would change the contents compared at the end.
                if (kind != key->kind)
                    QVERIFY2(refused(*key, [&] { readAs(kind, *key); }), key->name);
            }
            for (const auto &[kind, value] : values) {
                if (kind != key->kind)
                    QVERIFY2(refused(*key, [&] { awaitTask(store().setValue(*key, value)); }),
                             qPrintable(QStringLiteral("%1 took %2").arg(key->key(), value.toString())));
            }
            for (const QVariant &value : neverAValue) {
                QVERIFY2(refused(*key, [&] { awaitTask(store().setValue(*key, value)); }),
                         qPrintable(QStringLiteral("%1 took %2").arg(key->key(), value.toString())));
            }
        }
        QCOMPARE(TestFiles::readAll(TestEnvironment::preferencesPath()), fileBefore);
        QCOMPARE(TestEnvironment::secrets()->secrets, secretsBefore);
        QCOMPARE(awaitTask(store().text(Preferences::characterId)), QStringLiteral("kept"));
        // This key was never set before the refused writes, so it shows that none of them left a
        // value behind in the store.
        QVERIFY(!awaitTask(store().contains(Preferences::supervisedMode)));
    }

    void readersApplyTheirDefaultsOnAnEmptyStore()
    {
        // A service built on an empty store must supply each default itself or through the key
        // table, and its session reads "-1" before any turn. The last check makes sure that none
        // of these reads created the file.
        auto convai = std::make_shared<ConvaiService>();
        awaitTask(convai->loadSettings());
        QCOMPARE(convai->apiKey(), QString());
        QCOMPARE(convai->characterId(), QString());
        QCOMPARE(convai->sessionId(), QStringLiteral("-1"));
        QVERIFY(!convai->isConfigured());
        QCOMPARE(awaitTask(convai->isSupervisedModeEnabled()), false);
        QCOMPARE(awaitTask(convai->isTimedExperimentEnabled()), false);
        QCOMPARE(awaitTask(convai->getExperimentDurationMinutes()), 5);
        QCOMPARE(awaitTask(std::make_shared<StorageService>()->isSavingEnabled()), false);
        QVERIFY(!QFile::exists(TestEnvironment::preferencesPath()));
    }

    void settingsOperationsWriteTheirKeys()
    {
        auto convai = std::make_shared<ConvaiService>();
        awaitTask(convai->saveSettings(QStringLiteral("key-1"), QStringLiteral("char-1")));
        awaitTask(convai->setSupervisedModeEnabled(true));
        awaitTask(convai->setTimedExperimentEnabled(true));
        awaitTask(convai->setExperimentDurationMinutes(15));
        awaitTask(std::make_shared<StorageService>()->setSavingEnabled(true));
        // Checked before any load: saving has to bring the service's own state up to date as well
        // as the store.
        QVERIFY(convai->isConfigured());

        // A second service after a reload holds nothing from the first, so the values below can
        // only have come through the store.
        store().reload();
        auto fresh = std::make_shared<ConvaiService>();
        awaitTask(fresh->loadSettings());
        QCOMPARE(fresh->apiKey(), QStringLiteral("key-1"));
        QCOMPARE(fresh->characterId(), QStringLiteral("char-1"));
        QCOMPARE(awaitTask(fresh->isSupervisedModeEnabled()), true);
        QCOMPARE(awaitTask(fresh->isTimedExperimentEnabled()), true);
        QCOMPARE(awaitTask(fresh->getExperimentDurationMinutes()), 15);
        QCOMPARE(awaitTask(std::make_shared<StorageService>()->isSavingEnabled()), true);
    }

    void aKeyHoldingAnotherKindFailsNamingTheKey_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("key");
        // Each row is valid JSON with a value of the wrong kind, so it gets past the parser and
        // must be caught when the key is read.
        QTest::newRow("text holds a number") << QByteArray(R"({"character_id": 5})") << Preferences::characterId.key();
        QTest::newRow("boolean holds a text")
            << QByteArray(R"({"supervised_mode": "yes"})") << Preferences::supervisedMode.key();
        QTest::newRow("integer holds a fraction")
            << QByteArray(R"({"experiment_duration_minutes": 2.5})") << Preferences::experimentDurationMinutes.key();
        // The first entry is a proper text. One wrong entry is enough to refuse the whole list; it
        // is not dropped or converted.
        QTest::newRow("list holds a number")
            << QByteArray(R"({"saved_characters": ["a", 1]})") << Preferences::savedCharacters.key();
    }

    void aKeyHoldingAnotherKindFailsNamingTheKey()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, key);
        writeRawFile(file);
        store().reload();
        auto convai = std::make_shared<ConvaiService>();
        try {
            // The key picks the reader the program uses for it, so the failure has to travel
            // through the service. The list key is read from the store directly.
            if (key == Preferences::characterId.key())
                awaitTask(convai->loadSettings());
            else if (key == Preferences::supervisedMode.key())
                awaitTask(convai->isSupervisedModeEnabled());
            else if (key == Preferences::experimentDurationMinutes.key())
                awaitTask(convai->getExperimentDurationMinutes());
            else
                awaitTask(store().textList(Preferences::savedCharacters));
            QFAIL("the read did not fail");
        } catch (const Failure &failure) {
            QVERIFY2(failure.text().startsWith("Exception: "), qPrintable(failure.text()));
            QVERIFY2(failure.text().contains('"' + key + '"'), qPrintable(failure.text()));
        }
    }

    void aCorruptFileIsKeptAsideAndTheStoreStartsEmpty()
    {
        // The text breaks off inside `true`, like a file that was only partly written.
        writeRawFile("{\"supervised_mode\": tru");
        store().reload();
        // The expectation has to be in place before the read that triggers the message. Qt Test
        // also fails the case if the message never comes.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("Preferences file was unreadable.*"));
        QVERIFY(!awaitTask(store().contains(Preferences::supervisedMode)));

        const QDir folder = QFileInfo(TestEnvironment::preferencesPath()).dir();
        // The name ends in a part chosen when the file is moved, hence the wildcard. Exactly one
        // match means the file was set aside once.
        const QStringList aside = folder.entryList({"preferences.json.corrupt-*"}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QFile kept(folder.filePath(aside.first()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("{\"supervised_mode\": tru"));

        // After the damaged file is out of the way the store must accept writes and create a new
        // file.
        awaitTask(store().setFlag(Preferences::timedExperimentEnabled, true));
        QCOMPARE(fileContent().value(Preferences::timedExperimentEnabled.key()).toBool(), true);
        QFile::remove(folder.filePath(aside.first()));
    }

    void secretsStayOutOfTheFile()
    {
        auto convai = std::make_shared<ConvaiService>();
        awaitTask(convai->saveSettings(QStringLiteral("convai-secret"), QStringLiteral("char")));
        awaitTask(store().setText(Preferences::deeplApiKey, QStringLiteral("deepl-secret")));

        QCOMPARE(TestEnvironment::secrets()->secrets.value(Preferences::apiKey.key()), QStringLiteral("convai-secret"));
        QCOMPARE(TestEnvironment::secrets()->secrets.value(Preferences::deeplApiKey.key()),
                 QStringLiteral("deepl-secret"));
        QFile file(TestEnvironment::preferencesPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.contains("char"));
        // Both secrets contain this word, so one search covers the Convai key and the DeepL key.
        // The check before it shows that the ordinary setting did reach the file.
        QVERIFY(!bytes.contains("secret"));
        QVERIFY(!bytes.contains(Preferences::apiKey.name));
    }

    void withoutACredentialStoreSavingFailsAndNothingIsWrittenInTheClear()
    {
        // saveSettings() stores a secret and an ordinary value together. When the secret is
        // refused, the character ID must not be written either, so the file has to be absent
        // afterwards and the service not configured.
        TestEnvironment::secrets()->available = false;
        auto convai = std::make_shared<ConvaiService>();
        try {
            awaitTask(convai->saveSettings(QStringLiteral("convai-secret"), QStringLiteral("char")));
            QFAIL("saving succeeded without a credential store");
        } catch (const Failure &failure) {
            QVERIFY2(failure.text().contains("credential store"), qPrintable(failure.text()));
        }
        QVERIFY(!convai->isConfigured());
        QVERIFY(!QFile::exists(TestEnvironment::preferencesPath()));
    }

    void clearRemovesEveryKeyAndBothSecrets()
    {
        auto convai = std::make_shared<ConvaiService>();
        awaitTask(convai->saveSettings(QStringLiteral("k"), QStringLiteral("c")));
        awaitTask(store().setText(Preferences::deeplApiKey, QStringLiteral("d")));
        awaitTask(convai->setSupervisedModeEnabled(true));

        awaitTask(store().clear());
        QVERIFY(TestEnvironment::secrets()->secrets.isEmpty());
        // fileContent() also gives an empty object when there is no file, so this holds whether
        // clear() empties the file or removes it.
        QCOMPARE(fileContent(), QJsonObject());
        store().reload();
        auto fresh = std::make_shared<ConvaiService>();
        awaitTask(fresh->loadSettings());
        QVERIFY(!fresh->isConfigured());
        QCOMPARE(awaitTask(fresh->isSupervisedModeEnabled()), false);
    }

    void aWriterKilledMidWriteLeavesAParseableFile()
    {
        awaitTask(store().setText(Preferences::characterId, QStringLiteral("kept")));
        // The wait before the kill grows by round, 10, 50, 90, 130 and 170 ms, so the kill lands
        // at different points of the write cycle.
        for (int round = 0; round < 5; ++round) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(),
                        {"--write-loop", Preferences::experimentDurationMinutes.key(), "100000"});
            // This is the number the round before left behind, or 0 in the first. The child starts
            // again at 1, which may be lower, so the wait below looks for a change and not for a
            // larger number.
            const int before = fileContent().value(Preferences::experimentDurationMinutes.key()).toInt();
            QVERIFY(child.waitForStarted());
            // Killed while it writes, not before its first write began.
            QTRY_VERIFY_WITH_TIMEOUT(
                fileContent().value(Preferences::experimentDurationMinutes.key()).toInt() != before, 20000);
            QTest::qWait(10 + 40 * round);
            // The child's 100000 writes should far outlast the wait. Had it ended by itself, the
            // kill would hit nothing and the round would prove nothing.
            QVERIFY2(child.state() == QProcess::Running, child.readAllStandardError().constData());
            child.kill(); // SIGKILL
            QVERIFY(child.waitForFinished());

            QFile file(TestEnvironment::preferencesPath());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QJsonParseError error;
            // Parsed here and not through fileContent(), which would turn a torn file into an
            // empty object and hide the parse error.
            const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
            QCOMPARE(error.error, QJsonParseError::NoError);
            QCOMPARE(document.object().value(Preferences::characterId.key()).toString(), QStringLiteral("kept"));
        }
    }

    // A form is saved in one step: a value of the wrong kind refuses the lot
    // before anything is written, and the rest lands in one replacement.
    void severalValuesAreStoredTogetherOrNotAtAll()
    {
        awaitTask(store().setText(Preferences::characterId, QStringLiteral("kept")));
        const QByteArray fileBefore = TestFiles::readAll(TestEnvironment::preferencesPath());
        const auto secretsBefore = TestEnvironment::secrets()->secrets;
        // The wrong value stands last on purpose: code that checked each value just before writing
        // it would already have stored the secret and the text by then.
        const QList<std::pair<PreferenceKey, QVariant>> wrong{
            {Preferences::apiKey, QStringLiteral("new key")},
            {Preferences::characterId, QStringLiteral("new")},
            {Preferences::experimentDurationMinutes, QStringLiteral("ten")},
        };
        QVERIFY_THROWS_EXCEPTION(Failure, awaitTask(store().setValues(wrong)));
        QCOMPARE(TestFiles::readAll(TestEnvironment::preferencesPath()), fileBefore);
        QCOMPARE(TestEnvironment::secrets()->secrets, secretsBefore);

        awaitTask(store().setValues({{Preferences::apiKey, QStringLiteral("new key")},
                                     {Preferences::characterId, QStringLiteral("new")},
                                     {Preferences::supervisedMode, true}}));
        const QJsonObject onDisk = fileContent();
        QCOMPARE(onDisk.value(Preferences::characterId.key()).toString(), QStringLiteral("new"));
        QCOMPARE(onDisk.value(Preferences::supervisedMode.key()).toBool(), true);
        QVERIFY(!onDisk.contains(Preferences::apiKey.key()));
        QCOMPARE(awaitTask(store().text(Preferences::apiKey)), QStringLiteral("new key"));
    }

    // A page's read takes in what another running copy saved since this one
    // last read or wrote the file.
    void aPageReadSeesWhatAnotherCopySaved()
    {
        // This read makes the store take in the file's state before the child changes it. Without
        // it, the later read could be the first one and would see the new value anyway.
        QCOMPARE(awaitTask(store().number(Preferences::experimentDurationMinutes)), 5);
        QProcess other;
        other.start(QCoreApplication::applicationFilePath(),
                    {"--write-loop", Preferences::experimentDurationMinutes.key(), "7"});
        QVERIFY(other.waitForFinished(60000));
        QCOMPARE(other.exitCode(), 0);

        // There is no reload() here: the page's read has to go back to the file by itself. The
        // child wrote 1 to 7, so 7 is the value to find.
        const Settings::Reading reading = awaitTask(Settings::read(Settings::studyKeys()));
        QCOMPARE(reading.values.value(Preferences::experimentDurationMinutes.key()).toInt(), 7);
    }

    void twoRunningCopiesKeepEachOthersKeys()
    {
        // Both children rewrite the same file, each for its own key. If one wrote back a copy read
        // before the other's last change, the other key would end below 60 or be gone.
        QProcess first;
        QProcess second;
        first.start(QCoreApplication::applicationFilePath(),
                    {"--write-loop", Preferences::experimentDurationMinutes.key(), "60"});
        second.start(QCoreApplication::applicationFilePath(),
                     {"--write-loop", Preferences::researcherPinWrongTries.key(), "60"});
        QVERIFY(first.waitForFinished(60000));
        QVERIFY(second.waitForFinished(60000));
        QVERIFY2(first.exitStatus() == QProcess::NormalExit && first.exitCode() == 0,
                 first.readAllStandardError().constData());
        QVERIFY2(second.exitStatus() == QProcess::NormalExit && second.exitCode() == 0,
                 second.readAllStandardError().constData());

        const QJsonObject onDisk = fileContent();
        QCOMPARE(onDisk.value(Preferences::experimentDurationMinutes.key()).toInt(), 60);
        QCOMPARE(onDisk.value(Preferences::researcherPinWrongTries.key()).toInt(), 60);
    }
};

int main(int argc, char *argv[])
{
    // The child branch must come before TestEnvironment::prepare(), or the child would set up
    // surroundings of its own and not work on its parent's file. The four arguments are the
    // program, the switch, the key's name and the count.
    if (argc == 4 && qstrcmp(argv[1], "--write-loop") == 0) {
        // A child started by the tests above: same HOME as its parent.
        QGuiApplication app(argc, argv);
        ChildProcess::prepare();
        return writeLoop(QString::fromLatin1(argv[2]), QByteArray(argv[3]).toInt());
    }
    TestEnvironment::prepare();
    QGuiApplication app(argc, argv);
    TestEnvironment::finish();
    TestPreferenceStore test;
    return TestEnvironment::finishRun(QTest::qExec(&test, argc, argv));
}

#include "tst_preference_store.moc"

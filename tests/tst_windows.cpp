// SPDX-License-Identifier: GPL-3.0-or-later
// What only Windows does to the program, done for real: another program holding
// the log open without sharing it, the hidden attribute, the Credential
// Manager, the known folders (redirected too) and the names the files get on
// disk. The durable append killed at a chosen byte is tst_reliability's, which
// runs on Windows as it is.
#include "app/platform_registration.h"
#include "platform/durable_file.h"
#include "platform/user_folders.h"
#include "services/clock.h"
#include "services/convai_service.h"
#include "services/endpoints.h"
#include "services/log_backlog.h"
#include "services/log_file_name.h"
#include "services/preference_keys.h"
#include "services/preference_store.h"
#include "services/storage_service.h"
#include "support/await_task.h"
#include "support/child_process.h"
#include "support/fake_http_server.h"
#include "support/memory_secret_backend.h"
#include "support/test_environment.h"
#include "support/test_files.h"
#include "support/wine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// These need the types windows.h declares.
#include <knownfolders.h>
#include <shlobj.h>
#include <wincred.h>

using namespace std::chrono_literals;

namespace {

// The day that the clock set in init() reports, so the names of the day's files can be worked out
// in advance.
const QDate kToday(2025, 3, 3);
const QString kParticipant = QStringLiteral("P07");

using TestEnvironment::chatFolder;
using TestEnvironment::store;
using TestFiles::logEntry;
using TestFiles::readAll;

LogBacklog &backlog()
{
    return *LogBacklog::instance();
}

// Gives the string's own null-terminated UTF-16 data, which fits because wchar_t has 16 bits on
// Windows. The pointer lives only as long as `text` is unchanged; for a temporary, that is until
// the end of the full expression.
const wchar_t *wide(const QString &text)
{
    return reinterpret_cast<const wchar_t *>(text.utf16());
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// Brings both sides of a comparison to one spelling: "C:\Users\x\" and "C:/Users/x" come out
// equal.
QString normalised(const QString &path)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(path));
}

QString logIn(const QString &folder, const QString &participant, const QDate &date)
{
    return folder + QLatin1Char('/') + LogFileName::mainLog(participant, date);
}

// A log written on another clock: its times read as ours.
QByteArray withOurTimes(QByteArray log)
{
    // Multiline mode lets ^ and $ match at every line, so only a line that is nothing but a time
    // is replaced, not a time within someone's words.
    static const QRegularExpression time(QStringLiteral("^\\[\\d\\d:\\d\\d:\\d\\d\\]$"),
                                         QRegularExpression::MultilineOption);
    // 09:05:07 is the time of the clock set in init().
    return QString::fromUtf8(log).replace(time, QStringLiteral("[09:05:07]")).toUtf8();
}

// The names in the folder as Windows stores them, not as Qt reports them.
struct OnDisk {
    QString name;
    qint64 size = 0;
    bool operator<(const OnDisk &other) const { return name < other.name; }
};

// Asks FindFirstFileW directly and returns the entries sorted by name. A folder that cannot be
// searched gives an empty list, which then fails the caller's comparison.
std::vector<OnDisk> listedByWindows(const QString &folder)
{
    std::vector<OnDisk> found;
    WIN32_FIND_DATAW data;
    const QString pattern = native(folder) + QStringLiteral("\\*");
    const HANDLE search = FindFirstFileW(wide(pattern), &data);
    if (search == INVALID_HANDLE_VALUE)
        return found;
    do {
        const QString name = QString::fromWCharArray(data.cFileName);
        // The size comes in two 32-bit halves: high 1 and low 5 make 4294967301. The folder's
        // entries for itself and its parent are left out.
        if (name != QStringLiteral(".") && name != QStringLiteral(".."))
            found.push_back({name, (qint64(data.nFileSizeHigh) << 32) | data.nFileSizeLow});
    } while (FindNextFileW(search, &data));
    FindClose(search);
    std::sort(found.begin(), found.end());
    return found;
}

QStringList namesOf(const std::vector<OnDisk> &entries)
{
    QStringList names;
    for (const OnDisk &entry : entries)
        names.append(entry.name);
    return names;
}

QString knownFolder(REFKNOWNFOLDERID id)
{
    PWSTR path = nullptr;
    QString result;
    // DONT_VERIFY returns the path even if the folder does not exist. A failure leaves the result
    // empty.
    if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DONT_VERIFY, nullptr, &path)))
        result = QString::fromWCharArray(path);
    // The caller has to free the path whether the call succeeded or not; a null pointer is
    // allowed.
    CoTaskMemFree(path);
    return result;
}

// A generic credential as it was before the test, put back afterwards: on a
// researcher's machine the target may hold their real key.
class CredentialKept
{
public:
    // Copies what is stored under the target now. `m_blob` stays unset when there is nothing,
    // which the destructor tells apart from a credential with an empty value.
    explicit CredentialKept(QString target)
        : m_target(std::move(target))
    {
        PCREDENTIALW found = nullptr;
        if (CredReadW(wide(m_target), CRED_TYPE_GENERIC, 0, &found)) {
            // Copied, because the memory belongs to the API and is gone after CredFree().
            m_blob = QByteArray(reinterpret_cast<const char *>(found->CredentialBlob), int(found->CredentialBlobSize));
            m_user = found->UserName ? QString::fromWCharArray(found->UserName) : QString();
            m_persist = found->Persist;
            CredFree(found);
        }
    }
    ~CredentialKept()
    {
        // There was no credential before, so whatever the test stored is deleted.
        if (!m_blob) {
            CredDeleteW(wide(m_target), CRED_TYPE_GENERIC, 0);
            return;
        }
        CREDENTIALW credential{};
        credential.Type = CRED_TYPE_GENERIC;
        // The structure wants non-const pointers. They point into members, which outlive the call
        // to CredWriteW().
        credential.TargetName = const_cast<wchar_t *>(wide(m_target));
        credential.UserName = m_user.isEmpty() ? nullptr : const_cast<wchar_t *>(wide(m_user));
        credential.CredentialBlobSize = DWORD(m_blob->size());
        credential.CredentialBlob = reinterpret_cast<LPBYTE>(m_blob->data());
        credential.Persist = m_persist;
        CredWriteW(&credential, 0);
    }
    // A copy would restore the credential a second time, perhaps over a newer value.
    CredentialKept(const CredentialKept &) = delete;
    CredentialKept &operator=(const CredentialKept &) = delete;

    // Reads past the program's own code, so a test sees what Windows really holds. No value means
    // the credential does not exist or could not be read.
    static std::optional<QByteArray> read(const QString &target)
    {
        PCREDENTIALW found = nullptr;
        if (!CredReadW(wide(target), CRED_TYPE_GENERIC, 0, &found))
            return std::nullopt;
        QByteArray blob(reinterpret_cast<const char *>(found->CredentialBlob), int(found->CredentialBlobSize));
        CredFree(found);
        return blob;
    }

private:
    QString m_target;
    std::optional<QByteArray> m_blob;
    QString m_user;
    DWORD m_persist = CRED_PERSIST_LOCAL_MACHINE;
};

// Registry values of the current user set for a test, and put back as they
// were, or removed when there were none.
class RegistryValuesSet
{
public:
    explicit RegistryValuesSet(const wchar_t *keyPath)
    {
        // Opens the key, or creates it if it is not there. Both rights are needed: query to
        // remember the old values, set to write, restore and delete. Callers check isOpen() before
        // they use set().
        RegCreateKeyExW(HKEY_CURRENT_USER, keyPath, 0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &m_key,
                        nullptr);
    }
    ~RegistryValuesSet()
    {
        // Undone in reverse, so a value set twice ends as it first was: after old, A, B the last
        // record brings back A and the first one brings back old.
        for (auto it = m_old.rbegin(); it != m_old.rend(); ++it) {
            if (it->present)
                RegSetValueExW(m_key, wide(it->name), 0, it->type, reinterpret_cast<const BYTE *>(it->data.data()),
                               DWORD(it->data.size()));
            else
                RegDeleteValueW(m_key, wide(it->name));
        }
        if (m_key)
            RegCloseKey(m_key);
    }
    RegistryValuesSet(const RegistryValuesSet &) = delete;
    RegistryValuesSet &operator=(const RegistryValuesSet &) = delete;

    bool isOpen() const { return m_key != nullptr; }

    /// `onlyIfPresent`: a value Windows keeps only on some versions.
    bool set(const QString &name, DWORD type, const QString &value, bool onlyIfPresent = false)
    {
        Old old;
        old.name = name;
        DWORD size = 0;
        // A query without a buffer gives only type and size. The second query below fetches the
        // data into a buffer of that size.
        old.present = RegQueryValueExW(m_key, wide(name), nullptr, &old.type, nullptr, &size) == ERROR_SUCCESS;
        if (old.present) {
            old.data.resize(int(size));
            if (RegQueryValueExW(m_key, wide(name), nullptr, &old.type, reinterpret_cast<BYTE *>(old.data.data()),
                                 &size)
                != ERROR_SUCCESS)
                return false;
        } else if (onlyIfPresent) {
            // Nothing was recorded, so the destructor will not touch this value either.
            return true;
        }
        // Recorded before the write, so the destructor restores the value even if the write
        // reports failure.
        m_old.push_back(old);
        // Registry strings are sized in bytes with their terminating null: "Y" is (1 + 1) * 2 = 4
        // bytes.
        return RegSetValueExW(m_key, wide(name), 0, type, reinterpret_cast<const BYTE *>(value.utf16()),
                              DWORD((value.size() + 1) * sizeof(wchar_t)))
            == ERROR_SUCCESS;
    }

private:
    struct Old {
        QString name;
        // False means the value did not exist, and undoing it is then a deletion.
        bool present = false;
        DWORD type = REG_SZ;
        QByteArray data;
    };
    HKEY m_key = nullptr;
    std::vector<Old> m_old;
};

// --- Child processes ---------------------------------------------------------------

// Opens the log as Excel does, with the sharing `share` allows, and holds it
// until its input closes.
int holdOpen(const QString &path, DWORD share)
{
    ChildProcess::prepare();
    // OPEN_EXISTING makes this fail, with exit code 2, when the log is not there yet, so the
    // caller has to save something first.
    const HANDLE file = CreateFileW(wide(native(path)), GENERIC_READ | GENERIC_WRITE, share, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 2;
    // Tells the parent that the handle is open. Output to a pipe is buffered, so without the flush
    // the parent would wait in vain.
    std::puts("held");
    std::fflush(stdout);
    // Blocks until the parent closes the write channel. The pipe also closes if the parent dies,
    // so the holder does not outlive it for long.
    while (std::getchar() != EOF) { }
    CloseHandle(file);
    return 0;
}

// Prints the attributes of each path, a line each.
int printAttributes(const QStringList &paths)
{
    ChildProcess::prepare();
    // The lines follow the order of the arguments. A path that cannot be read gives
    // INVALID_FILE_ATTRIBUTES, printed as 4294967295.
    for (const QString &path : paths)
        std::printf("%lu\n", static_cast<unsigned long>(GetFileAttributesW(wide(native(path)))));
    return 0;
}

// The program's folders as the system names them, without the test home
// (so neither ChildProcess::prepare() nor Qt's test locations); with "save",
// also logs one exchange there.
int systemFolders(bool save)
{
    // The expected configuration folder ends in "Parlavox/Parlavox", so both names have to be set
    // before the folders are asked for.
    QCoreApplication::setOrganizationName(QStringLiteral("Parlavox"));
    QCoreApplication::setApplicationName(QStringLiteral("Parlavox"));
    std::printf("%s\n%s\n", UserFolders::documents().toUtf8().constData(),
                UserFolders::configuration().toUtf8().constData());
    if (save) {
        // Keeps this child, which works outside the test home, away from the user's stored
        // credentials.
        PreferenceStore::instance().setSecretBackend(std::make_shared<MemorySecretBackend>());
        auto storage = std::make_shared<StorageService>();
        awaitTask(storage->setSavingEnabled(true));
        const QString failure =
            awaitTask(storage->saveConversation(kParticipant, QStringLiteral("redirected"), QStringLiteral("re")));
        // The third line is the failure text, empty after a successful save. The exit code is 0
        // either way, so the parent has to read this line.
        std::printf("%s\n", qPrintable(failure));
    }
    return 0;
}

} // namespace

// Cases that need a second process start this same executable with a mode argument, which main()
// hands to one of the functions above. Each case begins with an empty documents folder, a fixed
// clock and a local server.
class TestWindows : public QObject
{
    Q_OBJECT

    std::shared_ptr<StorageService> m_storage;
    // Answers for all three endpoints, so requests made through them stay on this machine.
    std::unique_ptr<FakeHttpServer> m_server;

    // Returns the failure text, empty on success. An entry that has to wait for its log counts as
    // a success too.
    QString save(const QString &text)
    {
        return awaitTask(m_storage->saveConversation(kParticipant, text, QStringLiteral("re")));
    }

    QString mainLog() const { return logIn(chatFolder(), kParticipant, kToday); }

    // In text mode, so a child's lines end in a bare line feed.
    static void startChild(QProcess &child, const QStringList &arguments)
    {
        // Opened for writing as well, because closing the write channel is how a holder is told to
        // let go.
        child.start(QCoreApplication::applicationFilePath(), arguments, QIODevice::ReadWrite | QIODevice::Text);
    }

private Q_SLOTS:
    void initTestCase() { LogBacklog::setLockWaitForTests(200ms); }

    void init()
    {
        TestEnvironment::resetStore();
        // Removes the logs of the case before, so contents and folder listings can be compared
        // exactly.
        QDir(TestEnvironment::documents()).removeRecursively();
        // Short enough for several retries to fall within the 300 ms in which the blocked case
        // expects nothing to change.
        LogBacklog::setRetryPeriodForTests(50ms);
        m_server = std::make_unique<FakeHttpServer>();
        Endpoints::overrideForTests(m_server->url(), m_server->url(), m_server->url());
        // Fixes both the date in the file names and the time in the entries: 3 March 2025,
        // 09:05:07.
        Clock::setForTests([] { return QDateTime(kToday, QTime(9, 5, 7)); });
        m_storage = std::make_shared<StorageService>();
        awaitTask(m_storage->setSavingEnabled(true));
    }

    void cleanup()
    {
        m_server.reset();
        Clock::setForTests({});
        Endpoints::overrideForTests({});
    }

    void aLogAnotherProgramHoldsOpen_data()
    {
        // Passed on to CreateFileW in the child. With 0 every other open is refused; with reading
        // shared, an open for writing still is, so an append has to wait in both rows.
        QTest::addColumn<uint>("share");
        QTest::addColumn<bool>("blocks");
        QTest::newRow("no sharing, as Excel") << uint(0) << true;
        QTest::newRow("sharing reading only") << uint(FILE_SHARE_READ) << true;
        QTest::newRow("sharing reading and writing") << uint(FILE_SHARE_READ | FILE_SHARE_WRITE) << false;
    }

    // Entries wait while the log cannot be opened, nothing is lost, and once
    // the other program lets go they are written once, in order.
    void aLogAnotherProgramHoldsOpen()
    {
        QFETCH(uint, share);
        QFETCH(bool, blocks);
        // Creates the log, which the holder can only open if it exists.
        QCOMPARE(save(QStringLiteral("before")), QString());
        QProcess holder;
        startChild(holder, {QStringLiteral("--hold-open"), mainLog(), QString::number(share)});
        // Waits for "held". Without this the saves below could run before the child has the file
        // open.
        QVERIFY(holder.waitForReadyRead(20000));
        QCOMPARE(holder.readAllStandardOutput(), QByteArray("held\n"));
        // A failed check returns at once, and this still lets the child end in the ordinary way.
        // After a normal run it finds the child gone and does nothing.
        const auto release = qScopeGuard([&holder] {
            if (holder.state() != QProcess::NotRunning) {
                holder.closeWriteChannel();
                holder.waitForFinished(10000);
            }
        });

        const QRegularExpression failurePrinted(QStringLiteral("^Error saving conversation: "));
        // ignoreMessage() covers one message per call, so it is repeated for each save that is
        // expected to print the failure.
        for (const QString &text : {QStringLiteral("one"), QStringLiteral("two")}) {
            if (blocks)
                QTest::ignoreMessage(QtDebugMsg, failurePrinted);
            QCOMPARE(save(text), QString());
        }
        const QByteArray written = logEntry(QStringLiteral("before"), QStringLiteral("re"))
            + logEntry(QStringLiteral("one"), QStringLiteral("re"))
            + logEntry(QStringLiteral("two"), QStringLiteral("re"));
        if (blocks) {
            QCOMPARE(backlog().waiting(), 2);
            // The reason has to name the file, so the user can tell which log is held.
            QVERIFY2(backlog().reason().contains(QFileInfo(mainLog()).fileName()), qPrintable(backlog().reason()));
            const QFileInfo log(mainLog());
            // The waiting entries are on disk as well, in the hidden folder beside the log, under
            // the log's name plus ".waiting".
            const QByteArray kept = readAll(DurableFile::hiddenFolder(log.path()) + QLatin1Char('/') + log.fileName()
                                            + QStringLiteral(".waiting"));
            QVERIFY2(kept.contains("participant: \"one\"") && kept.contains("participant: \"two\""), kept.constData());
            // Retries meanwhile keep failing, and keep both.
            QVERIFY(!QTest::qWaitFor([] { return backlog().waiting() != 2; }, 300));
            holder.closeWriteChannel();
            QVERIFY(holder.waitForFinished(10000));
            QCOMPARE(holder.exitCode(), 0);
            // The retry runs on a timer, so the count is polled while the event loop turns.
            QTRY_COMPARE_WITH_TIMEOUT(backlog().waiting(), 0, 10000);
        } else {
            QCOMPARE(backlog().waiting(), 0);
            holder.closeWriteChannel();
            QVERIFY(holder.waitForFinished(10000));
        }
        // Compared whole, so a lost, doubled or swapped entry fails. The save after it shows that
        // appending goes on normally behind the entries written late.
        QCOMPARE(readAll(mainLog()), written);
        QCOMPARE(save(QStringLiteral("three")), QString());
        QCOMPARE(readAll(mainLog()), written + logEntry(QStringLiteral("three"), QStringLiteral("re")));
    }

    // Explorer shows a leading dot; only the attribute hides the writer's
    // files. Wine reports every dot name hidden unless told to show them, so
    // the attribute is read by a process started with them shown.
    void theNotesFolderIsHiddenTheLogsAreNot()
    {
        QCOMPARE(save(QStringLiteral("one")), QString());
        const QString hidden = DurableFile::hiddenFolder(chatFolder());
        QVERIFY2(QFileInfo(hidden).isDir(), qPrintable(hidden));
        // Stays empty on real Windows. Under Wine it holds the changed setting only until the
        // child has finished.
        std::optional<RegistryValuesSet> dotNamesShown;
        if (Wine::running()) {
            dotNamesShown.emplace(LR"(Software\Wine)");
            QVERIFY(dotNamesShown->isOpen());
            QVERIFY(dotNamesShown->set(QStringLiteral("ShowDotFiles"), REG_SZ, QStringLiteral("Y")));
        }
        QProcess reader;
        // The order of the paths fixes the meaning of said[0], said[1] and said[2] below: the
        // hidden folder, the log and the chat folder.
        startChild(reader, {QStringLiteral("--attributes"), hidden, mainLog(), chatFolder()});
        QVERIFY(reader.waitForFinished(30000));
        // Puts the setting back before any check that could end the case.
        dotNamesShown.reset();
        QVERIFY2(reader.exitCode() == 0, reader.readAllStandardError().constData());
        const QList<QByteArray> said = reader.readAllStandardOutput().split('\n');
        QVERIFY(said.size() >= 3);
        const auto isHidden = [](const QByteArray &attributes) {
            const DWORD value = DWORD(attributes.toULong());
            // INVALID_FILE_ATTRIBUTES has every bit set, so without the first test a missing path
            // would count as hidden.
            return value != INVALID_FILE_ATTRIBUTES && (value & FILE_ATTRIBUTE_HIDDEN) != 0;
        };
        QVERIFY2(isHidden(said[0]), said[0].constData());
        // isHidden() is false for a missing file too, so the log's existence is checked
        // separately.
        QVERIFY2(said[1] != QByteArray::number(qulonglong(INVALID_FILE_ATTRIBUTES)) && !isHidden(said[1]),
                 said[1].constData());
        QVERIFY2(!isHidden(said[2]), said[2].constData());
    }

    // The program's own registration, with Credential Manager behind it.
    void keysGoToTheCredentialManagerNeverToThePreferenceFile()
    {
        const QString apiTarget = QStringLiteral("Parlavox/api_key");
        const QString deeplTarget = QStringLiteral("Parlavox/deepl_api_key");
        // Made before the real backend is registered and destroyed after the guard below has run:
        // the store returns to its memory backend first, and then the old credentials are put
        // back.
        const CredentialKept apiKept(apiTarget);
        const CredentialKept deeplKept(deeplTarget);
        registerPlatformFacilities();
        const auto inMemoryAgain = qScopeGuard([] {
            store().setSecretBackend(TestEnvironment::secrets());
            store().reload();
        });
        // The process id makes the key differ between runs, so one left by an earlier run cannot
        // pass. The "æ" shows whether the key is stored as UTF-8.
        const QString apiKey = QStringLiteral("convai-key-%1-æ").arg(QCoreApplication::applicationPid());
        const QString deeplKey = QStringLiteral("deepl-key-%1:fx").arg(QCoreApplication::applicationPid());
        awaitTask(std::make_shared<ConvaiService>()->saveSettings(apiKey, QStringLiteral("character-1")));
        awaitTask(store().setText(Preferences::deeplApiKey, deeplKey));
        store().reload();

        QCOMPARE(CredentialKept::read(apiTarget), std::optional<QByteArray>(apiKey.toUtf8()));
        QCOMPARE(CredentialKept::read(deeplTarget), std::optional<QByteArray>(deeplKey.toUtf8()));
        auto reader = std::make_shared<ConvaiService>();
        awaitTask(reader->loadSettings());
        QCOMPARE(reader->apiKey(), apiKey);
        const QByteArray preferences = readAll(TestEnvironment::preferencesPath());
        // Shows that this is the file the settings went to. Without that, the absence of the keys
        // would prove nothing.
        QVERIFY2(preferences.contains("character-1"), preferences.constData());
        for (const QString &key : {apiKey, deeplKey}) {
            // The keys are looked for as UTF-8, as UTF-16 bytes and by their first twelve
            // characters. Those are plain ASCII, so they would still match if the "æ" were written
            // in an escaped form.
            const QByteArray asUtf16(reinterpret_cast<const char *>(key.utf16()), key.size() * 2);
            QVERIFY2(!preferences.contains(key.toUtf8()) && !preferences.contains(asUtf16)
                         && !preferences.contains(key.left(12).toUtf8()),
                     preferences.constData());
        }
    }

    // Without the test seam, only in a profile that is thrown away after the
    // run: the redirect changes the user's registry while it lasts.
    void theSystemsFoldersRedirectedToo()
    {
        if (qEnvironmentVariable("PARLAVOX_THROWAWAY_PROFILE") != QStringLiteral("1"))
            QSKIP("changes where this user's Documents are while it runs; set PARLAVOX_THROWAWAY_PROFILE=1 in a "
                  "throw-away profile (the Wine lane's)");
        // A QVERIFY that fails in here leaves only the lambda, and the case goes on with `said` as
        // it was. That is why the callers check its size before they index it.
        const auto runChild = [](const QStringList &arguments, QStringList &said) {
            QProcess child;
            startChild(child, arguments);
            QVERIFY(child.waitForFinished(30000));
            QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                     child.readAllStandardError().constData());
            said = QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'));
        };
        QStringList said;
        runChild({QStringLiteral("--system-folders")}, said);
        QVERIFY2(said.size() >= 2, qPrintable(said.join(QLatin1Char('|'))));
        // Asked from Windows directly, as a reference that does not pass through the program's or
        // Qt's code.
        const QString documents = knownFolder(FOLDERID_Documents);
        QVERIFY(!documents.isEmpty());
        QCOMPARE(normalised(said[0]), normalised(documents));
        QCOMPARE(normalised(said[1]),
                 normalised(knownFolder(FOLDERID_LocalAppData) + QStringLiteral("/Parlavox/Parlavox")));

        const QString redirectedTo = TestEnvironment::home() + QStringLiteral("/Umgeleitet Zoë ÆØÅ");
        // Declared outside the block below, so the folders go only after the registry has stopped
        // pointing at them.
        const auto removeRedirected = qScopeGuard([redirectedTo] { QDir(redirectedTo).removeRecursively(); });
        const QString redirectedDocuments = redirectedTo + QStringLiteral("/Mes documents é");
        const QString redirectedLocal = redirectedTo + QStringLiteral("/Lokale Daten ü");
        // Both folders exist before the registry names them.
        QVERIFY(QDir().mkpath(redirectedDocuments) && QDir().mkpath(redirectedLocal));
        {
            // Short-lived: the parallel tests share this registry. AppData goes
            // along so the child's preference file stays in the test home too.
            // As OneDrive or folder redirection set them.
            RegistryValuesSet redirect(LR"(Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders)");
            QVERIFY(redirect.isOpen());
            const QString documentsValue = QDir::toNativeSeparators(redirectedDocuments);
            const QString localValue = QDir::toNativeSeparators(redirectedLocal);
            // Registry paths are written with backslashes, hence the conversion above. The two
            // values named by an identifier are changed only where they exist already, so the
            // profile gains no entry it did not have.
            QVERIFY(redirect.set(QStringLiteral("Personal"), REG_EXPAND_SZ, documentsValue));
            QVERIFY(redirect.set(QStringLiteral("{F42EE2D3-909F-4907-8871-4C22FC0BF756}"), REG_EXPAND_SZ,
                                 documentsValue, true));
            QVERIFY(redirect.set(QStringLiteral("Local AppData"), REG_EXPAND_SZ, localValue));
            QVERIFY(redirect.set(QStringLiteral("{F1B32785-6FBA-4FCF-9D55-7B8E7F157091}"), REG_EXPAND_SZ, localValue,
                                 true));
            // A new process, so it looks the folders up with the redirect in place. The old values
            // return at the end of the block, also when a check inside it fails.
            runChild({QStringLiteral("--system-folders"), QStringLiteral("save")}, said);
        }
        QVERIFY2(said.size() >= 3, qPrintable(said.join(QLatin1Char('|'))));
        QCOMPARE(normalised(said[0]), normalised(redirectedDocuments));
        QCOMPARE(normalised(said[1]), normalised(redirectedLocal + QStringLiteral("/Parlavox/Parlavox")));
        // Empty, so the child's save reported no failure.
        QCOMPARE(said[2], QString());
        const QString folder = redirectedDocuments + QStringLiteral("/convai_chats");
        // The child sets no test clock, so its log bears today's real date. For the same reason
        // its times are replaced before the contents are compared.
        const QString logName = LogFileName::mainLog(kParticipant, QDate::currentDate());
        QVERIFY2(namesOf(listedByWindows(folder)).contains(logName),
                 qPrintable(namesOf(listedByWindows(folder)).join(QLatin1Char(' '))));
        QCOMPARE(withOurTimes(readAll(folder + QLatin1Char('/') + logName)),
                 logEntry(QStringLiteral("redirected"), QStringLiteral("re")));
        QVERIFY(QFileInfo::exists(redirectedLocal + QStringLiteral("/Parlavox/Parlavox/preferences.json")));
    }

    void filesAreNamedOnDiskAsTheProgramNamesThem_data()
    {
        QTest::addColumn<QString>("participant");
        QTest::newRow("diaeresis") << QStringLiteral("Zoë-7");
        QTest::newRow("space and accents") << QStringLiteral("Åsa Núñez 3");
        QTest::newRow("CJK") << QStringLiteral("李雷-1");
        // One character in two UTF-16 units, so code that handles units one by one could split it.
        QTest::newRow("outside the BMP") << QStringLiteral("P\U0001F600-2");
        // A colon, asterisk, question mark and quotation mark cannot stand in a Windows file name,
        // so LogFileName has to give a name without them for the file to exist.
        QTest::newRow("characters Windows refuses") << QStringLiteral("a:b*c?\"é\"");
    }

    // The log, its translated copy and the data file, by the names Windows
    // holds: a name through the wrong code page shows here, not in Qt's view.
    void filesAreNamedOnDiskAsTheProgramNamesThem()
    {
        QFETCH(QString, participant);
        // Asks for the data file. The DeepL settings that follow ask for the translated copy.
        awaitTask(store().setFlag(Preferences::analysisData, true));
        awaitTask(store().setFlag(Preferences::deeplEnabled, true));
        awaitTask(store().setText(Preferences::deeplApiKey, QStringLiteral("dk")));
        awaitTask(store().setText(Preferences::deeplTargetLang, QStringLiteral("DE")));
        // The one answer to every request, so the participant's and the agent's text both read
        // "übersetzt" in the translated log.
        m_server->defaultReply = FakeHttpServer::json(R"({"translations":[{"text":"übersetzt"}]})");
        StorageService::Turn turn;
        turn.characterId = QStringLiteral("char-1");
        turn.sessionId = QStringLiteral("s-1");
        turn.participantText = QStringLiteral("Grüße");
        turn.agentText = QStringLiteral("re");
        QCOMPARE(awaitTask(m_storage->saveTurn(participant, turn)), QString());
        // With nothing waiting, the files listed below are the final ones and not still to be
        // written.
        QCOMPARE(backlog().waiting(), 0);

        // The complete contents of the folder: a stray temporary file or a second spelling of a
        // name fails the comparison just as a missing file does.
        QStringList expected{LogFileName::mainLog(participant, kToday),
                             LogFileName::translatedLog(participant, kToday, QStringLiteral("DE")),
                             LogFileName::analysisData(participant, kToday),
                             QFileInfo(DurableFile::hiddenFolder(chatFolder())).fileName()};
        expected.sort();
        const std::vector<OnDisk> listed = listedByWindows(chatFolder());
        QCOMPARE(namesOf(listed), expected);
        for (const OnDisk &entry : listed) {
            // The name with a leading dot is the hidden folder, and a folder's size says nothing.
            if (!entry.name.startsWith(QLatin1Char('.')))
                QVERIFY2(entry.size > 0, qPrintable(entry.name));
        }
        QCOMPARE(readAll(chatFolder() + QLatin1Char('/')
                         + LogFileName::translatedLog(participant, kToday, QStringLiteral("DE"))),
                 logEntry(QStringLiteral("übersetzt"), QStringLiteral("übersetzt")));
    }
};

int main(int argc, char *argv[])
{
    // The child modes come before TestEnvironment::prepare(), because --system-folders has to see
    // the user's real folders.
    if (argc == 4 && qstrcmp(argv[1], "--hold-open") == 0) {
        QCoreApplication app(argc, argv);
        // The path comes from arguments(), which Qt takes from the wide command line. argv is in
        // the ANSI code page and could lose letters of a path; for the number it makes no
        // difference.
        return holdOpen(QCoreApplication::arguments().at(2), DWORD(QByteArray(argv[3]).toUInt()));
    }
    if (argc >= 3 && qstrcmp(argv[1], "--attributes") == 0) {
        QCoreApplication app(argc, argv);
        return printAttributes(QCoreApplication::arguments().mid(2));
    }
    if (argc >= 2 && qstrcmp(argv[1], "--system-folders") == 0) {
        QCoreApplication app(argc, argv);
        // Only a third argument that is exactly "save" makes the child write anything; otherwise
        // it just prints the two folders.
        return systemFolders(argc == 3 && qstrcmp(argv[2], "save") == 0);
    }
    TestEnvironment::prepare();
    QGuiApplication app(argc, argv);
    TestEnvironment::finish();
    TestWindows test;
    return TestEnvironment::finishRun(QTest::qExec(&test, argc, argv));
}

#include "tst_windows.moc"

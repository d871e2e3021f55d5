// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/test_environment.h"
#include "app/interface_language.h"
#include "app/log_status.h"

#include "app/platform_registration.h"
#include "platform/user_folders.h"
#include "services/log_backlog.h"
#include "services/preference_keys.h"
#include "services/preference_store.h"
#include "services/study_lock.h"
#include "support/await_task.h"
#include "support/memory_secret_backend.h"
#include "support/test_files.h"
#include "support/wine.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

#ifdef Q_OS_WIN
#include <stdlib.h>
#include <string>
#include <windows.h>
#endif

namespace {

QTemporaryDir *homeDir()
{
    // Not removed on its own: finishRun() decides, from the run's result.
    static auto dir = [] {
        auto made = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/parlavox-test-XXXXXX"));
        made->setAutoRemove(false);
        return made;
    }();
    return dir;
}

std::shared_ptr<MemorySecretBackend> &memorySecrets()
{
    static auto secrets = std::make_shared<MemorySecretBackend>();
    return secrets;
}

void setVariable(const char *name, const QString &value)
{
#ifdef Q_OS_WIN
    // Both copies of the environment: the C runtime's, which Qt reads, and the
    // process's own, which the shell expands folder paths with and child
    // processes inherit.
    const std::wstring wideName = QString::fromLatin1(name).toStdWString();
    const std::wstring wideValue = QDir::toNativeSeparators(value).toStdWString();
    if (_wputenv_s(wideName.c_str(), wideValue.c_str()) != 0
        || !SetEnvironmentVariableW(wideName.c_str(), wideValue.c_str()))
        qFatal("Could not set %s", name);
#else
    qputenv(name, QFile::encodeName(value));
#endif
}

// Windows takes Documents and the application data folders from the user's
// profile and its registry, never from the environment, so the program's own
// folders are placed in the test home through its seam; HOME carries the home
// on to child processes.
void moveProfileIntoHome()
{
#ifdef Q_OS_WIN
    UserFolders::placeInProfile(homeDir()->path());
    // Qt Quick's compiled QML cache would otherwise go to the real profile.
    setVariable("QML_DISK_CACHE_PATH", homeDir()->path() + QStringLiteral("/AppData/Local/qmlcache"));
    // The offscreen platform on Windows finds no system fonts on its own.
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR"))
        setVariable("QT_QPA_FONTDIR", QStandardPaths::writableLocation(QStandardPaths::FontsLocation));
#endif
}

// A folder the program writes to that lies outside the test home would carry
// preferences from one test executable to the next, and on Windows would be the
// real study logs; the checks that nothing is written outside the home would
// then check nothing.
void refuseFoldersOutsideHome()
{
    for (const QString &folder : {UserFolders::configuration(), UserFolders::documents()}) {
        const QString relative = QDir(homeDir()->path()).relativeFilePath(folder);
        if (!folder.isEmpty() && !relative.startsWith(QStringLiteral("..")) && !QDir::isAbsolutePath(relative))
            continue;
        qFatal("The tests would write into %s, outside their throw-away home %s: the system names that folder "
               "whatever the test home says, so the tests cannot run here.",
               qPrintable(QDir::toNativeSeparators(folder)), qPrintable(QDir::toNativeSeparators(homeDir()->path())));
    }
}

// The program's folders in the real user profile, as the system names them,
// and what they hold: a run that changes them wrote real study data.
struct SystemFolders {
    QStringList folders;
    QStringList contentAtStart;
};

SystemFolders &systemFolders()
{
    static SystemFolders recorded;
    return recorded;
}

QStringList contentOf(const QStringList &folders)
{
    QStringList content;
    for (const QString &folder : folders) {
        QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo entry(it.next());
            content.append(QStringLiteral("%1 %2 %3")
                               .arg(entry.filePath())
                               .arg(entry.size())
                               .arg(entry.lastModified().toMSecsSinceEpoch()));
        }
    }
    content.sort();
    return content;
}

// Before Qt's test locations are on, so the names are the ones the program
// itself gets from the system.
void recordSystemFolders()
{
#ifdef Q_OS_WIN
    const QString product = QStringLiteral("/Parlavox");
    systemFolders().folders = {
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/convai_chats"),
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + product,
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/qttest") + product,
    };
    systemFolders().contentAtStart = contentOf(systemFolders().folders);
#endif
}

bool systemFoldersUntouched()
{
    const QStringList now = contentOf(systemFolders().folders);
    if (now == systemFolders().contentAtStart)
        return true;
    qWarning("The run changed the program's folders in the real user profile: was %s, is now %s",
             qPrintable(systemFolders().contentAtStart.join(QStringLiteral("; "))),
             qPrintable(now.join(QStringLiteral("; "))));
    return false;
}

// Under Wine, a test process whose tests have all run sometimes never ends: the
// main thread stops for good in libstdc++-6.dll's process detach, after the
// process's other threads were ended (seen with Wine 8.0 on about four runs in
// five of a test with many thread-pool jobs; no critical section is reported
// stuck). Windows itself ends a process whose detach waits on what an ended
// thread held. The test's result is known by then, so the process ends here.
void endUnderWine(int result)
{
#ifdef Q_OS_WIN
    if (!Wine::running())
        return;
    std::fflush(stdout);
    std::fflush(stderr);
    TerminateProcess(GetCurrentProcess(), UINT(result));
#else
    Q_UNUSED(result);
#endif
}

} // namespace

namespace TestEnvironment {

void prepare()
{
    recordSystemFolders();
    setVariable("HOME", homeDir()->path());
    moveProfileIntoHome();
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_DOCUMENTS_DIR"})
        qunsetenv(name);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The tests read the program's English texts, whatever the machine's language.
    qputenv("LANGUAGE", "en");
    QStandardPaths::setTestModeEnabled(true);
    refuseFoldersOutsideHome();
}

void finish()
{
    registerPlatformFacilities();
    PreferenceStore::instance().setSecretBackend(memorySecrets());
    InterfaceLanguage::apply(InterfaceLanguage::englishCode);
    // The window's status of the log writer, as the program makes it at start.
    LogStatus::instance();
    StudyLock::setDigestRoundsForTests(digestRounds);
}

QString home()
{
    return homeDir()->path();
}

int finishRun(int result)
{
    if (!systemFoldersUntouched() && result == 0)
        result = 1;
    homeDir()->setAutoRemove(result == 0);
    delete homeDir();
    endUnderWine(result);
    return result;
}

QString preferencesPath()
{
    return UserFolders::configuration() + QStringLiteral("/preferences.json");
}

QStringList everythingUnderHome()
{
    QStringList paths;
    QDirIterator it(home(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(it.next());
    return paths;
}

QString documents()
{
    return UserFolders::documents();
}

QString chatFolder()
{
    return documents() + QStringLiteral("/convai_chats");
}

std::shared_ptr<MemorySecretBackend> secrets()
{
    return memorySecrets();
}

PreferenceStore &store()
{
    return PreferenceStore::instance();
}

const PreferenceKey &preferenceNamed(const QString &name)
{
    for (const PreferenceKey *key : Preferences::all) {
        if (key->key() == name)
            return *key;
    }
    qFatal("No preference is named %s", qPrintable(name));
}

void plantPreference(const PreferenceKey &key, const QJsonValue &value)
{
    auto &store = PreferenceStore::instance();
    // Pending writes land first, so the planted value is not overwritten.
    store.reload();
    QJsonObject content;
    if (QFile::exists(preferencesPath()))
        content = QJsonDocument::fromJson(TestFiles::readAll(preferencesPath())).object();
    content.insert(key.key(), value);
    TestFiles::writeAll(preferencesPath(), QJsonDocument(content).toJson());
    store.reload();
}

void resetStore()
{
    auto &store = PreferenceStore::instance();
    store.reload();
    QFile::remove(preferencesPath());
    store.reload();
    memorySecrets()->secrets.clear();
    memorySecrets()->available = true;
    memorySecrets()->readDelay = {};
    // A log entry left waiting by one case must not be written into the next one's folder.
    const std::function<QString()> keepLogs;
    awaitTask(LogBacklog::instance()->discardAll(chatFolder(), keepLogs));
}

} // namespace TestEnvironment

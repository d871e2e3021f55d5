// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/test_environment.h"
#include "app/interface_language.h"

#include "app/platform_registration.h"
#include "services/log_backlog.h"
#include "services/preference_keys.h"
#include "services/preference_store.h"
#include "support/await_task.h"
#include "support/memory_secret_backend.h"
#include "support/test_files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>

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
// profile, whatever HOME says. An unredirected profile records them as
// %USERPROFILE%\Documents and %USERPROFILE%\AppData\..., which the shell expands
// with this process's environment, so a USERPROFILE inside the test home moves
// them there.
void moveProfileIntoHome()
{
#ifdef Q_OS_WIN
    setVariable("USERPROFILE", homeDir()->path());
    setVariable("APPDATA", homeDir()->path() + QStringLiteral("/AppData/Roaming"));
    setVariable("LOCALAPPDATA", homeDir()->path() + QStringLiteral("/AppData/Local"));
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
    for (const auto location : {QStandardPaths::GenericConfigLocation, QStandardPaths::DocumentsLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        const QString relative = QDir(homeDir()->path()).relativeFilePath(folder);
        if (!folder.isEmpty() && !relative.startsWith(QStringLiteral("..")) && !QDir::isAbsolutePath(relative))
            continue;
        qFatal("The tests would write into %s, outside their throw-away home %s. This system does not take that "
               "folder from the user profile the tests set (Documents redirected to a network share, for "
               "example), so the tests cannot run on it.",
               qPrintable(QDir::toNativeSeparators(folder)), qPrintable(QDir::toNativeSeparators(homeDir()->path())));
    }
}

} // namespace

namespace TestEnvironment {

void prepare()
{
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
}

QString home()
{
    return homeDir()->path();
}

int finishRun(int result)
{
    homeDir()->setAutoRemove(result == 0);
    delete homeDir();
    return result;
}

QString preferencesPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/preferences.json");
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
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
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

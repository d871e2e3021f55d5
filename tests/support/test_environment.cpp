// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/test_environment.h"

#include "app/platform_registration.h"
#include "services/log_backlog.h"
#include "services/preference_store.h"
#include "support/await_task.h"
#include "support/memory_secret_backend.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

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

// Windows takes the Documents folder from the user's profile whatever HOME
// says, so there the tests would append to the real study logs and clear them.
// Only a machine that is thrown away afterwards (CI) may say it does not matter.
void refuseRealDocuments()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString relative = QDir(homeDir()->path()).relativeFilePath(documents);
    if (!relative.startsWith(QStringLiteral("..")) && !QDir::isAbsolutePath(relative))
        return;
    if (qEnvironmentVariable("PARLAVOX_TESTS_MAY_USE_REAL_DOCUMENTS") == QStringLiteral("1"))
        return;
    qFatal("The tests would write into and clear %s, outside their throw-away home. Run them only on a "
           "throw-away machine, with PARLAVOX_TESTS_MAY_USE_REAL_DOCUMENTS=1.",
           qPrintable(QDir::toNativeSeparators(documents)));
}

} // namespace

namespace TestEnvironment {

void prepare()
{
    qputenv("HOME", homeDir()->path().toLocal8Bit());
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_DOCUMENTS_DIR"})
        qunsetenv(name);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    refuseRealDocuments();
}

void finish()
{
    registerPlatformFacilities();
    PreferenceStore::instance().setSecretBackend(memorySecrets());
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/child_process.h"
#include "app/interface_language.h"

#include "platform/user_folders.h"
#include "services/preference_store.h"
#include "support/memory_secret_backend.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

#include <memory>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

namespace ChildProcess {

// Sets up child test processes from both sides. The parent shapes the environment with withFaults
// or startAsOrdinaryUser; the child calls prepare to set its test paths, names, secret store and
// language. The two sides meet only in environment variables, HOME among them.
void prepare()
{
#ifdef Q_OS_WIN
    // Windows names the user's folders from the profile, not from HOME.
    UserFolders::placeInProfile(qEnvironmentVariable("HOME"));
#endif
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Parlavox"));
    QCoreApplication::setApplicationName(QStringLiteral("Parlavox"));
    PreferenceStore::instance().setSecretBackend(std::make_shared<MemorySecretBackend>());
    InterfaceLanguage::apply(InterfaceLanguage::englishCode);
}

QProcessEnvironment withFaults(const QString &library, const QString &refuse, int tearAt)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), library);
    if (!refuse.isEmpty())
        environment.insert(QStringLiteral("PARLAVOX_REFUSE"), refuse);
    // Passed on even when negative, which the preloaded write takes as no tearing. With 0 the
    // child dies at its first text write, with nothing written.
    environment.insert(QStringLiteral("PARLAVOX_TEAR_AT"), QString::number(tearAt));
    // The sanitizer runtime would otherwise insist on being loaded first.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0"));
    return environment;
}

bool startAsOrdinaryUser(QProcess &child, const QString &home, const QString &program, const QStringList &arguments)
{
    // An empty environment on a QProcess means that it inherits the parent's. That one is copied
    // first, since inserting HOME alone would leave the child without PATH and the rest.
    QProcessEnvironment environment =
        child.processEnvironment().isEmpty() ? QProcessEnvironment::systemEnvironment() : child.processEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    child.setProcessEnvironment(environment);
#ifdef Q_OS_LINUX
    if (::geteuid() == 0) {
        constexpr uid_t nobody = 65534;
        // Only the folder itself changes owner; files already in it keep theirs.
        if (::chown(QFile::encodeName(home).constData(), nobody, nobody) != 0)
            return false;
        child.start(QStringLiteral("setpriv"),
                    QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                QStringLiteral("--clear-groups"), QStringLiteral("--"), program}
                        + arguments);
        // True means that the start was requested. A missing setpriv shows only when the caller
        // waits for the child.
        return true;
    }
#endif
    child.start(program, arguments);
    return true;
}

} // namespace ChildProcess

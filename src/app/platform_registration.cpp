// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform_registration.h"

#include "platform/user_folders.h"
#include "services/keychain_secret_backend.h"
#include "services/preference_store.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLocale>
#include <functional>

namespace {

// Runs one step and turns a std::exception thrown from it into one debug line, so the steps that
// follow still run. An exception of another type is not caught here and reaches the caller.
void guarded(const char *facility, const std::function<void()> &step)
{
    try {
        step();
    } catch (const std::exception &e) {
        qDebug().noquote() << "Could not set up" << facility << ":" << e.what();
    }
}

// Turns a failure that a step learns from a return value into the exception guarded() reports.
void fail(const char *what)
{
    throw std::runtime_error(what);
}

} // namespace

void registerPlatformFacilities()
{
    guarded("the per-user locations", [] {
        // Qt builds its per-application standard paths from these two names, so they are set
        // before a folder is asked for. They stay set even if the check below throws.
        QCoreApplication::setOrganizationName(QStringLiteral("Parlavox"));
        QCoreApplication::setApplicationName(QStringLiteral("Parlavox"));
        // Lets Linux desktops match the window to the installed desktop entry and its icon.
        QGuiApplication::setDesktopFileName(QStringLiteral("parlavox"));
        if (UserFolders::configuration().isEmpty())
            fail("the platform names no per-user configuration folder");
    });
    guarded("the credential store",
            [] { PreferenceStore::instance().setSecretBackend(std::make_shared<KeychainSecretBackend>()); });
    guarded("the icon font", [] {
        // Font IDs start at 0; -1 means the font could not be loaded.
        if (QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/MaterialIcons-Regular.ttf")) < 0)
            fail("the bundled Material Icons font did not load; rebuild with PARLAVOX_ICON_FONT set");
    });
    guarded("the locale", [] { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); });
}

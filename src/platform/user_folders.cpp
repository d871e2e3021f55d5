// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/user_folders.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace UserFolders {

namespace {

// A static inside the function is built on first use, so no caller can reach it too early. The
// reference lets placeInProfile() write to it.
QString &profileFolder()
{
    static QString profile;
    return profile;
}

} // namespace

QString documents()
{
    if (!profileFolder().isEmpty())
        return profileFolder() + QStringLiteral("/Documents");
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString configuration()
{
    // Both application names are read on each call, so they must be set before the first path is
    // asked for.
    if (!profileFolder().isEmpty())
        return profileFolder() + QStringLiteral("/AppData/Local/") + QCoreApplication::organizationName()
            + QLatin1Char('/') + QCoreApplication::applicationName();
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

void placeInProfile(const QString &profile)
{
    profileFolder() = profile;
}

} // namespace UserFolders

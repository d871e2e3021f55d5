// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// The two per-user folders the program writes to: the documents folder the
/// logs go in, and the folder of its own preference file. The system names
/// both (on Windows through its known-folder API, which follows a redirected
/// Documents folder); every part of the program asks here, never the system.
namespace UserFolders {

/// The user's documents folder, as the system names it; empty when it names none.
QString documents();

/// The program's own per-user folder for its preference file.
QString configuration();

/// Places both folders inside `profile`, as in a fresh user profile there
/// (`Documents`, `AppData/Local/Parlavox/Parlavox`), for the rest of the
/// process. Windows takes a user's folders from the profile and the registry,
/// never from the environment, so a test process cannot move them any other
/// way; an empty `profile` gives the system's folders back.
void placeInProfile(const QString &profile);

} // namespace UserFolders

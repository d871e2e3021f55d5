// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

/// A test program that starts copies of itself as other running copies of the
/// program: with faults in their file system, or as another user.
namespace ChildProcess {

/// In the child, once its application object exists: the HOME it was given
/// (its parent's unless set otherwise), Qt's test locations and the program's
/// names, as the program has them, an in-memory credential store, and the
/// English texts.
void prepare();

/// The parent's environment with the fault-injection library `library`
/// preloaded: the calls named in `refuse` (comma-separated; none when empty)
/// fail, and a write to a text file is cut after `tearAt` bytes with the process
/// killed (never when negative).
QProcessEnvironment withFaults(const QString &library, const QString &refuse, int tearAt);

/// Starts `program` with `arguments` as an ordinary user, whom file
/// permissions bind: as the user "nobody" (through setpriv, with `home`
/// handed over to it) when the test runs as root, which permissions do not
/// bind, else as the test's own user. HOME is `home`; any other environment
/// the child was given is kept. False when the home could not be handed over.
bool startAsOrdinaryUser(QProcess &child, const QString &home, const QString &program, const QStringList &arguments);

} // namespace ChildProcess

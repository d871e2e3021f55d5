// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

/// What a Windows test process needs to know of Wine, which runs the Windows
/// build's tests on Linux: whether it runs there, and how to reach the Linux
/// side (its paths, its programs) for the few checks that use a Linux tool.
namespace Wine {

/// True in a Windows process that Wine runs; false on Linux and on Windows itself.
bool running();

/// The Linux path of a Windows path, under Wine; empty elsewhere.
QString unixPath(const QString &windowsPath);

/// Starts a Linux program under Wine (through Wine's `start /unix`) and
/// returns at once: Wine 8 does not wait for a Linux program, `/wait` or not,
/// and connects none of its standard streams, so have it say what it has to
/// say by making a file, and wait for that. False when it could not be started.
bool startLinuxProgram(const QString &program, const QStringList &arguments);

} // namespace Wine

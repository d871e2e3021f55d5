// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace TestFiles {

// Reads and writes whole files for tests and builds the log text to compare them with.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    // QFile creates no missing folders, so without this the open below would fail.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Taking fewer bytes than given counts as a failure too.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray logEntry(const QString &participant, const QString &agent, const QByteArray &time)
{
    return "\n[" + time + "]\nparticipant: \"" + participant.toUtf8() + "\"\nagent: \"" + agent.toUtf8() + "\"\n";
}

} // namespace TestFiles

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/durable_file.h"

#include <QFile>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

bool syncToDisk(QFile &file)
{
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

} // namespace

namespace DurableFile {

QString append(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Unbuffered, so the entry goes to the system in a single write() call and
    // entries from two writers can never interleave.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return file.errorString();
    if (file.write(bytes) != bytes.size())
        return file.errorString();
    if (!syncToDisk(file))
        return QStringLiteral("Could not flush %1 to disk").arg(path);
    return {};
}

} // namespace DurableFile

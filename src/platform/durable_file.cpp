// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/durable_file.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

QString lastSystemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool syncToDisk(QFile &file)
{
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

// On POSIX systems a new file's name lives in its folder, which has to reach the
// disk too; NTFS journals that on its own.
bool syncFolderOf(const QString &path)
{
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    return true;
#else
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
#endif
}

} // namespace

namespace DurableFile {

QString append(const QString &path, const QByteArray &bytes)
{
    const bool creating = !QFileInfo::exists(path);
    QFile file(path);
    // Unbuffered, so the entry goes to the system in a single write() call and
    // entries from two writers can never interleave.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return file.errorString();
    if (file.write(bytes) != bytes.size())
        return file.errorString();
    if (!syncToDisk(file))
        return QStringLiteral("Could not flush %1 to disk: %2").arg(path, lastSystemError());
    if (creating && !syncFolderOf(path))
        return QStringLiteral("Could not flush the folder of %1 to disk: %2").arg(path, lastSystemError());
    return {};
}

} // namespace DurableFile

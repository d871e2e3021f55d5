// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/durable_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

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

// A hidden file beside the target, for the bookkeeping of its appends.
QString sidecar(const QString &path, const char *suffix)
{
    const QFileInfo info(path);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1String(suffix);
}

// A process killed inside a large write() can leave part of it in the file.
// Each append first notes the size the file had; a note still present at the
// next append means that append never finished, so its bytes are cut off.
void undoUnfinishedAppend(const QString &path, const QString &note)
{
    QFile noteFile(note);
    if (!noteFile.exists())
        return;
    bool valid = false;
    const qint64 size = noteFile.open(QIODevice::ReadOnly) ? noteFile.readAll().toLongLong(&valid) : -1;
    noteFile.close();
    // Without a valid size the note was cut short, before the append began.
    if (valid && size >= 0 && QFileInfo(path).size() > size)
        QFile::resize(path, size);
    noteFile.remove();
}

QString appendLocked(const QString &path, const QByteArray &bytes, const QString &note)
{
    undoUnfinishedAppend(path, note);
    const bool creating = !QFileInfo::exists(path);
    const qint64 sizeBefore = creating ? 0 : QFileInfo(path).size();
    QFile noteFile(note);
    if (!noteFile.open(QIODevice::WriteOnly | QIODevice::Truncate) || noteFile.write(QByteArray::number(sizeBefore)) < 0)
        return QStringLiteral("Could not prepare %1: %2").arg(note, noteFile.errorString());
    noteFile.close();

    QFile file(path);
    // Unbuffered, so the entry goes to the system in a single write() call.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        noteFile.remove();
        return file.errorString();
    }
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        // A partial entry (a full disk) is taken back; the note stays if that fails.
        if (file.resize(sizeBefore))
            noteFile.remove();
        return reason;
    }
    if (!syncToDisk(file))
        return QStringLiteral("Could not flush %1 to disk: %2").arg(path, lastSystemError());
    if (creating && !syncFolderOf(path))
        return QStringLiteral("Could not flush the folder of %1 to disk: %2").arg(path, lastSystemError());
    noteFile.remove();
    return {};
}

} // namespace

namespace DurableFile {

QString append(const QString &path, const QByteArray &bytes)
{
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
        return QStringLiteral("No folder for %1").arg(path);
    // Other running copies of the program append to the same logs.
    QLockFile lock(sidecar(path, ".lock"));
    if (!lock.tryLock(30000))
        return QStringLiteral("Could not lock %1: another copy of the program may be stuck").arg(path);
    return appendLocked(path, bytes, sidecar(path, ".pending"));
}

} // namespace DurableFile

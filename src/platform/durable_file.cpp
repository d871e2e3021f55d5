// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/durable_file.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <chrono>
#include <cstring>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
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

// Serialises appends between running copies of the program. It is held on the
// log itself, so nothing is created for it, nothing needs flushing, and a copy
// that dies holding it releases it with its handles.
class AppendLock
{
public:
    explicit AppendLock(QFile &file)
        : m_file(file)
    {
    }
    ~AppendLock()
    {
        if (m_held)
            release();
    }
    AppendLock(const AppendLock &) = delete;
    AppendLock &operator=(const AppendLock &) = delete;

    bool acquire(std::chrono::milliseconds timeout)
    {
        const QDeadlineTimer deadline(timeout);
        while (!(m_held = tryOnce())) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(2);
        }
        return true;
    }

private:
#ifdef Q_OS_WIN
    // Windows locks are mandatory, so the lock covers one byte far past any real
    // log: reading and writing the text stay free for other programs.
    static constexpr DWORD lockOffsetHigh = 0x7fffffff;

    HANDLE nativeHandle() const { return reinterpret_cast<HANDLE>(_get_osfhandle(m_file.handle())); }
    bool tryOnce()
    {
        OVERLAPPED at{};
        at.OffsetHigh = lockOffsetHigh;
        return LockFileEx(nativeHandle(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at) != FALSE;
    }
    void release()
    {
        OVERLAPPED at{};
        at.OffsetHigh = lockOffsetHigh;
        UnlockFileEx(nativeHandle(), 0, 1, 0, &at);
    }
#else
    bool tryOnce() { return ::flock(m_file.handle(), LOCK_EX | LOCK_NB) == 0; }
    void release() { ::flock(m_file.handle(), LOCK_UN); }
#endif

    QFile &m_file;
    bool m_held = false;
};

// A process killed inside a large write() can leave part of it in the file.
// Each append first notes the size the file had; a note still present at the
// next append means that append never finished, so its bytes are cut off.
void undoUnfinishedAppend(QFile &file, const QString &note)
{
    QFile noteFile(note);
    if (!noteFile.open(QIODevice::ReadOnly))
        return;
    bool valid = false;
    const qint64 size = noteFile.readAll().toLongLong(&valid);
    noteFile.close();
    // Without a valid size the note was cut short, before the append began.
    if (valid && size >= 0 && file.size() > size)
        file.resize(size);
    noteFile.remove();
}

QString appendLocked(QFile &file, const QByteArray &bytes, bool creating)
{
    const QString note = sidecar(file.fileName(), ".pending");
    undoUnfinishedAppend(file, note);
    const qint64 sizeBefore = file.size();
    // Windows positions an append-mode file at its end when it is opened, which
    // another copy may have moved since.
    if (!file.seek(sizeBefore))
        return file.errorString();
    QFile noteFile(note);
    if (!noteFile.open(QIODevice::WriteOnly | QIODevice::Truncate) || noteFile.write(QByteArray::number(sizeBefore)) < 0)
        return QStringLiteral("Could not prepare %1: %2").arg(note, noteFile.errorString());
    noteFile.close();

    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        // A partial entry (a full disk) is taken back; the note stays if that fails.
        if (file.resize(sizeBefore))
            noteFile.remove();
        return reason;
    }
    if (!syncToDisk(file))
        return QStringLiteral("Could not flush %1 to disk: %2").arg(file.fileName(), lastSystemError());
    if (creating && !syncFolderOf(file.fileName()))
        return QStringLiteral("Could not flush the folder of %1 to disk: %2").arg(file.fileName(), lastSystemError());
    noteFile.remove();
    return {};
}

} // namespace

namespace DurableFile {

QString append(const QString &path, const QByteArray &bytes)
{
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
        return QStringLiteral("No folder for %1").arg(path);
    const bool creating = !QFileInfo::exists(path);
    QFile file(path);
    // Unbuffered, so the entry goes to the system in a single write() call.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return file.errorString();
    AppendLock lock(file);
    if (!lock.acquire(std::chrono::seconds(30)))
        return QStringLiteral("Could not lock %1: another copy of the program may be stuck").arg(path);
    return appendLocked(file, bytes, creating);
}

} // namespace DurableFile

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/durable_file.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <algorithm>
#include <chrono>
#include <optional>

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
    return qt_error_string(errno);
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
// Each append first notes, beside the file, the span its bytes will take and a
// fingerprint of the bytes just before it. At the next append a file whose size
// lies strictly inside a noted span, after those same bytes, holds a torn append,
// and only that is cut off. A note that outlived its append (its removal was
// refused, or the flush failed, or power went) names a span the file has reached
// or passed, so it can never cost a complete entry.
struct AppendSpan {
    qint64 start = 0;
    qint64 end = 0;
    quint64 fingerprint = 0;

    QByteArray toNote() const
    {
        return QByteArray::number(start) + ' ' + QByteArray::number(end) + ' ' + QByteArray::number(fingerprint, 16);
    }

    static std::optional<AppendSpan> fromNote(const QByteArray &note)
    {
        const QList<QByteArray> fields = note.trimmed().split(' ');
        if (fields.size() != 3)
            return std::nullopt;
        bool ok[3] = {};
        const AppendSpan span{fields[0].toLongLong(&ok[0]), fields[1].toLongLong(&ok[1]), fields[2].toULongLong(&ok[2], 16)};
        if (!ok[0] || !ok[1] || !ok[2] || span.start < 0 || span.end <= span.start)
            return std::nullopt;
        return span;
    }
};

// FNV-1a over the bytes that precede an append: enough to tell the file the note
// was written for from one that was replaced or rewritten since.
constexpr qint64 fingerprintLength = 64;

std::optional<quint64> fingerprintBefore(QFile &file, qint64 offset)
{
    const qint64 from = std::max<qint64>(0, offset - fingerprintLength);
    if (!file.seek(from))
        return std::nullopt;
    const QByteArray bytes = file.read(offset - from);
    if (bytes.size() != offset - from)
        return std::nullopt;
    quint64 hash = 14695981039346656037ULL;
    for (const char byte : bytes)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
    return hash;
}

void undoTornAppend(QFile &file, const QString &note)
{
    QFile noteFile(note);
    if (!noteFile.open(QIODevice::ReadOnly))
        return;
    const std::optional<AppendSpan> span = AppendSpan::fromNote(noteFile.read(256));
    noteFile.close();
    const qint64 size = file.size();
    if (span && size > span->start && size < span->end && fingerprintBefore(file, span->start) == span->fingerprint)
        file.resize(span->start);
    // A note that cannot go now is harmless and is tried again at the next append.
    noteFile.remove();
}

// Without a note (the folder refuses new files, or the disk is full) the entry
// still goes in: a full disk is undone at once below, and only a kill inside
// the write would leave a torn tail.
void writeNote(const QString &note, const AppendSpan &span)
{
    QFile noteFile(note);
    if (noteFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        noteFile.write(span.toNote());
}

QString appendLocked(QFile &file, const QByteArray &bytes, bool creating)
{
    const QString note = DurableFile::notePath(file.fileName());
    undoTornAppend(file, note);
    const qint64 sizeBefore = file.size();
    const std::optional<quint64> fingerprint = fingerprintBefore(file, sizeBefore);
    // Windows positions an append-mode file at its end when it is opened, which
    // another copy may have moved since.
    if (!fingerprint || !file.seek(sizeBefore))
        return file.errorString();
    writeNote(note, {sizeBefore, sizeBefore + bytes.size(), *fingerprint});

    const qint64 written = file.write(bytes);
    if (written != bytes.size()) {
        // Qt reports a write cut short by a full disk as written, without an error.
        const QString reason = written < 0 ? file.errorString()
                                           : QStringLiteral("Only %1 of %2 bytes could be written: %3")
                                                 .arg(written)
                                                 .arg(bytes.size())
                                                 .arg(lastSystemError());
        // A partial entry (a full disk) is taken back; the note stays if that fails.
        if (file.resize(sizeBefore))
            QFile::remove(note);
        return reason;
    }
    if (!syncToDisk(file))
        return QStringLiteral("Could not flush %1 to disk: %2").arg(file.fileName(), lastSystemError());
    if (creating && !syncFolderOf(file.fileName()))
        return QStringLiteral("Could not flush the folder of %1 to disk: %2").arg(file.fileName(), lastSystemError());
    QFile::remove(note);
    return {};
}

} // namespace

namespace DurableFile {

QString notePath(const QString &path)
{
    const QFileInfo info(path);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".pending");
}

QString append(const QString &path, const QByteArray &bytes)
{
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
        return QStringLiteral("No folder for %1").arg(path);
    const bool creating = !QFileInfo::exists(path);
    QFile file(path);
    // Unbuffered, so the entry goes to the system in a single write() call; read
    // too, for the bytes a torn append is told by.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered))
        return file.errorString();
    AppendLock lock(file);
    if (!lock.acquire(std::chrono::seconds(30)))
        return QStringLiteral("Could not lock %1: another copy of the program may be stuck").arg(path);
    return appendLocked(file, bytes, creating);
}

} // namespace DurableFile

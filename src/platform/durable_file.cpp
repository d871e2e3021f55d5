// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/durable_file.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>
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

    HANDLE nativeHandle() const
    {
        return reinterpret_cast<HANDLE>(_get_osfhandle(m_file.handle()));
    }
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
    bool tryOnce()
    {
        return ::flock(m_file.handle(), LOCK_EX | LOCK_NB) == 0;
    }
    void release()
    {
        ::flock(m_file.handle(), LOCK_UN);
    }
#endif

    QFile &m_file;
    bool m_held = false;
};

// A process killed inside a large write() can leave part of it in the file.
// Each append first notes, beside the file, the span its bytes will take and
// their first bytes, and clears the note once the write is whole. At the next
// append a file whose size lies strictly inside a noted span, with the start of
// those bytes at its start, holds a torn append, and only that is cut off. A
// note that outlived its append (the process died before clearing it, or power
// went) names a span the file has reached or passed, so it can never cost a
// complete entry; nor can a note beside a file that was replaced since, whose
// bytes differ.
struct AppendSpan {
    qint64 start = 0;
    qint64 end = 0;
    QByteArray head;

    // Enough to tell this append's bytes from any other's: an entry starts with its time.
    static constexpr qsizetype headLength = 32;

    QByteArray toNote() const
    {
        return QByteArray::number(start) + ' ' + QByteArray::number(end) + ' ' + head.toBase64();
    }

    static std::optional<AppendSpan> fromNote(const QByteArray &note)
    {
        const QList<QByteArray> fields = note.trimmed().split(' ');
        if (fields.size() != 3)
            return std::nullopt;
        bool startRead = false;
        bool endRead = false;
        const auto head = QByteArray::fromBase64Encoding(fields[2], QByteArray::AbortOnBase64DecodingErrors);
        const AppendSpan span{fields[0].toLongLong(&startRead), fields[1].toLongLong(&endRead), *head};
        if (!startRead || !endRead || !head || span.head.isEmpty() || span.start < 0 || span.end <= span.start)
            return std::nullopt;
        return span;
    }

    bool isTornIn(QFile &file) const
    {
        const qint64 size = file.size();
        if (size <= start || size >= end || !file.seek(start))
            return false;
        const QByteArray written = file.read(std::min<qint64>(size - start, head.size()));
        return !written.isEmpty() && head.startsWith(written);
    }
};

// The note stays beside its file between appends and is rewritten in place:
// creating and deleting it for every append would add a name and an inode to
// every flush's journal commit. Being of one size, a note always covers the
// whole of the one before.
class AppendNote
{
public:
    explicit AppendNote(const QString &path)
        : m_file(path)
    {
    }

    // Without a note (the folder refuses new files, or the disk is full) the
    // entry still goes in: a full disk is undone at once, and only a kill
    // inside the write would leave a torn tail.
    bool open()
    {
        if (!m_file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
            return false;
        hideIfNew();
        return true;
    }

    // Read once, right after opening, so from the start. Only the first
    // noteSize bytes count: whatever a longer file holds past them is never read.
    std::optional<AppendSpan> read()
    {
        if (!m_file.isOpen())
            return std::nullopt;
        return AppendSpan::fromNote(m_file.read(noteSize));
    }

    void record(const AppendSpan &span) { overwrite(span.toNote()); }

    void clear() { overwrite({}); }

    // A full disk leaves no note behind at all.
    void remove() { m_file.remove(); }

private:
    // Two 19-digit offsets and a base64 head of 32 bytes fit with room to spare.
    static constexpr qsizetype noteSize = 96;

    void overwrite(QByteArray text)
    {
        if (!m_file.isOpen())
            return;
        writeAtStart(text.leftJustified(noteSize - 1, ' ', true) + '\n');
    }

    void writeAtStart(const QByteArray &text)
    {
#ifdef Q_OS_WIN
        if (m_file.seek(0))
            m_file.write(text);
#else
        // One call instead of a seek and a write: every call counts against a flush this short.
        [[maybe_unused]] const ssize_t written = ::pwrite(m_file.handle(), text.constData(), size_t(text.size()), 0);
#endif
    }

    // It holds nothing for the user; on Windows a leading dot does not hide it.
    void hideIfNew()
    {
#ifdef Q_OS_WIN
        if (m_file.size() != 0)
            return;
        const QString native = QDir::toNativeSeparators(QFileInfo(m_file).absoluteFilePath());
        const auto name = reinterpret_cast<const wchar_t *>(native.utf16());
        const DWORD attributes = GetFileAttributesW(name);
        if (attributes != INVALID_FILE_ATTRIBUTES)
            SetFileAttributesW(name, attributes | FILE_ATTRIBUTE_HIDDEN);
#endif
    }

    QFile m_file;
};

QString appendLocked(QFile &file, const QByteArray &bytes)
{
    AppendNote note(DurableFile::notePath(file.fileName()));
    note.open();
    if (const std::optional<AppendSpan> span = note.read(); span && span->isTornIn(file))
        file.resize(span->start);
    const qint64 sizeBefore = file.size();
    // An empty log may be new, and then its name must reach the disk too.
    const bool mayBeNew = sizeBefore == 0;
#ifdef Q_OS_WIN
    // Windows positions an append-mode file at its end when it is opened, which
    // another copy may have moved since.
    if (!file.seek(sizeBefore))
        return file.errorString();
#endif
    note.record({sizeBefore, sizeBefore + bytes.size(), bytes.left(AppendSpan::headLength)});

    const qint64 written = file.write(bytes);
    if (written != bytes.size()) {
        // Qt reports a write cut short by a full disk as written, without an error.
        const QString reason = written < 0
            ? file.errorString()
            : QCoreApplication::translate("Failure", "Only %1 of %2 bytes could be written: %3")
                  .arg(written)
                  .arg(bytes.size())
                  .arg(lastSystemError());
        // A partial entry (a full disk) is taken back; the note stays if that fails.
        if (file.resize(sizeBefore))
            note.remove();
        return reason;
    }
    // Whole in the system's cache, the entry can no longer be torn by a kill.
    note.clear();
    if (!syncToDisk(file))
        return QCoreApplication::translate("Failure", "Could not flush %1 to disk: %2")
            .arg(file.fileName(), lastSystemError());
    if (mayBeNew && !syncFolderOf(file.fileName()))
        return QCoreApplication::translate("Failure", "Could not flush the folder of %1 to disk: %2")
            .arg(file.fileName(), lastSystemError());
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
    QFile file(path);
    // Unbuffered, so the entry goes to the system in a single write() call; read
    // too, for the bytes a torn append is told by.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered))
        return file.errorString();
    AppendLock lock(file);
    if (!lock.acquire(std::chrono::seconds(30)))
        return QCoreApplication::translate("Failure", "Could not lock %1: another copy of the program may be stuck")
            .arg(path);
    return appendLocked(file, bytes);
}

} // namespace DurableFile

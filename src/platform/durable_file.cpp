// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/durable_file.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>
#include <utility>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The few file operations an append is made of. On POSIX systems each is one
// system call on a descriptor: an append is a handful of them around a flush,
// and every call Qt would add (a stat on open, one per size) shows against it.
// Windows goes through QFile, whose calls there map one to one as well.
class NativeFile
{
public:
    explicit NativeFile(QString path)
        : m_path(std::move(path))
    {
    }
    ~NativeFile() { close(); }
    NativeFile(const NativeFile &) = delete;
    NativeFile &operator=(const NativeFile &) = delete;

    /// For reading, and for writing only at the end; created when missing.
    bool openForAppend() { return open(true); }

    /// For reading and writing anywhere; created when missing.
    bool openForUpdate() { return open(false); }

    bool isOpen() const;
    const QString &fileName() const { return m_path; }
    /// Why the last operation failed.
    const QString &errorString() const { return m_error; }

    /// -1 on failure.
    qint64 size();
    /// Up to `maxSize` bytes from `offset`; empty on failure.
    QByteArray readAt(qint64 offset, qint64 maxSize);
    bool writeAt(qint64 offset, const QByteArray &bytes);
    /// Writes at the end in one call where the system allows. Returns how many
    /// bytes went in before a failure, -1 when none did.
    qint64 append(const QByteArray &bytes);
    bool resize(qint64 size);
    /// Flushes the file's bytes and size to the storage device.
    bool sync();
    /// Takes the exclusive lock without waiting; held until the file is closed.
    bool tryLock();
    /// Closes and deletes the file.
    bool remove();

private:
    bool open(bool forAppend);
    void close();
    bool fail();

    QString m_path;
    QString m_error;
#ifdef Q_OS_WIN
    HANDLE nativeHandle() const
    {
        return reinterpret_cast<HANDLE>(_get_osfhandle(m_file.handle()));
    }

    QFile m_file{m_path};
    bool m_locked = false;
#else
    int m_fd = -1;
#endif
};

#ifdef Q_OS_WIN

// Windows locks are mandatory, so the lock covers one byte far past any real
// log: reading and writing the text stay free for other programs.
constexpr DWORD lockOffsetHigh = 0x7fffffff;

bool NativeFile::open(bool forAppend)
{
    // Unbuffered, so an entry goes to the system in a single write.
    const QIODevice::OpenMode mode = QIODevice::ReadWrite | QIODevice::Unbuffered;
    return m_file.open(forAppend ? mode | QIODevice::Append : mode) || fail();
}

void NativeFile::close()
{
    if (m_locked) {
        // Closing the handle would release it too, but only at a time Windows chooses.
        OVERLAPPED at{};
        at.OffsetHigh = lockOffsetHigh;
        UnlockFileEx(nativeHandle(), 0, 1, 0, &at);
        m_locked = false;
    }
    m_file.close();
}

bool NativeFile::isOpen() const
{
    return m_file.isOpen();
}

bool NativeFile::fail()
{
    m_error = m_file.errorString();
    return false;
}

qint64 NativeFile::size()
{
    return m_file.size();
}

QByteArray NativeFile::readAt(qint64 offset, qint64 maxSize)
{
    return m_file.seek(offset) ? m_file.read(maxSize) : QByteArray();
}

bool NativeFile::writeAt(qint64 offset, const QByteArray &bytes)
{
    return (m_file.seek(offset) && m_file.write(bytes) == bytes.size()) || fail();
}

qint64 NativeFile::append(const QByteArray &bytes)
{
    // Windows positions an append-mode file at its end only when it is opened,
    // and another copy may have moved the end since.
    if (!m_file.seek(m_file.size())) {
        fail();
        return -1;
    }
    const qint64 written = m_file.write(bytes);
    if (written != bytes.size())
        m_error = written < 0 ? m_file.errorString() : qt_error_string(errno);
    return written;
}

bool NativeFile::resize(qint64 size)
{
    return m_file.resize(size) || fail();
}

bool NativeFile::sync()
{
    if (_commit(m_file.handle()) == 0)
        return true;
    m_error = qt_error_string(errno);
    return false;
}

bool NativeFile::tryLock()
{
    OVERLAPPED at{};
    at.OffsetHigh = lockOffsetHigh;
    m_locked = LockFileEx(nativeHandle(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at) != FALSE;
    return m_locked;
}

bool NativeFile::remove()
{
    close();
    return m_file.remove() || fail();
}

// A leading dot hides a name everywhere but here.
void hide(const QString &path)
{
    const QString native = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    const auto name = reinterpret_cast<const wchar_t *>(native.utf16());
    const DWORD attributes = GetFileAttributesW(name);
    if (attributes != INVALID_FILE_ATTRIBUTES)
        SetFileAttributesW(name, attributes | FILE_ATTRIBUTE_HIDDEN);
}

#else

template<typename Call>
auto retryingOnSignal(Call call)
{
    auto result = call();
    while (result == -1 && errno == EINTR)
        result = call();
    return result;
}

bool NativeFile::open(bool forAppend)
{
    const QByteArray name = QFile::encodeName(m_path);
    const int flags = O_RDWR | O_CREAT | O_CLOEXEC | (forAppend ? O_APPEND : 0);
    m_fd = retryingOnSignal([&] { return ::open(name.constData(), flags, 0666); });
    return m_fd >= 0 || fail();
}

void NativeFile::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool NativeFile::isOpen() const
{
    return m_fd >= 0;
}

bool NativeFile::fail()
{
    m_error = qt_error_string(errno);
    return false;
}

qint64 NativeFile::size()
{
    struct stat status { };
    if (::fstat(m_fd, &status) == 0)
        return status.st_size;
    fail();
    return -1;
}

QByteArray NativeFile::readAt(qint64 offset, qint64 maxSize)
{
    QByteArray bytes(maxSize, Qt::Uninitialized);
    const ssize_t count = retryingOnSignal([&] { return ::pread(m_fd, bytes.data(), size_t(maxSize), offset); });
    bytes.resize(std::max<ssize_t>(count, 0));
    return bytes;
}

bool NativeFile::writeAt(qint64 offset, const QByteArray &bytes)
{
    const ssize_t written =
        retryingOnSignal([&] { return ::pwrite(m_fd, bytes.constData(), size_t(bytes.size()), offset); });
    return written == bytes.size() || fail();
}

qint64 NativeFile::append(const QByteArray &bytes)
{
    // O_APPEND puts every write at the end as it is then. A write is cut short
    // only by a full disk (the next one then says so) or a signal.
    qint64 written = 0;
    while (written < bytes.size()) {
        const ssize_t part = ::write(m_fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (part < 0 && errno == EINTR)
            continue;
        if (part <= 0) {
            fail();
            return written > 0 ? written : -1;
        }
        written += part;
    }
    return written;
}

bool NativeFile::resize(qint64 size)
{
    return retryingOnSignal([&] { return ::ftruncate(m_fd, size); }) == 0 || fail();
}

bool NativeFile::sync()
{
    return retryingOnSignal([&] { return ::fsync(m_fd); }) == 0 || fail();
}

bool NativeFile::tryLock()
{
    // Its release comes with the descriptor's close, one call fewer than unlocking.
    return ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
}

bool NativeFile::remove()
{
    close();
    return ::unlink(QFile::encodeName(m_path).constData()) == 0 || fail();
}

void hide(const QString &) { }

#endif

// The writer's own files live apart from the logs, in a folder made on first use.
bool makeHiddenFolder(const QString &folder)
{
    if (!QDir().mkpath(folder))
        return false;
    hide(folder);
    return true;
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
bool lockWithin(NativeFile &file, std::chrono::milliseconds timeout)
{
    const QDeadlineTimer deadline(timeout);
    while (!file.tryLock()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(2);
    }
    return true;
}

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

    bool isTornIn(NativeFile &file, qint64 size) const
    {
        if (size <= start || size >= end)
            return false;
        const QByteArray written = file.readAt(start, std::min<qint64>(size - start, head.size()));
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
    // inside the write would leave a torn tail. The hidden folder is looked
    // for only when the note cannot be opened, as on the first append.
    bool open()
    {
        if (m_file.openForUpdate())
            return true;
        return makeHiddenFolder(QFileInfo(m_file.fileName()).path()) && m_file.openForUpdate();
    }

    // Only the first noteSize bytes count: whatever a longer file holds past
    // them is never read.
    std::optional<AppendSpan> read()
    {
        if (!m_file.isOpen())
            return std::nullopt;
        return AppendSpan::fromNote(m_file.readAt(0, noteSize));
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
        if (m_file.isOpen())
            m_file.writeAt(0, text.leftJustified(noteSize - 1, ' ', true) + '\n');
    }

    NativeFile m_file;
};

DurableFile::Outcome appendLocked(NativeFile &file, const DurableFile::Chooser &choose)
{
    AppendNote note(DurableFile::notePath(file.fileName()));
    note.open();
    qint64 sizeBefore = file.size();
    if (sizeBefore < 0)
        return {file.errorString()};
    // Should the torn tail refuse to go, the entry still goes in after it.
    if (const std::optional<AppendSpan> span = note.read();
        span && span->isTornIn(file, sizeBefore) && file.resize(span->start))
        sizeBefore = span->start;
    const QByteArray bytes =
        choose(sizeBefore, [&file](qint64 offset, qint64 length) { return file.readAt(offset, length); });
    if (bytes.isEmpty())
        return {{}, true};
    // An empty log may be new, and then its name must reach the disk too.
    const bool mayBeNew = sizeBefore == 0;
    note.record({sizeBefore, sizeBefore + bytes.size(), bytes.left(AppendSpan::headLength)});

    const qint64 written = file.append(bytes);
    if (written != bytes.size()) {
        // A write cut short by a full disk fails only on its next call.
        const QString reason = written < 0
            ? file.errorString()
            : QCoreApplication::translate("Failure", "Only %1 of %2 bytes could be written: %3")
                  .arg(written)
                  .arg(bytes.size())
                  .arg(file.errorString());
        // A partial entry (a full disk) is taken back; the note stays if that
        // fails, and the next append takes it back then.
        if (file.resize(sizeBefore))
            note.remove();
        return {reason};
    }
    // Whole in the system's cache, the entry can no longer be torn by a kill.
    note.clear();
    if (!file.sync())
        return {QCoreApplication::translate("Failure", "Could not flush %1 to disk: %2")
                    .arg(file.fileName(), file.errorString()),
                true};
    if (mayBeNew && !syncFolderOf(file.fileName()))
        return {QCoreApplication::translate("Failure", "Could not flush the folder of %1 to disk: %2")
                    .arg(file.fileName(), qt_error_string(errno)),
                true};
    return {{}, true};
}

} // namespace

namespace DurableFile {

QString hiddenFolder(const QString &folder)
{
    return folder + QStringLiteral("/.parlavox");
}

QString notePath(const QString &path)
{
    const QFileInfo info(path);
    return hiddenFolder(info.absolutePath()) + QLatin1Char('/') + info.fileName() + QStringLiteral(".pending");
}

Outcome appendChosen(const QString &path, const Chooser &choose, std::chrono::milliseconds lockWait)
{
    NativeFile file(path);
    // Read too, for the bytes a torn append is told by.
    if (!file.openForAppend())
        return {file.errorString()};
    if (!lockWithin(file, lockWait))
        return {QCoreApplication::translate("Failure", "Could not lock %1: another copy of the program may be stuck")
                    .arg(path)};
    return appendLocked(file, choose);
}

QString append(const QString &path, const QByteArray &bytes, std::chrono::milliseconds lockWait)
{
    return appendChosen(
               path, [&bytes](qint64, const Reader &) { return bytes; }, lockWait)
        .failure;
}

QString replace(const QString &path, const QByteArray &bytes)
{
    const QString folder = QFileInfo(path).path();
    const bool folderIsNew = !QFileInfo(folder).isDir();
    if (folderIsNew && !makeHiddenFolder(folder))
        return QCoreApplication::translate("Failure", "Cannot create directory, path = '%1'").arg(folder);
    QSaveFile file(path);
    // Flushed by the commit before the new name replaces the old one.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    if (!syncFolderOf(path) || (folderIsNew && !syncFolderOf(folder)))
        return QCoreApplication::translate("Failure", "Could not flush the folder of %1 to disk: %2")
            .arg(path, qt_error_string(errno));
    return {};
}

QString remove(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.remove())
        return file.errorString();
    if (!syncFolderOf(path))
        return QCoreApplication::translate("Failure", "Could not flush the folder of %1 to disk: %2")
            .arg(path, qt_error_string(errno));
    return {};
}

} // namespace DurableFile

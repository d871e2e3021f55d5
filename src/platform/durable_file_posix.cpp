// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/durable_file_platform.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace DurableFile::Platform {

namespace {

// Repeats a system call for as long as it returns -1 with errno set to EINTR, so a signal arriving
// mid-call is not taken for a failure. Any other result goes back with errno untouched, ready for
// fail() to read.
template<typename Call>
auto retryingOnSignal(Call call)
{
    auto result = call();
    while (result == -1 && errno == EINTR)
        result = call();
    return result;
}

} // namespace

struct NativeFile::Handle {
    // -1 means closed; isOpen() and close() both go by the sign.
    int fd = -1;
};

NativeFile::NativeFile(QString path)
    : m_path(std::move(path))
    , m_handle(std::make_unique<Handle>())
{
}

NativeFile::~NativeFile()
{
    close();
}

bool NativeFile::open(bool forAppend)
{
    const QByteArray name = QFile::encodeName(m_path);
    // Without O_TRUNC an existing file keeps its content. O_CLOEXEC keeps the descriptor, and the
    // lock tied to it, from passing to a program started with exec.
    const int flags = O_RDWR | O_CREAT | O_CLOEXEC | (forAppend ? O_APPEND : 0);
    m_handle->fd = retryingOnSignal([&] { return ::open(name.constData(), flags, 0666); });
    return m_handle->fd >= 0 || fail();
}

void NativeFile::close()
{
    // Not repeated after EINTR like the other calls: the descriptor may already be released and
    // its number in use for another file.
    if (m_handle->fd >= 0)
        ::close(m_handle->fd);
    // Lets close() run twice, as it does when remove() is followed by the destructor.
    m_handle->fd = -1;
}

bool NativeFile::isOpen() const
{
    return m_handle->fd >= 0;
}

bool NativeFile::fail()
{
    // Reads errno, so it has to run straight after the failed call. Returning false lets callers
    // write `|| fail()`.
    m_error = qt_error_string(errno);
    return false;
}

qint64 NativeFile::size()
{
    struct stat status { };
    if (::fstat(m_handle->fd, &status) == 0)
        return status.st_size;
    fail();
    return -1;
}

QByteArray NativeFile::readAt(qint64 offset, qint64 maxSize)
{
    QByteArray bytes(maxSize, Qt::Uninitialized);
    const ssize_t count =
        retryingOnSignal([&] { return ::pread(m_handle->fd, bytes.data(), size_t(maxSize), offset); });
    // Asking for 100 bytes with 30 left returns 30. A read error counts as 0 and gives an empty
    // array, leaving m_error as it was.
    bytes.resize(std::max<ssize_t>(count, 0));
    return bytes;
}

bool NativeFile::writeAt(qint64 offset, const QByteArray &bytes)
{
    const ssize_t written =
        retryingOnSignal([&] { return ::pwrite(m_handle->fd, bytes.constData(), size_t(bytes.size()), offset); });
    return written == bytes.size() || fail();
}

qint64 NativeFile::append(const QByteArray &bytes)
{
    // O_APPEND puts every write at the end as it is then. A write is cut short
    // only by a full disk (the next one then says so) or a signal.
    qint64 written = 0;
    while (written < bytes.size()) {
        const ssize_t part = ::write(m_handle->fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (part < 0 && errno == EINTR)
            continue;
        if (part <= 0) {
            fail();
            // With 60 of 100 bytes written before the disk fills, this returns 60 and m_error
            // holds the reason; -1 means nothing was written.
            return written > 0 ? written : -1;
        }
        written += part;
    }
    return written;
}

bool NativeFile::resize(qint64 size)
{
    return retryingOnSignal([&] { return ::ftruncate(m_handle->fd, size); }) == 0 || fail();
}

bool NativeFile::sync()
{
    return retryingOnSignal([&] { return ::fsync(m_handle->fd); }) == 0 || fail();
}

bool NativeFile::tryLock()
{
    // Its release comes with the descriptor's close, one call fewer than unlocking.
    return ::flock(m_handle->fd, LOCK_EX | LOCK_NB) == 0;
}

bool NativeFile::remove()
{
    close();
    return ::unlink(QFile::encodeName(m_path).constData()) == 0 || fail();
}

void hide(const QString &) { }

// A new file's name lives in its folder, which has to reach the disk too.
bool syncFolderOf(const QString &path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

} // namespace DurableFile::Platform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/durable_file_platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <utility>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <io.h>
#include <windows.h>

namespace DurableFile::Platform {

namespace {

// Windows locks are mandatory, so the lock covers one byte far past any real
// log: reading and writing the text stay free for other programs.
constexpr DWORD lockOffsetHigh = 0x7fffffff;

HANDLE nativeHandle(const QFile &file)
{
    return reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
}

} // namespace

struct NativeFile::Handle {
    explicit Handle(const QString &path)
        : file(path)
    {
    }

    QFile file;
    bool locked = false;
};

NativeFile::NativeFile(QString path)
    : m_path(std::move(path))
    , m_handle(std::make_unique<Handle>(m_path))
{
}

NativeFile::~NativeFile()
{
    close();
}

bool NativeFile::open(bool forAppend)
{
    // Unbuffered, so an entry goes to the system in a single write.
    const QIODevice::OpenMode mode = QIODevice::ReadWrite | QIODevice::Unbuffered;
    return m_handle->file.open(forAppend ? mode | QIODevice::Append : mode) || fail();
}

void NativeFile::close()
{
    if (m_handle->locked) {
        // Closing the handle would release it too, but only at a time Windows chooses.
        OVERLAPPED at{};
        at.OffsetHigh = lockOffsetHigh;
        UnlockFileEx(nativeHandle(m_handle->file), 0, 1, 0, &at);
        m_handle->locked = false;
    }
    m_handle->file.close();
}

bool NativeFile::isOpen() const
{
    return m_handle->file.isOpen();
}

bool NativeFile::fail()
{
    m_error = m_handle->file.errorString();
    return false;
}

qint64 NativeFile::size()
{
    return m_handle->file.size();
}

QByteArray NativeFile::readAt(qint64 offset, qint64 maxSize)
{
    return m_handle->file.seek(offset) ? m_handle->file.read(maxSize) : QByteArray();
}

bool NativeFile::writeAt(qint64 offset, const QByteArray &bytes)
{
    return (m_handle->file.seek(offset) && m_handle->file.write(bytes) == bytes.size()) || fail();
}

qint64 NativeFile::append(const QByteArray &bytes)
{
    QFile &file = m_handle->file;
    // Windows positions an append-mode file at its end only when it is opened,
    // and another copy may have moved the end since.
    if (!file.seek(file.size())) {
        fail();
        return -1;
    }
    const qint64 written = file.write(bytes);
    if (written != bytes.size())
        m_error = written < 0 ? file.errorString() : qt_error_string(errno);
    return written;
}

bool NativeFile::resize(qint64 size)
{
    return m_handle->file.resize(size) || fail();
}

bool NativeFile::sync()
{
    if (_commit(m_handle->file.handle()) == 0)
        return true;
    m_error = qt_error_string(errno);
    return false;
}

bool NativeFile::tryLock()
{
    OVERLAPPED at{};
    at.OffsetHigh = lockOffsetHigh;
    m_handle->locked =
        LockFileEx(nativeHandle(m_handle->file), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)
        != FALSE;
    return m_handle->locked;
}

bool NativeFile::remove()
{
    close();
    return m_handle->file.remove() || fail();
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

// NTFS journals a new file's name in its folder on its own.
bool syncFolderOf(const QString &)
{
    return true;
}

} // namespace DurableFile::Platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

/// What DurableFile needs of the system, written once per platform
/// (durable_file_posix.cpp, durable_file_windows.cpp); the build takes one.
namespace DurableFile::Platform {

/// The few file operations an append is made of. On POSIX systems each is one
/// system call on a descriptor: an append is a handful of them around a flush,
/// and every call Qt would add (a stat on open, one per size) shows against it.
/// Windows goes through QFile, whose calls there map one to one as well.
class NativeFile
{
public:
    explicit NativeFile(QString path);
    ~NativeFile();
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
    /// The open file as the platform holds it.
    struct Handle;

    bool open(bool forAppend);
    void close();
    bool fail();

    QString m_path;
    QString m_error;
    std::unique_ptr<Handle> m_handle;
};

/// Hides a folder from the user's view where a leading dot does not.
void hide(const QString &path);

/// Flushes the entry of `path` in its folder to the storage device, where the
/// file system does not journal it on its own.
bool syncFolderOf(const QString &path);

} // namespace DurableFile::Platform

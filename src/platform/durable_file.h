// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>

/// The one piece of platform code: appending to a file so that the bytes are on
/// the disk, not just in a cache, when the call returns.
namespace DurableFile {

/// How long an append waits for another copy's append to the same file.
inline constexpr std::chrono::milliseconds defaultLockWait{std::chrono::seconds(30)};

/// How an append ended.
struct Outcome {
    /// Empty on success, else the reason.
    QString failure;
    /// The bytes are in the file whole: a failure then concerns only their
    /// flush, and appending them again would repeat them.
    bool inFile = false;
};

/// Up to `length` bytes of the locked file from `offset`.
using Reader = std::function<QByteArray(qint64 offset, qint64 length)>;
/// Decides under the file's lock, from its size and its bytes, what to append;
/// no bytes append nothing.
using Chooser = std::function<QByteArray(qint64 size, const Reader &read)>;

/// Appends the bytes in one write, creating the file when missing, and flushes
/// them to the storage device. Returns an empty text on success, else the reason.
/// The file only ever grows by whole appends: one cut short by a full disk is
/// taken back at once, one cut short by a killed process at the next append.
/// Appends from several processes are serialised by a lock on the file itself.
QString append(const QString &path, const QByteArray &bytes, std::chrono::milliseconds lockWait = defaultLockWait);

/// The same append, for bytes an earlier append may already have put in: what
/// goes in is chosen while the lock is held.
Outcome appendChosen(const QString &path, const Chooser &choose, std::chrono::milliseconds lockWait);

/// From now on no append waits for another copy's lock: one waiting gives up
/// at once, failing as if the wait had run out. For quitting, which must not
/// linger behind another copy's lock.
void stopWaitingForLocks();

/// The hidden folder inside `folder` that holds the writer's own files, so
/// the folder itself shows only the logs. Hidden on Windows by its attribute.
QString hiddenFolder(const QString &folder);

/// The note in the hidden folder in which an append to `path` records what it
/// is about to write; it belongs to the file and goes when the file is deleted.
QString notePath(const QString &path);

/// Replaces a file of the hidden folder with the bytes as a whole: after a
/// crash it holds the old or the new bytes, and on return the new ones are on
/// the disk. Makes the hidden folder when missing. Returns the reason of a failure.
QString replace(const QString &path, const QByteArray &bytes);

/// Deletes a file so that it stays deleted after a power loss. Returns the
/// reason of a failure; a file that is not there is no failure.
QString remove(const QString &path);

} // namespace DurableFile

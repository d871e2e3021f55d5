// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

/// The one piece of platform code: appending to a file so that the bytes are on
/// the disk, not just in a cache, when the call returns.
namespace DurableFile {

/// Appends the bytes in one write, creating the file when missing, and flushes
/// them to the storage device. Returns an empty text on success, else the reason.
/// The file only ever grows by whole appends: one cut short by a full disk is
/// taken back at once, one cut short by a killed process at the next append.
/// Appends from several processes are serialised by a lock on the file itself.
QString append(const QString &path, const QByteArray &bytes);

/// The hidden note beside `path` in which an append records what it is about
/// to write; it belongs to the file and goes when the file is deleted.
QString notePath(const QString &path);

} // namespace DurableFile

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>

#include <functional>
#include <optional>

/// The format of a log's waiting entries, kept in the log folder's hidden
/// folder until the log can be written: a line naming the format, where the
/// first entries were about to be appended, the log's head (when it has one)
/// as "head" and its size on a line, its bytes and a line feed, then each
/// entry as its exchange and size on a line, its bytes and a line feed.
/// Pure functions: the file is read back after a crash, and anyone can edit it.
namespace WaitingFile {

/// One log entry: the exchange it belongs to (a name with a "-") and its bytes.
struct Entry {
    QByteArray exchange;
    QByteArray bytes;

    friend bool operator==(const Entry &, const Entry &) = default;
};

/// Reads `length` bytes of the log from `offset`.
using Reader = std::function<QByteArray(qint64 offset, qint64 length)>;

/// Where the first `count` entries were about to be appended. Should the
/// process die after that append but before the waiting file is gone, the
/// log holds their bytes there, and they are not written again.
struct Placement {
    qint64 start = -1;
    qint64 length = 0;
    qsizetype count = 0;

    /// The log of `size` bytes holds the first `count` entries at `start`.
    bool holds(const QList<Entry> &entries, qint64 size, const Reader &read) const;

    friend bool operator==(const Placement &, const Placement &) = default;
};

/// What one waiting file holds.
struct Content {
    QList<Entry> entries;
    Placement placement;
    QByteArray head;

    friend bool operator==(const Content &, const Content &) = default;
};

/// The bytes of the first `count` entries, as they go into the log.
QByteArray joined(const QList<Entry> &entries, qsizetype count);
QByteArray encode(const Content &content);
/// Nothing when the bytes are not a whole waiting file; a placement of more
/// entries than there are is dropped.
std::optional<Content> decode(const QByteArray &bytes);

} // namespace WaitingFile

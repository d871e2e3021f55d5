// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/waiting_file.h"

namespace WaitingFile {

namespace {

// Opens the first line of a waiting file; decode compares that line with it exactly, so changing
// the text makes files already written unreadable.
constexpr char header[] = "Parlavox waiting log entries 1";
constexpr char headWord[] = "head";

} // namespace

// Checks the numbers before touching entries or log, since they may come from an edited file.
// Subtracting `length` from `size` avoids the overflow that `start + length` could cause: with
// size 100 and length 30, start 70 passes and 71 fails.
bool Placement::holds(const QList<Entry> &entries, qint64 size, const Reader &read) const
{
    if (start < 0 || count <= 0 || count > entries.size() || length < 0 || size - length < start)
        return false;
    const QByteArray placed = joined(entries, count);
    // The lengths are compared first, so the log is read only when the entries could match.
    return placed.size() == length && read(start, length) == placed;
}

// Adds no separators and does not check `count`, which must not exceed the number of entries.
QByteArray joined(const QList<Entry> &entries, qsizetype count)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < count; ++i)
        bytes += entries[i].bytes;
    return bytes;
}

QByteArray encode(const Content &content)
{
    const Placement &placement = content.placement;
    QByteArray bytes = QByteArray(header) + '\n';
    bytes += "at " + QByteArray::number(placement.start) + ' ' + QByteArray::number(placement.length) + ' '
        + QByteArray::number(placement.count) + '\n';
    // An entry named like the head's word must not be read back as the head.
    const bool headFirst = !content.entries.isEmpty() && content.entries.first().exchange == headWord;
    // With no head but a first entry named "head", an empty head record "head 0" goes first;
    // decode takes that one as the head and the next as an entry.
    if (!content.head.isEmpty() || headFirst)
        bytes +=
            headWord + QByteArrayLiteral(" ") + QByteArray::number(content.head.size()) + '\n' + content.head + '\n';
    // The size lets the bytes hold line feeds of their own, but the exchange may hold neither a
    // space nor a line feed, or decode would split it.
    for (const Entry &entry : content.entries)
        bytes += entry.exchange + ' ' + QByteArray::number(entry.bytes.size()) + '\n' + entry.bytes + '\n';
    return bytes;
}

std::optional<Content> decode(const QByteArray &bytes)
{
    // Shared cursor: nextLine moves it past each line it returns, and the loop below past each
    // record's bytes.
    qsizetype at = 0;
    const auto nextLine = [&]() -> std::optional<QList<QByteArray>> {
        const qsizetype end = bytes.indexOf('\n', at);
        if (end < 0)
            return std::nullopt;
        const QByteArray line = bytes.mid(at, end - at);
        at = end + 1;
        return line.split(' ');
    };
    const auto first = nextLine();
    const auto where = nextLine();
    if (!first || first->join(' ') != header || !where || where->size() != 4 || where->at(0) != "at")
        return std::nullopt;
    // A failed conversion also gives 0, so these flags tell it from a real 0.
    bool read[3] = {};
    Content content;
    content.placement = {where->at(1).toLongLong(&read[0]), where->at(2).toLongLong(&read[1]),
                         where->at(3).toLongLong(&read[2])};
    if (!read[0] || !read[1] || !read[2])
        return std::nullopt;
    // An exchange's name holds a "-", so it is never the head's word.
    bool atFirstEntry = true;
    while (at < bytes.size()) {
        const auto fields = nextLine();
        bool sized = false;
        // A malformed line leaves -1 and is refused. A valid size leaves room for the closing line
        // feed: with 6 bytes left, 5 is the largest.
        const qint64 size = fields && fields->size() == 2 ? fields->at(1).toLongLong(&sized) : -1;
        // Compared without adding to `at`: a size near the limit must not overflow.
        if (!sized || size < 0 || size >= bytes.size() - at || bytes[at + size] != '\n')
            return std::nullopt;
        if (atFirstEntry && fields->at(0) == headWord)
            content.head = bytes.mid(at, size);
        else
            content.entries.append({fields->at(0), bytes.mid(at, size)});
        atFirstEntry = false;
        at += size + 1;
    }
    // Only the placement is reset, to a start of -1 that holds() refuses; the entries are kept.
    if (content.placement.count > content.entries.size() || content.placement.count < 0)
        content.placement = {};
    return content;
}

} // namespace WaitingFile

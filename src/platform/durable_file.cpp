// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/durable_file.h"
#include "platform/durable_file_platform.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <optional>

namespace {

using DurableFile::Platform::NativeFile;
using DurableFile::Platform::syncFolderOf;

// The writer's own files live apart from the logs, in a folder made on first use.
bool makeHiddenFolder(const QString &folder)
{
    if (!QDir().mkpath(folder))
        return false;
    DurableFile::Platform::hide(folder);
    return true;
}

// Serialises appends between running copies of the program. It is held on the
// log itself, so nothing is created for it, nothing needs flushing, and a copy
// that dies holding it releases it with its handles.
std::atomic<bool> lockWaitsStopped{false};

bool lockWithin(NativeFile &file, std::chrono::milliseconds timeout)
{
    const QDeadlineTimer deadline(timeout);
    while (!file.tryLock()) {
        if (deadline.hasExpired() || lockWaitsStopped.load())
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
// whole of the one before. It stays apart from the log writer's record of
// waiting entries, though both say where bytes were about to go: that record
// exists only while entries wait and is replaced with a flush, this note is
// rewritten at every append and never flushed. Made one, every append would
// pay a second flush, or the waiting entries would lose theirs.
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

void stopWaitingForLocks()
{
    lockWaitsStopped = true;
}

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

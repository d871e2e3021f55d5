// SPDX-License-Identifier: GPL-3.0-or-later
// A log's waiting entries are read back after a crash from a file that a
// crash may have cut short and anyone can edit: decoding must never fail, and
// what it yields must survive a write and a read.
#include "services/waiting_file.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto content = WaitingFile::decode(bytes);
    if (!content)
        return 0;
    if (WaitingFile::decode(WaitingFile::encode(*content)) != content)
        std::abort(); // a write followed by a read changed the entries
    // Whatever the placement says, checking it against a log reads only what the log has.
    const auto read = [&](qint64 offset, qint64 length) {
        if (offset < 0 || length < 0 || offset > bytes.size() || length > bytes.size() - offset)
            std::abort(); // a read outside the log
        return bytes.mid(offset, length);
    };
    content->placement.holds(content->entries, bytes.size(), read);
    return 0;
}

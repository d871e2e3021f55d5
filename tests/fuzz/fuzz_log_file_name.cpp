// SPDX-License-Identifier: GPL-3.0-or-later
// Participant IDs and language codes are typed by people and end up in file
// names. Whatever they hold, a log name is one safe path component of bounded
// length, and two different IDs never share a file.
// Input: a mode byte (UTF-8 or raw UTF-16, so lone surrogates occur too), a
// split byte, then the text of two IDs.
#include "services/log_file_name.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

QString decodeText(const char *bytes, qsizetype size, bool utf16)
{
    if (!utf16)
        return QString::fromUtf8(bytes, size);
    return QString(reinterpret_cast<const QChar *>(bytes), size / 2);
}

void requireSafeName(const QString &name)
{
    require(name.startsWith(QStringLiteral("chat_")) && name.endsWith(QStringLiteral(".txt")));
    require(name.toUtf8().size() <= 200);
    // No lone surrogate: the name has a UTF-8 form that reads back unchanged.
    require(QString::fromUtf8(name.toUtf8()) == name);
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        require(u >= 0x20 && u != 0x7f);
        require(!QStringView(u"/\\:*?\"<>|").contains(c));
    }
}

bool sameParticipant(const QString &a, const QString &b)
{
    // An empty ID is logged as "default" on purpose.
    const auto named = [](const QString &id) { return id.isEmpty() ? QStringLiteral("default") : id; };
    return named(a) == named(b);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const bool utf16 = data[0] & 1;
    const qsizetype rest = qsizetype(size) - 2;
    qsizetype split = rest * data[1] / 255;
    if (utf16)
        split &= ~qsizetype(1); // both IDs start on a whole UTF-16 unit
    const char *bytes = reinterpret_cast<const char *>(data + 2);
    const QString a = decodeText(bytes, split, utf16);
    const QString b = decodeText(bytes + split, rest - split, utf16);
    const QDate date(2025, 3, 3);

    const QString nameA = LogFileName::mainLog(a, date);
    const QString nameB = LogFileName::mainLog(b, date);
    requireSafeName(nameA);
    requireSafeName(nameB);
    requireSafeName(LogFileName::translatedLog(a, date, b));
    require((nameA == nameB) == sameParticipant(a, b));
    require((LogFileName::escaped(a) == LogFileName::escaped(b)) == (a == b));
    require((LogFileName::safeComponent(a, 16) == LogFileName::safeComponent(b, 16)) == (a == b));
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/log_file_name.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace {

// The whole file name stays below 200 UTF-8 bytes, well under the 255 that
// common file systems allow, even when both components need a hash tag.
constexpr int kMaxParticipantBytes = 140;
constexpr int kMaxLanguageBytes = 16;

const QString kPrefix = QStringLiteral("chat_");
const QString kExtension = QStringLiteral(".txt");
const QString kDataExtension = QStringLiteral(".csv");

bool isUnsafe(char32_t c)
{
    switch (c) {
    case '\\':
    case '/':
    case ':':
    case '*':
    case '?':
    case '"':
    case '<':
    case '>':
    case '|':
    case '%':
        return true;
    default:
        return c < 0x20 || c == 0x7f;
    }
}

QString percentBytes(const QByteArray &bytes)
{
    QString out;
    for (const char byte : bytes)
        out +=
            QLatin1Char('%') + QString::number(static_cast<unsigned char>(byte), 16).rightJustified(2, u'0').toUpper();
    return out;
}

// A lone surrogate has no UTF-8 form; its generalised three-byte form keeps it
// distinct from U+FFFD and from every other ID.
QByteArray loneSurrogateBytes(char16_t unit)
{
    QByteArray bytes;
    bytes += static_cast<char>(0xE0 | (unit >> 12));
    bytes += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
    bytes += static_cast<char>(0x80 | (unit & 0x3F));
    return bytes;
}

// The escaped text as whole units (one kept character, or one escaped
// character), so a cut never splits a "%XX" group or a UTF-8 sequence.
QStringList escapedUnits(const QString &text)
{
    QStringList units;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            units.append(text.mid(i, 2));
            ++i;
        } else if (c.isSurrogate()) {
            units.append(percentBytes(loneSurrogateBytes(c.unicode())));
        } else if (isUnsafe(c.unicode())) {
            units.append(percentBytes(QString(c).toUtf8()));
        } else {
            units.append(QString(c));
        }
    }
    return units;
}

QString dateText(QDate date)
{
    return QStringLiteral("%1-%2-%3")
        .arg(date.year())
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

QString baseName(const QString &participantId, QDate date)
{
    const QString participant = participantId.isEmpty() ? QStringLiteral("default") : participantId;
    return kPrefix + LogFileName::safeComponent(participant, kMaxParticipantBytes) + QLatin1Char('_') + dateText(date);
}

} // namespace

namespace LogFileName {

QString escaped(const QString &text)
{
    return escapedUnits(text).join(QString());
}

QString safeComponent(const QString &text, int maxUtf8Bytes)
{
    const QStringList units = escapedUnits(text);
    const QString whole = units.join(QString());
    if (whole.toUtf8().size() <= maxUtf8Bytes)
        return whole;

    // A cut value is always longer than maxUtf8Bytes, so it can never equal a
    // value that was short enough to stay whole.
    QString cut;
    qsizetype cutBytes = 0;
    for (const QString &unit : units) {
        const qsizetype size = unit.toUtf8().size();
        if (cutBytes + size > maxUtf8Bytes)
            break;
        cut += unit;
        cutBytes += size;
    }
    const QByteArray hash = QCryptographicHash::hash(whole.toUtf8(), QCryptographicHash::Sha1).toHex().left(8);
    return cut + QLatin1Char('~') + QString::fromLatin1(hash);
}

QString mainLog(const QString &participantId, QDate date)
{
    return baseName(participantId, date) + kExtension;
}

QString translatedLog(const QString &participantId, QDate date, const QString &targetLang)
{
    return baseName(participantId, date) + QLatin1Char('.') + safeComponent(targetLang.toLower(), kMaxLanguageBytes)
        + kExtension;
}

QString analysisData(const QString &participantId, QDate date)
{
    return baseName(participantId, date) + kDataExtension;
}

bool isLogFile(const QString &fileName)
{
    // The participant part may hold "_" and "." itself, and a language code
    // typed into the store may hold "." too.
    static const QRegularExpression pattern(QLatin1Char('^') + QRegularExpression::escape(kPrefix)
                                            + QStringLiteral(R"(.+_\d+-\d{2}-\d{2}((\..+)?)")
                                            + QRegularExpression::escape(kExtension) + QLatin1Char('|')
                                            + QRegularExpression::escape(kDataExtension) + QStringLiteral(")$"));
    return pattern.match(fileName).hasMatch();
}

} // namespace LogFileName

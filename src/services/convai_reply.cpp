// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/convai_reply.h"

#include "services/failure.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonValue>
#include <QList>
#include <QStringDecoder>

namespace {

/// The charset named in the content type; without one, JSON is UTF-8 and anything else Latin-1.
QStringConverter::Encoding replyEncoding(const QByteArray &contentType)
{
    // Part 0 is the media type, so parameters start at 1. An empty content type still splits into
    // one empty part, which keeps first() valid below.
    const QList<QByteArray> parts = contentType.split(';');
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray parameter = parts[i].trimmed();
        if (!parameter.toLower().startsWith("charset="))
            continue;
        // sizeof counts the terminating zero, so 9 - 1 skips the 8 characters of "charset=".
        QByteArray charset = parameter.mid(int(sizeof("charset=")) - 1).trimmed();
        if (charset.size() >= 2 && charset.startsWith('"') && charset.endsWith('"'))
            charset = charset.mid(1, charset.size() - 2);
        // The first charset parameter decides; a name Qt does not know means Latin-1, for JSON
        // too.
        return QStringConverter::encodingForName(charset.constData()).value_or(QStringConverter::Latin1);
    }
    const bool json = parts.first().trimmed().toLower() == "application/json";
    return json ? QStringConverter::Utf8 : QStringConverter::Latin1;
}

QString decodeBody(const QByteArray &body, const QByteArray &contentType)
{
    QStringDecoder decoder(replyEncoding(contentType));
    // The decoder does its work when the result becomes a QString, so hasError() has to be asked
    // after this line.
    const QString text = decoder.decode(body);
    if (decoder.hasError())
        throw Failure(Wording::failure(QT_TRANSLATE_NOOP("Failure", "The reply is not valid %1 text"))
                          .arg(QString::fromLatin1(decoder.name())));
    return text;
}

} // namespace

namespace ConvaiReply {

QJsonObject parse(const QByteArray &body, const QByteArray &contentType)
{
    const QString text = decodeBody(body, contentType);
    QJsonParseError error;
    // The parser takes UTF-8 only, so the text is encoded again. An error offset counts these
    // bytes: a Latin-1 "é" is one byte in the body but two here.
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        throw Failure::platform(
            QStringLiteral("JSON parse error at offset %1: %2").arg(error.offset).arg(error.errorString()));
    if (!document.isObject())
        throw Failure(Wording::failure(QT_TRANSLATE_NOOP("Failure", "The reply is not a JSON object")));
    return document.object();
}

std::optional<QString> optionalText(const QJsonObject &object, const QString &name)
{
    // A missing member reads as Undefined rather than null, hence the two tests. An empty string
    // is a text and is returned as one.
    const QJsonValue value = object.value(name);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isString())
        throw Failure(Wording::failure(QT_TRANSLATE_NOOP("Failure", "\"%1\" in the reply is not a text")).arg(name));
    return value.toString();
}

} // namespace ConvaiReply

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>

/// Decoding of a Convai turn reply that arrived with status 200. Kept apart from
/// the network code so hostile bodies can be fed to it directly.
namespace ConvaiReply {

/// The body read in the charset its content type names (UTF-8 for JSON without
/// one, else Latin-1) and parsed as one JSON object. Raises a Failure for an
/// undecodable body, text that is not JSON, and JSON that is not an object.
QJsonObject parse(const QByteArray &body, const QByteArray &contentType);

/// The member's text; nothing when it is absent or null. Raises a Failure
/// naming the member when it holds anything else.
std::optional<QString> optionalText(const QJsonObject &object, const QString &name);

} // namespace ConvaiReply

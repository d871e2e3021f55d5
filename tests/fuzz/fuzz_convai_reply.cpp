// SPDX-License-Identifier: GPL-3.0-or-later
// A Convai reply is whatever the server (or something in between) sends. The
// decoder may refuse it only with a Failure; anything else would escape the
// chat's error handling. Input: the content type, a line break, the body.
#include "services/convai_reply.h"
#include "services/failure.h"

#include <QByteArray>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype newline = input.indexOf('\n');
    const QByteArray contentType = newline < 0 ? QByteArray("application/json") : input.left(newline);
    const QByteArray body = newline < 0 ? input : input.mid(newline + 1);
    try {
        const QJsonObject reply = ConvaiReply::parse(body, contentType);
        ConvaiReply::optionalText(reply, QStringLiteral("sessionID"));
        ConvaiReply::optionalText(reply, QStringLiteral("text"));
    } catch (const Failure &) {
        // The chat shows it as an error message: a refusal is a fine outcome.
    }
    return 0;
}

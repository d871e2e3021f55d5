// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/failure.h"

#include <QCoreApplication>

namespace {

Wording exceptionWording()
{
    return Wording::failure(QT_TRANSLATE_NOOP("Failure", "Exception: %1"));
}

} // namespace

// The same message fills both templates, so the two text forms can differ only in the words around
// it.
Failure::Failure(const QString &message)
    : Failure(message, exceptionWording().shown().arg(message), exceptionWording().english().arg(message))
{
}

Failure::Failure(const Wording &message)
    : Failure(message.shown(), exceptionWording().arg(message).shown(), exceptionWording().arg(message).english())
{
}

// what() hands out a pointer into `m_utf8`, so the bytes are a member, made once here; a temporary
// would leave that pointer dangling.
Failure::Failure(const QString &message, const QString &text, const QString &englishText)
    : m_message(message)
    , m_text(text)
    , m_englishText(englishText)
    , m_utf8(text.toUtf8())
{
}

Failure Failure::platform(const QString &text)
{
    return Failure(text, text, text);
}

Failure Failure::platform(const Wording &text)
{
    return Failure(text.shown(), text.shown(), text.english());
}

QString failureText(const std::exception &e)
{
    return failureWording(e).shown();
}

Wording failureWording(const std::exception &e)
{
    // The pointer form of the cast yields null for other exception types instead of throwing.
    // Failure must be caught here, as its what() carries UTF-8 and only the shown form.
    if (auto failure = dynamic_cast<const Failure *>(&e))
        return {failure->text(), failure->englishText()};
    return Wording::plain(QString::fromLocal8Bit(e.what()));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/failure.h"

#include <QCoreApplication>

Failure::Failure(const QString &message)
    : Failure(message, QCoreApplication::translate("Failure", "Exception: %1").arg(message))
{
}

Failure::Failure(const QString &message, const QString &text)
    : m_message(message)
    , m_text(text)
    , m_utf8(text.toUtf8())
{
}

Failure Failure::platform(const QString &text)
{
    return Failure(text, text);
}

QString failureText(const std::exception &e)
{
    if (auto failure = dynamic_cast<const Failure *>(&e))
        return failure->text();
    return QString::fromLocal8Bit(e.what());
}

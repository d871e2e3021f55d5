// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// One message of the conversation, made once and never changed.
class ChatMessage
{
public:
    ChatMessage(QString text, bool isUser)
        : m_text(std::move(text))
        , m_isUser(isUser)
    {
    }

    /// The text exactly as shown.
    const QString &text() const { return m_text; }
    /// True when the participant typed it; false for replies and error messages.
    bool isUser() const { return m_isUser; }

private:
    QString m_text;
    bool m_isUser;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models/chat_message.h"

#include <QAbstractListModel>
#include <QList>
#include <QQmlEngine>

/// The conversation as the chat page's list shows it, oldest first. It is only
/// ever appended to or emptied, like the conversation it mirrors.
class ChatMessageModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the chat page's state")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { TextRole = Qt::UserRole + 1, IsUserRole };
    Q_ENUM(Role)

    explicit ChatMessageModel(QObject *parent = nullptr);

    int count() const { return static_cast<int>(m_messages.size()); }
    bool isEmpty() const { return m_messages.isEmpty(); }
    const QList<ChatMessage> &messages() const { return m_messages; }

    void append(const ChatMessage &message);
    void clear();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    QList<ChatMessage> m_messages;
};

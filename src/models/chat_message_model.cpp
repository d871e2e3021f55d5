// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/chat_message_model.h"

// Holds the messages and wraps each change in the begin and end calls QAbstractListModel requires,
// so attached views stay in step: appending inserts one row at the end, clearing resets the model.
ChatMessageModel::ChatMessageModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void ChatMessageModel::append(const ChatMessage &message)
{
    const int row = count();
    beginInsertRows({}, row, row);
    m_messages.append(message);
    endInsertRows();
    Q_EMIT countChanged();
}

void ChatMessageModel::clear()
{
    // An empty list stays silent: no reset and no countChanged.
    if (m_messages.isEmpty())
        return;
    beginResetModel();
    m_messages.clear();
    endResetModel();
    Q_EMIT countChanged();
}

int ChatMessageModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a valid parent, being a message, has no rows below it.
    return parent.isValid() ? 0 : count();
}

QVariant ChatMessageModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ChatMessage &message = m_messages.at(index.row());
    switch (role) {
    case TextRole:
    case Qt::DisplayRole:
        return message.text();
    case IsUserRole:
        return message.isUser();
    default:
        return {};
    }
}

QHash<int, QByteArray> ChatMessageModel::roleNames() const
{
    return {{TextRole, "text"}, {IsUserRole, "isUser"}};
}

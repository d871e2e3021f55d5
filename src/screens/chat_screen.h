// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QQmlEngine>

/// State of the chat page: one chat session with the current character.
class ChatScreenState : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ChatScreenState(QObject *parent = nullptr);
};

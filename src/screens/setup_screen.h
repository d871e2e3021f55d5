// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QQmlEngine>

/// State of the first-run setup page.
class SetupScreenState : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SetupScreenState(QObject *parent = nullptr);
};

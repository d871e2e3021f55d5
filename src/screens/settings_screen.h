// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QQmlEngine>

/// State of the settings page.
class SettingsScreenState : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SettingsScreenState(QObject *parent = nullptr);
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/settings_screen.h"

SettingsScreenState::SettingsScreenState(QObject *parent)
    : QObject(parent)
{
}

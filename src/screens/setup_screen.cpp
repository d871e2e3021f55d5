// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/setup_screen.h"

SetupScreenState::SetupScreenState(QObject *parent)
    : QObject(parent)
{
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/chat_screen.h"

ChatScreenState::ChatScreenState(QObject *parent)
    : QObject(parent)
{
}

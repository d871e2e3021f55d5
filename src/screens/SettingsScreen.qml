// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls as QQC2
import Parlavox

QQC2.Page {
    id: root

    objectName: "settingsScreen"

    SettingsScreenState {
        id: screenState
    }
}

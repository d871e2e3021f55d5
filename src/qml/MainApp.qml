// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import Parlavox

QQC2.ApplicationWindow {
    id: root

    width: 480
    height: 800
    // Shown by the program once the first page is known.
    visible: false
    //: The program's name
    title: qsTr("Parlavox")

    // Stock controls that remain take their colours from the generated scheme.
    Material.theme: Material.Light
    Material.accent: Theme.primary
    Material.primary: Theme.primary
    Material.background: Theme.surface
    Material.foreground: Theme.onSurface
    color: Theme.surface
    font.family: "Segoe UI"

    QQC2.StackView {
        id: pageStack
        objectName: "pageStack"
        anchors.fill: parent
        initialItem: StartupScreen {
        }
    }

    NotificationBar {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}

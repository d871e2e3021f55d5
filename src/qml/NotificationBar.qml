// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls as QQC2
import Parlavox

// The window's transient message bar; Notifier decides what it says and for how long.
Rectangle {
    id: root

    objectName: "notificationBar"
    visible: Notifier.shown
    height: label.implicitHeight + 28
    color: Notifier.kind === Notifier.Success ? "#2E7D32"
         : Notifier.kind === Notifier.Error ? "#C62828" : "#323232"

    Accessible.role: Accessible.AlertMessage
    Accessible.name: Notifier.text

    QQC2.Label {
        id: label
        anchors.fill: parent
        anchors.margins: 14
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        color: "white"
        text: Notifier.text
    }
}

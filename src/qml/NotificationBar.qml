// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Parlavox

// The window's transient message bar; Notifier decides what it says, its kind
// and for how long. Green for success, red for errors, the inverse surface for
// plain information.
Item {
    id: root

    readonly property color barColor: Notifier.kind === Notifier.Success ? Theme.success
                                    : Notifier.kind === Notifier.Error ? Theme.error : Theme.inverseSurface

    objectName: "notificationBar"
    visible: Notifier.shown
    implicitHeight: bar.height + 24

    Accessible.role: Accessible.AlertMessage
    Accessible.name: Notifier.text

    Rectangle {
        id: bar

        objectName: "notificationBarBody"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        height: Math.max(48, label.implicitHeight + 28)
        radius: 4
        color: root.barColor

        Text {
            id: label

            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            font.pixelSize: 14
            color: Notifier.kind === Notifier.Information ? Theme.inverseOnSurface : "white"
            text: Notifier.text
            Accessible.ignored: true
        }
    }
}

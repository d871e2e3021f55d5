// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Parlavox

// The window's transient message bar; Notifier decides what it says, its kind
// and for how long. Green for success, red for errors, the inverse surface for
// plain information.
Item {
    id: root

    readonly property color barColor: Notifier.kind === Notifier.Success ? Theme.success : Notifier.kind === Notifier.Error ? Theme.error : Theme.inverseSurface

    objectName: "notificationBar"
    visible: Notifier.shown
    implicitHeight: bar.height + 2 * Theme.spacingM

    Accessible.role: Accessible.AlertMessage
    Accessible.name: Notifier.text

    Rectangle {
        id: bar

        objectName: "notificationBarBody"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spacingM
        // 14 px above and below a wrapped message, off the spacing steps, as the bar was first drawn.
        height: Math.max(48, label.implicitHeight + 28)
        radius: Theme.radiusExtraSmall
        color: root.barColor

        Text {
            id: label

            anchors.fill: parent
            anchors.leftMargin: Theme.spacingL
            anchors.rightMargin: Theme.spacingL
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            font.pixelSize: Theme.bodyMedium
            color: Notifier.kind === Notifier.Success ? Theme.onSuccess : Notifier.kind === Notifier.Error ? Theme.onError : Theme.inverseOnSurface
            text: Notifier.text
            Accessible.ignored: true
        }
    }
}

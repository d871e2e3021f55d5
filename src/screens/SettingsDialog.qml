// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Parlavox

// A modal dialog of the settings page in the Material 3 look: rounded surface,
// large title, its buttons at the trailing edge in the order given. Escape and a
// click beside it close it.
//   title: the heading, also the dialog's accessible name
//   buttons: the dialog's buttons
QQC2.Dialog {
    id: root

    property alias buttons: buttonRow.data

    parent: QQC2.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 440, 440)
    modal: true
    focus: true
    closePolicy: QQC2.Popup.CloseOnEscape | QQC2.Popup.CloseOnPressOutside
    padding: 24
    topPadding: 16
    bottomPadding: 8

    background: Rectangle {
        radius: 28
        color: Theme.surfaceContainerHigh
    }

    // An item around the title keeps the title's width out of the dialog's size.
    header: Item {
        implicitHeight: titleText.implicitHeight

        Text {
            id: titleText

            width: parent.width
            leftPadding: 24
            rightPadding: 24
            topPadding: 24
            text: root.title
            color: Theme.onSurface
            font.pixelSize: 24
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }

    footer: Item {
        implicitHeight: buttonRow.implicitHeight + 24

        RowLayout {
            id: buttonRow

            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.top: parent.top
            spacing: 8
        }
    }
}

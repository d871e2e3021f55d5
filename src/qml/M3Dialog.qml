// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Parlavox

// A modal dialog in the Material 3 look: rounded surface, large title, its
// buttons at the trailing edge in the order given. Escape and a click beside it
// close it.
//   title: the heading, also the dialog's accessible name
//   buttons: the dialog's buttons
//   preferredWidth: its width wherever the window leaves room for it (440)
QQC2.Dialog {
    id: root

    property alias buttons: buttonRow.data
    property real preferredWidth: 440

    parent: QQC2.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 2 * Theme.spacingXXL : preferredWidth, preferredWidth)
    modal: true
    focus: true
    closePolicy: QQC2.Popup.CloseOnEscape | QQC2.Popup.CloseOnPressOutside
    padding: Theme.spacingXXL
    topPadding: Theme.spacingL
    bottomPadding: Theme.spacingS

    background: Rectangle {
        radius: Theme.radiusExtraLarge
        color: Theme.surfaceContainerHigh
    }

    // An item around the title keeps the title's width out of the dialog's size.
    header: Item {
        implicitHeight: titleText.implicitHeight

        Text {
            id: titleText

            width: parent.width
            leftPadding: Theme.spacingXXL
            rightPadding: Theme.spacingXXL
            topPadding: Theme.spacingXXL
            text: root.title
            color: Theme.onSurface
            font.pixelSize: Theme.headlineSmall
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }

    footer: Item {
        implicitHeight: buttonRow.implicitHeight + Theme.spacingXXL

        RowLayout {
            id: buttonRow

            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingXXL
            anchors.top: parent.top
            spacing: Theme.spacingS
        }
    }
}

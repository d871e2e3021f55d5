// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts

// A bordered tile: title, smaller subtitle, and the switch at its end.
Rectangle {
    id: root

    required property string title
    required property string subtitle
    property alias checked: toggle.checked

    signal toggled(bool checked)

    Layout.fillWidth: true
    implicitHeight: row.implicitHeight + 16
    color: "white"
    radius: 8
    border.color: "#E2E8F0"

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 4

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            QQC2.Label {
                Layout.fillWidth: true
                text: root.title
                font.pixelSize: 15
                wrapMode: Text.Wrap
            }

            QQC2.Label {
                Layout.fillWidth: true
                text: root.subtitle
                font.pixelSize: 12
                color: "#718096"
                wrapMode: Text.Wrap
            }
        }

        QQC2.Switch {
            id: toggle
            Accessible.name: root.title
            onToggled: root.toggled(checked)
        }
    }
}

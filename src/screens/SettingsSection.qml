// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts

// One card of the settings page: its title, then the section's controls.
Rectangle {
    id: root

    required property string title
    default property alias content: column.data

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 32
    color: "white"
    radius: 12
    border.color: "#E2E8F0"
    border.width: 1

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        QQC2.Label {
            text: root.title
            font.pixelSize: 18
            font.weight: Font.DemiBold
            Layout.bottomMargin: 4
        }
    }
}

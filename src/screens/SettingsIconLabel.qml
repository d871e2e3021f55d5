// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls as QQC2

// A button's content: a Material icon, then its label.
Row {
    id: root

    required property string iconName
    required property string label
    property color color: "black"

    spacing: 8
    leftPadding: 8
    rightPadding: 8

    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: root.iconName
        font.family: "Material Icons"
        font.pixelSize: 18
        font.capitalization: Font.MixedCase
        color: root.color
    }

    QQC2.Label {
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        color: root.color
        font.capitalization: Font.MixedCase
    }
}

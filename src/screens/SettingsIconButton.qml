// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls as QQC2

// A round button showing one Material icon, with its tooltip as its name.
QQC2.ToolButton {
    id: root

    required property string iconName
    required property string toolTip
    property color iconColor: "#4A5568"

    Accessible.name: root.toolTip
    QQC2.ToolTip.text: root.toolTip
    QQC2.ToolTip.visible: hovered
    QQC2.ToolTip.delay: 500

    contentItem: Text {
        text: root.iconName
        font.family: "Material Icons"
        font.pixelSize: 22
        font.capitalization: Font.MixedCase
        color: root.iconColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}

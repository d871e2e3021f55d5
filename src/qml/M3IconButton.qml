// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import Parlavox

// Round icon-only button with a tooltip, which is also its accessible name.
//   iconName: ligature of the icon (required)
//   toolTip: tooltip and accessible name
//   iconColor: glyph colour (onSurfaceVariant; onAccent when filled)
//   filled: round accent-coloured container, as for the send button (false)
//   size: diameter (40)
T.Button {
    id: root

    required property string iconName
    property string toolTip
    property bool filled: false
    property color iconColor: filled ? Theme.onAccent : Theme.onSurfaceVariant
    property real size: 40

    implicitWidth: size
    implicitHeight: size
    padding: 0
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true

    Accessible.role: Accessible.Button
    Accessible.name: toolTip
    Accessible.onPressAction: if (root.enabled)
        root.clicked()
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    QQC2.ToolTip.visible: hovered && toolTip.length > 0
    QQC2.ToolTip.text: toolTip
    QQC2.ToolTip.delay: 500

    contentItem: Item {
        Icon {
            anchors.centerIn: parent
            name: root.iconName
            size: Math.round(root.size * 0.6)
            color: root.iconColor
        }
    }

    background: Rectangle {
        radius: width / 2
        color: root.filled ? (root.enabled ? Theme.accent : Theme.disabledContainer) : "transparent"

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: root.filled ? Theme.onAccent : root.iconColor
            opacity: root.pressed ? Theme.stateLayerPressed : root.hovered ? Theme.stateLayerHover : 0
        }

        M3FocusRing {
            control: root
        }
    }

    opacity: enabled || filled ? 1 : Theme.disabledOpacity
}

// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Templates as T
import Parlavox

// Fully rounded Material 3 button.
//   text: the label, also the accessible name
//   variant: "filled" (accent container, white text), "tonal", "outlined" or "text" ("filled")
//   destructive: red instead of the accent, for confirming a destructive action (false)
//   iconName: optional leading icon ligature
//   busy: a small progress ring replaces the label, keeping the enabled look (false)
// Height 40 unless set; Enter, Space, a click and the accessible press action all click it.
T.Button {
    id: root

    property string variant: "filled"
    property bool destructive: false
    property string iconName
    property bool busy: false

    readonly property bool looksEnabled: enabled || busy
    readonly property color containerColor: {
        if (!looksEnabled)
            return variant === "filled" || variant === "tonal" ? Theme.disabledContainer : "transparent";
        switch (variant) {
        case "filled":
            return destructive ? Theme.error : Theme.accent;
        case "tonal":
            return destructive ? Theme.errorContainer : Theme.secondaryContainer;
        default:
            return "transparent";
        }
    }
    readonly property color contentColor: {
        if (!looksEnabled)
            return Theme.disabledContent;
        switch (variant) {
        case "filled":
            return destructive ? Theme.onError : Theme.onAccent;
        case "tonal":
            return destructive ? Theme.onErrorContainer : Theme.onSecondaryContainer;
        default:
            return destructive ? Theme.error : Theme.primary;
        }
    }

    implicitWidth: Math.max(64, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: 40
    leftPadding: variant === "text" ? Theme.spacingM : iconName.length > 0 ? Theme.spacingL : Theme.spacingXXL
    rightPadding: variant === "text" ? Theme.spacingM : Theme.spacingXXL
    topPadding: 0
    bottomPadding: 0
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    font.pixelSize: Theme.labelLarge
    font.weight: Font.Medium
    font.capitalization: Font.MixedCase

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (root.enabled)
        root.clicked()
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    contentItem: Item {
        implicitWidth: root.busy ? ring.implicitWidth : row.implicitWidth
        implicitHeight: 20

        Row {
            id: row

            anchors.centerIn: parent
            spacing: Theme.spacingS
            visible: !root.busy

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.iconName.length > 0
                name: root.iconName
                size: 18
                color: root.contentColor
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.text
                font: root.font
                color: root.contentColor
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }

        M3ProgressRing {
            id: ring

            objectName: "busyIndicator"
            anchors.centerIn: parent
            visible: root.busy
            running: root.busy
            size: 20
            lineWidth: 2
            color: root.contentColor
        }
    }

    background: Rectangle {
        implicitHeight: 40
        radius: height / 2
        color: root.containerColor
        border.width: root.variant === "outlined" ? 1 : 0
        border.color: root.looksEnabled ? Theme.outline : Theme.disabledContainer

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: root.contentColor
            opacity: !root.enabled ? 0 : root.pressed ? Theme.stateLayerPressed : root.hovered ? Theme.stateLayerHover : 0
        }

        M3FocusRing {
            control: root
            gap: 3
        }
    }
}

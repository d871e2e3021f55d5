// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Parlavox

// A row with a title, an optional subtitle and a switch; the whole row toggles.
//   text: the title, also the accessible name
//   subtitle: grey line below the title
//   checked: the switch's state; toggled() follows each user change
T.AbstractButton {
    id: root

    property string subtitle

    checkable: true
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    implicitWidth: Math.max(280, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(56, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: Theme.spacingL
    rightPadding: Theme.spacingL
    topPadding: Theme.spacingS
    bottomPadding: Theme.spacingS

    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.description: subtitle
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onPressAction: flip()
    Accessible.onToggleAction: flip()
    Keys.onReturnPressed: flip()
    Keys.onEnterPressed: flip()

    function flip() {
        if (!enabled)
            return;
        toggle();
        toggled();
    }

    contentItem: RowLayout {
        spacing: Theme.spacingL

        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingXXS

            Text {
                Layout.fillWidth: true
                text: root.text
                color: Theme.onSurface
                font.pixelSize: Theme.bodyLarge
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }

            Text {
                Layout.fillWidth: true
                visible: root.subtitle.length > 0
                text: root.subtitle
                color: Theme.onSurfaceVariant
                font.pixelSize: Theme.bodyMedium
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
        }

        Rectangle {
            id: track

            objectName: "switchTrack"
            implicitWidth: 52
            implicitHeight: 32
            radius: height / 2
            color: root.checked ? Theme.primary : Theme.surfaceContainerHighest
            border.width: root.checked ? 0 : 2
            border.color: Theme.outline

            Rectangle {
                readonly property real diameter: root.pressed ? 28 : root.checked ? 24 : 16

                width: diameter
                height: diameter
                radius: diameter / 2
                anchors.verticalCenter: parent.verticalCenter
                x: root.checked ? track.width - 4 - diameter : (root.pressed ? 2 : 8)
                color: root.checked ? Theme.onPrimary : Theme.outline

                Behavior on x  {
                    NumberAnimation {
                        duration: 120
                    }
                }
            }
        }
    }

    // On the tile itself, so a tile that draws its own background keeps it.
    M3FocusRing {
        control: root
        radius: Theme.radiusMedium + gap
    }

    background: Rectangle {
        radius: Theme.radiusMedium
        color: root.visualFocus ? Qt.rgba(0, 0, 0, Theme.stateLayerTileFocus) : root.hovered ? Qt.rgba(0, 0, 0, Theme.stateLayerTileHover) : "transparent"
    }

    opacity: enabled ? 1 : Theme.disabledOpacity
}

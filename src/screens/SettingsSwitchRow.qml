// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Parlavox

// A switch tile of the settings page for one stored on/off setting: white,
// with a thin border, filling the card's width. The page binds `checked` to
// the form's setting and writes it back in `onToggled`.
M3SwitchTile {
    id: root

    Layout.fillWidth: true

    background: Rectangle {
        radius: Theme.radiusMedium
        color: Theme.surfaceContainerLowest
        border.width: 1
        border.color: Theme.outlineVariant

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.onSurface
            opacity: root.pressed ? Theme.stateLayerTilePressed : root.visualFocus ? Theme.stateLayerFocus : root.hovered ? Theme.stateLayerTileHover : 0
        }
    }
}

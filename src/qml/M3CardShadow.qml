// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Parlavox

// The soft shadow under a rounded card, in two layers, because the software
// renderer has no blur. Declare it before the card, beside it.
//   card: the card it lies under (required)
//   level: 1 lies close under the card (the chat's conversation card); 2 is
//     raised further and wider (the set-up card) (1)
// The offsets and opacities are the shadow's own shape, not spacing.
Item {
    id: root

    required property Rectangle card
    property int level: 1

    anchors.fill: card

    // The wide, faint outer layer.
    Rectangle {
        readonly property real spread: root.level === 1 ? 1 : 2

        anchors.fill: parent
        anchors.leftMargin: -spread
        anchors.rightMargin: -spread
        anchors.topMargin: root.level === 1 ? -spread : 0
        anchors.bottomMargin: root.level === 1 ? -4 : -5
        radius: root.card.radius + spread
        color: Qt.rgba(Theme.shadow.r, Theme.shadow.g, Theme.shadow.b, 0.04)
    }

    // The close, darker layer along the bottom edge.
    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: root.level === 1 ? -1.5 : -2
        radius: root.card.radius
        color: Qt.rgba(Theme.shadow.r, Theme.shadow.g, Theme.shadow.b, root.level === 1 ? 0.07 : 0.06)
    }
}

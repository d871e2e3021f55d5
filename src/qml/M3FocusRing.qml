// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Templates as T
import Parlavox

// The ring drawn around a control while it has the focus from the keyboard, so
// a keyboard user sees where Enter and Space go. A pointer's focus draws none.
//   control: the control it marks (required); it fills the ring's parent
//   gap: space between the parent's edge and the ring (2)
//   radius: as for a Rectangle (round by default)
Rectangle {
    id: root

    required property T.Control control
    property real gap: 2

    anchors.fill: parent
    anchors.margins: -gap
    radius: Math.min(width, height) / 2
    color: "transparent"
    border.color: Theme.primary
    border.width: 2
    visible: control.visualFocus
}

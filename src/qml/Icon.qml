// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Parlavox

// One glyph of the bundled Material Icons font, chosen by its ligature name.
//   name: ligature, e.g. "settings" (required)
//   size: pixel size of the glyph (24)
//   color: glyph colour (onSurfaceVariant)
// Decorative: the control around it carries the accessible name.
Text {
    id: root

    required property string name
    property real size: 24

    width: size
    height: size
    text: name
    color: Theme.onSurfaceVariant
    font.family: "Material Icons"
    font.pixelSize: size
    font.capitalization: Font.MixedCase
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}

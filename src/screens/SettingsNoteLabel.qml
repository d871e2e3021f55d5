// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Parlavox

// A small grey note under a control.
Text {
    Layout.fillWidth: true
    color: Theme.onSurfaceVariant
    font.pixelSize: Theme.bodySmall
    wrapMode: Text.Wrap
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}

// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts

// A multi-line field that grows with its text; Enter starts a new line.
ColumnLayout {
    id: root

    required property string label
    property string hint
    property alias text: area.text

    Layout.fillWidth: true
    spacing: 4

    QQC2.Label {
        text: root.label
        font.pixelSize: 12
        color: "#4A5568"
    }

    QQC2.TextArea {
        id: area
        Layout.fillWidth: true
        placeholderText: root.hint
        wrapMode: TextEdit.Wrap
        selectByMouse: true
        Accessible.name: root.label
    }
}

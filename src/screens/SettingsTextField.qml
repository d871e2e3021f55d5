// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts

// A single-line field with its label above and a hint inside.
ColumnLayout {
    id: root

    required property string label
    property string hint
    property alias text: field.text
    property bool masked: false
    // Controls at the end of the field, such as the eye button.
    default property alias trailing: trailingRow.data

    // Only the user's typing, never a write of `text` from outside.
    signal textEdited()

    Layout.fillWidth: true
    spacing: 4

    QQC2.Label {
        text: root.label
        font.pixelSize: 12
        color: "#4A5568"
    }

    RowLayout {
        id: trailingRow
        Layout.fillWidth: true

        QQC2.TextField {
            id: field
            Layout.fillWidth: true
            placeholderText: root.hint
            echoMode: root.masked ? TextInput.Password : TextInput.Normal
            selectByMouse: true
            Accessible.name: root.label
            onTextEdited: root.textEdited()
        }
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts

// A labelled drop-down of DeepL language codes.
ColumnLayout {
    id: root

    required property string label
    required property var codes
    required property string code

    signal chosen(string value)

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    spacing: 4

    QQC2.Label {
        text: root.label
        font.pixelSize: 12
        color: "#4A5568"
    }

    QQC2.ComboBox {
        Layout.fillWidth: true
        model: root.codes
        // A stored code is shown as stored, whatever its case.
        currentIndex: root.codes.indexOf(root.code.toUpperCase())
        displayText: currentIndex < 0 ? root.code : currentText
        Accessible.name: root.label
        onActivated: index => root.chosen(index >= 0 ? root.codes[index] : "")
        delegate: SettingsChoice {}
    }
}

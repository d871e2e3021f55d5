// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Templates as T
import Parlavox

// Outlined single-line text field with a floating label.
//   label: floats onto the outline when focused or filled; the accessible name
//   placeholderText: hint shown while focused and empty (or always when there is no label)
//   echoMode: TextInput.Password masks the text with bullets
//   trailingIconName / trailingToolTip: optional icon button at the right end;
//     pressing it emits trailingClicked()
// Everything else (text, onAccepted, onTextEdited, ...) is TextField's own.
T.TextField {
    id: root

    property string label
    property string trailingIconName
    property string trailingToolTip
    readonly property bool floated: activeFocus || text.length > 0 || preeditText.length > 0

    signal trailingClicked

    implicitWidth: 280
    implicitHeight: 56
    leftPadding: Theme.spacingL
    // With the icon button: the button, its margin and a gap of 8.
    rightPadding: trailingIconName.length > 0 ? 52 : Theme.spacingL
    topPadding: Theme.spacingL
    bottomPadding: Theme.spacingL
    verticalAlignment: TextInput.AlignVCenter
    font.pixelSize: Theme.bodyLarge
    color: Theme.onSurface
    selectionColor: Theme.primaryContainer
    selectedTextColor: Theme.onPrimaryContainer
    placeholderTextColor: Theme.onSurfaceVariant
    passwordCharacter: "\u2022"
    hoverEnabled: true
    selectByMouse: true

    Accessible.name: label.length > 0 ? label : placeholderText
    Accessible.description: label.length > 0 ? placeholderText : ""

    Text {
        objectName: "hint"
        x: root.leftPadding
        y: root.topPadding
        width: root.width - root.leftPadding - root.rightPadding
        height: root.height - root.topPadding - root.bottomPadding
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        visible: root.text.length === 0 && root.preeditText.length === 0 && (root.floated || root.label.length === 0)
        text: root.placeholderText
        color: root.placeholderTextColor
        font: root.font
        Accessible.ignored: true
    }

    M3IconButton {
        objectName: "trailingButton"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingXS
        anchors.verticalCenter: parent.verticalCenter
        visible: root.trailingIconName.length > 0
        iconName: root.trailingIconName
        toolTip: root.trailingToolTip
        focusPolicy: Qt.TabFocus
        onClicked: root.trailingClicked()
    }

    background: M3FieldFrame {
        implicitWidth: 280
        implicitHeight: 56
        label: root.label
        floated: root.floated
        focused: root.activeFocus
        hovered: root.hovered
        enabled: root.enabled
    }
}

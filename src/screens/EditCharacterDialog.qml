// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Parlavox

// "Edit Avatar": a saved character's ID, name and prompt, fresh for each opening.
// Enter in a single-line field moves on to the next field, so finishing one
// field cannot store a half-finished edit; "Save" is a click or Enter on the
// button. Escape or a click beside it cancels.
M3Dialog {
    id: root

    // The ID the dialog was opened for; the field may change it.
    property string characterId
    // The prompt field's content, kept both ways like every multi-line field's.
    property string prompt

    signal saveRequested(string id, string newId, string name, string prompt)

    function openFor(id, name, prompt) {
        characterId = id;
        idField.text = id;
        nameField.text = name;
        root.prompt = prompt;
        open();
    }

    function save() {
        close();
        saveRequested(characterId, idField.text, nameField.text, root.prompt);
    }

    objectName: "editCharacterDialog"
    height: Math.min(implicitHeight, parent ? parent.height - 48 : implicitHeight)
    title: qsTr("Edit Avatar")
    onOpened: idField.forceActiveFocus()

    FocusInView {
        flickable: scroller.contentItem
    }

    QQC2.ScrollView {
        id: scroller

        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: scroller.availableWidth
            spacing: Theme.spacingL

            // Room for the first field's floating label.
            Item {
                implicitHeight: 0
            }

            M3TextField {
                id: idField

                Layout.fillWidth: true
                label: qsTr("Character ID")
                placeholderText: qsTr("Unique character ID")
                onAccepted: nameField.forceActiveFocus()
            }

            Text {
                text: qsTr("Display Name and Prompt")
                color: Theme.onSurfaceVariant
                font.pixelSize: Theme.bodySmall
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            M3TextField {
                id: nameField

                Layout.fillWidth: true
                //: The character's display name
                label: qsTr("Name")
                placeholderText: qsTr("e.g., Detective Bot")
                onAccepted: promptField.textArea.forceActiveFocus()
            }

            M3TextArea {
                id: promptField

                Layout.fillWidth: true
                label: qsTr("Initial Prompt")
                placeholderText: qsTr("Optional first-turn prompt (used in Supervised Mode)")
                text: root.prompt
                onExactTextChanged: root.prompt = exactText
            }
        }
    }

    buttons: [
        M3Button {
            variant: "text"
            text: qsTr("Cancel")
            onClicked: root.close()
        },
        M3Button {
            //: Button: stores the edited character
            text: qsTr("Save")
            onClicked: root.save()
        }
    ]
}

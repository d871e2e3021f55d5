// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts

// "Edit Avatar": a saved character's ID, name and prompt, fresh for each opening.
QQC2.Dialog {
    id: root

    // The ID the dialog was opened for; the field may change it.
    property string characterId

    signal saveRequested(string id, string newId, string name, string prompt)

    function openFor(id, name, prompt) {
        characterId = id;
        idField.text = id;
        nameField.text = name;
        promptField.text = prompt;
        open();
    }

    objectName: "editCharacterDialog"
    parent: QQC2.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent.width - 48, 440)
    height: Math.min(implicitHeight, parent.height - 48)
    modal: true
    title: "Edit Avatar"
    closePolicy: QQC2.Popup.CloseOnEscape | QQC2.Popup.CloseOnPressOutside

    QQC2.ScrollView {
        id: scroller
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: scroller.availableWidth
            spacing: 12

            SettingsTextField {
                id: idField
                label: "Character ID"
                hint: "Unique character ID"
            }

            QQC2.Label {
                text: "Display Name and Prompt"
                font.pixelSize: 12
                color: "#718096"
            }

            SettingsTextField {
                id: nameField
                label: "Name"
                hint: "e.g., Detective Bot"
            }

            SettingsTextArea {
                id: promptField
                label: "Initial Prompt"
                hint: "Optional first-turn prompt (used in Supervised Mode)"
            }
        }
    }

    footer: SettingsDialogButtons {
        QQC2.Button {
            text: "Cancel"
            Accessible.name: text
            flat: true
            onClicked: root.close()
        }
        QQC2.Button {
            text: "Save"
            Accessible.name: text
            highlighted: true
            onClicked: {
                root.close();
                root.saveRequested(root.characterId, idField.text, nameField.text, promptField.text);
            }
        }
    }
}

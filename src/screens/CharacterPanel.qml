// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Parlavox

// The "Character Management" card: add a character, and act on the saved ones.
SettingsSection {
    id: root

    required property SettingsScreenState screenState

    title: "Character Management"

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        SettingsTextField {
            Layout.preferredWidth: 1
            label: "New Character ID"
            hint: "Enter character ID"
            text: root.screenState.newCharacterIdController
            onTextChanged: root.screenState.newCharacterIdController = text
        }

        SettingsTextField {
            Layout.preferredWidth: 1
            label: "Name (optional)"
            hint: "e.g., Detective Bot"
            text: root.screenState.newCharacterNameController
            onTextChanged: root.screenState.newCharacterNameController = text
        }

        QQC2.Button {
            Layout.alignment: Qt.AlignBottom
            text: "Add"
            Accessible.name: text
            highlighted: true
            onClicked: root.screenState._addCharacter()
        }
    }

    SettingsTextArea {
        label: "Initial Prompt (optional)"
        hint: "First message sent when using Supervised Mode"
        text: root.screenState.newCharacterPromptController
        onTextChanged: root.screenState.newCharacterPromptController = text
    }

    QQC2.Label {
        visible: root.screenState.savedCharacters.length > 0
        text: "Saved Characters:"
        font.weight: Font.DemiBold
    }

    Repeater {
        model: root.screenState.savedCharacters

        delegate: Rectangle {
            id: tile

            required property string modelData
            readonly property string characterId: modelData
            readonly property string name: root.screenState.characterNames[characterId] || ""

            objectName: "characterTile:" + characterId
            Layout.fillWidth: true
            implicitHeight: tileRow.implicitHeight + 12
            radius: 8
            border.color: "#E2E8F0"

            RowLayout {
                id: tileRow
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 4
                spacing: 0

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    QQC2.Label {
                        objectName: "tileTitle"
                        Layout.fillWidth: true
                        text: tile.name !== "" ? tile.name : tile.characterId
                        font.family: tile.name !== "" ? Qt.application.font.family : root.screenState.monospaceFamily
                        elide: Text.ElideRight
                    }

                    QQC2.Label {
                        objectName: "tileSubtitle"
                        Layout.fillWidth: true
                        visible: tile.name !== ""
                        text: "ID: " + tile.characterId
                        font.family: root.screenState.monospaceFamily
                        font.pixelSize: 12
                        color: "#718096"
                        elide: Text.ElideRight
                    }
                }

                SettingsIconButton {
                    iconName: "drive_file_rename_outline"
                    toolTip: "Edit name/prompt"
                    onClicked: root.screenState._editCharacter(tile.characterId)
                }

                SettingsIconButton {
                    iconName: "content_copy"
                    toolTip: "Copy ID"
                    onClicked: root.screenState._copyCharacterId(tile.characterId)
                }

                SettingsIconButton {
                    iconName: "play_arrow"
                    toolTip: "Use this character"
                    iconColor: "#4F8CFF"
                    onClicked: root.screenState._selectCharacter(tile.characterId)
                }

                SettingsIconButton {
                    iconName: "delete"
                    toolTip: "Remove"
                    iconColor: "#E53E3E"
                    onClicked: root.screenState._removeCharacter(tile.characterId)
                }
            }
        }
    }
}

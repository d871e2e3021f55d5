// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Parlavox

// The "Character Management" card: add a character, and act on the saved ones.
M3SectionCard {
    id: root

    required property SettingsScreenState screenState

    title: "Character Management"

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        M3TextField {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: "New Character ID"
            placeholderText: "Enter character ID"
            text: root.screenState.newCharacterIdController
            onTextChanged: root.screenState.newCharacterIdController = text
        }

        M3TextField {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: "Name (optional)"
            placeholderText: "e.g., Detective Bot"
            text: root.screenState.newCharacterNameController
            onTextChanged: root.screenState.newCharacterNameController = text
        }

        M3Button {
            text: "Add"
            onClicked: root.screenState._addCharacter()
        }
    }

    M3TextArea {
        Layout.fillWidth: true
        label: "Initial Prompt (optional)"
        placeholderText: "First message sent when using Supervised Mode"
        text: root.screenState.newCharacterPromptController
        onTextChanged: root.screenState.newCharacterPromptController = text
    }

    Text {
        Layout.topMargin: 4
        visible: root.screenState.savedCharacters.length > 0
        text: "Saved Characters:"
        color: Theme.onSurface
        font.pixelSize: 14
        font.weight: Font.DemiBold
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Repeater {
        model: root.screenState.savedCharacterTiles

        delegate: Rectangle {
            id: tile

            required property var modelData
            readonly property string characterId: modelData.id
            readonly property string name: modelData.name

            objectName: "characterTile:" + characterId
            Layout.fillWidth: true
            implicitHeight: Math.max(56, tileRow.implicitHeight + 16)
            radius: 12
            color: Theme.surfaceContainerLowest
            border.width: 1
            border.color: Theme.outlineVariant

            RowLayout {
                id: tileRow

                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 4
                spacing: 0

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    Text {
                        objectName: "tileTitle"
                        Layout.fillWidth: true
                        text: tile.name !== "" ? tile.name : tile.characterId
                        color: Theme.onSurface
                        font.family: tile.name !== "" ? Qt.application.font.family : root.screenState.monospaceFamily
                        font.pixelSize: 16
                        elide: Text.ElideRight
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }

                    Text {
                        objectName: "tileSubtitle"
                        Layout.fillWidth: true
                        visible: tile.name !== ""
                        text: "ID: " + tile.characterId
                        color: Theme.onSurfaceVariant
                        font.family: root.screenState.monospaceFamily
                        font.pixelSize: 12
                        elide: Text.ElideRight
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }

                M3IconButton {
                    iconName: "drive_file_rename_outline"
                    toolTip: "Edit name/prompt"
                    onClicked: root.screenState._editCharacter(tile.characterId)
                }

                M3IconButton {
                    iconName: "content_copy"
                    toolTip: "Copy ID"
                    onClicked: root.screenState._copyCharacterId(tile.characterId)
                }

                M3IconButton {
                    iconName: "play_arrow"
                    toolTip: "Use this character"
                    iconColor: Theme.accent
                    onClicked: root.screenState._selectCharacter(tile.characterId)
                }

                M3IconButton {
                    iconName: "delete"
                    toolTip: "Remove"
                    iconColor: Theme.error
                    onClicked: root.screenState._removeCharacter(tile.characterId)
                }
            }
        }
    }
}

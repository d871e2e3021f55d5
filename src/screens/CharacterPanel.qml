// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Parlavox

// The "Character Management" card: add a character, and act on the saved ones.
M3SectionCard {
    id: root

    required property SettingsScreenState screenState
    readonly property CharacterPanelState panelState: root.screenState.characterPanel
    /// The part of the page in view, in this panel's coordinates: its top and height.
    required property real viewportTop
    required property real viewportHeight

    title: qsTr("Character Management")

    // A row of its own: beside the name, longer labels than English ran into it.
    M3TextField {
        Layout.fillWidth: true
        label: qsTr("New Character ID")
        placeholderText: qsTr("Enter character ID")
        text: root.panelState.newCharacterIdController
        onTextChanged: root.panelState.newCharacterIdController = text
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacingS

        M3TextField {
            Layout.fillWidth: true
            label: qsTr("Name (optional)")
            placeholderText: qsTr("e.g., Detective Bot")
            text: root.panelState.newCharacterNameController
            onTextChanged: root.panelState.newCharacterNameController = text
        }

        M3Button {
            //: Button: saves the new character to the list
            text: qsTr("Add")
            onClicked: root.panelState._addCharacter()
        }
    }

    M3TextArea {
        Layout.fillWidth: true
        label: qsTr("Initial Prompt (optional)")
        placeholderText: qsTr("First message sent when using Supervised Mode")
        text: root.panelState.newCharacterPromptController
        onExactTextChanged: root.panelState.newCharacterPromptController = exactText
    }

    Text {
        Layout.topMargin: Theme.spacingXS
        visible: tileList.count > 0
        text: qsTr("Saved Characters:")
        color: Theme.onSurface
        font.pixelSize: Theme.titleSmall
        font.weight: Font.DemiBold
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    // The page scrolls as a whole, so a list of its own would either scroll
    // inside it or, grown to full height, create every tile. Instead the list
    // covers only the part of this area that is in the page's viewport and moves
    // along with it: only the tiles on screen exist, however many are saved.
    Item {
        id: tileArea

        readonly property int tileHeight: 56

        Layout.fillWidth: true
        Layout.preferredHeight: Math.max(0, tileList.count * (tileHeight + tileList.spacing) - tileList.spacing)
        visible: tileList.count > 0

        ListView {
            id: tileList

            readonly property real visibleTop: root.viewportTop - tileArea.parent.y - tileArea.y

            objectName: "savedCharacterList"
            width: parent.width
            height: Math.max(0, Math.min(parent.height, root.viewportHeight))
            y: Math.max(0, Math.min(parent.height - height, visibleTop))
            contentY: originY + y
            interactive: false
            spacing: root.spacing
            model: root.panelState.savedCharacterModel
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Saved Characters")

            delegate: Rectangle {
                id: tile

                required property string characterId
                required property string name

                objectName: "characterTile:" + characterId
                width: ListView.view.width
                height: tileArea.tileHeight
                radius: Theme.radiusMedium
                color: Theme.surfaceContainerLowest
                border.width: 1
                border.color: Theme.outlineVariant
                Accessible.role: Accessible.ListItem
                Accessible.name: tileTitle.text

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.spacingL
                    anchors.rightMargin: Theme.spacingXS
                    spacing: 0

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: Theme.spacingXXS

                        Text {
                            id: tileTitle

                            objectName: "tileTitle"
                            Layout.fillWidth: true
                            text: tile.name !== "" ? tile.name : tile.characterId
                            color: Theme.onSurface
                            font.family: tile.name !== "" ? Qt.application.font.family : root.screenState.monospaceFamily
                            font.pixelSize: Theme.bodyLarge
                            elide: Text.ElideRight
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }

                        Text {
                            objectName: "tileSubtitle"
                            Layout.fillWidth: true
                            visible: tile.name !== ""
                            text: qsTr("ID: %1").arg(tile.characterId)
                            color: Theme.onSurfaceVariant
                            font.family: root.screenState.monospaceFamily
                            font.pixelSize: Theme.bodySmall
                            elide: Text.ElideRight
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                    }

                    M3IconButton {
                        iconName: "drive_file_rename_outline"
                        toolTip: qsTr("Edit name/prompt")
                        onClicked: root.panelState._editCharacter(tile.characterId)
                    }

                    M3IconButton {
                        iconName: "content_copy"
                        //: Button: copies the character's ID to the clipboard
                        toolTip: qsTr("Copy ID")
                        onClicked: root.panelState._copyCharacterId(tile.characterId)
                    }

                    M3IconButton {
                        iconName: "play_arrow"
                        toolTip: qsTr("Use this character")
                        iconColor: Theme.accent
                        onClicked: root.panelState._selectCharacter(tile.characterId)
                    }

                    M3IconButton {
                        iconName: "delete"
                        //: Button: removes the character from the saved list
                        toolTip: qsTr("Remove")
                        iconColor: Theme.error
                        onClicked: root.panelState._removeCharacter(tile.characterId)
                    }
                }
            }
        }
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Parlavox

// Every shared component in its main states, for the screenshot tool.
Rectangle {
    id: root

    objectName: "componentGallery"
    color: Theme.surface

    GridLayout {
        anchors.fill: parent
        anchors.margins: 16
        columns: 2
        columnSpacing: 16
        rowSpacing: 16

        M3SectionCard {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            title: "Text fields"

            M3TextField {
                Layout.fillWidth: true
                label: "Convai API Key"
                placeholderText: "Enter your API key"
            }
            M3TextField {
                Layout.fillWidth: true
                label: "Convai API Key"
                text: "secret-key"
                echoMode: TextInput.Password
                trailingIconName: "visibility"
                trailingToolTip: "Show API key"
            }
            M3TextField {
                Layout.fillWidth: true
                label: "Character ID"
                text: "a1b2c3"
            }
            M3TextArea {
                Layout.fillWidth: true
                label: "Initial Prompt"
                text: "Greet the participant.\nAsk for their name.\nThen wait."
                maximumLineCount: 5
            }
            M3TextArea {
                Layout.fillWidth: true
                placeholderText: "Type your message..."
            }
            M3ComboBox {
                Layout.fillWidth: true
                label: "Target Language"
                model: ["BG", "CS", "DE", "EN", "FR"]
                currentIndex: 3
            }
        }

        M3SectionCard {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            title: "Buttons and switches"

            Flow {
                Layout.fillWidth: true
                spacing: 8

                M3Button {
                    text: "Filled"
                }
                M3Button {
                    text: "Tonal"
                    variant: "tonal"
                }
                M3Button {
                    text: "Outlined"
                    variant: "outlined"
                }
                M3Button {
                    text: "Text"
                    variant: "text"
                }
                M3Button {
                    text: "Start Experiment"
                    iconName: "play_arrow"
                }
                M3Button {
                    text: "Disabled"
                    enabled: false
                }
                M3Button {
                    text: "Busy"
                    busy: true
                    enabled: false
                }
                M3Button {
                    text: "Delete"
                    destructive: true
                    iconName: "delete"
                }
            }
            Flow {
                Layout.fillWidth: true
                spacing: 4

                Repeater {
                    model: ["chat_bubble_outline", "visibility", "visibility_off", "lightbulb_outline", "clear_all", "settings", "timer", "timer_off", "flag", "play_arrow", "edit", "content_copy", "delete", "folder_open", "warning", "save", "arrow_back"]

                    M3IconButton {
                        required property string modelData
                        iconName: modelData
                        toolTip: modelData
                    }
                }
                M3IconButton {
                    iconName: "send"
                    toolTip: "Send"
                    filled: true
                }
            }
            M3SwitchTile {
                Layout.fillWidth: true
                text: "Save Conversations"
                subtitle: "Append each exchange to a daily log file"
                checked: true
            }
            M3SwitchTile {
                Layout.fillWidth: true
                text: "Supervised Mode"
                subtitle: "Lock typing until the experiment starts"
            }
            M3CheckRow {
                text: "Use the free DeepL API"
                checked: true
            }
            M3CheckRow {
                text: "Unchecked option"
            }
            RowLayout {
                spacing: 24

                M3ProgressRing {
                }
                M3ProgressRing {
                    size: 20
                }
            }
        }
    }

    ConfirmDialog {
        objectName: "galleryConfirmDialog"
        title: "Delete character?"
        text: "The character, its name and its initial prompt are removed from the saved list."
        confirmText: "Delete"
    }
}

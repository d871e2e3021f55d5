// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Parlavox

QQC2.Page {
    id: root

    objectName: "settingsScreen"

    readonly property QQC2.StackView stackView: QQC2.StackView.view

    background: Rectangle {
        color: "#F5F7FB"
    }

    SettingsScreenState {
        id: screenState
        // By URL: the chat page opens this page, so naming its type here would
        // make the two types depend on each other, which QML refuses.
        onChatRequested: root.stackView.replace(root, Qt.resolvedUrl("ChatScreen.qml"))
        onEditDialogRequested: (id, name, prompt) => editDialog.openFor(id, name, prompt)
        onResetConfirmationRequested: resetDialog.open()
        onChatDirectoryReady: path => chatDirectoryDialog.openFor(path)
    }

    header: QQC2.ToolBar {
        RowLayout {
            anchors.fill: parent

            SettingsIconButton {
                visible: root.QQC2.StackView.index > 0
                iconName: "arrow_back"
                toolTip: "Back"
                onClicked: root.stackView.pop()
            }

            QQC2.Label {
                Layout.fillWidth: true
                Layout.leftMargin: root.QQC2.StackView.index > 0 ? 0 : 16
                text: "Settings"
                font.pixelSize: 20
                font.weight: Font.DemiBold
            }

            SettingsIconButton {
                iconName: "save"
                toolTip: "Save Settings"
                onClicked: screenState._saveSettings()
            }
        }
    }

    QQC2.ScrollView {
        id: scroller
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: scroller.availableWidth
            spacing: 16

            Item {
                implicitHeight: 0
            }

            SettingsSection {
                title: "API Configuration"
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                SettingsTextField {
                    label: "API Key"
                    hint: "Enter your Convai API key"
                    masked: !screenState.showApiKey
                    text: screenState.apiKeyController
                    onTextChanged: screenState.apiKeyController = text

                    SettingsIconButton {
                        iconName: screenState.showApiKey ? "visibility_off" : "visibility"
                        toolTip: screenState.showApiKey ? "Hide API key" : "Show API key"
                        onClicked: screenState.showApiKey = !screenState.showApiKey
                    }
                }

                SettingsTextField {
                    label: "Current Character ID"
                    hint: "Enter character ID to chat with"
                    text: screenState.characterIdController
                    onTextChanged: screenState.characterIdController = text
                    // The field reports the edit before its new text, so hand the text over first.
                    onTextEdited: {
                        screenState.characterIdController = text;
                        screenState._applySelectedCharacterChange();
                    }
                }

                SettingsTextField {
                    label: "Character Name (for your reference)"
                    hint: "e.g., Detective Bot"
                    text: screenState.characterNameController
                    onTextChanged: screenState.characterNameController = text
                }
            }

            CharacterPanel {
                screenState: screenState
                Layout.leftMargin: 16
                Layout.rightMargin: 16
            }

            SettingsSection {
                title: "Initial Prompt (per character)"
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                SettingsTextArea {
                    label: "Initial Prompt"
                    hint: "Optional system-style message to send as the first turn when supervised mode is enabled"
                    text: screenState.initialPromptController
                    onTextChanged: screenState.initialPromptController = text
                }

                SettingsNoteLabel {
                    text: "When Supervised Mode is ON, the first turn will use this prompt and the user must press Start Experiment."
                }
            }

            SettingsSection {
                title: "Chat Settings"
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                SettingsSwitchRow {
                    title: "Save Conversations"
                    subtitle: "Save chat history to text files"
                    checked: screenState.saveConversations
                    onToggled: value => screenState.saveConversations = value
                }

                SettingsSwitchRow {
                    title: "DeepL: Save translated copy"
                    subtitle: "Create an additional file translated via DeepL"
                    checked: screenState.deeplEnabled
                    onToggled: value => screenState.deeplEnabled = value
                }

                SettingsTextField {
                    visible: screenState.deeplEnabled
                    label: "DeepL API Key"
                    hint: "Enter your DeepL API key"
                    masked: true
                    text: screenState.deeplApiKeyController
                    onTextChanged: screenState.deeplApiKeyController = text
                }

                RowLayout {
                    visible: screenState.deeplEnabled
                    Layout.fillWidth: true
                    spacing: 12

                    SettingsLanguageBox {
                        label: "Source Language"
                        codes: screenState._deeplLanguageCodes(true)
                        code: screenState.deeplSourceLang
                        onChosen: value => screenState.deeplSourceLang = value
                    }

                    SettingsLanguageBox {
                        label: "Target Language"
                        codes: screenState._deeplLanguageCodes(false).filter(c => c !== "AUTO")
                        code: screenState.deeplTargetLang
                        onChosen: value => screenState.deeplTargetLang = value
                    }
                }

                QQC2.CheckBox {
                    visible: screenState.deeplEnabled
                    text: "Use " + screenState.deeplFreeHost + " (Free tier)"
                    Accessible.name: text
                    checked: screenState.deeplUseFree
                    onToggled: screenState.deeplUseFree = checked
                }

                SettingsSwitchRow {
                    title: "Supervised Mode"
                    subtitle: "Disable typing for first message; require Start Experiment"
                    checked: screenState.supervisedMode
                    onToggled: value => screenState.supervisedMode = value
                }

                SettingsSwitchRow {
                    title: "Timed Experiment"
                    subtitle: "Hide messages after time limit expires"
                    checked: screenState.timedExperimentEnabled
                    onToggled: value => screenState.timedExperimentEnabled = value
                }

                RowLayout {
                    visible: screenState.timedExperimentEnabled
                    spacing: 8

                    QQC2.Label {
                        text: "Duration:"
                    }

                    QQC2.ComboBox {
                        id: durationBox
                        Layout.preferredWidth: 96
                        model: screenState.experimentDurationChoices
                        currentIndex: model.indexOf(screenState.experimentDurationMinutes)
                        Accessible.name: "Duration"
                        onActivated: index => screenState.experimentDurationMinutes = index >= 0 ? model[index] : 0
                        delegate: SettingsChoice {}
                    }

                    QQC2.Label {
                        text: "minutes"
                    }
                }

                SettingsNoteLabel {
                    visible: screenState.timedExperimentEnabled
                    text: "Chat will be hidden after the time limit expires from the first message."
                }

                QQC2.Button {
                    visible: screenState.saveConversations
                    text: "Show Chat Files Location"
                    Accessible.name: text
                    flat: true
                    onClicked: screenState._showChatDirectory()
                    background: Rectangle {
                        implicitHeight: 40
                        radius: 20
                        color: "white"
                        border.color: "#4F8CFF"
                    }
                    contentItem: SettingsIconLabel {
                        iconName: "folder_open"
                        label: "Show Chat Files Location"
                        color: "#4F8CFF"
                    }
                }
            }

            SettingsSection {
                title: "Reset & Data"
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                QQC2.Button {
                    text: "Reset All Data"
                    Accessible.name: text
                    onClicked: screenState._resetAllData()
                    background: Rectangle {
                        implicitHeight: 40
                        radius: 20
                        color: "#E53E3E"
                    }
                    contentItem: SettingsIconLabel {
                        iconName: "warning"
                        label: "Reset All Data"
                        color: "white"
                    }
                }

                SettingsNoteLabel {
                    text: "This will clear all settings, saved characters, and preferences."
                }
            }

            SettingsSection {
                title: "Information"
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: infoColumn.implicitHeight + 24
                    color: "#F0F4F8"
                    radius: 8
                    border.color: "#E2E8F0"

                    ColumnLayout {
                        id: infoColumn
                        anchors.fill: parent
                        anchors.margins: 12
                        spacing: 6

                        QQC2.Label {
                            text: "Chat Format:"
                            font.weight: Font.DemiBold
                        }

                        QQC2.Label {
                            text: "participant: \"user message\"\nagent: \"bot response\""
                            font.family: screenState.monospaceFamily
                            font.pixelSize: 12
                        }

                        SettingsNoteLabel {
                            text: "Files are saved as: chat_[participantID]_YYYY-MM-DD.txt"
                        }
                    }
                }
            }

            Item {
                implicitHeight: 8
            }
        }
    }

    EditCharacterDialog {
        id: editDialog
        onSaveRequested: (id, newId, name, prompt) => screenState._updateCharacter(id, newId, name, prompt)
    }

    QQC2.Dialog {
        id: resetDialog
        objectName: "resetDialog"
        parent: QQC2.Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 400)
        modal: true
        title: "Reset All Data"
        closePolicy: QQC2.Popup.CloseOnEscape | QQC2.Popup.CloseOnPressOutside

        ColumnLayout {
            width: resetDialog.availableWidth

            QQC2.Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: "This will delete all settings, saved characters, and chat files. This action cannot be undone. Are you sure?"
            }
        }

        footer: SettingsDialogButtons {
            QQC2.Button {
                text: "Cancel"
                Accessible.name: text
                flat: true
                onClicked: resetDialog.reject()
            }
            QQC2.Button {
                text: "Reset All"
                Accessible.name: text
                flat: true
                palette.buttonText: "#E53E3E"
                contentItem: QQC2.Label {
                    text: "Reset All"
                    color: "#E53E3E"
                    font.weight: Font.DemiBold
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                onClicked: {
                    resetDialog.close();
                    screenState._confirmResetAllData();
                }
            }
        }
    }

    QQC2.Dialog {
        id: chatDirectoryDialog
        objectName: "chatDirectoryDialog"

        property string path

        function openFor(folder) {
            path = folder;
            open();
        }

        parent: QQC2.Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 440)
        modal: true
        title: "Chat Files Location"
        closePolicy: QQC2.Popup.CloseOnEscape | QQC2.Popup.CloseOnPressOutside
        onClosed: path = ""

        ColumnLayout {
            width: chatDirectoryDialog.availableWidth
            spacing: 8

            QQC2.Label {
                text: "Chat files are saved in:"
            }

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: pathText.implicitHeight + 16
                color: "#EDF2F7"
                radius: 4

                TextEdit {
                    id: pathText
                    objectName: "chatDirectoryPath"
                    anchors.fill: parent
                    anchors.margins: 8
                    text: chatDirectoryDialog.path
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.WrapAnywhere
                    font.family: screenState.monospaceFamily
                    font.pixelSize: 12
                    Accessible.name: text
                }
            }
        }

        footer: SettingsDialogButtons {
            QQC2.Button {
                text: "Copy Path"
                Accessible.name: text
                flat: true
                onClicked: {
                    const copied = chatDirectoryDialog.path;
                    chatDirectoryDialog.close();
                    screenState._copyChatDirectory(copied);
                }
            }
            QQC2.Button {
                text: "Close"
                Accessible.name: text
                flat: true
                onClicked: chatDirectoryDialog.close()
            }
        }
    }
}

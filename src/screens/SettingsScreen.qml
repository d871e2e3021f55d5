// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Parlavox

QQC2.Page {
    id: root

    objectName: "settingsScreen"

    readonly property QQC2.StackView stackView: QQC2.StackView.view

    /// The page has left the stack: popped, or replaced by a new chat.
    signal leftStack()

    QQC2.StackView.onRemoved: leftStack()

    background: Rectangle {
        color: Theme.surfaceContainerLow
    }

    SettingsScreenState {
        id: screenState

        // Until its exit transition ends a page that has left is still drawn and
        // its work still finishes; only the page on top may act.
        current: root.QQC2.StackView.status === QQC2.StackView.Active
                 || root.QQC2.StackView.status === QQC2.StackView.Activating
        // By URL: the chat page opens this page, so naming its type here would
        // make the two types depend on each other, which QML refuses.
        onChatRequested: root.stackView.replace(root, Qt.resolvedUrl("ChatScreen.qml"))
        onEditDialogRequested: (id, name, prompt) => editDialog.openFor(id, name, prompt)
        onResetConfirmationRequested: resetDialog.open()
        onChatDirectoryReady: path => chatDirectoryDialog.openFor(path)
        onBackRequested: root.stackView.pop()
    }

    header: Rectangle {
        implicitHeight: 64
        color: Theme.surface

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: backButton.visible ? 8 : 16
            anchors.rightMargin: 8
            spacing: 4

            M3IconButton {
                id: backButton

                visible: root.QQC2.StackView.index > 0
                iconName: "arrow_back"
                toolTip: "Back"
                iconColor: Theme.onSurface
                onClicked: screenState._goBack()
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.leftMargin: backButton.visible ? 8 : 0
                spacing: 0

                Text {
                    Layout.fillWidth: true
                    text: "Settings"
                    color: Theme.onSurface
                    font.pixelSize: 22
                    elide: Text.ElideRight
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }

                // In the bar, not the page, so the form does not move when it goes.
                Text {
                    objectName: "loadStatus"
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: screenState.loading ? "Loading settings…"
                        : screenState.loadFailure !== "" ? "Error loading settings: " + screenState.loadFailure : ""
                    color: screenState.loadFailure !== "" ? Theme.error : Theme.onSurfaceVariant
                    font.pixelSize: 12
                    elide: Text.ElideRight
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }

            M3IconButton {
                // Saving a form that never loaded would write its defaults over the stored settings.
                enabled: screenState.loaded
                iconName: "save"
                toolTip: "Save Settings"
                iconColor: Theme.onSurfaceVariant
                onClicked: screenState._saveSettings()
            }
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: Theme.outlineVariant
        }
    }

    QQC2.ScrollView {
        id: scroller

        objectName: "settingsScroller"
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: scroller.availableWidth
            spacing: 16

            Item {
                implicitHeight: 0
            }

            M3SectionCard {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                spacing: 16
                title: "API Configuration"

                M3TextField {
                    Layout.fillWidth: true
                    label: "API Key"
                    placeholderText: "Enter your Convai API key"
                    echoMode: screenState.showApiKey ? TextInput.Normal : TextInput.Password
                    trailingIconName: screenState.showApiKey ? "visibility_off" : "visibility"
                    trailingToolTip: screenState.showApiKey ? "Hide API key" : "Show API key"
                    text: screenState.apiKeyController
                    onTextChanged: screenState.apiKeyController = text
                    onTrailingClicked: screenState.showApiKey = !screenState.showApiKey
                }

                M3TextField {
                    Layout.fillWidth: true
                    label: "Current Character ID"
                    placeholderText: "Enter character ID to chat with"
                    text: screenState.characterIdController
                    onTextChanged: screenState.characterIdController = text
                    // The field reports the edit before its new text, so hand the text over first.
                    onTextEdited: {
                        screenState.characterIdController = text;
                        screenState._applySelectedCharacterChange();
                    }
                }

                M3TextField {
                    Layout.fillWidth: true
                    label: "Character Name (for your reference)"
                    placeholderText: "e.g., Detective Bot"
                    text: screenState.characterNameController
                    onTextChanged: screenState.characterNameController = text
                }
            }

            CharacterPanel {
                objectName: "characterPanel"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                spacing: 16
                screenState: screenState
                viewportTop: scroller.contentItem.contentY - y
                viewportHeight: scroller.height
            }

            M3SectionCard {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                spacing: 16
                title: "Initial Prompt (per character)"

                M3TextArea {
                    Layout.fillWidth: true
                    label: "Initial Prompt"
                    placeholderText: "Optional system-style message to send as the first turn when supervised mode is enabled"
                    text: screenState.initialPromptController
                    onExactTextChanged: screenState.initialPromptController = exactText
                }

                SettingsNoteLabel {
                    text: "When Supervised Mode is ON, the first turn will use this prompt and the user must press Start Experiment."
                }
            }

            M3SectionCard {
                objectName: "chatSettingsCard"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                title: "Chat Settings"

                SettingsSwitchRow {
                    text: "Save Conversations"
                    subtitle: "Save chat history to text files"
                    checked: screenState.saveConversations
                    onToggled: screenState.saveConversations = checked
                }

                SettingsSwitchRow {
                    text: "DeepL: Save translated copy"
                    subtitle: "Create an additional file translated via DeepL"
                    checked: screenState.deeplEnabled
                    onToggled: screenState.deeplEnabled = checked
                }

                M3TextField {
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    visible: screenState.deeplEnabled
                    label: "DeepL API Key"
                    placeholderText: "Enter your DeepL API key"
                    echoMode: TextInput.Password
                    text: screenState.deeplApiKeyController
                    onTextChanged: screenState.deeplApiKeyController = text
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    visible: screenState.deeplEnabled
                    spacing: 12

                    M3ComboBox {
                        readonly property var codes: screenState._deeplLanguageCodes(true)

                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        label: "Source Language"
                        model: codes
                        // A stored code is shown as stored, whatever its case.
                        currentIndex: codes.indexOf(screenState.deeplSourceLang.toUpperCase())
                        displayText: currentIndex < 0 ? screenState.deeplSourceLang : currentText
                        onActivated: index => screenState.deeplSourceLang = index >= 0 ? codes[index] : ""
                    }

                    M3ComboBox {
                        readonly property var codes: screenState._deeplLanguageCodes(false).filter(c => c !== "AUTO")

                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        label: "Target Language"
                        model: codes
                        currentIndex: codes.indexOf(screenState.deeplTargetLang.toUpperCase())
                        displayText: currentIndex < 0 ? screenState.deeplTargetLang : currentText
                        onActivated: index => screenState.deeplTargetLang = index >= 0 ? codes[index] : ""
                    }
                }

                M3CheckRow {
                    Layout.fillWidth: true
                    visible: screenState.deeplEnabled
                    text: "Use " + screenState.deeplFreeHost + " (Free tier)"
                    checked: screenState.deeplUseFree
                    onToggled: screenState.deeplUseFree = checked
                }

                SettingsSwitchRow {
                    text: "Supervised Mode"
                    subtitle: "Disable typing for first message; require Start Experiment"
                    checked: screenState.supervisedMode
                    onToggled: screenState.supervisedMode = checked
                }

                SettingsSwitchRow {
                    text: "Timed Experiment"
                    subtitle: "Hide messages after time limit expires"
                    checked: screenState.timedExperimentEnabled
                    onToggled: screenState.timedExperimentEnabled = checked
                }

                RowLayout {
                    visible: screenState.timedExperimentEnabled
                    spacing: 12

                    Text {
                        text: "Duration:"
                        color: Theme.onSurface
                        font.pixelSize: 16
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }

                    M3ComboBox {
                        Layout.preferredWidth: 96
                        // The words around it name it; an empty label keeps its outline closed.
                        Accessible.name: "Duration"
                        model: screenState.experimentDurationChoices
                        currentIndex: model.indexOf(screenState.experimentDurationMinutes)
                        onActivated: index => screenState.experimentDurationMinutes = index >= 0 ? model[index] : 0
                    }

                    Text {
                        text: "minutes"
                        color: Theme.onSurface
                        font.pixelSize: 16
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }

                SettingsNoteLabel {
                    visible: screenState.timedExperimentEnabled
                    text: "Chat will be hidden after the time limit expires from the first message."
                }

                M3Button {
                    id: chatFilesButton

                    Layout.topMargin: 4
                    visible: screenState.saveConversations
                    variant: "outlined"
                    iconName: "folder_open"
                    text: "Show Chat Files Location"
                    onClicked: screenState._showChatDirectory()

                    // Outline in the label's blue rather than grey.
                    Binding {
                        target: chatFilesButton.background
                        property: "border.color"
                        value: Theme.primary
                    }
                }
            }

            M3SectionCard {
                objectName: "studyLockCard"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                spacing: 16
                title: "Study Lock"

                SettingsNoteLabel {
                    objectName: "studyLockStatus"
                    text: screenState.researcherPinSet
                          ? "Settings ask for the researcher PIN before they open."
                          : "Anyone at this computer can open Settings. Set a PIN to ask for it first."
                }

                M3TextField {
                    Layout.fillWidth: true
                    label: "Researcher PIN"
                    placeholderText: screenState.researcherPinSet ? "Enter a new PIN to change it" : "Enter a PIN"
                    echoMode: TextInput.Password
                    inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                    text: screenState.researcherPinController
                    onTextChanged: screenState.researcherPinController = text
                    onAccepted: repeatPinField.forceActiveFocus()
                }

                M3TextField {
                    id: repeatPinField

                    Layout.fillWidth: true
                    label: "Repeat PIN"
                    echoMode: TextInput.Password
                    inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                    text: screenState.researcherPinRepeatController
                    onTextChanged: screenState.researcherPinRepeatController = text
                }

                RowLayout {
                    spacing: 8

                    M3Button {
                        iconName: "lock"
                        text: "Set PIN"
                        enabled: screenState.researcherPinController.length > 0
                                 && screenState.researcherPinRepeatController.length > 0
                        onClicked: screenState._setResearcherPin()
                    }

                    M3Button {
                        visible: screenState.researcherPinSet
                        variant: "outlined"
                        iconName: "lock_open"
                        text: "Remove PIN"
                        onClicked: screenState._removeResearcherPin()
                    }
                }

                SettingsNoteLabel {
                    text: "Keep the PIN safe. If it is lost, delete the credential \"researcher_pin\" of Parlavox in the system's credential manager to open Settings again."
                }
            }

            M3SectionCard {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                title: "Reset & Data"

                M3Button {
                    destructive: true
                    iconName: "warning"
                    text: "Reset All Data"
                    onClicked: screenState._resetAllData()
                }

                SettingsNoteLabel {
                    text: "This will clear all settings, saved characters, and preferences."
                }
            }

            M3SectionCard {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                title: "Information"

                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: infoColumn.implicitHeight + 24
                    radius: 8
                    color: Theme.surfaceContainer
                    border.width: 1
                    border.color: Theme.outlineVariant

                    ColumnLayout {
                        id: infoColumn

                        anchors.fill: parent
                        anchors.margins: 12
                        spacing: 6

                        Text {
                            text: "Chat Format:"
                            color: Theme.onSurface
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }

                        Text {
                            text: "participant: \"user message\"\nagent: \"bot response\""
                            color: Theme.onSurface
                            font.family: screenState.monospaceFamily
                            font.pixelSize: 12
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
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

    ConfirmDialog {
        id: resetDialog

        objectName: "resetDialog"
        title: "Reset All Data"
        text: "This will delete all settings, saved characters, and chat files. This action cannot be undone. Are you sure?"
        confirmText: "Reset All"
        onConfirmed: screenState._confirmResetAllData()
    }

    SettingsDialog {
        id: chatDirectoryDialog

        property string path

        function openFor(folder) {
            path = folder;
            open();
        }

        objectName: "chatDirectoryDialog"
        title: "Chat Files Location"
        onOpened: copyButton.forceActiveFocus()
        onClosed: path = ""

        ColumnLayout {
            width: chatDirectoryDialog.availableWidth
            spacing: 12

            Text {
                text: "Chat files are saved in:"
                color: Theme.onSurfaceVariant
                font.pixelSize: 14
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: pathText.implicitHeight + 16
                radius: 8
                color: Theme.surfaceContainerHighest
                border.width: 1
                border.color: Theme.outlineVariant

                TextEdit {
                    id: pathText

                    objectName: "chatDirectoryPath"
                    anchors.fill: parent
                    anchors.margins: 8
                    text: chatDirectoryDialog.path
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.WrapAnywhere
                    color: Theme.onSurface
                    selectionColor: Theme.primaryContainer
                    selectedTextColor: Theme.onPrimaryContainer
                    font.family: screenState.monospaceFamily
                    font.pixelSize: 12
                    Accessible.role: Accessible.EditableText
                    Accessible.name: "Chat files are saved in:"
                    Accessible.description: text
                    Accessible.readOnly: true
                }
            }
        }

        buttons: [
            M3Button {
                id: copyButton

                variant: "text"
                text: "Copy Path"
                onClicked: {
                    const copied = chatDirectoryDialog.path;
                    chatDirectoryDialog.close();
                    screenState._copyChatDirectory(copied);
                }
            },
            M3Button {
                variant: "text"
                text: "Open Folder"
                onClicked: {
                    const opened = chatDirectoryDialog.path;
                    chatDirectoryDialog.close();
                    screenState._openChatDirectory(opened);
                }
            },
            M3Button {
                variant: "text"
                text: "Close"
                onClicked: chatDirectoryDialog.close()
            }
        ]
    }
}

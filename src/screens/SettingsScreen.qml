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
    signal leftStack
    /// Every part of the page is built (the lower cards come after its first frame).
    readonly property bool complete: lowerCards.status === Loader.Ready
    // The state under a name that a part's own `screenState` does not hide,
    // as it does inside a component.
    readonly property SettingsScreenState pageState: screenState

    QQC2.StackView.onRemoved: leftStack()
    QQC2.StackView.onActivating: apiKeyField.forceActiveFocus()
    QQC2.StackView.onActivated: if (!root.activeFocus)
        apiKeyField.forceActiveFocus()

    background: Rectangle {
        color: Theme.surfaceContainerLow
    }

    SettingsScreenState {
        id: screenState

        // Until its exit transition ends a page that has left is still drawn and
        // its work still finishes; only the page on top may act.
        current: root.QQC2.StackView.status === QQC2.StackView.Active || root.QQC2.StackView.status === QQC2.StackView.Activating
        // By URL: the chat page opens this page, so naming its type here would
        // make the two types depend on each other, which QML refuses.
        onChatRequested: root.stackView.replace(root, Qt.resolvedUrl("ChatScreen.qml"))
        onResetConfirmationRequested: resetDialog.open()
        onChatDirectoryReady: path => chatDirectoryDialog.load().openFor(path)
        onBackRequested: root.stackView.pop()
    }

    Connections {
        target: screenState.characterPanel

        function onEditDialogRequested(id, name, prompt) {
            editDialog.load().openFor(id, name, prompt);
        }
    }

    header: M3TopAppBar {
        title: qsTr("Settings")
        backShown: root.QQC2.StackView.index > 0
        onBackClicked: screenState._goBack()
        // In the bar, not the page, so the form does not move when it goes.
        status: screenState.loading ? qsTr("Loading settings…") : screenState.loadFailure !== "" ? qsTr("Error loading settings: %1").arg(screenState.loadFailure) : ""
        statusColor: screenState.loadFailure !== "" ? Theme.error : Theme.onSurfaceVariant
        statusItem.objectName: "loadStatus"
        divider: true

        M3IconButton {
            // Saving a form that never loaded would write its defaults over the stored settings.
            enabled: screenState.loaded
            iconName: "save"
            //: Button: stores the settings shown
            toolTip: qsTr("Save Settings")
            iconColor: Theme.onSurfaceVariant
            onClicked: screenState._saveSettings()
        }
    }

    FocusInView {
        flickable: scroller.contentItem
    }

    QQC2.ScrollView {
        id: scroller

        objectName: "settingsScroller"
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: scroller.availableWidth
            spacing: Theme.spacingL

            Item {
                implicitHeight: 0
            }

            M3SectionCard {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.spacingL
                Layout.rightMargin: Theme.spacingL
                spacing: Theme.spacingL
                title: qsTr("API Configuration")

                M3TextField {
                    id: apiKeyField

                    Layout.fillWidth: true
                    label: qsTr("API Key")
                    placeholderText: qsTr("Enter your Convai API key")
                    echoMode: screenState.showApiKey ? TextInput.Normal : TextInput.Password
                    trailingIconName: screenState.showApiKey ? "visibility_off" : "visibility"
                    trailingToolTip: screenState.showApiKey ? qsTr("Hide API key") : qsTr("Show API key")
                    text: screenState.form.apiKey
                    onTextChanged: screenState.form.apiKey = text
                    onTrailingClicked: screenState.showApiKey = !screenState.showApiKey
                }

                M3TextField {
                    Layout.fillWidth: true
                    label: qsTr("Current Character ID")
                    placeholderText: qsTr("Enter character ID to chat with")
                    text: screenState.form.characterId
                    onTextChanged: screenState.form.characterId = text
                    // The field reports the edit before its new text, so hand the text over first.
                    onTextEdited: {
                        screenState.form.characterId = text;
                        screenState._applySelectedCharacterChange();
                    }
                }

                M3TextField {
                    Layout.fillWidth: true
                    label: qsTr("Character Name (for your reference)")
                    placeholderText: qsTr("e.g., Detective Bot")
                    text: screenState.characterNameController
                    onTextChanged: screenState.characterNameController = text
                }

                SetupCheckSection {
                    screenState: screenState
                }
            }

            CharacterPanel {
                objectName: "characterPanel"
                Layout.fillWidth: true
                Layout.leftMargin: Theme.spacingL
                Layout.rightMargin: Theme.spacingL
                spacing: Theme.spacingL
                screenState: screenState
                viewportTop: scroller.contentItem.contentY - y
                viewportHeight: scroller.height
            }

            // The cards below the fold of the window's first size are built
            // while the page slides in, after the frame that first shows it.
            Loader {
                id: lowerCards

                Layout.fillWidth: true
                asynchronous: true

                sourceComponent: Component {
                    ColumnLayout {
                        spacing: Theme.spacingL

                        M3SectionCard {
                            Layout.fillWidth: true
                            Layout.leftMargin: Theme.spacingL
                            Layout.rightMargin: Theme.spacingL
                            spacing: Theme.spacingL
                            title: qsTr("Initial Prompt (per character)")

                            M3TextArea {
                                Layout.fillWidth: true
                                label: qsTr("Initial Prompt")
                                placeholderText: qsTr("Optional system-style message to send as the first turn when supervised mode is enabled")
                                text: screenState.initialPromptController
                                onExactTextChanged: screenState.initialPromptController = exactText
                            }

                            SettingsNoteLabel {
                                text: qsTr("When Supervised Mode is ON, the first turn will use this prompt and the user must press Start Experiment.")
                            }
                        }

                        M3SectionCard {
                            objectName: "chatSettingsCard"
                            Layout.fillWidth: true
                            Layout.leftMargin: Theme.spacingL
                            Layout.rightMargin: Theme.spacingL
                            title: qsTr("Chat Settings")

                            M3ComboBox {
                                readonly property var codes: screenState._interfaceLanguageCodes()

                                objectName: "interfaceLanguageChoice"
                                Layout.fillWidth: true
                                label: qsTr("Interface Language")
                                //: The interface language choice that follows the system's language
                                model: [qsTr("System")].concat(screenState._interfaceLanguageNames())
                                currentIndex: Math.max(0, codes.indexOf(screenState.form.interfaceLanguage))
                                onActivated: index => screenState.form.interfaceLanguage = codes[index]
                            }

                            SettingsSwitchRow {
                                text: qsTr("Save Conversations")
                                subtitle: qsTr("Save chat history to text files")
                                checked: screenState.form.saveConversations
                                onToggled: screenState.form.saveConversations = checked
                            }

                            SettingsSwitchRow {
                                text: qsTr("Also save a data file for analysis (CSV)")
                                subtitle: qsTr("One row per turn, failed turns included; written while Save Conversations is on")
                                checked: screenState.form.analysisData
                                onToggled: screenState.form.analysisData = checked
                            }

                            DeepLSection {
                                screenState: root.pageState
                            }

                            SettingsSwitchRow {
                                text: qsTr("Supervised Mode")
                                subtitle: qsTr("Disable typing for first message; require Start Experiment")
                                checked: screenState.form.supervisedMode
                                onToggled: screenState.form.supervisedMode = checked
                            }

                            SettingsSwitchRow {
                                text: qsTr("Timed Experiment")
                                subtitle: qsTr("Hide messages after time limit expires")
                                checked: screenState.form.timedExperimentEnabled
                                onToggled: screenState.form.timedExperimentEnabled = checked
                            }

                            RowLayout {
                                visible: screenState.form.timedExperimentEnabled
                                spacing: Theme.spacingM

                                Text {
                                    //: Label before the choice of the experiment's length in minutes
                                    text: qsTr("Duration:")
                                    color: Theme.onSurface
                                    font.pixelSize: Theme.bodyLarge
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: text
                                }

                                M3ComboBox {
                                    Layout.preferredWidth: 96
                                    // The words around it name it; an empty label keeps its outline closed.
                                    //: Accessible name of the choice of the experiment's length in minutes
                                    Accessible.name: qsTr("Duration")
                                    model: screenState._experimentDurationChoices(screenState.form.experimentDurationMinutes)
                                    currentIndex: model.indexOf(screenState.form.experimentDurationMinutes)
                                    onActivated: index => screenState.form.experimentDurationMinutes = index >= 0 ? model[index] : 0
                                }

                                Text {
                                    //: Unit after the experiment's length
                                    text: qsTr("minutes")
                                    color: Theme.onSurface
                                    font.pixelSize: Theme.bodyLarge
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: text
                                }
                            }

                            SettingsNoteLabel {
                                visible: screenState.form.timedExperimentEnabled
                                text: qsTr("Chat will be hidden after the time limit expires from the first message.")
                            }

                            M3ComboBox {
                                readonly property var limits: screenState._turnLimitChoices(screenState.form.turnLimit)

                                objectName: "turnLimitChoice"
                                Layout.fillWidth: true
                                Layout.topMargin: Theme.spacingS
                                label: qsTr("Turn Limit")
                                //: The turn limit choice for sessions of any length
                                // A negative limit, as a hand-edited file may hold, limits nothing.
                                model: limits.map(limit => limit <= 0 ? qsTr("No limit") : qsTr("%n participant message(s)", "", limit))
                                currentIndex: limits.indexOf(screenState.form.turnLimit)
                                onActivated: index => screenState.form.turnLimit = limits[index]
                            }

                            SettingsNoteLabel {
                                text: qsTr("The chat is hidden once the reply to the last allowed message has come; Clear Chat starts a new count.")
                            }

                            M3ComboBox {
                                readonly property var times: screenState._minimumReplyChoices(screenState.form.minimumReplySeconds)

                                objectName: "minimumReplyChoice"
                                Layout.fillWidth: true
                                Layout.topMargin: Theme.spacingS
                                label: qsTr("Minimum Reply Time")
                                //: The minimum reply time choice that shows each reply as soon as it comes
                                model: times.map(time => time <= 0 ? qsTr("None") : qsTr("%n second(s)", "", time))
                                currentIndex: times.indexOf(screenState.form.minimumReplySeconds)
                                onActivated: index => screenState.form.minimumReplySeconds = times[index]
                            }

                            SettingsNoteLabel {
                                text: qsTr("A faster reply waits, with Thinking... shown, until this time has passed since the message was sent, so that every participant sees the same wait. The data file keeps the real reply time.")
                            }

                            M3TextField {
                                Layout.fillWidth: true
                                Layout.topMargin: Theme.spacingS
                                label: qsTr("End Text")
                                placeholderText: qsTr("Thank you. Please tell the researcher that you have finished.")
                                text: screenState.form.endText
                                onTextChanged: screenState.form.endText = text
                            }

                            M3TextField {
                                Layout.fillWidth: true
                                label: qsTr("Questionnaire Link")
                                placeholderText: "https://survey.example.org/s/abc?pid={participant}"
                                text: screenState.form.questionnaireLink
                                onTextChanged: screenState.form.questionnaireLink = text
                            }

                            SettingsNoteLabel {
                                //: Keep {participant} and {condition} as they are: they are replaced in the link
                                text: qsTr("Shown when a session ends, with the button Continue to the questionnaire. {participant} and {condition} in the link are replaced by the participant's ID and condition; only http and https addresses open.")
                            }

                            M3Button {
                                id: chatFilesButton

                                Layout.topMargin: Theme.spacingXS
                                visible: screenState.form.saveConversations
                                variant: "outlined"
                                iconName: "folder_open"
                                text: qsTr("Show Chat Files Location")
                                onClicked: screenState._showChatDirectory()

                                // Outline in the label's blue rather than grey.
                                Binding {
                                    target: chatFilesButton.background
                                    property: "border.color"
                                    value: Theme.primary
                                }
                            }
                        }

                        StudyLockCard {
                            Layout.leftMargin: Theme.spacingL
                            Layout.rightMargin: Theme.spacingL
                            screenState: root.pageState
                        }

                        M3SectionCard {
                            Layout.fillWidth: true
                            Layout.leftMargin: Theme.spacingL
                            Layout.rightMargin: Theme.spacingL
                            title: qsTr("Reset & Data")

                            M3Button {
                                destructive: true
                                iconName: "warning"
                                text: qsTr("Reset All Data")
                                onClicked: screenState._resetAllData()
                            }

                            SettingsNoteLabel {
                                text: qsTr("This will clear all settings, saved characters, and preferences.")
                            }
                        }

                        M3SectionCard {
                            Layout.fillWidth: true
                            Layout.leftMargin: Theme.spacingL
                            Layout.rightMargin: Theme.spacingL
                            title: qsTr("Information")

                            Rectangle {
                                Layout.fillWidth: true
                                implicitHeight: infoColumn.implicitHeight + 2 * Theme.spacingM
                                radius: Theme.radiusSmall
                                color: Theme.surfaceContainer
                                border.width: 1
                                border.color: Theme.outlineVariant

                                ColumnLayout {
                                    id: infoColumn

                                    anchors.fill: parent
                                    anchors.margins: Theme.spacingM
                                    // Off the spacing steps, as the box was first drawn.
                                    spacing: 6

                                    Text {
                                        text: qsTr("Chat Format:")
                                        color: Theme.onSurface
                                        font.pixelSize: Theme.titleSmall
                                        font.weight: Font.DemiBold
                                        Accessible.role: Accessible.StaticText
                                        Accessible.name: text
                                    }

                                    Text {
                                        // Not translated: the log's lines read exactly so, whatever the language.
                                        text: "participant: \"user message\"\nagent: \"bot response\""
                                        color: Theme.onSurface
                                        font.family: screenState.monospaceFamily
                                        font.pixelSize: Theme.bodySmall
                                        Accessible.role: Accessible.StaticText
                                        Accessible.name: text
                                    }

                                    SettingsNoteLabel {
                                        //: Keep the pattern chat_[participantID]_YYYY-MM-DD.txt as it is: the files are named so
                                        text: qsTr("Files are saved as: chat_[participantID]_YYYY-MM-DD.txt")
                                    }

                                    SettingsNoteLabel {
                                        //: Keep the file name pattern as it is: the files are named so
                                        text: qsTr("With the data file on, each turn is also a row of chat_[participantID]_YYYY-MM-DD.csv.")
                                    }
                                }
                            }
                        }

                        Item {
                            implicitHeight: Theme.spacingS
                        }
                    }
                }
            }
        }
    }

    DialogLoader {
        id: editDialog

        sourceComponent: Component {
            EditCharacterDialog {
                onSaveRequested: (id, newId, name, prompt) => screenState.characterPanel._updateCharacter(id, newId, name, prompt)
            }
        }
    }

    DialogLoader {
        id: resetDialog

        sourceComponent: Component {
            ConfirmDialog {
                objectName: "resetDialog"
                title: qsTr("Reset All Data")
                text: qsTr("This will delete all settings, saved characters, and chat files. This action cannot be undone. Are you sure?")
                confirmText: qsTr("Reset All")
                onConfirmed: screenState._confirmResetAllData()
            }
        }
    }

    DialogLoader {
        id: chatDirectoryDialog

        sourceComponent: Component {
            ChatFolderDialog {
                screenState: root.pageState
            }
        }
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlavox

QQC2.Page {
    id: root

    objectName: "chatScreen"

    readonly property QQC2.StackView stackView: QQC2.StackView.view
    // Set by a scroll request, carried out once the next frame has been drawn.
    property bool scrollPending: false

    ChatScreenState {
        id: screenState
        onClearChatConfirmationRequested: clearDialog.open()
        onScrollToBottomRequested: root.scrollPending = true
    }

    Component {
        id: settingsPage

        SettingsScreen {
            // Popped, or replaced by a new chat after a save: either way the
            // settings may have changed.
            QQC2.StackView.onRemoved: screenState._loadSettings()
        }
    }

    Connections {
        target: root.Window.window
        enabled: root.scrollPending

        function onFrameSwapped() {
            root.scrollPending = false;
            if (messageList.visible)
                messageList.scrollToEnd();
        }
    }

    background: Rectangle {
        color: "#F7F9FC"
    }

    header: QQC2.ToolBar {
        Material.background: "white"
        Material.foreground: "#2D3748"

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: root.QQC2.StackView.index > 0 ? 0 : 16
            spacing: 0

            QQC2.ToolButton {
                visible: root.QQC2.StackView.index > 0
                text: "arrow_back"
                font.family: "Material Icons"
                font.pixelSize: 24
                font.capitalization: Font.MixedCase
                onClicked: root.stackView.pop()
                QQC2.ToolTip.text: "Back"
                QQC2.ToolTip.visible: hovered
                Accessible.name: "Back"
            }

            QQC2.Label {
                Layout.fillWidth: true
                text: "Parlavox"
                font.pixelSize: 20
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }

            QQC2.ToolButton {
                text: "clear_all"
                font.family: "Material Icons"
                font.pixelSize: 24
                font.capitalization: Font.MixedCase
                onClicked: screenState._clearChat()
                QQC2.ToolTip.text: "Clear Chat"
                QQC2.ToolTip.visible: hovered
                Accessible.name: "Clear Chat"
            }

            QQC2.ToolButton {
                text: "settings"
                font.family: "Material Icons"
                font.pixelSize: 24
                font.capitalization: Font.MixedCase
                onClicked: root.stackView.push(settingsPage)
                QQC2.ToolTip.text: "Settings"
                QQC2.ToolTip.visible: hovered
                Accessible.name: "Settings"
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // Header panel.
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: headerColumn.implicitHeight + 24
            color: "white"

            ColumnLayout {
                id: headerColumn

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 12
                spacing: 8

                QQC2.Label {
                    text: "Participant ID"
                    font.pixelSize: 12
                    color: "#4A5568"
                }

                QQC2.TextField {
                    objectName: "participantIdField"
                    Layout.fillWidth: true
                    placeholderText: "Enter participant ID for this session"
                    text: screenState.participantIdText
                    onTextEdited: screenState.participantIdText = text
                    Accessible.name: "Participant ID"
                }

                RowLayout {
                    objectName: "timeRemainingLine"
                    visible: screenState.timeRemainingShown
                    spacing: 6

                    Text {
                        font.family: "Material Icons"
                        font.pixelSize: 18
                        color: "#4F8CFF"
                        text: "timer"
                    }

                    QQC2.Label {
                        text: "Time remaining: " + screenState.timeRemainingText
                        Accessible.name: text
                    }
                }

                RowLayout {
                    objectName: "supervisedBanner"
                    visible: screenState.supervisedMode
                    spacing: 6

                    Text {
                        font.family: "Material Icons"
                        font.pixelSize: 18
                        color: "#4F8CFF"
                        text: "flag"
                    }

                    QQC2.Label {
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        text: screenState.awaitingStart
                              ? "Supervised Mode: Press \"Start Experiment\" to begin."
                              : "Supervised Mode: You may now type."
                        Accessible.name: text
                    }
                }
            }

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: "#E2E8F0"
            }
        }

        // Conversation card.
        QQC2.Pane {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 12
            padding: 8
            background: Rectangle {
                color: "white"
                radius: 16
                border.color: "#E2E8F0"
            }

            ColumnLayout {
                objectName: "expiredNotice"
                anchors.centerIn: parent
                width: parent.width
                visible: screenState.expiredView
                spacing: 12

                Text {
                    Layout.alignment: Qt.AlignHCenter
                    font.family: "Material Icons"
                    font.pixelSize: 64
                    color: "#A0AEC0"
                    text: "timer_off"
                }

                QQC2.Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: "Experiment Time Expired"
                    font.pixelSize: 20
                    font.weight: Font.DemiBold
                    Accessible.name: text
                }

                QQC2.Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: "The chat is now hidden as the time limit has been reached."
                    Accessible.name: text
                }
            }

            ListView {
                id: messageList

                objectName: "messageList"
                anchors.fill: parent
                visible: !screenState.expiredView
                clip: true
                model: screenState.messages
                footer: screenState.isSending ? thinkingRow : null

                function scrollToEnd() {
                    scrollAnimation.to = Math.max(originY, originY + contentHeight - height);
                    scrollAnimation.restart();
                }

                NumberAnimation {
                    id: scrollAnimation

                    target: messageList
                    property: "contentY"
                    duration: 300
                    easing.type: Easing.OutCubic
                }

                delegate: Item {
                    id: bubbleRow

                    required property string text
                    required property bool isUser

                    width: ListView.view.width
                    height: bubble.height + 8

                    Rectangle {
                        id: bubble

                        objectName: bubbleRow.isUser ? "userBubble" : "characterBubble"
                        anchors.right: bubbleRow.isUser ? parent.right : undefined
                        anchors.left: bubbleRow.isUser ? undefined : parent.left
                        width: Math.min(bubbleText.implicitWidth + 32, root.width * 0.7)
                        height: bubbleText.implicitHeight + 24
                        radius: 16
                        color: bubbleRow.isUser ? "#4F8CFF" : "#F1F5FB"

                        // The bottom corner on the sender's side stays tight.
                        Rectangle {
                            anchors.bottom: parent.bottom
                            anchors.right: bubbleRow.isUser ? parent.right : undefined
                            anchors.left: bubbleRow.isUser ? undefined : parent.left
                            width: 16
                            height: 16
                            radius: 4
                            color: bubble.color
                        }

                        Text {
                            id: bubbleText

                            anchors.fill: parent
                            anchors.margins: 12
                            anchors.leftMargin: 16
                            anchors.rightMargin: 16
                            wrapMode: Text.Wrap
                            textFormat: Text.PlainText
                            text: bubbleRow.text
                            color: bubbleRow.isUser ? "white" : "#2D3748"
                            font.pixelSize: 16
                            lineHeight: 1.4
                            Accessible.name: text
                            Accessible.role: Accessible.StaticText
                        }
                    }
                }

                Component {
                    id: thinkingRow

                    RowLayout {
                        objectName: "thinkingRow"
                        spacing: 8

                        QQC2.BusyIndicator {
                            Layout.preferredWidth: 20
                            Layout.preferredHeight: 20
                            running: true
                        }

                        QQC2.Label {
                            text: "Thinking..."
                            Accessible.name: text
                        }
                    }
                }
            }
        }

        // Input row.
        Item {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.bottomMargin: 12
            implicitHeight: screenState.locked ? startButton.implicitHeight : inputRow.implicitHeight
            visible: !screenState.expiredView

            QQC2.Button {
                id: startButton

                anchors.left: parent.left
                anchors.right: parent.right
                implicitHeight: 48
                visible: screenState.locked
                enabled: !screenState.isSending
                highlighted: true
                text: "Start Experiment"
                font.capitalization: Font.MixedCase
                onClicked: screenState._sendInitialPrompt()
                Accessible.name: text

                contentItem: RowLayout {
                    spacing: 8

                    Item {
                        Layout.fillWidth: true
                    }

                    Text {
                        font.family: "Material Icons"
                        font.pixelSize: 22
                        color: "white"
                        text: "play_arrow"
                    }

                    QQC2.Label {
                        text: "Start Experiment"
                        color: "white"
                        font.weight: Font.DemiBold
                    }

                    Item {
                        Layout.fillWidth: true
                    }
                }
            }

            RowLayout {
                id: inputRow

                anchors.left: parent.left
                anchors.right: parent.right
                visible: !screenState.locked
                spacing: 8

                QQC2.ScrollView {
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.min(messageField.implicitHeight,
                                                     messageField.topPadding + messageField.bottomPadding
                                                     + 5 * fieldMetrics.lineSpacing)

                    FontMetrics {
                        id: fieldMetrics
                        font: messageField.font
                    }

                    QQC2.TextArea {
                        id: messageField

                        objectName: "messageField"
                        placeholderText: "Type your message..."
                        wrapMode: TextEdit.Wrap
                        text: screenState.messageText
                        onTextChanged: screenState.messageText = text
                        Accessible.name: "Type your message..."

                        // Enter sends; Shift+Enter starts a new line.
                        Keys.onPressed: event => {
                            if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
                                return;
                            event.accepted = true;
                            if (event.modifiers & Qt.ShiftModifier)
                                messageField.insert(messageField.cursorPosition, "\n");
                            else
                                screenState._sendMessage();
                        }
                    }
                }

                QQC2.RoundButton {
                    Layout.preferredWidth: 48
                    Layout.preferredHeight: 48
                    enabled: !screenState.isSending
                    highlighted: true
                    text: "send"
                    font.family: "Material Icons"
                    font.pixelSize: 22
                    font.capitalization: Font.MixedCase
                    onClicked: screenState._sendMessage()
                    QQC2.ToolTip.text: "Send"
                    QQC2.ToolTip.visible: hovered
                    Accessible.name: "Send"
                }
            }
        }
    }

    QQC2.Dialog {
        id: clearDialog

        objectName: "clearChatDialog"
        anchors.centerIn: QQC2.Overlay.overlay
        width: Math.min(root.width - 48, 400)
        modal: true
        title: "Clear Chat"
        onAccepted: screenState._clearChatConfirmed()

        QQC2.Label {
            width: parent.width
            wrapMode: Text.Wrap
            text: "This will clear all messages and start a new session with the character. Are you sure?"
        }

        footer: QQC2.DialogButtonBox {
            QQC2.Button {
                text: "Cancel"
                flat: true
                font.capitalization: Font.MixedCase
                QQC2.DialogButtonBox.buttonRole: QQC2.DialogButtonBox.RejectRole
                Accessible.name: text
            }

            QQC2.Button {
                text: "Clear"
                flat: true
                font.capitalization: Font.MixedCase
                Material.foreground: "#D32F2F"
                QQC2.DialogButtonBox.buttonRole: QQC2.DialogButtonBox.AcceptRole
                Accessible.name: text
            }
        }
    }
}

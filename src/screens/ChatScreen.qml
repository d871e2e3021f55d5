// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Parlavox

QQC2.Page {
    id: root

    objectName: "chatScreen"

    readonly property QQC2.StackView stackView: QQC2.StackView.view
    // Set by a scroll request, carried out once the next frame has been drawn.
    property bool scrollPending: false
    readonly property color shadowColor: Qt.rgba(0.12, 0.16, 0.3, 1)

    ChatScreenState {
        id: screenState

        // Until its exit transition ends a page that has left is still drawn, and
        // a chat beneath the settings still takes its replies; only the page on
        // top may act.
        current: root.QQC2.StackView.status === QQC2.StackView.Active
                 || root.QQC2.StackView.status === QQC2.StackView.Activating
        onClearChatConfirmationRequested: clearDialog.open()
        onScrollToBottomRequested: {
            root.scrollPending = true;
            // Without a frame on its way the scroll would wait for whatever
            // next redraws the window.
            if (root.Window.window)
                root.Window.window.requestUpdate();
        }
        onSettingsRequested: root.openSettings()
        onPinRequested: pinDialog.open()
        onBackRequested: root.stackView.pop()
    }

    // By URL, so the settings page's type loads only when it is first opened.
    function openSettings() {
        const page = root.stackView.push(Qt.resolvedUrl("SettingsScreen.qml"));
        // Popped, or replaced by a new chat after a save: either way the
        // settings may have changed.
        page.leftStack.connect(screenState._loadSettings);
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
        color: Theme.surfaceContainerLow
    }

    header: Rectangle {
        implicitHeight: 64
        color: Theme.surfaceContainerLowest

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: backButton.visible ? 8 : 20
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

            Text {
                Layout.fillWidth: true
                Layout.leftMargin: backButton.visible ? 8 : 0
                text: "Parlavox"
                color: Theme.onSurface
                font.pixelSize: 22
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            M3IconButton {
                iconName: "clear_all"
                toolTip: "Clear Chat"
                onClicked: screenState._clearChat()
            }

            M3IconButton {
                iconName: "settings"
                toolTip: "Settings"
                onClicked: screenState._openSettings()
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // Header panel.
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: headerColumn.implicitHeight + 32
            color: Theme.surfaceContainerLowest

            ColumnLayout {
                id: headerColumn

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                anchors.topMargin: 12
                spacing: 10

                M3TextField {
                    objectName: "participantIdField"
                    Layout.fillWidth: true
                    label: "Participant ID"
                    placeholderText: "Enter participant ID for this session"
                    text: screenState.participantIdController
                    onTextEdited: screenState.participantIdController = text
                }

                RowLayout {
                    objectName: "timeRemainingLine"
                    Layout.fillWidth: true
                    visible: screenState.timeRemainingShown
                    spacing: 8

                    Icon {
                        name: "timer"
                        size: 20
                        color: Theme.accent
                    }

                    Text {
                        Layout.fillWidth: true
                        text: "Time remaining: " + screenState.timeRemainingText
                        color: Theme.onSurface
                        font.pixelSize: 14
                        font.weight: Font.Medium
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }

                RowLayout {
                    objectName: "supervisedBanner"
                    Layout.fillWidth: true
                    visible: screenState.supervisedMode
                    spacing: 8

                    Icon {
                        Layout.alignment: Qt.AlignTop
                        name: "flag"
                        size: 20
                        color: Theme.accent
                    }

                    Text {
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        text: screenState.awaitingStart
                              ? "Supervised Mode: Press \"Start Experiment\" to begin."
                              : "Supervised Mode: You may now type."
                        color: Theme.onSurfaceVariant
                        font.pixelSize: 14
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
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

        // Conversation card.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 12

            // The software renderer has no blur, so the light shadow is layered.
            Rectangle {
                anchors.fill: card
                anchors.margins: -1
                anchors.bottomMargin: -4
                radius: card.radius + 1
                color: Qt.rgba(root.shadowColor.r, root.shadowColor.g, root.shadowColor.b, 0.04)
            }

            Rectangle {
                anchors.fill: card
                anchors.bottomMargin: -1.5
                radius: card.radius
                color: Qt.rgba(root.shadowColor.r, root.shadowColor.g, root.shadowColor.b, 0.07)
            }

            Rectangle {
                id: card

                anchors.fill: parent
                radius: 16
                color: Theme.surfaceContainerLowest

                ColumnLayout {
                    objectName: "expiredNotice"
                    anchors.centerIn: parent
                    width: parent.width - 48
                    visible: screenState.expiredView
                    spacing: 12

                    Icon {
                        Layout.alignment: Qt.AlignHCenter
                        name: "timer_off"
                        size: 72
                        color: Theme.outline
                    }

                    Text {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: "Experiment Time Expired"
                        color: Theme.onSurface
                        font.pixelSize: 22
                        font.weight: Font.DemiBold
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }

                    Text {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: "The chat is now hidden as the time limit has been reached."
                        color: Theme.onSurfaceVariant
                        font.pixelSize: 16
                        lineHeight: 1.3
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }

                ListView {
                    id: messageList

                    objectName: "messageList"
                    anchors.fill: parent
                    anchors.margins: 4
                    topMargin: 12
                    bottomMargin: 4
                    leftMargin: 12
                    rightMargin: 12
                    visible: !screenState.expiredView
                    clip: true
                    model: screenState.messages
                    footer: screenState.isSending ? thinkingRow : null
                    Accessible.role: Accessible.List

                    function scrollToEnd() {
                        // The newest bubble may not have been laid out yet; its
                        // height must count, or the scroll stops short of it.
                        forceLayout();
                        const end = Math.max(originY - topMargin, originY + contentHeight + bottomMargin - height);
                        // Far from the end, an animation would build every bubble
                        // on the way; the list jumps instead.
                        if (end - contentY > 2 * height) {
                            scrollAnimation.stop();
                            jumpToEnd();
                            return;
                        }
                        scrollAnimation.to = end;
                        scrollAnimation.restart();
                    }

                    // positionViewAtEnd() lays out the last bubbles but leaves the
                    // bottom margin out; the exact end is known only after it.
                    function jumpToEnd() {
                        positionViewAtEnd();
                        contentY = Math.max(originY - topMargin, originY + contentHeight + bottomMargin - height);
                    }

                    NumberAnimation {
                        id: scrollAnimation

                        target: messageList
                        property: "contentY"
                        duration: 300
                        easing.type: Easing.OutCubic
                        // Bubbles laid out on the way correct the list's estimated
                        // height, which moves the end; finish there.
                        onStopped: if (!messageList.atYEnd) messageList.jumpToEnd()
                    }

                    QQC2.ScrollIndicator.vertical: QQC2.ScrollIndicator {}

                    // A plain item as the root: a control would overwrite the role.
                    delegate: Item {
                        id: bubbleRow

                        required property string text
                        required property bool isUser

                        width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
                        height: bubble.height + 8
                        Accessible.role: Accessible.ListItem
                        Accessible.name: text

                        Rectangle {
                            id: bubble

                            objectName: bubbleRow.isUser ? "userBubble" : "characterBubble"
                            anchors.right: bubbleRow.isUser ? parent.right : undefined
                            anchors.left: bubbleRow.isUser ? undefined : parent.left
                            width: Math.min(bubbleText.implicitWidth + 32, root.width * 0.7)
                            height: bubbleText.height + 20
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

                                x: 16
                                y: 10
                                width: bubble.width - 32
                                wrapMode: Text.Wrap
                                textFormat: Text.PlainText
                                text: bubbleRow.text
                                color: bubbleRow.isUser ? "white" : "#2D3748"
                                font.pixelSize: 16
                                lineHeight: 1.4
                                Accessible.ignored: true
                            }
                        }
                    }

                    Component {
                        id: thinkingRow

                        Item {
                            width: messageList.width - messageList.leftMargin - messageList.rightMargin
                            implicitWidth: thinkingContent.implicitWidth
                            implicitHeight: thinkingContent.implicitHeight + 16

                            RowLayout {
                                id: thinkingContent

                                objectName: "thinkingRow"
                                x: 4
                                y: 4
                                spacing: 10

                                M3ProgressRing {
                                    size: 20
                                    lineWidth: 2
                                }

                                Text {
                                    text: "Thinking..."
                                    color: Theme.onSurfaceVariant
                                    font.pixelSize: 14
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: text
                                }
                            }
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
            implicitHeight: screenState.locked ? startButton.height : inputRow.implicitHeight
            visible: !screenState.expiredView

            M3Button {
                id: startButton

                anchors.left: parent.left
                anchors.right: parent.right
                height: 48
                visible: screenState.locked
                enabled: !screenState.isSending
                text: "Start Experiment"
                iconName: "play_arrow"
                font.pixelSize: 16
                onClicked: screenState._sendInitialPrompt()
            }

            RowLayout {
                id: inputRow

                anchors.left: parent.left
                anchors.right: parent.right
                visible: !screenState.locked
                spacing: 8

                M3TextArea {
                    id: messageField

                    Layout.fillWidth: true
                    textArea.objectName: "messageField"
                    placeholderText: "Type your message..."
                    maximumLineCount: 5
                    submitOnEnter: true
                    text: screenState.messageController
                    onExactTextChanged: screenState.messageController = exactText
                    onSubmitted: screenState._sendMessage()
                }

                M3IconButton {
                    Layout.alignment: Qt.AlignBottom
                    Layout.bottomMargin: 4
                    size: 48
                    filled: true
                    iconName: "send"
                    iconColor: enabled ? Theme.onAccent : Qt.rgba(0.11, 0.11, 0.13, 0.38)
                    toolTip: "Send"
                    enabled: !screenState.isSending
                    onClicked: screenState._sendMessage()
                }
            }
        }
    }

    ConfirmDialog {
        id: clearDialog

        objectName: "clearChatDialog"
        title: "Clear Chat"
        text: "This will clear all messages and start a new session with the character. Are you sure?"
        confirmText: "Clear"
        onConfirmed: screenState._clearChatConfirmed()
    }

    PinDialog {
        id: pinDialog

        onUnlocked: screenState._settingsUnlocked()
    }
}

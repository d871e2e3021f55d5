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

    ChatScreenState {
        id: screenState

        // Until its exit transition ends a page that has left is still drawn, and
        // a chat beneath the settings still takes its replies; only the page on
        // top may act.
        current: root.QQC2.StackView.status === QQC2.StackView.Active || root.QQC2.StackView.status === QQC2.StackView.Activating
        onClearChatConfirmationRequested: clearDialog.open()
        onScrollToBottomRequested: {
            root.scrollPending = true;
            // Without a frame on its way the scroll would wait for whatever
            // next redraws the window.
            if (root.Window.window)
                root.Window.window.requestUpdate();
        }
        onSettingsRequested: root.openSettings()
        onPinRequested: prompt => {
            pinDialog.prompt = prompt;
            pinDialog.open();
        }
        onBackRequested: root.stackView.pop()
    }

    // By URL, so the settings page's type loads only when it is first opened.
    function openSettings() {
        const page = root.stackView.push(Qt.resolvedUrl("SettingsScreen.qml"));
        // Popped, or replaced by a new chat after a save: either way the
        // settings may have changed.
        page.leftStack.connect(screenState._loadSettings);
    }

    readonly property bool typingAllowed: !screenState.locked && !screenState.expiredView

    // The message field while typing is allowed; once the time is up the
    // notice, which takes no keys, so typing on cannot land in a field (the
    // participant ID names the log); else "Participant ID".
    function focusFirstField() {
        const field = root.typingAllowed ? messageField.textArea : screenState.expiredView ? expiredHeading : participantField;
        const overlay = root.QQC2.Overlay.overlay;
        let item = root.Window.window ? root.Window.window.activeFocusItem : null;
        while (item && item !== overlay)
            item = item.parent;
        // Under an open dialog the field only becomes the one the page returns to.
        if (item)
            field.focus = true;
        else
            field.forceActiveFocus();
    }

    // A hidden field still takes the keys while it keeps the focus: the focus
    // leaves the input row when the row goes and comes back with it.
    function followInputRow() {
        if (!screenState.current)
            return;
        if (root.typingAllowed || messageField.textArea.focus || sendButton.focus || (startButton.focus && !startButton.visible))
            focusFirstField();
    }

    QQC2.StackView.onActivating: focusFirstField()
    QQC2.StackView.onActivated: if (!root.activeFocus)
        focusFirstField()

    Connections {
        target: screenState

        function onLockedChanged() {
            root.followInputRow();
        }
        function onExpiredViewChanged() {
            if (screenState.expiredView && screenState.current)
                root.focusFirstField();
            else
                root.followInputRow();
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
        color: Theme.surfaceContainerLow
    }

    header: M3TopAppBar {
        color: Theme.surfaceContainerLowest
        //: The program's name
        title: qsTr("Parlavox")
        titleWeight: Font.DemiBold
        titleInset: Theme.spacingXL
        backShown: root.QQC2.StackView.index > 0
        onBackClicked: screenState._goBack()

        M3IconButton {
            iconName: "clear_all"
            //: Button: removes every message of the conversation
            toolTip: qsTr("Clear Chat")
            onClicked: screenState._clearChat()
        }

        M3IconButton {
            iconName: "settings"
            //: Button: opens the settings page
            toolTip: qsTr("Settings")
            onClicked: screenState._openSettings()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // Header panel.
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: headerColumn.anchors.topMargin + headerColumn.implicitHeight + Theme.spacingXL
            color: Theme.surfaceContainerLowest

            ColumnLayout {
                id: headerColumn

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.leftMargin: Theme.spacingL
                anchors.rightMargin: Theme.spacingL
                anchors.topMargin: Theme.spacingM
                // Off the spacing steps, as the panel was first drawn.
                spacing: 10

                M3TextField {
                    id: participantField

                    objectName: "participantIdField"
                    Layout.fillWidth: true
                    label: qsTr("Participant ID")
                    placeholderText: qsTr("Enter participant ID for this session")
                    text: screenState.participantIdController
                    onTextEdited: screenState.participantIdController = text
                }

                RowLayout {
                    objectName: "timeRemainingLine"
                    Layout.fillWidth: true
                    visible: screenState.timeRemainingShown
                    spacing: Theme.spacingS

                    Icon {
                        name: "timer"
                        size: 20
                        color: Theme.accent
                    }

                    Text {
                        Layout.fillWidth: true
                        text: qsTr("Time remaining: %1").arg(screenState.timeRemainingText)
                        color: Theme.onSurface
                        font.pixelSize: Theme.bodyMedium
                        font.weight: Font.Medium
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }

                RowLayout {
                    objectName: "supervisedBanner"
                    Layout.fillWidth: true
                    visible: screenState.supervisedMode
                    spacing: Theme.spacingS

                    Icon {
                        Layout.alignment: Qt.AlignTop
                        name: "flag"
                        size: 20
                        color: Theme.accent
                    }

                    Text {
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        text: screenState.awaitingStart ? qsTr("Supervised Mode: Press \"Start Experiment\" to begin.") : qsTr("Supervised Mode: You may now type.")
                        color: Theme.onSurfaceVariant
                        font.pixelSize: Theme.bodyMedium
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
            Layout.margins: Theme.spacingM

            M3CardShadow {
                card: conversationCard
            }

            Rectangle {
                id: conversationCard

                anchors.fill: parent
                radius: Theme.radiusLarge
                color: Theme.surfaceContainerLowest

                ColumnLayout {
                    objectName: "expiredNotice"
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.spacingXXL
                    visible: screenState.expiredView
                    spacing: Theme.spacingM

                    Icon {
                        Layout.alignment: Qt.AlignHCenter
                        name: screenState.turnLimitReached ? "task_alt" : "timer_off"
                        size: 72
                        color: Theme.outline
                    }

                    Text {
                        id: expiredHeading

                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: screenState.turnLimitReached ? qsTr("Turn Limit Reached") : qsTr("Experiment Time Expired")
                        color: Theme.onSurface
                        font.pixelSize: Theme.titleLarge
                        font.weight: Font.DemiBold
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }

                    Text {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: screenState.turnLimitReached ? qsTr("The chat is now hidden as the turn limit has been reached.") : qsTr("The chat is now hidden as the time limit has been reached.")
                        color: Theme.onSurfaceVariant
                        font.pixelSize: Theme.bodyLarge
                        lineHeight: 1.3
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }

                    Text {
                        objectName: "endText"
                        Layout.fillWidth: true
                        Layout.topMargin: Theme.spacingS
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: screenState.endText
                        color: Theme.onSurface
                        font.pixelSize: Theme.bodyLarge
                        lineHeight: 1.3
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }

                    M3Button {
                        Layout.alignment: Qt.AlignHCenter
                        Layout.topMargin: Theme.spacingS
                        visible: screenState.questionnaireOffered
                        iconName: "open_in_new"
                        text: qsTr("Continue to the questionnaire")
                        onClicked: screenState._openQuestionnaire()
                    }
                }

                ListView {
                    id: messageList

                    objectName: "messageList"
                    anchors.fill: parent
                    anchors.margins: Theme.spacingXS
                    topMargin: Theme.spacingM
                    bottomMargin: Theme.spacingXS
                    leftMargin: Theme.spacingM
                    rightMargin: Theme.spacingM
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
                        onStopped: if (!messageList.atYEnd)
                            messageList.jumpToEnd()
                    }

                    QQC2.ScrollIndicator.vertical: QQC2.ScrollIndicator {
                    }

                    delegate: MessageBubble {
                        width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
                        maximumBubbleWidth: root.width * 0.7
                    }

                    Component {
                        id: thinkingRow

                        Item {
                            width: messageList.width - messageList.leftMargin - messageList.rightMargin
                            implicitWidth: thinkingContent.implicitWidth
                            implicitHeight: thinkingContent.implicitHeight + Theme.spacingL

                            RowLayout {
                                id: thinkingContent

                                objectName: "thinkingRow"
                                x: Theme.spacingXS
                                y: Theme.spacingXS
                                // Off the spacing steps, like the panel above.
                                spacing: 10

                                M3ProgressRing {
                                    size: 20
                                    lineWidth: 2
                                }

                                Text {
                                    text: qsTr("Thinking...")
                                    color: Theme.onSurfaceVariant
                                    font.pixelSize: Theme.bodyMedium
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
            Layout.leftMargin: Theme.spacingM
            Layout.rightMargin: Theme.spacingM
            Layout.bottomMargin: Theme.spacingM
            implicitHeight: screenState.locked ? startButton.height : inputRow.implicitHeight
            visible: !screenState.expiredView

            M3Button {
                id: startButton

                anchors.left: parent.left
                anchors.right: parent.right
                height: 48
                visible: screenState.locked
                enabled: !screenState.isSending
                text: qsTr("Start Experiment")
                iconName: "play_arrow"
                font.pixelSize: Theme.titleMedium
                onClicked: screenState._sendInitialPrompt()
            }

            RowLayout {
                id: inputRow

                anchors.left: parent.left
                anchors.right: parent.right
                visible: !screenState.locked
                spacing: Theme.spacingS

                M3TextArea {
                    id: messageField

                    Layout.fillWidth: true
                    textArea.objectName: "messageField"
                    placeholderText: qsTr("Type your message...")
                    maximumLineCount: 5
                    submitOnEnter: true
                    text: screenState.messageController
                    onExactTextChanged: screenState.messageController = exactText
                    onSubmitted: screenState._sendMessage()
                }

                M3IconButton {
                    id: sendButton

                    Layout.alignment: Qt.AlignBottom
                    Layout.bottomMargin: Theme.spacingXS
                    size: 48
                    filled: true
                    iconName: "send"
                    iconColor: enabled ? Theme.onAccent : Theme.disabledContent
                    //: Button: sends the typed message
                    toolTip: qsTr("Send")
                    enabled: !screenState.isSending
                    // The next message is typed in the field; on the button, disabled
                    // while the reply comes, the keys would go nowhere.
                    onClicked: {
                        screenState._sendMessage();
                        messageField.textArea.forceActiveFocus();
                    }
                }
            }
        }
    }

    DialogLoader {
        id: clearDialog

        sourceComponent: Component {
            ConfirmDialog {
                objectName: "clearChatDialog"
                title: qsTr("Clear Chat")
                text: qsTr("This will clear all messages and start a new session with the character. Are you sure?")
                //: Button: confirms removing every message
                confirmText: qsTr("Clear")
                onConfirmed: screenState._clearChatConfirmed()
            }
        }
    }

    DialogLoader {
        id: pinDialog

        // What the PIN is asked for, said in the prompt.
        property string prompt

        sourceComponent: Component {
            PinDialog {
                prompt: pinDialog.prompt
                onUnlocked: screenState._pinAccepted()
            }
        }
    }
}

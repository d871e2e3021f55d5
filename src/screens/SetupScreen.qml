// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import QtQuick.Layouts
import Parlavox

QQC2.Page {
    id: root

    objectName: "setupScreen"

    readonly property QQC2.StackView stackView: QQC2.StackView.view
    readonly property string convaiSite: "https://convai.com"

    SetupScreenState {
        id: screenState
        onSetupCompleted: root.stackView.replace(root, chatPage)
    }

    Component {
        id: chatPage
        ChatScreen {}
    }

    background: Rectangle {
        color: "#F7F9FC"
    }

    QQC2.ScrollView {
        id: scroller

        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: scroller.availableWidth
            spacing: 24

            Item {
                Layout.preferredHeight: 8
            }

            // Round logo with the accent gradient running from top left to bottom right.
            Canvas {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 96
                Layout.preferredHeight: 96
                onPaint: {
                    const ctx = getContext("2d");
                    const gradient = ctx.createLinearGradient(0, 0, width, height);
                    gradient.addColorStop(0, "#4F8CFF");
                    gradient.addColorStop(1, "#6366F1");
                    ctx.fillStyle = gradient;
                    ctx.beginPath();
                    ctx.arc(width / 2, height / 2, width / 2, 0, 2 * Math.PI);
                    ctx.fill();
                }

                Text {
                    anchors.centerIn: parent
                    font.family: "Material Icons"
                    font.pixelSize: 48
                    color: "white"
                    text: "chat_bubble_outline"
                }
            }

            QQC2.Label {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: "Welcome to Zelvora!"
                font.pixelSize: 28
                font.bold: true
            }

            QQC2.Pane {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                padding: 20
                background: Rectangle {
                    color: "white"
                    radius: 16
                    border.color: "#E2E8F0"
                }

                ColumnLayout {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    spacing: 12

                    QQC2.Label {
                        text: "Step 1: API Key"
                        font.pixelSize: 18
                        font.weight: Font.DemiBold
                    }

                    QQC2.Label {
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        color: "#718096"
                        text: "Get your API key from " + root.convaiSite
                    }

                    QQC2.Label {
                        text: "Convai API Key"
                        font.pixelSize: 12
                        color: "#4A5568"
                    }

                    RowLayout {
                        Layout.fillWidth: true

                        QQC2.TextField {
                            id: apiKeyField

                            objectName: "apiKeyField"
                            Layout.fillWidth: true
                            placeholderText: "Enter your API key"
                            echoMode: screenState.showApiKey ? TextInput.Normal : TextInput.Password
                            passwordCharacter: "\u2022"
                            text: screenState.apiKeyText
                            onTextEdited: screenState.apiKeyText = text
                            Accessible.name: "Convai API Key"
                        }

                        QQC2.ToolButton {
                            objectName: "showApiKeyButton"
                            text: screenState.showApiKey ? "visibility_off" : "visibility"
                            font.family: "Material Icons"
                            font.pixelSize: 22
                            font.capitalization: Font.MixedCase
                            onClicked: screenState.showApiKey = !screenState.showApiKey
                            QQC2.ToolTip.text: screenState.showApiKey ? "Hide API key" : "Show API key"
                            QQC2.ToolTip.visible: hovered
                            Accessible.name: QQC2.ToolTip.text
                        }
                    }

                    QQC2.Label {
                        Layout.topMargin: 12
                        text: "Step 2: Choose a Character"
                        font.pixelSize: 18
                        font.weight: Font.DemiBold
                    }

                    QQC2.Label {
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        color: "#718096"
                        text: "Find character IDs in your Convai dashboard"
                    }

                    QQC2.Label {
                        text: "Character ID"
                        font.pixelSize: 12
                        color: "#4A5568"
                    }

                    QQC2.TextField {
                        objectName: "characterIdField"
                        Layout.fillWidth: true
                        placeholderText: "Enter character ID to chat with"
                        text: screenState.characterIdText
                        onTextEdited: screenState.characterIdText = text
                        Accessible.name: "Character ID"
                    }
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                implicitHeight: tipRow.implicitHeight + 32
                radius: 12
                color: "#1A4F8CFF"
                border.color: "#404F8CFF"

                RowLayout {
                    id: tipRow

                    anchors.fill: parent
                    anchors.margins: 16
                    spacing: 12

                    Rectangle {
                        Layout.alignment: Qt.AlignTop
                        implicitWidth: 36
                        implicitHeight: 36
                        radius: 8
                        color: "#4F8CFF"

                        Text {
                            anchors.centerIn: parent
                            font.family: "Material Icons"
                            font.pixelSize: 22
                            color: "white"
                            text: "lightbulb_outline"
                        }
                    }

                    QQC2.Label {
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        text: "Visit " + root.convaiSite
                              + " to create your account and get your API key. You can change these settings anytime later."
                    }
                }
            }

            QQC2.Button {
                objectName: "startChattingButton"
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                Layout.preferredHeight: 52
                enabled: !screenState.isLoading
                text: "Start Chatting"
                font.capitalization: Font.MixedCase
                highlighted: true
                onClicked: screenState._completeSetup()
                Accessible.name: text

                contentItem: Item {
                    implicitHeight: 24

                    QQC2.Label {
                        anchors.centerIn: parent
                        visible: !screenState.isLoading
                        text: "Start Chatting"
                        color: "white"
                        font.weight: Font.DemiBold
                    }

                    QQC2.BusyIndicator {
                        anchors.centerIn: parent
                        width: 24
                        height: 24
                        visible: screenState.isLoading
                        running: visible
                        Material.accent: "white"
                    }
                }
            }

            Item {
                Layout.preferredHeight: 24
            }
        }
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Parlavox

QQC2.Page {
    id: root

    objectName: "setupScreen"

    readonly property QQC2.StackView stackView: QQC2.StackView.view
    readonly property string convaiSite: "https://convai.com"

    SetupScreenState {
        id: screenState

        current: root.QQC2.StackView.status === QQC2.StackView.Active
                 || root.QQC2.StackView.status === QQC2.StackView.Activating
        // By URL, so the chat page's type loads only once it is needed.
        onSetupCompleted: root.stackView.replace(root, Qt.resolvedUrl("ChatScreen.qml"))
    }

    background: Rectangle {
        color: Theme.surface
    }

    QQC2.ScrollView {
        id: scroller

        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            // Wide windows keep a readable column in the middle.
            x: (scroller.availableWidth - width) / 2
            width: Math.min(scroller.availableWidth, 560)
            spacing: 24

            Item {
                Layout.preferredHeight: 16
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

                Icon {
                    anchors.centerIn: parent
                    name: "chat_bubble_outline"
                    size: 48
                    color: "white"
                }
            }

            Text {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: "Welcome to Zelvora!"
                color: Theme.onSurface
                font.pixelSize: 28
                font.bold: true
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            // The card with the two steps.
            Item {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                implicitHeight: card.implicitHeight

                // The software renderer has no blur, so the soft shadow is layered.
                Rectangle {
                    anchors.fill: card
                    anchors.margins: -2
                    anchors.topMargin: 0
                    anchors.bottomMargin: -5
                    radius: card.radius + 2
                    color: Qt.rgba(0.12, 0.16, 0.3, 0.04)
                }

                Rectangle {
                    anchors.fill: card
                    anchors.bottomMargin: -2
                    radius: card.radius
                    color: Qt.rgba(0.12, 0.16, 0.3, 0.06)
                }

                Rectangle {
                    id: card

                    anchors.left: parent.left
                    anchors.right: parent.right
                    implicitHeight: steps.implicitHeight + 48
                    radius: 16
                    color: Theme.surfaceContainerLowest
                    border.width: 1
                    border.color: Qt.rgba(0.12, 0.16, 0.3, 0.08)

                    ColumnLayout {
                        id: steps

                        anchors.fill: parent
                        anchors.margins: 24
                        spacing: 8

                        Text {
                            Layout.fillWidth: true
                            text: "Step 1: API Key"
                            color: Theme.onSurface
                            font.pixelSize: 18
                            font.weight: Font.DemiBold
                            wrapMode: Text.Wrap
                            Accessible.role: Accessible.Heading
                            Accessible.name: text
                        }

                        Text {
                            Layout.fillWidth: true
                            Layout.bottomMargin: 12
                            text: "Get your API key from " + root.convaiSite
                            color: Theme.onSurfaceVariant
                            font.pixelSize: 14
                            wrapMode: Text.Wrap
                            Accessible.name: text
                        }

                        M3TextField {
                            objectName: "apiKeyField"
                            Layout.fillWidth: true
                            label: "Convai API Key"
                            placeholderText: "Enter your API key"
                            echoMode: screenState.showApiKey ? TextInput.Normal : TextInput.Password
                            text: screenState.apiKeyController
                            onTextEdited: screenState.apiKeyController = text
                            trailingIconName: screenState.showApiKey ? "visibility_off" : "visibility"
                            trailingToolTip: screenState.showApiKey ? "Hide API key" : "Show API key"
                            onTrailingClicked: screenState.showApiKey = !screenState.showApiKey
                        }

                        Text {
                            Layout.fillWidth: true
                            Layout.topMargin: 20
                            text: "Step 2: Choose a Character"
                            color: Theme.onSurface
                            font.pixelSize: 18
                            font.weight: Font.DemiBold
                            wrapMode: Text.Wrap
                            Accessible.role: Accessible.Heading
                            Accessible.name: text
                        }

                        Text {
                            Layout.fillWidth: true
                            Layout.bottomMargin: 12
                            text: "Find character IDs in your Convai dashboard"
                            color: Theme.onSurfaceVariant
                            font.pixelSize: 14
                            wrapMode: Text.Wrap
                            Accessible.name: text
                        }

                        M3TextField {
                            objectName: "characterIdField"
                            Layout.fillWidth: true
                            label: "Character ID"
                            placeholderText: "Enter character ID to chat with"
                            text: screenState.characterIdController
                            onTextEdited: screenState.characterIdController = text
                        }
                    }
                }
            }

            // The tip box.
            Rectangle {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                implicitHeight: tipRow.implicitHeight + 32
                radius: 12
                color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.08)
                border.width: 1
                border.color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.25)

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
                        color: Theme.accent

                        Icon {
                            anchors.centerIn: parent
                            name: "lightbulb_outline"
                            size: 22
                            color: Theme.onAccent
                        }
                    }

                    Text {
                        Layout.fillWidth: true
                        text: "Visit " + root.convaiSite
                              + " to create your account and get your API key. You can change these settings anytime later."
                        color: Theme.onSurface
                        font.pixelSize: 14
                        lineHeight: 1.3
                        wrapMode: Text.Wrap
                        Accessible.name: text
                    }
                }
            }

            M3Button {
                objectName: "startChattingButton"
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                Layout.preferredHeight: 52
                text: "Start Chatting"
                font.pixelSize: 16
                font.weight: Font.DemiBold
                enabled: !screenState.isLoading
                busy: screenState.isLoading
                onClicked: screenState._completeSetup()
            }

            Item {
                Layout.preferredHeight: 24
            }
        }
    }
}

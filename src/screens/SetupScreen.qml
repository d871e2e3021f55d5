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

        current: root.QQC2.StackView.status === QQC2.StackView.Active || root.QQC2.StackView.status === QQC2.StackView.Activating
        // By URL, so the chat page's type loads only once it is needed.
        onSetupCompleted: root.stackView.replace(root, Qt.resolvedUrl("ChatScreen.qml"))
    }

    // A researcher who starts typing types the key.
    QQC2.StackView.onActivating: apiKeyField.forceActiveFocus()
    QQC2.StackView.onActivated: if (!root.activeFocus)
        apiKeyField.forceActiveFocus()

    background: Rectangle {
        color: Theme.surface
    }

    FocusInView {
        flickable: scroller.contentItem
    }

    QQC2.ScrollView {
        id: scroller

        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            // Wide windows keep a readable column in the middle.
            x: (scroller.availableWidth - width) / 2
            width: Math.min(scroller.availableWidth, 560)
            spacing: Theme.spacingXXL

            Item {
                Layout.preferredHeight: Theme.spacingL
            }

            // Round logo with the accent gradient running from top left to bottom right.
            Canvas {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 96
                Layout.preferredHeight: 96
                onPaint: {
                    const ctx = getContext("2d");
                    const gradient = ctx.createLinearGradient(0, 0, width, height);
                    gradient.addColorStop(0, Theme.logoGradientStart);
                    gradient.addColorStop(1, Theme.logoGradientEnd);
                    ctx.fillStyle = gradient;
                    ctx.beginPath();
                    ctx.arc(width / 2, height / 2, width / 2, 0, 2 * Math.PI);
                    ctx.fill();
                }

                Icon {
                    anchors.centerIn: parent
                    name: "chat_bubble_outline"
                    size: 48
                    color: Theme.onAccent
                }
            }

            Text {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.spacingXXL
                Layout.rightMargin: Theme.spacingXXL
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("Welcome to Zelvora!")
                color: Theme.onSurface
                font.pixelSize: Theme.headlineMedium
                font.bold: true
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            // The card with the two steps.
            Item {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.spacingXXL
                Layout.rightMargin: Theme.spacingXXL
                implicitHeight: stepsCard.implicitHeight

                M3CardShadow {
                    card: stepsCard
                    level: 2
                }

                Rectangle {
                    id: stepsCard

                    anchors.left: parent.left
                    anchors.right: parent.right
                    implicitHeight: steps.implicitHeight + 2 * Theme.spacingXXL
                    radius: Theme.radiusLarge
                    color: Theme.surfaceContainerLowest
                    border.width: 1
                    border.color: Theme.cardEdge

                    ColumnLayout {
                        id: steps

                        anchors.fill: parent
                        anchors.margins: Theme.spacingXXL
                        spacing: Theme.spacingS

                        Text {
                            Layout.fillWidth: true
                            text: qsTr("Step 1: API Key")
                            color: Theme.onSurface
                            font.pixelSize: Theme.cardTitle
                            font.weight: Font.DemiBold
                            wrapMode: Text.Wrap
                            Accessible.role: Accessible.Heading
                            Accessible.name: text
                        }

                        Text {
                            Layout.fillWidth: true
                            Layout.bottomMargin: Theme.spacingM
                            text: qsTr("Get your API key from %1").arg(root.convaiSite)
                            color: Theme.onSurfaceVariant
                            font.pixelSize: Theme.bodyMedium
                            wrapMode: Text.Wrap
                            Accessible.name: text
                        }

                        M3TextField {
                            id: apiKeyField

                            objectName: "apiKeyField"
                            Layout.fillWidth: true
                            label: qsTr("Convai API Key")
                            placeholderText: qsTr("Enter your API key")
                            echoMode: screenState.showApiKey ? TextInput.Normal : TextInput.Password
                            text: screenState.apiKeyController
                            onTextEdited: screenState.apiKeyController = text
                            trailingIconName: screenState.showApiKey ? "visibility_off" : "visibility"
                            trailingToolTip: screenState.showApiKey ? qsTr("Hide API key") : qsTr("Show API key")
                            onTrailingClicked: screenState.showApiKey = !screenState.showApiKey
                        }

                        Text {
                            Layout.fillWidth: true
                            Layout.topMargin: Theme.spacingXL
                            text: qsTr("Step 2: Choose a Character")
                            color: Theme.onSurface
                            font.pixelSize: Theme.cardTitle
                            font.weight: Font.DemiBold
                            wrapMode: Text.Wrap
                            Accessible.role: Accessible.Heading
                            Accessible.name: text
                        }

                        Text {
                            Layout.fillWidth: true
                            Layout.bottomMargin: Theme.spacingM
                            text: qsTr("Find character IDs in your Convai dashboard")
                            color: Theme.onSurfaceVariant
                            font.pixelSize: Theme.bodyMedium
                            wrapMode: Text.Wrap
                            Accessible.name: text
                        }

                        M3TextField {
                            objectName: "characterIdField"
                            Layout.fillWidth: true
                            label: qsTr("Character ID")
                            placeholderText: qsTr("Enter character ID to chat with")
                            text: screenState.characterIdController
                            onTextEdited: screenState.characterIdController = text
                        }
                    }
                }
            }

            // The tip box.
            Rectangle {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.spacingXXL
                Layout.rightMargin: Theme.spacingXXL
                implicitHeight: tipRow.implicitHeight + 2 * Theme.spacingL
                radius: Theme.radiusMedium
                color: Theme.accentTint
                border.width: 1
                border.color: Theme.accentTintOutline

                RowLayout {
                    id: tipRow

                    anchors.fill: parent
                    anchors.margins: Theme.spacingL
                    spacing: Theme.spacingM

                    Rectangle {
                        Layout.alignment: Qt.AlignTop
                        implicitWidth: 36
                        implicitHeight: 36
                        radius: Theme.radiusSmall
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
                        text: qsTr("Visit %1 to create your account and get your API key. You can change these settings anytime later.").arg(root.convaiSite)
                        color: Theme.onSurface
                        font.pixelSize: Theme.bodyMedium
                        lineHeight: 1.3
                        wrapMode: Text.Wrap
                        Accessible.name: text
                    }
                }
            }

            M3Button {
                objectName: "startChattingButton"
                Layout.fillWidth: true
                Layout.leftMargin: Theme.spacingXXL
                Layout.rightMargin: Theme.spacingXXL
                Layout.preferredHeight: 52
                text: qsTr("Start Chatting")
                font.pixelSize: Theme.titleMedium
                font.weight: Font.DemiBold
                enabled: !screenState.isLoading
                busy: screenState.isLoading
                onClicked: screenState._completeSetup()
            }

            Item {
                Layout.preferredHeight: Theme.spacingXXL
            }
        }
    }
}

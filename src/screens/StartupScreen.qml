// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Parlavox

QQC2.Page {
    id: root

    objectName: "startupScreen"

    readonly property QQC2.StackView stackView: QQC2.StackView.view

    StartupScreenState {
        id: screenState
        // By URL, so that only the page routed to has its type loaded. A window
        // not yet shown opens on that page: a transition from a page never seen
        // would only draw both pages in its first frame.
        onRouteReady: route => root.stackView.replace(root, Qt.resolvedUrl(route === StartupScreenState.ChatRoute ? "ChatScreen.qml" : "SetupScreen.qml"), {}, root.Window.window?.visible ? QQC2.StackView.Transition : QQC2.StackView.Immediate)
        onPinRequested: prompt => {
            pinDialog.prompt = prompt;
            pinDialog.open();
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

    ColumnLayout {
        anchors.centerIn: parent
        spacing: Theme.spacingL

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            width: 96
            height: 96
            radius: Theme.radiusLogo
            color: Theme.logoTile

            Icon {
                anchors.centerIn: parent
                name: "chat_bubble_outline"
                size: 48
                color: Theme.onAccent
            }
        }

        QQC2.Label {
            Layout.alignment: Qt.AlignHCenter
            //: The program's name
            text: qsTr("Parlavox")
            font.pixelSize: Theme.headlineLarge
            font.weight: Font.DemiBold
        }

        M3ProgressRing {
            objectName: "startupProgress"
            Layout.alignment: Qt.AlignHCenter
            visible: screenState.isLoading
            running: visible
        }

        QQC2.Label {
            Layout.alignment: Qt.AlignHCenter
            visible: screenState.isLoading
            text: qsTr("Loading...")
        }

        Text {
            objectName: "startupFailure"
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: 420
            visible: screenState.failure.length > 0
            text: screenState.failure
            color: Theme.error
            font.pixelSize: Theme.bodyMedium
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }

        M3Button {
            Layout.alignment: Qt.AlignHCenter
            visible: screenState.failure.length > 0
            text: qsTr("Retry")
            onClicked: screenState._retry()
            // The one thing to do here, for the keyboard too.
            onVisibleChanged: if (visible)
                forceActiveFocus()
        }
    }
}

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
        // By URL, so that only the page routed to has its type loaded.
        onRouteReady: route => root.stackView.replace(root, Qt.resolvedUrl(
            route === StartupScreenState.ChatRoute ? "ChatScreen.qml" : "SetupScreen.qml"))
    }

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 16

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            width: 96
            height: 96
            radius: 24
            color: "#4F8CFF"

            Text {
                anchors.centerIn: parent
                font.family: "Material Icons"
                font.pixelSize: 48
                color: "white"
                text: "chat_bubble_outline"
            }
        }

        QQC2.Label {
            Layout.alignment: Qt.AlignHCenter
            text: "Parlavox"
            font.pixelSize: 32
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
            text: "Loading..."
        }
    }
}

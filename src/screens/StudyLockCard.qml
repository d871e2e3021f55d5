// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Parlavox

// The settings page's "Study Lock" card: whether a researcher PIN guards
// Settings and Clear Chat, and the fields to set, change or remove it.
M3SectionCard {
    id: root

    required property SettingsScreenState screenState

    objectName: "studyLockCard"
    Layout.fillWidth: true
    spacing: Theme.spacingL
    title: qsTr("Study Lock")

    SettingsNoteLabel {
        objectName: "studyLockStatus"
        text: root.screenState.researcherPinSet ? qsTr("Settings and Clear Chat ask for the researcher PIN first.") : qsTr("Anyone at this computer can open Settings and clear the chat. Set a PIN to ask for it first.")
    }

    M3TextField {
        Layout.fillWidth: true
        label: qsTr("Researcher PIN")
        placeholderText: root.screenState.researcherPinSet ? qsTr("Enter a new PIN to change it") : qsTr("At least 4 characters")
        echoMode: TextInput.Password
        inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        text: root.screenState.researcherPinController
        onTextChanged: root.screenState.researcherPinController = text
        onAccepted: repeatPinField.forceActiveFocus()
    }

    M3TextField {
        id: repeatPinField

        Layout.fillWidth: true
        label: qsTr("Repeat PIN")
        echoMode: TextInput.Password
        inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        text: root.screenState.researcherPinRepeatController
        onTextChanged: root.screenState.researcherPinRepeatController = text
    }

    RowLayout {
        spacing: Theme.spacingS

        M3Button {
            iconName: "lock"
            text: qsTr("Set PIN")
            enabled: root.screenState.researcherPinController.length > 0 && root.screenState.researcherPinRepeatController.length > 0
            onClicked: root.screenState._setResearcherPin()
        }

        M3Button {
            visible: root.screenState.researcherPinSet
            variant: "outlined"
            iconName: "lock_open"
            text: qsTr("Remove PIN")
            onClicked: root.screenState._removeResearcherPin()
        }
    }

    SettingsNoteLabel {
        text: qsTr("Keep the PIN safe. If it is lost, remove \"researcher_pin_set\" from Parlavox's preferences.json (the README says where it is) to open Settings again.")
    }
}

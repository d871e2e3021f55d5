// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Parlavox

// The DeepL part of the "Chat Settings" card: the switch for the translated
// copy and, while it is on, its key, the two languages and the free-tier host,
// and why DeepL has stopped the copies when it has.
// It fills the card's width and spaces its rows as the card does.
ColumnLayout {
    id: root

    required property SettingsScreenState screenState

    Layout.fillWidth: true
    spacing: Theme.spacingM

    SettingsSwitchRow {
        text: qsTr("DeepL: Save translated copy")
        subtitle: qsTr("Create an additional file translated via DeepL")
        checked: root.screenState.deeplEnabled
        onToggled: root.screenState.deeplEnabled = checked
    }

    M3TextField {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacingXS
        visible: root.screenState.deeplEnabled
        label: qsTr("DeepL API Key")
        placeholderText: qsTr("Enter your DeepL API key")
        echoMode: TextInput.Password
        text: root.screenState.deeplApiKeyController
        onTextChanged: root.screenState.deeplApiKeyController = text
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacingXS
        visible: root.screenState.deeplEnabled
        spacing: Theme.spacingM

        M3ComboBox {
            readonly property var codes: root.screenState._deeplLanguageCodes(true)

            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: qsTr("Source Language")
            model: codes
            // A stored code is shown as stored, whatever its case.
            currentIndex: codes.indexOf(root.screenState.deeplSourceLang.toUpperCase())
            displayText: currentIndex < 0 ? root.screenState.deeplSourceLang : currentText
            onActivated: index => root.screenState.deeplSourceLang = index >= 0 ? codes[index] : ""
        }

        M3ComboBox {
            readonly property var codes: root.screenState._deeplLanguageCodes(false).filter(c => c !== "AUTO")

            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: qsTr("Target Language")
            model: codes
            currentIndex: codes.indexOf(root.screenState.deeplTargetLang.toUpperCase())
            displayText: currentIndex < 0 ? root.screenState.deeplTargetLang : currentText
            onActivated: index => root.screenState.deeplTargetLang = index >= 0 ? codes[index] : ""
        }
    }

    M3CheckRow {
        Layout.fillWidth: true
        visible: root.screenState.deeplEnabled
        text: qsTr("Use %1 (Free tier)").arg(root.screenState.deeplFreeHost)
        checked: root.screenState.deeplUseFree
        onToggled: root.screenState.deeplUseFree = checked
    }

    // For the researcher only: the chat page never shows it.
    SettingsNoteLabel {
        visible: root.screenState.deeplEnabled && TranslationStatus.stopped
        color: Theme.error
        text: TranslationStatus.notice
    }
}

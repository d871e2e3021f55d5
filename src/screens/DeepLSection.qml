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
        checked: root.screenState.form.deeplEnabled
        onToggled: root.screenState.form.deeplEnabled = checked
    }

    M3TextField {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacingXS
        visible: root.screenState.form.deeplEnabled
        label: qsTr("DeepL API Key")
        placeholderText: qsTr("Enter your DeepL API key")
        echoMode: TextInput.Password
        text: root.screenState.form.deeplApiKey
        onTextChanged: root.screenState.form.deeplApiKey = text
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacingXS
        visible: root.screenState.form.deeplEnabled
        spacing: Theme.spacingM

        M3ComboBox {
            readonly property var codes: root.screenState._deeplLanguageCodes(true)

            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: qsTr("Source Language")
            model: codes
            // A stored code is shown as stored, whatever its case.
            currentIndex: codes.indexOf(root.screenState.form.deeplSourceLang.toUpperCase())
            displayText: currentIndex < 0 ? root.screenState.form.deeplSourceLang : currentText
            onActivated: index => root.screenState.form.deeplSourceLang = index >= 0 ? codes[index] : ""
        }

        M3ComboBox {
            readonly property var codes: root.screenState._deeplLanguageCodes(false)

            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: qsTr("Target Language")
            model: codes
            currentIndex: codes.indexOf(root.screenState.form.deeplTargetLang.toUpperCase())
            displayText: currentIndex < 0 ? root.screenState.form.deeplTargetLang : currentText
            onActivated: index => root.screenState.form.deeplTargetLang = index >= 0 ? codes[index] : ""
        }
    }

    M3CheckRow {
        Layout.fillWidth: true
        visible: root.screenState.form.deeplEnabled
        text: qsTr("Use %1 (Free tier)").arg(root.screenState.deeplFreeHost)
        checked: root.screenState.form.deeplUseFree
        onToggled: root.screenState.form.deeplUseFree = checked
    }

    // For the researcher only: the chat page never shows it.
    SettingsNoteLabel {
        visible: root.screenState.form.deeplEnabled && TranslationStatus.stopped
        color: Theme.error
        text: TranslationStatus.notice
    }
}

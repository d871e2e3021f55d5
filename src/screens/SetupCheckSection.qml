// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Parlavox

// "Check Setup" at the foot of the API Configuration card: asks Convai (and
// DeepL while the translated copy is on) about the values in the form, saved or
// not, and shows their answers in words. It stores nothing; "Use this name"
// only fills the form's name field, which saving then stores.
ColumnLayout {
    id: root

    required property SettingsScreenState screenState

    Layout.fillWidth: true
    spacing: Theme.spacingS

    SetupCheckState {
        id: checkState

        apiKey: root.screenState.form.apiKey
        characterId: root.screenState.form.characterId
        characterName: root.screenState.characterNameController
        deeplEnabled: root.screenState.form.deeplEnabled
        deeplApiKey: root.screenState.form.deeplApiKey
        deeplUseFree: root.screenState.form.deeplUseFree
    }

    M3Button {
        variant: "outlined"
        iconName: "network_check"
        text: qsTr("Check Setup")
        // Busy, not disabled: the button keeps its place in the Tab order.
        busy: checkState.running
        onClicked: checkState._check()
    }

    Text {
        objectName: "convaiCheckResult"
        Layout.fillWidth: true
        visible: text.length > 0
        text: checkState.convaiResult
        color: checkState.convaiOk ? Theme.success : Theme.error
        font.pixelSize: Theme.bodyMedium
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    M3Button {
        visible: checkState.offeredName.length > 0
        variant: "text"
        text: qsTr("Use this name")
        onClicked: root.screenState.characterNameController = checkState.offeredName
    }

    Text {
        objectName: "deeplCheckResult"
        Layout.fillWidth: true
        visible: text.length > 0
        text: checkState.deeplResult
        color: checkState.deeplOk ? Theme.success : Theme.error
        font.pixelSize: Theme.bodyMedium
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}

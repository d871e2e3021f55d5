// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Parlavox

// "Researcher PIN": asked for before the settings open, and before the chat is
// cleared, when the researcher has set a PIN. Enter in the field tries it like
// "Unlock"; Escape, a click beside it and "Cancel" do nothing else. The field
// is empty at each opening.
M3Dialog {
    id: root

    /// What the PIN opens, in words.
    required property string prompt

    signal unlocked

    function unlock() {
        if (unlockButton.enabled)
            promptState._unlock(pinField.text);
    }

    objectName: "pinDialog"
    preferredWidth: 360
    title: qsTr("Researcher PIN")
    onAboutToShow: {
        pinField.clear();
        promptState._prepare();
    }
    onOpened: pinField.forceActiveFocus()

    PinDialogState {
        id: promptState

        onUnlocked: {
            root.close();
            root.unlocked();
        }
        // A wrong try is typed again from scratch.
        onMessageChanged: if (message.length > 0)
            pinField.selectAll()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spacingM

        Text {
            Layout.fillWidth: true
            text: root.prompt
            color: Theme.onSurfaceVariant
            font.pixelSize: Theme.bodyMedium
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        M3TextField {
            id: pinField

            objectName: "pinField"
            Layout.fillWidth: true
            label: qsTr("PIN")
            echoMode: TextInput.Password
            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
            enabled: !promptState.lockedOut
            onAccepted: root.unlock()
        }

        Text {
            objectName: "pinMessage"
            Layout.fillWidth: true
            visible: text.length > 0
            text: promptState.message
            color: Theme.error
            font.pixelSize: Theme.bodyMedium
            wrapMode: Text.Wrap
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
    }

    buttons: [
        M3Button {
            variant: "text"
            text: qsTr("Cancel")
            onClicked: root.close()
        },
        M3Button {
            id: unlockButton

            //: Button: goes on with the PIN typed
            text: qsTr("Unlock")
            enabled: pinField.text.length > 0 && !promptState.checking && !promptState.lockedOut
            onClicked: root.unlock()
        }
    ]
}

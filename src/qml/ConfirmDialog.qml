// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Parlavox

// Modal confirmation: "Cancel" first, a red confirming button second. It opens
// with the focus on "Cancel", so a key meant for the page (Enter, Space) cannot
// confirm what the user has not yet read; Enter and Space press only the focused
// button. Escape, a click outside and "Cancel" cancel. Exactly one of
// confirmed() / cancelled() follows each open().
//   title: the question's heading
//   text: the explanation below it
//   confirmText: words of the confirming button (required)
M3Dialog {
    id: root

    required property string confirmText
    property string text
    property bool confirming: false

    signal confirmed
    signal cancelled

    // Confirmed at the click, not when the closing transition ends: a page
    // left at once would take the dialog with it before then, and drop what
    // the user has confirmed.
    function confirm() {
        if (confirming)
            return;
        confirming = true;
        close();
        confirmed();
    }

    preferredWidth: 400

    onAboutToShow: {
        confirming = false;
        // With its ring: the keys now go to "Cancel", and the user sees so.
        cancelButton.forceActiveFocus(Qt.TabFocusReason);
    }
    onClosed: if (!confirming)
        cancelled()

    contentItem: Text {
        text: root.text
        color: Theme.onSurfaceVariant
        font.pixelSize: Theme.bodyMedium
        lineHeight: 1.3
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    buttons: [
        M3Button {
            id: cancelButton

            objectName: "cancelButton"
            variant: "text"
            text: qsTr("Cancel")
            focus: true
            onClicked: root.close()
        },
        M3Button {
            id: confirmButton

            objectName: "confirmButton"
            destructive: true
            text: root.confirmText
            onClicked: root.confirm()
        }
    ]
}

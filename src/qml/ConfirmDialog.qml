// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Parlavox

// Modal confirmation: "Cancel" first, a red confirming button second. It opens
// with the focus on "Cancel", so a key meant for the page (Enter, Space) cannot
// confirm what the user has not yet read; Enter and Space press only the focused
// button. Escape, a click outside and "Cancel" cancel. Exactly one of
// confirmed() / cancelled() follows each open().
//   title: the question's heading
//   text: the explanation below it
//   confirmText: words of the confirming button (required)
QQC2.Dialog {
    id: root

    required property string confirmText
    property string text
    property bool confirming: false

    signal confirmed()
    signal cancelled()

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

    parent: QQC2.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 400, 400)
    modal: true
    focus: true
    closePolicy: QQC2.Popup.CloseOnEscape | QQC2.Popup.CloseOnPressOutside
    padding: 24
    topPadding: 16
    bottomPadding: 8

    onAboutToShow: {
        confirming = false;
        cancelButton.forceActiveFocus();
    }
    onClosed: if (!confirming) cancelled()

    background: Rectangle {
        radius: 28
        color: Theme.surfaceContainerHigh
    }

    // An item around the title keeps the title's width out of the dialog's size.
    header: Item {
        implicitHeight: titleText.implicitHeight

        Text {
            id: titleText

            width: parent.width
            leftPadding: 24
            rightPadding: 24
            topPadding: 24
            text: root.title
            color: Theme.onSurface
            font.pixelSize: 24
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }

    contentItem: Text {
        text: root.text
        color: Theme.onSurfaceVariant
        font.pixelSize: 14
        lineHeight: 1.3
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    footer: RowLayout {
        spacing: 8

        Item {
            Layout.fillWidth: true
        }

        M3Button {
            id: cancelButton

            objectName: "cancelButton"
            Layout.bottomMargin: 24
            variant: "text"
            text: "Cancel"
            focus: true
            onClicked: root.close()
        }

        M3Button {
            id: confirmButton

            objectName: "confirmButton"
            Layout.bottomMargin: 24
            Layout.rightMargin: 24
            destructive: true
            text: root.confirmText
            onClicked: root.confirm()
        }
    }
}

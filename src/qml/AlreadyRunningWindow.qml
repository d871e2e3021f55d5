// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Parlavox

// Shown by a start that finds another copy of the program running but not
// answering: says so, and "OK" ends this start. Nothing else is opened.
QQC2.ApplicationWindow {
    id: root

    width: 420
    height: column.implicitHeight + 2 * Theme.spacingXXL
    visible: true
    //: The program's name
    title: qsTr("Parlavox")
    color: Theme.surface
    font.family: "Segoe UI"

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: Theme.spacingXXL
        spacing: Theme.spacingL

        Text {
            objectName: "alreadyRunningText"
            Layout.fillWidth: true
            text: qsTr("Parlavox is already running, but it does not answer. Close it, or end it in the task manager, and start Parlavox again.")
            color: Theme.onSurface
            font.pixelSize: Theme.bodyLarge
            wrapMode: Text.Wrap
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }

        M3Button {
            Layout.alignment: Qt.AlignRight
            //: Button: closes the message and ends this start
            text: qsTr("OK")
            onClicked: root.close()
            Component.onCompleted: forceActiveFocus()
        }
    }
}

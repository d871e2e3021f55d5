// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Parlavox

// Where the chat files are kept, with buttons to copy the path and to open
// the folder in the file manager. `openFor` shows it for one folder.
M3Dialog {
    id: root

    required property SettingsScreenState screenState
    property string path

    function openFor(folder) {
        path = folder;
        open();
    }

    objectName: "chatDirectoryDialog"
    title: qsTr("Chat Files Location")
    onOpened: copyButton.forceActiveFocus()
    onClosed: path = ""

    ColumnLayout {
        width: root.availableWidth
        spacing: Theme.spacingM

        Text {
            text: qsTr("Chat files are saved in:")
            color: Theme.onSurfaceVariant
            font.pixelSize: Theme.bodyMedium
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: pathText.implicitHeight + 2 * Theme.spacingS
            radius: Theme.radiusSmall
            color: Theme.surfaceContainerHighest
            border.width: 1
            border.color: Theme.outlineVariant

            TextEdit {
                id: pathText

                objectName: "chatDirectoryPath"
                anchors.fill: parent
                anchors.margins: Theme.spacingS
                text: root.path
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.WrapAnywhere
                color: Theme.onSurface
                selectionColor: Theme.primaryContainer
                selectedTextColor: Theme.onPrimaryContainer
                font.family: root.screenState.monospaceFamily
                font.pixelSize: Theme.bodySmall
                Accessible.role: Accessible.EditableText
                Accessible.name: qsTr("Chat files are saved in:")
                Accessible.description: text
                Accessible.readOnly: true
            }
        }

        Text {
            Layout.fillWidth: true
            text: qsTr("The conversation logs are .txt files; the data files for analysis, when switched on, are .csv files beside them.")
            wrapMode: Text.WordWrap
            color: Theme.onSurfaceVariant
            font.pixelSize: Theme.bodySmall
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    buttons: [
        M3Button {
            id: copyButton

            variant: "text"
            text: qsTr("Copy Path")
            onClicked: {
                const copied = root.path;
                root.close();
                root.screenState._copyChatDirectory(copied);
            }
        },
        M3Button {
            variant: "text"
            //: Button: shows the folder in the file manager
            text: qsTr("Open Folder")
            onClicked: {
                const opened = root.path;
                root.close();
                root.screenState._openChatDirectory(opened);
            }
        },
        M3Button {
            variant: "text"
            //: Button: closes the dialog
            text: qsTr("Close")
            onClicked: root.close()
        }
    ]
}

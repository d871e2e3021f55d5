// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import Parlavox

QQC2.ApplicationWindow {
    id: root

    width: 480
    height: 800
    // Shown by the program once the first page is known.
    visible: false
    //: The program's name
    title: qsTr("Parlavox")

    // Stock controls that remain take their colours from the generated scheme.
    Material.theme: Material.Light
    Material.accent: Theme.primary
    Material.primary: Theme.primary
    Material.background: Theme.surface
    Material.foreground: Theme.onSurface
    color: Theme.surface
    font.family: "Segoe UI"

    // The user chose to quit although exchanges are not saved yet.
    property bool quitConfirmed: false

    // Ask first only when closing would cost something that would be written;
    // whether a reply still coming would be logged is the saving switch's to say.
    onClosing: close => {
        if (root.quitConfirmed || !LogBacklog.unsaved)
            return;
        close.accepted = false;
        LogBacklog.checkBeforeClose();
    }

    Connections {
        function onCloseChecked(mustAsk) {
            if (mustAsk) {
                quitDialog.open();
                return;
            }
            root.quitConfirmed = true;
            root.close();
        }

        target: LogBacklog
    }

    QQC2.StackView {
        id: pageStack
        objectName: "pageStack"
        anchors.fill: parent
        initialItem: StartupScreen {
        }
    }

    DialogLoader {
        id: quitDialog

        sourceComponent: Component {
            ConfirmDialog {
                objectName: "quitDialog"
                title: qsTr("Exchanges not yet saved")
                text: LogStatus.quitWarning
                //: Button: closes the window although exchanges are not saved yet
                confirmText: qsTr("Quit Anyway")
                onConfirmed: {
                    root.quitConfirmed = true;
                    root.close();
                }
            }
        }
    }

    NotificationBar {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}

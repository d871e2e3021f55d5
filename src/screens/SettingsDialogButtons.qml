// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts

// A dialog's buttons at its trailing edge, in the order they are declared.
Item {
    id: root

    default property alias buttons: row.data

    implicitHeight: row.implicitHeight + 16
    implicitWidth: row.implicitWidth + 32

    RowLayout {
        id: row
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
    }
}

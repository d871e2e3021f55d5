// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls as QQC2

// One entry of a settings drop-down, labelled with its value.
QQC2.ItemDelegate {
    id: root

    required property var modelData
    required property int index

    width: ListView.view ? ListView.view.width : implicitWidth
    text: String(root.modelData)
    Accessible.name: text
    highlighted: ListView.view ? ListView.view.currentIndex === root.index : false
}

// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Parlavox

// A page's Material 3 small top app bar: a back arrow while there is a page to
// go back to, the title with an optional status line under it, then the page's
// actions (the bar's children) at the trailing edge.
//   title: the heading
//   titleWeight: the title's font weight (Font.Normal)
//   backShown: the back arrow is there (false); pressing it emits backClicked()
//   titleInset: space before the title when there is no back arrow (spacingL)
//   status: the grey line under the title, hidden while empty
//   statusColor: its colour (onSurfaceVariant)
//   statusItem: the status line itself, for its object name
//   divider: a thin line along the bottom edge (false)
Rectangle {
    id: root

    property string title
    property int titleWeight: Font.Normal
    property bool backShown: false
    property real titleInset: Theme.spacingL
    property string status
    property color statusColor: Theme.onSurfaceVariant
    readonly property alias statusItem: statusText
    property bool divider: false
    default property alias actions: bar.data

    signal backClicked

    implicitHeight: 64
    color: Theme.surface

    RowLayout {
        id: bar

        anchors.fill: parent
        anchors.leftMargin: backButton.visible ? Theme.spacingS : root.titleInset
        anchors.rightMargin: Theme.spacingS
        spacing: Theme.spacingXS

        M3IconButton {
            id: backButton

            visible: root.backShown
            iconName: "arrow_back"
            //: Button: returns to the previous page
            toolTip: qsTr("Back")
            iconColor: Theme.onSurface
            onClicked: root.backClicked()
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: backButton.visible ? Theme.spacingS : 0
            spacing: 0

            Text {
                Layout.fillWidth: true
                text: root.title
                color: Theme.onSurface
                font.pixelSize: Theme.titleLarge
                font.weight: root.titleWeight
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            Text {
                id: statusText

                Layout.fillWidth: true
                visible: text !== ""
                text: root.status
                color: root.statusColor
                font.pixelSize: Theme.bodySmall
                elide: Text.ElideRight
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        visible: root.divider
        color: Theme.outlineVariant
    }
}

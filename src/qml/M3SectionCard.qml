// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Parlavox

// A white, rounded card with a section heading above its content, which is laid
// out as a column (children may use Layout.fillWidth).
//   title: the heading, also the accessible name of the group
//   spacing: space between content items (spacingM)
Rectangle {
    id: root

    property string title
    property alias spacing: column.spacing
    default property alias content: column.data

    implicitWidth: 320
    implicitHeight: column.implicitHeight + 2 * Theme.spacingL
    radius: Theme.radiusMedium
    color: Theme.surfaceContainerLowest
    border.width: 1
    border.color: Theme.outlineVariant

    Accessible.role: Accessible.Grouping
    Accessible.name: title

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: Theme.spacingL
        spacing: Theme.spacingM

        Text {
            Layout.fillWidth: true
            visible: root.title.length > 0
            text: root.title
            color: Theme.onSurface
            font.pixelSize: Theme.cardTitle
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }
}

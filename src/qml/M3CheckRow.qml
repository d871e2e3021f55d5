// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Templates as T
import Parlavox

// A check box with its label beside it; the label is the accessible name.
//   text: the label; checked / toggled() as for any check box
// Space, Enter, a click and the accessible actions all flip it.
T.CheckBox {
    id: root

    implicitWidth: implicitIndicatorWidth + spacing + implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(40, implicitContentHeight + topPadding + bottomPadding)
    spacing: Theme.spacingM
    padding: Theme.spacingXS
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true

    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.onPressAction: flip()
    Accessible.onToggleAction: flip()
    Keys.onReturnPressed: flip()
    Keys.onEnterPressed: flip()

    function flip() {
        if (!enabled)
            return;
        toggle();
        toggled();
    }

    M3FocusRing {
        control: root
    }

    indicator: Item {
        x: root.leftPadding
        y: (root.height - height) / 2
        implicitWidth: 40
        implicitHeight: 40

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: root.checked ? Theme.primary : Theme.onSurface
            opacity: root.pressed ? Theme.stateLayerPressed : root.hovered || root.visualFocus ? Theme.stateLayerHover : 0
        }

        Rectangle {
            anchors.centerIn: parent
            width: 18
            height: 18
            radius: Theme.radiusCheckBox
            color: root.checked ? Theme.primary : "transparent"
            border.width: root.checked ? 0 : 2
            border.color: Theme.onSurfaceVariant

            Icon {
                anchors.centerIn: parent
                visible: root.checked
                name: "check"
                size: 16
                color: Theme.onPrimary
            }
        }
    }

    contentItem: Text {
        leftPadding: root.indicator.width + root.spacing
        verticalAlignment: Text.AlignVCenter
        text: root.text
        color: Theme.onSurface
        font.pixelSize: Theme.bodyLarge
        wrapMode: Text.Wrap
        Accessible.ignored: true
    }

    opacity: enabled ? 1 : Theme.disabledOpacity
}

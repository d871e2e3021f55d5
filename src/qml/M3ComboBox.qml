// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import Parlavox

// Outlined drop-down list with its label on the outline.
//   label: the label, also the accessible name
//   model, currentIndex, currentText, textRole, onActivated: as for any combo box
T.ComboBox {
    id: root

    property string label

    implicitWidth: 280
    implicitHeight: 56
    leftPadding: Theme.spacingL
    // Room for the arrow at the trailing end.
    rightPadding: 48
    font.pixelSize: Theme.bodyLarge
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus

    Accessible.role: Accessible.ComboBox
    Accessible.name: label
    Accessible.description: displayText
    Accessible.onPressAction: popup.open()

    delegate: T.ItemDelegate {
        id: option

        required property int index
        required property var model
        readonly property string optionText: root.textRole.length > 0 ? model[root.textRole] : model.modelData

        width: ListView.view ? ListView.view.width : implicitWidth
        implicitHeight: 48
        leftPadding: Theme.spacingL
        rightPadding: Theme.spacingL
        hoverEnabled: true
        highlighted: root.highlightedIndex === index
        text: optionText

        Accessible.role: Accessible.ListItem
        Accessible.name: text

        contentItem: Text {
            text: option.text
            font: root.font
            color: Theme.onSurface
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }

        background: Rectangle {
            color: root.currentIndex === option.index ? Theme.secondaryContainer : option.highlighted || option.hovered ? Qt.rgba(0, 0, 0, Theme.stateLayerHover) : "transparent"
        }
    }

    contentItem: Text {
        text: root.displayText
        font: root.font
        color: Theme.onSurface
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        Accessible.ignored: true
    }

    indicator: Icon {
        x: root.width - width - Theme.spacingM
        y: (root.height - height) / 2
        name: root.popup.visible ? "arrow_drop_up" : "arrow_drop_down"
    }

    background: M3FieldFrame {
        implicitWidth: 280
        implicitHeight: 56
        label: root.label
        floated: true
        focused: root.activeFocus || root.popup.visible
        hovered: root.hovered
        enabled: root.enabled
    }

    // Room for eight entries at once (the duration choices), so a short list
    // never hides an entry; the margins keep the popup inside the window,
    // which shortens it there when the window is low.
    popup: T.Popup {
        y: root.height + 2
        width: root.width
        margins: Theme.spacingS
        implicitHeight: Math.min(contentItem.implicitHeight + topPadding + bottomPadding, 8 * 48 + topPadding + bottomPadding)
        topPadding: Theme.spacingS
        bottomPadding: Theme.spacingS

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: root.delegateModel
            currentIndex: root.highlightedIndex
            highlightMoveDuration: 0
            boundsBehavior: Flickable.StopAtBounds
            QQC2.ScrollIndicator.vertical: QQC2.ScrollIndicator {
            }
        }

        background: Rectangle {
            radius: Theme.radiusExtraSmall
            color: Theme.surfaceContainer
            border.width: 1
            border.color: Theme.outlineVariant
        }
    }
}

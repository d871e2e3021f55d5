// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Parlavox

// The outline and floating label shared by the outlined text fields and the
// drop-down. The label rests inside the field and floats onto the top edge,
// where the outline leaves a gap for it.
//   label: the label text
//   floated: the label sits on the top edge
//   focused, hovered: state of the control it frames
//   restingCenterY: vertical centre of the resting label (half the height)
Item {
    id: root

    property string label
    property bool floated: false
    property bool focused: false
    property bool hovered: false
    property real restingCenterY: height / 2

    readonly property color outlineColor: focused ? Theme.primary : hovered ? Theme.onSurface : Theme.outline
    readonly property real outlineWidth: focused ? 2 : 1
    readonly property real labelScale: floated ? 0.75 : 1

    opacity: enabled ? 1 : Theme.disabledOpacity

    Canvas {
        id: outline

        anchors.fill: parent
        onPaint: {
            const ctx = getContext("2d");
            ctx.reset();
            const w = root.outlineWidth;
            const half = w / 2;
            const r = 4;
            const right = width - half;
            const bottom = height - half;
            const gap = root.floated && root.label.length > 0;
            const gapStart = floatingLabel.x - Theme.spacingXS;
            const gapEnd = floatingLabel.x + floatingLabel.implicitWidth * 0.75 + Theme.spacingXS;
            ctx.strokeStyle = root.outlineColor;
            ctx.lineWidth = w;
            ctx.beginPath();
            ctx.moveTo(gap ? gapEnd : half + r, half);
            ctx.lineTo(right - r, half);
            ctx.arcTo(right, half, right, half + r, r);
            ctx.lineTo(right, bottom - r);
            ctx.arcTo(right, bottom, right - r, bottom, r);
            ctx.lineTo(half + r, bottom);
            ctx.arcTo(half, bottom, half, bottom - r, r);
            ctx.lineTo(half, half + r);
            ctx.arcTo(half, half, half + r, half, r);
            if (gap)
                ctx.lineTo(gapStart, half);
            ctx.stroke();
        }
    }

    Text {
        id: floatingLabel

        objectName: "floatingLabel"
        x: Theme.spacingL
        y: root.floated ? -height / 2 : root.restingCenterY - height / 2
        visible: root.label.length > 0
        text: root.label
        color: root.focused ? Theme.primary : Theme.onSurfaceVariant
        font.pixelSize: Theme.bodyLarge
        scale: root.labelScale
        transformOrigin: Item.Left
        // The window draws text natively; this label is scaled, which only
        // distance-field text stays sharp under.
        renderType: Text.QtRendering
        Accessible.ignored: true

        Behavior on y  {
            NumberAnimation {
                duration: 150
                easing.type: Easing.OutCubic
            }
        }
        Behavior on scale  {
            NumberAnimation {
                duration: 150
                easing.type: Easing.OutCubic
            }
        }
    }

    onOutlineColorChanged: outline.requestPaint()
    onOutlineWidthChanged: outline.requestPaint()
    onFloatedChanged: outline.requestPaint()
    onLabelChanged: outline.requestPaint()
    onWidthChanged: outline.requestPaint()
    onHeightChanged: outline.requestPaint()
}

// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Parlavox

// Indeterminate circular progress indicator.
//   size: diameter in pixels (48)
//   color: arc colour (the accent colour)
//   lineWidth: stroke width (a twelfth of the size, at least 2)
//   running: spins while true (true)
Item {
    id: root

    property real size: 48
    property color color: Theme.accent
    property real lineWidth: Math.max(2, Math.round(size / 12))
    property bool running: true

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.ProgressBar

    Canvas {
        id: arc

        anchors.fill: parent
        onPaint: {
            const ctx = getContext("2d");
            ctx.reset();
            ctx.strokeStyle = root.color;
            ctx.lineWidth = root.lineWidth;
            ctx.lineCap = "round";
            ctx.beginPath();
            const radius = (Math.min(width, height) - root.lineWidth) / 2;
            ctx.arc(width / 2, height / 2, radius, 0, Math.PI * 1.5, false);
            ctx.stroke();
        }

        RotationAnimator on rotation  {
            from: 0
            to: 360
            duration: 1100
            loops: Animation.Infinite
            running: root.running && root.visible
        }
    }

    onColorChanged: arc.requestPaint()
    onLineWidthChanged: arc.requestPaint()
}

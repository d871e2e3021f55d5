// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts

// A small grey note under a control.
QQC2.Label {
    Layout.fillWidth: true
    font.pixelSize: 12
    color: "#718096"
    wrapMode: Text.Wrap
}

// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Parlavox

// One message of the chat list as a bubble: the participant's at the right in
// the accent colour, the character's at the left in a pale one. The row is as
// wide as it is given; the bubble fits its text up to maximumBubbleWidth.
//   text: the message, also the row's accessible name (required)
//   isUser: the participant wrote it (required)
//   maximumBubbleWidth: the widest a bubble grows
// A plain item as the root: a control would overwrite the role.
Item {
    id: root

    required property string text
    required property bool isUser
    property real maximumBubbleWidth: width

    height: bubble.height + Theme.spacingS
    Accessible.role: Accessible.ListItem
    Accessible.name: text

    Rectangle {
        id: bubble

        // 10 px above and below the text, off the spacing steps, as the bubbles were first drawn.
        readonly property real verticalPadding: 10

        objectName: root.isUser ? "userBubble" : "characterBubble"
        anchors.right: root.isUser ? parent.right : undefined
        anchors.left: root.isUser ? undefined : parent.left
        width: Math.min(bubbleText.implicitWidth + 2 * Theme.spacingL, root.maximumBubbleWidth)
        height: bubbleText.height + 2 * verticalPadding
        radius: Theme.radiusLarge
        color: root.isUser ? Theme.bubbleUser : Theme.bubbleBot

        // The bottom corner on the sender's side stays tight.
        Rectangle {
            anchors.bottom: parent.bottom
            anchors.right: root.isUser ? parent.right : undefined
            anchors.left: root.isUser ? undefined : parent.left
            width: 16
            height: 16
            radius: Theme.radiusExtraSmall
            color: bubble.color
        }

        Text {
            id: bubbleText

            x: Theme.spacingL
            y: bubble.verticalPadding
            width: bubble.width - 2 * Theme.spacingL
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: root.text
            color: root.isUser ? Theme.onBubbleUser : Theme.onBubbleBot
            font.pixelSize: Theme.bodyLarge
            lineHeight: 1.4
            Accessible.ignored: true
        }
    }
}

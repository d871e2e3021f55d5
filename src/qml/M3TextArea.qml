// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Templates as T
import Parlavox

// Outlined multi-line text field that grows with its content.
//   text: what the field is to hold; it replaces the content unless that is it
//     already. Bind it two-way through exactText: text: x; onExactTextChanged: x = exactText
//   exactText: the content exactly as entered. TextEdit's own text turns a
//     no-break space into a space and a line separator into a line break.
//   label: floating label and accessible name; placeholderText: hint
//   maximumLineCount: grows up to this many lines, then scrolls (0: no limit)
//   submitOnEnter: Enter emits submitted() instead of a new line; Shift+Enter
//     still breaks the line (false)
//   textArea: the editing item itself, for focus and cursor handling
// Tab and Shift+Tab move the focus on rather than typing a tab character.
Item {
    id: root

    property string text
    property string exactText
    property string label
    property alias placeholderText: area.placeholderText
    property int maximumLineCount: 0
    property bool submitOnEnter: false
    readonly property alias textArea: area
    readonly property bool floated: area.activeFocus || area.text.length > 0 || area.preeditText.length > 0

    signal submitted

    onTextChanged: if (text !== exactText)
        area.text = text
    Component.onCompleted: if (text !== exactText)
        area.text = text

    readonly property real lineHeight: area.lineCount > 0 ? area.contentHeight / area.lineCount : fontMetrics.height
    readonly property int visibleLines: maximumLineCount > 0 ? Math.min(Math.max(1, area.lineCount), maximumLineCount) : Math.max(1, area.lineCount)

    implicitWidth: 280
    implicitHeight: Math.max(56, visibleLines * lineHeight + area.topPadding + area.bottomPadding)
    activeFocusOnTab: false

    FontMetrics {
        id: fontMetrics
        font: area.font
    }

    M3FieldFrame {
        anchors.fill: parent
        label: root.label
        floated: root.floated
        focused: area.activeFocus
        hovered: area.hovered
        enabled: root.enabled
        restingCenterY: 28
    }

    Flickable {
        id: flickable

        objectName: "textAreaFlickable"
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: area.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height

        T.TextArea.flickable: T.TextArea {
            id: area

            leftPadding: Theme.spacingL
            rightPadding: Theme.spacingL
            topPadding: Theme.spacingL
            bottomPadding: Theme.spacingL
            wrapMode: TextEdit.Wrap
            font.pixelSize: Theme.bodyLarge
            color: Theme.onSurface
            selectionColor: Theme.primaryContainer
            selectedTextColor: Theme.onPrimaryContainer
            placeholderTextColor: Theme.onSurfaceVariant
            hoverEnabled: true
            selectByMouse: true
            activeFocusOnTab: true

            onTextChanged: root.exactText = ExactText.of(textDocument)

            Accessible.name: root.label.length > 0 ? root.label : placeholderText
            Accessible.description: root.label.length > 0 ? placeholderText : ""

            Keys.onPressed: event => {
                // TextEdit would type a tab character, and a keyboard user could
                // never leave the field: Tab and Shift+Tab move on as elsewhere.
                if (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab) {
                    event.accepted = true;
                    const forward = event.key === Qt.Key_Tab && !(event.modifiers & Qt.ShiftModifier);
                    const next = nextItemInFocusChain(forward);
                    if (next)
                        next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason);
                    return;
                }
                const enter = event.key === Qt.Key_Return || event.key === Qt.Key_Enter;
                if (!enter)
                    return;
                event.accepted = true;
                if (root.submitOnEnter && !(event.modifiers & Qt.ShiftModifier)) {
                    root.submitted();
                    return;
                }
                // TextEdit would make Shift+Enter a line separator (U+2028), which
                // reaches the text as such: a line break is what was asked for.
                remove(selectionStart, selectionEnd);
                const at = cursorPosition;
                insert(at, "\n");
                cursorPosition = at + 1;
            }

            Text {
                x: area.leftPadding
                y: area.topPadding
                width: area.width - area.leftPadding - area.rightPadding
                visible: area.text.length === 0 && area.preeditText.length === 0 && (root.floated || root.label.length === 0)
                text: area.placeholderText
                color: area.placeholderTextColor
                font: area.font
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }
    }
}

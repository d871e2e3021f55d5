// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Parlavox

// Scrolls a view so that the control with the keyboard focus is in sight: Tab
// through a long page must never leave the focus off screen.
//   flickable: the view that scrolls (required)
//   margin: room kept between the control and the view's edge (spacingL)
QtObject {
    id: root

    required property Flickable flickable
    property real margin: Theme.spacingL

    function bringIntoView(item) {
        let inside = item;
        while (inside && inside !== root.flickable.contentItem)
            inside = inside.parent;
        if (!inside)
            return;
        const view = root.flickable;
        const top = item.mapToItem(view.contentItem, 0, 0).y;
        const bottom = top + item.height;
        // A control taller than the view shows its top.
        if (top - root.margin < view.contentY)
            view.contentY = Math.max(view.originY, top - root.margin);
        else if (bottom + root.margin > view.contentY + view.height)
            view.contentY = Math.min(top - root.margin, bottom + root.margin - view.height);
    }

    readonly property Window window: flickable ? flickable.Window.window : null

    // Not the root: the file that uses a Connections object cannot bind its properties.
    property Connections watcher: Connections {
        target: root.window

        function onActiveFocusItemChanged() {
            if (root.window.activeFocusItem)
                root.bringIntoView(root.window.activeFocusItem);
        }
    }
}

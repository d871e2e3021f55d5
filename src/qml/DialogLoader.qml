// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// A dialog built only when it is first opened. Declared in a page, a dialog is
// built with the page and delays its first frame, for something most visits to
// the page never open.
//   sourceComponent: the dialog (required)
//   open(): builds the dialog if needed, then opens it
//   load(): builds the dialog if needed and returns it, for a dialog opened
//           with arguments
Loader {
    id: root

    function load() {
        root.active = true;
        return root.item;
    }

    function open() {
        root.load().open();
    }

    active: false
}

// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// A dialog built only when it is first opened. Declared in a page, a dialog is
// built with the page and delays its first frame, for something most visits to
// the page never open.
//   sourceComponent: the dialog (required)
//   open(): builds the dialog if needed, then opens it
Loader {
    id: root

    function open() {
        root.active = true;
        root.item.open();
    }

    active: false
}

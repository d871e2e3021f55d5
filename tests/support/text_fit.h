// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QQuickWindow;

/// Checks that the texts a window shows fit where they are shown, whatever
/// the interface language.
namespace TextFit {

/// The program's English text as the interface language shown now has it,
/// looked up under the first context the English translation file lists it in.
QString translated(const QString &english);

/// One line for each visible text of the window that is cut off (elided, cut
/// to fewer lines, wider or taller than its item, or past the edge of the
/// window or of a clipping item around it) or drawn over another text.
QStringList problems(QQuickWindow *window);

} // namespace TextFit

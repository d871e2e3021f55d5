// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

/// Files as a test reads, plants and expects them.
namespace TestFiles {

/// The file's bytes; "<missing>" when it cannot be read, so a comparison shows why.
QByteArray readAll(const QString &path);

/// Makes the file, its folder too, hold exactly these bytes; stops the test
/// process when it cannot.
void writeAll(const QString &path, const QByteArray &bytes);

/// One exchange as the log holds it.
QByteArray logEntry(const QString &participant, const QString &agent, const QByteArray &time = "09:05:07");

} // namespace TestFiles

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>

class QQuickWindow;

/// What every benchmark process shares: the same isolated start as the test
/// suite (HOME taken from the environment so a prepared store survives between
/// runs, Qt's test locations, an in-memory credential store) and small helpers
/// to fill the store and to wait for frames.
namespace BenchEnvironment {

/// Before the application object exists.
void prepare();
/// After the application object exists: the program's own registration, then
/// the in-memory credential store (holding an API key when `configured`).
void finish(bool configured);
/// After the application object exists: the program's own registration alone,
/// so API keys come from the system credential store as in the shipped program.
void finishWithSystemStore();

/// Stores the Convai settings so that the program routes to the chat page.
void configure();
/// Stores `count` characters with names and initial prompts in one write each.
QStringList seedCharacters(int count);

/// Runs the event loop until the window has shown its next frame (or 5 s passed).
bool waitForFrame(QQuickWindow *window);

/// The floor of a turn, the same for every benchmark: the cheapest correct POST
/// of one Convai turn, built and sent as the service sends it (its own manager,
/// released later, the request started at once), with nothing of the program
/// around it. Yields the reply's body.
QCoro::Task<QByteArray> bareTurn(QUrl server);

/// Resident set size of this process in bytes.
qint64 residentBytes();
/// Bytes the allocator has handed out and not had back (glibc's count); the
/// resident size where the allocator does not say.
qint64 heapBytesInUse();

} // namespace BenchEnvironment

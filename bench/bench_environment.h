// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QHttpMultiPart;
class QNetworkRequest;
class QQuickWindow;
class QUrl;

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

/// Stores the Convai settings so that the program routes to the chat page.
void configure();
/// Stores `count` characters with names and initial prompts in one write each.
QStringList seedCharacters(int count);

/// Runs the event loop until the window has shown its next frame (or 5 s passed).
bool waitForFrame(QQuickWindow *window);

/// The floor of a turn: the request and multipart form of one Convai turn, as
/// the service sends it, built by hand with nothing of the program around it.
QNetworkRequest bareTurnRequest(const QUrl &server);
std::unique_ptr<QHttpMultiPart> bareTurnForm();

/// Resident set size of this process in bytes.
qint64 residentBytes();

} // namespace BenchEnvironment

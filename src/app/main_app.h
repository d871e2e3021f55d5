// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>

class QQmlApplicationEngine;

/// The root application object: one window titled "Parlavox" with the light
/// Material theme, whose first page is the start-up page.
namespace MainApp {

/// The window's QML, addressed the same way on every Qt 6 version.
QUrl windowUrl();

/// Selects the style, prepares the engine's import path and loads the window,
/// which shows itself once the start-up page has routed (or after a short wait).
/// Returns false when the window could not be created.
bool load(QQmlApplicationEngine &engine);

/// Shows the loaded window and brings it to the front, for a later start of
/// the program that handed over to this one.
void raise(QQmlApplicationEngine &engine);

/// For a start that found another copy running but not answering: loads only
/// the window that says so; closing it ends the event loop.
bool loadAlreadyRunning(QQmlApplicationEngine &engine);

} // namespace MainApp

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_app.h"

#include <QFont>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

namespace MainApp {

QUrl windowUrl()
{
    return QUrl(QStringLiteral("qrc:/Parlavox/qml/MainApp.qml"));
}

bool load(QQmlApplicationEngine &engine)
{
    // The style can be chosen only before the first window; later loads reuse it.
    static const bool styled = [] {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
        // Plain text items take the application's font, not the window's.
        QFont font = QGuiApplication::font();
        font.setFamily(QStringLiteral("Segoe UI"));
        QGuiApplication::setFont(font);
        return true;
    }();
    Q_UNUSED(styled);
    // Qt 6.4 places the module under qrc:/<URI>/ and does not search there by itself.
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(windowUrl());
    return !engine.rootObjects().isEmpty();
}

} // namespace MainApp

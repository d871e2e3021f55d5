// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's floor for start-up: a Material ApplicationWindow with one label,
// quitting after its first frame.
#include "first_frame_report.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    // The program's own text rendering, so both sides draw text alike.
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        import QtQuick.Controls as QQC2
        QQC2.ApplicationWindow {
            width: 480
            height: 800
            visible: true
            QQC2.Label { anchors.centerIn: parent; text: "Hello" }
        }
    )");
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &app,
        [] {
            reportFirstFrame();
            QCoreApplication::quit();
        },
        Qt::QueuedConnection);
    QTimer::singleShot(20000, &app, [] { QCoreApplication::exit(2); });
    return QGuiApplication::exec();
}

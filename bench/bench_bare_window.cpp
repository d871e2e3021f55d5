// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's floor for start-up: a Material ApplicationWindow with one label,
// quitting after its first frame.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <utility>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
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
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [] {
        // The wall clock, so the launcher can take the time from its own start
        // to this frame, leaving the program's exit out.
        static bool reported = false;
        if (std::exchange(reported, true))
            return;
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::printf("first_frame_epoch_ns %lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
        std::fflush(stdout);
        QCoreApplication::quit();
    }, Qt::QueuedConnection);
    QTimer::singleShot(20000, &app, [] { QCoreApplication::exit(2); });
    return QGuiApplication::exec();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program exactly as `parlavox` does and quits after the first frame
// of the page the start-up page routes to. Run as:
//   bench_startup prepare      store the Convai settings in $HOME once
//   bench_startup configured   start on that store (routes to the chat page)
//   bench_startup empty        start on an empty store (routes to setup)
#include "app/main_app.h"
#include "bench_environment.h"

#include "first_frame_report.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(ParlavoxPlugin)

namespace {

// The page on top of the stack has become the routed one and is drawn whole (a
// page coming in by a transition starts transparent): quit on its first frame.
void quitAfterRoutedFrame(QQuickWindow *window, const QString &routedPage)
{
    QObject *stack = window->findChild<QObject *>(QStringLiteral("pageStack"));
    if (!stack)
        qFatal("the window has no page stack");
    auto armed = std::make_shared<bool>(false);
    QObject::connect(stack, SIGNAL(currentItemChanged()), window, SLOT(update()));
    QObject::connect(window, &QQuickWindow::afterAnimating, window, [stack, routedPage, armed] {
        const auto *page = stack->property("currentItem").value<QQuickItem *>();
        *armed = page && page->objectName() == routedPage && page->isVisible() && page->opacity() == 1.0;
    });
    QObject::connect(
        window, &QQuickWindow::frameSwapped, qApp,
        [armed] {
            if (!*armed)
                return;
            reportFirstFrame();
            QCoreApplication::quit();
        },
        Qt::QueuedConnection);
}

} // namespace

int main(int argc, char *argv[])
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray("empty");
    BenchEnvironment::prepare();
    QGuiApplication app(argc, argv);
    // As the shipped program: the key is stored in, and read from, the system's
    // credential store (scripts/bench runs inside a private, unlocked keyring).
    BenchEnvironment::finishWithSystemStore();
    if (mode == "prepare") {
        BenchEnvironment::configure();
        return 0;
    }

    QQmlApplicationEngine engine;
    if (!MainApp::load(engine))
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    quitAfterRoutedFrame(window, mode == "configured" ? QStringLiteral("chatScreen") : QStringLiteral("setupScreen"));
    QTimer::singleShot(20000, &app, [] {
        std::fputs("the routed page never showed\n", stderr);
        QCoreApplication::exit(2);
    });
    return QGuiApplication::exec();
}

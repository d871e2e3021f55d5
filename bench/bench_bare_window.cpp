// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's floor for start-up: a Material ApplicationWindow with one label,
// quitting after its first frame.
//   bench_bare_window       the window shows itself as it loads
//   bench_bare_window_key   the window shows once one API key has been read from
//                           the system credential store, as a start-up that must
//                           know the key before its first page
#include "first_frame_report.h"

#ifdef PARLAVOX_BARE_WINDOW_READS_KEY
#include "services/keychain_secret_backend.h"
#include "services/preference_keys.h"
#include "services/start_detached.h"
#include <QPointer>
#endif

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>

#ifdef PARLAVOX_BARE_WINDOW_READS_KEY
namespace {

QCoro::Task<> showAfterKeyRead(QPointer<QQuickWindow> window)
{
    // A missing key would time a cheaper read than a configured start makes.
    const char *failure = nullptr;
    try {
        KeychainSecretBackend store;
        if (!co_await store.read(Preferences::apiKey.key()))
            failure = "no API key is stored: run bench_startup prepare first";
    } catch (const std::exception &e) {
        failure = "the credential store failed";
        std::fprintf(stderr, "%s\n", e.what());
    }
    if (failure) {
        std::fprintf(stderr, "%s\n", failure);
        QCoreApplication::exit(1);
        co_return;
    }
    if (window)
        window->show();
}

} // namespace
#endif

int main(int argc, char *argv[])
{
#ifdef PARLAVOX_BARE_WINDOW_READS_KEY
    constexpr bool readKey = true;
#else
    constexpr bool readKey = false;
#endif
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    // The program's own text rendering, so both sides draw text alike.
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
    QQmlApplicationEngine engine;
    engine.loadData(QByteArray(R"(
        import QtQuick
        import QtQuick.Controls as QQC2
        QQC2.ApplicationWindow {
            width: 480
            height: 800
            visible: %1
            QQC2.Label { anchors.centerIn: parent; text: "Hello" }
        }
    )")
                        .replace("%1", readKey ? "false" : "true"));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
#ifdef PARLAVOX_BARE_WINDOW_READS_KEY
    startDetached(showAfterKeyRead(window));
#endif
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

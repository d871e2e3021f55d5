// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_app.h"

#include "app/interface_language.h"
#include "app/log_status.h"
#include "services/log_backlog.h"
#include "services/start_detached.h"

#include <QFont>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include <chrono>

namespace {

// Long enough for the credential store to answer on an ordinary start, short
// enough that a store asking for its password still shows the start-up page
// before the wait is noticed.
constexpr std::chrono::milliseconds startupPageDelay{250};

// The window opens on the page the start-up page routes to, without first
// drawing the start-up page for the moment the route takes; it opens on the
// start-up page if the route is slow to come.
void showWhenRouted(QQuickWindow *window)
{
    if (QQuickItem *pages = window->findChild<QQuickItem *>(QStringLiteral("pageStack")))
        QObject::connect(pages, SIGNAL(currentItemChanged()), window, SLOT(show()), Qt::SingleShotConnection);
    QTimer::singleShot(startupPageDelay, window, &QWindow::show);
}

} // namespace

namespace MainApp {

QUrl windowUrl()
{
    return QUrl(QStringLiteral("qrc:/Parlavox/qml/MainApp.qml"));
}

// The style can be chosen only before the first window; later loads reuse it.
static void style()
{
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
}

bool load(QQmlApplicationEngine &engine)
{
    style();
    // The store answers at once from its file, so the first frame is already translated.
    startDetached(InterfaceLanguage::applyStored(&engine));
    // The error bar tells of waiting exchanges from the first one on; what
    // the last run could not write to the log goes first.
    LogStatus::instance();
    LogBacklog::instance()->resumeKept();
    // Qt 6.4 places the module under qrc:/<URI>/ and does not search there by itself.
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(windowUrl());
    if (engine.rootObjects().isEmpty())
        return false;
    if (auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst()))
        showWhenRouted(window);
    return true;
}

void raise(QQmlApplicationEngine &engine)
{
    if (engine.rootObjects().isEmpty())
        return;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return;
    if (window->windowStates() & Qt::WindowMinimized)
        window->showNormal();
    else
        window->show();
    window->raise();
    window->requestActivate();
}

bool loadAlreadyRunning(QQmlApplicationEngine &engine)
{
    style();
    // Only the system's language: the preference file belongs to the running copy.
    InterfaceLanguage::apply(InterfaceLanguage::systemCode);
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/Parlavox/qml/AlreadyRunningWindow.qml")));
    return !engine.rootObjects().isEmpty();
}

} // namespace MainApp

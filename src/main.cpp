// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_app.h"
#include "app/platform_registration.h"
#include "app/single_instance.h"

#include <QDebug>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QtQml/qqmlextensionplugin.h>

// Starts the program: the application object and the platform facilities come first, then the
// single-instance claim decides whether this start loads the main window, ends at once or loads
// the already-running view. The exit status is 1 when the running copy hangs or the main window
// does not load.
Q_IMPORT_QML_PLUGIN(ParlavoxPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    registerPlatformFacilities();

    // Before anything reads or writes the study's files: a second copy would
    // write the same logs twice.
    SingleInstance instance;
    switch (instance.claim()) {
    case SingleInstance::Claim::First:
        break;
    case SingleInstance::Claim::HandedOver:
        return 0;
    case SingleInstance::Claim::Hung: {
        qDebug().noquote() << "Parlavox is already running but does not answer; this start ends";
        QQmlApplicationEngine engine;
        if (MainApp::loadAlreadyRunning(engine))
            QGuiApplication::exec();
        return 1;
    }
    }

    QQmlApplicationEngine engine;
    if (!MainApp::load(engine))
        return 1;
    // The engine is the context object and is destroyed before the instance, so the captured
    // reference cannot outlive it.
    QObject::connect(&instance, &SingleInstance::raiseRequested, &engine, [&engine] { MainApp::raise(engine); });
    return QGuiApplication::exec();
}

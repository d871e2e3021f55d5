// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_app.h"
#include "app/platform_registration.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(ParlavoxPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    registerPlatformFacilities();

    QQmlApplicationEngine engine;
    if (!MainApp::load(engine))
        return 1;
    return QGuiApplication::exec();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <memory>

class ConvaiService;

/// State of the start-up page: reads the stored Convai settings once and then
/// tells the view which page takes its place for good.
class StartupScreenState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)

public:
    enum Route { SetupRoute, ChatRoute };
    Q_ENUM(Route)

    explicit StartupScreenState(QObject *parent = nullptr);
    ~StartupScreenState() override;

    bool isLoading() const { return _isLoading; }

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void isLoadingChanged();
    /// The page to replace the start-up page with.
    void routeReady(StartupScreenState::Route route);

private:
    QCoro::Task<> _checkConfiguration();

    bool _isLoading = true;
    std::shared_ptr<ConvaiService> _convaiService;
};

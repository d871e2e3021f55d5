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
    /// Why the settings could not be read, or that they are missing, while a
    /// researcher PIN is set; the page then offers "Retry" instead of the setup
    /// form, which would overwrite the study's key and character unasked.
    /// Empty otherwise.
    Q_PROPERTY(QString failure READ failure NOTIFY failureChanged)

public:
    enum Route { SetupRoute, ChatRoute };
    Q_ENUM(Route)

    explicit StartupScreenState(QObject *parent = nullptr);
    ~StartupScreenState() override;

    bool isLoading() const { return _isLoading; }
    QString failure() const { return _failure; }

    /// "Retry": reads the settings again.
    Q_INVOKABLE void _retry();
    /// The PIN prompt that `pinRequested` opened took the right PIN: the setup form follows.
    Q_INVOKABLE void _pinAccepted();

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void isLoadingChanged();
    void failureChanged();
    /// The page to replace the start-up page with.
    void routeReady(StartupScreenState::Route route);
    /// The settings are missing while a researcher PIN is set: the view asks
    /// for it, with this prompt, before the setup form may open.
    void pinRequested(const QString &prompt);

private:
    QCoro::Task<> _checkConfiguration();

    bool _isLoading = true;
    QString _failure;
    bool _setupAfterPin = false;
    std::shared_ptr<ConvaiService> _convaiService;
};

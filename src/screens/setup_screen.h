// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screens/page_state.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <memory>

class ConvaiService;

/// State of the first-run setup page: takes the Convai API key and character ID,
/// stores them, registers the character and hands over to the chat for good.
class SetupScreenState : public PageState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString apiKeyController READ apiKeyController WRITE setApiKeyController NOTIFY apiKeyControllerChanged)
    Q_PROPERTY(QString characterIdController READ characterIdController WRITE setCharacterIdController NOTIFY
                   characterIdControllerChanged)
    Q_PROPERTY(bool showApiKey READ showApiKey WRITE setShowApiKey NOTIFY showApiKeyChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)

public:
    explicit SetupScreenState(QObject *parent = nullptr);
    ~SetupScreenState() override;

    QString apiKeyController() const { return _apiKeyController; }
    void setApiKeyController(const QString &text);
    QString characterIdController() const { return _characterIdController; }
    void setCharacterIdController(const QString &text);
    bool showApiKey() const { return _showApiKey; }
    void setShowApiKey(bool show);
    bool isLoading() const { return _isLoading; }

    /// Validates and stores both values, then asks the view to open the chat.
    Q_INVOKABLE void _completeSetup();

Q_SIGNALS:
    void apiKeyControllerChanged();
    void characterIdControllerChanged();
    void showApiKeyChanged();
    void isLoadingChanged();
    /// Everything is stored: the view replaces itself with a new chat page.
    void setupCompleted();

private:
    QCoro::Task<> completeSetupTask();
    void _showError(const QString &message);
    void _setLoading(bool loading);

    QString _apiKeyController;
    QString _characterIdController;
    std::shared_ptr<ConvaiService> _convaiService;
    bool _showApiKey = false;
    bool _isLoading = false;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <chrono>

/// State of "Check Setup" in the settings page's API Configuration card: asks
/// Convai about the key and character ID in the form, and DeepL about its key
/// when the translated copy is on, and says in words what they answered.
/// The form's values are bound to it, saved or not; the check stores nothing.
class SetupCheckState : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // The form's values. A change of one the check asks about drops the shown
    // results, and an answer still coming for the old values is ignored.
    Q_PROPERTY(QString apiKey READ apiKey WRITE setApiKey NOTIFY apiKeyChanged)
    Q_PROPERTY(QString characterId READ characterId WRITE setCharacterId NOTIFY characterIdChanged)
    Q_PROPERTY(QString characterName READ characterName WRITE setCharacterName NOTIFY characterNameChanged)
    Q_PROPERTY(bool deeplEnabled READ deeplEnabled WRITE setDeeplEnabled NOTIFY deeplEnabledChanged)
    Q_PROPERTY(QString deeplApiKey READ deeplApiKey WRITE setDeeplApiKey NOTIFY deeplApiKeyChanged)
    Q_PROPERTY(bool deeplUseFree READ deeplUseFree WRITE setDeeplUseFree NOTIFY deeplUseFreeChanged)

    /// A check is under way; another press does nothing meanwhile.
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)
    /// What Convai answered, in words; empty before a check.
    Q_PROPERTY(QString convaiResult READ convaiResult NOTIFY convaiResultChanged)
    Q_PROPERTY(bool convaiOk READ convaiOk NOTIFY convaiResultChanged)
    /// What DeepL answered; empty before a check and while the translated copy is off.
    Q_PROPERTY(QString deeplResult READ deeplResult NOTIFY deeplResultChanged)
    Q_PROPERTY(bool deeplOk READ deeplOk NOTIFY deeplResultChanged)
    /// The name Convai gave the character, offered while the form's name is empty.
    Q_PROPERTY(QString offeredName READ offeredName NOTIFY offeredNameChanged)

public:
    explicit SetupCheckState(QObject *parent = nullptr);
    ~SetupCheckState() override;

    /// How long each service may take to answer a check.
    static constexpr std::chrono::milliseconds timeLimit = std::chrono::seconds(15);
    /// Shortens the limit for checks started from now on.
    static void setTimeLimitForTests(std::chrono::milliseconds limit);

    QString apiKey() const { return _apiKey; }
    void setApiKey(const QString &value);
    QString characterId() const { return _characterId; }
    void setCharacterId(const QString &value);
    QString characterName() const { return _characterName; }
    void setCharacterName(const QString &value);
    bool deeplEnabled() const { return _deeplEnabled; }
    void setDeeplEnabled(bool value);
    QString deeplApiKey() const { return _deeplApiKey; }
    void setDeeplApiKey(const QString &value);
    bool deeplUseFree() const { return _deeplUseFree; }
    void setDeeplUseFree(bool value);

    bool isRunning() const { return _running; }
    QString convaiResult() const { return _convaiResult; }
    bool convaiOk() const { return _convaiOk; }
    QString deeplResult() const { return _deeplResult; }
    bool deeplOk() const { return _deeplOk; }
    QString offeredName() const;

    /// "Check Setup": asks both services about the form's current values.
    Q_INVOKABLE void _check();

Q_SIGNALS:
    void apiKeyChanged();
    void characterIdChanged();
    void characterNameChanged();
    void deeplEnabledChanged();
    void deeplApiKeyChanged();
    void deeplUseFreeChanged();
    void runningChanged();
    void convaiResultChanged();
    void deeplResultChanged();
    void offeredNameChanged();

private:
    QCoro::Task<> checkConvaiTask(quint64 check, QString apiKey, QString characterId);
    QCoro::Task<> checkDeepLTask(quint64 check, QString authKey, bool useFree);
    /// The values asked about have changed: what was shown no longer applies.
    void forgetResults();
    void setRunning(bool running);
    void setConvaiResult(const QString &text, bool ok, const QString &foundName = QString());
    void setDeepLResult(const QString &text, bool ok);
    /// One service has answered check `check`; false when a newer check or an
    /// edit has made the answer stale.
    bool answerIsCurrent(quint64 check) const { return check == _generation; }
    void serviceDone();

    QString _apiKey;
    QString _characterId;
    QString _characterName;
    bool _deeplEnabled = false;
    QString _deeplApiKey;
    bool _deeplUseFree = true;

    bool _running = false;
    QString _convaiResult;
    bool _convaiOk = false;
    QString _foundName;
    QString _deeplResult;
    bool _deeplOk = false;
    // Counts checks and edits; an answer carries the count it was asked under.
    quint64 _generation = 0;
    int _waitingFor = 0;
};

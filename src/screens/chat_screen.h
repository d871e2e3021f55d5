// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models/chat_message_model.h"
#include "screens/page_state.h"
#include "screens/settings.h"
#include "services/preference_keys.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <chrono>
#include <memory>

class ConvaiService;
class StorageService;
class QTimer;

/// State of the chat page: one chat session with the current character. It
/// holds the conversation, sends the participant's turns, runs the supervised
/// first turn and the timed experiment, and has each exchange logged.
class ChatScreenState : public PageState, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(ChatMessageModel *messages READ messages CONSTANT)
    /// The rules of the study as last loaded (`settings.supervisedMode`, ...).
    Q_PROPERTY(Settings *settings READ settings CONSTANT)
    Q_PROPERTY(
        QString messageController READ messageController WRITE setMessageController NOTIFY messageControllerChanged)
    Q_PROPERTY(QString participantIdController READ participantIdController WRITE setParticipantIdController NOTIFY
                   participantIdControllerChanged)
    // Each property has its own signal: the experiment clock ticks every second,
    // and only what shows the time should be redrawn for it. A step changes the
    // fields it owns, then `publish` reports each property that moved, once.
    Q_PROPERTY(bool isSending READ isSending NOTIFY isSendingChanged)
    Q_PROPERTY(bool supervisedMode READ supervisedMode NOTIFY supervisedModeChanged)
    Q_PROPERTY(bool awaitingStart READ awaitingStart NOTIFY awaitingStartChanged)
    Q_PROPERTY(bool timedExperimentEnabled READ timedExperimentEnabled NOTIFY timedExperimentEnabledChanged)
    Q_PROPERTY(int experimentDurationMinutes READ experimentDurationMinutes NOTIFY experimentDurationMinutesChanged)
    Q_PROPERTY(bool experimentStarted READ experimentStarted NOTIFY experimentStartedChanged)
    Q_PROPERTY(bool experimentExpired READ experimentExpired NOTIFY experimentExpiredChanged)
    Q_PROPERTY(QString timeRemainingText READ timeRemainingText NOTIFY timeRemainingTextChanged)
    Q_PROPERTY(bool turnLimitReached READ isTurnLimitReached NOTIFY turnLimitReachedChanged)
    /// What the participant reads when the session has ended.
    Q_PROPERTY(QString endText READ endText NOTIFY endTextChanged)
    /// The end offers "Continue to the questionnaire".
    Q_PROPERTY(bool questionnaireOffered READ isQuestionnaireOffered NOTIFY questionnaireOfferedChanged)
    Q_PROPERTY(bool locked READ isLocked NOTIFY lockedChanged)
    Q_PROPERTY(bool expiredView READ isExpiredView NOTIFY expiredViewChanged)
    Q_PROPERTY(bool timeRemainingShown READ isTimeRemainingShown NOTIFY timeRemainingShownChanged)

public:
    explicit ChatScreenState(QObject *parent = nullptr);
    ~ChatScreenState() override;

    ChatMessageModel *messages() const { return _messages; }
    Settings *settings() const { return _settings; }
    QString messageController() const { return _messageController; }
    void setMessageController(const QString &text);
    QString participantIdController() const { return _participantIdController; }
    /// An edit of the participant ID field; it also names the log of every
    /// exchange whose reply arrives from now on.
    void setParticipantIdController(const QString &text);

    bool isSending() const { return _isSending; }
    bool supervisedMode() const { return _settings->supervisedMode(); }
    bool awaitingStart() const { return _awaitingStart; }
    bool timedExperimentEnabled() const { return _settings->timedExperimentEnabled(); }
    int experimentDurationMinutes() const { return _settings->experimentDurationMinutes(); }
    bool experimentStarted() const { return _experimentStartTime.isValid(); }
    bool experimentExpired() const { return _experimentExpired; }
    std::chrono::microseconds timeRemaining() const { return _timeRemaining; }
    QString timeRemainingText() const { return _formatDuration(_timeRemaining); }

    /// Participant messages allowed in a session; 0 for no limit.
    int turnLimit() const { return _settings->turnLimit(); }
    /// The session has sent as many participant messages as it may.
    bool turnsUsedUp() const { return turnLimit() > 0 && _participantTurns >= turnLimit(); }
    /// The last allowed message has had its reply: the session has ended.
    bool isTurnLimitReached() const { return turnsUsedUp() && !_isSending; }

    /// The researcher's end text, or the program's own thanks.
    QString endText() const;
    bool isQuestionnaireOffered() const;

    /// Typing waits for "Start Experiment".
    bool isLocked() const { return supervisedMode() && _awaitingStart; }
    /// The time is up or the turns are used: conversation and input are hidden.
    bool isExpiredView() const { return (timedExperimentEnabled() && _experimentExpired) || isTurnLimitReached(); }
    bool isTimeRemainingShown() const
    {
        return timedExperimentEnabled() && _experimentStartTime.isValid() && !_experimentExpired
            && !isTurnLimitReached();
    }

    /// "MM:SS" of a span: whole minutes modulo 60, whole seconds modulo 60.
    static QString _formatDuration(std::chrono::microseconds span);

    /// Rereads the stored settings and study switches (at start and on return
    /// from the settings page).
    Q_INVOKABLE void _loadSettings();
    /// Sends the trimmed message field as the participant's turn.
    Q_INVOKABLE void _sendMessage();
    /// "Start Experiment": unlocks typing and sends the character's initial prompt.
    Q_INVOKABLE void _sendInitialPrompt();
    /// "Continue to the questionnaire": opens the questionnaire for this
    /// participant in the default browser, only once the session has ended.
    Q_INVOKABLE void _openQuestionnaire();
    /// "Clear Chat": asks the view for confirmation, first for the
    /// researcher's PIN when one is set.
    Q_INVOKABLE void _clearChat();
    /// The confirmed "Clear Chat": empties the conversation and starts a new
    /// session, abandoning a turn in flight. Only after `_clearChat` asked.
    Q_INVOKABLE void _clearChatConfirmed();
    /// The gear: asks the view to open the settings page over this one, or
    /// first for the researcher's PIN when one is set.
    Q_INVOKABLE void _openSettings();
    /// The PIN prompt let the researcher in: goes on with what asked for it.
    Q_INVOKABLE void _pinAccepted();
    /// "Back": asks the view to pop this page, or first for the researcher's
    /// PIN when one is set.
    Q_INVOKABLE void _goBack();

    /// Shortens the experiment tick so tests need not wait whole seconds.
    static void setTickPeriodForTests(int milliseconds);
    /// Shortens the Convai transfer time-out of chat pages made from now on, so
    /// tests of a silent server need not wait a minute.
    static void setTransferTimeoutForTests(std::chrono::milliseconds timeout);

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void messageControllerChanged();
    void participantIdControllerChanged();
    void isSendingChanged();
    void supervisedModeChanged();
    void awaitingStartChanged();
    void timedExperimentEnabledChanged();
    void experimentDurationMinutesChanged();
    void experimentStartedChanged();
    void experimentExpiredChanged();
    void timeRemainingTextChanged();
    void turnLimitReachedChanged();
    void endTextChanged();
    void questionnaireOfferedChanged();
    void lockedChanged();
    void expiredViewChanged();
    void timeRemainingShownChanged();
    /// The view shows the "Clear Chat" confirmation.
    void clearChatConfirmationRequested();
    /// The view scrolls the list to its end after the next frame, if the list is shown.
    void scrollToBottomRequested();
    void settingsRequested();
    /// The view asks for the researcher's PIN with the prompt's text;
    /// `_pinAccepted` is its answer.
    void pinRequested(const QString &prompt);
    void backRequested();

private:
    /// What the researcher may do behind the PIN.
    enum class ResearcherAction { None, OpenSettings, ClearChat, GoBack };

    QCoro::Task<> loadSettingsTask();
    /// Asks for the PIN first when one is set, then does the action.
    QCoro::Task<> researcherActionTask(ResearcherAction action);
    void _runResearcherAction(ResearcherAction action);
    static QString pinPrompt(ResearcherAction action);
    /// Whether a turn may be sent now: the settings are known and the session
    /// is neither locked nor over. Every path that sends asks this.
    bool _acceptsTurn() const;
    /// One turn with the character after the view has been updated for it:
    /// await the reply already asked for, append it or the error, log the exchange.
    QCoro::Task<> exchangeTask(QString userMessage, QCoro::Task<QString> pendingReply, bool firstTurn = false);
    void _startExperiment();
    void _startExperimentTimer();
    void _onExperimentTick();
    void _stopExperimentTimer();
    void _scrollToBottom();
    /// Shows the error now, or when the page is next shown if another page covers it.
    void _notifyError(const QString &text);

    QString _messageController;
    QString _participantIdController;
    std::shared_ptr<ConvaiService> _convaiService;
    std::shared_ptr<StorageService> _storageService;
    ChatMessageModel *_messages;
    // The rules of the study, read together at each load.
    Settings *_settings;
    bool _isSending = false;
    // Each exchange takes its copy when it is sent.
    QString _participantId;
    bool _awaitingStart = false;
    QString _initialPrompt;
    // The wall-clock moment is kept for what it says; the experiment's length
    // is measured on the monotonic clock, which a corrected clock never moves.
    QDateTime _experimentStartTime;
    std::chrono::milliseconds _experimentStartedAt{0};
    std::unique_ptr<QTimer> _experimentTimer;
    bool _experimentExpired = false;
    std::chrono::microseconds _timeRemaining{0};
    // Messages the participant sent in this session, counted as each leaves.
    int _participantTurns = 0;

    // The notifying properties as last reported.
    struct Shown {
        bool isSending;
        bool supervisedMode;
        bool awaitingStart;
        bool timedExperimentEnabled;
        int experimentDurationMinutes;
        bool experimentStarted;
        bool experimentExpired;
        QString timeRemainingText;
        bool turnLimitReached;
        QString endText;
        bool questionnaireOffered;
        bool locked;
        bool expiredView;
        bool timeRemainingShown;
    };
    Shown shown() const;
    /// Reports each notifying property whose value differs from the one last
    /// reported: called at the end of each step, however many fields it changed.
    void publish();
    Shown _published;
    // Bumped by "Clear Chat": a reply to a turn of an earlier session must not
    // reach the new one.
    quint64 _sessionGeneration = 0;
    // The settings are known only once a load has succeeded; until then, and
    // while a reload runs, no turn is accepted: it could skip the supervised
    // lock or the timer.
    bool _settingsKnown = false;
    int _settingsLoadsRunning = 0;
    // The look-up of the PIN is running: a second press waits for it.
    bool _checkingLock = false;
    ResearcherAction _actionAfterPin = ResearcherAction::None;
    // Set when the confirmation is asked for, so a clear nobody asked for
    // (or one that skipped the PIN) empties nothing.
    bool _clearChatAsked = false;
};

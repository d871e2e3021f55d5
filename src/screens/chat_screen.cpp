// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/chat_screen.h"

#include "app/notifier.h"
#include "screens/assign_if_changed.h"
#include "services/clock.h"
#include "services/convai_service.h"
#include "services/endpoints.h"
#include "services/failure.h"
#include "services/log_backlog.h"
#include "services/questionnaire_link.h"
#include "services/start_detached.h"
#include "services/storage_service.h"
#include "services/study_lock.h"

#include <QCoroTimer>
#include <QDebug>
#include <QDesktopServices>
#include <QPointer>
#include <QTimer>

#include <utility>

using namespace std::chrono;

namespace {

int &tickPeriodMs()
{
    static int period = 1000;
    return period;
}

milliseconds &transferTimeout()
{
    static milliseconds timeout = seconds(60);
    return timeout;
}

} // namespace

ChatScreenState::ChatScreenState(QObject *parent)
    : PageState(parent)
    , _convaiService(std::make_shared<ConvaiService>(Endpoints::convaiApi(), transferTimeout()))
    , _storageService(std::make_shared<StorageService>())
    , _messages(new ChatMessageModel(this))
    , _settings(new Settings(this))
    , _published(shown())
{
    // A page whose settings failed to load tries again when it is shown again.
    connect(this, &PageState::currentChanged, this, [this] {
        if (isCurrent() && !_settingsKnown && _settingsLoadsRunning == 0)
            _loadSettings();
    });
}

ChatScreenState::Shown ChatScreenState::shown() const
{
    return {isSending(),
            supervisedMode(),
            awaitingStart(),
            timedExperimentEnabled(),
            experimentDurationMinutes(),
            experimentStarted(),
            experimentExpired(),
            timeRemainingText(),
            isTurnLimitReached(),
            endText(),
            isQuestionnaireOffered(),
            isLocked(),
            isExpiredView(),
            isTimeRemainingShown()};
}

void ChatScreenState::publish()
{
    const Shown now = shown();
    QPointer guard(this);
    // A slot may drop the page; what is left to report then has no listener.
    const auto report = [&](auto &last, const auto &value, void (ChatScreenState::*changed)()) {
        if (guard && assignIfChanged(last, value))
            Q_EMIT(this->*changed)();
    };
    report(_published.isSending, now.isSending, &ChatScreenState::isSendingChanged);
    report(_published.supervisedMode, now.supervisedMode, &ChatScreenState::supervisedModeChanged);
    report(_published.awaitingStart, now.awaitingStart, &ChatScreenState::awaitingStartChanged);
    report(_published.timedExperimentEnabled, now.timedExperimentEnabled,
           &ChatScreenState::timedExperimentEnabledChanged);
    report(_published.experimentDurationMinutes, now.experimentDurationMinutes,
           &ChatScreenState::experimentDurationMinutesChanged);
    report(_published.experimentStarted, now.experimentStarted, &ChatScreenState::experimentStartedChanged);
    report(_published.experimentExpired, now.experimentExpired, &ChatScreenState::experimentExpiredChanged);
    report(_published.timeRemainingText, now.timeRemainingText, &ChatScreenState::timeRemainingTextChanged);
    report(_published.turnLimitReached, now.turnLimitReached, &ChatScreenState::turnLimitReachedChanged);
    report(_published.endText, now.endText, &ChatScreenState::endTextChanged);
    report(_published.questionnaireOffered, now.questionnaireOffered, &ChatScreenState::questionnaireOfferedChanged);
    report(_published.locked, now.locked, &ChatScreenState::lockedChanged);
    report(_published.expiredView, now.expiredView, &ChatScreenState::expiredViewChanged);
    report(_published.timeRemainingShown, now.timeRemainingShown, &ChatScreenState::timeRemainingShownChanged);
}

// The timer goes with the page; exchanges in flight keep their own service copies.
ChatScreenState::~ChatScreenState() = default;

void ChatScreenState::componentComplete()
{
    _loadSettings();
}

void ChatScreenState::setTickPeriodForTests(int milliseconds)
{
    tickPeriodMs() = milliseconds;
}

void ChatScreenState::setTransferTimeoutForTests(milliseconds timeout)
{
    transferTimeout() = timeout;
}

void ChatScreenState::setMessageController(const QString &text)
{
    if (assignIfChanged(_messageController, text))
        Q_EMIT messageControllerChanged();
}

void ChatScreenState::setParticipantIdController(const QString &text)
{
    if (text == _participantIdController)
        return;
    _participantIdController = text;
    _participantId = text;
    Q_EMIT participantIdControllerChanged();
}

void ChatScreenState::_loadSettings()
{
    startDetached(loadSettingsTask());
}

QCoro::Task<> ChatScreenState::loadSettingsTask()
{
    QPointer guard(this);
    const auto service = _convaiService;
    ++_settingsLoadsRunning;
    QString failure;
    Settings::Reading reading;
    QString prompt;
    try {
        co_await service->loadSettings();
        reading = co_await Settings::read(Settings::studyKeys());
        prompt = co_await service->getCharacterInitialPrompt(service->characterId());
    } catch (const std::exception &e) {
        failure = failureText(e);
    }
    if (failure.isEmpty())
        failure = reading.failures.join(QStringLiteral("; "));
    if (!guard)
        co_return;
    --_settingsLoadsRunning;
    if (!failure.isEmpty()) {
        // Defaults would run a supervised or timed study unsupervised and
        // untimed: take no turn until a load succeeds.
        _settingsKnown = false;
        _notifyError(tr("Error loading settings: %1").arg(failure));
        co_return;
    }
    _settings->apply(reading.values);
    _initialPrompt = prompt;
    _awaitingStart = _settings->supervisedMode();
    _settingsKnown = true;
    publish();
}

bool ChatScreenState::_acceptsTurn() const
{
    return _settingsKnown && _settingsLoadsRunning == 0 && !isLocked() && !isExpiredView() && !turnsUsedUp();
}

void ChatScreenState::_sendMessage()
{
    const QString text = _messageController.trimmed();
    if (text.isEmpty() || _isSending)
        return;
    if (!_acceptsTurn()) {
        // The field keeps its text; a page whose settings failed to load tries again.
        if (!_settingsKnown && _settingsLoadsRunning == 0)
            _loadSettings();
        return;
    }
    if (_messages->isEmpty())
        _startExperiment();
    // The request leaves before the page shows the turn, so drawing it never
    // delays the request; a refusal (no API key) surfaces only when awaited, after.
    QCoro::Task<QString> reply = _convaiService->sendMessage(text);
    _messages->append(ChatMessage(text, true));
    _isSending = true;
    ++_participantTurns;
    publish();
    setMessageController(QString());
    _scrollToBottom();
    startDetached(exchangeTask(text, std::move(reply)));
}

void ChatScreenState::_sendInitialPrompt()
{
    // "Start Experiment" exists only while typing is locked.
    if (!_settingsKnown || _settingsLoadsRunning != 0 || !isLocked() || isExpiredView())
        return;
    if (_initialPrompt.trimmed().isEmpty()) {
        _awaitingStart = false;
        publish();
        _startExperiment();
        return;
    }
    if (_isSending)
        return;
    _isSending = true;
    _awaitingStart = false;
    publish();
    _startExperiment();
    // The prompt goes out exactly as stored; it is logged but never shown.
    QCoro::Task<QString> reply = _convaiService->sendMessage(_initialPrompt);
    startDetached(exchangeTask(_initialPrompt, std::move(reply), true));
}

QCoro::Task<> ChatScreenState::exchangeTask(QString userMessage, QCoro::Task<QString> pendingReply, bool firstTurn)
{
    // Closing the window before the exchange is logged asks first.
    const LogBacklog::TurnInFlight turnInFlight;
    // The request has just left: the reply time counts from here.
    const std::chrono::milliseconds sentAt = Clock::monotonic();
    QPointer guard(this);
    const auto storage = _storageService;
    const auto convai = _convaiService;
    StorageService::Turn turn;
    turn.kind = firstTurn ? StorageService::Turn::Kind::FirstTurn : StorageService::Turn::Kind::Message;
    turn.characterId = convai->characterId();
    turn.participantText = userMessage;
    // The exchange belongs to the participant it was sent under: the field
    // may change before the reply comes (keys typed on at expiry).
    const QString participantId = _participantId;
    const quint64 generation = _sessionGeneration;
    // Replies to a turn from before "Clear Chat" stay out of the new session.
    const auto inThisSession = [&] { return guard && generation == _sessionGeneration; };

    // The rule as it stood when the message left.
    const milliseconds minimumReplyTime = seconds(std::max(0, _settings->minimumReplySeconds()));

    QString error;
    bool replied = false;
    try {
        const QString reply = co_await std::move(pendingReply);
        replied = true;
        turn.replyMs = (Clock::monotonic() - sentAt).count();
        turn.sessionId = convai->sessionId();
        turn.agentText = reply;
        // A faster server or condition must not show a shorter wait.
        if (const milliseconds early = minimumReplyTime - milliseconds(turn.replyMs); early > 0ms) {
            // A coarse timer may fire up to 5 % early, short of the minimum.
            QTimer hold;
            hold.setTimerType(Qt::PreciseTimer);
            hold.setSingleShot(true);
            hold.start(early);
            co_await hold;
        }
        // The service kept the new session's ID: the reply's came from before the clear.
        if (inThisSession()) {
            _messages->append(ChatMessage(reply, false));
            _isSending = false;
            publish();
        }
        // Logged even when the page has gone: the character did receive the turn.
        if (co_await storage->isSavingEnabled()) {
            const QString failure = co_await storage->saveTurn(participantId, turn);
            if (guard && !failure.isEmpty())
                _notifyError(tr("Error saving conversation: %1").arg(failure));
        }
    } catch (const std::exception &e) {
        //: Shown in the conversation in place of the character's reply.
        error = tr("Error: %1").arg(failureText(e));
        // Files stay English, whatever the interface language.
        turn.error = QStringLiteral("Error: ") + failureWording(e).english();
    }
    if (!error.isEmpty() && inThisSession()) {
        _messages->append(ChatMessage(error, false));
        _isSending = false;
        publish();
        _scrollToBottom();
    } else if (error.isEmpty() && guard) {
        _scrollToBottom();
    }
    if (replied)
        co_return;

    // A failed turn is a row of the data file, never an exchange of the log;
    // it is saved after the error is shown, so the save never delays it.
    turn.kind = StorageService::Turn::Kind::Error;
    turn.replyMs = (Clock::monotonic() - sentAt).count();
    turn.sessionId = convai->sessionId();
    try {
        if (co_await storage->isSavingEnabled()) {
            const QString failure = co_await storage->saveTurn(participantId, turn);
            if (guard && !failure.isEmpty())
                _notifyError(tr("Error saving conversation: %1").arg(failure));
        }
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("Error saving conversation: ") + failureText(e);
    }
}

void ChatScreenState::_startExperiment()
{
    if (!timedExperimentEnabled() || _experimentStartTime.isValid())
        return;
    _experimentStartTime = Clock::now();
    _experimentStartedAt = Clock::monotonic();
    _startExperimentTimer();
    publish();
}

void ChatScreenState::_startExperimentTimer()
{
    _stopExperimentTimer();
    _experimentTimer = std::make_unique<QTimer>();
    // A coarse timer may fire up to 5 % early: the clock would then read just
    // under the next whole second, show a second twice and expire a tick late.
    _experimentTimer->setTimerType(Qt::PreciseTimer);
    _experimentTimer->setInterval(tickPeriodMs());
    connect(_experimentTimer.get(), &QTimer::timeout, this, &ChatScreenState::_onExperimentTick);
    _experimentTimer->start();
}

void ChatScreenState::_onExperimentTick()
{
    if (!_experimentStartTime.isValid())
        return;
    const microseconds elapsed = Clock::monotonic() - _experimentStartedAt;
    const microseconds total = minutes(experimentDurationMinutes());
    if (elapsed < total) {
        _timeRemaining = total - elapsed;
        publish();
        return;
    }
    _experimentExpired = true;
    _timeRemaining = microseconds::zero();
    publish();
    _stopExperimentTimer();
}

void ChatScreenState::_stopExperimentTimer()
{
    if (!_experimentTimer)
        return;
    _experimentTimer->stop();
    // This may run inside the timer's own tick, so it must not be deleted right away.
    _experimentTimer.release()->deleteLater();
}

QString ChatScreenState::endText() const
{
    const QString text = _settings->endText().trimmed();
    return text.isEmpty() ? tr("Thank you. Please tell the researcher that you have finished.") : text;
}

bool ChatScreenState::isQuestionnaireOffered() const
{
    return QuestionnaireLink::filled(_settings->questionnaireLink(), {}, {}).isValid();
}

void ChatScreenState::_openQuestionnaire()
{
    if (!isExpiredView() || !isQuestionnaireOffered())
        return;
    // No condition is assigned yet: its placeholder is left empty.
    QDesktopServices::openUrl(QuestionnaireLink::filled(_settings->questionnaireLink(), _participantId, {}));
}

void ChatScreenState::_clearChat()
{
    if (!_checkingLock)
        startIfShown([this] { return researcherActionTask(ResearcherAction::ClearChat); });
}

void ChatScreenState::_openSettings()
{
    // A second press before the settings page is on top would stack two of them.
    if (!_checkingLock)
        startIfShown([this] { return researcherActionTask(ResearcherAction::OpenSettings); });
}

QCoro::Task<> ChatScreenState::researcherActionTask(ResearcherAction action)
{
    QPointer guard(this);
    _checkingLock = true;
    const bool locked = co_await StudyLock::isSet();
    if (!guard)
        co_return;
    _checkingLock = false;
    if (!isCurrent())
        co_return;
    if (!locked) {
        _runResearcherAction(action);
        co_return;
    }
    _actionAfterPin = action;
    Q_EMIT pinRequested(pinPrompt(action));
}

QString ChatScreenState::pinPrompt(ResearcherAction action)
{
    switch (action) {
    case ResearcherAction::ClearChat:
        return tr("Enter the PIN to clear the chat.");
    case ResearcherAction::GoBack:
        return tr("Enter the PIN to go back to the previous chat.");
    case ResearcherAction::None:
    case ResearcherAction::OpenSettings:
        break;
    }
    return tr("Enter the PIN to open Settings.");
}

void ChatScreenState::_pinAccepted()
{
    const ResearcherAction action = std::exchange(_actionAfterPin, ResearcherAction::None);
    if (isCurrent())
        _runResearcherAction(action);
}

void ChatScreenState::_runResearcherAction(ResearcherAction action)
{
    switch (action) {
    case ResearcherAction::None:
        break;
    case ResearcherAction::OpenSettings:
        Q_EMIT settingsRequested();
        break;
    case ResearcherAction::ClearChat:
        _clearChatAsked = true;
        Q_EMIT clearChatConfirmationRequested();
        break;
    case ResearcherAction::GoBack:
        Q_EMIT backRequested();
        break;
    }
}

void ChatScreenState::_goBack()
{
    // The chat beneath may be an older session without the new rules (a time
    // limit saved since): behind a PIN, only the researcher goes back to it.
    if (!_checkingLock)
        startIfShown([this] { return researcherActionTask(ResearcherAction::GoBack); });
}

// A failed log write noticed while another page covered the chat: the
// researcher learns of it on coming back rather than never.
void ChatScreenState::_notifyError(const QString &text)
{
    whenShown([text] { Notifier::instance()->show(text, Notifier::Error); });
}

void ChatScreenState::_clearChatConfirmed()
{
    if (!std::exchange(_clearChatAsked, false))
        return;
    _messages->clear();
    // A turn still in flight is abandoned: its late reply is kept out of the
    // new session, which can send at once.
    _isSending = false;
    _awaitingStart = supervisedMode();
    _experimentStartTime = QDateTime();
    _experimentExpired = false;
    _timeRemaining = microseconds::zero();
    _participantTurns = 0;
    publish();
    _stopExperimentTimer();
    _convaiService->resetSession();
    ++_sessionGeneration;
    if (isCurrent())
        Notifier::instance()->show(tr("Chat cleared and new session started"), Notifier::Information, 2000);
}

void ChatScreenState::_scrollToBottom()
{
    Q_EMIT scrollToBottomRequested();
}

QString ChatScreenState::_formatDuration(microseconds span)
{
    const auto totalSeconds = duration_cast<seconds>(span).count();
    const auto twoDigits = [](qint64 value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    return twoDigits((totalSeconds / 60) % 60) + QLatin1Char(':') + twoDigits(totalSeconds % 60);
}

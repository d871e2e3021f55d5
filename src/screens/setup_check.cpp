// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/setup_check.h"

#include "screens/assign_if_changed.h"
#include "services/convai_service.h"
#include "services/deepl_service.h"
#include "services/start_detached.h"

#include <QPointer>

namespace {

// Asks Convai, and DeepL when it is enabled, about the form's values and turns each answer into a
// sentence with an ok flag. Control enters at _check(), which starts one coroutine per service; a
// current answer goes through its result setter and then serviceDone(), which clears the running
// flag after the last one. Editing a value that is asked about calls forgetResults(), which raises
// _generation, so a coroutine resuming under an older number returns without touching any state.
// The time limit is held once for all instances.
std::chrono::milliseconds &limitForNewChecks()
{
    static std::chrono::milliseconds limit = SetupCheckState::timeLimit;
    return limit;
}

/// "HTTP 500 Internal Server Error", or without the reason phrase when there was none.
QString statusText(int status, const QString &reason)
{
    const QString code = QStringLiteral("HTTP %1").arg(status);
    return reason.isEmpty() ? code : code + QLatin1Char(' ') + reason;
}

} // namespace

SetupCheckState::SetupCheckState(QObject *parent)
    : QObject(parent)
{
}

SetupCheckState::~SetupCheckState() = default;

void SetupCheckState::setTimeLimitForTests(std::chrono::milliseconds limit)
{
    limitForNewChecks() = limit;
}

void SetupCheckState::setApiKey(const QString &value)
{
    // Setting an equal value stops here, so it neither clears the shown results nor makes a check
    // under way stale.
    if (!assignIfChanged(_apiKey, value))
        return;
    Q_EMIT apiKeyChanged();
    forgetResults();
}

void SetupCheckState::setCharacterId(const QString &value)
{
    if (!assignIfChanged(_characterId, value))
        return;
    Q_EMIT characterIdChanged();
    forgetResults();
}

void SetupCheckState::setCharacterName(const QString &value)
{
    // Taken before the assignment because offeredName() depends on _characterName. With a found
    // name, going from "" to "Ann" withdraws the offer and signals it; "Ann" to "Anna" leaves it
    // empty and signals nothing.
    const QString offered = offeredName();
    if (!assignIfChanged(_characterName, value))
        return;
    Q_EMIT characterNameChanged();
    if (offeredName() != offered)
        Q_EMIT offeredNameChanged();
}

void SetupCheckState::setDeeplEnabled(bool value)
{
    if (!assignIfChanged(_deeplEnabled, value))
        return;
    Q_EMIT deeplEnabledChanged();
    // Clears the Convai result as well, so both lines always stem from the same set of values.
    forgetResults();
}

void SetupCheckState::setDeeplApiKey(const QString &value)
{
    if (!assignIfChanged(_deeplApiKey, value))
        return;
    Q_EMIT deeplApiKeyChanged();
    forgetResults();
}

void SetupCheckState::setDeeplUseFree(bool value)
{
    if (!assignIfChanged(_deeplUseFree, value))
        return;
    Q_EMIT deeplUseFreeChanged();
    forgetResults();
}

QString SetupCheckState::offeredName() const
{
    // A name of blanks only counts as empty, so the found name is still offered.
    return _characterName.trimmed().isEmpty() ? _foundName : QString();
}

void SetupCheckState::forgetResults()
{
    // Awaited answers keep the old number and return before serviceDone(), so the count can drop
    // to 0 here without a late answer taking it to -1.
    ++_generation;
    _waitingFor = 0;
    setConvaiResult(QString(), false);
    setDeepLResult(QString(), false);
    setRunning(false);
}

void SetupCheckState::setRunning(bool running)
{
    if (assignIfChanged(_running, running))
        Q_EMIT runningChanged();
}

void SetupCheckState::setConvaiResult(const QString &text, bool ok, const QString &foundName)
{
    const QString offered = offeredName();
    // Failing results pass no name, so storing the default empty string also withdraws an earlier
    // offer.
    _foundName = foundName;
    const bool changed = assignIfChanged(_convaiResult, text);
    // The assignment must stay left of ||: swapped, a changed text would short-circuit it and
    // leave _convaiOk at its old value.
    if (assignIfChanged(_convaiOk, ok) || changed)
        Q_EMIT convaiResultChanged();
    if (offeredName() != offered)
        Q_EMIT offeredNameChanged();
}

void SetupCheckState::setDeepLResult(const QString &text, bool ok)
{
    const bool changed = assignIfChanged(_deeplResult, text);
    if (assignIfChanged(_deeplOk, ok) || changed)
        Q_EMIT deeplResultChanged();
}

void SetupCheckState::_check()
{
    if (_running)
        return;
    forgetResults();
    // Read after forgetResults() has raised it; a number taken earlier would make both answers
    // look stale.
    const quint64 check = _generation;
    // Both are counted before either starts: one may answer before the other begins.
    _waitingFor = _deeplEnabled ? 2 : 1;
    // Must precede the starts: with an empty key a task can finish without suspending, and setting
    // the flag after that would leave it true for good.
    setRunning(true);
    // Checked as they would be saved.
    startDetached(checkConvaiTask(check, _apiKey.trimmed(), _characterId.trimmed()));
    if (_deeplEnabled)
        startDetached(checkDeepLTask(check, _deeplApiKey.trimmed(), _deeplUseFree));
}

void SetupCheckState::serviceDone()
{
    // With DeepL on, the count goes 2, 1, 0, and running ends at the slower service.
    if (--_waitingFor == 0)
        setRunning(false);
}

// The strings are taken by value because the coroutine outlives the call; references to the
// trimmed temporaries in _check() would dangle after the first suspension.
QCoro::Task<> SetupCheckState::checkConvaiTask(quint64 check, QString apiKey, QString characterId)
{
    QPointer guard(this);
    // When both are empty, the key is asked for first. No request is sent, yet serviceDone() must
    // still run or the count would never reach 0.
    if (apiKey.isEmpty() || characterId.isEmpty()) {
        setConvaiResult(apiKey.isEmpty() ? tr("Convai: enter the API key first")
                                         : tr("Convai: enter the Current Character ID first"),
                        false);
        serviceDone();
        co_return;
    }
    const auto service = std::make_shared<ConvaiService>();
    const ConvaiService::CharacterCheck answer =
        co_await service->checkCharacter(std::move(apiKey), std::move(characterId), limitForNewChecks());
    // The guard is tested first, since answerIsCurrent() reads a member. A stale answer skips
    // serviceDone() because _waitingFor may already belong to a newer check.
    if (!guard || !answerIsCurrent(check))
        co_return;
    using Outcome = ConvaiService::CharacterCheck::Outcome;
    switch (answer.outcome) {
    case Outcome::Found:
        setConvaiResult(tr("Convai: character found: %1").arg(answer.characterName), true, answer.characterName);
        break;
    case Outcome::WrongKey:
        setConvaiResult(tr("Convai: the API key was refused; check that it is typed in full"), false);
        break;
    case Outcome::UnknownCharacter:
        setConvaiResult(tr("Convai: no character has this ID on this account"), false);
        break;
    case Outcome::NoApiAccess:
        setConvaiResult(
            tr("Convai: this account's plan has no access to the character API, so the character could not be "
               "looked up"),
            false);
        break;
    case Outcome::NoConnection:
        setConvaiResult(tr("Convai: no connection (%1)").arg(answer.detail), false);
        break;
    case Outcome::OtherAnswer:
        // The detail wins when there is one; without it, status 502 and no reason give "HTTP 502".
        setConvaiResult(tr("Convai: unexpected answer (%1)")
                            .arg(answer.detail.isEmpty() ? statusText(answer.status, answer.reason) : answer.detail),
                        false);
        break;
    }
    serviceDone();
}

QCoro::Task<> SetupCheckState::checkDeepLTask(quint64 check, QString authKey, bool useFree)
{
    QPointer guard(this);
    if (authKey.isEmpty()) {
        setDeepLResult(tr("DeepL: enter the DeepL API key first"), false);
        serviceDone();
        co_return;
    }
    DeepLService service;
    // The key is not moved, unlike in checkConvaiTask(), because isFreeKey() reads it again after
    // the await.
    const DeepLService::Usage answer = co_await service.usage(authKey, useFree, limitForNewChecks());
    if (!guard || !answerIsCurrent(check))
        co_return;
    using Outcome = DeepLService::Usage::Outcome;
    const bool freeKey = DeepLService::isFreeKey(authKey);
    switch (answer.outcome) {
    case Outcome::Counted:
        setDeepLResult(tr("DeepL: key works, %1 of %2 characters used this month")
                           .arg(answer.characterCount)
                           .arg(answer.characterLimit),
                       true);
        break;
    case Outcome::KeyRefused:
        // DeepL refuses a key on the other tier's host with the same 403 as a wrong key.
        if (freeKey && !useFree)
            setDeepLResult(
                tr("DeepL: the key was refused on the paid host. This is a Free key: tick the free-tier box"), false);
        else if (!freeKey && useFree)
            setDeepLResult(
                tr("DeepL: the key was refused on the free-tier host. This is a Pro key: untick the free-tier box"),
                false);
        else
            setDeepLResult(tr("DeepL: the key was refused; check that it is typed in full"), false);
        break;
    case Outcome::QuotaExceeded:
        // Not ok although the key works: only Counted sets the flag to true.
        setDeepLResult(tr("DeepL: the key works, but this month's character quota is used up"), false);
        break;
    case Outcome::TooManyRequests:
        setDeepLResult(tr("DeepL: too many requests just now; try again in a minute"), false);
        break;
    case Outcome::NoConnection:
        setDeepLResult(tr("DeepL: no connection (%1)").arg(answer.detail), false);
        break;
    case Outcome::OtherAnswer:
        setDeepLResult(tr("DeepL: unexpected answer (%1)")
                           .arg(answer.detail.isEmpty() ? statusText(answer.status, answer.reason) : answer.detail),
                       false);
        break;
    }
    serviceDone();
}

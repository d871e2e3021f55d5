// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/convai_service.h"

#include "services/convai_reply.h"
#include "services/failure.h"
#include "services/http_client.h"
#include "services/preference_keys.h"
#include "services/preference_store.h"

#include <QCoreApplication>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace {

// Keeps the Convai settings and character registry in the preference store and carries the
// conversation over HTTP. The registry is a list of IDs and two maps from ID to text, under
// separate keys; an edit reads a whole value, changes a copy and writes it back. A turn runs from
// sendMessage through exchangeTurn to the HTTP client and ConvaiReply, sharing the session ID and
// epoch with resetSession. The key and character ID start empty, so loadSettings or saveSettings
// has to finish before a turn. checkCharacter uses neither the held settings nor the session.
PreferenceStore &store()
{
    return PreferenceStore::instance();
}

// --- Ordered map helpers ---------------------------------------------------

OrderedTextMap::iterator findMember(OrderedTextMap &map, const QString &id)
{
    // Linear search by exact, case-sensitive ID; the first match wins if an ID occurs twice.
    return std::find_if(map.begin(), map.end(), [&id](const auto &member) { return member.first == id; });
}

// An unknown ID yields an empty string, so callers cannot tell it from a member whose text is
// empty.
QString memberValue(OrderedTextMap map, const QString &id)
{
    const auto member = findMember(map, id);
    return member == map.end() ? QString() : member->second;
}

/// An existing member keeps its place; a new one goes last.
void setMember(OrderedTextMap &map, const QString &id, const QString &value)
{
    const auto member = findMember(map, id);
    if (member == map.end())
        map.emplace_back(id, value);
    else
        member->second = value;
}

bool removeMember(OrderedTextMap &map, const QString &id)
{
    const auto member = findMember(map, id);
    if (member == map.end())
        return false;
    map.erase(member);
    return true;
}

/// Empty values are not kept: setting one removes the member.
void setOrRemoveMember(OrderedTextMap &map, const QString &id, const QString &value)
{
    if (value.isEmpty())
        removeMember(map, id);
    else
        setMember(map, id, value);
}

/// The renamed member moves to the end. False when there was nothing to move.
bool moveMember(OrderedTextMap &map, const QString &oldId, const QString &newId)
{
    const auto member = findMember(map, oldId);
    if (member == map.end())
        return false;
    // Copied before setMember, which may grow the vector and leave `member` dangling. Renaming a
    // to d in [a:1, b:2, c:3] gives [b:2, c:3, d:1]; if d already exists, it keeps its place and
    // takes the value. The two IDs must differ, or the final removal would drop the member just
    // set.
    const QString value = member->second;
    setMember(map, newId, value);
    removeMember(map, oldId);
    return true;
}

// Damaged text becomes an empty map in decode, so an exception from here comes from reading the
// store.
QCoro::Task<OrderedTextMap> readMap(PreferenceKey key)
{
    co_return CharacterMapCodec::decode(co_await store().text(key));
}

// The map is taken by value so that the coroutine's frame owns it; a reference could dangle while
// the write is awaited.
QCoro::Task<> writeMap(PreferenceKey key, OrderedTextMap map)
{
    co_await store().setText(key, CharacterMapCodec::encode(map));
}

// --- Conversation -----------------------------------------------------------

QHttpPart textField(const QString &name, const QString &value)
{
    QHttpPart part;
    // The name goes between the quotes unescaped, so it must not contain a quote or line break;
    // turnForm passes fixed names only.
    part.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"%1\"").arg(name));
    part.setBody(value.toUtf8());
    return part;
}

std::unique_ptr<QHttpMultiPart> turnForm(const QString &userText, const QString &characterId, const QString &sessionId)
{
    auto form = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    form->append(textField(QStringLiteral("userText"), userText));
    form->append(textField(QStringLiteral("charID"), characterId));
    form->append(textField(QStringLiteral("sessionID"), sessionId));
    form->append(textField(QStringLiteral("voiceResponse"), QStringLiteral("False")));
    return form;
}

// A function-local static that each constructor copies, so changing it leaves the services already
// made with their old limit.
std::chrono::milliseconds &exchangeLimitForNewServices()
{
    static std::chrono::milliseconds limit = ConvaiService::exchangeLimit;
    return limit;
}

} // namespace

ConvaiService::ConvaiService(QUrl apiBase, std::chrono::milliseconds transferTimeout)
    : m_apiBase(std::move(apiBase))
    , m_transferTimeout(transferTimeout)
    , m_exchangeLimit(exchangeLimitForNewServices())
{
}

void ConvaiService::setExchangeLimitForTests(std::chrono::milliseconds limit)
{
    exchangeLimitForNewServices() = limit;
}

QCoro::Task<> ConvaiService::loadSettings()
{
    // Held in the coroutine's frame, so the service outlives each wait below. It has to be taken
    // before the first one, and it throws if no shared_ptr owns the service.
    const auto self = shared_from_this();
    const QString apiKey = co_await store().text(Preferences::apiKey);
    const QString characterId = co_await store().text(Preferences::characterId);
    // Assigned only after both reads have succeeded, so a failed or pending read never leaves a
    // new key beside an old character ID.
    m_apiKey = apiKey;
    m_characterId = characterId;
}

QCoro::Task<> ConvaiService::saveSettings(QString apiKey, QString characterId)
{
    const auto self = shared_from_this();
    co_await store().setText(Preferences::apiKey, apiKey);
    co_await store().setText(Preferences::characterId, characterId);
    // The held pair follows the store: if either write throws, the running service goes on with
    // its previous key and character.
    m_apiKey = apiKey;
    m_characterId = characterId;
}

bool ConvaiService::isConfigured() const
{
    return !m_apiKey.isEmpty() && !m_characterId.isEmpty();
}

// Takes no `self`, like the other switch accessors: nothing of the service is used, so it may be
// gone before the store answers.
QCoro::Task<bool> ConvaiService::isSupervisedModeEnabled()
{
    co_return co_await store().flag(Preferences::supervisedMode);
}

QCoro::Task<> ConvaiService::setSupervisedModeEnabled(bool enabled)
{
    co_await store().setFlag(Preferences::supervisedMode, enabled);
}

QCoro::Task<bool> ConvaiService::isTimedExperimentEnabled()
{
    co_return co_await store().flag(Preferences::timedExperimentEnabled);
}

QCoro::Task<> ConvaiService::setTimedExperimentEnabled(bool enabled)
{
    co_await store().setFlag(Preferences::timedExperimentEnabled, enabled);
}

QCoro::Task<int> ConvaiService::getExperimentDurationMinutes()
{
    co_return static_cast<int>(co_await store().number(Preferences::experimentDurationMinutes));
}

QCoro::Task<> ConvaiService::setExperimentDurationMinutes(int minutes)
{
    co_await store().setNumber(Preferences::experimentDurationMinutes, minutes);
}

// --- Character registry ------------------------------------------------------

QCoro::Task<QStringList> ConvaiService::getSavedCharacters()
{
    co_return co_await store().textList(Preferences::savedCharacters);
}

QCoro::Task<> ConvaiService::saveCharacter(QString characterId)
{
    const auto self = shared_from_this();
    QStringList saved = co_await getSavedCharacters();
    // IDs are compared exactly as given, without trimming. A known ID keeps its place in the list
    // and nothing is written.
    if (saved.contains(characterId))
        co_return;
    saved.append(characterId);
    co_await store().setTextList(Preferences::savedCharacters, saved);
}

QCoro::Task<> ConvaiService::removeCharacter(QString characterId)
{
    const auto self = shared_from_this();
    QStringList saved = co_await getSavedCharacters();
    // Removing an ID that is not listed changes nothing and raises nothing, so a removal that
    // failed at a later step can be run again to clear the remaining name and prompt.
    saved.removeOne(characterId);
    co_await store().setTextList(Preferences::savedCharacters, saved);

    OrderedTextMap names = co_await _getCharacterNamesMap();
    // The map is written back only when it held the ID, which spares a store write for a character
    // without a name.
    if (removeMember(names, characterId))
        co_await _setCharacterNamesMap(std::move(names));

    OrderedTextMap prompts = co_await _getCharacterInitialPromptsMap();
    if (removeMember(prompts, characterId))
        co_await _setCharacterInitialPromptsMap(std::move(prompts));
}

QCoro::Task<> ConvaiService::renameCharacterId(QString oldId, QString newId)
{
    const auto self = shared_from_this();
    // Both IDs are trimmed before any comparison, so renaming "a" to " a " counts as no change.
    // The checks that follow all come before the first write, so a refused rename leaves the store
    // as it was.
    oldId = oldId.trimmed();
    newId = newId.trimmed();
    if (newId.isEmpty())
        throw Failure(QCoreApplication::translate("Failure", "New character ID cannot be empty"));
    // Without this return, the duplicate check below would refuse a listed character's unchanged
    // ID as already taken.
    if (oldId == newId)
        co_return;

    QStringList saved = co_await getSavedCharacters();
    if (!saved.contains(oldId))
        throw Failure(QCoreApplication::translate("Failure", "Character not found"));
    if (saved.contains(newId))
        throw Failure(QCoreApplication::translate("Failure", "A character with this ID already exists"));
    // Replaced in place, so the character keeps its position in the list: renaming a to d turns
    // [a, b, c] into [d, b, c]. In the two maps the renamed member goes last instead.
    saved[saved.indexOf(oldId)] = newId;
    co_await store().setTextList(Preferences::savedCharacters, saved);

    OrderedTextMap names = co_await _getCharacterNamesMap();
    if (moveMember(names, oldId, newId))
        co_await _setCharacterNamesMap(std::move(names));

    OrderedTextMap prompts = co_await _getCharacterInitialPromptsMap();
    if (moveMember(prompts, oldId, newId))
        co_await _setCharacterInitialPromptsMap(std::move(prompts));

    // Compared with the ID this service holds, not the stored one. The current character follows
    // the rename, so the next turn uses the new ID.
    if (m_characterId == oldId) {
        co_await store().setText(Preferences::characterId, newId);
        m_characterId = newId;
    }
}

QCoro::Task<OrderedTextMap> ConvaiService::getAllCharacterNames()
{
    const auto self = shared_from_this();
    co_return co_await _getCharacterNamesMap();
}

QCoro::Task<QString> ConvaiService::getCharacterName(QString characterId)
{
    const auto self = shared_from_this();
    // A character without a name yields an empty string, not an error.
    co_return memberValue(co_await _getCharacterNamesMap(), characterId);
}

QCoro::Task<> ConvaiService::setCharacterName(QString characterId, QString name)
{
    const auto self = shared_from_this();
    OrderedTextMap names = co_await _getCharacterNamesMap();
    // An empty name deletes the entry, so the stored map holds no empty name from here. The map is
    // written back even if nothing changed.
    setOrRemoveMember(names, characterId, name);
    co_await _setCharacterNamesMap(std::move(names));
}

QCoro::Task<QString> ConvaiService::getCharacterInitialPrompt(QString characterId)
{
    const auto self = shared_from_this();
    co_return memberValue(co_await _getCharacterInitialPromptsMap(), characterId);
}

QCoro::Task<> ConvaiService::setCharacterInitialPrompt(QString characterId, QString prompt)
{
    const auto self = shared_from_this();
    OrderedTextMap prompts = co_await _getCharacterInitialPromptsMap();
    // An empty prompt deletes the entry, in the same way as an empty name.
    setOrRemoveMember(prompts, characterId, prompt);
    co_await _setCharacterInitialPromptsMap(std::move(prompts));
}

QCoro::Task<> ConvaiService::clearRegistryKey(PreferenceKey key)
{
    // The old value is never read, so one that cannot be read does not stop the reset. A list key
    // gets an empty list; any other kind gets the text "{}", so only the registry's map keys
    // belong in that branch.
    if (key.kind == PreferenceKey::Kind::TextList)
        co_await store().setTextList(key, {});
    else
        co_await writeMap(key, {});
}

QCoro::Task<OrderedTextMap> ConvaiService::_getCharacterNamesMap()
{
    // Hands on readMap's task instead of awaiting it: this is a plain function, and its result
    // does not depend on the service.
    return readMap(Preferences::characterNames);
}

QCoro::Task<OrderedTextMap> ConvaiService::_getCharacterInitialPromptsMap()
{
    return readMap(Preferences::characterInitialPrompts);
}

QCoro::Task<> ConvaiService::_setCharacterNamesMap(OrderedTextMap map)
{
    return writeMap(Preferences::characterNames, std::move(map));
}

QCoro::Task<> ConvaiService::_setCharacterInitialPromptsMap(OrderedTextMap map)
{
    return writeMap(Preferences::characterInitialPrompts, std::move(map));
}

// --- Conversation --------------------------------------------------------------

QCoro::Task<QString> ConvaiService::sendMessage(QString text)
{
    const auto self = shared_from_this();
    // Raised outside the try block, so this message reaches the caller without the "Failed to send
    // message" prefix.
    if (m_apiKey.isEmpty() || m_characterId.isEmpty())
        throw Failure(
            Wording::failure(QT_TRANSLATE_NOOP("Failure", "API key or Character ID not set. Please check settings.")));
    try {
        // The co_await has to stay inside the try: an exception from the turn surfaces when its
        // task is awaited, and only here can the handler wrap it.
        co_return co_await exchangeTurn(std::move(text));
    } catch (const std::exception &caught) {
        throw Failure(
            Wording::failure(QT_TRANSLATE_NOOP("Failure", "Failed to send message: %1")).arg(failureWording(caught)));
    }
}

QCoro::Task<QString> ConvaiService::exchangeTurn(QString text)
{
    const auto self = shared_from_this();
    // The leading slash makes the path absolute, so it replaces any path of the base: a base path
    // of /v1 would be dropped, not extended.
    QNetworkRequest request = HttpClient::request(m_apiBase.resolved(QUrl(QStringLiteral("/character/getResponse"))));
    request.setRawHeader("CONVAI-API-KEY", m_apiKey.toUtf8());
    // HTTP/2 has no reason phrase, and a failed turn reports the server's own.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // The form takes the session ID as it is now, and the epoch is read with no wait in between,
    // so both belong to the same conversation.
    auto form = turnForm(text, m_characterId, m_sessionId);
    const quint64 epoch = m_sessionEpoch;
    // In order: the longest silence, the longest whole exchange and the largest body.
    const HttpClient::Limits limits{m_transferTimeout, m_exchangeLimit, maxReplyBytes};
    const HttpClient::Response response = co_await HttpClient::post(std::move(request), std::move(form), limits);
    // Only status 200 goes on to be parsed; anything else becomes a text such as "HTTP 404: Not
    // Found", which sendMessage wraps.
    if (response.status != 200)
        throw Failure(QStringLiteral("HTTP %1: %2").arg(response.status).arg(response.reason));

    // Captures its own copies of the body and content type, so it depends on neither the response
    // nor the service.
    auto parse = [body = response.body, contentType = response.contentType] {
        return ConvaiReply::parse(body, contentType);
    };
    const QJsonObject reply = co_await HttpClient::decodeBody(response.body.size(), std::move(parse));
    // A turn sent at epoch 0 whose reply comes after a reset finds epoch 1: its session ID is
    // dropped, though its text is still returned. A reply without a session ID leaves the current
    // one in place.
    if (const auto sessionId = ConvaiReply::optionalText(reply, QStringLiteral("sessionID"));
        sessionId && epoch == m_sessionEpoch)
        m_sessionId = *sessionId;
    // The placeholder stands in for an absent or null text; an empty string is returned as it is.
    co_return ConvaiReply::optionalText(reply, QStringLiteral("text")).value_or(QStringLiteral("No response received"));
}

void ConvaiService::resetSession()
{
    // The same value a new service starts with; the next turn sends it as its sessionID.
    m_sessionId = QStringLiteral("-1");
    ++m_sessionEpoch;
}

// --- Checking a setup ------------------------------------------------------------

namespace {

/// Larger answers from the character API are not needed to tell its outcomes apart.
constexpr qint64 maxCheckReplyBytes = 256 * 1024;

/// Every text member of a JSON object, joined: Convai words its errors as
/// {"API_ERROR": "..."}, {"ERROR": "..."} and the like.
QString errorWords(const QJsonObject &reply)
{
    // Member names, numbers and nested objects are left out: {"ERROR": "Bad ID", "code": 5} gives
    // "Bad ID". An empty object gives an empty string, which matches none of the patterns in
    // refusalOutcome.
    QStringList words;
    for (auto member = reply.begin(); member != reply.end(); ++member)
        if (member->isString())
            words.append(member->toString());
    return words.join(QLatin1Char(' '));
}

/// A refusal told apart first by what Convai says, then by its status.
ConvaiService::CharacterCheck::Outcome refusalOutcome(int status, const QString &words)
{
    using Outcome = ConvaiService::CharacterCheck::Outcome;
    // Matches "API key", "api_key", "api-key" and "apikey".
    static const QRegularExpression key(QStringLiteral("api[ _-]?key"), QRegularExpression::CaseInsensitiveOption);
    // The word boundary stands only in front, so "plans" and "upgraded" match while "explanation"
    // does not.
    static const QRegularExpression plan(QStringLiteral("\\b(plan|subscription|upgrade)"),
                                         QRegularExpression::CaseInsensitiveOption);
    // The broadest pattern, matching "character" and "charID" but also "charge", which is why it
    // is tried last.
    static const QRegularExpression character(QStringLiteral("char"), QRegularExpression::CaseInsensitiveOption);
    // A server error may name the character too; its words are no verdict.
    if (status >= 400 && status < 500) {
        // The order settles texts that match twice: "Invalid API key for this character" is
        // WrongKey, and "Upgrade your plan to use the character API" is NoApiAccess rather than
        // UnknownCharacter.
        if (words.contains(key))
            return Outcome::WrongKey;
        if (words.contains(plan))
            return Outcome::NoApiAccess;
        if (words.contains(character))
            return Outcome::UnknownCharacter;
    }
    // Reached when the words decide nothing. A 403 that mentions a plan has already returned
    // NoApiAccess; a bare 403 is WrongKey, and a 500 or a 200 without a name is OtherAnswer.
    switch (status) {
    case 401:
    case 403:
        return Outcome::WrongKey;
    case 404:
        return Outcome::UnknownCharacter;
    default:
        return Outcome::OtherAnswer;
    }
}

} // namespace

QCoro::Task<ConvaiService::CharacterCheck> ConvaiService::checkCharacter(QString apiKey, QString characterId,
                                                                         std::chrono::milliseconds limit)
{
    const auto self = shared_from_this();
    CharacterCheck check;
    QNetworkRequest request = HttpClient::request(m_apiBase.resolved(QUrl(QStringLiteral("/character/get"))));
    request.setRawHeader("CONVAI-API-KEY", apiKey.toUtf8());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    // HTTP/2 has no reason phrase, and an unexpected answer is shown with the server's own.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Built through QJsonObject so that quotes or backslashes in a typed ID are escaped and the
    // body stays valid JSON.
    QJsonObject lookup;
    lookup.insert(QStringLiteral("charID"), characterId);
    QByteArray body = QJsonDocument(lookup).toJson(QJsonDocument::Compact);
    const HttpClient::Limits limits{limit, limit, maxCheckReplyBytes};
    HttpClient::Response response;
    // The size handler has to come before the general one, which would report an oversized answer
    // as NoConnection. Both leave the status at 0, since no response was returned.
    try {
        // The bodies of refusals are wanted here, because errorWords takes Convai's explanation
        // from them; exchangeTurn reports only the status and reason.
        response =
            co_await HttpClient::post(std::move(request), std::move(body), limits, HttpClient::OtherStatusBody::Read);
    } catch (const HttpClient::ReplyTooLarge &caught) {
        // An answer came: the connection is not what failed.
        check.outcome = CharacterCheck::Outcome::OtherAnswer;
        check.detail = failureText(caught);
        co_return check;
    } catch (const std::exception &caught) {
        // Any other exception from the exchange ends here, a timeout included.
        check.outcome = CharacterCheck::Outcome::NoConnection;
        check.detail = failureText(caught);
        co_return check;
    }
    check.status = response.status;
    check.reason = response.reason;
    auto parse = [body = response.body, contentType = response.contentType] {
        // Caught inside the lambda, so a body that cannot be parsed turns into an empty object
        // instead of an exception out of checkCharacter.
        try {
            return ConvaiReply::parse(body, contentType);
        } catch (const std::exception &) {
            return QJsonObject(); // not JSON: only the status tells what happened
        }
    };
    const QJsonObject reply = co_await HttpClient::decodeBody(response.body.size(), std::move(parse));
    if (response.status == 200) {
        // Status 200 alone does not prove the character exists: the name must be there as a JSON
        // string. Otherwise control falls through to refusalOutcome, which answers OtherAnswer for
        // 200.
        if (const QJsonValue name = reply.value(QStringLiteral("character_name")); name.isString()) {
            check.outcome = CharacterCheck::Outcome::Found;
            check.characterName = name.toString();
            co_return check;
        }
    }
    check.outcome = refusalOutcome(response.status, errorWords(reply));
    co_return check;
}

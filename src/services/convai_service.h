// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/character_map_codec.h"
#include "services/endpoints.h"
#include "services/preference_keys.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <chrono>
#include <memory>

/// The Convai side of the program: the stored Convai settings and study switches,
/// the character registry, and the conversation with the current character.
///
/// Each screen makes its own service (always through std::make_shared) and drops
/// it with itself. Operations that wait keep the service alive until they finish,
/// so a reply that arrives after its screen has gone never touches freed memory.
class ConvaiService : public std::enable_shared_from_this<ConvaiService>
{
public:
    /// `apiBase` is the Convai API host; the program always uses the fixed one.
    /// A conversation turn whose server stays silent for `transferTimeout` fails.
    explicit ConvaiService(QUrl apiBase = Endpoints::convaiApi(),
                           std::chrono::milliseconds transferTimeout = std::chrono::seconds(60));

    /// A turn whose reply has not fully arrived this long after sending fails,
    /// however steadily its bytes come.
    static constexpr std::chrono::milliseconds exchangeLimit = std::chrono::seconds(60);
    /// A reply body larger than this is refused unread.
    static constexpr qint64 maxReplyBytes = 4 * 1024 * 1024;
    /// Shortens the whole-turn limit of services made from now on, so tests of
    /// a dripping server need not wait a minute.
    static void setExchangeLimitForTests(std::chrono::milliseconds limit);

    QString apiKey() const { return m_apiKey; }
    QString characterId() const { return m_characterId; }
    QString sessionId() const { return m_sessionId; }

    // Settings.
    QCoro::Task<> loadSettings();
    QCoro::Task<> saveSettings(QString apiKey, QString characterId);
    /// Both values non-empty, as held (no trimming, no store access).
    bool isConfigured() const;
    QCoro::Task<bool> isSupervisedModeEnabled();
    QCoro::Task<> setSupervisedModeEnabled(bool enabled);
    QCoro::Task<bool> isTimedExperimentEnabled();
    QCoro::Task<> setTimedExperimentEnabled(bool enabled);
    QCoro::Task<int> getExperimentDurationMinutes();
    QCoro::Task<> setExperimentDurationMinutes(int minutes);

    // Character registry.
    QCoro::Task<QStringList> getSavedCharacters();
    QCoro::Task<> saveCharacter(QString characterId);
    QCoro::Task<> removeCharacter(QString characterId);
    QCoro::Task<> renameCharacterId(QString oldId, QString newId);
    QCoro::Task<OrderedTextMap> getAllCharacterNames();
    QCoro::Task<QString> getCharacterName(QString characterId);
    QCoro::Task<> setCharacterName(QString characterId, QString name);
    QCoro::Task<QString> getCharacterInitialPrompt(QString characterId);
    QCoro::Task<> setCharacterInitialPrompt(QString characterId, QString prompt);
    /// Writes an empty value of the right kind over one of the three registry keys,
    /// for a page that could not read it and is told to save over it.
    static QCoro::Task<> clearRegistryKey(PreferenceKey key);

    // Conversation.
    /// Sends one turn and yields the character's reply text.
    QCoro::Task<QString> sendMessage(QString text);
    /// The next turn opens a new Convai conversation; a reply still coming
    /// for the old one no longer changes the session.
    void resetSession();

    // Checking a setup.
    /// What Convai's character API said about a key and a character ID.
    struct CharacterCheck {
        enum class Outcome {
            Found,
            WrongKey,
            UnknownCharacter,
            /// The key works, but its plan does not include the character API.
            NoApiAccess,
            /// No answer: the connection failed or the time ran out.
            NoConnection,
            OtherAnswer,
        };
        Outcome outcome = Outcome::OtherAnswer;
        /// Found: the character's name as Convai has it.
        QString characterName;
        /// The answer's status and reason phrase, when there was an answer.
        int status = 0;
        QString reason;
        /// NoConnection: the platform's words for what went wrong; OtherAnswer
        /// without a status: why the answer was not taken (too large).
        QString detail;
    };
    /// Looks the character up in Convai's character API with the given key and
    /// ID (not the stored ones). Never raises: every failure is an outcome.
    /// `limit` bounds both the silence and the whole exchange.
    QCoro::Task<CharacterCheck> checkCharacter(QString apiKey, QString characterId, std::chrono::milliseconds limit);

private:
    QCoro::Task<OrderedTextMap> _getCharacterNamesMap();
    QCoro::Task<OrderedTextMap> _getCharacterInitialPromptsMap();
    QCoro::Task<> _setCharacterNamesMap(OrderedTextMap map);
    QCoro::Task<> _setCharacterInitialPromptsMap(OrderedTextMap map);
    /// One request and its decoded reply; sendMessage wraps whatever this throws.
    QCoro::Task<QString> exchangeTurn(QString text);

    QUrl m_apiBase;
    std::chrono::milliseconds m_transferTimeout;
    std::chrono::milliseconds m_exchangeLimit;
    QString m_apiKey;
    QString m_characterId;
    QString m_sessionId = QStringLiteral("-1");
    // Bumped by resetSession: a reply to a turn sent before it must not
    // reopen the conversation that was left, nor close the new one.
    quint64 m_sessionEpoch = 0;
};

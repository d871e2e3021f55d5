// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// What a researcher has stored before a participant sits down: the Convai key
/// and the character, so the chat page can take turns.
struct StudySetup {
    QString apiKey = QStringLiteral("key-1");
    QString characterId = QStringLiteral("abc");
    /// Also in the saved characters that the settings page lists.
    bool listCharacter = true;
    /// The listed character's name; none when empty.
    QString characterName;
    /// Also has the conversations kept in logs.
    bool saveConversations = false;

    /// Writes it through the preference store.
    void write() const;
};

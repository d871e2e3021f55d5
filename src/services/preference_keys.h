// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>

/// One stored preference: its key, the kind of value it holds, whether it lives
/// in the credential store, and what a reader assumes while it is absent.
/// Only the default that matches the kind means anything.
struct PreferenceKey {
    enum class Kind { Text, Flag, Number, TextList };

    const char *name;
    Kind kind;
    bool secret = false;
    /// Shown, saved and cleared by the settings page's form.
    bool form = false;
    /// A rule of the study that the chat page obeys: read at each load of the
    /// page, which takes no turn while it cannot be read.
    bool study = false;
    /// A text saved in capitals (a language code).
    bool upperCase = false;
    const char *defaultText = "";
    bool defaultFlag = false;
    int defaultNumber = 0;

    QString key() const { return QLatin1String(name); }
    QString textDefault() const { return QLatin1String(defaultText); }
    /// The default of the key's kind: QString, bool, qint64 or QStringList.
    QVariant defaultValue() const
    {
        switch (kind) {
        case Kind::Text:
            return textDefault();
        case Kind::Flag:
            return defaultFlag;
        case Kind::Number:
            return qint64(defaultNumber);
        case Kind::TextList:
            return QStringList();
        }
        return {};
    }
};

/// Every key the program stores. Each key is declared here and nowhere else:
/// services, pages and tests name these, never the text of a key.
namespace Preferences {

using Kind = PreferenceKey::Kind;

// Convai.
inline constexpr PreferenceKey apiKey{.name = "api_key", .kind = Kind::Text, .secret = true, .form = true};
inline constexpr PreferenceKey characterId{.name = "character_id", .kind = Kind::Text, .form = true};

// Character registry.
inline constexpr PreferenceKey savedCharacters{.name = "saved_characters", .kind = Kind::TextList};
inline constexpr PreferenceKey characterNames{.name = "character_names_json", .kind = Kind::Text};
inline constexpr PreferenceKey characterInitialPrompts{.name = "character_initial_prompts_json", .kind = Kind::Text};

// Study.
inline constexpr PreferenceKey saveConversations{.name = "save_conversations", .kind = Kind::Flag, .form = true};
inline constexpr PreferenceKey analysisData{.name = "analysis_data", .kind = Kind::Flag, .form = true};
inline constexpr PreferenceKey supervisedMode{
    .name = "supervised_mode", .kind = Kind::Flag, .form = true, .study = true};
inline constexpr PreferenceKey timedExperimentEnabled{
    .name = "timed_experiment_enabled", .kind = Kind::Flag, .form = true, .study = true};
inline constexpr PreferenceKey experimentDurationMinutes{
    .name = "experiment_duration_minutes", .kind = Kind::Number, .form = true, .study = true, .defaultNumber = 5};
// The researcher PIN's digest sits beside the API keys: it is no key to a
// service, but a participant must not be able to read it from a file.
inline constexpr PreferenceKey researcherPin{.name = "researcher_pin", .kind = Kind::Text, .secret = true};
inline constexpr PreferenceKey researcherPinSet{.name = "researcher_pin_set", .kind = Kind::Flag};
// Kept in the store so that a restart or a second copy of the program goes on
// counting instead of granting fresh tries. The end is in milliseconds since
// the epoch (UTC).
inline constexpr PreferenceKey researcherPinWrongTries{.name = "researcher_pin_wrong_tries", .kind = Kind::Number};
inline constexpr PreferenceKey researcherPinLockedUntil{.name = "researcher_pin_locked_until", .kind = Kind::Number};
// Lock-outs since the last right PIN: each one lasts twice as long as the one before.
inline constexpr PreferenceKey researcherPinLockOuts{.name = "researcher_pin_lock_outs", .kind = Kind::Number};

// DeepL.
inline constexpr PreferenceKey deeplEnabled{.name = "deepl_enabled", .kind = Kind::Flag, .form = true};
inline constexpr PreferenceKey deeplApiKey{.name = "deepl_api_key", .kind = Kind::Text, .secret = true, .form = true};
inline constexpr PreferenceKey deeplUseFree{
    .name = "deepl_use_free", .kind = Kind::Flag, .form = true, .defaultFlag = true};
inline constexpr PreferenceKey deeplSourceLang{
    .name = "deepl_source_lang", .kind = Kind::Text, .form = true, .upperCase = true, .defaultText = "AUTO"};
inline constexpr PreferenceKey deeplTargetLang{
    .name = "deepl_target_lang", .kind = Kind::Text, .form = true, .upperCase = true, .defaultText = "EN"};

// The program's own texts: a code of InterfaceLanguage::available(), or empty
// for the system's language.
inline constexpr PreferenceKey interfaceLanguage{.name = "interface_language", .kind = Kind::Text, .form = true};

/// Every key above. The store takes its secret keys from here, so a secret
/// left out would be written to the preference file.
inline constexpr std::array all{
    &apiKey,
    &characterId,
    &savedCharacters,
    &characterNames,
    &characterInitialPrompts,
    &saveConversations,
    &analysisData,
    &supervisedMode,
    &timedExperimentEnabled,
    &experimentDurationMinutes,
    &researcherPin,
    &researcherPinSet,
    &researcherPinWrongTries,
    &researcherPinLockedUntil,
    &researcherPinLockOuts,
    &deeplEnabled,
    &deeplApiKey,
    &deeplUseFree,
    &deeplSourceLang,
    &deeplTargetLang,
    &interfaceLanguage,
};

} // namespace Preferences

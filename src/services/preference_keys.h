// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <type_traits>

/// One stored preference: its key, the kind of value it holds, whether it lives
/// in the credential store, and what a reader assumes while it is absent.
/// Only the default that matches the kind means anything.
struct PreferenceKey {
    enum class Kind { Text, Flag, Number, TextList };

    const char *name;
    Kind kind;
    /// Shown, saved and cleared by the settings page's form: a setting of
    /// `PARLAVOX_SETTINGS`, and so a typed property of `Settings`.
    bool form = false;
    bool secret = false;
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

/// The kind a setting of C++ type `T` is stored as.
template<typename T>
constexpr PreferenceKey::Kind preferenceKindOf()
{
    if constexpr (std::is_same_v<T, bool>)
        return PreferenceKey::Kind::Flag;
    else if constexpr (std::is_same_v<T, int>)
        return PreferenceKey::Kind::Number;
    else if constexpr (std::is_same_v<T, QStringList>)
        return PreferenceKey::Kind::TextList;
    else
        return PreferenceKey::Kind::Text;
}

// clang-format off
/// The settings a researcher edits on the settings page, one line each: the
/// C++ type (QString, bool or int), the name (of the key's constant in
/// `Preferences` and of the typed property of `Settings`), the same name
/// capitalised (its setter is `set` and this), the key in the preference file
/// (lower snake case, never changed once released), then what else holds:
/// `.secret` (kept in the credential store), `.study` (a rule the chat page
/// obeys), `.upperCase`, and a default other than empty, off or 0.
#define PARLAVOX_SETTINGS(X) \
    X(QString, apiKey, ApiKey, "api_key", .secret = true) \
    X(QString, characterId, CharacterId, "character_id") \
    X(bool, saveConversations, SaveConversations, "save_conversations") \
    X(bool, analysisData, AnalysisData, "analysis_data") \
    X(bool, supervisedMode, SupervisedMode, "supervised_mode", .study = true) \
    X(bool, timedExperimentEnabled, TimedExperimentEnabled, "timed_experiment_enabled", .study = true) \
    X(int, experimentDurationMinutes, ExperimentDurationMinutes, "experiment_duration_minutes", .study = true, \
      .defaultNumber = 5) \
    /* Participant messages in a session, the last one's reply included; 0 for no limit. */ \
    X(int, turnLimit, TurnLimit, "turn_limit", .study = true) \
    /* The least time from a message's send to its reply's showing, whatever the server's speed; 0 for none. */ \
    X(int, minimumReplySeconds, MinimumReplySeconds, "minimum_reply_seconds", .study = true) \
    /* Shown when a session ends; empty for the program's own thanks. */ \
    X(QString, endText, EndText, "end_text", .study = true) \
    /* A questionnaire's address with {participant} and {condition}, offered at the end; empty for none. */ \
    X(QString, questionnaireLink, QuestionnaireLink, "questionnaire_link", .study = true) \
    X(bool, deeplEnabled, DeeplEnabled, "deepl_enabled") \
    X(QString, deeplApiKey, DeeplApiKey, "deepl_api_key", .secret = true) \
    X(bool, deeplUseFree, DeeplUseFree, "deepl_use_free", .defaultFlag = true) \
    X(QString, deeplSourceLang, DeeplSourceLang, "deepl_source_lang", .upperCase = true, .defaultText = "AUTO") \
    X(QString, deeplTargetLang, DeeplTargetLang, "deepl_target_lang", .upperCase = true, .defaultText = "EN") \
    /* The program's own texts: a code of InterfaceLanguage::available(), or empty for the system's language. */ \
    X(QString, interfaceLanguage, InterfaceLanguage, "interface_language")
// clang-format on

/// Every key the program stores. Each key is declared here and nowhere else:
/// services, pages and tests name these, never the text of a key.
namespace Preferences {

using Kind = PreferenceKey::Kind;

#define PARLAVOX_SETTING_KEY(Type, property, Property, keyName, ...) \
    inline constexpr PreferenceKey property{                         \
        .name = keyName, .kind = preferenceKindOf<Type>(), .form = true, __VA_ARGS__};
PARLAVOX_SETTINGS(PARLAVOX_SETTING_KEY)
#undef PARLAVOX_SETTING_KEY

// Character registry.
inline constexpr PreferenceKey savedCharacters{.name = "saved_characters", .kind = Kind::TextList};
inline constexpr PreferenceKey characterNames{.name = "character_names_json", .kind = Kind::Text};
inline constexpr PreferenceKey characterInitialPrompts{.name = "character_initial_prompts_json", .kind = Kind::Text};

// Study lock.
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

#define PARLAVOX_SETTING_ADDRESS(Type, property, ...) &property,
/// Every key above. The store takes its secret keys from here, so a secret
/// left out would be written to the preference file.
// clang-format off
inline constexpr std::array all{
    PARLAVOX_SETTINGS(PARLAVOX_SETTING_ADDRESS)
    &savedCharacters,
    &characterNames,
    &characterInitialPrompts,
    &researcherPin,
    &researcherPinSet,
    &researcherPinWrongTries,
    &researcherPinLockedUntil,
    &researcherPinLockOuts,
};
// clang-format on
#undef PARLAVOX_SETTING_ADDRESS

} // namespace Preferences

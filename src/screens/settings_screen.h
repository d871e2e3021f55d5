// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screens/page_state.h"
#include "screens/settings.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QStringList>
#include <QVariantMap>
#include <memory>

class CharacterPanelState;
class ConvaiService;
class StorageService;

/// State of the settings page: every stored setting as an editable form, the
/// current character's name and prompt, the study lock, and the reset and
/// log-folder tools. The character registry card has its own state,
/// `characterPanel`.
///
/// Edits change only this object; `_saveSettings` stores the whole form, every
/// setting of `PARLAVOX_SETTINGS`, in one step. The study lock and the reset
/// act on the store at once. Dialogs are the
/// view's: the state asks for them with a signal and takes the answer back
/// through an invokable, so every rule stays here.
class SettingsScreenState : public PageState, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    /// The stored settings being edited (`form.apiKey`, `form.supervisedMode`, ...).
    Q_PROPERTY(Settings *form READ form CONSTANT)
    /// The "Character Management" card.
    Q_PROPERTY(CharacterPanelState *characterPanel READ characterPanel CONSTANT)
    // The current character's fields, bound both ways with their fields.
    Q_PROPERTY(QString characterNameController MEMBER _characterNameController NOTIFY characterNameControllerChanged)
    Q_PROPERTY(QString initialPromptController MEMBER _initialPromptController NOTIFY initialPromptControllerChanged)
    Q_PROPERTY(bool showApiKey MEMBER _showApiKey NOTIFY showApiKeyChanged)
    /// Whether the gear asks for the researcher's PIN before this page opens.
    Q_PROPERTY(bool researcherPinSet READ researcherPinSet NOTIFY researcherPinSetChanged)
    /// The new PIN and its repetition; never filled from the store.
    Q_PROPERTY(QString researcherPinController MEMBER _researcherPinController NOTIFY researcherPinControllerChanged)
    Q_PROPERTY(QString researcherPinRepeatController MEMBER _researcherPinRepeatController NOTIFY
                   researcherPinRepeatControllerChanged)
    /// Until a load has succeeded the form holds defaults, not the stored values,
    /// and saving it would write those over the researcher's settings.
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadStateChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadStateChanged)
    /// Why the form could not be loaded; empty once it has been.
    Q_PROPERTY(QString loadFailure READ loadFailure NOTIFY loadStateChanged)

    /// The host name that the free-tier check box names.
    Q_PROPERTY(QString deeplFreeHost READ deeplFreeHost CONSTANT)
    /// The platform's fixed-pitch family, for IDs, paths and the log sample.
    Q_PROPERTY(QString monospaceFamily READ monospaceFamily CONSTANT)

public:
    explicit SettingsScreenState(QObject *parent = nullptr);
    ~SettingsScreenState() override;

    Settings *form() const { return _form; }
    CharacterPanelState *characterPanel() const { return _characterPanel; }
    bool loaded() const { return _loaded; }
    bool researcherPinSet() const { return _researcherPinSet; }
    bool loading() const { return _loading; }
    QString loadFailure() const { return _loaded ? QString() : _loadFailure; }
    static QString deeplFreeHost();
    static QString monospaceFamily();

    void classBegin() override { }
    void componentComplete() override;

    /// DeepL's source codes with "AUTO" in front when `includeAuto` is set (the
    /// source choices), otherwise its target codes (the target choices).
    Q_INVOKABLE static QStringList _deeplLanguageCodes(bool includeAuto = false);
    /// The interface language choices' stored codes, the system's first, and
    /// the languages' own names in the same order after "System".
    Q_INVOKABLE static QStringList _interfaceLanguageCodes();
    Q_INVOKABLE static QStringList _interfaceLanguageNames();
    /// The duration drop-down's entries: the fixed choices, plus the value
    /// shown when it is none of them, so that it can still be shown.
    Q_INVOKABLE static QList<int> _experimentDurationChoices(int minutes);
    /// The turn limit drop-down's entries, 0 (no limit) first, the same way.
    Q_INVOKABLE static QList<int> _turnLimitChoices(int limit);
    /// The minimum reply time drop-down's entries in seconds, 0 (none) first.
    Q_INVOKABLE static QList<int> _minimumReplyChoices(int seconds);

    /// Fills the whole form from the store (not waited for).
    Q_INVOKABLE void _loadSettings();
    /// Stores the whole form; asks for a fresh chat when both Convai values are set.
    Q_INVOKABLE void _saveSettings();

    // The current character.
    /// Makes the character the form's current one and fills its name and prompt.
    Q_INVOKABLE void _selectCharacter(const QString &id);
    /// Fills the current character's name and prompt fields from the registry.
    Q_INVOKABLE void _applySelectedCharacterChange();

    // Study lock; each acts on the store at once, like the character panel.
    /// "Set PIN": stores the new PIN when both fields agree.
    Q_INVOKABLE void _setResearcherPin();
    /// "Remove PIN": the settings open without a PIN again.
    Q_INVOKABLE void _removeResearcherPin();

    // Reset and data.
    /// Asks the view for the confirmation; `_confirmResetAllData` is its "Reset All".
    Q_INVOKABLE void _resetAllData();
    Q_INVOKABLE void _confirmResetAllData();
    /// Looks up the log folder and asks the view to show it.
    Q_INVOKABLE void _showChatDirectory();
    Q_INVOKABLE void _copyChatDirectory(const QString &path);
    /// Creates the log folder if need be and opens it in the system's file manager.
    Q_INVOKABLE void _openChatDirectory(const QString &path);
    /// "Back": asks the view to pop this page.
    Q_INVOKABLE void _goBack();

Q_SIGNALS:
    void characterNameControllerChanged();
    void initialPromptControllerChanged();
    /// A load of the form from the store has finished (and was applied).
    void settingsLoaded();
    void showApiKeyChanged();
    void researcherPinSetChanged();
    void researcherPinControllerChanged();
    void researcherPinRepeatControllerChanged();
    void loadStateChanged();

    /// A save stored both Convai values: the page gives way to a new chat.
    void chatRequested();
    void resetConfirmationRequested();
    void chatDirectoryReady(const QString &path);
    void backRequested();

private:
    QCoro::Task<> loadSettingsTask();
    QCoro::Task<> saveSettingsTask();
    /// Shows the program's texts in the saved language from now on, the open pages included.
    void showInterfaceLanguage(const QString &code);
    QCoro::Task<> selectCharacterTask(QString id);
    QCoro::Task<> applySelectedCharacterChangeTask();
    QCoro::Task<> resetAllDataTask();
    QCoro::Task<> setResearcherPinTask(QString pin);
    QCoro::Task<> removeResearcherPinTask();
    QCoro::Task<> showChatDirectoryTask();

    void setLoadState(bool loading, bool loaded);
    void reportLoadFailures(const QStringList &failures);
    QString currentCharacterId() const { return _form->text(Preferences::characterId).trimmed(); }
    void clearForm();

    Settings *_form;
    QString _characterNameController;
    QString _initialPromptController;
    std::shared_ptr<ConvaiService> _convaiService;
    std::shared_ptr<StorageService> _storageService;
    CharacterPanelState *_characterPanel;
    bool _showApiKey = false;
    bool _researcherPinSet = false;
    QString _researcherPinController;
    QString _researcherPinRepeatController;
    bool _loading = false;
    bool _loaded = false;
    /// A save is running; a second press of "Save Settings" does nothing.
    bool _saving = false;
    /// Keys the last load found holding another kind; saving may write over them.
    QList<PreferenceKey> _unreadableKeys;
    QStringList _reportedLoadFailures;
    /// Why the form could not be loaded, while it cannot.
    QString _loadFailure;
};

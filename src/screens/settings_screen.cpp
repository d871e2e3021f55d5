// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/settings_screen.h"

#include "app/notifier.h"
#include "platform/durable_file.h"
#include "screens/assign_if_changed.h"
#include "services/convai_service.h"
#include "services/deepl_service.h"
#include "services/endpoints.h"
#include "services/failure.h"
#include "services/log_backlog.h"
#include "services/preference_keys.h"
#include "services/preference_store.h"
#include "services/start_detached.h"
#include "services/storage_service.h"
#include "services/study_lock.h"

#include <QClipboard>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace {

const QList<int> kExperimentDurations{1, 2, 3, 5, 10, 15, 20, 30};

PreferenceStore &store()
{
    return PreferenceStore::instance();
}

// A panel or load step that fails is not the user's business, but a developer
// reading the console should still learn why the form did not change.
QCoro::Task<> logFailure(QCoro::Task<> task, QString what)
{
    try {
        co_await std::move(task);
    } catch (const std::exception &e) {
        qDebug().noquote() << what << failureText(e);
    }
}

void runLogged(QCoro::Task<> task, const char *what)
{
    startDetached(logFailure(std::move(task), QString::fromLatin1(what)));
}

// Only the names the log writer produces: chat_<participant>_<date>.txt and
// its translated copy chat_<participant>_<date>.<lang>.txt. Anything else the
// user keeps in the folder is theirs.
bool isLogFileName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^chat_.+_\d+-\d{2}-\d{2}(\.[^.]+)?\.txt$)"));
    return pattern.match(name).hasMatch();
}

/// Deletes the log files in the folder with the notes the writer keeps for
/// them, then the folder if nothing else is in it. Goes on past a file it cannot
/// delete, and yields the platform's complaint about the first such file.
QString deleteLogFiles(const QString &folderPath)
{
    QDir folder(folderPath);
    if (!folder.exists())
        return {};
    QStringList refused;
    const QStringList files = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : files) {
        if (!isLogFileName(name))
            continue;
        for (const QString &path : {DurableFile::notePath(folder.filePath(name)), folder.filePath(name)}) {
            QFile file(path);
            if (file.exists() && !file.remove())
                refused.append(file.fileName() + QStringLiteral(": ") + file.errorString());
        }
    }
    if (!refused.isEmpty())
        return refused.size() == 1 ? refused.first()
                                   : QCoreApplication::translate("SettingsScreenState", "%1 (and %2 more)")
                                         .arg(refused.first())
                                         .arg(refused.size() - 1);
    if (folder.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        QDir().rmdir(folderPath);
    return {};
}

// What one load of the form could not read. A key holding another kind is shown
// with its default and may be saved over; a secret that could not be read
// (the credential store failed) leaves nothing that is safe to save.
struct LoadReport {
    QStringList failures;
    QStringList unreadableKeys;
    bool secretUnreadable = false;
};

void noteUnreadable(LoadReport &report, const QString &key, const std::exception &e)
{
    // Both secrets fail alike when the credential store does: say it once.
    if (!report.failures.contains(failureText(e)))
        report.failures.append(failureText(e));
    if (PreferenceStore::isSecretKey(key))
        report.secretUnreadable = true;
    else
        report.unreadableKeys.append(key);
}

template<typename T>
QCoro::Task<T> readOr(QCoro::Task<T> read, QString key, LoadReport &report, T fallback = T())
{
    try {
        co_return co_await std::move(read);
    } catch (const std::exception &e) {
        noteUnreadable(report, key, e);
        co_return fallback;
    }
}

template<typename T>
QCoro::Task<T> readOr(QCoro::Task<std::optional<T>> read, QString key, LoadReport &report, T fallback = T())
{
    try {
        const std::optional<T> value = co_await std::move(read);
        co_return value.value_or(fallback);
    } catch (const std::exception &e) {
        noteUnreadable(report, key, e);
        co_return fallback;
    }
}

QCoro::Task<QString> readText(const PreferenceKey &preference, LoadReport &report)
{
    return readOr(store().text(preference.key()), preference.key(), report, preference.textDefault());
}

QCoro::Task<bool> readFlag(const PreferenceKey &preference, LoadReport &report)
{
    return readOr(store().boolean(preference.key()), preference.key(), report, preference.defaultFlag);
}

QVariantMap toVariantMap(const OrderedTextMap &map)
{
    QVariantMap result;
    for (const auto &[key, value] : map)
        result.insert(key, value);
    return result;
}

} // namespace

SettingsScreenState::SettingsScreenState(QObject *parent)
    : QObject(parent)
    , _convaiService(std::make_shared<ConvaiService>())
    , _storageService(std::make_shared<StorageService>())
    , _savedCharacterModel(new CharacterListModel(this))
{
}

SettingsScreenState::~SettingsScreenState() = default;

void SettingsScreenState::componentComplete()
{
    _loadSettings();
}

void SettingsScreenState::setDeeplSourceLang(const QString &code)
{
    const QString value = code.isEmpty() ? Preferences::deeplSourceLang.textDefault() : code.toUpper();
    setText(_deeplSourceLang, value, &SettingsScreenState::deeplSourceLangChanged);
}

void SettingsScreenState::setDeeplTargetLang(const QString &code)
{
    const QString value = code.isEmpty() ? Preferences::deeplTargetLang.textDefault() : code.toUpper();
    setText(_deeplTargetLang, value, &SettingsScreenState::deeplTargetLangChanged);
}

void SettingsScreenState::setExperimentDurationMinutes(int minutes)
{
    // The drop-down reports "no choice" as a non-positive value; that changes nothing.
    if (minutes <= 0 || minutes == _experimentDurationMinutes)
        return;
    _experimentDurationMinutes = minutes;
    Q_EMIT experimentDurationMinutesChanged();
}

QList<int> SettingsScreenState::experimentDurationChoices() const
{
    QList<int> choices = kExperimentDurations;
    if (!choices.contains(_experimentDurationMinutes)) {
        choices.append(_experimentDurationMinutes);
        std::sort(choices.begin(), choices.end());
    }
    return choices;
}

QString SettingsScreenState::deeplFreeHost()
{
    return Endpoints::deeplFreeApi().host();
}

QString SettingsScreenState::monospaceFamily()
{
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

QStringList SettingsScreenState::_deeplLanguageCodes(bool includeAuto)
{
    return includeAuto ? DeepLService::sourceLanguageCodes() : DeepLService::targetLanguageCodes();
}

void SettingsScreenState::setText(QString &field, const QString &value, void (SettingsScreenState::*changed)())
{
    if (assignIfChanged(field, value))
        Q_EMIT(this->*changed)();
}

void SettingsScreenState::setFlag(bool &field, bool value, void (SettingsScreenState::*changed)())
{
    if (assignIfChanged(field, value))
        Q_EMIT(this->*changed)();
}

// ---- Loading and saving ----------------------------------------------------

void SettingsScreenState::_loadSettings()
{
    runLogged(loadSettingsTask(), "Loading settings failed:");
}

QCoro::Task<> SettingsScreenState::loadSettingsTask()
{
    QPointer guard(this);
    const auto convai = _convaiService;
    const auto storage = _storageService;
    if (!_loaded)
        setLoadState(true, false);

    LoadReport report;
    QString apiKey;
    QString characterId;
    bool convaiLoaded = true;
    try {
        co_await convai->loadSettings();
        apiKey = convai->apiKey();
        characterId = convai->characterId();
    } catch (const std::exception &) {
        convaiLoaded = false;
    }
    if (!convaiLoaded) {
        // Read the two keys one by one, to learn which of them is at fault.
        apiKey = co_await readText(Preferences::apiKey, report);
        characterId = co_await readText(Preferences::characterId, report);
    }
    const bool saveConversations =
        co_await readOr(storage->isSavingEnabled(), Preferences::saveConversations.key(), report);
    const QStringList savedCharacters =
        co_await readOr(convai->getSavedCharacters(), Preferences::savedCharacters.key(), report);
    const bool supervisedMode =
        co_await readOr(convai->isSupervisedModeEnabled(), Preferences::supervisedMode.key(), report);
    const bool timedExperimentEnabled =
        co_await readOr(convai->isTimedExperimentEnabled(), Preferences::timedExperimentEnabled.key(), report);
    const int experimentDurationMinutes =
        co_await readOr(convai->getExperimentDurationMinutes(), Preferences::experimentDurationMinutes.key(), report,
                        Preferences::experimentDurationMinutes.defaultNumber);
    const OrderedTextMap characterNames =
        co_await readOr(convai->getAllCharacterNames(), Preferences::characterNames.key(), report);
    const QString initialPrompt = co_await readOr(convai->getCharacterInitialPrompt(characterId),
                                                  Preferences::characterInitialPrompts.key(), report);

    const bool deeplEnabled = co_await readFlag(Preferences::deeplEnabled, report);
    const QString deeplApiKey = co_await readText(Preferences::deeplApiKey, report);
    const bool deeplUseFree = co_await readFlag(Preferences::deeplUseFree, report);
    const QString deeplSourceLang = co_await readText(Preferences::deeplSourceLang, report);
    const QString deeplTargetLang = co_await readText(Preferences::deeplTargetLang, report);
    const bool researcherPinSet = co_await StudyLock::isSet();
    if (!guard)
        co_return;
    if (_current)
        reportLoadFailures(report.failures);
    else
        _pendingLoadFailures = report.failures;
    // A secret that could not be read would be saved as empty: the form stays as it was.
    if (report.secretUnreadable) {
        _loadFailure = report.failures.join(QStringLiteral("; "));
        setLoadState(false, _loaded);
        co_return;
    }
    _unreadableKeys = report.unreadableKeys;

    setText(_apiKeyController, apiKey, &SettingsScreenState::apiKeyControllerChanged);
    setText(_characterIdController, characterId, &SettingsScreenState::characterIdControllerChanged);
    setFlag(_saveConversations, saveConversations, &SettingsScreenState::saveConversationsChanged);
    setSavedCharacters(savedCharacters);
    setFlag(_supervisedMode, supervisedMode, &SettingsScreenState::supervisedModeChanged);
    setFlag(_timedExperimentEnabled, timedExperimentEnabled, &SettingsScreenState::timedExperimentEnabledChanged);
    if (_experimentDurationMinutes != experimentDurationMinutes) {
        _experimentDurationMinutes = experimentDurationMinutes;
        Q_EMIT experimentDurationMinutesChanged();
    }
    setCharacterNames(toVariantMap(characterNames));
    setText(_initialPromptController, initialPrompt, &SettingsScreenState::initialPromptControllerChanged);
    setFlag(_deeplEnabled, deeplEnabled, &SettingsScreenState::deeplEnabledChanged);
    setText(_deeplApiKeyController, deeplApiKey, &SettingsScreenState::deeplApiKeyControllerChanged);
    setFlag(_deeplUseFree, deeplUseFree, &SettingsScreenState::deeplUseFreeChanged);
    // Stored codes are shown as stored; only saving upper-cases them.
    setText(_deeplSourceLang, deeplSourceLang, &SettingsScreenState::deeplSourceLangChanged);
    setText(_deeplTargetLang, deeplTargetLang, &SettingsScreenState::deeplTargetLangChanged);
    setFlag(_researcherPinSet, researcherPinSet, &SettingsScreenState::researcherPinSetChanged);

    const QString currentName = _characterNames.value(_characterIdController.trimmed()).toString();
    setText(_characterNameController, currentName, &SettingsScreenState::characterNameControllerChanged);
    setLoadState(false, true);
    Q_EMIT settingsLoaded();
}

void SettingsScreenState::setCurrent(bool current)
{
    if (current == _current)
        return;
    _current = current;
    Q_EMIT currentChanged();
    if (_current)
        reportLoadFailures(std::exchange(_pendingLoadFailures, QStringList()));
}

void SettingsScreenState::setLoadState(bool loading, bool loaded)
{
    if (loading == _loading && loaded == _loaded)
        return;
    _loading = loading;
    _loaded = loaded;
    Q_EMIT loadStateChanged();
}

// Each distinct failure is shown once per page, not again at every reload.
void SettingsScreenState::reportLoadFailures(const QStringList &failures)
{
    QStringList fresh;
    for (const QString &failure : failures) {
        if (!_reportedLoadFailures.contains(failure))
            fresh.append(failure);
    }
    if (fresh.isEmpty())
        return;
    _reportedLoadFailures += fresh;
    Notifier::instance()->show(tr("Error loading settings: %1").arg(fresh.join(QStringLiteral("; "))), Notifier::Error);
}

void SettingsScreenState::_saveSettings()
{
    // A second press would store the same form again and, when it ends, open a
    // second chat over a page that is already leaving.
    if (!_current || _saving)
        return;
    startDetached(saveSettingsTask());
}

QCoro::Task<> SettingsScreenState::saveSettingsTask()
{
    QPointer guard(this);
    _saving = true;
    const auto saved = qScopeGuard([guard] {
        if (guard)
            guard->_saving = false;
    });
    if (!_loaded) {
        Notifier::instance()->show(_loading ? tr("Settings are still loading; nothing was saved")
                                            : tr("Error loading settings: %1").arg(_loadFailure),
                                   Notifier::Error);
        co_return;
    }
    const auto convai = _convaiService;
    const auto storage = _storageService;
    // The form as it stood when the user pressed save; later edits belong to the next save.
    const QString apiKey = _apiKeyController.trimmed();
    const QString characterId = _characterIdController.trimmed();
    const QString characterName = _characterNameController.trimmed();
    const QString initialPrompt = _initialPromptController.trimmed();
    const bool saveConversations = _saveConversations;
    const bool supervisedMode = _supervisedMode;
    const bool timedExperimentEnabled = _timedExperimentEnabled;
    const int experimentDurationMinutes = _experimentDurationMinutes;
    const bool deeplEnabled = _deeplEnabled;
    const QString deeplApiKey = _deeplApiKeyController.trimmed();
    const bool deeplUseFree = _deeplUseFree;
    const QString deeplSourceLang = _deeplSourceLang.toUpper();
    const QString deeplTargetLang = _deeplTargetLang.toUpper();
    const QStringList unreadableKeys = _unreadableKeys;

    try {
        co_await convai->saveSettings(apiKey, characterId);
        co_await storage->setSavingEnabled(saveConversations);
        co_await convai->setSupervisedModeEnabled(supervisedMode);
        co_await convai->setTimedExperimentEnabled(timedExperimentEnabled);
        co_await convai->setExperimentDurationMinutes(experimentDurationMinutes);
        co_await store().setBoolean(Preferences::deeplEnabled.key(), deeplEnabled);
        co_await store().setText(Preferences::deeplApiKey.key(), deeplApiKey);
        co_await store().setBoolean(Preferences::deeplUseFree.key(), deeplUseFree);
        co_await store().setText(Preferences::deeplSourceLang.key(), deeplSourceLang);
        co_await store().setText(Preferences::deeplTargetLang.key(), deeplTargetLang);
        if (!characterId.isEmpty()) {
            // The form showed these empty; saving it is what repairs them.
            for (const QString &key : unreadableKeys)
                co_await ConvaiService::clearRegistryKey(key);
            co_await convai->saveCharacter(characterId);
            co_await convai->setCharacterName(characterId, characterName);
            co_await convai->setCharacterInitialPrompt(characterId, initialPrompt);
            if (guard)
                co_await loadSettingsTask();
        }
    } catch (const std::exception &e) {
        if (isShown(guard))
            Notifier::instance()->show(tr("Error saving settings: %1").arg(failureText(e)), Notifier::Error);
        co_return;
    }
    if (!isShown(guard))
        co_return;
    Notifier::instance()->show(tr("Settings saved successfully!"), Notifier::Success);
    if (convai->isConfigured())
        Q_EMIT chatRequested();
}

// ---- Character panel ---------------------------------------------------------

void SettingsScreenState::_addCharacter()
{
    runLogged(addCharacterTask(), "Adding a character failed:");
}

QCoro::Task<> SettingsScreenState::addCharacterTask()
{
    QPointer guard(this);
    const auto convai = _convaiService;
    const QString id = _newCharacterIdController.trimmed();
    const QString name = _newCharacterNameController.trimmed();
    const QString prompt = _newCharacterPromptController.trimmed();
    if (id.isEmpty())
        co_return;

    co_await convai->saveCharacter(id);
    if (!name.isEmpty())
        co_await convai->setCharacterName(id, name);
    if (!prompt.isEmpty())
        co_await convai->setCharacterInitialPrompt(id, prompt);
    if (!guard)
        co_return;
    setText(_newCharacterIdController, QString(), &SettingsScreenState::newCharacterIdControllerChanged);
    setText(_newCharacterNameController, QString(), &SettingsScreenState::newCharacterNameControllerChanged);
    setText(_newCharacterPromptController, QString(), &SettingsScreenState::newCharacterPromptControllerChanged);
    _loadSettings();
}

void SettingsScreenState::_removeCharacter(const QString &id)
{
    runLogged(removeCharacterTask(id), "Removing a character failed:");
}

QCoro::Task<> SettingsScreenState::removeCharacterTask(QString id)
{
    QPointer guard(this);
    const auto convai = _convaiService;
    co_await convai->removeCharacter(id);
    if (guard)
        _loadSettings();
}

void SettingsScreenState::_selectCharacter(const QString &id)
{
    runLogged(selectCharacterTask(id), "Selecting a character failed:");
}

QCoro::Task<> SettingsScreenState::selectCharacterTask(QString id)
{
    setText(_characterIdController, id, &SettingsScreenState::characterIdControllerChanged);
    co_await applySelectedCharacterChangeTask();
}

void SettingsScreenState::_applySelectedCharacterChange()
{
    runLogged(applySelectedCharacterChangeTask(), "Reading the character failed:");
}

QCoro::Task<> SettingsScreenState::applySelectedCharacterChangeTask()
{
    QPointer guard(this);
    const auto convai = _convaiService;
    const QString id = _characterIdController.trimmed();

    const QString name = co_await convai->getCharacterName(id);
    if (!guard)
        co_return;
    setText(_characterNameController, name, &SettingsScreenState::characterNameControllerChanged);

    const QString prompt = co_await convai->getCharacterInitialPrompt(id);
    if (!guard)
        co_return;
    setText(_initialPromptController, prompt, &SettingsScreenState::initialPromptControllerChanged);
}

void SettingsScreenState::_editCharacter(const QString &id)
{
    runLogged(editCharacterTask(id), "Reading the character failed:");
}

QCoro::Task<> SettingsScreenState::editCharacterTask(QString id)
{
    QPointer guard(this);
    const auto convai = _convaiService;
    const QString name = co_await convai->getCharacterName(id);
    const QString prompt = co_await convai->getCharacterInitialPrompt(id);
    if (isShown(guard))
        Q_EMIT editDialogRequested(id, name, prompt);
}

void SettingsScreenState::_updateCharacter(const QString &id, const QString &newId, const QString &name,
                                           const QString &prompt)
{
    startDetached(updateCharacterTask(id, newId, name, prompt));
}

QCoro::Task<> SettingsScreenState::updateCharacterTask(QString id, QString newId, QString name, QString prompt)
{
    QPointer guard(this);
    const auto convai = _convaiService;
    QString currentId = id;
    const QString trimmedId = newId.trimmed();
    try {
        if (trimmedId != currentId) {
            co_await convai->renameCharacterId(currentId, trimmedId);
            currentId = trimmedId;
        }
        co_await convai->setCharacterName(currentId, name.trimmed());
        co_await convai->setCharacterInitialPrompt(currentId, prompt.trimmed());
        if (guard)
            co_await loadSettingsTask();
    } catch (const std::exception &e) {
        if (isShown(guard))
            Notifier::instance()->show(tr("Failed to update: %1").arg(failureText(e)), Notifier::Error);
        co_return;
    }
    //: The character was updated.
    if (isShown(guard))
        Notifier::instance()->show(tr("Avatar updated"), Notifier::Success);
}

void SettingsScreenState::_copyCharacterId(const QString &id)
{
    if (!_current)
        return;
    QGuiApplication::clipboard()->setText(id);
    Notifier::instance()->show(tr("Character ID copied"), Notifier::Information);
}

// ---- Study lock --------------------------------------------------------------

void SettingsScreenState::_setResearcherPin()
{
    if (!_current || _researcherPinController.isEmpty())
        return;
    if (_researcherPinController != _researcherPinRepeatController) {
        Notifier::instance()->show(tr("The PINs do not match"), Notifier::Error);
        return;
    }
    if (_researcherPinController.size() < StudyLock::minPinLength) {
        Notifier::instance()->show(StudyLock::tooShortText(), Notifier::Error);
        return;
    }
    startDetached(setResearcherPinTask(_researcherPinController));
}

QCoro::Task<> SettingsScreenState::setResearcherPinTask(QString pin)
{
    QPointer guard(this);
    // Out of the fields at once: the PIN should not stay in memory longer than needed.
    setText(_researcherPinController, QString(), &SettingsScreenState::researcherPinControllerChanged);
    setText(_researcherPinRepeatController, QString(), &SettingsScreenState::researcherPinRepeatControllerChanged);
    try {
        co_await StudyLock::setPin(pin);
    } catch (const std::exception &e) {
        if (isShown(guard))
            Notifier::instance()->show(tr("Error saving the PIN: %1").arg(failureText(e)), Notifier::Error);
        co_return;
    }
    if (!guard)
        co_return;
    setFlag(_researcherPinSet, true, &SettingsScreenState::researcherPinSetChanged);
    if (_current) {
        //: "set" as in: a PIN has been chosen.
        Notifier::instance()->show(tr("Researcher PIN set"), Notifier::Success);
    }
}

void SettingsScreenState::_removeResearcherPin()
{
    if (!_current)
        return;
    startDetached(removeResearcherPinTask());
}

QCoro::Task<> SettingsScreenState::removeResearcherPinTask()
{
    QPointer guard(this);
    try {
        co_await StudyLock::removePin();
    } catch (const std::exception &e) {
        if (isShown(guard))
            Notifier::instance()->show(tr("Error removing the PIN: %1").arg(failureText(e)), Notifier::Error);
        co_return;
    }
    if (!guard)
        co_return;
    setFlag(_researcherPinSet, false, &SettingsScreenState::researcherPinSetChanged);
    if (_current)
        Notifier::instance()->show(tr("Researcher PIN removed"), Notifier::Success);
}

// ---- Reset and data ----------------------------------------------------------

void SettingsScreenState::_resetAllData()
{
    if (_current)
        Q_EMIT resetConfirmationRequested();
}

void SettingsScreenState::_confirmResetAllData()
{
    startDetached(resetAllDataTask());
}

QCoro::Task<> SettingsScreenState::resetAllDataTask()
{
    QPointer guard(this);
    const auto storage = _storageService;
    try {
        co_await store().clear();
        if (guard)
            clearForm();
        // The confirmation promised the chat files too; they go even if the
        // page was left meanwhile, since the user asked for it.
        const QString folder = co_await storage->getChatDirectory();
        // With the waiting exchanges and the writer's hidden folder, on the
        // writer's thread: no append recreates a log meanwhile.
        const std::function<QString()> removeLogs = [folder] { return deleteLogFiles(folder); };
        const QString failure = co_await LogBacklog::instance()->discardAll(folder, removeLogs);
        if (!failure.isEmpty())
            throw Failure::platform(failure);
    } catch (const std::exception &e) {
        if (isShown(guard))
            Notifier::instance()->show(tr("Error resetting data: %1").arg(failureText(e)), Notifier::Error);
        co_return;
    }
    if (isShown(guard))
        Notifier::instance()->show(tr("All data has been reset"), Notifier::Success);
}

void SettingsScreenState::clearForm()
{
    setText(_apiKeyController, QString(), &SettingsScreenState::apiKeyControllerChanged);
    setText(_characterIdController, QString(), &SettingsScreenState::characterIdControllerChanged);
    setText(_newCharacterIdController, QString(), &SettingsScreenState::newCharacterIdControllerChanged);
    setText(_characterNameController, QString(), &SettingsScreenState::characterNameControllerChanged);
    setText(_initialPromptController, QString(), &SettingsScreenState::initialPromptControllerChanged);
    setText(_newCharacterNameController, QString(), &SettingsScreenState::newCharacterNameControllerChanged);
    setText(_newCharacterPromptController, QString(), &SettingsScreenState::newCharacterPromptControllerChanged);
    setText(_deeplApiKeyController, QString(), &SettingsScreenState::deeplApiKeyControllerChanged);
    setText(_researcherPinController, QString(), &SettingsScreenState::researcherPinControllerChanged);
    setText(_researcherPinRepeatController, QString(), &SettingsScreenState::researcherPinRepeatControllerChanged);
    setFlag(_researcherPinSet, false, &SettingsScreenState::researcherPinSetChanged);

    setFlag(_saveConversations, false, &SettingsScreenState::saveConversationsChanged);
    setFlag(_supervisedMode, false, &SettingsScreenState::supervisedModeChanged);
    setFlag(_timedExperimentEnabled, false, &SettingsScreenState::timedExperimentEnabledChanged);
    setFlag(_deeplEnabled, false, &SettingsScreenState::deeplEnabledChanged);
    setFlag(_deeplUseFree, Preferences::deeplUseFree.defaultFlag, &SettingsScreenState::deeplUseFreeChanged);
    setText(_deeplSourceLang, Preferences::deeplSourceLang.textDefault(), &SettingsScreenState::deeplSourceLangChanged);
    setText(_deeplTargetLang, Preferences::deeplTargetLang.textDefault(), &SettingsScreenState::deeplTargetLangChanged);
    setExperimentDurationMinutes(Preferences::experimentDurationMinutes.defaultNumber);
    setSavedCharacters(QStringList());
    setCharacterNames(QVariantMap());
}

void SettingsScreenState::setSavedCharacters(const QStringList &ids)
{
    if (ids == _savedCharacters)
        return;
    _savedCharacters = ids;
    _savedCharacterModel->setCharacters(_savedCharacters, _characterNames);
    Q_EMIT savedCharactersChanged();
}

void SettingsScreenState::setCharacterNames(const QVariantMap &names)
{
    if (names == _characterNames)
        return;
    _characterNames = names;
    _savedCharacterModel->setCharacters(_savedCharacters, _characterNames);
    Q_EMIT characterNamesChanged();
}

void SettingsScreenState::_showChatDirectory()
{
    runLogged(showChatDirectoryTask(), "Finding the chat folder failed:");
}

QCoro::Task<> SettingsScreenState::showChatDirectoryTask()
{
    QPointer guard(this);
    const auto storage = _storageService;
    const QString path = co_await storage->getChatDirectory();
    if (isShown(guard))
        Q_EMIT chatDirectoryReady(path);
}

void SettingsScreenState::_copyChatDirectory(const QString &path)
{
    if (!_current)
        return;
    QGuiApplication::clipboard()->setText(path);
    Notifier::instance()->show(tr("Path copied to clipboard"), Notifier::Information);
}

void SettingsScreenState::_openChatDirectory(const QString &path)
{
    if (!_current)
        return;
    // Nothing may have been logged yet; a file manager cannot show a folder
    // that is not there.
    if (!QDir().mkpath(path)) {
        Notifier::instance()->show(tr("Could not create the folder: %1").arg(path), Notifier::Error);
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        Notifier::instance()->show(tr("Could not open the folder: %1").arg(path), Notifier::Error);
}

void SettingsScreenState::_goBack()
{
    if (_current)
        Q_EMIT backRequested();
}

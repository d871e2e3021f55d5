// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/settings_screen.h"

#include "app/interface_language.h"
#include "app/notifier.h"
#include "screens/assign_if_changed.h"
#include "screens/character_panel.h"
#include "services/convai_service.h"
#include "services/deepl_service.h"
#include "services/endpoints.h"
#include "services/failure.h"
#include "services/log_backlog.h"
#include "services/preference_keys.h"
#include "services/preference_store.h"
#include "services/questionnaire_link.h"
#include "services/start_detached.h"
#include "services/storage_service.h"
#include "services/study_lock.h"

#include <QClipboard>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QScopeGuard>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace {

// Runs the settings page: it loads stored values into an in-memory form, writes them back on
// request and reports the outcome through `Notifier`. Work that has to wait runs in coroutines
// started by the invokables. Such a coroutine can outlive the page, so it copies the service
// pointers and form values it needs into locals, and tests a `QPointer` to the page after waiting
// before it touches members again. `_loaded` gates saving: a load has to succeed before
// `saveSettingsTask` stores anything. The character panel receives the load task as a callback,
// and a save with a character chosen ends by loading again.
const QList<int> kExperimentDurations{1, 2, 3, 5, 10, 15, 20, 30};
// 0: no limit.
const QList<int> kTurnLimits{0, 3, 5, 10, 15, 20, 30, 50};
// 0: no minimum.
const QList<int> kMinimumReplySeconds{0, 1, 2, 3, 5, 8};

// A drop-down's fixed choices, plus a stored value that is none of them, so
// that it still shows, and saves, as stored.
QList<int> choicesShowing(QList<int> choices, int value)
{
    // A turn limit of 7 gives 0, 3, 5, 7, 10, 15, 20, 30, 50, while a limit of 10 returns the list
    // unchanged, so no entry shows twice. `choices` is a copy, which leaves the shared constants
    // as they are.
    if (!choices.contains(value)) {
        choices.append(value);
        std::sort(choices.begin(), choices.end());
    }
    return choices;
}

PreferenceStore &store()
{
    return PreferenceStore::instance();
}

// The form, its Convai values through the service: a rename moves the current
// character only when it is the service's own. When the service cannot load,
// each key is read on its own to learn which one is at fault.
QCoro::Task<Settings::Reading> readForm(std::shared_ptr<ConvaiService> convai)
{
    // Starts as the full table. The two Convai keys leave it only once the service has delivered
    // them, so after a failure they are still in the list and `Settings::read` tries them one by
    // one.
    QList<PreferenceKey> keys = Settings::keys();
    QVariantHash loaded;
    try {
        co_await convai->loadSettings();
        loaded.insert(Preferences::apiKey.key(), convai->apiKey());
        loaded.insert(Preferences::characterId.key(), convai->characterId());
        keys.removeIf([](const PreferenceKey &key) {
            return key.key() == Preferences::apiKey.key() || key.key() == Preferences::characterId.key();
        });
    } catch (const std::exception &) {
    }
    // The swallowed exception is not lost: reading the same keys again records the failure per key
    // in `reading`, including whether a secret was affected.
    Settings::Reading reading = co_await Settings::read(keys);
    // Adds the service's two values to those read from the store. After a failed service load
    // `loaded` is empty and this changes nothing.
    reading.values.insert(loaded);
    co_return reading;
}

// A registry key holding another kind is shown empty and may be saved over.
template<typename T>
QCoro::Task<T> readOr(QCoro::Task<T> read, PreferenceKey key, Settings::Reading &reading)
{
    // An exception thrown inside `read` surfaces where the task is awaited, so the await has to
    // sit inside the try. `reading` is a reference into the caller's coroutine frame, which stays
    // alive because the caller awaits this task.
    try {
        co_return co_await std::move(read);
    } catch (const std::exception &e) {
        if (!reading.failures.contains(failureText(e)))
            reading.failures.append(failureText(e));
        // Recorded even when the same failure text is already listed, because `saveSettingsTask`
        // needs every affected key to clear it, not just each distinct message.
        reading.unreadable.append(key);
        co_return T();
    }
}

// The result is sorted by key, so the order of `map` is lost. It serves for looking up a name by
// character ID; the order of the characters comes from the separate list of saved IDs.
QVariantMap toVariantMap(const OrderedTextMap &map)
{
    QVariantMap result;
    for (const auto &[key, value] : map)
        result.insert(key, value);
    return result;
}

} // namespace

// Members are initialised in the order the header declares them. `_convaiService` must stay
// declared before `_characterPanel`, which is handed that pointer here; the other way round the
// panel would receive one that is not yet constructed.
SettingsScreenState::SettingsScreenState(QObject *parent)
    : PageState(parent)
    , _form(new Settings(this))
    , _convaiService(std::make_shared<ConvaiService>())
    , _storageService(std::make_shared<StorageService>())
    , _characterPanel(new CharacterPanelState(
          _convaiService, [this] { return loadSettingsTask(); }, this))
{
    // A choice made in the panel comes back through the form, so the panel's buttons and the
    // form's own ID field end in the same state.
    connect(_characterPanel, &CharacterPanelState::characterSelected, this, &SettingsScreenState::_selectCharacter);
    connect(this, &PageState::currentChanged, _characterPanel, [this] { _characterPanel->setCurrent(isCurrent()); });
}

SettingsScreenState::~SettingsScreenState() = default;

void SettingsScreenState::componentComplete()
{
    // Loading waits until QML has finished creating the object and setting its initial properties,
    // rather than starting in the constructor.
    _loadSettings();
}

QList<int> SettingsScreenState::_experimentDurationChoices(int minutes)
{
    return choicesShowing(kExperimentDurations, minutes);
}

QList<int> SettingsScreenState::_turnLimitChoices(int limit)
{
    return choicesShowing(kTurnLimits, limit);
}

QList<int> SettingsScreenState::_minimumReplyChoices(int seconds)
{
    return choicesShowing(kMinimumReplySeconds, seconds);
}

QString SettingsScreenState::deeplFreeHost()
{
    // Taken from the endpoint itself, so the host named on the page follows any change to the
    // address.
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

QStringList SettingsScreenState::_interfaceLanguageCodes()
{
    // The system's code has no counterpart in `_interfaceLanguageNames`, so the two lists are
    // offset by one: with two languages available there are three codes and two names, and
    // `names[0]` belongs to `codes[1]`. Both walk `available()` in the same order, which has to
    // stay so.
    QStringList codes{InterfaceLanguage::systemCode};
    for (const auto &language : InterfaceLanguage::available())
        codes.append(language.code);
    return codes;
}

QStringList SettingsScreenState::_interfaceLanguageNames()
{
    QStringList names;
    for (const auto &language : InterfaceLanguage::available())
        names.append(language.name);
    return names;
}

// ---- Loading and saving ----------------------------------------------------

void SettingsScreenState::_loadSettings()
{
    startLogged(loadSettingsTask(), "Loading settings failed:");
}

// Reads everything into locals first and changes the page only after the last wait, so the form
// never shows a half-finished load. It runs at page creation, after a save and whenever the
// character panel calls for it.
QCoro::Task<> SettingsScreenState::loadSettingsTask()
{
    QPointer guard(this);
    const auto convai = _convaiService;
    // Only a page without values goes into the loading state. A reload keeps `_loaded` true, so
    // the form stays usable and can be saved meanwhile.
    if (!_loaded)
        setLoadState(true, false);

    Settings::Reading reading = co_await readForm(convai);
    const QString characterId = reading.values.value(Preferences::characterId.key()).toString().trimmed();
    // Wraps each registry read so that a bad key yields an empty value and a note in `reading`
    // instead of ending the whole load. `reading` is captured by reference and must outlive the
    // awaits below, which it does as a local of this coroutine.
    const auto readRegistry = [&reading](auto task, const PreferenceKey &key) {
        return readOr(std::move(task), key, reading);
    };
    const QStringList savedCharacters =
        co_await readRegistry(convai->getSavedCharacters(), Preferences::savedCharacters);
    const OrderedTextMap characterNames =
        co_await readRegistry(convai->getAllCharacterNames(), Preferences::characterNames);
    const QString initialPrompt =
        co_await readRegistry(convai->getCharacterInitialPrompt(characterId), Preferences::characterInitialPrompts);
    const bool researcherPinSet = co_await StudyLock::isSet();
    if (!guard)
        co_return;
    // The first load can end before the page has even been pushed.
    whenShown([this, failures = reading.failures] { reportLoadFailures(failures); });
    // A secret that could not be read would be saved as empty: the form stays as it was.
    if (reading.secretUnreadable) {
        // Set before the state changes, since `loadStateChanged` also announces `loadFailure`.
        // Passing `_loaded` on unchanged means a failed first load keeps saving blocked, while a
        // failed reload leaves the earlier values in place and still savable.
        _loadFailure = reading.failures.join(QStringLiteral("; "));
        setLoadState(false, _loaded);
        co_return;
    }
    _unreadableKeys = reading.unreadable;

    // The form goes first: `currentCharacterId()` below reads the ID from it, and before this line
    // it would still return the previous one.
    _form->apply(reading.values);
    const QVariantMap names = toVariantMap(characterNames);
    _characterPanel->setCharacters(savedCharacters, names);
    if (assignIfChanged(_initialPromptController, initialPrompt))
        Q_EMIT initialPromptControllerChanged();
    if (assignIfChanged(_researcherPinSet, researcherPinSet))
        Q_EMIT researcherPinSetChanged();

    // An ID without a registered name gives an empty string, which clears the field instead of
    // leaving the last character's name in it.
    const QString currentName = names.value(currentCharacterId()).toString();
    if (assignIfChanged(_characterNameController, currentName))
        Q_EMIT characterNameControllerChanged();
    // The state changes before `settingsLoaded` is emitted, so a handler of that signal already
    // sees `loaded` as true.
    setLoadState(false, true);
    Q_EMIT settingsLoaded();
}

void SettingsScreenState::setLoadState(bool loading, bool loaded)
{
    // One signal covers `loaded`, `loading` and `loadFailure`; it is skipped when neither flag
    // moves, so bindings are not evaluated for nothing.
    if (loading == _loading && loaded == _loaded)
        return;
    _loading = loading;
    _loaded = loaded;
    Q_EMIT loadStateChanged();
}

// Each distinct failure is shown once per page, not again at every reload.
void SettingsScreenState::reportLoadFailures(const QStringList &failures)
{
    // With "A" already reported, a reload that finds "A" and "B" shows only "B". If nothing new is
    // left, no message appears.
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
    if (!_saving)
        startIfShown([this] { return saveSettingsTask(); });
}

QCoro::Task<> SettingsScreenState::saveSettingsTask()
{
    QPointer guard(this);
    _saving = true;
    // Clears the flag on every way out, early returns and exceptions included; otherwise one
    // failed save would block all later ones. The page may be gone by then, hence the guard.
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
    // The form as it stood when the user pressed save; later edits belong to the next save.
    const QVariantHash values = _form->valuesToStore();
    // Checked before the first wait, so the live form still matches the `values` taken above, and
    // a bad link stops the save before anything is written.
    if (const QString problem = QuestionnaireLink::problem(_form->questionnaireLink()); !problem.isEmpty()) {
        Notifier::instance()->show(tr("Error saving settings: %1").arg(problem), Notifier::Error);
        co_return;
    }
    const QString characterId = values.value(Preferences::characterId.key()).toString();
    const QString characterName = _characterNameController.trimmed();
    const QString initialPrompt = _initialPromptController.trimmed();
    // A copy, because the member belongs to a page that may be destroyed during the waits below.
    const QList<PreferenceKey> unreadableKeys = _unreadableKeys;
    const bool configured = !values.value(Preferences::apiKey.key()).toString().isEmpty() && !characterId.isEmpty();

    try {
        // From here the save works on locals alone, so it runs to its end even if the user leaves
        // the page.
        co_await Settings::save(values);
        if (!characterId.isEmpty()) {
            // The form showed these empty; saving it is what repairs them.
            for (const PreferenceKey &key : unreadableKeys) {
                // Keys with a form entry were already overwritten by `Settings::save`. Only
                // registry keys are left to clear, and that has to come before the three writes
                // below so that it cannot remove what they store.
                if (!key.form)
                    co_await ConvaiService::clearRegistryKey(key);
            }
            co_await convai->saveCharacter(characterId);
            co_await convai->setCharacterName(characterId, characterName);
            co_await convai->setCharacterInitialPrompt(characterId, initialPrompt);
            // Brings the panel's list and names in line with what was just stored. Without the
            // page there is nothing to refresh.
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
    showInterfaceLanguage(values.value(Preferences::interfaceLanguage.key()).toString());
    Notifier::instance()->show(tr("Settings saved successfully!"), Notifier::Success);
    // Emitted last, because the page gives way to a chat in response. `configured` comes from the
    // saved values, not from edits made while the save was running.
    if (configured)
        Q_EMIT chatRequested();
}

void SettingsScreenState::showInterfaceLanguage(const QString &code)
{
    // Compares the language in effect before and after, not the code, so a different code that
    // leads to the same language causes no retranslation. `qmlEngine` returns null for an object
    // that QML did not create, which is why it is tested.
    const QString before = InterfaceLanguage::current();
    if (InterfaceLanguage::apply(code) == before)
        return;
    if (QQmlEngine *engine = qmlEngine(this))
        engine->retranslate();
}

// ---- Character panel ---------------------------------------------------------

void SettingsScreenState::_selectCharacter(const QString &id)
{
    startLogged(selectCharacterTask(id), "Selecting a character failed:");
}

QCoro::Task<> SettingsScreenState::selectCharacterTask(QString id)
{
    // Must precede the next call, which reads the ID back from the form. Only the form changes
    // here; the choice is stored with the next save.
    _form->set(Preferences::characterId, id);
    co_await applySelectedCharacterChangeTask();
}

void SettingsScreenState::_applySelectedCharacterChange()
{
    startLogged(applySelectedCharacterChangeTask(), "Reading the character failed:");
}

QCoro::Task<> SettingsScreenState::applySelectedCharacterChangeTask()
{
    QPointer guard(this);
    const auto convai = _convaiService;
    // The ID is fixed once, so that name and prompt belong to the same character even if the form
    // changes between the two reads.
    const QString id = currentCharacterId();

    const QString name = co_await convai->getCharacterName(id);
    if (!guard)
        co_return;
    if (assignIfChanged(_characterNameController, name))
        Q_EMIT characterNameControllerChanged();

    const QString prompt = co_await convai->getCharacterInitialPrompt(id);
    if (!guard)
        co_return;
    if (assignIfChanged(_initialPromptController, prompt))
        Q_EMIT initialPromptControllerChanged();
}

// ---- Study lock --------------------------------------------------------------

void SettingsScreenState::_setResearcherPin()
{
    // An empty first field is ignored without a message. After that the mismatch is reported
    // before the length, and a PIN of exactly `minPinLength` is accepted.
    if (!isCurrent() || _researcherPinController.isEmpty())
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

// `pin` has to be taken by value: the caller passes `_researcherPinController`, and a reference to
// it would be empty once the fields are cleared below. If storing fails, both fields stay empty
// and the PIN must be typed again.
QCoro::Task<> SettingsScreenState::setResearcherPinTask(QString pin)
{
    QPointer guard(this);
    // Out of the fields at once: the PIN should not stay in memory longer than needed.
    if (assignIfChanged(_researcherPinController, QString()))
        Q_EMIT researcherPinControllerChanged();
    if (assignIfChanged(_researcherPinRepeatController, QString()))
        Q_EMIT researcherPinRepeatControllerChanged();
    try {
        co_await StudyLock::setPin(pin);
    } catch (const std::exception &e) {
        if (isShown(guard))
            Notifier::instance()->show(tr("Error saving the PIN: %1").arg(failureText(e)), Notifier::Error);
        co_return;
    }
    if (!guard)
        co_return;
    // The flag follows the store even when another page is in front; only the message depends on
    // this page being the current one.
    if (assignIfChanged(_researcherPinSet, true))
        Q_EMIT researcherPinSetChanged();
    if (isCurrent()) {
        //: "set" as in: a PIN has been chosen.
        Notifier::instance()->show(tr("Researcher PIN set"), Notifier::Success);
    }
}

void SettingsScreenState::_removeResearcherPin()
{
    startIfShown([this] { return removeResearcherPinTask(); });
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
    // Reached only after a successful removal, so a failure leaves the page showing that a PIN is
    // still set.
    if (assignIfChanged(_researcherPinSet, false))
        Q_EMIT researcherPinSetChanged();
    if (isCurrent())
        Notifier::instance()->show(tr("Researcher PIN removed"), Notifier::Success);
}

// ---- Reset and data ----------------------------------------------------------

void SettingsScreenState::_resetAllData()
{
    if (isCurrent())
        Q_EMIT resetConfirmationRequested();
}

void SettingsScreenState::_confirmResetAllData()
{
    startDetached(resetAllDataTask());
}

// The steps run in a fixed order: stored settings, form, chat files. If clearing the store throws,
// the form and the files are untouched; if deleting the files fails, the settings are already gone
// and only the error is shown.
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
        const std::function<QString()> removeLogs = [folder] { return StorageService::deleteLogFiles(folder); };
        // The outcome comes back as text, empty for success. Turning a failure into an exception
        // lets the handler below report it like the others.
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

// Changes memory only, and relies on `resetAllDataTask` having emptied the store first. Each field
// signals only if it really changes, so bound controls are not disturbed needlessly.
void SettingsScreenState::clearForm()
{
    _form->resetToDefaults();
    _characterPanel->clear();
    if (assignIfChanged(_characterNameController, QString()))
        Q_EMIT characterNameControllerChanged();
    if (assignIfChanged(_initialPromptController, QString()))
        Q_EMIT initialPromptControllerChanged();
    if (assignIfChanged(_researcherPinController, QString()))
        Q_EMIT researcherPinControllerChanged();
    if (assignIfChanged(_researcherPinRepeatController, QString()))
        Q_EMIT researcherPinRepeatControllerChanged();
    if (assignIfChanged(_researcherPinSet, false))
        Q_EMIT researcherPinSetChanged();
}

void SettingsScreenState::_showChatDirectory()
{
    startLogged(showChatDirectoryTask(), "Finding the chat folder failed:");
}

QCoro::Task<> SettingsScreenState::showChatDirectoryTask()
{
    QPointer guard(this);
    const auto storage = _storageService;
    const QString path = co_await storage->getChatDirectory();
    // The folder is looked up asynchronously, so the user may have moved on; the dialog is then
    // not requested.
    if (isShown(guard))
        Q_EMIT chatDirectoryReady(path);
}

void SettingsScreenState::_copyChatDirectory(const QString &path)
{
    if (!isCurrent())
        return;
    QGuiApplication::clipboard()->setText(path);
    Notifier::instance()->show(tr("Path copied to clipboard"), Notifier::Information);
}

void SettingsScreenState::_openChatDirectory(const QString &path)
{
    if (!isCurrent())
        return;
    // Nothing may have been logged yet; a file manager cannot show a folder
    // that is not there.
    if (!QDir().mkpath(path)) {
        Notifier::instance()->show(tr("Could not create the folder: %1").arg(path), Notifier::Error);
        return;
    }
    // `fromLocalFile` treats the text as a path, so a folder name containing "#" is not cut off as
    // a URL fragment would be.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        Notifier::instance()->show(tr("Could not open the folder: %1").arg(path), Notifier::Error);
}

void SettingsScreenState::_goBack()
{
    // Ignores a press that arrives when this page is no longer the current one, so it cannot ask
    // for a second pop.
    if (isCurrent())
        Q_EMIT backRequested();
}

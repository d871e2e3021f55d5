// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/character_panel.h"

#include "app/notifier.h"
#include "screens/assign_if_changed.h"
#include "services/convai_service.h"
#include "services/failure.h"
#include "services/start_detached.h"

#include <QClipboard>
#include <QGuiApplication>

CharacterPanelState::CharacterPanelState(std::shared_ptr<ConvaiService> convai, std::function<QCoro::Task<>()> reload,
                                         QObject *parent)
    : PageState(parent)
    , _convaiService(std::move(convai))
    , _reload(std::move(reload))
    , _savedCharacterModel(new CharacterListModel(this))
{
}

void CharacterPanelState::setCharacters(const QStringList &ids, const QVariantMap &names)
{
    // Both fields and the model are updated before either signal goes out, so a slot on one signal
    // never sees new IDs beside old names.
    const bool idsChanged = assignIfChanged(_savedCharacters, ids);
    const bool namesChanged = assignIfChanged(_characterNames, names);
    if (idsChanged || namesChanged)
        _savedCharacterModel->setCharacters(_savedCharacters, _characterNames);
    if (idsChanged)
        Q_EMIT savedCharactersChanged();
    if (namesChanged)
        Q_EMIT characterNamesChanged();
}

void CharacterPanelState::clearNewCharacter()
{
    if (assignIfChanged(_newCharacterIdController, QString()))
        Q_EMIT newCharacterIdControllerChanged();
    if (assignIfChanged(_newCharacterNameController, QString()))
        Q_EMIT newCharacterNameControllerChanged();
    if (assignIfChanged(_newCharacterPromptController, QString()))
        Q_EMIT newCharacterPromptControllerChanged();
}

void CharacterPanelState::clear()
{
    clearNewCharacter();
    setCharacters({}, {});
}

void CharacterPanelState::_addCharacter()
{
    startLogged(addCharacterTask(), "Adding a character failed:");
}

QCoro::Task<> CharacterPanelState::addCharacterTask()
{
    // The panel may be destroyed while the task waits on the service. The guard then turns null,
    // and the local shared pointer keeps the service alive so that the remaining writes still
    // finish.
    QPointer guard(this);
    const auto convai = _convaiService;
    // Copied before the first wait, since the fields can be edited while the requests run.
    const QString id = _newCharacterIdController.trimmed();
    const QString name = _newCharacterNameController.trimmed();
    const QString prompt = _newCharacterPromptController.trimmed();
    if (id.isEmpty())
        co_return;

    // The ID is stored first, then the name and prompt under it. A blank name or prompt is
    // skipped, not written as empty.
    co_await convai->saveCharacter(id);
    if (!name.isEmpty())
        co_await convai->setCharacterName(id, name);
    if (!prompt.isEmpty())
        co_await convai->setCharacterInitialPrompt(id, prompt);
    // From here on the task uses members of the panel, which are gone if the guard is null.
    if (!guard)
        co_return;
    clearNewCharacter();
    co_await _reload();
}

void CharacterPanelState::_removeCharacter(const QString &id)
{
    startLogged(removeCharacterTask(id), "Removing a character failed:");
}

// Takes the ID by value: the coroutine outlives the call that started it, and a reference could
// dangle after the first suspension.
QCoro::Task<> CharacterPanelState::removeCharacterTask(QString id)
{
    QPointer guard(this);
    const auto convai = _convaiService;
    co_await convai->removeCharacter(id);
    if (guard)
        co_await _reload();
}

void CharacterPanelState::_selectCharacter(const QString &id)
{
    Q_EMIT characterSelected(id);
}

void CharacterPanelState::_editCharacter(const QString &id)
{
    startLogged(editCharacterTask(id), "Reading the character failed:");
}

QCoro::Task<> CharacterPanelState::editCharacterTask(QString id)
{
    QPointer guard(this);
    const auto convai = _convaiService;
    const QString name = co_await convai->getCharacterName(id);
    const QString prompt = co_await convai->getCharacterInitialPrompt(id);
    if (isShown(guard))
        Q_EMIT editDialogRequested(id, name, prompt);
}

void CharacterPanelState::_updateCharacter(const QString &id, const QString &newId, const QString &name,
                                           const QString &prompt)
{
    // Needs no log text of its own, because the task catches standard exceptions itself and shows
    // them to the user.
    startDetached(updateCharacterTask(id, newId, name, prompt));
}

QCoro::Task<> CharacterPanelState::updateCharacterTask(QString id, QString newId, QString name, QString prompt)
{
    QPointer guard(this);
    const auto convai = _convaiService;
    QString currentId = id;
    const QString trimmedId = newId.trimmed();
    try {
        // Compared after trimming, so "abc " typed for "abc" does not count as a rename.
        if (trimmedId != currentId) {
            co_await convai->renameCharacterId(currentId, trimmedId);
            // After renaming "a1" to "b2", the name and prompt have to be stored under "b2".
            currentId = trimmedId;
        }
        // Unlike when adding, blank values are passed on too, so emptying a field in the dialog
        // reaches the service.
        co_await convai->setCharacterName(currentId, name.trimmed());
        co_await convai->setCharacterInitialPrompt(currentId, prompt.trimmed());
        // A reload that throws lands in the same handler as a failed write. Steps that finished
        // before the exception are not undone, so a rename can stand even though the message
        // reports a failure.
        if (guard)
            co_await _reload();
    } catch (const std::exception &e) {
        if (isShown(guard))
            Notifier::instance()->show(tr("Failed to update: %1").arg(failureText(e)), Notifier::Error);
        co_return;
    }
    //: The character was updated.
    if (isShown(guard))
        Notifier::instance()->show(tr("Avatar updated"), Notifier::Success);
}

void CharacterPanelState::_copyCharacterId(const QString &id)
{
    if (!isCurrent())
        return;
    QGuiApplication::clipboard()->setText(id);
    Notifier::instance()->show(tr("Character ID copied"), Notifier::Information);
}

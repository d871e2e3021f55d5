// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models/character_list_model.h"
#include "screens/page_state.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <memory>

class ConvaiService;

/// State of the settings page's "Character Management" card: the fields of a
/// new character, the saved characters with their names, and what each tile
/// does. Each action changes the character registry at once.
///
/// The settings page makes it, shares its Convai service with it and fills
/// the list after each load; the panel reports back every change it makes to
/// the registry, and the researcher's choice of a character for the form.
class CharacterPanelState : public PageState
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The settings page makes it")

    Q_PROPERTY(QString newCharacterIdController MEMBER _newCharacterIdController NOTIFY newCharacterIdControllerChanged)
    Q_PROPERTY(
        QString newCharacterNameController MEMBER _newCharacterNameController NOTIFY newCharacterNameControllerChanged)
    Q_PROPERTY(QString newCharacterPromptController MEMBER _newCharacterPromptController NOTIFY
                   newCharacterPromptControllerChanged)
    Q_PROPERTY(QStringList savedCharacters READ savedCharacters NOTIFY savedCharactersChanged)
    Q_PROPERTY(QVariantMap characterNames READ characterNames NOTIFY characterNamesChanged)
    /// The saved characters with their names, for the tiles; only the rows that
    /// changed are reported, so a reload does not rebuild a long list for nothing.
    Q_PROPERTY(CharacterListModel *savedCharacterModel READ savedCharacterModel CONSTANT)

public:
    /// `reload` reads the registry back into the page after each change the
    /// panel makes; it fails as the page's load does.
    CharacterPanelState(std::shared_ptr<ConvaiService> convai, std::function<QCoro::Task<>()> reload, QObject *parent);

    QStringList savedCharacters() const { return _savedCharacters; }
    QVariantMap characterNames() const { return _characterNames; }
    CharacterListModel *savedCharacterModel() const { return _savedCharacterModel; }

    /// The registry as the page last read it.
    void setCharacters(const QStringList &ids, const QVariantMap &names);
    /// Empties the fields and the list, after a reset.
    void clear();
    Q_INVOKABLE void _addCharacter();
    Q_INVOKABLE void _removeCharacter(const QString &id);
    /// Makes the character the form's current one.
    Q_INVOKABLE void _selectCharacter(const QString &id);
    /// Reads the character and asks the view for the edit dialog.
    Q_INVOKABLE void _editCharacter(const QString &id);
    /// The edit dialog's "Save": renames when the ID changed, then stores name and prompt.
    Q_INVOKABLE void _updateCharacter(const QString &id, const QString &newId, const QString &name,
                                      const QString &prompt);
    Q_INVOKABLE void _copyCharacterId(const QString &id);

Q_SIGNALS:
    void newCharacterIdControllerChanged();
    void newCharacterNameControllerChanged();
    void newCharacterPromptControllerChanged();
    void savedCharactersChanged();
    void characterNamesChanged();
    void editDialogRequested(const QString &id, const QString &name, const QString &prompt);
    /// A character was chosen for the form.
    void characterSelected(const QString &id);

private:
    /// Empties the new character's fields.
    void clearNewCharacter();
    QCoro::Task<> addCharacterTask();
    QCoro::Task<> removeCharacterTask(QString id);
    QCoro::Task<> editCharacterTask(QString id);
    QCoro::Task<> updateCharacterTask(QString id, QString newId, QString name, QString prompt);

    std::shared_ptr<ConvaiService> _convaiService;
    std::function<QCoro::Task<>()> _reload;
    QString _newCharacterIdController;
    QString _newCharacterNameController;
    QString _newCharacterPromptController;
    QStringList _savedCharacters;
    QVariantMap _characterNames;
    CharacterListModel *_savedCharacterModel;
};

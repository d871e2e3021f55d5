// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/character_list_model.h"

#include <QSet>

// Keeps the rows in step with a given ID list while telling views about as few changes as it can.
// Rows whose ID is gone are removed, then new ones are inserted; if the order does not fit or an
// ID repeats, the model is reset instead. Removal has to come first, because insertion relies on
// the order it has checked. Names follow in a pass of their own.
CharacterListModel::CharacterListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void CharacterListModel::setCharacters(const QStringList &ids, const QVariantMap &names)
{
    const int countBefore = count();
    // Registry changes remove or add a few IDs and keep the others' order; any
    // other change (a reordering) rebuilds the list.
    if (!removeRowsMissingFrom(ids) || !insertRowsNewIn(ids)) {
        beginResetModel();
        m_rows.clear();
        for (const QString &id : ids)
            m_rows.append(Row{id, QString()});
        endResetModel();
    }
    // Needed on both paths, since inserted and rebuilt rows start with an empty name.
    updateNames(names);
    if (count() != countBefore)
        Q_EMIT countChanged();
}

// Returns false when the rows that remain are not in the order of `ids`.
bool CharacterListModel::removeRowsMissingFrom(const QStringList &ids)
{
    const QSet<QString> wanted(ids.cbegin(), ids.cend());
    // Goes backwards so that a removal does not shift rows still to be checked.
    for (int row = count() - 1; row >= 0; --row) {
        if (wanted.contains(m_rows.at(row).id))
            continue;
        beginRemoveRows({}, row, row);
        m_rows.removeAt(row);
        endRemoveRows();
    }
    // Each search starts after the last match. For ids a, b, c, the rows a, c move next to 1 and
    // then 3; the rows c, a fail, as a is not found from 3 on.
    int next = 0;
    for (const Row &row : std::as_const(m_rows)) {
        next = static_cast<int>(ids.indexOf(row.id, next));
        if (next < 0)
            return false;
        ++next;
    }
    return true;
}

// Expects every row's ID in `ids`, in the same order; inserts the ones missing.
bool CharacterListModel::insertRowsNewIn(const QStringList &ids)
{
    if (ids.size() < m_rows.size() || QSet<QString>(ids.cbegin(), ids.cend()).size() != ids.size())
        return false;
    // With rows a, c and ids a, b, c, row 0 matches, b goes in at 1, and c then matches at 2.
    for (int row = 0; row < ids.size(); ++row) {
        if (row < count() && m_rows.at(row).id == ids.at(row))
            continue;
        beginInsertRows({}, row, row);
        m_rows.insert(row, Row{ids.at(row), QString()});
        endInsertRows();
    }
    return true;
}

void CharacterListModel::updateNames(const QVariantMap &names)
{
    for (int row = 0; row < count(); ++row) {
        const QString name = names.value(m_rows.at(row).id).toString();
        if (m_rows.at(row).name == name)
            continue;
        m_rows[row].name = name;
        const QModelIndex changed = index(row);
        Q_EMIT dataChanged(changed, changed, {NameRole});
    }
}

int CharacterListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant CharacterListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case CharacterIdRole:
        return row.id;
    case NameRole:
        return row.name;
    default:
        return {};
    }
}

QHash<int, QByteArray> CharacterListModel::roleNames() const
{
    return {{CharacterIdRole, "characterId"}, {NameRole, "name"}};
}

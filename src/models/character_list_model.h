// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantMap>

/// The saved characters as the settings page lists them: ID and display name, in
/// the registry's order. Replacing the list reports only the rows that changed,
/// so a reload of an unchanged registry redraws nothing and adding or removing
/// one character touches one row.
class CharacterListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the settings page's state")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { CharacterIdRole = Qt::UserRole + 1, NameRole };
    Q_ENUM(Role)

    explicit CharacterListModel(QObject *parent = nullptr);

    int count() const { return static_cast<int>(m_rows.size()); }

    /// Shows `ids` in order, each with its entry of `names` ("" when it has none).
    void setCharacters(const QStringList &ids, const QVariantMap &names);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    struct Row {
        QString id;
        QString name;
    };

    bool removeRowsMissingFrom(const QStringList &ids);
    bool insertRowsNewIn(const QStringList &ids);
    void updateNames(const QVariantMap &names);

    QList<Row> m_rows;
};

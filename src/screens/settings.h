// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/preference_keys.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantHash>

/// The settings of `PARLAVOX_SETTINGS` as typed properties, each at its
/// default until loaded: a page binds `settings.supervisedMode` and may write
/// it back. The settings page edits one as its form and saves it in one step;
/// the chat page loads the rules of the study into another. Loading, saving and
/// clearing walk the table, so a setting added there needs no code here nor in
/// a page's state.
class Settings : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A page makes its own")

#define PARLAVOX_SETTING_PROPERTY(Type, property, Property, ...) \
    Q_PROPERTY(Type property READ property WRITE set##Property NOTIFY property##Changed)
    PARLAVOX_SETTINGS(PARLAVOX_SETTING_PROPERTY)
#undef PARLAVOX_SETTING_PROPERTY

public:
    /// What one read of the store found.
    struct Reading {
        /// The keys that could be read, by name.
        QVariantHash values;
        /// Each distinct failure once.
        QStringList failures;
        /// Keys outside the credential store that hold another kind.
        QList<PreferenceKey> unreadable;
        /// A secret could not be read: a form saved now would store it empty.
        bool secretUnreadable = false;
    };

    /// Every setting of the table, in its order.
    static QList<PreferenceKey> keys();
    /// What the chat page reads: the rules of the study.
    static QList<PreferenceKey> studyKeys();

    explicit Settings(QObject *parent = nullptr);

#define PARLAVOX_SETTING_ACCESSORS(Type, property, Property, ...)  \
    Type property() const                                          \
    {                                                              \
        return value(Preferences::property).value<Type>();         \
    }                                                              \
    void set##Property(const Type &newValue)                       \
    {                                                              \
        set(Preferences::property, QVariant::fromValue(newValue)); \
    }
    PARLAVOX_SETTINGS(PARLAVOX_SETTING_ACCESSORS)
#undef PARLAVOX_SETTING_ACCESSORS

    /// One setting by its key, for code that walks the table.
    QVariant value(const PreferenceKey &key) const
    {
        return m_values.value(key.key());
    }
    QString text(const PreferenceKey &key) const
    {
        return value(key).toString();
    }
    bool flag(const PreferenceKey &key) const
    {
        return value(key).toBool();
    }
    int number(const PreferenceKey &key) const
    {
        return value(key).toInt();
    }
    /// Sets one value as the view would, with the same clean-up: a number must
    /// be whole and above 0, else the one before stays; a code is kept in capitals.
    void set(const PreferenceKey &key, const QVariant &value);

    /// Reads the keys off the store, each on its own, so one bad key does not
    /// hide the others, after taking in what another running copy saved. Never throws.
    static QCoro::Task<Reading> read(QList<PreferenceKey> keys);
    /// Takes over the values read; a key absent from `values` keeps its value.
    void apply(const QVariantHash &values);
    /// Every setting back to its default.
    void resetToDefaults();
    /// The values as they are to be stored: texts trimmed, codes in capitals.
    QVariantHash valuesToStore() const;
    /// Stores the values given for every setting in one step: the secrets, then
    /// the others in one replacement of the preference file.
    static QCoro::Task<> save(QVariantHash values);

Q_SIGNALS:
#define PARLAVOX_SETTING_SIGNAL(Type, property, ...) void property##Changed();
    PARLAVOX_SETTINGS(PARLAVOX_SETTING_SIGNAL)
#undef PARLAVOX_SETTING_SIGNAL

private:
    void store(const PreferenceKey &key, const QVariant &value);
    void notifyChanged(const PreferenceKey &key);

    QVariantHash m_values;
};

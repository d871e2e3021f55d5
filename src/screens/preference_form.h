// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/preference_keys.h"

#include <QCoroTask>
#include <QList>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QStringList>
#include <QVariantHash>

/// Stored settings as a page shows them, by key name, each at its default
/// until loaded: the view binds `form.supervised_mode` and may write it back.
/// Loading, saving and clearing walk the keys the form was made with, so a key
/// added to `Preferences` needs no code here nor in the page's state.
class PreferenceForm : public QQmlPropertyMap
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A page makes its own")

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

    /// The settings page's form: every key marked `form`.
    static QList<PreferenceKey> formKeys();
    /// What the chat page reads: the rules of the study.
    static QList<PreferenceKey> studyKeys();

    explicit PreferenceForm(QList<PreferenceKey> keys, QObject *parent = nullptr);

    QString text(const PreferenceKey &key) const { return value(key.key()).toString(); }
    bool flag(const PreferenceKey &key) const { return value(key.key()).toBool(); }
    int number(const PreferenceKey &key) const { return value(key.key()).toInt(); }
    /// Sets one value as the view would, with the same clean-up.
    void set(const PreferenceKey &key, const QVariant &value);
    /// The view's write for a key it names in a variable: `form[key] = v` in
    /// ahead-of-time compiled QML does not reach the map in every Qt 6.
    Q_INVOKABLE void setValue(const QString &key, const QVariant &value);

    /// Reads the keys off the store, each on its own, so one bad key does not
    /// hide the others. Never throws.
    static QCoro::Task<Reading> read(QList<PreferenceKey> keys);
    /// Takes over the values read; a key absent from `values` keeps its value.
    void apply(const QVariantHash &values);
    /// Every key back to its default.
    void resetToDefaults();
    /// The values as they are to be stored: texts trimmed, codes in capitals.
    QVariantHash valuesToStore() const;
    /// Stores the values given for the keys, in the keys' order.
    static QCoro::Task<> write(QList<PreferenceKey> keys, QVariantHash values);

protected:
    QVariant updateValue(const QString &key, const QVariant &input) override;

private:
    const PreferenceKey *find(const QString &name) const;

    QList<PreferenceKey> m_keys;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/settings.h"

#include "services/failure.h"
#include "services/preference_store.h"

#include <utility>

namespace {

// The view hands over what its control holds: whole numbers as doubles, a
// cleared choice as nothing. A value that cannot be of the key's kind keeps
// the one before.
QVariant cleaned(const PreferenceKey &key, const QVariant &input, const QVariant &before)
{
    switch (key.kind) {
    case PreferenceKey::Kind::Text: {
        const QString text = input.toString();
        if (!key.upperCase)
            return text;
        return text.isEmpty() ? key.textDefault() : text.toUpper();
    }
    case PreferenceKey::Kind::Flag:
        return input.toBool();
    case PreferenceKey::Kind::Number: {
        // A drop-down reports "no choice" as a non-positive index or value.
        bool whole = false;
        const int number = input.toInt(&whole);
        return whole && number > 0 ? QVariant(number) : before;
    }
    case PreferenceKey::Kind::TextList:
        return input.toStringList();
    }
    return before;
}

QList<PreferenceKey> settingsWhere(bool (*pick)(const PreferenceKey &))
{
    QList<PreferenceKey> keys;
    for (const PreferenceKey *key : Preferences::all) {
        if (key->form && pick(*key))
            keys.append(*key);
    }
    return keys;
}

} // namespace

QList<PreferenceKey> Settings::keys()
{
    return settingsWhere([](const PreferenceKey &) { return true; });
}

QList<PreferenceKey> Settings::studyKeys()
{
    return settingsWhere([](const PreferenceKey &key) { return key.study; });
}

Settings::Settings(QObject *parent)
    : QObject(parent)
{
    resetToDefaults();
}

void Settings::notifyChanged(const PreferenceKey &key)
{
#define PARLAVOX_SETTING_NOTIFY(Type, property, ...) \
    if (key.key() == Preferences::property.key())    \
        Q_EMIT property##Changed();
    PARLAVOX_SETTINGS(PARLAVOX_SETTING_NOTIFY)
#undef PARLAVOX_SETTING_NOTIFY
}

void Settings::store(const PreferenceKey &key, const QVariant &value)
{
    const auto it = m_values.constFind(key.key());
    if (it != m_values.cend() && *it == value)
        return;
    m_values.insert(key.key(), value);
    notifyChanged(key);
}

void Settings::set(const PreferenceKey &key, const QVariant &value)
{
    store(key, cleaned(key, value, this->value(key)));
}

QCoro::Task<Settings::Reading> Settings::read(QList<PreferenceKey> keys)
{
    Reading reading;
    PreferenceStore &store = PreferenceStore::instance();
    try {
        co_await store.refresh();
    } catch (const std::exception &) {
        // The copy in memory is then the best there is; a key that cannot be
        // read says so below.
    }
    for (const PreferenceKey &key : keys) {
        try {
            reading.values.insert(key.key(), co_await store.value(key));
        } catch (const std::exception &e) {
            // Both secrets fail alike when the credential store does: say it once.
            if (!reading.failures.contains(failureText(e)))
                reading.failures.append(failureText(e));
            if (key.secret)
                reading.secretUnreadable = true;
            else
                reading.unreadable.append(key);
        }
    }
    co_return reading;
}

void Settings::apply(const QVariantHash &values)
{
    for (const PreferenceKey &key : keys()) {
        // Stored values are shown as stored, codes too; saving cleans them.
        const auto it = values.constFind(key.key());
        if (it != values.cend())
            store(key, *it);
    }
}

void Settings::resetToDefaults()
{
    for (const PreferenceKey &key : keys())
        store(key, key.defaultValue());
}

QVariantHash Settings::valuesToStore() const
{
    QVariantHash values;
    for (const PreferenceKey &key : keys()) {
        QVariant v = value(key);
        if (key.kind == PreferenceKey::Kind::Text) {
            const QString text = v.toString().trimmed();
            v = key.upperCase ? text.toUpper() : text;
        } else if (key.kind == PreferenceKey::Kind::Number) {
            v = v.toLongLong();
        }
        values.insert(key.key(), v);
    }
    return values;
}

QCoro::Task<> Settings::save(QVariantHash values)
{
    QList<std::pair<PreferenceKey, QVariant>> entries;
    for (const PreferenceKey &key : keys())
        entries.append({key, values.value(key.key())});
    co_await PreferenceStore::instance().setValues(std::move(entries));
}

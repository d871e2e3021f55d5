// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/preference_form.h"

#include "services/failure.h"
#include "services/preference_store.h"

#include <algorithm>

namespace {

// The view hands over what its control holds: whole numbers as doubles, a
// cleared choice as nothing. A value that cannot be of the key's kind keeps
// the one before.
QVariant cleaned(const PreferenceKey &key, const QVariant &input, const QVariant &before)
{
    switch (key.kind) {
    case PreferenceKey::Kind::Text: {
        const QString text = input.toString();
        // Left untrimmed while it is edited; valuesToStore trims it on the way to the store.
        if (!key.upperCase)
            return text;
        // An emptied code goes back to the key's default, and "de" becomes "DE".
        return text.isEmpty() ? key.textDefault() : text.toUpper();
    }
    case PreferenceKey::Kind::Flag:
        return input.toBool();
    case PreferenceKey::Kind::Number: {
        // A drop-down reports "no choice" as a non-positive index or value.
        bool whole = false;
        // A double such as 3.0 gives 3; 0, -1 or text that is no number leaves the value before in
        // place.
        const int number = input.toInt(&whole);
        return whole && number > 0 ? QVariant(number) : before;
    }
    case PreferenceKey::Kind::TextList:
        return input.toStringList();
    }
    return before;
}

// Copies the picked keys in the order of Preferences::all, so a read or write given this list
// follows that order.
QList<PreferenceKey> keysWhere(bool (*pick)(const PreferenceKey &))
{
    QList<PreferenceKey> keys;
    for (const PreferenceKey *key : Preferences::all) {
        if (pick(*key))
            keys.append(*key);
    }
    return keys;
}

} // namespace

QList<PreferenceKey> PreferenceForm::formKeys()
{
    return keysWhere([](const PreferenceKey &key) { return key.form; });
}

QList<PreferenceKey> PreferenceForm::studyKeys()
{
    return keysWhere([](const PreferenceKey &key) { return key.study; });
}

// Handing `this` to the base lets QML reach setValue besides the keys. The defaults go in at once,
// so a binding finds each key before anything is loaded.
PreferenceForm::PreferenceForm(QList<PreferenceKey> keys, QObject *parent)
    : QQmlPropertyMap(this, parent)
    , m_keys(std::move(keys))
{
    resetToDefaults();
}

const PreferenceKey *PreferenceForm::find(const QString &name) const
{
    const auto it =
        std::find_if(m_keys.cbegin(), m_keys.cend(), [&](const PreferenceKey &key) { return key.key() == name; });
    // Points into m_keys, which is not changed after construction, so the pointer holds as long as
    // the form does.
    return it == m_keys.cend() ? nullptr : &*it;
}

// The map calls this when QML writes to a key and stores what it returns. An unknown name gets its
// present value back, so such a write changes nothing.
QVariant PreferenceForm::updateValue(const QString &key, const QVariant &input)
{
    const PreferenceKey *preference = find(key);
    return preference ? cleaned(*preference, input, value(key)) : value(key);
}

void PreferenceForm::set(const PreferenceKey &key, const QVariant &value)
{
    // insert does not pass through updateValue, so the clean-up has to run here.
    const QVariant now = cleaned(key, value, this->value(key.key()));
    if (now != this->value(key.key()))
        insert(key.key(), now);
}

void PreferenceForm::setValue(const QString &key, const QVariant &value)
{
    if (const PreferenceKey *preference = find(key))
        set(*preference, value);
}

// Takes the list by value, since the coroutine still walks it after the caller's own list may be
// gone.
QCoro::Task<PreferenceForm::Reading> PreferenceForm::read(QList<PreferenceKey> keys)
{
    Reading reading;
    for (const PreferenceKey &key : keys) {
        try {
            reading.values.insert(key.key(), co_await PreferenceStore::instance().value(key));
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

void PreferenceForm::apply(const QVariantHash &values)
{
    for (const PreferenceKey &key : std::as_const(m_keys)) {
        const auto it = values.constFind(key.key());
        // Stored values are shown as stored, codes too; saving cleans them.
        if (it != values.cend() && *it != value(key.key()))
            insert(key.key(), *it);
    }
}

void PreferenceForm::resetToDefaults()
{
    for (const PreferenceKey &key : std::as_const(m_keys)) {
        // A key not yet in the map reads as an invalid QVariant. Were its default invalid too, the
        // two would compare equal, and only the contains test would get it inserted.
        if (value(key.key()) != key.defaultValue() || !contains(key.key()))
            insert(key.key(), key.defaultValue());
    }
}

QVariantHash PreferenceForm::valuesToStore() const
{
    QVariantHash values;
    for (const PreferenceKey &key : m_keys) {
        QVariant v = value(key.key());
        if (key.kind == PreferenceKey::Kind::Text) {
            const QString text = v.toString().trimmed();
            v = key.upperCase ? text.toUpper() : text;
        } else if (key.kind == PreferenceKey::Kind::Number) {
            // Numbers leave as 64-bit integers, whatever number type the map holds.
            v = v.toLongLong();
        }
        values.insert(key.key(), v);
    }
    return values;
}

// Stores one key after another and, unlike read, catches nothing: a failure reaches the awaiting
// caller, with the earlier keys already written and the later ones untouched. `values` should hold
// each key, as a missing one is passed on as an invalid QVariant.
QCoro::Task<> PreferenceForm::write(QList<PreferenceKey> keys, QVariantHash values)
{
    for (const PreferenceKey &key : keys)
        co_await PreferenceStore::instance().setValue(key, values.value(key.key()));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/preference_keys.h"
#include "services/secret_backend.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>
#include <utility>

class QThreadPool;

/// The program's one per-user preference store.
///
/// Keys hold texts, booleans, integers or lists of texts. Ordinary keys live in
/// a JSON file in the per-user config folder; the keys `Preferences` marks secret
/// (the API keys, the PIN digest) live in the credential store instead and never
/// touch the file.
///
/// Every access names a key of `Preferences`. Reads yield the key's default for an
/// absent key and fail with a Failure naming the key when the stored value, or the
/// one asked for, is of another kind than the key's. A write has reached
/// the disk when its task completes: the file is re-read under a lock, changed and
/// replaced atomically, so a crash leaves the old or the new file and two running
/// copies keep each other's keys.
class PreferenceStore
{
public:
    /// The shared store; the first call opens the file.
    static PreferenceStore &instance();

    /// Secrets go to this backend; the program installs the credential store at start-up.
    void setSecretBackend(std::shared_ptr<SecretBackend> backend);
    std::shared_ptr<SecretBackend> secretBackend() const { return m_secrets; }

    /// The stored value as its kind's type (QString, bool, qint64, QStringList),
    /// or the key's default while it is absent.
    QCoro::Task<QVariant> value(PreferenceKey key);
    /// Stores a value of the key's kind; a number must be whole.
    QCoro::Task<> setValue(PreferenceKey key, QVariant value);
    /// Stores several values at once: the secrets first, in their order, then the
    /// others in one replacement of the file, so no reader ever sees some of
    /// them old and some new. A value of the wrong kind refuses them all.
    QCoro::Task<> setValues(QList<std::pair<PreferenceKey, QVariant>> values);
    /// Whether the key holds a value of its own (a default is not one).
    QCoro::Task<bool> contains(PreferenceKey key);

    QCoro::Task<QString> text(PreferenceKey key);
    QCoro::Task<bool> flag(PreferenceKey key);
    QCoro::Task<qint64> number(PreferenceKey key);
    QCoro::Task<QStringList> textList(PreferenceKey key);
    QCoro::Task<> setText(PreferenceKey key, QString value);
    QCoro::Task<> setFlag(PreferenceKey key, bool value);
    QCoro::Task<> setNumber(PreferenceKey key, qint64 value);
    QCoro::Task<> setTextList(PreferenceKey key, QStringList value);

    /// Removes every key of the program, the secrets included.
    QCoro::Task<> clear();

    /// Path of the preference file.
    QString filePath() const { return m_path; }

    /// Reads the file again off the UI thread and adopts what other running
    /// copies wrote, unless a write of ours is still on its way.
    QCoro::Task<> refresh();

    /// Drops the in-memory copy so the next access reads the file again (tests,
    /// and the next start after a reset, use it).
    void reload();

    /// One change the writer thread applies to the freshly read file.
    struct Change;

private:
    PreferenceStore();
    ~PreferenceStore();

    void ensureLoaded();
    QJsonValue stored(const QString &key);
    QCoro::Task<std::optional<QString>> readSecret(QString key);
    QCoro::Task<> writeSecret(QString key, QString value);
    QCoro::Task<> write(Change change);

    QString m_path;
    bool m_loaded = false;
    QJsonObject m_memory;
    int m_pendingWrites = 0;
    std::shared_ptr<SecretBackend> m_secrets;
    std::unique_ptr<QThreadPool> m_writer;
};

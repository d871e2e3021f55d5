// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/preference_store.h"

#include "services/failure.h"
#include "services/preference_keys.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

struct PreferenceStore::Change {
    enum Kind { Set, ClearAll } kind = Set;
    QString key;
    QJsonValue value;
};

namespace {

QStringList secretKeys()
{
    QStringList keys;
    for (const PreferenceKey *preference : Preferences::all) {
        if (preference->secret)
            keys.append(preference->key());
    }
    return keys;
}

struct FileResult {
    QJsonObject content;
    QString error;
};

const QString corruptCopySuffix = QStringLiteral(".corrupt-");

// A file that does not parse is moved aside rather than overwritten, so whatever
// it held can still be recovered by hand. While it cannot be moved, a writer
// leaves it alone (`keepUnreadable`) and fails instead.
FileResult readFile(const QString &path, bool keepUnreadable = false)
{
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return {{}, QCoreApplication::translate("Failure", "Could not read %1: %2").arg(path, file.errorString())};
    const QByteArray bytes = file.readAll();
    file.close();

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error == QJsonParseError::NoError && document.isObject())
        return {document.object(), {}};

    const QString aside =
        path + corruptCopySuffix + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmsszzz"));
    if (QFile::rename(path, aside)) {
        qDebug().noquote() << "Preferences file was unreadable; kept it as" << aside << "and started empty";
        return {};
    }
    if (keepUnreadable)
        return {{},
                QStringLiteral("%1 is unreadable and could not be kept aside, so it was not overwritten").arg(path)};
    qDebug().noquote() << "Preferences file was unreadable and could not be moved aside; started empty";
    return {};
}

// The copies kept aside hold old settings, character names and prompts: a reset
// takes them too.
QString removeCorruptCopies(const QString &path)
{
    const QFileInfo info(path);
    QDir folder = info.dir();
    const QStringList copies =
        folder.entryList({info.fileName() + corruptCopySuffix + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
    for (const QString &name : copies) {
        QFile copy(folder.filePath(name));
        if (!copy.remove())
            return QCoreApplication::translate("Failure", "Could not delete %1: %2")
                .arg(copy.fileName(), copy.errorString());
    }
    return {};
}

// Runs on the writer thread: lock, re-read, change one key, replace atomically.
FileResult writeFile(const QString &path, const PreferenceStore::Change &change)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return {{}, QCoreApplication::translate("Failure", "Could not create the folder of %1").arg(path)};

    QLockFile lock(path + QStringLiteral(".lock"));
    // A writer killed between creating the lock and writing its PID leaves a lock
    // that only its age can show to be stale; a write takes milliseconds, so a
    // few seconds is plenty before taking it over.
    lock.setStaleLockTime(5000);
    if (!lock.tryLock(30000))
        return {{},
                QCoreApplication::translate("Failure", "Could not lock %1 (another copy of the program may be stuck)")
                    .arg(path)};

    const bool clearing = change.kind == PreferenceStore::Change::ClearAll;
    FileResult current = readFile(path, !clearing);
    if (!current.error.isEmpty())
        return current;

    if (clearing)
        current.content = QJsonObject();
    else if (change.value.isUndefined())
        current.content.remove(change.key);
    else
        current.content.insert(change.key, change.value);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {{}, QCoreApplication::translate("Failure", "Could not write %1: %2").arg(path, file.errorString())};
    file.write(QJsonDocument(current.content).toJson(QJsonDocument::Indented));
    if (!file.commit())
        return {{}, QCoreApplication::translate("Failure", "Could not write %1: %2").arg(path, file.errorString())};
    if (clearing)
        current.error = removeCorruptCopies(path);
    return current;
}
} // namespace

PreferenceStore::PreferenceStore()
    : m_writer(std::make_unique<QThreadPool>())
{
    // One writer thread keeps this process's writes in the order they were made.
    m_writer->setMaxThreadCount(1);
}

PreferenceStore::~PreferenceStore()
{
    m_writer->waitForDone();
}

PreferenceStore &PreferenceStore::instance()
{
    static PreferenceStore store;
    return store;
}

void PreferenceStore::setSecretBackend(std::shared_ptr<SecretBackend> backend)
{
    m_secrets = std::move(backend);
}

bool PreferenceStore::isSecretKey(const QString &key)
{
    static const QStringList keys = secretKeys();
    return keys.contains(key);
}

void PreferenceStore::reload()
{
    m_writer->waitForDone();
    m_loaded = false;
    m_memory = {};
}

QCoro::Task<> PreferenceStore::refresh()
{
    ensureLoaded();
    // A named future: GCC 12 destroys a lambda's captures twice inside co_await.
    auto reading = QtConcurrent::run(m_writer.get(), readFile, m_path, true);
    const FileResult result = co_await reading;
    if (!result.error.isEmpty())
        throw Failure(result.error);
    if (m_pendingWrites == 0)
        m_memory = result.content;
}

void PreferenceStore::ensureLoaded()
{
    if (m_loaded)
        return;
    m_path = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/preferences.json");
    const FileResult result = readFile(m_path);
    if (!result.error.isEmpty())
        throw Failure(result.error);
    m_memory = result.content;
    m_loaded = true;
}

QJsonValue PreferenceStore::stored(const QString &key)
{
    ensureLoaded();
    return m_memory.value(key);
}

namespace {

Failure wrongKind(const QString &key, const char *kind)
{
    return Failure(QStringLiteral("The preference \"%1\" does not hold %2").arg(key, QLatin1String(kind)));
}

SecretBackend &secretsOrFail(const std::shared_ptr<SecretBackend> &secrets)
{
    if (!secrets)
        throw Failure(QCoreApplication::translate("Failure", "No credential store is set up"));
    return *secrets;
}

} // namespace

QCoro::Task<std::optional<QString>> PreferenceStore::text(QString key)
{
    if (isSecretKey(key)) {
        auto secrets = m_secrets;
        co_return co_await secretsOrFail(secrets).read(key);
    }
    const QJsonValue v = stored(key);
    if (v.isUndefined())
        co_return std::nullopt;
    if (!v.isString())
        throw wrongKind(key, "a text");
    co_return v.toString();
}

QCoro::Task<std::optional<bool>> PreferenceStore::boolean(QString key)
{
    const QJsonValue v = stored(key);
    if (v.isUndefined())
        co_return std::nullopt;
    if (!v.isBool())
        throw wrongKind(key, "a boolean");
    co_return v.toBool();
}

QCoro::Task<std::optional<qint64>> PreferenceStore::integer(QString key)
{
    const QJsonValue v = stored(key);
    if (v.isUndefined())
        co_return std::nullopt;
    const double d = v.toDouble(std::nan(""));
    if (!v.isDouble() || d != std::trunc(d) || std::abs(d) > 9007199254740992.0)
        throw wrongKind(key, "an integer");
    co_return static_cast<qint64>(d);
}

QCoro::Task<std::optional<QStringList>> PreferenceStore::textList(QString key)
{
    const QJsonValue v = stored(key);
    if (v.isUndefined())
        co_return std::nullopt;
    if (!v.isArray())
        throw wrongKind(key, "a list of texts");
    QStringList list;
    for (const QJsonValue &element : v.toArray()) {
        if (!element.isString())
            throw wrongKind(key, "a list of texts");
        list.append(element.toString());
    }
    co_return list;
}

QCoro::Task<> PreferenceStore::setText(QString key, QString value)
{
    if (isSecretKey(key)) {
        auto secrets = m_secrets;
        // An empty key is no secret: store nothing rather than an empty entry.
        if (value.isEmpty())
            co_await secretsOrFail(secrets).remove(key);
        else
            co_await secretsOrFail(secrets).write(key, value);
        co_return;
    }
    Change change{Change::Set, key, QJsonValue(value)};
    co_await write(std::move(change));
}

QCoro::Task<> PreferenceStore::setBoolean(QString key, bool value)
{
    Change change{Change::Set, key, QJsonValue(value)};
    co_await write(std::move(change));
}

QCoro::Task<> PreferenceStore::setInteger(QString key, qint64 value)
{
    Change change{Change::Set, key, QJsonValue(value)};
    co_await write(std::move(change));
}

QCoro::Task<> PreferenceStore::setTextList(QString key, QStringList value)
{
    Change change{Change::Set, key, QJsonValue(QJsonArray::fromStringList(value))};
    co_await write(std::move(change));
}

QCoro::Task<> PreferenceStore::clear()
{
    // GCC 12 destroys a braced temporary passed to a coroutine twice; keep arguments named.
    Change change{Change::ClearAll, {}, {}};
    co_await write(std::move(change));
    auto secrets = m_secrets;
    for (const QString &key : secretKeys())
        co_await secretsOrFail(secrets).remove(key);
}

QCoro::Task<> PreferenceStore::write(Change change)
{
    ensureLoaded();
    if (change.kind == Change::ClearAll)
        m_memory = {};
    else
        m_memory.insert(change.key, change.value);

    ++m_pendingWrites;
    const FileResult result = co_await QtConcurrent::run(m_writer.get(), writeFile, m_path, change);
    --m_pendingWrites;
    if (!result.error.isEmpty())
        throw Failure(result.error);
    // The file may hold keys another running copy wrote meanwhile; adopt them once
    // no write of ours is still on its way, so none of ours is hidden.
    if (m_pendingWrites == 0)
        m_memory = result.content;
}

namespace {

const char *kindName(PreferenceKey::Kind kind)
{
    switch (kind) {
    case PreferenceKey::Kind::Text:
        return "a text";
    case PreferenceKey::Kind::Flag:
        return "a boolean";
    case PreferenceKey::Kind::Number:
        return "an integer";
    case PreferenceKey::Kind::TextList:
        return "a list of texts";
    }
    return "";
}

// Asking for a kind the table does not give the key is a slip in the program,
// not in the file: it fails the same way, so nothing reads a value as another.
void expectKind(const PreferenceKey &key, PreferenceKey::Kind kind)
{
    if (key.kind != kind)
        throw wrongKind(key.key(), kindName(kind));
}

QVariant defaultOf(const PreferenceKey &key)
{
    switch (key.kind) {
    case PreferenceKey::Kind::Text:
        return key.textDefault();
    case PreferenceKey::Kind::Flag:
        return key.defaultFlag;
    case PreferenceKey::Kind::Number:
        return qint64(key.defaultNumber);
    case PreferenceKey::Kind::TextList:
        return QStringList();
    }
    return {};
}

} // namespace

QCoro::Task<QVariant> PreferenceStore::value(PreferenceKey key)
{
    std::optional<QVariant> stored;
    switch (key.kind) {
    case PreferenceKey::Kind::Text:
        if (const auto v = co_await text(key.key()))
            stored = *v;
        break;
    case PreferenceKey::Kind::Flag:
        if (const auto v = co_await boolean(key.key()))
            stored = *v;
        break;
    case PreferenceKey::Kind::Number:
        if (const auto v = co_await integer(key.key()))
            stored = *v;
        break;
    case PreferenceKey::Kind::TextList:
        if (const auto v = co_await textList(key.key()))
            stored = *v;
        break;
    }
    co_return stored.value_or(defaultOf(key));
}

QCoro::Task<> PreferenceStore::setValue(PreferenceKey key, QVariant value)
{
    const auto refuse = [&] { return wrongKind(key.key(), kindName(key.kind)); };
    switch (key.kind) {
    case PreferenceKey::Kind::Text:
        if (value.typeId() != QMetaType::QString)
            throw refuse();
        co_await setText(key.key(), value.toString());
        break;
    case PreferenceKey::Kind::Flag:
        if (value.typeId() != QMetaType::Bool)
            throw refuse();
        co_await setBoolean(key.key(), value.toBool());
        break;
    case PreferenceKey::Kind::Number: {
        // QML hands whole numbers over as int or as double.
        bool whole = false;
        const double number = value.toDouble(&whole);
        if (value.typeId() == QMetaType::QString || !whole || number != std::trunc(number))
            throw refuse();
        co_await setInteger(key.key(), static_cast<qint64>(number));
        break;
    }
    case PreferenceKey::Kind::TextList: {
        if (!value.canConvert<QStringList>() || value.typeId() == QMetaType::QString)
            throw refuse();
        co_await setTextList(key.key(), value.toStringList());
        break;
    }
    }
}

QCoro::Task<bool> PreferenceStore::contains(PreferenceKey key)
{
    if (key.secret) {
        auto secrets = m_secrets;
        co_return (co_await secretsOrFail(secrets).read(key.key())).has_value();
    }
    co_return !stored(key.key()).isUndefined();
}

QCoro::Task<QString> PreferenceStore::text(PreferenceKey key)
{
    expectKind(key, PreferenceKey::Kind::Text);
    co_return (co_await value(key)).toString();
}

QCoro::Task<bool> PreferenceStore::flag(PreferenceKey key)
{
    expectKind(key, PreferenceKey::Kind::Flag);
    co_return (co_await value(key)).toBool();
}

QCoro::Task<qint64> PreferenceStore::number(PreferenceKey key)
{
    expectKind(key, PreferenceKey::Kind::Number);
    co_return (co_await value(key)).toLongLong();
}

QCoro::Task<QStringList> PreferenceStore::textList(PreferenceKey key)
{
    expectKind(key, PreferenceKey::Kind::TextList);
    co_return (co_await value(key)).toStringList();
}

QCoro::Task<> PreferenceStore::setText(PreferenceKey key, QString value)
{
    co_await setValue(key, QVariant(value));
}

QCoro::Task<> PreferenceStore::setFlag(PreferenceKey key, bool value)
{
    co_await setValue(key, QVariant(value));
}

QCoro::Task<> PreferenceStore::setNumber(PreferenceKey key, qint64 value)
{
    co_await setValue(key, QVariant(value));
}

QCoro::Task<> PreferenceStore::setTextList(PreferenceKey key, QStringList value)
{
    co_await setValue(key, QVariant(value));
}

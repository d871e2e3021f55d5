// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/preference_store.h"

#include "platform/user_folders.h"
#include "services/failure.h"
#include "services/preference_keys.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLockFile>
#include <QSaveFile>
#include <QStorageInfo>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <chrono>
#include <cmath>

struct PreferenceStore::Change {
    enum Kind { Set, ClearAll } kind = Set;
    /// The keys to set, in one replacement of the file; an undefined value removes its key.
    QList<std::pair<QString, QJsonValue>> values;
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

// Beyond 2^53 a JSON number no longer holds every whole number exactly.
constexpr double maxExactInteger = 9007199254740992.0;

const QString corruptCopySuffix = QStringLiteral(".corrupt-");

// On Windows another process that has the file open (another copy reading
// it, Qt itself, a search indexer or a virus scanner) makes a replace fail,
// and a replace under way makes an open fail. Either lasts milliseconds, so
// the step is tried again for a while before it counts as failed. Elsewhere
// neither happens, and a failure is final at once.
#ifdef Q_OS_WIN
constexpr std::chrono::milliseconds sharingDeadline{1000};
#else
constexpr std::chrono::milliseconds sharingDeadline{0};
#endif
constexpr std::chrono::milliseconds sharingPause{20};

template<typename Step>
bool retriedWhileShared(const Step &step)
{
    const QDeadlineTimer deadline(sharingDeadline);
    while (!step()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(static_cast<unsigned long>(sharingPause.count()));
    }
    return true;
}

// Replaces the file with the bytes as a whole; returns the reason of a failure.
QString replaceFile(const QString &path, const QByteArray &bytes)
{
    QString failure;
    const bool replaced = retriedWhileShared([&] {
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
            return true;
        failure = file.errorString();
        return false;
    });
    return replaced ? QString() : failure;
}

// A file that does not parse is moved aside rather than overwritten, so whatever
// it held can still be recovered by hand. While it cannot be moved, a writer
// leaves it alone (`keepUnreadable`) and fails instead.
FileResult readFile(const QString &path, bool keepUnreadable = false)
{
    QFile file(path);
    if (!file.exists())
        return {};
    if (!retriedWhileShared([&] { return file.open(QIODevice::ReadOnly) || !file.exists(); }))
        return {{}, QCoreApplication::translate("Failure", "Could not read %1: %2").arg(path, file.errorString())};
    if (!file.isOpen())
        return {};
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

// Only a lock held past the wait is another copy's doing; a lock file that
// cannot be made says why.
QString lockFailure(const QLockFile &lock, const QString &path)
{
    switch (lock.error()) {
    case QLockFile::LockFailedError:
        return QCoreApplication::translate("Failure", "Could not lock %1 (another copy of the program may be stuck)")
            .arg(path);
    case QLockFile::PermissionError:
        return QCoreApplication::translate("Failure", "Could not lock %1: its folder cannot be written").arg(path);
    case QLockFile::NoError:
    case QLockFile::UnknownError:
        break;
    }
    // Qt gives no reason here; an out-of-space disk is the one a user can act on.
    QStorageInfo disk(QFileInfo(path).absolutePath());
    if (disk.isValid() && disk.bytesAvailable() < 4096)
        return QCoreApplication::translate("Failure", "Could not lock %1: the disk is full").arg(path);
    return QCoreApplication::translate("Failure", "Could not lock %1: the lock file could not be written").arg(path);
}

// Runs on the writer thread: lock, re-read, change the keys, replace atomically.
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
        return {{}, lockFailure(lock, path)};

    const bool clearing = change.kind == PreferenceStore::Change::ClearAll;
    FileResult current = readFile(path, !clearing);
    if (!current.error.isEmpty())
        return current;

    if (clearing)
        current.content = QJsonObject();
    for (const auto &[key, value] : change.values) {
        if (value.isUndefined())
            current.content.remove(key);
        else
            current.content.insert(key, value);
    }

    const QString failure = replaceFile(path, QJsonDocument(current.content).toJson(QJsonDocument::Indented));
    if (!failure.isEmpty())
        return {{}, QCoreApplication::translate("Failure", "Could not write %1: %2").arg(path, failure)};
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
    m_path = UserFolders::configuration() + QStringLiteral("/preferences.json");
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

QCoro::Task<std::optional<QString>> PreferenceStore::readSecret(QString key)
{
    auto secrets = m_secrets;
    co_return co_await secretsOrFail(secrets).read(key);
}

QCoro::Task<> PreferenceStore::writeSecret(QString key, QString value)
{
    auto secrets = m_secrets;
    // An empty key is no secret: store nothing rather than an empty entry.
    if (value.isEmpty())
        co_await secretsOrFail(secrets).remove(key);
    else
        co_await secretsOrFail(secrets).write(key, value);
}

QCoro::Task<> PreferenceStore::clear()
{
    // GCC 12 destroys a braced temporary passed to a coroutine twice; keep arguments named.
    Change change{Change::ClearAll, {}};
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
    for (const auto &[key, value] : std::as_const(change.values)) {
        if (value.isUndefined())
            m_memory.remove(key);
        else
            m_memory.insert(key, value);
    }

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

// The stored value as the key's kind's type, or a failure naming the key.
QVariant fromJson(const PreferenceKey &key, const QJsonValue &v)
{
    const auto refuse = [&] { return wrongKind(key.key(), kindName(key.kind)); };
    switch (key.kind) {
    case PreferenceKey::Kind::Text:
        if (!v.isString())
            throw refuse();
        return v.toString();
    case PreferenceKey::Kind::Flag:
        if (!v.isBool())
            throw refuse();
        return v.toBool();
    case PreferenceKey::Kind::Number: {
        const double d = v.toDouble(std::nan(""));
        if (!v.isDouble() || d != std::trunc(d) || std::abs(d) > maxExactInteger)
            throw refuse();
        return qint64(d);
    }
    case PreferenceKey::Kind::TextList: {
        if (!v.isArray())
            throw refuse();
        QStringList list;
        for (const QJsonValue &element : v.toArray()) {
            if (!element.isString())
                throw refuse();
            list.append(element.toString());
        }
        return list;
    }
    }
    throw refuse();
}

// A value to store as the key's kind's JSON, or a failure naming the key; a
// value another kind would merely convert to (a flag to 1, a text to a list) is refused.
QJsonValue toJson(const PreferenceKey &key, const QVariant &value)
{
    const auto refuse = [&] { return wrongKind(key.key(), kindName(key.kind)); };
    const int type = value.typeId();
    switch (key.kind) {
    case PreferenceKey::Kind::Text:
        if (type != QMetaType::QString)
            throw refuse();
        return value.toString();
    case PreferenceKey::Kind::Flag:
        if (type != QMetaType::Bool)
            throw refuse();
        return value.toBool();
    case PreferenceKey::Kind::Number: {
        // QML hands whole numbers over as int or as double.
        const bool numeric = type == QMetaType::Int || type == QMetaType::UInt || type == QMetaType::LongLong
            || type == QMetaType::ULongLong || type == QMetaType::Double;
        const double number = value.toDouble();
        if (!numeric || number != std::trunc(number) || std::abs(number) > maxExactInteger)
            throw refuse();
        return qint64(number);
    }
    case PreferenceKey::Kind::TextList: {
        if (type == QMetaType::QStringList)
            return QJsonArray::fromStringList(value.toStringList());
        if (type != QMetaType::QVariantList)
            throw refuse();
        QJsonArray list;
        for (const QVariant &element : value.toList()) {
            if (element.typeId() != QMetaType::QString)
                throw refuse();
            list.append(element.toString());
        }
        return list;
    }
    }
    throw refuse();
}

} // namespace

QCoro::Task<QVariant> PreferenceStore::value(PreferenceKey key)
{
    // The table keeps secrets as texts only.
    if (key.secret) {
        const std::optional<QString> secret = co_await readSecret(key.key());
        co_return secret ? QVariant(*secret) : key.defaultValue();
    }
    const QJsonValue v = stored(key.key());
    co_return v.isUndefined() ? key.defaultValue() : fromJson(key, v);
}

QCoro::Task<> PreferenceStore::setValue(PreferenceKey key, QVariant value)
{
    QJsonValue json = toJson(key, value);
    if (key.secret) {
        co_await writeSecret(key.key(), json.toString());
        co_return;
    }
    Change change{Change::Set, {{key.key(), std::move(json)}}};
    co_await write(std::move(change));
}

QCoro::Task<> PreferenceStore::setValues(QList<std::pair<PreferenceKey, QVariant>> values)
{
    // Every value is checked before anything is written.
    QList<std::pair<PreferenceKey, QJsonValue>> checked;
    for (const auto &[key, value] : std::as_const(values))
        checked.append({key, toJson(key, value)});
    Change change{Change::Set, {}};
    for (const auto &[key, json] : std::as_const(checked)) {
        if (key.secret)
            co_await writeSecret(key.key(), json.toString());
        else
            change.values.append({key.key(), json});
    }
    if (!change.values.isEmpty())
        co_await write(std::move(change));
}

QCoro::Task<bool> PreferenceStore::contains(PreferenceKey key)
{
    if (key.secret)
        co_return (co_await readSecret(key.key())).has_value();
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

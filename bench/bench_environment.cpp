// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench_environment.h"

#include "app/platform_registration.h"
#include "services/character_map_codec.h"
#include "services/preference_keys.h"
#include "services/preference_store.h"
#include "support/await_task.h"
#include "support/memory_secret_backend.h"

#include "services/http_client.h"

#include <QCoreApplication>
#include <QCoroNetwork>
#include <QEventLoop>
#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// psapi.h needs the types windows.h declares.
#include <psapi.h>
#else
#include <unistd.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace BenchEnvironment {

void prepare()
{
    // An unset and an empty HOME are treated alike, and qFatal ends the process before anything
    // can be written to the real user's folders.
    if (qEnvironmentVariableIsEmpty("HOME"))
        qFatal("HOME must name a throw-away folder");
    // Where these are honoured they override the folders derived from HOME, so an inherited value
    // could lead outside the throw-away folder.
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_DOCUMENTS_DIR"})
        qunsetenv(name);
    QStandardPaths::setTestModeEnabled(true);
}

void finish(bool configured)
{
    registerPlatformFacilities();
    auto secrets = std::make_shared<MemorySecretBackend>();
    if (configured)
        secrets->secrets.insert(Preferences::apiKey.key(), QStringLiteral("bench-key"));
    // Has to follow the registration, which on its own leaves API keys with the system credential
    // store, as finishWithSystemStore() relies on.
    PreferenceStore::instance().setSecretBackend(secrets);
}

void finishWithSystemStore()
{
    registerPlatformFacilities();
}

void configure()
{
    auto &store = PreferenceStore::instance();
    awaitTask(store.setText(Preferences::apiKey, QStringLiteral("bench-key")));
    awaitTask(store.setText(Preferences::characterId, QStringLiteral("bench-character")));
}

QStringList seedCharacters(int count)
{
    QStringList ids;
    OrderedTextMap names;
    OrderedTextMap prompts;
    for (int i = 0; i < count; ++i) {
        // The number is padded to four digits, so 7 gives character-0007-0123456789abcdef and IDs
        // keep one length up to index 9999.
        const QString id = QStringLiteral("character-%1-0123456789abcdef").arg(i, 4, 10, QLatin1Char('0'));
        ids.append(id);
        names.emplace_back(id, QStringLiteral("Character number %1").arg(i));
        prompts.emplace_back(id, QStringLiteral("Greet the participant and ask about their day, number %1.").arg(i));
    }
    auto &store = PreferenceStore::instance();
    QString namesText = CharacterMapCodec::encode(names);
    QString promptsText = CharacterMapCodec::encode(prompts);
    awaitTask(store.setTextList(Preferences::savedCharacters, ids));
    awaitTask(store.setText(Preferences::characterNames, std::move(namesText)));
    awaitTask(store.setText(Preferences::characterInitialPrompts, std::move(promptsText)));
    return ids;
}

bool waitForFrame(QQuickWindow *window)
{
    QEventLoop loop;
    bool swapped = false;
    // The loop is the context object, so a swap signalled from a render thread is queued to this
    // thread and the flag needs no lock.
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&] {
        swapped = true;
        loop.quit();
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    // Asks for a frame even when nothing in the scene has changed; without it an idle window would
    // swap nothing and the wait would run to its time limit and return false.
    window->update();
    loop.exec();
    QObject::disconnect(connection);
    return swapped;
}

namespace {

QHttpPart textField(const QString &name, const QString &value)
{
    QHttpPart part;
    // The name goes between the quotes unescaped, so it must hold no quote or line break.
    part.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"%1\"").arg(name));
    part.setBody(value.toUtf8());
    return part;
}

} // namespace

// The URL is taken by value because the coroutine's frame must own it across the suspension. A
// failed request does not throw: the result is then whatever body arrived, possibly none.
QCoro::Task<QByteArray> bareTurn(QUrl server)
{
    const HttpClient::Manager manager = HttpClient::newManager();
    auto form = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    form->append(textField(QStringLiteral("userText"), QStringLiteral("Hello there")));
    form->append(textField(QStringLiteral("charID"), QStringLiteral("bench-character")));
    form->append(textField(QStringLiteral("sessionID"), QStringLiteral("session-1")));
    form->append(textField(QStringLiteral("voiceResponse"), QStringLiteral("False")));
    // The leading slash makes this path replace any path the server URL already has.
    QNetworkRequest request = HttpClient::request(server.resolved(QUrl(QStringLiteral("/character/getResponse"))));
    request.setRawHeader("CONVAI-API-KEY", "bench-key");
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    const std::unique_ptr<QNetworkReply, QScopedPointerDeleteLater> reply(manager->post(request, form.get()));
    // post() does not take ownership of the form, yet reads from it while sending. As the reply's
    // child it lives until the reply is deleted.
    form.release()->setParent(reply.get());
    // Qt queues the start of the request as a call on the reply. Delivering it here sends the
    // request without waiting for the event loop's next round.
    QCoreApplication::sendPostedEvents(reply.get(), QEvent::MetaCall);
    co_await reply.get();
    co_return reply->readAll();
}

qint64 residentBytes()
{
#ifdef Q_OS_WIN
    PROCESS_MEMORY_COUNTERS counters{};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return 0;
    return qint64(counters.WorkingSetSize);
#else
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second field is the resident size in pages: 1200 pages of 4096 bytes give 4,915,200. An
    // unreadable or short file gives 0.
    return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : 0;
#endif
}

qint64 heapBytesInUse()
{
#ifdef __GLIBC__
    const struct mallinfo2 info = mallinfo2();
    // Large blocks that glibc maps on their own are counted in hblkhd and not in uordblks, so the
    // sum is needed to cover both.
    return qint64(info.uordblks + info.hblkhd);
#else
    return residentBytes();
#endif
}

} // namespace BenchEnvironment

// SPDX-License-Identifier: GPL-3.0-or-later
// In-process figures, each next to its floor: the durable log append against a
// bare write + fsync, one Convai turn against a bare multipart POST, and the
// character registry at 1,000 characters against one plain preference write,
// and what choosing the interface language costs.
#include "app/interface_language.h"
#include "bench_environment.h"
#include "platform/durable_file.h"
#include "screens/character_panel.h"
#include "screens/settings_screen.h"
#include "services/convai_service.h"
#include "services/preference_keys.h"
#include "services/preference_store.h"
#include "services/storage_service.h"
#include "support/await_task.h"
#include "support/fake_http_server.h"

#include <QCoroFuture>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <vector>

#ifdef Q_OS_WIN
#include <io.h>
#include <sys/stat.h>
#else
#include <unistd.h>
#endif

namespace {

constexpr int registrySize = 1000;
const QString participantText = QStringLiteral("I would like to talk about the weather today, if that is fine.");
const QString agentText = QStringLiteral("Of course. It has been sunny here all week, how about where you are?");

FakeHttpServer *server = nullptr;
QStringList registry;

// --- Durable log ---------------------------------------------------------------

QString chatFolder()
{
    return awaitTask(std::make_shared<StorageService>()->getChatDirectory());
}

// The bytes one exchange adds to the log.
QByteArray entryBytes()
{
    return (QStringLiteral("\n[12:34:56]\nparticipant: \"") + participantText + QStringLiteral("\"\nagent: \"")
            + agentText + QStringLiteral("\"\n"))
        .toUtf8();
}

// The platform's own append and flush, as DurableFile uses them: the floor.
bool rawAppend(const QString &path, const QByteArray &bytes)
{
#ifdef Q_OS_WIN
    const int fd = _wopen(reinterpret_cast<const wchar_t *>(path.utf16()),
                          _O_WRONLY | _O_APPEND | _O_CREAT | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
    const bool written =
        fd >= 0 && _write(fd, bytes.constData(), unsigned(bytes.size())) == bytes.size() && _commit(fd) == 0;
    if (fd >= 0)
        _close(fd);
#else
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    const bool written = fd >= 0 && ::write(fd, bytes.constData(), bytes.size()) == bytes.size() && ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
#endif
    return written;
}

template<typename Step>
double microsecondsOf(Step step, bool *ok)
{
    const auto start = std::chrono::steady_clock::now();
    *ok = step() && *ok;
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

double medianOf(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// The floor of a whole save: the same write and flush, sent to a writer thread
// of its own and awaited there, as nothing may block the UI thread.
QCoro::Task<bool> rawAppendOnWriterThread(QThreadPool *writer, QString path, QByteArray bytes)
{
    auto appending = QtConcurrent::run(writer, rawAppend, path, bytes);
    co_return co_await appending;
}

// The log's appends next to their floors, taken in turn, so a slow spell of the
// virtual disk falls on all alike: the file work alone on the calling thread
// (`durable_us`, floor `raw_us`) and the whole save with its trip to the writer
// thread and back (`save_us`, floor `raw_threaded_us`). Each counter is that
// step's median. Registered first, as the CSV header names only the first
// benchmark's counters.
void BM_LogAppendSideBySide(benchmark::State &state)
{
    const QString folder = chatFolder();
    const QByteArray bytes = entryBytes();
    auto storage = std::make_shared<StorageService>();
    awaitTask(storage->setSavingEnabled(true));
    QThreadPool writer;
    writer.setMaxThreadCount(1);
    std::vector<double> durable, raw, save, rawThreaded;
    bool ok = true;
    for (auto _ : state) {
        durable.push_back(microsecondsOf(
            [&] { return DurableFile::append(folder + QStringLiteral("/durable.txt"), bytes).isEmpty(); }, &ok));
        raw.push_back(microsecondsOf([&] { return rawAppend(folder + QStringLiteral("/raw_floor.txt"), bytes); }, &ok));
        save.push_back(microsecondsOf(
            [&] {
                return awaitTask(storage->saveConversation(QStringLiteral("bench"), participantText, agentText))
                    .isEmpty();
            },
            &ok));
        rawThreaded.push_back(microsecondsOf(
            [&] {
                return awaitTask(
                    rawAppendOnWriterThread(&writer, folder + QStringLiteral("/raw_threaded_floor.txt"), bytes));
            },
            &ok));
    }
    if (!ok)
        state.SkipWithError("an append failed");
    state.counters["durable_us"] = medianOf(durable);
    state.counters["raw_us"] = medianOf(raw);
    state.counters["save_us"] = medianOf(save);
    state.counters["raw_threaded_us"] = medianOf(rawThreaded);
}
BENCHMARK(BM_LogAppendSideBySide)->UseRealTime()->Unit(benchmark::kMicrosecond);

// --- One turn ------------------------------------------------------------------

void BM_ConvaiTurn(benchmark::State &state)
{
    auto convai = std::make_shared<ConvaiService>(server->url());
    awaitTask(convai->loadSettings());
    for (auto _ : state)
        benchmark::DoNotOptimize(awaitTask(convai->sendMessage(QStringLiteral("Hello there"))));
}
BENCHMARK(BM_ConvaiTurn)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_RawMultipartPost(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(awaitTask(BenchEnvironment::bareTurn(server->url())));
}
BENCHMARK(BM_RawMultipartPost)->UseRealTime()->Unit(benchmark::kMicrosecond);

// --- Registry ------------------------------------------------------------------

void BM_AddCharacter(benchmark::State &state)
{
    auto convai = std::make_shared<ConvaiService>();
    const QString id = QStringLiteral("added-character");
    for (auto _ : state) {
        awaitTask(convai->saveCharacter(id));
        awaitTask(convai->setCharacterName(id, QStringLiteral("Added character")));
        awaitTask(convai->setCharacterInitialPrompt(id, QStringLiteral("Say hello.")));
        state.PauseTiming();
        awaitTask(convai->removeCharacter(id));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddCharacter)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_RenameCharacter(benchmark::State &state)
{
    auto convai = std::make_shared<ConvaiService>();
    QString from = registry.at(registrySize / 2);
    QString to = from + QStringLiteral("-renamed");
    // A repetition may begin where the last one left the ID.
    if (!awaitTask(convai->getSavedCharacters()).contains(from))
        std::swap(from, to);
    for (auto _ : state) {
        awaitTask(convai->renameCharacterId(from, to));
        std::swap(from, to);
    }
}
BENCHMARK(BM_RenameCharacter)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_RemoveCharacter(benchmark::State &state)
{
    auto convai = std::make_shared<ConvaiService>();
    const QString id = QStringLiteral("removed-character");
    for (auto _ : state) {
        state.PauseTiming();
        awaitTask(convai->saveCharacter(id));
        awaitTask(convai->setCharacterName(id, QStringLiteral("Removed character")));
        awaitTask(convai->setCharacterInitialPrompt(id, QStringLiteral("Say goodbye.")));
        state.ResumeTiming();
        awaitTask(convai->removeCharacter(id));
    }
}
BENCHMARK(BM_RemoveCharacter)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The floor of every registry change: one durable write of the ID list.
void BM_PreferenceWrite(benchmark::State &state)
{
    for (auto _ : state)
        awaitTask(PreferenceStore::instance().setTextList(Preferences::savedCharacters, registry));
}
BENCHMARK(BM_PreferenceWrite)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The form's state alone; the page's frame is in bench_chat.
void BM_SettingsFormReload(benchmark::State &state)
{
    SettingsScreenState form;
    for (auto _ : state) {
        QEventLoop loop;
        bool loaded = false;
        QObject::connect(&form, &SettingsScreenState::settingsLoaded, &loop, [&] {
            loaded = true;
            loop.quit();
        });
        form._loadSettings();
        // The store answers from memory, so the load may finish within the call.
        if (!loaded) {
            QTimer::singleShot(10000, &loop, &QEventLoop::quit);
            loop.exec();
        }
    }
    if (form.characterPanel()->savedCharacters().size() != registrySize)
        state.SkipWithError("the form did not load the registry");
}
BENCHMARK(BM_SettingsFormReload)->UseRealTime()->Unit(benchmark::kMicrosecond);

// What a start, or a saved choice, pays for the interface language: a
// translation loaded from the program's resources and installed, in turn.
void BM_InterfaceLanguage(benchmark::State &state)
{
    const auto &languages = InterfaceLanguage::available();
    qsizetype next = 0;
    for (auto _ : state)
        InterfaceLanguage::apply(languages.at(next++ % languages.size()).code);
    InterfaceLanguage::apply(InterfaceLanguage::englishCode);
}
BENCHMARK(BM_InterfaceLanguage)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char *argv[])
{
    BenchEnvironment::prepare();
    QGuiApplication app(argc, argv);
    BenchEnvironment::finish(true);
    benchmark::Initialize(&argc, argv);

    FakeHttpServer fakeServer;
    fakeServer.defaultReply = FakeHttpServer::json(R"({"sessionID":"session-1","text":"Hello, participant."})");
    server = &fakeServer;
    BenchEnvironment::configure();
    registry = BenchEnvironment::seedCharacters(registrySize);
    QDir().mkpath(chatFolder());

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

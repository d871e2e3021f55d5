// SPDX-License-Identifier: GPL-3.0-or-later
// The figures that need the real window: a long conversation in the chat page,
// one full turn against the local server next to a bare multipart POST, and
// the settings form reloading with a large character registry. Prints one
// "name value" line per figure. Run as: bench_chat [messages] [turns]
#include "bench_environment.h"
#include "screens/character_panel.h"
#include "screens/chat_screen.h"
#include "screens/settings_screen.h"
#include "services/endpoints.h"
#include "support/await_task.h"
#include "support/quick_driver.h"
#include "timed_server.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QSurfaceFormat>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int registrySize = 1000;

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double maximum(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

void print(const char *name, double value)
{
    std::printf("%s %.4f\n", name, value);
    std::fflush(stdout);
}

double milliseconds(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

void idle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Does the action, then runs the event loop until the sender emits the signal
// (or 10 s passed); a signal emitted during the action counts.
template<typename Signal, typename Action>
bool emitsAfter(const typename QtPrivate::FunctionPointer<Signal>::Object *sender, Signal signal, Action action)
{
    QEventLoop loop;
    bool emitted = false;
    const auto connection = QObject::connect(sender, signal, &loop, [&] {
        emitted = true;
        loop.quit();
    });
    action();
    if (!emitted) {
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    QObject::disconnect(connection);
    return emitted;
}

// Participant turns and replies of the lengths a study sees, alternating.
QString messageText(int index)
{
    static const QString words = QStringLiteral(
        "I think the answer depends on how you look at it, and on what you had for breakfast this morning. ");
    QString text = words.left(20 + (index * 37) % words.size()) + QString::number(index);
    // Appending leaves room to grow; a text decoded from a reply or read from
    // the field has exactly its own size, and so has this one.
    text.squeeze();
    return text;
}

// Notes when the window starts a frame: the update request that the render loop
// answers with polish, sync and render.
class FrameStart : public QObject
{
public:
    explicit FrameStart(const QElapsedTimer &clock)
        : m_clock(clock)
    {
    }
    qint64 at = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest && at < 0)
            at = m_clock.nsecsElapsed();
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer &m_clock;
};

// The work one change costs the UI thread and the renderer, in ms: the change
// itself plus its frame from the update request to the swap. The wait for the
// platform's refresh timer in between is left out, as it is idle time.
template<typename Change>
double frameWork(QQuickWindow *window, Change change)
{
    QElapsedTimer clock;
    FrameStart start(clock);
    window->installEventFilter(&start);
    std::atomic<qint64> swapped{-1};
    QEventLoop loop;
    const auto connection = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [&] {
            qint64 expected = -1;
            if (swapped.compare_exchange_strong(expected, clock.nsecsElapsed()))
                QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    clock.start();
    change();
    const qint64 changed = clock.nsecsElapsed();
    start.at = -1;
    window->update();
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(connection);
    window->removeEventFilter(&start);
    const qint64 frameBegan = start.at >= 0 && start.at <= swapped ? start.at : changed;
    return (changed + (swapped.load() - frameBegan)) / 1e6;
}

// What the page does after a reply: the state asks for a scroll, and the page
// runs an animated scroll to the end once the next frame is drawn. Timed from
// the request to the first frame that shows the list at its end (the newest
// bubble fully in view), with the worst frame's work on the way, each from its
// update request to its swap.
struct ScrollFigures {
    double toEndMs = 0;
    double worstFrameMs = 0;
};

bool newestBubbleInView(QQuickItem *list)
{
    const int last = list->property("count").toInt() - 1;
    QQuickItem *bubble = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, bubble), Q_ARG(int, last));
    if (!bubble)
        return false;
    const qreal bottom = bubble->mapToItem(list, QPointF(0, bubble->height())).y();
    const qreal top = bubble->mapToItem(list, QPointF(0, 0)).y();
    return top >= -0.5 && bottom <= list->height() + 0.5;
}

ScrollFigures productScroll(QQuickWindow *window, ChatScreenState *state, QQuickItem *list)
{
    QElapsedTimer clock;
    FrameStart start(clock);
    window->installEventFilter(&start);
    // A scroll that never brings the newest bubble into view counts as the whole wait.
    constexpr int patienceMs = 5000;
    ScrollFigures figures{patienceMs, 0};
    std::atomic<qint64> lastSwap{-1};
    QEventLoop loop;
    const auto swapped = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [&] {
            const qint64 now = clock.nsecsElapsed();
            if (start.at >= 0)
                figures.worstFrameMs = std::max(figures.worstFrameMs, (now - start.at) / 1e6);
            start.at = -1;
            lastSwap = now;
        },
        Qt::DirectConnection);
    const auto checked = QObject::connect(
        window, &QQuickWindow::frameSwapped, &loop,
        [&] {
            // Only frames drawn after the request count.
            if (lastSwap >= 0 && newestBubbleInView(list)) {
                figures.toEndMs = lastSwap / 1e6;
                loop.quit();
            }
        },
        Qt::QueuedConnection);
    clock.start();
    QMetaObject::invokeMethod(state, "scrollToBottomRequested");
    window->update();
    QTimer::singleShot(patienceMs, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(swapped);
    QObject::disconnect(checked);
    window->removeEventFilter(&start);
    return figures;
}

// --- Long conversation -------------------------------------------------------

void longConversation(QuickDriver &driver, ChatScreenState *state, int count)
{
    QQuickWindow *window = driver.window();
    auto *list = driver.byObjectName(QStringLiteral("messageList"));
    BenchEnvironment::waitForFrame(window);
    // Memory is read at the half-way point and at the end: the growth between
    // them is what each further message costs, without the caches and buffers
    // the first frames and scrolls fill once.
    qint64 heapAtHalf = 0;
    qint64 textBytes = 0;
    std::vector<double> appendFrames;
    std::vector<double> scrollsToEnd;
    std::vector<double> scrollFrames;
    for (int i = 0; i < count; ++i) {
        if (i == count / 2) {
            BenchEnvironment::waitForFrame(window);
            heapAtHalf = BenchEnvironment::heapBytesInUse();
        }
        const QString text = messageText(i);
        if (i >= count / 2)
            textBytes += text.size() * qint64(sizeof(QChar));
        if ((i + 1) % 100 != 0) {
            state->messages()->append(ChatMessage(text, i % 2 == 0));
            continue;
        }
        const bool isUser = i % 2 == 0;
        // The page follows the conversation to its end, as after every reply
        // (ten samples over the run: each lasts its whole animation). In the
        // program the list was at its end before the reply came, so it is here.
        const bool scrollSample = (i + 1) % std::max(100, count / 10) == 0;
        if (scrollSample) {
            QMetaObject::invokeMethod(list, "jumpToEnd");
            BenchEnvironment::waitForFrame(window);
        }
        appendFrames.push_back(frameWork(window, [&] { state->messages()->append(ChatMessage(text, isUser)); }));
        if (scrollSample) {
            const ScrollFigures scroll = productScroll(window, state, list);
            scrollsToEnd.push_back(scroll.toEndMs);
            scrollFrames.push_back(scroll.worstFrameMs);
        }
    }
    BenchEnvironment::waitForFrame(window);
    // The allocator's own count: resident memory hides blocks freed and reused.
    const qint64 growth = BenchEnvironment::heapBytesInUse() - heapAtHalf;
    const int measured = count - count / 2;
    print("chat_messages", count);
    print("chat_append_frame_median_ms", median(appendFrames));
    print("chat_append_frame_worst_ms", maximum(appendFrames));
    print("chat_scroll_to_end_median_ms", median(scrollsToEnd));
    print("chat_scroll_to_end_worst_ms", maximum(scrollsToEnd));
    print("chat_scroll_frame_worst_ms", maximum(scrollFrames));
    print("chat_last_append_frame_ms", appendFrames.empty() ? 0 : appendFrames.back());
    print("chat_heap_bytes_per_message", double(growth) / measured);
    print("chat_overhead_bytes_per_message", double(growth - textBytes) / measured);
}

// --- One turn --------------------------------------------------------------

using Clock = TimedServer::Clock;

double milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// The floor, timed from the same point as a turn on the page: before anything of
// the request is built (the page's clock starts before the key that builds it).
QCoro::Task<> timedBareTurn(QUrl url, Clock::time_point *started, Clock::time_point *finished)
{
    *started = Clock::now();
    co_await BenchEnvironment::bareTurn(url);
    *finished = Clock::now();
}

// The server notes an exchange just after its last byte has left, so the client
// can have the whole reply a moment before the note exists.
std::optional<TimedServer::Exchange> nextExchange(TimedServer &server)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (auto exchange = server.takeExchange(); exchange || waited.elapsed() > 2000)
            return exchange;
        QThread::msleep(1);
    }
}

// The moments of one turn on the page, written from the GUI and render threads.
struct TurnMoments {
    std::atomic<Clock::rep> appended{0};
    std::atomic<bool> syncing{false};
    std::atomic<Clock::rep> swapped{0};
};

// One turn through the real page and the network stack, each side measured from
// the server's own clock readings, so the network is left out: from the send key
// to the request's first byte at the server, and from the reply's last byte
// leaving the server to the reply's bubble in the list and then on screen.
void turns(QuickDriver &driver, ChatScreenState *state, TimedServer &server, int count)
{
    QQuickWindow *window = driver.window();
    QQuickItem *field = driver.byObjectName(QStringLiteral("messageField"));
    std::vector<double> sends, sendFloors, replies, replyFloors, bubbleFrames;
    for (int i = 0; i < count; ++i) {
        Clock::time_point posted, finished;
        awaitTask(timedBareTurn(server.url(), &posted, &finished));
        const auto floor = nextExchange(server);
        if (!floor)
            qFatal("the bare POST reached no server");
        sendFloors.push_back(milliseconds(floor->firstByte - posted));
        replyFloors.push_back(milliseconds(finished - floor->lastByteSent));

        driver.type(field, QStringLiteral("Hello there"));
        const int before = state->messages()->count();
        TurnMoments moments;
        const auto appended = QObject::connect(state->messages(), &ChatMessageModel::countChanged, window, [&] {
            if (state->messages()->count() == before + 2)
                moments.appended = Clock::now().time_since_epoch().count();
        });
        // The first frame whose scene was taken after the bubble was added.
        const auto synced = QObject::connect(
            window, &QQuickWindow::beforeSynchronizing, window,
            [&] {
                if (moments.appended != 0)
                    moments.syncing = true;
            },
            Qt::DirectConnection);
        const auto swapped = QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [&] {
                if (moments.syncing && moments.swapped == 0)
                    moments.swapped = Clock::now().time_since_epoch().count();
            },
            Qt::DirectConnection);
        const Clock::time_point pressed = Clock::now();
        driver.pressKey(Qt::Key_Return);
        QElapsedTimer waited;
        waited.start();
        while (moments.swapped == 0 && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        for (const auto &connection : {appended, synced, swapped})
            QObject::disconnect(connection);
        const auto exchange = nextExchange(server);
        if (moments.swapped == 0 || !exchange)
            qFatal("the reply never reached the screen");
        const Clock::time_point bubble{Clock::duration(moments.appended.load())};
        sends.push_back(milliseconds(exchange->firstByte - pressed));
        replies.push_back(milliseconds(bubble - exchange->lastByteSent));
        bubbleFrames.push_back(milliseconds(Clock::time_point{Clock::duration(moments.swapped.load())} - bubble));
        // Let the page finish following the reply before the next turn.
        idle(350);
    }
    print("turn_send_median_ms", median(sends));
    print("turn_send_floor_median_ms", median(sendFloors));
    print("turn_reply_median_ms", median(replies));
    print("turn_reply_floor_median_ms", median(replyFloors));
    print("turn_bubble_frame_median_ms", median(bubbleFrames));
}

// --- Settings form ----------------------------------------------------------

// The moments of opening the settings page, written from the GUI and render threads.
struct OpeningMoments {
    std::atomic<bool> made{false};
    std::atomic<bool> loaded{false};
    std::atomic<bool> madeSyncing{false};
    std::atomic<bool> loadedSyncing{false};
    std::atomic<bool> whole{false};
    std::atomic<bool> wholeSyncing{false};
    std::atomic<Clock::rep> madeSwapped{0};
    std::atomic<Clock::rep> loadedSwapped{0};
    std::atomic<Clock::rep> wholeSwapped{0};
};

// From the press on the gear to the first frame drawn with the page in it, to
// the first with its settings loaded, to the first with every card built, and
// to the end of its opening transition (the style's 200 ms slide) and a frame
// after it.
SettingsScreenState *openSettingsPage(QuickDriver &driver)
{
    QQuickWindow *window = driver.window();
    driver.settle();
    QQuickItem *gear = driver.control(QStringLiteral("Settings"));
    const QPoint centre = gear->mapToScene(QPointF(gear->width() / 2, gear->height() / 2)).toPoint();

    OpeningMoments moments;
    SettingsScreenState *state = nullptr;
    QMetaObject::Connection loadedConnection;
    const auto pageChanged = QObject::connect(driver.window(), &QQuickWindow::afterAnimating, window, [&] {
        if (state && driver.currentPage()->property("complete").toBool())
            moments.whole = true;
        if (state || !driver.currentPage() || driver.currentPage()->objectName() != QStringLiteral("settingsScreen"))
            return;
        state = driver.currentPage()->findChild<SettingsScreenState *>();
        moments.made = true;
        if (state->loaded())
            moments.loaded = true;
        else
            loadedConnection =
                QObject::connect(state, &SettingsScreenState::settingsLoaded, window, [&] { moments.loaded = true; });
    });
    const auto synced = QObject::connect(
        window, &QQuickWindow::beforeSynchronizing, window,
        [&] {
            moments.madeSyncing = moments.made.load();
            moments.loadedSyncing = moments.loaded.load();
            moments.wholeSyncing = moments.whole.load();
        },
        Qt::DirectConnection);
    const auto swapped = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [&] {
            const Clock::rep now = Clock::now().time_since_epoch().count();
            Clock::rep none = 0;
            if (moments.madeSyncing)
                moments.madeSwapped.compare_exchange_strong(none, now);
            none = 0;
            if (moments.loadedSyncing)
                moments.loadedSwapped.compare_exchange_strong(none, now);
            none = 0;
            if (moments.wholeSyncing)
                moments.wholeSwapped.compare_exchange_strong(none, now);
        },
        Qt::DirectConnection);

    const Clock::time_point pressed = Clock::now();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre);
    QElapsedTimer waited;
    waited.start();
    while ((moments.loadedSwapped == 0 || moments.wholeSwapped == 0) && waited.elapsed() < 20000) {
        window->update();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    if (moments.loadedSwapped == 0 || moments.wholeSwapped == 0)
        qFatal("the settings page did not open, load and build");
    if (!driver.waitForPage(QStringLiteral("settingsScreen"), 20000))
        qFatal("the settings page did not finish opening");
    BenchEnvironment::waitForFrame(window);
    const Clock::time_point settled = Clock::now();
    for (const auto &connection : {pageChanged, synced, swapped, loadedConnection})
        QObject::disconnect(connection);

    const auto since = [pressed](Clock::rep at) {
        return milliseconds(Clock::time_point{Clock::duration(at)} - pressed);
    };
    print("settings_open_frame_ms", since(moments.madeSwapped));
    print("settings_open_loaded_frame_ms", since(moments.loadedSwapped));
    print("settings_open_whole_frame_ms", since(moments.wholeSwapped));
    print("settings_open_settled_ms", milliseconds(settled - pressed));
    return state;
}

void settingsReload(QuickDriver &driver, int count)
{
    SettingsScreenState *state = openSettingsPage(driver);

    // Each reload next to a frame of the same page with nothing changed.
    std::vector<double> reloads;
    std::vector<double> idleFrames;
    for (int i = 0; i < count; ++i) {
        QElapsedTimer idleTimer;
        idleTimer.start();
        BenchEnvironment::waitForFrame(driver.window());
        idleFrames.push_back(milliseconds(idleTimer));
        QElapsedTimer timer;
        timer.start();
        if (!emitsAfter(state, &SettingsScreenState::settingsLoaded, [state] { state->_loadSettings(); }))
            qFatal("the settings form did not reload");
        BenchEnvironment::waitForFrame(driver.window());
        reloads.push_back(milliseconds(timer));
    }
    print("settings_idle_frame_median_ms", median(idleFrames));
    print("settings_reload_frame_median_ms", median(reloads));
    print("settings_reload_frame_worst_ms", maximum(reloads));
}

} // namespace

int main(int argc, char *argv[])
{
    BenchEnvironment::prepare();
    // Frames go out as soon as they are rendered, so a figure is the work an
    // append causes, not the wait for the display's next refresh.
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
    QGuiApplication app(argc, argv);
    BenchEnvironment::finish(true);
    const int messages = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;
    const int turnCount = argc > 2 ? QByteArray(argv[2]).toInt() : 20;

    TimedServer server(R"({"sessionID":"session-1","text":"Hello, participant."})");
    Endpoints::overrideForTests(server.url());
    BenchEnvironment::configure();
    BenchEnvironment::seedCharacters(registrySize);

    QuickDriver driver;
    if (!driver.waitForPage(QStringLiteral("chatScreen"), 20000))
        qFatal("the chat page did not open");
    auto *state = driver.currentPage()->findChild<ChatScreenState *>();
    idle(200);

    turns(driver, state, server, turnCount);
    state->messages()->clear();
    longConversation(driver, state, messages);
    settingsReload(driver, turnCount < 5 ? 3 : 11);
    return 0;
}

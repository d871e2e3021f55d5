// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/clock.h"
#include "services/deepl_service.h"
#include "services/endpoints.h"
#include "services/translation_status.h"
#include "support/await_task.h"
#include "support/fake_http_server.h"
#include "support/test_environment.h"

#include <QGuiApplication>
#include <QTcpServer>
#include <QTest>

using Translation = std::optional<QString>;
using Reply = FakeHttpServer::Reply;
using Replies = QList<FakeHttpServer::Reply>;

namespace {

// The two parts wrap a text of any length, 26 bytes before it and 4 after, so a reply of 100 bytes
// carries 70 characters. The first part alone also serves as the reply that never ends.
const QByteArray translationHead = R"({"translations":[{"text":")";
const QByteArray translationTail = R"("}]})";

/// The text of a translation reply `size` bytes long: padding.
QString translatedTextOfSize(qsizetype size)
{
    // The size must be at least 30. An x is one byte, so characters and bytes count alike.
    return QString(size - translationHead.size() - translationTail.size(), QLatin1Char('x'));
}

/// A translation reply of exactly `size` bytes.
QByteArray translationOfSize(qsizetype size)
{
    return translationHead + translatedTextOfSize(size).toLatin1() + translationTail;
}

Reply statusReply(int status, const QByteArray &reason, const QByteArray &retryAfter = {})
{
    Reply reply = FakeHttpServer::json(R"({"message":"no"})", status, reason);
    if (!retryAfter.isEmpty())
        reply.headers.append({"Retry-After", retryAfter});
    return reply;
}

} // namespace

// Tests set up replies on two local HTTP servers, one for the free host and one for the paid host,
// call the service and check the result and the requests received. Queued replies go out first,
// then defaultReply. The limits, the clock and TranslationStatus are shared by the whole process,
// so init(), cleanup() and cleanupTestCase() put them back between rows or at the end.
class TestDeepL : public QObject
{
    Q_OBJECT

    FakeHttpServer m_free;
    FakeHttpServer m_paid;

    // Every call gets a new service, so whatever lasts from one call to the next, such as the stop
    // after a refused key, is kept outside the service object. The task is awaited before the
    // service goes out of scope.
    Translation translate(const QString &key, const QString &source, const QString &target, const QString &text,
                          bool useFree = true)
    {
        DeepLService service;
        return awaitTask(service.translateText(key, source, target, text, useFree));
    }

private Q_SLOTS:
    void initTestCase()
    {
        Endpoints::overrideForTests(QUrl(), m_free.url(), m_paid.url());
        DeepLService::setBackoffSecondForTests(std::chrono::milliseconds(5));
    }

    void cleanupTestCase()
    {
        Endpoints::overrideForTests(QUrl());
        DeepLService::setBackoffSecondForTests(std::chrono::seconds(1));
    }

    // Runs after every row, failed ones too. One test installs a clock that refers to its own
    // local variable, so the clock must be replaced once that function has returned.
    void cleanup()
    {
        DeepLService::setExchangeLimitForTests(DeepLService::exchangeLimit);
        Clock::setForTests({});
    }

    // The servers live as long as the test object, so recorded requests are cleared for the counts
    // to start at 0. Reporting a translation ends a stop left by an earlier refusal, which the
    // shared status would otherwise carry into the next row.
    void init()
    {
        m_free.requests.clear();
        m_paid.requests.clear();
        m_free.defaultReply = FakeHttpServer::json(R"({"translations":[{"text":"ok"}]})");
        m_paid.defaultReply = m_free.defaultReply;
        TranslationStatus::instance()->reportTranslated();
    }

    // Bodies are compared byte for byte, so the order of the fields counts too: text, target_lang,
    // source_lang if there is one, preserve_formatting. An empty source, "AUTO", "auto" and "Auto"
    // all leave source_lang out.
    void requestCarriesKeyAndFormBody_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("body");

        QTest::newRow("spaces, source given")
            << "DE"
            << "EN-GB"
            << " Guten Tag, Welt "
            << QByteArray("text=+Guten+Tag%2C+Welt+&target_lang=EN-GB&source_lang=DE&preserve_formatting=1");
        // A real plus must become %2B, as a bare one stands for a space in a form body; an
        // unescaped & would end the text field early.
        QTest::newRow("form metacharacters")
            << ""
            << "DE"
            << "1+1=2 & 100% a/b?c#d;e"
            << QByteArray("text=1%2B1%3D2+%26+100%25+a%2Fb%3Fc%23d%3Be&target_lang=DE&preserve_formatting=1");
        // Each byte of the UTF-8 form is escaped on its own: ë is C3 AB and becomes %C3%AB.
        QTest::newRow("non-ASCII, AUTO")
            << "AUTO"
            << "EN"
            << "Zoë ✓ 日本"
            << QByteArray("text=Zo%C3%AB+%E2%9C%93+%E6%97%A5%E6%9C%AC&target_lang=EN&preserve_formatting=1");
        QTest::newRow("line breaks, auto")
            << "auto"
            << "EN"
            << "one\ntwo\r\nthree\t."
            << QByteArray("text=one%0Atwo%0D%0Athree%09.&target_lang=EN&preserve_formatting=1");
        QTest::newRow("mixed-case Auto") << "Auto"
                                         << "EN"
                                         << "x" << QByteArray("text=x&target_lang=EN&preserve_formatting=1");
        QTest::newRow("quotes and unreserved")
            << "FR"
            << "EN"
            << "\"a-b_c.d~e\" 'f'"
            << QByteArray("text=%22a-b_c.d~e%22+%27f%27&target_lang=EN&source_lang=FR&preserve_formatting=1");
    }

    void requestCarriesKeyAndFormBody()
    {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(QString, text);
        QFETCH(QByteArray, body);

        QCOMPARE(translate(QStringLiteral("k3y:fx"), source, target, text), Translation(QStringLiteral("ok")));
        QCOMPARE(m_free.requests.size(), 1);
        const FakeHttpServer::Request &request = m_free.requests.first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, QByteArray("/v2/translate"));
        QCOMPARE(request.headers.value("authorization"), QByteArray("DeepL-Auth-Key k3y:fx"));
        QCOMPARE(request.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded; charset=utf-8"));
        QCOMPARE(request.body, body);
    }

    // Translation() is no result, while Translation(QString()) is a result that happens to be
    // empty. The rows with status 201 and 456 carry a readable translation, so they show that the
    // status alone rules it out.
    void replyDecidesTheResult_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<Translation>("expected");

        QTest::newRow("first of two translations")
            << FakeHttpServer::json(R"({"translations":[{"detected_source_language":"DE","text":"first"},)"
                                    R"({"text":"second"}]})")
            << Translation(QStringLiteral("first"));
        QTest::newRow("non-ASCII and line break")
            << FakeHttpServer::json("{\"translations\":[{\"text\":\"Grüße\\n\\\"dich\\\"\"}]}")
            << Translation(QStringLiteral("Grüße\n\"dich\""));
        QTest::newRow("empty translation")
            << FakeHttpServer::json(R"({"translations":[{"text":""}]})") << Translation(QString());
        QTest::newRow("201") << FakeHttpServer::json(R"({"translations":[{"text":"x"}]})", 201, "Created")
                             << Translation();
        QTest::newRow("204") << FakeHttpServer::json("", 204, "No Content") << Translation();
        QTest::newRow("403") << FakeHttpServer::json(R"({"message":"Wrong key"})", 403, "Forbidden") << Translation();
        QTest::newRow("456 quota") << FakeHttpServer::json(R"({"translations":[{"text":"x"}]})", 456, "Quota")
                                   << Translation();
        QTest::newRow("not JSON") << FakeHttpServer::json("<html>busy</html>") << Translation();
        // C3 opens a two-byte sequence and 28 cannot continue it. The reply is refused as a whole
        // rather than passed on with a replacement character.
        QTest::newRow("malformed UTF-8") << FakeHttpServer::json("{\"translations\":[{\"text\":\"\xC3\x28\"}]}")
                                         << Translation();
        QTest::newRow("empty list") << FakeHttpServer::json(R"({"translations":[]})") << Translation();
        QTest::newRow("list missing") << FakeHttpServer::json(R"({"text":"x"})") << Translation();
        QTest::newRow("not a list") << FakeHttpServer::json(R"({"translations":{"text":"x"}})") << Translation();
        QTest::newRow("text null") << FakeHttpServer::json(R"({"translations":[{"text":null}]})") << Translation();
        QTest::newRow("text missing") << FakeHttpServer::json(R"({"translations":[{"detected":"DE"}]})")
                                      << Translation();
        QTest::newRow("element not an object") << FakeHttpServer::json(R"({"translations":["x"]})") << Translation();
        QTest::newRow("top level list") << FakeHttpServer::json(R"([{"text":"x"}])") << Translation();

        Reply truncated = FakeHttpServer::json(R"({"translations":[{"text":"a long enough translation"}]})");
        truncated.truncateBody = true;
        QTest::newRow("cut-off body") << truncated << Translation();
    }

    void replyDecidesTheResult()
    {
        QFETCH(Reply, reply);
        QFETCH(Translation, expected);
        m_free.enqueue(reply);
        QCOMPARE(translate(QStringLiteral("key"), QStringLiteral("DE"), QStringLiteral("EN"), QStringLiteral("Hallo")),
                 expected);
        // None of these replies is tried again, whether the status, the JSON or the transfer is at
        // fault.
        QCOMPARE(m_free.requests.size(), 1);
    }

    // Without the limit it breaks, each reply would be a translation or a wait without end.
    void aRequestHasLimitsInTimeAndSize_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<Translation>("expected");
        QTest::addColumn<int>("exchangeLimitMs"); // 0: the program's own

        // The body has 48 bytes, so at one byte every 50 ms it would take about 2.4 seconds. Bytes
        // keep coming, so a timeout that watches for silence would not fire; the limit of 400 ms
        // on the whole exchange does.
        Reply drip = FakeHttpServer::json(R"({"translations":[{"text":"one byte at a time"}]})");
        drip.dripMs = 50;
        QTest::newRow("drips its body") << drip << Translation() << 400;
        // The body is a single byte, so the refusal must come from the announced length, not from
        // counting what arrived.
        Reply announced = FakeHttpServer::json("{");
        announced.announcedLength = DeepLService::maxReplyBytes + 1;
        QTest::newRow("announces one byte over") << announced << Translation() << 0;
        // A chunked reply has no total length to check beforehand, so only a running count of the
        // received bytes can end this one.
        Reply growing = FakeHttpServer::json(translationHead);
        growing.chunkBytes = 64 * 1024;
        growing.endless = true;
        QTest::newRow("chunked, grows past") << growing << Translation() << 0;

        // A reply of exactly maxReplyBytes is accepted; together with the row one byte over, this
        // fixes the limit as inclusive.
        QTest::newRow("exactly the limit") << FakeHttpServer::json(translationOfSize(DeepLService::maxReplyBytes))
                                           << Translation(translatedTextOfSize(DeepLService::maxReplyBytes)) << 0;
        // 307,200 bytes in pieces of 16,384 make 19 chunks, the last one not full. The text of
        // 307,170 characters must come out whole.
        Reply chunked = FakeHttpServer::json(translationOfSize(300 * 1024));
        chunked.chunkBytes = 16 * 1024;
        QTest::newRow("300 KB chunked") << chunked << Translation(translatedTextOfSize(300 * 1024)) << 0;
    }

    void aRequestHasLimitsInTimeAndSize()
    {
        QFETCH(Reply, reply);
        QFETCH(Translation, expected);
        QFETCH(int, exchangeLimitMs);
        if (exchangeLimitMs > 0)
            DeepLService::setExchangeLimitForTests(std::chrono::milliseconds(exchangeLimitMs));
        m_free.enqueue(reply);
        // init() does not reset this count, so it has to start from 0 here.
        m_free.closedByClient = 0;

        QCOMPARE(translate(QStringLiteral("key"), QStringLiteral("DE"), QStringLiteral("EN"), QStringLiteral("Hallo")),
                 expected);
        // The server may notice the closed connection some time after the result is back, so the
        // check polls instead of comparing once.
        if (!expected) // given up, not left to run on
            QTRY_COMPARE(m_free.closedByClient, 1);
    }

    // White space alone counts as nothing to translate, although spaces around real text are sent
    // on unchanged.
    void nothingToTranslateMakesNoRequest_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("no key") << QString() << "Hallo";
        QTest::newRow("empty text") << "key" << QString();
        QTest::newRow("white space only") << "key"
                                          << " \n\t ";
    }

    void nothingToTranslateMakesNoRequest()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QCOMPARE(translate(key, QStringLiteral("AUTO"), QStringLiteral("EN"), text), Translation());
        QCOMPARE(m_free.requests.size() + m_paid.requests.size(), 0);
    }

    void flagChoosesTheHost()
    {
        // The key is the same in both calls, so only the flag can pick the server. The paid reply
        // has its own text, which shows in the result where it came from.
        m_paid.enqueue(FakeHttpServer::json(R"({"translations":[{"text":"paid"}]})"));
        QCOMPARE(translate(QStringLiteral("key"), QString(), QStringLiteral("EN"), QStringLiteral("a"), false),
                 Translation(QStringLiteral("paid")));
        QCOMPARE(m_free.requests.size(), 0);
        QCOMPARE(m_paid.requests.size(), 1);

        QCOMPARE(translate(QStringLiteral("key"), QString(), QStringLiteral("EN"), QStringLiteral("a"), true),
                 Translation(QStringLiteral("ok")));
        QCOMPARE(m_free.requests.size(), 1);
        QCOMPARE(m_paid.requests.size(), 1);
    }

    void transportFailuresYieldNone()
    {
        // A port that was just free: the connection is refused.
        QTcpServer probe;
        // Without a port number, listen() lets the system pick a free one. It is closed again
        // before the service connects, so nothing listens there.
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const QUrl closed(QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort()));
        probe.close();
        DeepLService unreachable(closed, closed);
        QCOMPARE(awaitTask(unreachable.translateText(QStringLiteral("key"), QString(), QStringLiteral("EN"),
                                                     QStringLiteral("a"), true)),
                 Translation());

        Reply hang;
        hang.hang = true;
        m_free.enqueue(hang);
        DeepLService impatient;
        impatient.setTransferTimeout(300);
        QCOMPARE(awaitTask(impatient.translateText(QStringLiteral("key"), QString(), QStringLiteral("EN"),
                                                   QStringLiteral("a"), true)),
                 Translation());
        // The request that timed out is sent once and not repeated, unlike one answered with a
        // temporary status.
        QCOMPARE(m_free.requests.size(), 1);
    }

    // The default answer after the queued ones is a translation, so a try too
    // many or too few shows in the result as well as in the count.
    void temporaryAnswersAreTriedAgainWithinTheBudget_data()
    {
        QTest::addColumn<Replies>("replies");
        QTest::addColumn<Reply>("rest");
        QTest::addColumn<Translation>("expected");
        QTest::addColumn<int>("tries");

        const Reply ok = FakeHttpServer::json(R"({"translations":[{"text":"ok"}]})");
        const Reply busy = statusReply(529, "Too Many Requests");
        QTest::newRow("429, then 200") << Replies{statusReply(429, "Too Many Requests")} << ok
                                       << Translation(QStringLiteral("ok")) << 2;
        QTest::newRow("500 and 503, then 200")
            << Replies{statusReply(500, "Internal Server Error"), statusReply(503, "Service Unavailable")} << ok
            << Translation(QStringLiteral("ok")) << 3;
        QTest::newRow("529 on every try") << Replies{} << busy << Translation() << 4;
        QTest::newRow("400 is not temporary") << Replies{statusReply(400, "Bad Request")} << ok << Translation() << 1;
        // A wait of 9 fits and the 11 of the next row does not, so the budget lies between them.
        // When the wait asked for does not fit, no further try is made.
        QTest::newRow("Retry-After that fits")
            << Replies{statusReply(429, "Too Many Requests", "9")} << ok << Translation(QStringLiteral("ok")) << 2;
        QTest::newRow("Retry-After past the budget")
            << Replies{statusReply(429, "Too Many Requests", "11")} << ok << Translation() << 1;
        // Waits add up: 4 and 4 make 8, which fits, while a third would make 12. That gives three
        // requests and no result.
        QTest::newRow("Retry-After of 4 each time: the third would pass the budget")
            << Replies{} << statusReply(503, "Service Unavailable", "4") << Translation() << 3;
        QTest::newRow("Retry-After date already past")
            << Replies{statusReply(503, "Service Unavailable", "Sun, 02 Mar 2025 23:00:00 GMT")} << ok
            << Translation(QStringLiteral("ok")) << 2;
        // The test sets the clock to 09:05:07, so 10:05:00 is 3593 seconds away, far past the
        // budget. The date in the row above has already gone by and does not prevent another try.
        QTest::newRow("Retry-After date an hour away")
            << Replies{statusReply(503, "Service Unavailable", "Mon, 03 Mar 2025 10:05:00 GMT")} << ok << Translation()
            << 1;
        QTest::newRow("Retry-After unreadable: the usual wait")
            << Replies{statusReply(429, "Too Many Requests", "soon")} << ok << Translation(QStringLiteral("ok")) << 2;
    }

    void temporaryAnswersAreTriedAgainWithinTheBudget()
    {
        QFETCH(Replies, replies);
        QFETCH(Reply, rest);
        QFETCH(Translation, expected);
        QFETCH(int, tries);
        Clock::setForTests([] { return QDateTime(QDate(2025, 3, 3), QTime(9, 5, 7), Qt::UTC); });
        for (const Reply &reply : replies)
            m_free.enqueue(reply);
        m_free.defaultReply = rest;

        QCOMPARE(translate(QStringLiteral("key"), QStringLiteral("DE"), QStringLiteral("EN"), QStringLiteral("Hallo")),
                 expected);
        QCOMPARE(m_free.requests.size(), tries);
        for (const FakeHttpServer::Request &request : std::as_const(m_free.requests)) {
            QCOMPARE(request.headers.value("authorization"), QByteArray("DeepL-Auth-Key key"));
            QCOMPARE(request.body, m_free.requests.first().body);
        }
        // Running out of tries on temporary trouble is not a refusal of the key or quota, so
        // copies do not count as stopped.
        QVERIFY(!TranslationStatus::instance()->isStopped());
    }

    // The notice gives the time to the minute, so the clock's 09:05:07 shows as 09:05.
    void aRefusedQuotaOrKeyStopsCopiesUntilATranslationArrives_data()
    {
        QTest::addColumn<Reply>("refusal");
        QTest::addColumn<QString>("notice");
        QTest::newRow("456") << statusReply(456, "Quota Exceeded")
                             << "Translated copies are not being written: the DeepL account's character quota for "
                                "this month is used up (since 2025-03-03 09:05)";
        QTest::newRow("403") << statusReply(403, "Forbidden")
                             << "Translated copies are not being written: DeepL refused the key, which is wrong or "
                                "does not match the free-tier box (since 2025-03-03 09:05)";
    }

    void aRefusedQuotaOrKeyStopsCopiesUntilATranslationArrives()
    {
        QFETCH(Reply, refusal);
        QFETCH(QString, notice);
        QDateTime now(QDate(2025, 3, 3), QTime(9, 5, 7));
        // The lambda reads now by reference, so adding an hour below moves the clock without
        // installing a new one.
        Clock::setForTests([&now] { return now; });
        const QString key = QStringLiteral("secret-key:fx");
        const auto translateHallo = [&] {
            return translate(key, QStringLiteral("DE"), QStringLiteral("EN"), QStringLiteral("Hallo"));
        };

        m_free.defaultReply = refusal;
        QCOMPARE(translateHallo(), Translation());
        QCOMPARE(m_free.requests.size(), 1);
        QVERIFY(TranslationStatus::instance()->isStopped());
        QCOMPARE(TranslationStatus::instance()->notice(), notice);
        QVERIFY(!notice.contains(key));

        // Later refusals and temporary trouble keep the time it began.
        now = now.addSecs(3600);
        // The same refusal comes again at 10:05:07, and the notice must still say 09:05.
        QCOMPARE(translateHallo(), Translation());
        // This status is temporary and is retried until the tries run out; it neither ends the
        // stop nor changes its notice.
        m_free.defaultReply = statusReply(529, "Too Many Requests");
        QCOMPARE(translateHallo(), Translation());
        QCOMPARE(TranslationStatus::instance()->notice(), notice);

        // One translation that arrives is enough to end the stop and empty the notice.
        m_free.defaultReply = FakeHttpServer::json(R"({"translations":[{"text":"ok"}]})");
        QCOMPARE(translateHallo(), Translation(QStringLiteral("ok")));
        QVERIFY(!TranslationStatus::instance()->isStopped());
        QCOMPARE(TranslationStatus::instance()->notice(), QString());
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included after it.
PARLAVOX_TEST_MAIN(TestDeepL)
#include "tst_deepl.moc"

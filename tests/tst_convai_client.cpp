// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/convai_service.h"
#include "services/failure.h"
#include "support/await_task.h"
#include "support/fake_http_server.h"
#include "support/test_environment.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>

using namespace std::chrono_literals;

// Makes Reply known to QVariant and the meta-type system, which lets the data tables below use it
// as a column type and fetch it with QFETCH. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(FakeHttpServer::Reply)

namespace {

using Field = std::pair<QString, QString>;

// The form fields of a recorded multipart/form-data body, in the order sent.
QList<Field> formFields(const FakeHttpServer::Request &request)
{
    // Accepts the boundary with or without quotes: boundary="abc" and boundary=abc both capture
    // abc.
    const QRegularExpression boundaryPattern(QString::fromLatin1("boundary=\"?([^\";]+)\"?"));
    const auto match = boundaryPattern.match(QString::fromLatin1(request.headers.value("content-type")));
    // A request that is not multipart gives an empty list, which then fails the caller's
    // comparison.
    if (!match.hasMatch())
        return {};
    const QByteArray delimiter = "--" + match.captured(1).toLatin1();
    QList<Field> fields;
    // On each pass of the loop, "from" points at the start of a delimiter. If the body holds none,
    // indexOf() gives -1 and the list stays empty.
    qsizetype from = request.body.indexOf(delimiter);
    while (from >= 0) {
        from += delimiter.size();
        // Two dashes right after the delimiter mark the end of the form.
        if (request.body.mid(from, 2) == "--")
            break;
        // The CRLF before a delimiter belongs to the delimiter, not to the value. A part without a
        // following delimiter means a cut-off body, and then even the fields already read are
        // discarded.
        const qsizetype next = request.body.indexOf("\r\n" + delimiter, from);
        if (next < 0)
            return {};
        // With "from" at 10 and "next" at 50, the part starts at 12 and is 38 bytes long, ending
        // just before the CRLF at 50.
        const QByteArray part = request.body.mid(from + 2, next - from - 2); // skip the CRLF after the delimiter
        // The first blank line separates the part's headers from its value. The value starts four
        // bytes further on and may contain line breaks of its own.
        const qsizetype headerEnd = part.indexOf("\r\n\r\n");
        const QRegularExpression namePattern(QString::fromLatin1("name=\"([^\"]*)\""));
        const QString name = namePattern.match(QString::fromUtf8(part.left(headerEnd))).captured(1);
        fields.append({name, QString::fromUtf8(part.mid(headerEnd + 4))});
        // Steps over the CRLF, so that "from" points at a delimiter again.
        from = next + 2;
    }
    return fields;
}

// Runs the task to its end and returns the text of the Failure it threw. Success gives a marker
// text that matches no expected message, so a missing failure is visible in the test output.
// Exceptions of other types pass through to the test.
QString failureOf(QCoro::Task<QString> task)
{
    try {
        awaitTask(std::move(task));
    } catch (const Failure &failure) {
        return failure.text();
    }
    return QStringLiteral("(no failure)");
}

// Without a content type no header is set here, which the charset test needs for its "no content
// type" row.
FakeHttpServer::Reply plain(const QByteArray &body, const QByteArray &contentType = {})
{
    FakeHttpServer::Reply reply;
    if (!contentType.isEmpty())
        reply.headers = {{"Content-Type", contentType}};
    reply.body = body;
    return reply;
}

// The complaint about missing settings comes without the "Failed to send message" prefix. Failures
// of a turn that was actually sent carry it.
const QString notSet = QStringLiteral("Exception: API key or Character ID not set. Please check settings.");
const QString wrapped = QStringLiteral("Exception: Failed to send message: ");
// Built from the constant above it, so the order of these definitions matters.
const QString tooLarge = wrapped + QStringLiteral("Exception: The reply is larger than 4 MiB");

/// A turn reply of exactly `size` bytes whose text is `text` followed by padding,
/// so that a client without limits would show it.
QByteArray turnOfSize(qsizetype size, const QByteArray &text = "Grüße ")
{
    // The fixed JSON before the text is 30 bytes, the default text 8 in UTF-8 (ü and ß take two
    // each) and the tail 2. For 307200 bytes that leaves 307160 of padding. The size must be at
    // least head plus tail, or the result is longer than asked for.
    const QByteArray head = R"({"sessionID":"s-long","text":")" + text;
    const QByteArray tail = R"("})";
    return head + QByteArray(size - head.size() - tail.size(), 'x') + tail;
}

/// The text `turnOfSize` puts in a reply of that size.
QString textOfSize(qsizetype size, const QByteArray &text = "Grüße ")
{
    // Cuts from the first occurrence of the text up to the two closing bytes, a quote and a brace.
    // The text must therefore not occur earlier in the JSON head, and has to be the same one given
    // to turnOfSize().
    const QByteArray body = turnOfSize(size, text);
    return QString::fromUtf8(body.mid(body.indexOf(text), body.size() - body.indexOf(text) - 2));
}

/// Stored compressed with "deflate", so the body on the wire is far smaller than the reply.
FakeHttpServer::Reply deflated(const QByteArray &body)
{
    // qCompress() puts a four-byte length before the zlib data. HTTP's "deflate" expects the zlib
    // stream alone.
    FakeHttpServer::Reply reply = FakeHttpServer::json(qCompress(body).mid(4)); // zlib stream, no length prefix
    reply.headers.append({QByteArray("Content-Encoding"), QByteArray("deflate")});
    return reply;
}

} // namespace

// Runs the real service against a local server that plays back prepared replies and records the
// requests. A test queues its replies, awaits a turn, then checks the returned text or failure,
// the session ID and what reached the server.
class TestConvaiClient : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeHttpServer> server;

    // Returns a service whose settings are already saved, because a turn without key and character
    // fails before sending. It needs the server that init() creates. The key contains a non-ASCII
    // letter and a space, so the header test also covers its encoding.
    std::shared_ptr<ConvaiService> configuredService(std::chrono::milliseconds timeout = 60s)
    {
        auto convai = std::make_shared<ConvaiService>(server->url(), timeout);
        awaitTask(convai->saveSettings(QStringLiteral("key-ü 1"), QStringLiteral("char-1")));
        return convai;
    }

private Q_SLOTS:
    void init()
    {
        // Repeated before each test and each data row. The fresh server starts with no recorded
        // requests, so the request counts in the tests are absolute numbers.
        TestEnvironment::resetStore();
        server = std::make_unique<FakeHttpServer>();
        // Answers a turn for which nothing was queued.
        server->defaultReply = FakeHttpServer::json(R"({"sessionID":"s-default","text":"default"})");
    }

    void aTurnIsOneMultipartPostWithTheKeyHeader()
    {
        auto convai = configuredService();
        // The extra member "other" must be ignored.
        server->enqueue(FakeHttpServer::json(R"({"sessionID":"s-1","text":"Grüß dich!","other":[1]})"));

        // The apostrophe, the check mark and the line break have to arrive unchanged in the form
        // field.
        QCOMPARE(awaitTask(convai->sendMessage(QStringLiteral("Hallo, wie geht's? ✓\nZeile 2"))),
                 QStringLiteral("Grüß dich!"));

        QCOMPARE(server->requests.size(), 1);
        const auto &request = server->requests.first();
        QCOMPARE(request.method, "POST");
        QCOMPARE(request.path, "/character/getResponse");
        // The header carries the key as UTF-8 bytes.
        QCOMPARE(request.headers.value("convai-api-key"), QStringLiteral("key-ü 1").toUtf8());
        QVERIFY(request.headers.value("content-type").startsWith("multipart/form-data;"));
        // The list is compared in order, so the sequence of the fields is fixed as well. "-1"
        // stands for a conversation that has no session yet.
        const QList<Field> expected = {
            {"userText", QStringLiteral("Hallo, wie geht's? ✓\nZeile 2")},
            {"charID", "char-1"},
            {"sessionID", "-1"},
            {"voiceResponse", "False"},
        };
        QCOMPARE(formFields(request), expected);
        QCOMPARE(convai->sessionId(), QStringLiteral("s-1"));
    }

    void theSessionFollowsRepliesUntilReset()
    {
        // The second and third replies bring no usable ID, so "s-1" stays. The fourth sets "s-2",
        // which the reset drops before it is ever sent.
        auto convai = configuredService();
        server->enqueue(FakeHttpServer::json(R"({"sessionID":"s-1","text":"one"})"));
        server->enqueue(FakeHttpServer::json(R"({"text":"two"})"));
        server->enqueue(FakeHttpServer::json(R"({"sessionID":null,"text":null})"));
        server->enqueue(FakeHttpServer::json(R"({"sessionID":"s-2"})"));
        server->enqueue(FakeHttpServer::json(R"({"text":""})"));

        QCOMPARE(awaitTask(convai->sendMessage("1")), QStringLiteral("one"));
        QCOMPARE(awaitTask(convai->sendMessage("2")), QStringLiteral("two"));
        QCOMPARE(awaitTask(convai->sendMessage("3")), QStringLiteral("No response received"));
        QCOMPARE(awaitTask(convai->sendMessage("4")), QStringLiteral("No response received"));
        QCOMPARE(convai->sessionId(), QStringLiteral("s-2"));
        convai->resetSession();
        // An empty text in the reply is a valid answer and comes back empty. Only a missing or
        // null text is replaced by "No response received".
        QCOMPARE(awaitTask(convai->sendMessage("5")), QString());

        QStringList sent;
        // The session ID is the third form field, hence index 2. It shows the session known when
        // each turn was sent, not the one its reply brought.
        for (const auto &request : std::as_const(server->requests))
            sent.append(formFields(request).value(2).second);
        QCOMPARE(sent, QStringList({"-1", "s-1", "s-1", "s-1", "-1"}));
    }

    void failuresAreWrapped_data()
    {
        QTest::addColumn<FakeHttpServer::Reply>("reply");
        QTest::addColumn<QString>("message");
        // When "exact" is false, "message" is only the beginning of the expected text, because the
        // rest is the parser's or the network layer's own wording.
        QTest::addColumn<bool>("exact");
        QTest::addColumn<QString>("sessionAfter");

        // The body holds a usable text, yet the status decides: the turn fails and the text is not
        // shown.
        FakeHttpServer::Reply serverError = FakeHttpServer::json(R"({"text":"ignored"})", 500, "Internal Server Error");
        FakeHttpServer::Reply truncated = FakeHttpServer::json(R"({"sessionID":"s-9","text":"a reply long enough"})");
        truncated.truncateBody = true;
        FakeHttpServer::Reply hanging;
        hanging.hang = true;

        QTest::newRow("500") << serverError << wrapped + "Exception: HTTP 500: Internal Server Error" << true << "-1";
        QTest::newRow("404 with odd reason") << FakeHttpServer::json("{}", 404, "Not Found Here")
                                             << wrapped + "Exception: HTTP 404: Not Found Here" << true << "-1";
        QTest::newRow("list body") << FakeHttpServer::json(R"([{"text":"x"}])")
                                   << wrapped + "Exception: The reply is not a JSON object" << true << "-1";
        QTest::newRow("not JSON") << plain("Hello there", "text/plain") << wrapped + "JSON parse error" << false
                                  << "-1";
        // The session ID is taken over before the text is checked, so the new session remains
        // although the turn fails.
        QTest::newRow("text not a string, session kept")
            << FakeHttpServer::json(R"({"sessionID":"s-9","text":5})")
            << wrapped + R"(Exception: "text" in the reply is not a text)" << true << "s-9";
        QTest::newRow("sessionID not a string")
            << FakeHttpServer::json(R"({"sessionID":42,"text":"x"})")
            << wrapped + R"(Exception: "sessionID" in the reply is not a text)" << true << "-1";
        // The bytes FF and FE cannot occur in UTF-8, so decoding has to fail before any JSON is
        // parsed.
        QTest::newRow("invalid UTF-8") << FakeHttpServer::json("{\"text\":\"\xff\xfe\"}")
                                       << wrapped + "Exception: The reply is not valid UTF-8 text" << true << "-1";
        QTest::newRow("closed mid-body") << truncated << wrapped << false << "-1";
        // Large enough to be parsed on a worker thread: its failure comes back here.
        QTest::newRow("300 KB, not JSON") << FakeHttpServer::json(turnOfSize(300 * 1024).mid(1))
                                          << wrapped + "JSON parse error at offset " << false << "-1";
        // The replacement turns the text into the number 1 and moves the long string to a member
        // "x". The body is still valid JSON, so the type check is what fails.
        FakeHttpServer::Reply bigWrongKind =
            FakeHttpServer::json(turnOfSize(300 * 1024).replace("\"text\"", "\"text\":1,\"x\""));
        QTest::newRow("300 KB, text not a string, session kept")
            << bigWrongKind << wrapped + R"(Exception: "text" in the reply is not a text)" << true << "s-long";
        QTest::newRow("timed out") << hanging << wrapped + "The request timed out after 0.3 seconds" << true << "-1";
    }

    void failuresAreWrapped()
    {
        QFETCH(FakeHttpServer::Reply, reply);
        QFETCH(QString, message);
        QFETCH(bool, exact);
        QFETCH(QString, sessionAfter);
        // The short timeout lets the hanging row end after 0.3 seconds, the figure its message
        // names.
        auto convai = configuredService(300ms);
        server->enqueue(reply);

        const QString text = failureOf(convai->sendMessage(QStringLiteral("hi")));

        // A prefix match also demands some text after the prefix, so a message with an empty
        // reason does not pass.
        if (exact)
            QCOMPARE(text, message);
        else
            QVERIFY2(text.startsWith(message) && text.size() > message.size(), qPrintable(text));
        // A failed turn is not sent a second time.
        QCOMPARE(server->requests.size(), 1);
        QCOMPARE(convai->sessionId(), sessionAfter);
    }

    // Each of these would keep a turn open, or memory filling, without its limit.
    void aTurnHasLimitsInTimeAndSize_data()
    {
        QTest::addColumn<FakeHttpServer::Reply>("reply");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("exchangeLimitMs"); // 0: the program's own

        // Data keeps arriving, so this is no silent server. The limit on the whole exchange has to
        // end the turn, and its message differs from that of a request that got no answer.
        FakeHttpServer::Reply drip = FakeHttpServer::json(R"({"sessionID":"s-drip","text":"one byte at a time"})");
        drip.dripMs = 50;
        QTest::newRow("drips its body") << drip << wrapped + "The reply did not arrive in full within 0.4 seconds"
                                        << 400;
        // The service's own timeout is 60 seconds here, so the 400 ms limit strikes first. As no
        // reply has begun, the wording is that of a timed-out request.
        FakeHttpServer::Reply silent;
        silent.hang = true;
        QTest::newRow("never begins, whole limit first")
            << silent << wrapped + "The request timed out after 0.4 seconds" << 400;

        FakeHttpServer::Reply announced = FakeHttpServer::json("{");
        // Only one byte of body exists, so the announced length alone must be enough to refuse the
        // reply.
        announced.announcedLength = 50 * 1024 * 1024;
        QTest::newRow("announces 50 MiB") << announced << tooLarge << 0;
        // The row above holds its own copy of the reply, so changing the variable does not affect
        // it. Together with "exactly the limit" in longRepliesArriveWhole_data(), this row pins
        // the boundary to the byte.
        announced.announcedLength = ConvaiService::maxReplyBytes + 1;
        QTest::newRow("announces one byte over") << announced << tooLarge << 0;
        // No total length is known in advance here, so the size has to be counted while the chunks
        // come in.
        FakeHttpServer::Reply growing = FakeHttpServer::json("{\"sessionID\":\"s-long\",\"text\":\"");
        growing.chunkBytes = 64 * 1024;
        growing.endless = true;
        QTest::newRow("chunked, grows past") << growing << tooLarge << 0;
        // A few kilobytes on the wire; the limit counts what they inflate to.
        FakeHttpServer::Reply inflating = deflated(turnOfSize(ConvaiService::maxReplyBytes + 1024 * 1024));
        // Announcing one byte more than is sent keeps the reply from completing on its own. The
        // connection then ends only when the client gives up, which the test checks at its end.
        inflating.announcedLength = inflating.body.size() + 1;
        QTest::newRow("compressed, inflates past") << inflating << tooLarge << 0;
    }

    void aTurnHasLimitsInTimeAndSize()
    {
        QFETCH(FakeHttpServer::Reply, reply);
        QFETCH(QString, message);
        QFETCH(int, exchangeLimitMs);
        // The limit is shared by all services and must be set before the service is created. It is
        // put back right after, before any check can leave the function early, so a failing row
        // does not shorten later turns.
        if (exchangeLimitMs > 0)
            ConvaiService::setExchangeLimitForTests(std::chrono::milliseconds(exchangeLimitMs));
        auto convai = configuredService();
        ConvaiService::setExchangeLimitForTests(ConvaiService::exchangeLimit);
        server->enqueue(reply);

        QCOMPARE(failureOf(convai->sendMessage(QStringLiteral("hi"))), message);

        // Some of these replies carry a session ID in the part that did arrive. It must not be
        // adopted from an unfinished reply.
        QCOMPARE(convai->sessionId(), QStringLiteral("-1"));
        // The request was given up, not left to run on.
        QTRY_COMPARE(server->closedByClient, 1);
    }

    void longRepliesArriveWhole_data()
    {
        QTest::addColumn<FakeHttpServer::Reply>("reply");
        QTest::addColumn<QString>("text");

        // 307200 bytes, the size that the failure table above describes as large enough for
        // parsing on a worker thread.
        const qsizetype long300k = 300 * 1024;
        QTest::newRow("300 KB") << FakeHttpServer::json(turnOfSize(long300k)) << textOfSize(long300k);
        FakeHttpServer::Reply chunked = FakeHttpServer::json(turnOfSize(long300k));
        // In pieces of 16 KiB the body takes 18 full chunks and a smaller last one.
        chunked.chunkBytes = 16 * 1024;
        QTest::newRow("300 KB chunked") << chunked << textOfSize(long300k);
        QTest::newRow("300 KB compressed") << deflated(turnOfSize(long300k)) << textOfSize(long300k);
        // The limit is inclusive: a reply of exactly this size is still accepted.
        QTest::newRow("exactly the limit") << FakeHttpServer::json(turnOfSize(ConvaiService::maxReplyBytes))
                                           << textOfSize(ConvaiService::maxReplyBytes);
    }

    void longRepliesArriveWhole()
    {
        QFETCH(FakeHttpServer::Reply, reply);
        QFETCH(QString, text);
        auto convai = configuredService();
        server->enqueue(reply);

        QCOMPARE(awaitTask(convai->sendMessage(QStringLiteral("hi"))), text);
        QCOMPARE(convai->sessionId(), QStringLiteral("s-long"));
    }

    void theBodyIsReadInItsCharset_data()
    {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("expected");

        const QByteArray utf8 = QStringLiteral("Grüße ✓").toUtf8();
        QTest::newRow("JSON without charset is UTF-8") << QByteArray("application/json") << utf8 << "Grüße ✓";
        // Read as Latin-1, each byte becomes one character, so the two bytes of ü turn into "Ã¼".
        // The expected value is this garbled text on purpose.
        QTest::newRow("no content type is Latin-1") << QByteArray() << utf8 << QString::fromLatin1(utf8);
        QTest::newRow("text without charset is Latin-1")
            << QByteArray("text/plain") << utf8 << QString::fromLatin1(utf8);
        // The charset has to be recognised inside quotes and in capitals.
        QTest::newRow("quoted UTF-8 charset") << QByteArray(R"(text/plain; charset="UTF-8")") << utf8 << "Grüße ✓";
        // An explicit charset wins over the UTF-8 default for JSON. In Latin-1 the ü is the single
        // byte FC, which would not be valid UTF-8.
        QTest::newRow("Latin-1 charset on JSON")
            << QByteArray("application/json; charset=iso-8859-1") << QStringLiteral("Grüße").toLatin1() << "Grüße";
    }

    void theBodyIsReadInItsCharset()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, text);
        QFETCH(QString, expected);
        auto convai = configuredService();
        // The bytes are joined without any conversion, so they reach the client just as the row
        // gives them. The text must not contain quotes or backslashes, which would break the JSON.
        server->enqueue(plain("{\"text\":\"" + text + "\"}", contentType));

        QCOMPARE(awaitTask(convai->sendMessage(QStringLiteral("hi"))), expected);
    }

    void withoutKeyOrCharacterNothingIsSent_data()
    {
        QTest::addColumn<QString>("apiKey");
        QTest::addColumn<QString>("characterId");
        QTest::newRow("no key") << ""
                                << "char-1";
        QTest::newRow("no character") << "key"
                                      << "";
        // "(fresh)" is a marker for the test, not a value to save: the service is used without any
        // settings call.
        QTest::newRow("not loaded") << "(fresh)"
                                    << "(fresh)";
    }

    void withoutKeyOrCharacterNothingIsSent()
    {
        QFETCH(QString, apiKey);
        QFETCH(QString, characterId);
        // Built directly, because configuredService() would save a valid key and character.
        auto convai = std::make_shared<ConvaiService>(server->url());
        if (apiKey != "(fresh)")
            awaitTask(convai->saveSettings(apiKey, characterId));

        QCOMPARE(failureOf(convai->sendMessage(QStringLiteral("hi"))), notSet);

        // A turn that is sent arrives as the first request: nothing went before it.
        auto configured = configuredService();
        // Nothing was queued, so the server's default reply answers.
        QCOMPARE(awaitTask(configured->sendMessage(QStringLiteral("after"))), QStringLiteral("default"));
        QCOMPARE(server->requests.size(), 1);
        QCOMPARE(formFields(server->requests.first()).value(0).second, QStringLiteral("after"));
    }

    void theServiceOutlivesItsOwnerWhileATurnIsInFlight()
    {
        auto convai = configuredService();
        const std::weak_ptr<ConvaiService> watch = convai;
        FakeHttpServer::Reply late = FakeHttpServer::json(R"({"sessionID":"s-1","text":"late"})");
        // The delay keeps the turn open while the test drops its owner and looks at the weak
        // pointer.
        late.delayMs = 100;
        server->enqueue(late);

        auto turn = convai->sendMessage(QStringLiteral("hi"));
        // This was the test's only strong reference, so whatever keeps the service alive now
        // belongs to the running turn.
        convai.reset();
        QVERIFY(!watch.expired());

        QCOMPARE(awaitTask(std::move(turn)), QStringLiteral("late"));
        // Checked without waiting: the turn must have released the service by the time its result
        // is delivered.
        QVERIFY(watch.expired());
    }

    void aTurnNobodyWaitsForStillEndsAndFreesTheService()
    {
        auto convai = configuredService();
        const std::weak_ptr<ConvaiService> watch = convai;
        FakeHttpServer::Reply late = FakeHttpServer::json(R"({"text":"late"})");
        late.delayMs = 100;
        server->enqueue(late);

        // The returned task is discarded at once, yet the turn has to run on without it.
        convai->sendMessage(QStringLiteral("hi")); // the screen that asked has gone
        convai.reset();

        // There is no task left to await, so the test keeps the event loop running until the
        // service is gone.
        QTRY_VERIFY(watch.expired());
        QCOMPARE(server->requests.size(), 1);
    }
};

PARLAVOX_TEST_MAIN(TestConvaiClient)
#include "tst_convai_client.moc"

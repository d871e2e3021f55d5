// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/failure.h"

#include <QByteArray>
#include <QCoroFuture>
#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QScopedPointer>
#include <QString>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>
#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

class QHttpMultiPart;

/// Every request the program sends is built and sent through here. Nothing ever
/// follows a redirect: Qt would repeat the request, key headers included, at
/// whatever host the answer names. A 3xx is handed back as the status it is.
namespace HttpClient {

/// A manager for one call. It goes later, not with its owner's frame: a wait can
/// end inside one of its replies' signals, and the manager deletes its replies.
using Manager = std::unique_ptr<QNetworkAccessManager, QScopedPointerDeleteLater>;

Manager newManager();

/// A request to `url` that stops at a redirect.
QNetworkRequest request(const QUrl &url);

/// How long and how large one exchange may be.
struct Limits {
    /// No byte in either direction for this long ends the exchange.
    std::chrono::milliseconds silence;
    /// From sending to the reply's last byte; a server that drips its reply
    /// never reaches the silence limit.
    std::chrono::milliseconds whole;
    /// The largest body read, checked against Content-Length before the body
    /// and against what has arrived as it arrives.
    qint64 maxBodyBytes;
};

/// The answer to one exchange. Only a 200 carries its body, unless the caller
/// asks for the body of other statuses too (`OtherStatusBody::Read`); otherwise
/// the exchange ends as soon as another status is known.
struct Response {
    int status = 0;
    QString reason;
    QByteArray contentType;
    /// The Retry-After header as sent: how long a busy server asks to be left alone.
    QByteArray retryAfter;
    QByteArray body;
};

/// Raised when a body passes `Limits::maxBodyBytes`: the server did answer,
/// with more than the caller takes.
struct ReplyTooLarge : Failure {
    using Failure::Failure;
};

/// Whether the body of an answer whose status is not 200 is read (within the
/// same limits), for a caller that tells errors apart by what the server says.
enum class OtherStatusBody { Skip, Read };

/// Posts `body` and waits for the answer within `limits`. Raises a Failure for
/// a transport error (the platform's own text), for either limit in time and
/// for a body over the size limit; the request is aborted at once in each case.
QCoro::Task<Response> post(QNetworkRequest request, QByteArray body, Limits limits,
                           OtherStatusBody otherStatusBody = OtherStatusBody::Skip);
/// The same for a GET, which has no body.
QCoro::Task<Response> get(QNetworkRequest request, Limits limits);
/// The same for a multipart form, which goes with the reply.
QCoro::Task<Response> post(QNetworkRequest request, std::unique_ptr<QHttpMultiPart> form, Limits limits);

/// Bodies from this size on are decoded on a worker thread; below it, the trip
/// there and back costs more than the work and the UI thread does it at once.
inline constexpr qsizetype offThreadBodyBytes = 64 * 1024;

/// `decode()`'s result, computed off the UI thread when `bodySize` is large.
/// Whatever it throws is raised here, on the awaiting thread.
template<typename Decode>
QCoro::Task<std::invoke_result_t<Decode &>> decodeBody(qsizetype bodySize, Decode decode)
{
    using Result = std::invoke_result_t<Decode &>;
    if (bodySize < offThreadBodyBytes)
        co_return decode();
    // A QFuture passes on only QException; everything else travels as a pointer.
    struct Outcome {
        std::optional<Result> value;
        std::exception_ptr error;
    };
    auto work = [decode = std::move(decode)]() mutable {
        Outcome result;
        try {
            result.value.emplace(decode());
        } catch (...) {
            result.error = std::current_exception();
        }
        return result;
    };
    // Named, not a temporary of the co_await: GCC 12 destroys such a temporary twice.
    QFuture<Outcome> running = QtConcurrent::run(std::move(work));
    const Outcome outcome = co_await running;
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    co_return *outcome.value;
}

} // namespace HttpClient

// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/http_client.h"

#include "services/failure.h"

#include <QCoreApplication>
#include <QCoroNetwork>
#include <QHttpMultiPart>
#include <QNetworkReply>
#include <QTimer>

#include <coroutine>
#include <utility>

namespace HttpClient {

namespace {

/// What ended an exchange before Qt did.
enum class Cut { None, Late, TooLarge, Answered };

/// Written by the reply's signals, read once the exchange has ended.
struct Progress {
    Cut cut = Cut::None;
    bool headersArrived = false;
    int status = 0;
    QString reason;
    QByteArray contentType;
    QByteArray retryAfter;
    /// The body taken from the reply as it arrives.
    QByteArray body;
    bool ended = false;
    /// The caller wants the body whatever the status.
    bool readsOtherStatusBody = false;
    std::coroutine_handle<> waiting;

    /// The first call ends the wait, from inside the signal that called it.
    void end()
    {
        if (ended)
            return;
        ended = true;
        if (waiting)
            std::exchange(waiting, nullptr).resume();
    }
};

/// Resumes when the reply has finished or the exchange was cut short.
struct ExchangeEnd {
    Progress &progress;
    bool await_ready() const noexcept { return progress.ended; }
    void await_suspend(std::coroutine_handle<> waiting) noexcept { progress.waiting = waiting; }
    void await_resume() const noexcept { }
};

QString seconds(std::chrono::milliseconds span)
{
    return QString::number(span.count() / 1000.0);
}

Failure lateFailure(const Progress &progress, const Limits &limits)
{
    // A server that never began its answer was silent, however the time was counted.
    if (!progress.headersArrived)
        return Failure::platform(
            Wording::failure(QT_TRANSLATE_NOOP("Failure", "The request timed out after %1 seconds"))
                .arg(seconds(limits.whole)));
    return Failure::platform(
        Wording::failure(QT_TRANSLATE_NOOP("Failure", "The reply did not arrive in full within %1 seconds"))
            .arg(seconds(limits.whole)));
}

ReplyTooLarge tooLargeFailure(const Limits &limits)
{
    return ReplyTooLarge(Wording::failure(QT_TRANSLATE_NOOP("Failure", "The reply is larger than %1 MiB"))
                             .arg(QString::number(limits.maxBodyBytes / (1024.0 * 1024.0))));
}

/// Watches `sent` until it has finished or been cut short, then hands back its answer.
/// The frame holds `manager`, which must outlive its reply.
QCoro::Task<Response> exchange([[maybe_unused]] Manager manager, QNetworkReply *sent, Limits limits,
                               OtherStatusBody otherStatusBody = OtherStatusBody::Skip)
{
    // The reply goes later too: this frame may end inside one of its own signals.
    const std::unique_ptr<QNetworkReply, QScopedPointerDeleteLater> reply(sent);
    const auto progress = std::make_shared<Progress>();
    progress->readsOtherStatusBody = otherStatusBody == OtherStatusBody::Read;
    QNetworkReply *const watched = reply.get();
    const auto cut = [watched, progress](Cut why) {
        if (progress->ended || progress->cut != Cut::None)
            return;
        progress->cut = why;
        // Another status has an error of its own already queued by Qt's HTTP code,
        // and abort() would set a second; that request stops when its reply is deleted.
        if (why != Cut::Answered)
            watched->abort(); // finishes the reply, which ends the wait
        progress->end();
    };

    QObject::connect(watched, &QNetworkReply::finished, watched, [progress] { progress->end(); });
    QObject::connect(watched, &QNetworkReply::metaDataChanged, watched, [watched, progress, limits, cut] {
        if (progress->ended)
            return;
        progress->headersArrived = true;
        const QVariant status = watched->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!status.isValid())
            return;
        progress->status = status.toInt();
        progress->reason = watched->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        progress->contentType = watched->rawHeader("Content-Type");
        progress->retryAfter = watched->rawHeader("Retry-After");
        if (progress->status != 200 && !progress->readsOtherStatusBody)
            cut(Cut::Answered);
        else if (watched->header(QNetworkRequest::ContentLengthHeader).toLongLong() > limits.maxBodyBytes)
            cut(Cut::TooLarge);
    });
    // Counted after decompression: what is held in memory is what is limited.
    // Taking the body out frees Qt's read buffer; left in it, a full buffer can
    // stop Qt reading for good just short of the limit, and the exchange then
    // waits out its time instead of failing on its size.
    QObject::connect(watched, &QNetworkReply::readyRead, watched, [watched, progress, limits, cut] {
        if (progress->ended)
            return;
        progress->body += watched->readAll();
        if (progress->body.size() > limits.maxBodyBytes)
            cut(Cut::TooLarge);
    });
    QTimer::singleShot(limits.whole, watched, [cut] { cut(Cut::Late); });

    // The reply begins its transfer from a queued call. Running that call now
    // sends the request before the page draws the turn it has just shown.
    QCoreApplication::sendPostedEvents(watched, QEvent::MetaCall);
    // Qt's HTTP thread stops reading once this much waits unread here. Without
    // that bound, a body arriving faster than this thread takes it raises no
    // readyRead at all (Qt holds the signal back while more is on its way), so
    // the size is never checked. Only a transfer that has begun takes the size:
    // set before the call above, it is dropped.
    watched->setReadBufferSize(limits.maxBodyBytes + 1);
    if (watched->isFinished())
        progress->end();
    ExchangeEnd ended{*progress};
    co_await ended;

    // Every answer below is a named local: GCC 12 destroys a braced temporary
    // in a co_return twice.
    Response response;
    switch (progress->cut) {
    case Cut::Late:
        throw lateFailure(*progress, limits);
    case Cut::TooLarge:
        throw tooLargeFailure(limits);
    case Cut::Answered:
        response.status = progress->status;
        response.reason = progress->reason;
        response.contentType = progress->contentType;
        response.retryAfter = progress->retryAfter;
        co_return response;
    case Cut::None:
        break;
    }
    response.status = watched->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    response.reason = watched->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    response.contentType = watched->rawHeader("Content-Type");
    response.retryAfter = watched->rawHeader("Retry-After");
    // A status other than 2xx also sets an error on the reply; the status tells which one it is.
    if (response.status != 0 && response.status != 200) {
        if (otherStatusBody == OtherStatusBody::Read)
            response.body = progress->body + watched->readAll();
        co_return response;
    }
    if (watched->error() == QNetworkReply::OperationCanceledError)
        throw Failure::platform(Wording::failure(QT_TRANSLATE_NOOP("Failure", "The request timed out after %1 seconds"))
                                    .arg(seconds(limits.silence)));
    if (watched->error() != QNetworkReply::NoError)
        throw Failure::platform(watched->errorString());
    response.body = progress->body + watched->readAll();
    co_return response;
}

} // namespace

Manager newManager()
{
    Manager manager(new QNetworkAccessManager);
    // Also covers a request that was built some other way.
    manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    return manager;
}

QNetworkRequest request(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return request;
}

QCoro::Task<Response> post(QNetworkRequest request, QByteArray body, Limits limits, OtherStatusBody otherStatusBody)
{
    Manager manager = newManager();
    request.setTransferTimeout(static_cast<int>(limits.silence.count()));
    QNetworkReply *reply = manager->post(request, body);
    return exchange(std::move(manager), reply, limits, otherStatusBody);
}

QCoro::Task<Response> get(QNetworkRequest request, Limits limits)
{
    Manager manager = newManager();
    request.setTransferTimeout(static_cast<int>(limits.silence.count()));
    QNetworkReply *reply = manager->get(request);
    return exchange(std::move(manager), reply, limits);
}

QCoro::Task<Response> post(QNetworkRequest request, std::unique_ptr<QHttpMultiPart> form, Limits limits)
{
    Manager manager = newManager();
    request.setTransferTimeout(static_cast<int>(limits.silence.count()));
    QNetworkReply *reply = manager->post(request, form.get());
    form.release()->setParent(reply);
    return exchange(std::move(manager), reply, limits);
}

} // namespace HttpClient

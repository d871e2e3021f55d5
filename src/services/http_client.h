// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QScopedPointer>
#include <QUrl>
#include <memory>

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

} // namespace HttpClient

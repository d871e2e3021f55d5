// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/http_client.h"

namespace HttpClient {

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

} // namespace HttpClient

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>

/// The web services' fixed addresses. The program never reads them from outside;
/// only the test suite points them at its local servers.
namespace Endpoints {

QUrl convaiApi();
QUrl deeplFreeApi();
QUrl deeplPaidApi();

/// Points every service at local test servers; an empty URL restores the real host.
void overrideForTests(const QUrl &convai, const QUrl &deeplFree = {}, const QUrl &deeplPaid = {});

} // namespace Endpoints

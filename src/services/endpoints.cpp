// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/endpoints.h"

namespace {

// An empty URL here means no override: orDefault() then gives the fixed address, so all three
// hosts are the real ones until overrideForTests() runs.
struct Hosts {
    QUrl convai;
    QUrl deeplFree;
    QUrl deeplPaid;
};

Hosts &overrides()
{
    static Hosts hosts;
    return hosts;
}

QUrl orDefault(const QUrl &overridden, const char *fixed)
{
    return overridden.isEmpty() ? QUrl(QString::fromLatin1(fixed)) : overridden;
}

} // namespace

namespace Endpoints {

QUrl convaiApi()
{
    return orDefault(overrides().convai, "https://api.convai.com");
}

QUrl deeplFreeApi()
{
    return orDefault(overrides().deeplFree, "https://api-free.deepl.com");
}

QUrl deeplPaidApi()
{
    return orDefault(overrides().deeplPaid, "https://api.deepl.com");
}

void overrideForTests(const QUrl &convai, const QUrl &deeplFree, const QUrl &deeplPaid)
{
    // All three are replaced together, so a call that passes only `convai` also puts both DeepL
    // hosts back on their fixed addresses.
    overrides() = {convai, deeplFree, deeplPaid};
}

} // namespace Endpoints

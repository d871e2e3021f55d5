// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/deepl_service.h"

#include "services/endpoints.h"

DeepLService::DeepLService()
    : DeepLService(Endpoints::deeplFreeApi(), Endpoints::deeplPaidApi())
{
}

DeepLService::DeepLService(QUrl freeApiBase, QUrl paidApiBase)
    : m_freeApiBase(std::move(freeApiBase))
    , m_paidApiBase(std::move(paidApiBase))
{
}

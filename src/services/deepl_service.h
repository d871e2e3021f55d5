// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>
#include <QString>
#include <QUrl>
#include <optional>

/// Translates one text through DeepL's /v2/translate. Stateless; never raises:
/// every failure yields no translation.
class DeepLService
{
public:
    /// The hosts default to DeepL's fixed free-tier and paid API hosts.
    DeepLService();
    DeepLService(QUrl freeApiBase, QUrl paidApiBase);

    QCoro::Task<std::optional<QString>> translateText(QString authKey, QString sourceLang, QString targetLang,
                                                      QString sourceText, bool useFreeApi);

private:
    QUrl m_freeApiBase;
    QUrl m_paidApiBase;
};

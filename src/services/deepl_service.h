// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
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

    /// The translation of `sourceText`, or none for an empty key, a blank text,
    /// any status but 200, an unusable reply or a transport error.
    /// A source code that is empty or "AUTO" (any case) lets DeepL detect it.
    QCoro::Task<std::optional<QString>> translateText(QString authKey, QString sourceLang, QString targetLang,
                                                      QString sourceText, bool useFreeApi);

    /// The source code that lets DeepL detect the language.
    static inline const QString autoDetectCode = QStringLiteral("AUTO");
    /// The target languages DeepL offers, with `autoDetectCode` in front when asked
    /// for (the source choices).
    static QStringList languageCodes(bool includeAutoDetect = false);

    /// A translation still in transfer after this long is given up (60 s by default).
    void setTransferTimeout(int milliseconds) { m_transferTimeoutMs = milliseconds; }

    /// The form body: each name and value percent-encoded from UTF-8 with space
    /// as "+", pairs joined by "&", in the given order.
    static QByteArray formEncode(const QList<std::pair<QString, QString>> &fields);

private:
    QUrl m_freeApiBase;
    QUrl m_paidApiBase;
    int m_transferTimeoutMs = 60000;
};
